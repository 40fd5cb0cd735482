// Cold start of the real game: the executable started headless on a full board, run to its first
// frame and quit (`--run-seconds 0.0001`), timed from the fork to its exit, so the figure is an upper
// bound of start-up to the first frame (it includes the quit). Target: under 60 ms in release.

#include "engine/KeyValueStore.h"
#include "state/G.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the game once with `args`, its output thrown away; false when it did not exit with 0.
bool runGame(const std::vector<std::string>& args) {
    pid_t child = fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> argv;
        static std::string exe = ROADLET_GAME_EXE;
        argv.push_back(exe.data());
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_HeadlessStartUpToFirstFrame(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "roadlet-bench" / "start-up";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::vector<std::string> args = {"--headless", "--data-dir", folder.string(), "--run-seconds",
                                           "0.0001"};
    // The first start creates the save; a full board is what a long-time player starts on.
    if (!runGame(args)) {
        state.SkipWithError("the game did not start");
        return;
    }
    {
        std::string record;
        for (int i = 0; i < 12; ++i) {
            record += (i > 0 ? "|" : "") + std::to_string(i / 4) + "," + std::to_string(i % 4) + "," +
                      std::to_string(i % 9 + 3);
        }
        auto store = roadlet::engine::KeyValueStore::open(folder / "roadlet.db");
        store->setInt("save-id-playerExp", 2300); // player level 10: all twelve cells
        store->setString(roadlet::G::KEY_COMPOSE_ELEMENT_DATA, record);
        store->setInt(roadlet::G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 11);
        store->setInt(roadlet::G::KEY_NEED_SHOW_NEWBIE_GUIDE, roadlet::G::GUIDE_FINISHED);
        store->save();
    }
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!runGame(args)) {
            state.SkipWithError("the game did not start");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_HeadlessStartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace
