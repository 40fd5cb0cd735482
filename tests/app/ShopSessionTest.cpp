// The shop and the task panel in the real game, headless, through scripts as QA plays them: cars
// bought for gold, for a video (watched, closed, none) and for diamonds; a buff card bought and the
// profit label changed; a daily task and an achievement completed by merging and claimed; the task
// badge. Rows are tapped where the player sees their buttons.

#include "GameSession.h"

#include "ads/TarvoAds.h"
#include "ads/TarvoVideoAd.h"
#include "engine/CalendarClock.h"
#include "engine/EngineSettings.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/ListView.h"
#include "engine/Screen.h"
#include "engine/UI.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/Menu.h"
#include "garage/UI_Pointer.h"
#include "state/DictManger.h"
#include "state/G.h"
#include "state/ToolUtils.h"
#include "ui/UIPanelManager.h"

#include <chrono>
#include <string>
#include <thread>

namespace {

using namespace roadlet;

class ShopSession : public roadlet::testing::GameSession {
protected:
    void SetUp() override {
        startGame("MenuScene", 11);
        goToGarage();
    }
    // A restart on the same save starts in the driving mode again: home through its garage button.
    static std::string restartHome() { return std::string("restart\n") + kHomeToGarage; }

    static engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }
    void run(const std::string& script) { ASSERT_EQ(runner->runText(script), 0) << runner->lastMessage(); }

