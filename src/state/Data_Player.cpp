#include "state/Data_Player.h"

#include "engine/KeyValueStore.h"
#include "state/DictManger.h"
#include "state/Economy.h"
#include "state/G.h"
#include "state/GarageView.h"
#include "state/ToolUtils.h"

#include <algorithm>
#include <limits>

namespace roadlet {
namespace {
engine::KeyValueStore& store() {
    return engine::KeyValueStore::shared();
}
} // namespace

void Data_Player::load() {
    m_Exp = store().getInt(m_PlayerExpId, 0);
    updateLevel();
    const std::string defaultGold = std::to_string(G::INIT_GOLD);
    std::string goldText = store().getString(m_PlayerGoldId, defaultGold);
    std::optional<BigInteger> gold = parseBigInteger(goldText);
    if (!gold) {
        ToolUtils::KeepDamagedText(m_PlayerGoldId, goldText, "a whole number of gold");
        store().setString(m_PlayerGoldId, defaultGold);
        gold = G::INIT_GOLD;
    }
    setGold(*gold);
    setDiamond(store().getInt(m_PlayerDiamondId, G::INIT_DIAMOND));
}

bool Data_Player::upgrade(std::int32_t addExp) {
    if (addExp <= 0) {
        return false;
    }
    // Saturate rather than wrap: a lifetime of merges must never turn the total negative.
    std::int64_t total = static_cast<std::int64_t>(m_Exp) + addExp;
    m_Exp =
        static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
    store().setInt(m_PlayerExpId, m_Exp);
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
    store().setString(m_PlayerGoldId, toDecimalText(m_Gold));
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
    store().setInt(m_PlayerDiamondId, m_Diamond);
    if (GarageView* view = GarageView::current()) {
        view->updateDiamond();
    }
}

std::int32_t Data_Player::hasMapUnitCount() const {
    return Economy::mapUnitCount(m_Level);
}

} // namespace roadlet
