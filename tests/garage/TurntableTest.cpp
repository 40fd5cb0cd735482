// The lucky wheel: its table, the weighted draw, the spin that lands on the slot drawn, what each
// slot kind pays, and the panel that charges for a spin and pays where the wheel stops.

#include "BoostPanelFixture.h"

#include "engine/Random.h"
#include "engine/Resources.h"
#include "garage/Panel_Turntable.h"
#include "garage/TurntableReward.h"
#include "garage/TurntableWheel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace roadlet::testing {
namespace {

// Tests the lucky wheel from its JSON table up to the panel that charges for a spin and pays the
// prize. The table tests build small JSON texts around one slot of interest and check loading,
// refusal and the weighted draw. The spin tests treat the wheel as plain angle arithmetic. The
// reward and panel tests need a built board, since prizes change the player's gold, diamonds,
// boosts and cars. A spin draws its slot at the start and pays when the wheel stops, so a game
// quit in between must still pay the slot drawn.
std::string slots(const std::string& first, int more = TurntableWheel::SLOT_COUNT - 1) {
    std::string text = "[" + first;
    for (int i = 0; i < more; ++i) {
        text += R"(,{"rewardType":2,"num":1,"showText":"1","weight":1})";
    }
    return text + "]";
}

TEST(TurntableWheelTable, TheGamesWheelLoadsAndEverySlotCanBeDrawn) {
    // Uses the game's own assets rather than a made-up text, so a bad edit of the real table fails
    // here.
    engine::Resources::setRoot(engine::resolveAssetFolder());
    std::optional<TurntableWheel> wheel = TurntableWheel::load();
    ASSERT_TRUE(wheel.has_value());
    ASSERT_EQ(wheel->slots().size(), static_cast<std::size_t>(TurntableWheel::SLOT_COUNT));
    int total = 0;
    for (const TurntableDetail& slot : wheel->slots()) {
        // A slot of weight 0 would take no roll and could never be drawn.
        EXPECT_GE(slot.weight, 1);
        EXPECT_FALSE(slot.showText.empty());
        total += slot.weight;
    }
    EXPECT_EQ(wheel->totalWeight(), total);
}

TEST(TurntableWheelTable, AWrongTableIsRefusedWithItsReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Only the first slot is at fault in most cases; the others added by slots() are valid, so the
    // reason reported must come from the slot under test. The second case has a valid first slot
    // but just 1 + 2 = 3 slots in all.
    const Case cases[] = {
        {"not JSON", "[{", "not JSON"},
        {"too few slots", slots(R"({"rewardType":1,"num":5,"showText":"5","weight":1})", 2), "8 slots"},
        {"a slot that is no object", slots("7"), "not an object"},
        {"an unknown kind", slots(R"({"rewardType":6,"num":5,"showText":"5","weight":1})"), "rewardType"},
        {"a weight of 0", slots(R"({"rewardType":1,"num":5,"showText":"5","weight":0})"), "weight"},
        {"a paying slot of 0", slots(R"({"rewardType":5,"num":0,"showText":"0","weight":1})"), "num"},
        {"a number as a label", slots(R"({"rewardType":1,"num":5,"showText":5,"weight":1})"), "showText"},
        {"a fraction", slots(R"({"rewardType":1,"num":2.5,"showText":"5","weight":1})"), "num"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(TurntableWheel::parse(c.text, &error).has_value());
        // The reason only has to appear somewhere in the message, so its wording may change as
        // long as it names the faulty field or rule.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // An amount of 0 is refused for a paying kind, as a case above shows, but accepted for kind 0.
    EXPECT_TRUE(
        TurntableWheel::parse(slots(R"({"rewardType":0,"num":0,"showText":"AGAIN","weight":3})"), &error))
        << "an empty slot pays nothing and needs no amount: " << error;
}

TEST(TurntableWheelTable, EachSlotTakesAsManyRollsAsItsWeight) {
    std::string text = "[";
    // The weights add up to 25, so the valid rolls are 0 to 24. Slot 0 takes rolls 0 to 4, slot 1
    // takes roll 5, slot 2 takes 6 to 8, and slot 7 ends the range with 21 to 24.
    const int weights[TurntableWheel::SLOT_COUNT] = {5, 1, 3, 1, 8, 2, 1, 4};
    for (int i = 0; i < TurntableWheel::SLOT_COUNT; ++i) {
        text += (i > 0 ? "," : "") + std::string(R"({"rewardType":2,"num":1,"showText":"1","weight":)") +
                std::to_string(weights[i]) + "}";
    }
    std::optional<TurntableWheel> wheel = TurntableWheel::parse(text + "]");
    ASSERT_TRUE(wheel.has_value());
    ASSERT_EQ(wheel->totalWeight(), 25);
    int counts[TurntableWheel::SLOT_COUNT] = {};
    // Goes through every possible roll once, so the counts must equal the weights exactly and no
    // chance is involved.
    for (int roll = 0; roll < wheel->totalWeight(); ++roll) {
        ++counts[wheel->slotForRoll(roll)];
    }
    for (int i = 0; i < TurntableWheel::SLOT_COUNT; ++i) {
        EXPECT_EQ(counts[i], weights[i]) << "slot " << i;
    }
    EXPECT_EQ(wheel->slotForRoll(0), 0);
    EXPECT_EQ(wheel->slotForRoll(5), 1) << "the first roll past slot 0's five";
    EXPECT_EQ(wheel->slotForRoll(24), 7);
}

TEST(TurntableWheelSpin, EverySpinLandsOnItsSlotAfterTheFullTurns) {
    // Eight slots of 45 degrees have their seams 22.5 degrees from the slot centres, so 22.4 and
    // 22.6 start on either side of one. 359.9 starts just short of a full turn.
    const float starts[] = {0.0f, 22.4f, 22.6f, 200.0f, 359.9f};
    // The spread moves the landing point within the slot; -1 and 1 are its outermost values and 0
    // is the middle.
    const float spreads[] = {-1.0f, -0.3f, 0.0f, 0.6f, 1.0f};
    for (int slot = 0; slot < TurntableWheel::SLOT_COUNT; ++slot) {
        for (float from : starts) {
            for (float spread : spreads) {
                SCOPED_TRACE("slot " + std::to_string(slot) + " from " + std::to_string(from) + " spread " +
                             std::to_string(spread));
                float to = TurntableWheel::landingAngle(slot, from, spread);
                EXPECT_EQ(TurntableWheel::slotAt(to), slot);
                float turned = to - from;
                // The wheel makes its full turns and then less than one more, whatever the start.
                // Every spin is therefore about equally long, and the wheel never turns back to
                // reach its slot.
                EXPECT_GE(turned, TurntableWheel::SPIN_TURNS * 360.0f);
                EXPECT_LT(turned, (TurntableWheel::SPIN_TURNS + 1) * 360.0f);
                // Never on a seam: the pointer stays clear of the neighbours.
                float off = std::fmod(to - TurntableWheel::slotAngle(slot) + 720.0f, 360.0f);
                // Turns the offset into a distance from the slot's centre in either direction: 355
                // degrees becomes 5. The distance must stay below half a slot's width.
                off = off > 180.0f ? 360.0f - off : off;
                EXPECT_LT(off, TurntableWheel::slotWidth() * 0.5f);
            }
        }
    }
}

TEST(TurntableWheelSpin, TheWheelRunsFastThenSlowsOntoTheLanding) {
    const float from = 30.0f;
    const float to = TurntableWheel::landingAngle(3, from, 0.0f);
    EXPECT_FLOAT_EQ(TurntableWheel::spinAngle(from, to, 0.0f), from);
    EXPECT_FLOAT_EQ(TurntableWheel::spinAngle(from, to, TurntableWheel::SPIN_SECONDS), to);
    // Time past the end of the spin keeps the wheel on its landing, so a late frame cannot carry
    // it further.
    EXPECT_FLOAT_EQ(TurntableWheel::spinAngle(from, to, TurntableWheel::SPIN_SECONDS + 3.0f), to);
    float previous = from;
    // Larger than any real step, so the first step passes the comparison with the one before it.
    float previousStep = 1e9f;
    const int steps = 40;
    for (int i = 1; i <= steps; ++i) {
        // The spin is cut into 40 equal pieces of time, so comparing the angle covered in each
        // compares the speeds.
        float t = TurntableWheel::SPIN_SECONDS * static_cast<float>(i) / steps;
        float angle = TurntableWheel::spinAngle(from, to, t);
        float step = angle - previous;
        EXPECT_GE(step, 0.0f) << "never backwards, at " << t;
        // The small allowance covers float rounding between nearly equal steps.
        EXPECT_LE(step, previousStep + 1e-3f) << "never faster than a moment before, at " << t;
        previous = angle;
        previousStep = step;
    }
    EXPECT_GT(TurntableWheel::spinAngle(from, to, TurntableWheel::SPIN_SECONDS / 2) - from,
              (to - from) * 0.8f)
        << "most of the way is covered in the first half";
}

class TurntableRewardTest : public BoostPanelTest {};

TEST_F(TurntableRewardTest, EachSlotKindPaysItsReward) {
    struct Case {
        const char* name;
        TurntableDetail slot;
        const char* shown;
    };
    // The amount means something different for each kind: seconds of income for gold, seconds of
    // running time for the two boosts, and a count for diamonds and cars. Two level-1 cars earn
    // 200 gold a second, so 300 seconds give 60000, shown as "+60.00k".
    const Case cases[] = {
        {"gold: seconds of the board's income", {RT_Gold, 300, "5 MIN", 1}, "+60.00k"},
        {"diamonds", {RT_Diamond, 10, "10", 1}, "+10"},
        {"double speed", {RT_IncomeSpeed, 120, "2:00", 1}, "X2 SPEED 02:00"},
        {"income multiplier", {RT_IncomeMultiple, 60, "1:00", 1}, "X5 INCOME 01:00"},
        {"cars onto free cells", {RT_CarNum, 2, "2", 1}, "+2 CARS"},
        {"nothing", {RT_None, 0, "AGAIN", 1}, "TRY AGAIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // Two level-1 cars: 200 gold a second.
        saveBoard("0,0,1|0,1,1");
        setGold(1000);
        buildWithPanels();
        EXPECT_EQ(TurntableReward::pay(c.slot), c.shown);
        // All balances are checked right after the payment, before any frame runs, so the board's
        // own income cannot blur the amounts. Each check also covers the kinds that must leave the
        // value alone.
        EXPECT_EQ(G::player.gold(), BigInteger(c.slot.rewardType == RT_Gold ? 1000 + 200 * 300 : 1000));
        EXPECT_EQ(G::player.diamond(), G::INIT_DIAMOND + (c.slot.rewardType == RT_Diamond ? 10 : 0));
        EXPECT_EQ(G::goldIncomeAddSpeedTime(), c.slot.rewardType == RT_IncomeSpeed ? 120 : 0);
        EXPECT_EQ(G::curGoldIcomeSpeed(), c.slot.rewardType == RT_IncomeSpeed ? 2 : 1);
        EXPECT_EQ(G::goldIncomeAddMulTime(), c.slot.rewardType == RT_IncomeMultiple ? 60 : 0);
        EXPECT_EQ(G::curGoldIcomeBaseMul(), c.slot.rewardType == RT_IncomeMultiple ? 5 : 1);
        // The cars are counted after a second of frames, which gives the new ones time to reach
        // the board: 2 + 2 = 4 for the car slot and 2 for the others.
        run(1.0f);
        EXPECT_EQ(carsOnBoard(), c.slot.rewardType == RT_CarNum ? 4 : 2);
    }
}

TEST_F(TurntableRewardTest, CarsThatFindNoCellAreLostAndSaySo) {
    // A new player owns four cells; three are taken.
    saveBoard("0,0,1|0,1,1|1,0,1");
    buildWithPanels();
    // Four cars are due and one cell is free, so one car is placed and three are lost, each with
    // its own tip. The text names the cars placed, not those promised.
    EXPECT_EQ(TurntableReward::pay({RT_CarNum, 4, "4", 1}), "+1 CAR");
    EXPECT_EQ(tips(), (std::vector<std::string>{"NO EMPTY POS", "NO EMPTY POS", "NO EMPTY POS"}));
}

class TurntablePanel : public BoostPanelTest {};

TEST_F(TurntablePanel, ASpinChargesItsPriceTurnsAndPaysTheSlotItStopsOn) {
    struct Case {
        const char* name;
        int diamonds;
        bool byVideo;
        bool spins;
    };
    const Case cases[] = {
        {"two diamonds are not enough", 2, false, false},
        {"three diamonds pay a spin", 3, false, true},
        {"a watched video pays a spin", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOverWithPanels();
        // A fixed seed makes the draw the same in each run.
        engine::Random::shared().initState(77u);
        setDiamonds(c.diamonds);
        auto* panel = open<Panel_Turntable>(kTurntablePanel);
        ASSERT_NE(panel, nullptr);
        // Each slot of the table needs a text on the wheel's face; the check also guards the index
        // 0 used next.
        ASSERT_EQ(panel->slotTexts.size(), panel->turntableRewardList.size());
        EXPECT_EQ(panel->slotTexts[0]->text, panel->turntableRewardList[0].showText);
        if (c.byVideo) {
            pressForVideo(panel->getByADBtn, Video::Watched);
        } else {
            press(panel->getBtn);
        }
        // A refused spin must leave everything as it was: a tip, no turning and no diamonds taken.
        // The rest of the loop is about a running spin, so it is skipped.
        if (!c.spins) {
            EXPECT_EQ(tips(), std::vector<std::string>{"DIAMOND NO ENOUGH"});
            EXPECT_FALSE(panel->spinning());
            EXPECT_EQ(G::player.diamond(), c.diamonds);
            continue;
        }
        ASSERT_TRUE(panel->spinning());
        EXPECT_TRUE(panel->isLock()) << "no second spin and no closing while it turns";
        int diamondsAfterCharge = G::player.diamond();
        // Both ways end at 0 here: three diamonds less the price of three, or a video that started
        // from none. It also shows that a prize is not paid while the wheel still turns.
        EXPECT_EQ(diamondsAfterCharge, 0);
        run(TurntableWheel::SPIN_SECONDS * 0.5f);
        EXPECT_TRUE(panel->spinning());
        // The extra 0.2 seconds carries the run safely past the end of the spin.
        run(TurntableWheel::SPIN_SECONDS * 0.5f + 0.2f);
        ASSERT_FALSE(panel->spinning());
        EXPECT_FALSE(panel->isLock());
        int slot = panel->drawnSlot();
        EXPECT_EQ(TurntableWheel::slotAt(panel->angle()), slot) << "it stops on the slot drawn";
        // The face is turned by the negative of the panel's angle, so the two must add up to a
        // whole number of turns. An angle of 90 is drawn as 270, and 360 leaves 0. The next line
        // also accepts a sum just below 360, which rounding can give.
        float shownTurn = std::fmod(panel->wheel->localEulerAngles().z + panel->angle(), 360.0f);
        EXPECT_NEAR(std::min(shownTurn, 360.0f - std::fabs(shownTurn)), 0.0f, 0.01f) << "as the face shows";
        EXPECT_FALSE(panel->rewardNum->text.empty());
        EXPECT_TRUE(shown(panel)) << "the prize shows until the player closes the panel";
        EXPECT_EQ(videosCounted(), c.byVideo ? 1 : 0);
    }
}

TEST_F(TurntablePanel, SpinsFollowTheWeights) {
    startOverWithPanels();
    engine::Random::shared().initState(5u);
    // Enough for all 400 spins at three diamonds each, so the test does not depend on diamonds won
    // on the way.
    setDiamonds(3 * 400);
    auto* panel = open<Panel_Turntable>(kTurntablePanel);
    ASSERT_NE(panel, nullptr);
    std::vector<int> landed(TurntableWheel::SLOT_COUNT, 0);
    for (int i = 0; i < 400; ++i) {
        // Calls the button's action directly, which spares 400 taps and their waiting time.
        panel->getByDiamondCallback();
        // The spin's own frames, without the board's: it lands after SPIN_SECONDS.
        run(TurntableWheel::SPIN_SECONDS + 0.1f, 0.25f);
        ASSERT_FALSE(panel->spinning());
        ++landed[static_cast<std::size_t>(panel->drawnSlot())];
        EXPECT_EQ(TurntableWheel::slotAt(panel->angle()), panel->drawnSlot());
    }
    int total = 0;
    for (const TurntableDetail& slot : panel->turntableRewardList) {
        total += slot.weight;
    }
    for (std::size_t i = 0; i < landed.size(); ++i) {
        double expected = 400.0 * panel->turntableRewardList[i].weight / total;
        // The allowed error grows with the square root of the expected count, as chance does. For
        // 100 expected hits it is 4 * 10 + 2 = 42; the added 2 gives slots with a small weight
        // some room.
        EXPECT_NEAR(landed[i], expected, 4.0 * std::sqrt(expected) + 2.0) << "slot " << i;
    }
}

TEST_F(TurntablePanel, AGameQuitMidSpinStillPaysTheSlotDrawn) {
    // Several seeds are used so that the check is not tied to one draw; the switch below handles
    // whichever kind comes up.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        startOverWithPanels();
        engine::Random::shared().initState(seed);
        // Exactly the price of one spin, so the balance is 0 while the wheel turns and a diamond
        // prize can be checked as the whole balance afterwards.
        setDiamonds(3);
        auto* panel = open<Panel_Turntable>(kTurntablePanel);
        ASSERT_NE(panel, nullptr);
        press(panel->getBtn);
        run(1.0f);
        ASSERT_TRUE(panel->spinning());
        // Copied, not referenced, because the panel and its list do not outlive the restart.
        const TurntableDetail slot = panel->turntableRewardList[static_cast<std::size_t>(panel->drawnSlot())];
        BigInteger goldBefore = G::player.gold();
        restart();
        switch (slot.rewardType) {
        case RT_Gold:
            EXPECT_GT(G::player.gold(), goldBefore);
            break;
        case RT_Diamond:
            EXPECT_EQ(G::player.diamond(), slot.num);
            break;
        case RT_IncomeSpeed:
            EXPECT_EQ(G::goldIncomeAddSpeedTime(), slot.num);
            break;
        case RT_IncomeMultiple:
            EXPECT_EQ(G::goldIncomeAddMulTime(), slot.num);
            break;
        case RT_CarNum:
            // The board starts with one car, and the prize adds cars only as far as the player's
            // cells go. With four cells, a prize of four cars gives min(1 + 4, 4) = 4.
            EXPECT_EQ(carsOnBoard(), std::min(1 + slot.num, G::player.hasMapUnitCount()));
            break;
        default:
            ADD_FAILURE() << "the game's wheel has no empty slot";
        }
    }
}

} // namespace
} // namespace roadlet::testing
