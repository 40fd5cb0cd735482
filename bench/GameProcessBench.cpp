// The real game executable, started as a player's device starts it, headless on a full board:
// - its cold start: run to its first frame and quit (`--run-seconds 0.0001`), timed from the fork to
//   its exit, so the figure is an upper bound of start-up to the first frame (it includes the
//   quit). Target: under 60 ms in release.
// - one simulated hour of play in the garage (a script that goes home from the first driving level
//   and waits 3600 s at 45 frames a second, the store committed every frame), measured as the
//   child's CPU time. Target: under 1 s in release.

#include "engine/KeyValueStore.h"
#include "state/G.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the game once with `args`, its output thrown away; false when it did not exit with 0. The
// child's CPU time (user and system) goes to `cpuSeconds`.
bool runGame(const std::vector<std::string>& args, double* cpuSeconds = nullptr) {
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
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (cpuSeconds != nullptr) {
        auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
        *cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A fresh save folder holding a full board: twelve cars on the twelve cells of player level 10.
// Empty when the game could not make the save.
std::filesystem::path fullBoardSave(const char* name) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "roadlet-bench" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The first start creates the save.
    if (!runGame({"--headless", "--data-dir", folder.string(), "--run-seconds", "0.0001"})) {
        return {};
    }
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
    return folder;
}

void BM_HeadlessStartUpToFirstFrame(benchmark::State& state) {
    const std::filesystem::path folder = fullBoardSave("start-up");
    if (folder.empty()) {
        state.SkipWithError("the game did not start");
        return;
    }
    const std::vector<std::string> args = {"--headless", "--data-dir", folder.string(), "--run-seconds",
                                           "0.0001"};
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

void BM_FullBoardHourInTheGame(benchmark::State& state) {
    const std::filesystem::path folder = fullBoardSave("hour");
    if (folder.empty()) {
        state.SkipWithError("the game did not start");
        return;
    }
    const std::filesystem::path script = folder / "hour.txt";
    {
        std::FILE* f = std::fopen(script.c_str(), "w");
        std::fputs("wait 8\ntap GarageButton\nwait 3600\n", f);
        std::fclose(f);
    }
    const std::vector<std::string> args = {"--headless", "--data-dir", folder.string(), "--script",
                                           script.string()};
    for (auto _ : state) {
        double cpu = 0.0;
        if (!runGame(args, &cpu)) {
            state.SkipWithError("the script did not run through");
            return;
        }
        state.SetIterationTime(cpu);
    }
}
BENCHMARK(BM_FullBoardHourInTheGame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
