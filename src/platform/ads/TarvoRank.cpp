/*
 * Accepts leaderboard calls without storing or sending anything; ReportEntryApp alone has an
 * effect, a log line.
 */
#include "ads/TarvoRank.h"

#include "core/Trace.h"

namespace roadlet {

void TarvoRank::Report(std::string_view /*name*/, std::int64_t /*score*/) {}

void TarvoRank::GoToRankPage() {}

void TarvoRank::ReportEntryApp() {
    Trace::Log("排⾏榜⼊⼝展示  开发者可在展示排⾏榜⼊⼝界⾯调⽤此接⼝");
}

void TarvoRank::GetRankCount() {}

} // namespace roadlet
