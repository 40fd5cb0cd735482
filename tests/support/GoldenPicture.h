#pragma once
// Compares what a renderer shows with a reference picture in tests/golden/<renderer>/NAME.png
// under `sourceDir`. A missing or different picture fails, writing the picture (and a diff with the
// differences in red) into golden-failures/ next to the test binary; ROADLET_UPDATE_GOLDEN=1 writes
// new references instead. `allowedShare`: the share of pixels that may differ (smoothed edges).

#include "engine/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace roadlet::testing {

inline void expectGoldenPicture(engine::Renderer& renderer, const std::filesystem::path& sourceDir,
                                const std::string& name, float allowedShare = 0.001f) {
    const std::vector<std::uint8_t> actual = renderer.readPixels();
    const int w = renderer.width();
    const int h = renderer.height();
    const std::string backend = renderer.backendName();
    const std::filesystem::path reference = sourceDir / "tests" / "golden" / backend / (name + ".png");
    const std::filesystem::path out = std::filesystem::current_path() / "golden-failures";
    const char* update = std::getenv("ROADLET_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(engine::writePng(reference, w, h, actual));
        GTEST_SKIP() << "wrote the reference " << reference;
    }
    int rw = 0;
    int rh = 0;
    std::vector<std::uint8_t> expected;
    if (!engine::readPng(reference, rw, rh, expected)) {
        engine::writePng(out / (backend + "-" + name + ".png"), w, h, actual);
        FAIL() << "no reference picture " << reference << "; the current picture is in " << out
               << " (ROADLET_UPDATE_GOLDEN=1 writes it)";
    }
    ASSERT_EQ(rw, w);
    ASSERT_EQ(rh, h);
    std::vector<std::uint8_t> diff;
    const engine::ImageDifference d = engine::compareImages(w, h, expected, actual, 8, &diff);
    const int allowed = static_cast<int>(static_cast<float>(w * h) * allowedShare);
    if (d.differingPixels > allowed) {
        engine::writePng(out / (backend + "-" + name + ".png"), w, h, actual);
        engine::writePng(out / (backend + "-" + name + "-diff.png"), w, h, diff);
        FAIL() << d.differingPixels << " pixels differ from " << reference << " (at most " << allowed
               << " may; largest channel difference " << d.maxChannelDelta << "); see " << out;
    }
}

} // namespace roadlet::testing
