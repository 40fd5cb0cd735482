#pragma once
// What the saved state asks of the garage screen when a value it shows changes. The garage screen
// attaches itself while it exists; with none attached every request does nothing, so the state can
// change freely in the driving mode, in tests and in tools.

#include "state/BigInteger.h"

namespace roadlet {

class GarageView {
public:
    virtual ~GarageView() = default;

    virtual void updateGold() {}
    virtual void updateDiamond() {}
    virtual void updateExp() {}
    virtual void updateLevel() {}
    // Profit and speed labels.
    virtual void updateAddMultipleUI() {}
    // The buy button's level and price.
    virtual void updateBuyButton(int /*level*/, const BigInteger& /*cost*/) {}
    // The task badge (something may be ready to claim).
    virtual void updateQuestBadge() {}

    static GarageView* current();
    static void attach(GarageView* view);
    // Detaches only if `view` is the one attached.
    static void detach(GarageView* view);
};

} // namespace roadlet
