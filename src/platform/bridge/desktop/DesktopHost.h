#pragma once
// The desktop host: our own ad, dialog and rating service, behaving from the game's side like the
// SDKs of a phone. It runs on a host thread of its own. The bridges post the game's requests to it
// (any thread; they post from the main thread); it answers through each ad object's listener on the
// host thread (DesktopListener, which queues the callbacks on the main thread through Loom), and it
// asks the game window for its overlays through screen commands, which DesktopScreen takes each
// frame. What the player does on those overlays comes back as a report and is answered from the
// host thread like everything else.
//
// Answers for tests and the playtest runner (main thread):
//     host.setVideoOutcome(DesktopHost::VideoOutcome::Watched);   // every video from now on is
//                                              // watched to the end (Closed: closed at once; None:
//                                              // no video is available; Player: the player decides)
//     DesktopScreen::answerOpenDialog(DesktopScreen::Answer::Quit);  // see DesktopScreen
//
// Answers in the game's frames: with no load delay an answer is queued before the request returns
// to the next frame's drain at the latest once the host thread ran (`drain()` waits for that).
//
// A build without threads of its own (engine/Threads.h) has no host thread: the host takes its turn
// on the main thread, running what is due, whenever the screen takes its commands (once a frame) and
// in `drain()`.

#include "bridge/AdPosition.h"
#include "bridge/desktop/DesktopAdKind.h"
#include "bridge/desktop/DesktopAnswer.h"
#include "bridge/desktop/DesktopListener.h"
#include "bridge/desktop/DesktopScreenCommand.h"
#include "bridge/desktop/DesktopSettings.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace roadlet {

class DesktopHost {
public:
    enum class VideoOutcome { Player, Watched, Closed, None };

    explicit DesktopHost(DesktopSettings settings = {});
    // Stops the host thread; answers still waiting are dropped.
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // The process's host, started on first use (main thread).
    static DesktopHost& shared();
    // Stops and forgets the shared host (between tests, at a restart).
    static void resetToStartup();

    // New settings for the requests that follow.
    void configure(DesktopSettings settings);
    DesktopSettings settings() const;

    // The game's requests. `open` registers an ad object and returns its slot.
    int open(DesktopAdKind kind, int pid, std::shared_ptr<DesktopListener> listener);
    void load(int slot);
    void show(int slot);
    void hide(int slot);
    void close(int slot);
    void setPosition(int slot, int x, int y);
    void setEdge(int slot, AdPosition edge);
    void destroy(int slot);
    // A promotional video is loaded and not yet shown (answered at once, as the SDK does).
    bool isReady(int slot) const;
    void showRatingDialog();
    void setRatingFirstShowHours(int hours);

    // The player's doings on the overlays (main thread, from the screen).
    void playerFinishedVideo(int slot, bool watched);
    void playerClosed(int slot);
    void playerClicked(int slot);
    void playerAnsweredExit(int slot, bool quit);
    void playerAnsweredRating(bool rated);

    void setVideoOutcome(VideoOutcome outcome) { m_VideoOutcome.store(outcome); }
    // The same, for the videos the service holds already too: with None a video loaded before is
    // dropped (the next show answers no fill); otherwise a video not loaded (refused while videos
    // were unavailable) is loaded again now and answers playable. What a script says then holds from
    // its next frame, whatever the host thread answered before.
    void answerVideosFromNow(VideoOutcome outcome);
    VideoOutcome videoOutcome() const { return m_VideoOutcome.load(); }

    // An answer given as a faulty SDK might (twice, late, out of turn): handed to the slot's
    // listener on the host thread, with no checks of the host's own.
    void answerAsHost(int slot, DesktopAnswer answer);

    // The overlays asked for since the last call (main thread).
    std::vector<DesktopScreenCommand> takeScreenCommands();
    // Waits until the host thread has handled every request made before, and every answer due by now
    // (returns at once when the host has nothing to do).
    void drain();

private:
    using Clock = std::chrono::steady_clock;
    // Requests and answers posted and not yet run (due now or later).
    std::atomic<int> m_Busy{0};
    struct Slot {
        DesktopAdKind kind = DesktopAdKind::Video;
        int pid = 0;
        std::shared_ptr<DesktopListener> listener;
        bool loaded = false;
        int fillError = 0; // an interstitial whose fill failed fails its show with this
        bool shown = false;
        bool wantShown = false; // a banner asked to show before it loaded
        AdPosition edge = AdPosition::Bottom;
        bool atPoint = false;
        int x = 0;
        int y = 0;
        std::uint64_t loads = 0; // which load an answer belongs to
    };
    struct Task {
        Clock::time_point due;
        std::uint64_t order = 0;
        std::function<void()> work;
    };

    void post(std::function<void()> work, float delaySeconds = 0.0f);
    void run();
    // Runs every task due by now on the calling thread (the host's turn without a host thread).
    void runDue();
    // Host thread only, from here on.
    Slot* find(int slot);
    void answer(Slot& s, DesktopAnswer answer);
    void answerLoad(int slot, std::uint64_t load);
    void doLoad(int slot);
    void doShow(int slot);
    void toScreen(DesktopScreenCommand command);
    void setReady(int slot, bool ready);

    std::thread m_Thread;
    mutable std::mutex m_Lock; // the task list, the settings, the screen commands, ready flags
    std::condition_variable m_Wake;
    std::condition_variable m_Drained;
    std::vector<Task> m_Tasks;
    std::uint64_t m_NextOrder = 0;
    bool m_Stop = false;
    DesktopSettings m_Settings;
    std::vector<DesktopScreenCommand> m_Screen;
    std::map<int, bool> m_Ready;
    std::atomic<int> m_NextSlot{1};
    std::atomic<VideoOutcome> m_VideoOutcome{VideoOutcome::Player};

    // Host thread only.
    std::map<int, Slot> m_Slots;
    Clock::time_point m_Started = Clock::now();
    int m_RatingFirstShowHours = 0;
    bool m_Rated = false;
};

} // namespace roadlet
