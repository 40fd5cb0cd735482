// The shop panel in the garage: which rows sell for what, buying cars for gold, diamonds and
// videos, the buff cards and their order, and the free gold.

#include "PanelFixture.h"

#include "garage/DataSourceMgr_ShopBuff.h"
#include "garage/Item_ShopEle.h"
#include "garage/Item_ShopEleBuff.h"
#include "garage/Panel_Store.h"
#include "state/Economy.h"
#include "state/ToolUtils.h"

namespace roadlet::testing {
namespace {

// Every test saves a player state, builds the garage, opens the shop and then taps real rows,
// checking gold, diamonds, cars on the board, purchase counts and tips together. Car rows follow
// the car levels, so their index is fixed; buff cards are sorted again after a purchase, so their
// index is just the present place in the list. What a car row sells for depends on the distance to
// the best car level. Video purchases go in three steps: start the ads, tap, then answer the
// video.
class ShopPanel : public PanelTest {
protected:
    // A player whose best car is `maxLevel`, with a board of `cells` cells holding one level-1 car.
    void startWith(int maxLevel, long long gold, int diamonds = 0, int playerLevel = 1) {
        // All state goes in before the garage is built and the shop opened, because the shop picks
        // its offers and its scroll position from it. A test that needs a special board or card
        // state saves it before calling this.
        store().setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, maxLevel);
        store().setInt("save-id-playerDiamond", diamonds);
        setGold(gold);
        setPlayerLevel(playerLevel);
        buildWithPanels();
        shop = open<Panel_Store>(Panel_Store::kPanelName);
        // The helper returns nothing because gtest allows its fatal assertions only in functions
        // returning void.
        ASSERT_NE(shop, nullptr);
    }
    // Rows count from zero and levels from one. The result is null when the list holds no row for
    // that level at the moment, so callers assert on it.
    Item_ShopEle* carRow(int level) { return shownRow<Item_ShopEle>(shop->mLoopListViewEle, level - 1); }
    // The row of a level scrolled to the top of the list, where it can be tapped.
    Item_ShopEle* scrollToCar(int level) {
        shop->mLoopListViewEle->jumpTo(level - 1);
        // One frame lets the list lay out its rows for the new position before the row is fetched.
        frame();
        return carRow(level);
    }
    // The index is a place in the sorted list, not a card level. After a purchase the same index
    // can show a different card.
    Item_ShopEleBuff* cardRow(int index) {
        return shownRow<Item_ShopEleBuff>(shop->mLoopListViewBuff, index);
    }
    // The cards of the list from the top, as "type:level".
    std::vector<std::string> cardOrder() const {
        std::vector<std::string> out;
        // The order is read from the data behind the list, so it covers cards that are scrolled
        // out of view too. Type 0 is an income card and type 1 a cost card.
        for (const auto& row : DataSourceMgr_ShopBuff::Get()->mItemDataList) {
            out.push_back(std::to_string(row->mType) + ":" + std::to_string(row->mLevel));
        }
        return out;
    }
    int carsOfLevel(int level) const {
        int n = 0;
        for (int r = 0; r < board->m_ComposeMapRow; ++r) {
            for (int c = 0; c < board->m_ComposeMapColumn; ++c) {
                // The comparison adds 1 for a match and 0 otherwise.
                n += levelAt(r, c) == level;
            }
        }
        return n;
    }

