#pragma once
// The leaderboard. The host has none: reports and the rank page go nowhere; only the entry report
// leaves a line in the game log for the developer.

#include <cstdint>
#include <string_view>

namespace roadlet {

class TarvoRank {
public:
    void Report(std::string_view name, std::int64_t score);
    void GoToRankPage();
    void ReportEntryApp();
    void GetRankCount();
};

} // namespace roadlet
