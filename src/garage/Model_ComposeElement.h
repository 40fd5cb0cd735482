#pragma once
// A car on the board: its picture, its level tag, and the gold it pays by itself. Every 0.6 s it
// checks whether its payout interval (4 s at speed 1, halved at speed 2) has passed since its last
// payout; the first payout comes 4 to 8 s after it is placed (a random head start per cell, so a
// full board does not pay all at once), each one floating up as a "+$" text.

#include "engine/Math.h"
#include "engine/UI.h"
#include "garage/Model_ComposeElementBase.h"
#include "state/BigInteger.h"

#include <cstdint>
#include <string>

namespace roadlet {

class Model_ComposeEleAni;

class Model_ComposeElement : public Model_ComposeElementBase {
public:
    engine::Image* m_Icon = nullptr;
    engine::Text* m_Level = nullptr;
    engine::Text* m_IncomeGold = nullptr;
    // Milliseconds (garage clock) of the last payout.
    std::int64_t lastTime = 0;

    void loadData(const Data_ComposeElement& data, bool showComposeAni,
                  std::function<void()> finishCallback) override;
    // Shows the car of that level and makes sure the payout check runs.
    void updateUI(int level);
    // Pays the car's gold now and floats the "+$" text up.
    void incomeGoldOfEle();
    // The 0.6 s payout check.
    void UpdateData();
    void setOpacity(float value);
    // Back to a blank piece for its pool: no record, full opacity, no listeners on its press event.
    // A merge animation still playing on it is cut short, but the merge it shows still completes
    // (its callback runs at the start of the next frame).
    void clear();

    bool isSubstitute() const { return m_IsSubstitute; }
    // A substitute (the placeholder left in a dragged car's cell) is drawn at 80 % opacity.
    void setIsSubstitute(bool value);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void seedLastTime();
    void startPayoutCheck();
    Model_ComposeEleAni* runningAnimation() const;

    bool m_IsSubstitute = false;
    engine::Vector3 m_IncomeStartPosition;
    // The last payout and its text, kept so that a steady board formats nothing new.
    BigInteger m_LastPayout = -1;
    std::string m_LastPayoutText;
};

} // namespace roadlet
