#pragma once
// One day card of the sign-in panel: "DAY n", the day's diamonds, and which of three looks it has:
// common (a day to come), current (today's open gift, highlighted) or got (taken, ticked).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/UI.h"

namespace roadlet {

class UI_SigninCell : public engine::Component {
public:
    engine::Handle<engine::Text> dayText;
    engine::Handle<engine::Text> numText;
    // The cover of a taken day, and the highlight of today's.
    engine::Handle<engine::GameObject> gotBgGO;
    engine::Handle<engine::GameObject> shine;
    int day = 0;
    int rewardNum = 0;

    // Fills the card for cycle day `index` (0..6) paying `reward` diamonds; not taken.
    void InitData(int reward, int index);
    // The three looks (the card's write-only flags).
    void setCommon();
    void setCurrent();
    void setGot();
    void PlayAddSound();

    bool isCurrent() const { return shine && shine->activeSelf(); }
    bool isGot() const { return gotBgGO && gotBgGO->activeSelf(); }

private:
    void show(bool current, bool got);
};

} // namespace roadlet
