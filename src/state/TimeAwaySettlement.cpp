/*
 * Turns the time since the player left into gold in the saved state, with the seconds to pay and
 * the amount both worked out by Economy.
 */
#include "state/TimeAwaySettlement.h"

#include "core/Trace.h"
#include "state/Economy.h"
#include "state/G.h"

#include <string>

namespace roadlet {

TimeAwaySettlement::Result TimeAwaySettlement::settle(std::int32_t rate) {
    Result result;
    result.away = Economy::paidAwaySeconds(G::curTimeSecond() - G::lastOffLineStartSecond());
    result.paid = Economy::offlineGoldIncome(result.away, rate);
    G::player.setGold(G::player.gold() + result.paid);
    G::offLineGoldIncome = result.paid;
    // Only raises the flag: exactly 60 seconds does not, and a flag still up from earlier also
    // reaches showPanel.
    if (result.away > G::OFFLINE_MIN_SECOND) {
        G::needShowOffLineGoldincome = true;
    }
    result.showPanel = G::needShowOffLineGoldincome;
    Trace::Log("-- check OffLine Goldincome -- offline time = " + std::to_string(result.away) +
               ", gain gold = " + toDecimalText(result.paid));
    return result;
}

} // namespace roadlet