    Panel_Store* shop = nullptr;
};

TEST_F(ShopPanel, RowsSellByTheDistanceFromTheBestCarAndTheListStartsNearTheTop) {
    startWith(10, 1'000'000);
    // Row max(M - 5, 0) is scrolled to the top.
    EXPECT_FLOAT_EQ(shop->mLoopListViewEle->scrollPosition(),
                    8.0f + 5.0f * (shop->mLoopListViewEle->itemSize + shop->mLoopListViewEle->spacing));
    // Exactly one of the four flags is set for each level, since a row shows a single kind of
    // button.
    struct Case {
        int level;
        bool gold, ad, diamond, locked;
    };
    // With a best level M of 10, level M - 5 sells for gold, M - 4 for a video, M - 3 and M - 2
    // for diamonds, and M - 1 and M are locked. The best car itself is therefore not for sale.
    const Case cases[] = {
        {5, true, false, false, false}, {6, false, true, false, false}, {7, false, false, true, false},
        {8, false, false, true, false}, {9, false, false, false, true}, {10, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Item_ShopEle* row = carRow(c.level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->mLevelText->text, std::to_string(c.level));
        EXPECT_EQ(row->mNameText->text, DictManger::m_ComposeEleDict.data[c.level - 1].name);
        EXPECT_NE(row->mIcon->sprite, nullptr);
        EXPECT_EQ(shown(row->gainByGold), c.gold);
        EXPECT_EQ(shown(row->gainByAd), c.ad);
        EXPECT_EQ(shown(row->gainByDiamond), c.diamond);
        EXPECT_EQ(shown(row->unlockBtn), c.locked);
        // A price is compared just where its button shows, as the other buttons are hidden on that
        // row.
        if (c.gold) {
            EXPECT_EQ(row->mCostGoldText->text,
                      ToolUtils::formatBigIntger(G::GetEleNeedCostGoldNum(c.level)));
        }
        if (c.diamond) {
            EXPECT_EQ(row->mCostDiamondText->text,
                      std::to_string(DictManger::m_ComposeEleDict.data[c.level - 1].costDiamond));
        }
        EXPECT_FALSE(shown(row->mBuffDescText)) << "no cost-reduction card owned";
    }
}

TEST_F(ShopPanel, AGoldPurchasePlacesTheCarAndRaisesThePriceOnTheRow) {
    startWith(10, 1'000'000);
    // The list opens with row 5, level 6, on top. Level 5 is the row above it, so it must be
    // scrolled into view before a tap can reach it.
    Item_ShopEle* row = scrollToCar(5);
    ASSERT_NE(row, nullptr);
    // The price is taken before the tap, because the purchase raises it and the gold check needs
    // the old one.
    BigInteger price = G::GetEleNeedCostGoldNum(5);
    tapButton(row->gainByGold);
    EXPECT_EQ(carsOfLevel(5), 1);
    EXPECT_EQ(G::player.gold(), BigInteger(1'000'000) - price);
    // Purchases are counted per level from index 0, so level 5 is entry 4.
    EXPECT_EQ(G::m_ComposeElementBuyTimesArr[4], 1);
    EXPECT_GT(G::GetEleNeedCostGoldNum(5), price);
    EXPECT_EQ(row->m_CostGold, G::GetEleNeedCostGoldNum(5));
    EXPECT_EQ(row->mCostGoldText->text, ToolUtils::formatBigIntger(row->m_CostGold));
    // Each tap is its own purchase.
    tapButton(row->gainByGold);
    EXPECT_EQ(carsOfLevel(5), 2);
    // Despite its name this flag is true while a purchase is pending, as the video test shows, so
    // false means the row is ready for the next tap.
    EXPECT_FALSE(row->m_CanTouch);
}

TEST_F(ShopPanel, RefusedPurchasesTakeNothingAndSaySo) {
    struct Case {
        const char* name;
        long long gold;
        int diamonds;
        bool fullBoard;
        int level; // 5 sells for gold, 7 for diamonds
        const char* tip;
    };
    // Each case fails for one reason: the full-board cases have ample gold and diamonds, and the
    // cases without money have free cells.
    const Case cases[] = {
        {"short of gold", 10, 0, false, 5, "GOLD NO ENOUGH"},
        {"short of diamonds", 1'000'000, 0, false, 7, "DIAMOND NO ENOUGH"},
        {"no free cell for gold", 1'000'000, 999, true, 5, "NO EMPTY POS"},
        {"no free cell for diamonds", 1'000'000, 999, true, 7, "NO EMPTY POS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        if (c.fullBoard) {
            // Four cars fill the board of a level-1 player. Their levels all differ from each
            // other and from 5 and 7, so the count of the wanted car has to be zero. The board
            // must be saved before the garage is built.
            saveBoard("0,0,1|0,1,2|1,0,3|1,1,4");
        }
        startWith(10, c.gold, c.diamonds);
        Item_ShopEle* row = scrollToCar(c.level);
        ASSERT_NE(row, nullptr);
        tapButton(c.level == 5 ? row->gainByGold : row->gainByDiamond);
        // A refusal must leave no half-done purchase: no car, no payment in either currency and no
        // raised purchase count, which would make the next price higher.
        EXPECT_EQ(carsOfLevel(c.level), 0);
        EXPECT_EQ(G::player.gold(), BigInteger(c.gold));
        EXPECT_EQ(G::player.diamond(), c.diamonds);
        EXPECT_EQ(G::m_ComposeElementBuyTimesArr[c.level - 1], 0);
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
        EXPECT_FALSE(row->m_CanTouch);
    }
}

TEST_F(ShopPanel, ADiamondPurchaseTakesTheCarsDiamondPrice) {
    startWith(10, 0, 500);
    Item_ShopEle* row = carRow(8);
    ASSERT_NE(row, nullptr);
    int price = DictManger::m_ComposeEleDict.data[7].costDiamond;
    // A price of zero would let the diamond check pass without any payment.
    ASSERT_GT(price, 0);
    tapButton(row->gainByDiamond);
    EXPECT_EQ(carsOfLevel(8), 1);
    EXPECT_EQ(G::player.diamond(), 500 - price);
    // The player starts without gold, so the purchase also shows that a diamond row asks for none.
    EXPECT_EQ(G::player.gold(), BigInteger(0));
}

TEST_F(ShopPanel, AVideoCarIsFreeAndTheOfferWaitsFiveMinutes) {
    struct Case {
        const char* name;
        Video video;
        bool placed;
        const char* tip;
    };
    // A missing video and missing advertising look the same to the player: the same tip, and the
    // offer stays. Closing early has a tip of its own.
    const Case cases[] = {
        {"watched to the end", Video::Watched, true, nullptr},
        {"closed early", Video::Closed, false, "VIDEO PLAY FAILURE!"},
        {"no video to show", Video::None, false, "NO AVAILABLE VIDEOS!"},
        {"no advertising at all", Video::NoAdvertising, false, "NO AVAILABLE VIDEOS!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        startWith(10, 50);
        startAdsFor(c.video);
        Item_ShopEle* row = carRow(6);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(shown(row->gainByAd));
        tapButton(row->gainByAd);
        // The time is taken around the tap to compare with the saved time of the video purchase.
        std::int64_t asked = G::curTimeSecond();
        // In these two cases a video is playing and the row has to wait for its end; in the other
        // two there is none to wait for.
        if (c.video == Video::Watched || c.video == Video::Closed) {
            EXPECT_TRUE(row->m_CanTouch) << "waiting for the video";
        }
        answerVideo(c.video);
        EXPECT_EQ(carsOfLevel(6), c.placed ? 1 : 0);
        EXPECT_EQ(G::player.gold(), BigInteger(50));
        EXPECT_EQ(G::m_ComposeElementBuyTimesArr[5], c.placed ? 1 : 0);
        // A watched video also moves the daily video task on by one, while a failed one leaves it
        // at zero.
        EXPECT_EQ(G::getTaskDailyState()[G::TASK_DAILY_LOOKAD].curFinishTargetNum, c.placed ? 1 : 0);
        EXPECT_EQ(tips(), c.tip != nullptr ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        EXPECT_FALSE(row->m_CanTouch);
        // After a paid video the gold button takes the place of the video button until the wait is
        // over. The free car still counts as a purchase, so the gold price is already the raised
        // one.
        EXPECT_EQ(shown(row->gainByAd), !c.placed);
        EXPECT_EQ(shown(row->gainByGold), c.placed);
        if (c.placed) {
            // The clock may tick between the purchase and the reading, so one second of difference
            // is allowed.
            EXPECT_NEAR(static_cast<double>(G::lastGainEleByShopADSecond()), static_cast<double>(asked), 1.0);
            EXPECT_EQ(row->mCostGoldText->text, ToolUtils::formatBigIntger(G::GetEleNeedCostGoldNum(6)));
        }
    }
}

TEST_F(ShopPanel, TheVideoOfferComesBackOnlyAfterMoreThanFiveMinutes) {
    startWith(10, 50);
    std::int64_t now = G::curTimeSecond();
    struct Case {
        std::int64_t agoSeconds;
        bool ad;
    };
    // The wait must be longer than 300 seconds: at exactly 300 the row still sells for gold, at
    // 301 the video is back. The last case shows that a fresh purchase takes the offer away again.
    for (const Case c : {Case{300, false}, Case{301, true}, Case{0, false}}) {
        SCOPED_TRACE(c.agoSeconds);
        G::setLastGainEleByShopADSecond(now - c.agoSeconds);
        // The saved time was changed behind the panel's back, so the rows are told to choose their
        // buttons again.
        shop->tryRefreshBuyEleShowItems();
        Item_ShopEle* row = carRow(6);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(shown(row->gainByAd), c.ad);
        EXPECT_EQ(shown(row->gainByGold), !c.ad);
    }
}

TEST_F(ShopPanel, ASecondTapWhileTheVideoIsPendingIsIgnored) {
    startWith(10, 1'000'000);
    startAds(true);
    Item_ShopEle* row = carRow(6);
    ASSERT_NE(row, nullptr);
    tapButton(row->gainByAd);
    tapButton(row->gainByAd);
    // The second tap comes while the first video is unanswered. It must not start another video,
    // or one answer could bring two cars or count twice for the daily task.
    EXPECT_EQ(host->count("Video.PlayAd()"), 1);
    answerVideo(Video::Watched);
    EXPECT_EQ(carsOfLevel(6), 1);
    EXPECT_EQ(G::getTaskDailyState()[G::TASK_DAILY_LOOKAD].curFinishTargetNum, 1);
}

TEST_F(ShopPanel, AVideoWatchedForAFullBoardCountsButStartsNoWait) {
    saveBoard("0,0,1|0,1,2|1,0,3|1,1,4");
    startWith(10, 50);
    startAds(true);
    // The old time is kept for the comparison below: the wait begins with a car that was placed,
    // not with a video that was watched, so the player can try again as soon as a cell is free.
    std::int64_t before = G::lastGainEleByShopADSecond();
    Item_ShopEle* row = carRow(6);
    ASSERT_NE(row, nullptr);
    tapButton(row->gainByAd);
    answerVideo(Video::Watched);
    EXPECT_EQ(tips(), std::vector<std::string>{"NO EMPTY POS"});
    EXPECT_EQ(G::getTaskDailyState()[G::TASK_DAILY_LOOKAD].curFinishTargetNum, 1);
    EXPECT_EQ(G::lastGainEleByShopADSecond(), before);
    EXPECT_TRUE(shown(row->gainByAd));
}

TEST_F(ShopPanel, BuyingCardsOrdersTheListAndReplacesTheirEffect) {
    startWith(10, 100'000'000);
    // Page 0 holds the cars and page 1 the buff cards; switching swaps both the lists and the
    // highlighted titles.
    shop->clickPageBtn(1);
    EXPECT_TRUE(shown(shop->mLoopListViewBuff));
    EXPECT_FALSE(shown(shop->mLoopListViewEle));
    EXPECT_TRUE(shown(shop->pageSelectBuffTitle));
    EXPECT_FALSE(shown(shop->pageELeSelect));
    // The two cards on sale first (the later table row leading), then the locked ones in order.
    std::vector<std::string> fresh = {"1:1", "0:1"};
    // Card 1 of both types is already in the list, so the two loops add levels 2 to 10 of each,
    // giving 20 cards in all.
    for (int level = 2; level <= 10; ++level) {
        fresh.push_back("0:" + std::to_string(level));
    }
    for (int level = 2; level <= 10; ++level) {
        fresh.push_back("1:" + std::to_string(level));
    }
    EXPECT_EQ(cardOrder(), fresh);

    // Place 1 is the first income card, as place 0 belongs to the first cost card.
    Item_ShopEleBuff* first = cardRow(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->mItemData->mType, 0);
    EXPECT_EQ(first->mNameText->text, "INCOME CARD LV.1");
    EXPECT_EQ(first->mBuffText->text, "10%");
    EXPECT_TRUE(shown(first->gainByGold));
    EXPECT_FALSE(shown(first->gainByAd));
    EXPECT_FALSE(shown(first->gainByDiamond));
    EXPECT_TRUE(shown(cardRow(2)->lockBtn));
    std::string profitBefore = menu->goldAddMultiple->text;
    // The first income card costs as much as a level-1 car does now, so its price is read from the
    // car price function before the purchase.
    BigInteger price = G::GetEleNeedCostGoldNum(1);
    tapButton(first->gainByGold);
    EXPECT_EQ(G::player.gold(), BigInteger(100'000'000) - price);
    EXPECT_FLOAT_EQ(G::curGoldIcomeBuffCardMul(), 0.10f);
    EXPECT_NE(menu->goldAddMultiple->text, profitBefore);
    EXPECT_EQ(menu->goldAddMultiple->text, Economy::profitText(G::curGoldIcomeTotalMul()));
    // States are kept in card table order: entries 0 to 9 are the income cards and 10 to 19 the
    // cost cards. Buying entry 0 puts entry 1 on sale.
    EXPECT_EQ(G::getEleBuffBuyState()[0], G::BCBS_Bought);
    EXPECT_EQ(G::getEleBuffBuyState()[1], G::BCBS_Normal);
    std::vector<std::string> order = cardOrder();
    EXPECT_EQ(order.front(), "0:2") << "the next card of the type on top";
    EXPECT_EQ(order.back(), "0:1") << "the bought card last";
    // The rows were filled again: the top one now offers the next card.
    Item_ShopEleBuff* top = cardRow(0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->mItemData->mLevel, 2);
    EXPECT_TRUE(shown(top->gainByGold));

    // A better card replaces the income effect, it does not add to it.
    tapButton(top->gainByGold);
    // The effect is 0.20 and not 0.10 + 0.20 = 0.30.
    EXPECT_FLOAT_EQ(G::curGoldIcomeBuffCardMul(), 0.20f);
}

TEST_F(ShopPanel, ACardShortOfGoldStaysOnSale) {
    startWith(10, 1);
    shop->clickPageBtn(1);
    Item_ShopEleBuff* row = cardRow(0);
    ASSERT_NE(row, nullptr);
    tapButton(row->gainByGold);
    EXPECT_EQ(tips(), std::vector<std::string>{"GOLD NO ENOUGH"});
    EXPECT_EQ(G::player.gold(), BigInteger(1));
    // The top card is the first cost card, so its state is entry 10. It must still be on sale and
    // its reduction must stay at zero.
    EXPECT_EQ(G::getEleBuffBuyState()[10], G::BCBS_Normal);
    EXPECT_FLOAT_EQ(G::buyEleReduceCostGoldBuffCardMul(), 0.0f);
}

TEST_F(ShopPanel, TheLastCardOfATypeGoesToTheEndAndLeavesTheRestAlone) {
    // Income cards 1..9 bought, 10 on sale; cost cards 1 on sale, the rest locked.
    std::vector<std::int32_t> states(20, G::BCBS_Lock);
    for (int i = 0; i < 9; ++i) {
        states[i] = G::BCBS_Bought;
    }
    states[9] = G::BCBS_Normal;
    states[10] = G::BCBS_Normal;
    // The states are saved first, so that the shop opens with this list.
    ToolUtils::SetIntArray(G::KEY_ELE_BUFF_BUY_STATE, states);
    startWith(10, 1'000'000'000);
    shop->clickPageBtn(1);
    // The expected order is built from the one found here: the bought card leaves place 1 and
    // joins the end. With no eleventh income card to put on sale, nothing else may move.
    std::vector<std::string> before = cardOrder();
    ASSERT_EQ(before.front(), "1:1");
    ASSERT_EQ(before[1], "0:10");
    Item_ShopEleBuff* last = cardRow(1);
    ASSERT_NE(last, nullptr);
    tapButton(last->gainByGold);
    std::vector<std::string> expected = before;
    expected.erase(expected.begin() + 1);
    expected.push_back("0:10");
    EXPECT_EQ(cardOrder(), expected);
    EXPECT_FLOAT_EQ(G::curGoldIcomeBuffCardMul(),
                    static_cast<float>(DictManger::m_ShopBuffCardDict.data[9].buffAddRatio) / 100.0f);
}

TEST_F(ShopPanel, ACostCardLowersPricesAndTheCarRowsSaySo) {
    startWith(10, 100'000'000);
    // The price is noted while no cost card is owned, so any drop below comes from the card.
    BigInteger before = G::GetEleNeedCostGoldNum(5);
    shop->clickPageBtn(1);
    Item_ShopEleBuff* card = cardRow(0);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->mItemData->mType, 1);
    tapButton(card->gainByGold);
    // Entry 10 of the card table is the first cost card, following the ten income cards. The table
    // holds whole percent, while the game state holds a fraction.
    const int percent = DictManger::m_ShopBuffCardDict.data[10].buffAddRatio;
    EXPECT_FLOAT_EQ(G::buyEleReduceCostGoldBuffCardMul(), static_cast<float>(percent) / 100.0f);
    EXPECT_LT(G::GetEleNeedCostGoldNum(5), before);
    // The car list is visited again after the purchase, so its rows must show the reduced price
    // and the note.
    shop->clickPageBtn(0);
    Item_ShopEle* row = scrollToCar(5);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(shown(row->mBuffDescText));
    EXPECT_EQ(row->mBuffDescText->text, "DEPRECIATE" + std::to_string(percent) + "%");
    EXPECT_EQ(row->mCostGoldText->text, ToolUtils::formatBigIntger(G::GetEleNeedCostGoldNum(5)));
    EXPECT_FALSE(shown(carRow(7)->mBuffDescText)) << "only gold rows carry the note";
}

TEST_F(ShopPanel, FreeGoldPaysFourMinutesOfIncomeAsItWasWhenThePanelOpened) {
    struct Case {
        const char* name;
        Video video;
        bool paid;
        const char* tip;
    };
    const Case cases[] = {
        {"watched to the end", Video::Watched, true, nullptr},
        {"closed early", Video::Closed, false, "VIDEO PLAY FAILURE!"},
        {"no video to show", Video::None, false, "NO AVAILABLE VIDEOS!"},
        {"no advertising at all", Video::NoAdvertising, false, "NO AVAILABLE VIDEOS!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // The cars on the board give the income that the offer is worked out from, so they are
        // saved before the shop opens.
        saveBoard("0,0,6|0,1,7");
        startWith(10, 1000);
        startAdsFor(c.video);
        int perSecond = board->getGoldIncomeOfSecond();
        ASSERT_GT(perSecond, 0);
        // Four minutes are 240 seconds, so an income of 10 a second would offer 2400 gold.
        int amount = perSecond * 240;
        EXPECT_EQ(shop->m_GoldIncome, amount);
        std::string amountText = ToolUtils::formatBigIntger(BigInteger(amount));
        EXPECT_EQ(shop->m_GetGoldButtonText->text, "+" + amountText);
        // A car bought now does not change the amount of this opening.
        board->randomAddComposeElement(BigInteger(0), 9, 0);
        tapButton(shop->getGoldButton);
        // While a video is playing the whole panel is locked, not just the button, and it must
        // unlock whichever way the video ends.
        if (c.video == Video::Watched || c.video == Video::Closed) {
            EXPECT_TRUE(shop->isLock());
            shop->clickPageBtn(1);
            EXPECT_EQ(shop->pageIndex, 0) << "a locked panel keeps its page";
        }
        // The gold is read just before the answer, so the difference afterwards is the payment
        // alone.
        BigInteger gold = G::player.gold();
        answerVideo(c.video);
        EXPECT_FALSE(shop->isLock());
        EXPECT_EQ(G::player.gold(), c.paid ? gold + BigInteger(amount) : gold);
        // Both outcomes show exactly one tip: the amount when paid, the reason when not.
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip != nullptr ? c.tip : "Gold + " + amountText});
        EXPECT_EQ(G::getTaskDailyState()[G::TASK_DAILY_LOOKAD].curFinishTargetNum, 0)
            << "the free gold is not a task video";
        if (c.paid) {
            EXPECT_EQ(menu->gold->text, ToolUtils::formatBigIntger(G::player.gold()));
        }
    }
}

TEST_F(ShopPanel, ABestCarOfFourOrFiveLeavesFewCarsForGold) {
    struct Case {
        int maxLevel;
        std::vector<int> gold, ad, diamond, locked;
    };
    // The same distances as for a best level of 10 apply. For 5, level 1 is the video car, 2 and 3
    // cost diamonds, and gold would need level 0. For 4 the video car would be level 0 as well, so
    // neither gold nor video has a row.
    const Case cases[] = {
        {5, {}, {1}, {2, 3}, {4, 5, 6}},
        {4, {}, {}, {1, 2}, {3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxLevel);
        startOver();
        startWith(c.maxLevel, 1'000'000);
        // The button to look at is passed in as a function, so one loop serves the video, diamond
        // and locked lists. An empty list checks nothing.
        auto check = [&](const std::vector<int>& levels, auto what) {
            for (int level : levels) {
                Item_ShopEle* row = carRow(level);
                ASSERT_NE(row, nullptr) << level;
                EXPECT_TRUE(shown(what(row))) << level;
            }
        };
        check(c.ad, [](Item_ShopEle* r) { return r->gainByAd; });
        check(c.diamond, [](Item_ShopEle* r) { return r->gainByDiamond; });
        check(c.locked, [](Item_ShopEle* r) { return r->unlockBtn; });
        // The top row is max(M - 5, 0), which is 0 for both 5 and 4, so the scroll position is
        // just the list's padding.
        EXPECT_FLOAT_EQ(shop->mLoopListViewEle->scrollPosition(), shop->mLoopListViewEle->padding)
            << "the first row on top";
    }
}

} // namespace
} // namespace roadlet::testing
