// Start-up costs of the saved state: parsing the design tables and G::loadData(), on a fresh store
// and on a store that holds a full board and long lists. Target: well under 5 ms each in release.

#include "engine/CalendarClock.h"
#include "engine/DataFolder.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "state/DictManger.h"
#include "state/G.h"
#include "state/ToolUtils.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace roadlet;

namespace {

// Gathers the contents of the five table files as strings, so that parsing can be timed apart from
// reading the disk.
DictManger::Texts readTables() {
    std::filesystem::path assets =
        engine::resolveAssetFolder(std::filesystem::path(ROADLET_SOURCE_ASSETS_DIR));
    DictManger::Texts texts;
    texts.m_ComposeEleJson = *engine::readTextFile(assets / DictManger::kComposeEleFile);
    texts.m_PlayerJson = *engine::readTextFile(assets / DictManger::kPlayerFile);
    texts.m_ShopBuffCardJson = *engine::readTextFile(assets / DictManger::kShopBuffCardFile);
    texts.m_TaskAchieveJson = *engine::readTextFile(assets / DictManger::kTaskAchieveFile);
    texts.m_TaskDialyJson = *engine::readTextFile(assets / DictManger::kTaskDialyFile);
    return texts;
}

// The folder is emptied on each call, so a store left by an earlier run cannot change the figures.
// The benchmarks here pass different names and so do not share a store.
std::filesystem::path benchFolder(const char* name) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "roadlet-bench" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_ParseTables(benchmark::State& state) {
    // Read once ahead of the loop, which leaves only the parsing in the measured time.
    DictManger::Texts texts = readTables();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DictManger::parse(texts));
    }
}
BENCHMARK(BM_ParseTables)->Unit(benchmark::kMicrosecond);

// Open the store file, load the state, as the game does when it starts.
void loadFrom(benchmark::State& state, const std::filesystem::path& file) {
    // The tables are parsed before the loop starts, so their cost is not part of the load time.
    DictManger::parse(readTables());
    for (auto _ : state) {
        // Every pass opens the file again and resets G before loading, so no pass starts from the
        // state the one before it left behind.
        engine::KeyValueStore::setShared(engine::KeyValueStore::open(file));
        G::resetToStartup();
        G::loadData();
        benchmark::DoNotOptimize(G::getComposeElementData());
    }
    engine::KeyValueStore::resetToStartup();
}

// Each pass loads from a folder that was just emptied, so the time includes opening a store that
// has no file yet.
void BM_LoadDataFreshStore(benchmark::State& state) {
    std::filesystem::path folder = benchFolder("fresh");
    for (auto _ : state) {
        // Deleting and recreating the folder is kept off the clock.
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        state.ResumeTiming();
        engine::KeyValueStore::setShared(engine::KeyValueStore::open(folder / "roadlet.db"));
        G::resetToStartup();
        G::loadData();
        benchmark::DoNotOptimize(G::getComposeElementData());
        state.PauseTiming();
        // The shared store is reset before the next pass deletes the folder its file lies in, and
        // this too is left out of the time.
        engine::KeyValueStore::resetToStartup();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadDataFreshStore)->Unit(benchmark::kMicrosecond);

// Fills a store through the game's own state functions, writes it to disk, and then times loading
// that file with loadFrom().
void BM_LoadDataFullStore(benchmark::State& state) {
    std::filesystem::path file = benchFolder("full") / "roadlet.db";
    {
        engine::KeyValueStore::setShared(engine::KeyValueStore::open(file));
        DictManger::parse(readTables());
        G::resetToStartup();
        G::loadData();
        std::vector<Data_ComposeElement> cars;
        // Every cell of the map gets an element, its third value falling from 28: row 0, column 0
        // gets 28, and row 1, column 2 gets 28 - 4 - 2 = 22.
        for (int r = 0; r < G::MAP_ROW_COUNT; ++r) {
            for (int c = 0; c < G::MAP_COLUMN_COUNT; ++c) {
                cars.emplace_back(r, c, 28 - r * 4 - c);
            }
        }
        G::saveComposeElementData(G::composeElementDataText(cars));
        // Gives all 28 levels a count: the buy times passed run from 100001 to 100028, and
        // addComposeEleTimes is called three times a level, 84 calls in all.
        for (int level = 1; level <= 28; ++level) {
            G::addComposeElementBuyTimes(level, 100000 + level);
            for (int i = 0; i < 3; ++i) {
                G::addComposeEleTimes(level);
            }
        }
        for (int level = 1; level <= 10; ++level) {
            G::updateEleBuffBuyState(level, 0, G::BCBS_Bought);
            G::updateEleBuffBuyState(level, 1, G::BCBS_Bought);
        }
        G::player.upgrade(5000000);
        // A number of 39 digits, far beyond 64 bits, so that loading has to read a really big
        // integer.
        G::player.setGold(BigInteger("123456789012345678901234567890123456789"));
        // Saving must come before the reset: loadFrom() opens the file anew and finds only what
        // was written to it.
        engine::KeyValueStore::shared().save();
        engine::KeyValueStore::resetToStartup();
    }
    loadFrom(state, file);
}
BENCHMARK(BM_LoadDataFullStore)->Unit(benchmark::kMicrosecond);

// The end-of-frame commit of the store: one changed value (the gold, frame after frame), and a frame
// that changed nothing. Target: the empty commit costs nothing measurable; the one-value commit well
// under 0.1 ms in release (WAL, synchronous=NORMAL).
void BM_StoreCommitOneValue(benchmark::State& state) {
    std::filesystem::path folder = benchFolder("commit");
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::open(folder / "roadlet.db");
    long long gold = 1000;
    for (auto _ : state) {
        // The value is raised before each write, from 1001 on, so every commit has a real change
        // to store. Building the string is part of the measured time.
        store->setString("save-id-playerGold", std::to_string(++gold));
        benchmark::DoNotOptimize(store->commit());
    }
}
BENCHMARK(BM_StoreCommitOneValue)->Unit(benchmark::kMicrosecond);

void BM_StoreCommitNothing(benchmark::State& state) {
    std::filesystem::path folder = benchFolder("commit-nothing");
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::open(folder / "roadlet.db");
    // One value is written and committed ahead of the loop, so the store is not empty but has
    // nothing waiting when the timed commits begin.
    store->setString("save-id-playerGold", "1000");
    store->commit();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->commit());
    }
}
BENCHMARK(BM_StoreCommitNothing)->Unit(benchmark::kNanosecond);

} // namespace
