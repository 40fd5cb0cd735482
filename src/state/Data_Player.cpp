#include "state/Data_Player.h"

#include "engine/Log.h"
#include "state/DictManger.h"
#include "state/Economy.h"
#include "state/G.h"
#include "state/GarageView.h"
#include "state/StoredValue.h"

#include <algorithm>
#include <limits>

namespace roadlet {
namespace {

constexpr StoredValue<std::int32_t> kExp{Data_Player::m_PlayerExpId, 0, 0,
                                         std::numeric_limits<std::int32_t>::max()};
constexpr StoredValue<std::int32_t> kDiamond{Data_Player::m_PlayerDiamondId, G::INIT_DIAMOND, 0,
                                             std::numeric_limits<std::int32_t>::max()};

const StoredValue<BigInteger>& goldValue() {
    static const StoredValue<BigInteger> value{Data_Player::m_PlayerGoldId, BigInteger(G::INIT_GOLD),
                                               BigInteger(0), std::nullopt};
    return value;
}

} // namespace

void Data_Player::load() {
    StoredValue<std::int32_t>::Reading exp = kExp.read();
    m_Exp = exp.value;
    if (exp.found == StoredValue<std::int32_t>::Found::Damaged) {
        // The saved board still shows which cells the player owned: take the least exp that owns
        // them all, so a damaged exp never shrinks the board or moves a car.
        m_Exp = Economy::leastExpOwning(G::getComposeElementData(), DictManger::m_PlayerDict);
        kExp.set(m_Exp);
        engine::logWarning("saved value \"" + std::string(m_PlayerExpId) + "\" is set to " +
                           std::to_string(m_Exp) + ", the least that owns every cell of the saved board");
    }
    updateLevel();
    setGold(goldValue().get());
    setDiamond(kDiamond.get());
}

bool Data_Player::upgrade(std::int32_t addExp) {
    if (addExp <= 0) {
        return false;
    }
    // Saturate rather than wrap: a lifetime of merges must never turn the total negative.
    std::int64_t total = static_cast<std::int64_t>(m_Exp) + addExp;
    m_Exp =
        static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
    kExp.set(m_Exp);
    if (GarageView* view = GarageView::current()) {
        view->updateExp();
    }
    return updateLevel();
}

bool Data_Player::updateLevel() {
    const auto& rows = DictManger::m_PlayerDict.data;
    std::int32_t level = m_Level;
    // Row level - 1 holds the exp needed to leave `level`; the level after it needs a row of its own.
    while (level >= 1 && static_cast<std::size_t>(level) < rows.size() && m_Exp >= rows[level - 1].exp) {
        ++level;
    }
    if (level == m_Level) {
        return false;
    }
    m_Level = level;
    if (GarageView* view = GarageView::current()) {
        view->updateLevel();
    }
    return true;
}

void Data_Player::setGold(const BigInteger& value) {
    if (value == m_Gold) {
        return;
    }
    bool smaller = value < m_Gold;
    m_Gold = value;
    goldValue().set(m_Gold);
    if (smaller) {
        if (GarageView* view = GarageView::current()) {
            view->updateGold();
        }
    }
}

void Data_Player::setDiamond(std::int32_t value) {
    if (value == m_Diamond) {
        return;
    }
    m_Diamond = value;
    kDiamond.set(m_Diamond);
    if (GarageView* view = GarageView::current()) {
        view->updateDiamond();
    }
}

std::int32_t Data_Player::hasMapUnitCount() const {
    return Economy::mapUnitCount(m_Level);
}

} // namespace roadlet
