#pragma once
// The one player record, `G::player`: experience, gold, diamonds and the level that follows from
// the experience. Its setters store at once and ask the garage screen to redraw.
//
// The level is bounded by the player table: the player reaches the level of the table's last row
// and stays there; experience keeps counting (the exp bar then stays full).

#include "state/BigInteger.h"

#include <cstdint>

namespace roadlet {

class Data_Player {
public:
    static constexpr const char* m_PlayerExpId = "save-id-playerExp";
    static constexpr const char* m_PlayerGoldId = "save-id-playerGold";
    static constexpr const char* m_PlayerDiamondId = "save-id-playerDiamond";

    // Reads exp, gold and diamonds from the store (the tables must be loaded: the level comes from
    // the player table). Gold and diamonds go through their setters and so are written back. A
    // damaged exp becomes the least exp whose board holds every car of the saved board record.
    void load();
    // Adds experience; reports whether the level rose. Nothing happens for 0 or less.
    bool upgrade(std::int32_t addExp);
    // Raises the level as far as the experience reaches; reports whether it changed.
    bool updateLevel();
    std::int32_t getExp() const { return m_Exp; }

    const BigInteger& gold() const { return m_Gold; }
    // Stores a changed value; a smaller value redraws the gold counter at once (increases show at
    // the garage's next periodic refresh).
    void setGold(const BigInteger& value);
    std::int32_t diamond() const { return m_Diamond; }
    void setDiamond(std::int32_t value);
    std::int32_t level() const { return m_Level; }
    // Board cells the player owns.
    std::int32_t hasMapUnitCount() const;

private:
    std::int32_t m_Exp = 0;
    BigInteger m_Gold = 0;
    std::int32_t m_Diamond = 0;
    std::int32_t m_Level = 1;
};

} // namespace roadlet
