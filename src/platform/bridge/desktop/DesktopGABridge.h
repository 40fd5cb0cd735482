#pragma once
// The level analytics on the desktop: each event is one JSON line appended to a file (the data
// folder's analytics.jsonl), e.g. {"event":"levelFail","level":3,"score":3.0}. Off: nothing is
// written. A failed write is logged once (the first); every later event is still tried.

#include "bridge/IGABridge.h"

#include <filesystem>
#include <string>

namespace roadlet {

class DesktopGABridge : public IGABridge {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    DesktopGABridge(std::filesystem::path file, bool enabled) : m_File(std::move(file)), m_Enabled(enabled) {}
    void HighestLevel(int level) override;
    void LevelStart(int level) override;
    void Init() override;
    void HighestScore(float score) override;
    void LevelFail(int level, float score) override;
    void LevelComplete(int level, float score) override;

private:
    void write(const std::string& line);
    std::filesystem::path m_File;
    bool m_Enabled;
    bool m_Warned = false;
};

} // namespace roadlet
