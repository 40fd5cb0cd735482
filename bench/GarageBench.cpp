// A full garage board (12 cars of mixed levels) paying out for one simulated hour, stepped headless
// with fixed 1/45 s frames, the save committed every frame as in the game. Target: under 2 s of
// CPU for the hour in release.

#include "core/ProcessReset.h"
#include "engine/CalendarClock.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/KeyValueStore.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/UI.h"
#include "garage/BoardScreen.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/Menu.h"
#include "state/DictManger.h"
#include "state/G.h"
#include "ui/UICanvas.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using namespace roadlet;

void BM_FullBoardHour(benchmark::State& state) {
    for (auto _ : state) {
        // Setting up the save, assets and board falls outside the measurement; timing resumes just
        // before the first frame.
        state.PauseTiming();
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("roadlet-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        resetProcessState();
        auto clock =
            std::make_shared<engine::ManualCalendarClock>(*engine::parseLocalDateTime("2026-12-22 10:00:00"));
        engine::CalendarClock::setCurrent(clock);
        engine::KeyValueStore::setShared(engine::KeyValueStore::open(dir / "roadlet.db"));
        engine::Resources::setRoot(ROADLET_SOURCE_ASSETS_DIR);
        engine::Screen::setSize(720, 1280);
        DictManger::loadFromFolder(ROADLET_SOURCE_ASSETS_DIR);
        G::resetToStartup();
        engine::KeyValueStore& store = engine::KeyValueStore::shared();
        store.setInt("save-id-playerExp", DictManger::m_PlayerDict.data[7].exp); // level 9: 12 cells
        std::string record;
        // Cell i lies at row i / 4, column i % 4, and holds 3 + (i * 7) % 20, so the record starts
        // "0,0,3|0,1,10|0,2,17|0,3,4". As 7 and 20 share no factor, the twelve values all differ.
        for (int i = 0; i < 12; ++i) {
            record += (i > 0 ? "|" : "") + std::to_string(i / 4) + "," + std::to_string(i % 4) + "," +
                      std::to_string(3 + (i * 7) % 20);
        }
        store.setString(G::KEY_COMPOSE_ELEMENT_DATA, record);
        store.setInt(G::KEY_NEED_SHOW_NEWBIE_GUIDE, -1);
        buildBoardScreen(*UICanvas::CreateUI());
        engine::Engine& engine = engine::Engine::current();
        engine.setCommitStoreEachFrame(true);
        state.ResumeTiming();

        constexpr int kFrames = 45 * 3600;
        for (int i = 0; i < kFrames; ++i) {
            // The calendar moves by the same 1/45 s as the frame, and before it, so the two times
            // keep together over the 162000 frames and each step already sees its own moment.
            clock->advanceSeconds(1.0 / 45.0);
            engine.step(1.0f / 45.0f);
        }

        state.PauseTiming();
        // The gold is read before the reset, while the player state is still this run's. The
        // folder goes last because the shared store was opened on a file inside it.
        state.counters["gold"] = static_cast<double>(G::player.gold());
        resetProcessState();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
}
// One iteration is the whole simulated hour, and the figure is CPU time of the entire process, not
// of this thread alone.
BENCHMARK(BM_FullBoardHour)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

} // namespace