    // The name of the panel on top, or "" when none is open.
    static std::string topPanel() {
        const auto& shown = UIPanelManager::m_PanelIsShown();
        UIPanel* top = shown.empty() ? nullptr : shown.back().panel.get();
        return top != nullptr ? top->poolName : "";
    }
    // The desktop host answers in real time, and the game runs far faster than that: these step
    // the game in short waits while real time passes.
    //
    // Waits until the video is playable (or, for none, until the load was refused).
    void waitForVideo(bool playable) {
        TarvoVideoAd* video = TarvoAds::videoAd();
        ASSERT_NE(video, nullptr);
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(playable ? 10 : 1);
        while (std::chrono::steady_clock::now() < end && (!playable || !video->IsReady())) {
            run("wait 0.05\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_EQ(video->IsReady(), playable);
    }
    // Waits until the board holds `count` cars (a watched video's car lands once it closed).
    void waitForCars(int count) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (runner->dump()["board"]["cars"].get<int>() != count &&
               std::chrono::steady_clock::now() < end) {
            run("wait 0.05\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // The tips that show until one does (or three seconds of real time pass), from the dump.
    std::vector<std::string> tipsShown() {
        std::vector<std::string> seen;
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (seen.empty() && std::chrono::steady_clock::now() < end) {
            run("wait 0.05\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const nlohmann::json state = runner->dump();
            for (const auto& tip : state["panels"]["tips"]) {
                seen.push_back(tip.get<std::string>());
            }
        }
        return seen;
    }
    // "@x,y" of an object's centre, in the script's units.
    static std::string pointOf(const engine::GameObject* object) {
        std::optional<engine::Rect> rect = engine::screenRectOf(*object);
        if (!rect) {
            ADD_FAILURE() << "not on screen: " << object->name();
            return "@0,0";
        }
        float unit = static_cast<float>(engine::EngineSettings::current().referenceWidth) /
                     static_cast<float>(engine::Screen::width());
        engine::Vector2 at = rect->center() * unit;
        return "@" + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
    }
    // The point of a child of a shown row of a panel's list (the list scrolled to show it first when
    // `scroll`).
    static std::string rowButton(const char* list, int index, const char* button, bool scroll = false) {
        engine::GameObject* object = engine::GameObject::find(list);
        if (object == nullptr) {
            ADD_FAILURE() << "no list " << list;
            return "@0,0";
        }
        auto* view = object->getComponent<engine::ListView>();
        if (scroll) {
            view->jumpTo(index);
        }
        engine::GameObject* row = view->shownItem(index);
        engine::Transform* child = row != nullptr ? row->transform().find(button) : nullptr;
        if (child == nullptr) {
            ADD_FAILURE() << "no " << button << " on row " << index << " of " << list;
            return "@0,0";
        }
        return pointOf(child->gameObject());
    }
};

TEST_F(ShopSession, CarsForGoldVideosAndDiamonds) {
    struct Case {
        const char* video;
        int cars;
        const char* tip;
    };
    // The board a quit saves is the one the next start finds: the case that buys comes last.
    const Case cases[] = {
        {"closed", 1, "VIDEO PLAY FAILURE!"},
        {"none", 1, "NO AVAILABLE VIDEOS!"},
        {"watched", 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.video);
        store().setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 10);
        store().setString("save-id-playerGold", "1000000");
        store().setInt("save-id-playerDiamond", 500);
        store().setString(G::KEY_LAST_GAIN_ELE_BY_SHOP_AD_SECOND, "0");
        // The host answers loads as told, from the first load at start-up on.
        run("video " + std::string(c.video) + "\n" + restartHome() + "expect board.cars == 1\n");
        waitForVideo(std::string(c.video) != "none");
        run("tap ShopButton\nwait 1\n");
        ASSERT_EQ(topPanel(), "shopPanel");
        // The list opens with level 6 (the video row) on top.
        run("tap " + rowButton("ShopCarList", 5, "GainByAd") + "\n");
        if (c.tip != nullptr) {
            EXPECT_EQ(tipsShown(), std::vector<std::string>{c.tip});
        } else {
            waitForCars(c.cars);
        }
        run("expect board.cars == " + std::to_string(c.cars) + "\n");
        EXPECT_EQ(G::m_ComposeElementBuyTimesArr[5], c.cars - 1);
        EXPECT_GE(G::player.gold(), BigInteger(1000000)) << "a video car costs no gold";
    }
    // Gold: the level-5 row, scrolled into view; then diamonds: level 7.
    BigInteger price = G::GetEleNeedCostGoldNum(5);
    BigInteger before = G::player.gold();
    run("tap " + rowButton("ShopCarList", 4, "GainByGold", true) + "\nwait 1\nexpect board.cars == 3\n" +
        "expect board.buyCounts.4 == 1\n");
    // The price went; what the cars earned meanwhile is far less.
    EXPECT_LT(G::player.gold(), before - price + BigInteger(1000));
    int diamonds = DictManger::m_ComposeEleDict.data[6].costDiamond;
    run("tap " + rowButton("ShopCarList", 6, "GainByDiamond", true) + "\nwait 1\nexpect board.cars == 4\n" +
        "expect player.diamond == " + std::to_string(500 - diamonds) + "\nscreenshot shop-cars\n");
    run("tap ShopCloseButton\nwait 1\n");
    EXPECT_EQ(topPanel(), "");
}

TEST_F(ShopSession, ABuffCardRaisesTheProfitLabel) {
    store().setString("save-id-playerGold", "1000000");
    run(restartHome() + "tap ShopButton\nwait 1\ntap ShopCardsTab\nwait 0.5\n");
    ASSERT_NE(Menu::instance, nullptr);
    std::string before = Menu::instance->goldAddMultiple->text;
    // The cards on sale lead the list: the cost card first, then the income card.
    run("tap " + rowButton("ShopCardList", 1, "GainByGold") + "\nwait 1\nscreenshot shop-cards\n");
    EXPECT_FLOAT_EQ(G::curGoldIcomeBuffCardMul(), 0.1f);
    EXPECT_EQ(G::getEleBuffBuyState()[0], G::BCBS_Bought);
    EXPECT_NE(Menu::instance->goldAddMultiple->text, before);
    // The bought card went last, the next income card is on top now and on sale.
    run("tap " + rowButton("ShopCardList", 0, "GainByGold") + "\nwait 1\n");
    EXPECT_FLOAT_EQ(G::curGoldIcomeBuffCardMul(), 0.2f);
}

TEST_F(ShopSession, ADailyTaskAndAnAchievementFinishedByMergingAndClaimed) {
    const auto& daily = DictManger::m_TaskDialyDict.data[G::TASK_DAILY_COMPOSE];
    const auto& first = DictManger::m_TaskAchieveDict.data[0];
    ASSERT_EQ(first.targetLevel, 3);
    store().setInt(G::KEY_NEED_SHOW_NEWBIE_GUIDE, G::GUIDE_FINISHED);
    // Level 3 made before: the merge brings no new-car panel.
    store().setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 5);
    std::vector<std::int32_t> merges(28, 0);
    merges[2] = first.targetNum - 1;
    ToolUtils::SetIntArray(G::KEY_COMPOSE_ELE_TIMES_DETAILED, merges);
    // Today's tasks, the merge task one merge short.
    store().setString(G::KEY_LAST_DATE_STR, engine::CalendarClock::current().local().dateText());
    ToolUtils::SetStringArray(G::KEY_TASK_DAILY_STATE, {"0|" + std::to_string(daily.targetNum - 1), "0|0"});
    run(restartHome());
    // Two level-2 cars (a quit saves the board, so they are placed now): their merge makes the
    // level-3 car the first achievement still needs, and the merge the daily task still needs.
    ComposeHandleLayer* board = Menu::instance->composeLogic;
    ASSERT_TRUE(board->randomAddComposeElement(BigInteger(0), 2, 0));
    ASSERT_TRUE(board->randomAddComposeElement(BigInteger(0), 2, 0));
    run("expect board.cells.1.level == 2\nexpect board.cells.2.level == 2\ndrag cell:0,1 cell:1,0\nwait 1\n"
        "expect board.cells.2.level == 3\n");
    EXPECT_EQ(G::getTaskDailyState()[G::TASK_DAILY_COMPOSE].state, G::TFS_Unclaimed);
    EXPECT_EQ(G::getTaskAchieveState()[0], G::TFS_Unclaimed);
    UI_Pointer* badge = UI_Pointer::registered(UI_Pointer::Type::quest);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->shown()) << "two rewards wait on the task button";
    int diamonds = G::player.diamond();
    BigInteger gold = G::player.gold();
    run("tap TaskButton\nwait 1\nscreenshot tasks-daily\n");
    ASSERT_EQ(topPanel(), "taskPanel");
    run("tap " + rowButton("TaskDailyList", 0, "Claim") + "\nwait 0.5\n");
    EXPECT_EQ(G::getTaskDailyState()[G::TASK_DAILY_COMPOSE].state, G::TFS_Finish);
    EXPECT_EQ(G::player.diamond(), diamonds + daily.rewardNum);
    run("tap TaskGoalsTab\nwait 0.5\n");
    run("tap " + rowButton("TaskGoalList", 0, "Claim") + "\nwait 0.5\nscreenshot tasks-goals\n");
    EXPECT_EQ(G::getTaskAchieveState()[0], G::TFS_Finish);
    EXPECT_GE(G::player.gold(), gold + BigInteger(first.rewardNum));
    EXPECT_TRUE(badge->shown()) << "redrawn when the panel closes";
    run("tap TaskCloseButton\nwait 1\n");
    EXPECT_EQ(topPanel(), "");
    EXPECT_FALSE(badge->shown()) << "nothing left to claim";
}

} // namespace
