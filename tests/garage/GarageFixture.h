#pragma once
// A garage board on a fresh save: the game's design tables, an in-memory store, a calendar clock
// that moves with the frames (from 2026-12-22 10:00 local), a 720 x 1280 screen and synthesised
// pointer input. `build()` opens the board screen on whatever the test stored first.

#include "core/ProcessReset.h"
#include "engine/Audio.h"
#include "engine/CalendarClock.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/UI.h"
#include "garage/BoardScreen.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/Menu.h"
#include "garage/Model_ComposeElement.h"
#include "garage/Model_ShowComposeEle.h"
#include "garage/UI_TIP.h"
#include "state/DictManger.h"
#include "state/G.h"
#include "support/TempDir.h"
#include "ui/UICanvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace roadlet::testing {

class GarageTest : public ::testing::Test {
public:
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        resetProcessState();
        engine::Engine::current().setCommitStoreEachFrame(false);
        clock =
            std::make_shared<engine::ManualCalendarClock>(*engine::parseLocalDateTime("2026-12-22 10:00:00"));
        engine::CalendarClock::setCurrent(clock);
        open();
    }
    void TearDown() override { resetProcessState(); }

    // What a start of the game sets up before its first screen: the save, the assets, the tables.
    void open() {
        engine::CalendarClock::setCurrent(clock);
        engine::KeyValueStore::setShared(engine::KeyValueStore::open(dir / "roadlet.db"));
        engine::Resources::setRoot(engine::resolveAssetFolder());
        engine::Screen::setSize(720, 1280);
        engine::Audio::useSilent();
        ASSERT_TRUE(DictManger::loadFromFolder(engine::resolveAssetFolder()));
        G::resetToStartup();
    }
    // A new player on a new machine: everything reset, an empty save (for cases in a loop).
    void startOver() {
        resetProcessState();
        engine::Engine::current().setCommitStoreEachFrame(false);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        clock->setUtcSeconds(*engine::parseLocalDateTime("2026-12-22 10:00:00"));
        open();
    }
    // Quits (the quit hooks save) and starts the board again on the same save.
    void restart() {
        engine::Engine::current().applicationQuit();
        store().save();
        resetProcessState();
        engine::Engine::current().setCommitStoreEachFrame(false);
        open();
        build();
    }

    static engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }

    // The board record and the player before the screen opens.
    static void saveBoard(const std::string& record) {
        store().setString(G::KEY_COMPOSE_ELEMENT_DATA, record);
    }
    static std::string savedBoard() { return store().getString(G::KEY_COMPOSE_ELEMENT_DATA); }
    // Exp at the start of a player level (so the board has min(level + 3, 12) cells).
    static void setPlayerLevel(int level) {
        int exp = level <= 1 ? 0 : DictManger::m_PlayerDict.data[static_cast<std::size_t>(level - 2)].exp;
        store().setInt("save-id-playerExp", exp);
    }
    static void setGold(long long gold) { store().setString("save-id-playerGold", std::to_string(gold)); }

    void build() {
        menu = buildBoardScreen(*UICanvas::CreateUI());
        ASSERT_NE(menu, nullptr);
        board = menu->composeLogic;
        frame();
    }

    // One frame of `dt` seconds; the calendar moves along.
    void frame(float dt = 1.0f / 45.0f) {
        clock->advanceSeconds(dt);
        engine::Engine::current().step(dt);
    }
    void run(float seconds, float dt = 1.0f / 45.0f) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            frame(dt);
        }
    }

    // The screen point at the centre of a cell.
    engine::Vector2 cellPoint(int row, int column) const {
        auto index = static_cast<std::size_t>(row * board->m_ComposeMapColumn + column);
        std::optional<engine::Rect> rect = engine::screenRectOf(*board->m_MapUnitList.at(index).get());
        return rect ? rect->center() : engine::Vector2{};
    }
    engine::Vector2 objectPoint(const engine::GameObject* object) const {
        std::optional<engine::Rect> rect = engine::screenRectOf(*object);
        return rect ? rect->center() : engine::Vector2{};
    }

    // Press, move there in a few frames, let go.
    void drag(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::pressAt(from);
        frame();
        for (int i = 1; i <= 4; ++i) {
            engine::Input::moveTo(from + (to - from) * (static_cast<float>(i) / 4.0f));
            frame();
        }
        engine::Input::releaseAt(to);
        frame();
    }
    void tap(engine::Vector2 at) {
        engine::Input::pressAt(at);
        engine::Input::releaseAt(at);
        frame();
    }

    int levelAt(int row, int column) const {
        Model_ComposeElementBase* piece = board->pieceAt(row, column);
        return piece != nullptr ? piece->level() : 0;
    }

    // The texts of the tips on screen.
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        UICanvas* ui = UICanvas::Instance();
        if (ui == nullptr) {
            return out;
        }
        std::vector<UI_TIP*> shown;
        ui->uiLayer->gameObject()->getComponentsInChildren(shown);
        for (UI_TIP* tip : shown) {
            out.push_back(tip->text->text);
        }
        return out;
    }
    static int soundsPlayed(const std::string& name) {
        int n = 0;
        for (const std::string& line : engine::Audio::silentLog()) {
            n += line == "sound " + name;
        }
        return n;
    }

    TempDir dir;
    std::shared_ptr<engine::ManualCalendarClock> clock;
    Menu* menu = nullptr;
    ComposeHandleLayer* board = nullptr;
};

} // namespace roadlet::testing
