// The random gift, double speed and time-away panels: what they charge, what they pay, when they
// refuse, and the double-speed indicators as the boost runs down.

#include "BoostPanelFixture.h"

#include "garage/Auto.h"
#include "garage/GarageArt.h"
#include "garage/Model_addSpeedBtn.h"
#include "garage/Panel_Automatic.h"
#include "garage/Panel_DoubleIncome.h"
#include "garage/Panel_OfflineIncome.h"
#include "garage/Panel_RamdomGift.h"
#include "state/ToolUtils.h"

#include <algorithm>

namespace roadlet::testing {
namespace {

// Opens the garage's boost and reward panels over a real board, presses their buttons through the
// pointer and reads the outcome from the shared G and Auto state, the tips and the panels' own
// widgets. Video buttons go through a scripted host that a test answers itself. What a case stores
// (player level, board record, last time away) has to be in the save before the board is built,
// while boosts, diamonds and merging time are set afterwards. Time passes only when frames run or
// a test advances the clock, so remaining seconds are compared with a small tolerance wherever
// frames ran in between.
class RamdomGiftPanel : public BoostPanelTest {};

TEST_F(RamdomGiftPanel, DiamondsPayTheOfferDrawnAtOpening) {
    struct Case {
        const char* name;
        Panel_RamdomGift::GainRewardType type;
        int diamonds;
        bool paid;
        const char* des;
    };
    // Both offers cost 3 diamonds, so 2 and 3 are the two sides of the price. A refused press must
    // leave diamonds, income and cars as they were and keep the panel open.
    const Case cases[] = {
        {"income, 2 diamonds", Panel_RamdomGift::GRT_AddIncome, 2, false, "INCREASE REVENUES 500% , FOR 60S"},
        {"income, 3 diamonds", Panel_RamdomGift::GRT_AddIncome, 3, true, "INCREASE REVENUES 500% , FOR 60S"},
        {"cars, 2 diamonds", Panel_RamdomGift::GRT_AddEle, 2, false, "4 FLOATING BOX"},
        {"cars, 3 diamonds", Panel_RamdomGift::GRT_AddEle, 3, true, "4 FLOATING BOX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The level goes into the save between the reset and the build, because the board takes
        // its number of cells from it. Calling startOverWithPanels() here would build a new
        // player's four-cell board instead.
        startOver();
        setPlayerLevel(9); // a full 12-cell board, one car on it
        buildWithPanels();
        setDiamonds(c.diamonds);
        auto* panel = open<Panel_RamdomGift>(kRamdomGiftPanel);
        ASSERT_NE(panel, nullptr);
        // Replaces the offer drawn at random on opening, so that each case knows which reward it
        // is buying.
        panel->showReward(c.type);
        EXPECT_EQ(panel->des->text, c.des);
        EXPECT_EQ(panel->diamond->text, "3");
        EXPECT_EQ(panel->incomeIcon->activeSelf(), c.type == Panel_RamdomGift::GRT_AddIncome);
        press(panel->getByDiamondBtn);
        EXPECT_EQ(tips(),
                  c.paid ? std::vector<std::string>{} : std::vector<std::string>{"DIAMOND NO ENOUGH"});
        // Gives the paid panel time to close and the boxes time to become cars before either is
        // checked.
        run(1.0f);
        EXPECT_EQ(G::player.diamond(), c.paid ? 0 : c.diamonds);
        EXPECT_EQ(shown(panel), !c.paid);
        bool income = c.paid && c.type == Panel_RamdomGift::GRT_AddIncome;
        EXPECT_EQ(G::curGoldIcomeBaseMul(), income ? 5 : 1);
        EXPECT_EQ(G::goldIncomeAddMulTime(), income ? 60 : 0);
        // The four boxes join the one car already there, 1 + 4 = 5. The 12-cell board has room for
        // them all, so no box is lost in this test.
        EXPECT_EQ(carsOnBoard(), c.paid && c.type == Panel_RamdomGift::GRT_AddEle ? 5 : 1);
    }
}

TEST_F(RamdomGiftPanel, EachOpeningDrawsEitherOffer) {
    buildWithPanels();
    bool seen[Panel_RamdomGift::GRT_MAX] = {};
    // If both offers are equally likely, 40 draws miss one of them with a chance of 2 in 2^40, so
    // a failure here points to the draw and not to bad luck.
    for (int i = 0; i < 40; ++i) {
        auto* panel = open<Panel_RamdomGift>(kRamdomGiftPanel);
        ASSERT_NE(panel, nullptr);
        seen[panel->mGainRewardRype] = true;
        press(panel->closeButton.get());
        // Lets the closed panel slide away, so that the next pass is a new opening with a draw of
        // its own.
        run(0.5f);
    }
    EXPECT_TRUE(seen[Panel_RamdomGift::GRT_AddIncome]);
    EXPECT_TRUE(seen[Panel_RamdomGift::GRT_AddEle]);
}

TEST_F(RamdomGiftPanel, WithOneFreeCellOneCarLandsAndThreeAreLost) {
    // A new player's board is 2 x 2, so (0, 2) is not an owned cell and its car is moved to a free
    // one when the board is built. Three of the four cells are then taken and one is left for the
    // gift.
    saveBoard("0,0,1|0,1,2|0,2,3");
    buildWithPanels();
    setDiamonds(3);
    auto* panel = open<Panel_RamdomGift>(kRamdomGiftPanel);
    ASSERT_NE(panel, nullptr);
    panel->showReward(Panel_RamdomGift::GRT_AddEle);
    press(panel->getByDiamondBtn);
    // Each box without a cell gives its own tip, 4 boxes - 1 free cell = 3. The tips are there
    // right after the press, before the second of frames in which the one box turns into a car.
    EXPECT_EQ(tips(), (std::vector<std::string>{"NO EMPTY POS", "NO EMPTY POS", "NO EMPTY POS"}));
    run(1.0f);
    EXPECT_EQ(carsOnBoard(), 4) << "a new player's board has four cells";
    EXPECT_EQ(G::player.diamond(), 0) << "no refund";
}

class DoubleIncomePanel : public BoostPanelTest {
protected:
    // `seconds` of double speed held from now.
    static void holdBoost(int seconds) {
        // Dropping the old boost first makes the time held exactly `seconds`. Without it, the
        // cases that reuse one panel in a loop would add up.
        G::resetGoldIncomeSpeed();
        G::addGoldIncomeSpeed(2, seconds);
    }
    // Counts the indicators that are switched on; activeSelf() adds 1 or 0.
    static int lit(const Panel_DoubleIncome& panel) {
        int n = 0;
        for (engine::GameObject* indicator : panel.multipleShowArr) {
            n += indicator->activeSelf();
        }
        return n;
    }
};

TEST_F(DoubleIncomePanel, OneIndicatorLightsPerBlockOfTimeHeld) {
    struct Case {
        int held;
        int blocks;
        const char* text;
    };
    // The number of blocks is remaining / 120 + 1 in whole numbers: 119 / 120 + 1 = 1, 120 / 120 +
    // 1 = 2 and 240 / 120 + 1 = 3. The cases stand on both sides of each step.
    const Case cases[] = {
        {1, 1, "00:00:01"},   {119, 1, "00:01:59"}, {120, 2, "00:02:00"},
        {239, 2, "00:03:59"}, {240, 3, "00:04:00"},
    };
    buildWithPanels();
    auto* panel = open<Panel_DoubleIncome>(kDoubleIncomePanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->multipleShowArr.size(), 3u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        holdBoost(c.held);
        // Refreshes the panel by hand instead of running frames. No time passes after the boost is
        // set, so the text can be compared to the exact second.
        panel->updateData(garageNowMillisecond());
        EXPECT_EQ(panel->m_AddTimes, c.blocks);
        EXPECT_EQ(lit(*panel), c.blocks);
        EXPECT_EQ(panel->remainTime->text, c.text);
    }
}

TEST_F(DoubleIncomePanel, BuyingAddsTwoMinutesUntilTheIndicatorsAreFull) {
    struct Case {
        const char* name;
        int held;
        int diamonds;
        bool byVideo;
        const char* tip;
        int heldAfter;
    };
    // Full means that all three indicators are lit, which starts at 240 s. At 239 s only two
    // blocks are held, so a purchase still goes through and leaves 239 + 120 = 359 s, more than
    // the 240 s at which buying stops.
    const Case cases[] = {
        {"diamonds, nothing held", 0, 3, false, nullptr, 120},
        {"diamonds, two blocks held", 239, 5, false, nullptr, 359},
        {"diamonds short", 0, 2, false, "DIAMOND NO ENOUGH", 0},
        {"diamonds, full", 240, 9, false, "ADD INCOME SPEED TIMES IS FULL", 240},
        {"video", 100, 0, true, nullptr, 220},
        {"video, full", 240, 0, true, "ADD INCOME SPEED TIMES IS FULL", 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOverWithPanels();
        if (c.held > 0) {
            holdBoost(c.held);
        }
        setDiamonds(c.diamonds);
        auto* panel = open<Panel_DoubleIncome>(kDoubleIncomePanel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->diamond->text, "3");
        // Read after the panel has opened, so that the difference taken below is the purchase
        // alone.
        int heldBefore = G::goldIncomeAddSpeedTime();
        if (c.byVideo) {
            // In the full case the host still reports a watched video although none was asked for,
            // so the case also shows that such a report adds no time.
            pressForVideo(panel->getByADBtn, Video::Watched);
        } else {
            press(panel->getByDiamondBtn);
        }
        bool bought = c.tip == nullptr;
        EXPECT_EQ(tips(), bought ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        EXPECT_EQ(G::goldIncomeAddSpeedTime() - heldBefore, bought ? 120 : 0);
        // The remaining time is clamped at 0 so that a boost that is not running compares as
        // nothing left. The tolerance of one second covers the frames run since the boost was set.
        EXPECT_NEAR(std::max<std::int64_t>(G::goldIncomeAddSpeedRemainSecond(), 0), c.heldAfter, 1.0);
        EXPECT_EQ(G::curGoldIcomeSpeed(), c.heldAfter > 0 ? 2 : 1);
        EXPECT_EQ(G::player.diamond(), c.diamonds - (bought && !c.byVideo ? 3 : 0));
        EXPECT_EQ(videosCounted(), bought && c.byVideo ? 1 : 0);
        EXPECT_EQ(host->count("Video.PlayAd()"), c.byVideo && bought ? 1 : 0)
            << "a full panel asks for no video";
        run(0.5f);
        EXPECT_EQ(shown(panel), !bought);
        if (bought) {
            // tempSecond is in milliseconds, so it is divided by 1000 before it is compared with
            // the calendar's second.
            EXPECT_EQ(menu->addSpeedBtn->tempSecond / 1000, G::curTimeSecond())
                << "the speed button counts from the purchase";
        }
    }
}

TEST_F(DoubleIncomePanel, ABoostThatRunsOutWhileThePanelExistsEndsAndDarkensTheIndicators) {
    buildWithPanels();
    setDiamonds(3);
    auto* panel = open<Panel_DoubleIncome>(kDoubleIncomePanel);
    ASSERT_NE(panel, nullptr);
    press(panel->getByDiamondBtn);
    EXPECT_EQ(lit(*panel), 2) << "120 s held is two blocks by the rule (remaining / 120 + 1)";
    // One second is enough to fall from 120 to 119 s left, which is one block, and for the panel
    // to close. The panel object outlives its closing, so its indicators can still be read.
    run(1.0f);
    ASSERT_FALSE(shown(panel));
    EXPECT_EQ(lit(*panel), 1);
    // Steps of 0.1 s cover the minute in 600 frames instead of 2700. About 59 s of the boost are
    // left afterwards.
    run(60.0f, 0.1f);
    EXPECT_EQ(G::curGoldIcomeSpeed(), 2);
    EXPECT_EQ(lit(*panel), 1);
    // Closed, the panel still counts down with the speed button's clock.
    run(61.0f, 0.1f);
    EXPECT_EQ(G::curGoldIcomeSpeed(), 1);
    EXPECT_EQ(G::goldIncomeAddSpeedTime(), 0);
    EXPECT_EQ(lit(*panel), 0);
    // The block rule alone would give 0 / 120 + 1 = 1 here, so an ended boost has to be set to
    // zero separately. Its text is also the shorter "00:00" and not "00:00:00".
    EXPECT_EQ(panel->m_AddTimes, 0);
    EXPECT_EQ(panel->remainTime->text, "00:00");
}

class OfflineIncomePanel : public BoostPanelTest {};

TEST_F(OfflineIncomePanel, CollectKeepsTheOnePaymentAndAVideoDoublesIt) {
    struct Case {
        const char* name;
        bool byVideo;
        Video video;
        long long goldAfter;
        bool closes;
    };
    // The balance already holds the payment, 1000 + 5000 = 6000. Only a watched video adds the
    // 5000 again, for 11000; a failed one takes nothing back. The collect row ignores its video
    // value.
    const Case cases[] = {
        {"collect", false, Video::Watched, 1000 + 5000, true},
        {"video watched", true, Video::Watched, 1000 + 2 * 5000, true},
        {"video closed early", true, Video::ClosedEarly, 1000 + 5000, false},
        {"no video", true, Video::NoVideo, 1000 + 5000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOverWithPanels();
        // As the garage screen settles time away: the gold is paid, then the panel opens.
        G::offLineGoldIncome = BigInteger(5000);
        G::player.setGold(BigInteger(1000 + 5000));
        // Puts the time-away clock an hour back, so that a restart by the press can be told from a
        // clock that was left alone.
        G::setLastOffLineStartSecond(G::curTimeSecond() - 3600);
        auto* panel = open<Panel_OfflineIncome>(kOfflineIncomePanel);
        ASSERT_NE(panel, nullptr);
        // The amount shown differs on purpose from the 5000 earned: the panel prints what it is
        // given, while the video pays from G::offLineGoldIncome.
        panel->loadData(BigInteger(123456789));
        EXPECT_EQ(panel->gold->text, ToolUtils::formatBigIntger(BigInteger(123456789)));
        if (c.byVideo) {
            pressForVideo(panel->gainByAd, c.video);
        } else {
            press(panel->gainByDiamond);
        }
        EXPECT_EQ(G::player.gold(), BigInteger(c.goldAfter));
        EXPECT_NEAR(static_cast<double>(G::lastOffLineStartSecond()), static_cast<double>(G::curTimeSecond()),
                    1.0)
            << "the time-away clock restarts with any press";
        run(0.5f);
        EXPECT_EQ(shown(panel), !c.closes);
        if (!c.closes) {
            // After a failed video the panel must accept presses again, or the player could
            // neither retry nor collect.
            EXPECT_FALSE(panel->isLock());
        }
    }
}

TEST_F(OfflineIncomePanel, TheGarageOpensItWithWhatItPaidForTheTimeAway) {
    // An hour away with two level-3 cars: 600 gold a second at half rate for 3600 s.
    saveBoard("0,0,3|0,1,3");
    // Starting from no gold makes the whole balance the payment for the time away.
    setGold(0);
    store().setString(G::KEY_LAST_OFF_LINE_START_SECOND, std::to_string(G::curTimeSecond() - 3600));
    buildWithPanels();
    run(1.5f);
    ASSERT_FALSE(UIPanelManager::m_PanelIsShown().empty());
    auto* panel = dynamic_cast<Panel_OfflineIncome*>(UIPanelManager::m_PanelIsShown().back().panel.get());
    ASSERT_NE(panel, nullptr);
    // Two level-3 cars earn 2 x 3 x 100 = 600 a second, half of that is 300, and 300 x 3600 =
    // 1,080,000.
    EXPECT_EQ(G::offLineGoldIncome, BigInteger(300 * 3600));
    EXPECT_EQ(G::player.gold(), G::offLineGoldIncome) << "paid before the panel shows";
    EXPECT_EQ(panel->gold->text, ToolUtils::formatBigIntger(G::offLineGoldIncome));
    press(panel->gainByDiamond);
    run(0.5f);
    EXPECT_FALSE(shown(panel));
    // Collecting only closes the panel; a second payment would show here as a doubled balance.
    EXPECT_EQ(G::player.gold(), G::offLineGoldIncome);
}

class AutoMergePanel : public BoostPanelTest {
protected:
    // `seconds` (up to 300) of automatic merging left, bought a minute at a time.
    void holdAutoMerge(int seconds) {
        // Buys whole minutes until `seconds` is covered, then lets the surplus run off: 250 takes
        // five purchases, 300 s, and the clock moves on by 50. More than 300 cannot be reached
        // because the time held is capped there.
        for (int bought = 0; bought < seconds; bought += Auto::addPerTime) {
            Auto::AddTime();
        }
        // Moves only the calendar and runs no frame, so the board does not act while the surplus
        // passes.
        clock->advanceSeconds(static_cast<float>(Auto::leftTime() - seconds));
        ASSERT_EQ(Auto::leftTime(), seconds);
    }
};

TEST_F(AutoMergePanel, AMinuteIsSoldUntilHalfAMinuteOfTheCapIsLeft) {
    struct Case {
        int left;
        bool full;
    };
    // The edge lies at 300 - 30 = 270 s: 269 can still be topped up, 270 cannot.
    for (const Case& c : {Case{0, false}, Case{60, false}, Case{250, false}, Case{269, false},
                          Case{270, true}, Case{300, true}}) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(Panel_Automatic::full(c.left), c.full);
    }
}

TEST_F(AutoMergePanel, AWatchedVideoBuysAMinuteAndTheBoardStartsMerging) {
    struct Case {
        const char* name;
        int left;
        Video video;
        int leftAfter;
        const char* tip;
    };
    // With 250 s held the minute is sold but only 50 s of it fit under the cap of 300. At 270 s
    // the sale is refused and the time stays as it was.
    const Case cases[] = {
        {"nothing held", 0, Video::Watched, 60, nullptr},
        {"250 s held: capped at five minutes", 250, Video::Watched, 300, nullptr},
        {"270 s held is full", 270, Video::Watched, 270, "TIMES IS FULL"},
        {"closed early", 0, Video::ClosedEarly, 0, "VIDEO PLAY FAILURE!"},
        {"no video", 0, Video::NoVideo, 0, "NO AVAILABLE VIDEOS!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // Two pairs fill the four cells. Whichever pair merges first, two merges leave one level-2
        // and one level-3 car, which cannot merge further.
        saveBoard("0,0,1|0,1,1|1,0,2|1,1,2");
        buildWithPanels();
        if (c.left > 0) {
            holdAutoMerge(c.left);
        }
        auto* panel = open<Panel_Automatic>(kAutoMergePanel);
        ASSERT_NE(panel, nullptr);
        // Forgets the host calls made while the screen was built, so that the count below covers
        // this press only.
        host->clear();
        pressForVideo(panel->getByADBtn, c.video);
        // The condition is false only in the full row, the one with both a tip and a watched
        // video. The two failed videos were requested, so they count as 1.
        EXPECT_EQ(host->count("Video.PlayAd()"), c.tip == nullptr || c.video != Video::Watched ? 1 : 0)
            << "a full panel asks for no video";
        EXPECT_NEAR(Auto::leftTime(), c.leftAfter, 1);
        EXPECT_EQ(tips(), c.tip != nullptr ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        run(0.5f);
        bool bought = c.leftAfter > c.left;
        EXPECT_EQ(shown(panel), !bought);
        EXPECT_EQ(videosCounted(), bought ? 1 : 0);
        if (!bought) {
            EXPECT_FALSE(panel->isLock());
        }
        // The garage merges a pair every 1.5 s while the time lasts.
        run(4.0f);
        EXPECT_EQ(carsOnBoard(), bought ? 2 : 4) << "only a purchase arms the merging here";
    }
}

TEST_F(AutoMergePanel, TheBarAndTheTimeFollowWhatIsLeftEverySecond) {
    buildWithPanels();
    holdAutoMerge(150);
    auto* panel = open<Panel_Automatic>(kAutoMergePanel);
    ASSERT_NE(panel, nullptr);
    // The bar shows the share of the five-minute cap, 150 / 300 = 0.5. Its tolerance of 0.01 is
    // worth 3 s, enough for the frames spent opening the panel.
    EXPECT_NEAR(panel->bar->value(), 0.5f, 0.01f);
    EXPECT_EQ(panel->remainTime->text, "00:02:30");
    run(10.0f);
    EXPECT_EQ(panel->remainTime->text, "00:02:20");
    EXPECT_NEAR(panel->bar->value(), 140.0f / 300.0f, 0.01f);
}

} // namespace
} // namespace roadlet::testing
