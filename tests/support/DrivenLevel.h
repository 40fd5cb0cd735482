#pragma once
// The game started headless straight on the driving mode (the garage, then the driving scene, as
// `--screen RoadletScene` does), on a save that has reached a busy level: "Delivery champion", with
// six cars and three trains in its traffic, the player's car trailing its smoke and tyre marks. The
// road is touched and held from the first frame of the race on, so every frame is racing. Frames
// are 1/45 s, the screen is 720 x 1280; the save lives in a folder of its own, removed at the end.
//
// Header-only: it needs the game itself, which the shared test-support library does not link.

#include "GameApp.h"

#include "core/ProcessReset.h"
#include "driving/Manager_Game.h"
#include "driving/Manager_Level.h"
#include "driving/Player.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "state/G.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace roadlet::testing {

class DrivenLevel {
public:
    // The table index of the busy level.
    static constexpr int kLevelIndex = 29;
    static constexpr float kFrameTime = 1.0f / 45.0f;
    static constexpr engine::Vector2 kTouch{360.0f, 400.0f};

    // Starts the game and runs it up to the race, the road held. Throws when any of it fails.
    explicit DrivenLevel(const std::filesystem::path& assets) {
        static int made = 0;
        m_Dir = std::filesystem::temp_directory_path() /
                ("roadlet-driven-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
        resetProcessState();
        {
            std::unique_ptr<engine::KeyValueStore> save = engine::KeyValueStore::open(m_Dir / "roadlet.db");
            save->setInt(G::Roadlet::m_LevelID, kLevelIndex);
            save->setInt(G::KEY_NEED_SHOW_NEWBIE_GUIDE, G::GUIDE_FINISHED);
            save->save();
        }
        app::GameOptions options;
        options.headless = true;
        options.audio = false;
        options.dataDir = m_Dir;
        options.assets = assets;
        options.seed = 20261224u;
        options.clock = "2026-12-24 10:00:00";
        options.frameTime = kFrameTime;
        options.screen = "RoadletScene";
        m_Game = std::make_unique<app::GameApp>(options);
        if (!m_Game->start()) {
            throw std::runtime_error("the game did not start on the driving mode");
        }
        // The scene switch, the level's loading, then the first touch.
        for (int i = 0; i < 45 * 3 && !ready(); ++i) {
            step();
        }
        if (!ready()) {
            throw std::runtime_error("the driving level did not get ready");
        }
        if (level().m_TempLevel != kLevelIndex) {
            throw std::runtime_error("the driving mode chose another level");
        }
        engine::Input::pressAt(kTouch);
        for (int i = 0; i < 45 * 5 && !level().canRace(); ++i) {
            step();
        }
        if (!level().canRace()) {
            throw std::runtime_error("the race did not start");
        }
    }
    ~DrivenLevel() {
        m_Game.reset();
        resetProcessState();
        std::error_code ignored;
        std::filesystem::remove_all(m_Dir, ignored);
    }
    DrivenLevel(const DrivenLevel&) = delete;
    DrivenLevel& operator=(const DrivenLevel&) = delete;

    // One frame of the game, not drawn.
    void step() { m_Game->frame(); }
    // One frame of the game, drawn by the platform.
    void frame() {
        step();
        m_Game->platform().drawNow();
    }

    app::GameApp& game() { return *m_Game; }
    engine::Platform& platform() { return m_Game->platform(); }
    static Manager_Level& level() { return *Manager_Level::live(); }
    static Player& player() { return *Player::Instance.get(); }
    // Still racing: the race has started and is not decided yet.
    static bool racing() {
        Manager_Level* l = Manager_Level::live();
        return l != nullptr && l->canRace() && !l->finish();
    }

private:
    static bool ready() {
        Manager_Game* game = Manager_Game::live();
        Manager_Level* l = Manager_Level::live();
        return game != nullptr && l != nullptr && game->prepareToStart && Player::Instance.get() != nullptr;
    }

    std::filesystem::path m_Dir;
    std::unique_ptr<app::GameApp> m_Game;
};

} // namespace roadlet::testing
