// Path files loaded by resource path: both anchor forms, and the files that cannot be used.

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/VertexPath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace roadlet::engine {
namespace {

// Gives each test a resource root of its own in a temporary directory, so the files a test writes
// are the ones its loads find. TearDown puts the real asset folder back as root for the tests that
// follow.
class PathFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "Path");
        // Emptied before the root changes: a resource path answered from the cache would otherwise
        // bring content from the previous root.
        Resources::clearCache();
        Resources::setRoot(dir.path());
    }
    void TearDown() override {
        Resources::clearCache();
        Resources::setRoot(resolveAssetFolder());
    }
    // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
    // the file closed before any load reads it. An output stream makes no directories, so this
    // relies on SetUp having made "Path".
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir / "Path" / (name + ".json")) << text;
    }
    roadlet::testing::TempDir dir;
};

TEST_F(PathFile, ReadsAnchorsWithAndWithoutHandles) {
    write("Crossing", R"({"closed": true, "anchors": [
        [0, 0, 0],
        {"position": [10, 0, 0], "in": [8, 0, -1], "out": [12, 0, 1]},
        {"position": [10, 0, 10], "out": [9, 0, 12]}]})");
    const std::shared_ptr<BezierPath> path = Resources::loadPath("Path/Crossing");
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->closed());
    ASSERT_EQ(path->anchors().size(), 3u);
    EXPECT_FALSE(path->anchors()[0].in.has_value());
    EXPECT_EQ(path->anchors()[1].in, (Vector3{8, 0, -1}));
    EXPECT_EQ(path->anchors()[1].out, (Vector3{12, 0, 1}));
    EXPECT_FALSE(path->anchors()[2].in.has_value());
    // A segment's point 1 is the out handle of the anchor it starts from, so segment 1 shows
    // anchor 1's handle and segment 2 shows anchor 2's.
    EXPECT_EQ(path->segment(1)[1], (Vector3{12, 0, 1}));
    EXPECT_EQ(path->segment(2)[1], (Vector3{9, 0, 12}));
    // Three anchors make two segments when open; being closed adds the third, from the last anchor
    // back to the first.
    EXPECT_EQ(path->segmentCount(), 3);

    // Every load is a path of its own: changing one leaves the next as the file says.
    path->setClosed(false);
    EXPECT_TRUE(Resources::loadPath("Path/Crossing")->closed());
}

TEST_F(PathFile, AnOpenLineIsOpenByDefault) {
    write("Road", R"({"anchors": [[0, 0, 0], [0, 0, 50]]})");
    const std::shared_ptr<BezierPath> path = Resources::loadPath("Path/Road");
    ASSERT_NE(path, nullptr);
    EXPECT_FALSE(path->closed());
    EXPECT_NEAR(VertexPath(*path).length(), 50.0f, 1e-3f);
}

TEST_F(PathFile, AMalformedFileLogsItsPathAndReasonOnceAndGivesNull) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {R"({"anchors": [[0, 0, 0], [1, 0)", "not valid JSON"},
        {R"([[0, 0, 0], [1, 0, 0]])", "not a JSON object"},
        {R"({"closed": true})", "no \"anchors\" list"},
        {R"({"anchors": [[0, 0, 0]]})", "fewer than two anchors"},
        {R"({"anchors": [[0, 0, 0], [1, 0]]})", "anchor 1 is not [x, y, z]"},
        {R"({"anchors": [[0, 0, 0], {"in": [1, 0, 0]}]})", "anchor 1 is neither"},
        {R"({"anchors": [[0, 0, 0], {"position": [1, 0, 0], "out": "far"}]})", "anchor 1 out handle"},
        {R"({"closed": "yes", "anchors": [[0, 0, 0], [1, 0, 0]]})", "\"closed\" is not true or false"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case needs a new resource path. A failure is logged once per path, so a reused name
        // could leave a later case with no log line to check.
        const std::string name = "Bad" + std::to_string(n++);
        write(name, c.text);
        LogCapture log;
        EXPECT_EQ(Resources::loadPath("Path/" + name), nullptr);
        EXPECT_EQ(Resources::loadPath("Path/" + name), nullptr);
        // Two failed loads leave one line. This asserts rather than expects because the checks
        // below index that line.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.contains("Path/" + name)) << log.lines()[0].text;
        EXPECT_TRUE(log.contains(c.reason)) << log.lines()[0].text;
    }
}

TEST_F(PathFile, AMissingFileLogsItsPathOnceAndGivesNull) {
    LogCapture log;
    EXPECT_EQ(Resources::loadPath("Path/Nowhere"), nullptr);
    EXPECT_EQ(Resources::loadPath("Path/Nowhere"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Path/Nowhere"));
    // The log must name the file looked for on disk as well as the resource path, which shows the
    // root and extension that were used.
    EXPECT_TRUE(log.contains((dir / "Path" / "Nowhere.json").string()));
}

} // namespace
} // namespace roadlet::engine
