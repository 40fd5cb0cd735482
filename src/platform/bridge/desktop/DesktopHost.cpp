/*
 * Turns the game's requests and the player's reports into tasks on one list, which the host
 * thread, or the main thread in a build without threads, takes in order of due time. Only tasks
 * touch the slots, so the slots need no lock. A task runs with the lock released, which lets it
 * post further tasks, read the settings or ask for an overlay. It typically changes the slot's
 * state and then tells the ad object's listener, the screen or both.
 */
#include "bridge/desktop/DesktopHost.h"

#include "engine/Log.h"
#include "engine/Threads.h"

#include <algorithm>

namespace roadlet {

namespace {
constexpr int kNoFillCode = 1001; // the ad service's "no ad data"
constexpr int kServerErrorCode = 2000;

// Holding a pointer lets the reset destroy the host and the next use build a fresh one. A
// reference taken before the reset is dangling after it.
std::unique_ptr<DesktopHost>& sharedHost() {
    static std::unique_ptr<DesktopHost> host;
    return host;
}
} // namespace

DesktopHost::DesktopHost(DesktopSettings settings) : m_Settings(std::move(settings)) {
    if constexpr (engine::kOwnThreads) {
        // Started in the body, when all members are initialised: run() uses the lock, the task
        // list and the slots, which are declared after m_Thread.
        m_Thread = std::thread([this] { run(); });
    }
}

DesktopHost::~DesktopHost() {
    {
        std::lock_guard lock(m_Lock);
        // Set under the lock, so that the host thread cannot check the flag, miss the change and
        // then sleep through the wake-up. The join that follows keeps the members alive until the
        // thread has left them.
        m_Stop = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
}

DesktopHost& DesktopHost::shared() {
    std::unique_ptr<DesktopHost>& host = sharedHost();
    if (!host) {
        host = std::make_unique<DesktopHost>();
    }
    return *host;
}

void DesktopHost::resetToStartup() {
    sharedHost().reset();
}

// Tasks read the settings when they run. A load already waiting out its delay keeps that delay,
// but its answer is chosen by the new settings.
void DesktopHost::configure(DesktopSettings settings) {
    std::lock_guard lock(m_Lock);
    m_Settings = std::move(settings);
}

DesktopSettings DesktopHost::settings() const {
    std::lock_guard lock(m_Lock);
    return m_Settings;
}

void DesktopHost::post(std::function<void()> work, float delaySeconds) {
    {
        std::lock_guard lock(m_Lock);
        const auto delay =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(delaySeconds));
        // The order number separates tasks with the same due time, so requests posted one after
        // the other without a delay run in that order.
        m_Tasks.push_back({Clock::now() + delay, m_NextOrder++, std::move(work)});
        // Counted before the lock is released; otherwise the host thread could finish the task
        // first and take the count below zero.
        m_Busy.fetch_add(1);
    }
    m_Wake.notify_all();
}

void DesktopHost::run() {
    std::unique_lock lock(m_Lock);
    while (!m_Stop) {
        if (m_Tasks.empty()) {
            m_Wake.wait(lock);
            continue;
        }
        // Picked afresh after each wait, since a task posted meanwhile may be due sooner than the
        // one waited for.
        auto next = std::min_element(m_Tasks.begin(), m_Tasks.end(), [](const Task& a, const Task& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next->due > Clock::now()) {
            // A copy: the wait lets requests in, and a new one may move the task list.
            const Clock::time_point due = next->due;
            m_Wake.wait_until(lock, due);
            continue;
        }
        std::function<void()> work = std::move(next->work);
        // Taken off the list before the lock is released, because a post during the work may move
        // the list and leave the iterator invalid.
        m_Tasks.erase(next);
        lock.unlock();
        work();
        // Lowered only after the work. A task that posts a follow-up has raised the count for it
        // by then, so the count does not touch zero between the two.
        m_Busy.fetch_sub(1);
        lock.lock();
    }
}

// Work posted without a delay by a task run here is handled in the same call, as the list is
// looked at again each time. A task due later ends the loop and stays for another turn.
void DesktopHost::runDue() {
    std::unique_lock lock(m_Lock);
    while (!m_Tasks.empty()) {
        auto next = std::min_element(m_Tasks.begin(), m_Tasks.end(), [](const Task& a, const Task& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next->due > Clock::now()) {
            return;
        }
        std::function<void()> work = std::move(next->work);
        m_Tasks.erase(next);
        lock.unlock();
        work();
        m_Busy.fetch_sub(1);
        lock.lock();
    }
}

void DesktopHost::drain() {
    if constexpr (!engine::kOwnThreads) {
        runDue();
        return;
    }
    if (m_Busy.load() == 0) {
        return; // nothing asked for and nothing on its way: no handshake with the host thread
    }
    auto done = std::make_shared<bool>(false);
    // This marker is due now and has the highest order number, so it runs after everything due
    // before it. An answer with half a second of delay left is not waited for. Must not be called
    // from a task on the host thread: the marker could not run while that thread waits for it.
    post([this, done] {
        {
            std::lock_guard lock(m_Lock);
            *done = true;
        }
        m_Drained.notify_all();
    });
    std::unique_lock lock(m_Lock);
    m_Drained.wait(lock, [&] { return *done; });
}

int DesktopHost::open(DesktopAdKind kind, int pid, std::shared_ptr<DesktopListener> listener) {
    // The number is handed out before the slot exists. That is enough for the caller, as its later
    // requests queue behind the task that creates the slot.
    const int slot = m_NextSlot.fetch_add(1);
    post([this, slot, kind, pid, listener = std::move(listener)] {
        Slot s;
        s.kind = kind;
        s.pid = pid;
        s.listener = listener;
        m_Slots[slot] = std::move(s);
        // Promotional videos have no placement to check; their bridge passes 0.
        if (kind != DesktopAdKind::Promo && !settings().knowsPlacement(pid)) {
            engine::logWarning(std::string("desktop ads: unknown ") + desktopAdKindName(kind) +
                               " placement " + std::to_string(pid) + ", every load of it fails");
        }
    });
    return slot;
}

DesktopHost::Slot* DesktopHost::find(int slot) {
    auto it = m_Slots.find(slot);
    return it == m_Slots.end() ? nullptr : &it->second;
}

void DesktopHost::answer(Slot& s, DesktopAnswer a) {
    s.listener->hear(a);
}

void DesktopHost::toScreen(DesktopScreenCommand command) {
    std::lock_guard lock(m_Lock);
    m_Screen.push_back(command);
}

// A copy of the readiness kept under the lock, because isReady is asked from outside the host
// thread and may not look into the slots.
void DesktopHost::setReady(int slot, bool ready) {
    std::lock_guard lock(m_Lock);
    m_Ready[slot] = ready;
}

bool DesktopHost::isReady(int slot) const {
    std::lock_guard lock(m_Lock);
    auto it = m_Ready.find(slot);
    return it != m_Ready.end() && it->second;
}

std::vector<DesktopScreenCommand> DesktopHost::takeScreenCommands() {
    if constexpr (!engine::kOwnThreads) {
        runDue(); // the host's turn, once a frame
    }
    std::lock_guard lock(m_Lock);
    std::vector<DesktopScreenCommand> out;
    out.swap(m_Screen);
    return out;
}

void DesktopHost::answerVideosFromNow(VideoOutcome outcome) {
    setVideoOutcome(outcome);
    // Posted, so that it runs after the requests made before it. With None, the stored no-fill
    // code is what the next show reports. With the other outcomes, every video slot without a
    // loaded video is loaded, including one whose video a show has used up.
    post([this, outcome] {
        std::vector<int> reload;
        for (auto& [slot, s] : m_Slots) {
            if (s.kind != DesktopAdKind::Video) {
                continue;
            }
            if (outcome == VideoOutcome::None) {
                s.loaded = false;
                s.fillError = kNoFillCode;
            } else if (!s.loaded) {
                reload.push_back(slot);
            }
        }
        for (int slot : reload) {
            doLoad(slot);
        }
    });
}

void DesktopHost::load(int slot) {
    post([this, slot] { doLoad(slot); });
}

void DesktopHost::doLoad(int slot) {
    Slot* s = find(slot);
    if (s == nullptr) {
        engine::logDebug("desktop ads: a load for an ad object the service does not have");
        return;
    }
    s->listener->open(DesktopListener::Round::Load);
    // Numbers the loads of a slot. If a second load comes during the delay of the first, the count
    // is 2 when answer 1 is due, and that answer is dropped.
    const std::uint64_t load = ++s->loads;
    const float delay = settings().loadDelaySeconds;
    // Without a delay the answer is given inside this same task, so a show posted after the load
    // already finds its result.
    if (delay <= 0.0f) {
        answerLoad(slot, load);
    } else {
        post([this, slot, load] { answerLoad(slot, load); }, delay);
    }
}

void DesktopHost::answerLoad(int slot, std::uint64_t load) {
    Slot* s = find(slot);
    if (s == nullptr || s->loads != load) {
        return; // destroyed, or loaded again since: the newer load answers
    }
    // The later checks override the earlier ones: the configured fill, then no fill for videos
    // while none are available, then an error for an unknown placement. Such a placement therefore
    // answers 2000 even where the settings say the service never answers.
    const DesktopSettings now = settings();
    DesktopSettings::Fill fill = now.fillFor(s->kind);
    if (s->kind == DesktopAdKind::Video && videoOutcome() == VideoOutcome::None) {
        fill.answer = DesktopSettings::Fill::Answer::NoFill;
    }
    if (s->kind != DesktopAdKind::Promo && !now.knowsPlacement(s->pid)) {
        fill = {DesktopSettings::Fill::Answer::Error, kServerErrorCode};
    }
    using A = DesktopSettings::Fill::Answer;
    if (fill.answer == A::Never) {
        return; // QA asked for a service that never answers
    }
    if (fill.answer == A::Fill) {
        s->loaded = true;
        s->fillError = 0;
        switch (s->kind) {
        case DesktopAdKind::Video:
            answer(*s, {DesktopAnswer::Event::Playable});
            break;
        case DesktopAdKind::Interstitial:
            break; // a fill has no answer: the next show tells
        case DesktopAdKind::Promo:
            setReady(slot, true);
            answer(*s, {DesktopAnswer::Event::Loaded});
            break;
        case DesktopAdKind::Banner:
            answer(*s, {DesktopAnswer::Event::Loaded});
            // The show that came before the load is carried out now, after the Loaded answer.
            if (s->wantShown) {
                doShow(slot);
            }
            break;
        case DesktopAdKind::Exit:
            answer(*s, {DesktopAnswer::Event::Loaded});
            break;
        }
        return;
    }
    // No fill gives 1001 and the text "no fill (1001)"; an unknown placement gives 2000 and "error
    // (2000)".
    const int code = fill.answer == A::NoFill ? kNoFillCode : fill.errorCode;
    s->loaded = false;
    s->fillError = code;
    if (s->kind == DesktopAdKind::Interstitial) {
        return; // reported when it is asked to show
    }
    DesktopAnswer error{DesktopAnswer::Event::Error, code};
    error.message = (fill.answer == A::NoFill ? std::string("no fill (") : std::string("error (")) +
                    std::to_string(code) + ")";
    answer(*s, error);
}

void DesktopHost::show(int slot) {
    post([this, slot] { doShow(slot); });
}

// What a show needs depends on the kind. Videos and interstitials use up their load and answer an
// error without one, a banner waits for its load, a promotional video is ignored without one, and
// the exit dialog needs none.
void DesktopHost::doShow(int slot) {
    Slot* s = find(slot);
    if (s == nullptr) {
        engine::logDebug("desktop ads: a show for an ad object the service does not have");
        return;
    }
    DesktopScreenCommand c;
    c.slot = slot;
    switch (s->kind) {
    case DesktopAdKind::Video: {
        s->listener->open(DesktopListener::Round::Show);
        if (!s->loaded) {
            // A video that was not loaded at all, or was already shown, has no stored code and
            // reports 1001.
            answer(*s, {DesktopAnswer::Event::Error, s->fillError != 0 ? s->fillError : kNoFillCode});
            return;
        }
        s->loaded = false;
        c.what = DesktopScreenCommand::What::ShowVideo;
        c.seconds = settings().videoSeconds;
        const VideoOutcome outcome = videoOutcome();
        c.scripted = outcome == VideoOutcome::Watched  ? DesktopScreenCommand::Scripted::Watched
                     : outcome == VideoOutcome::Closed ? DesktopScreenCommand::Scripted::Closed
                                                       : DesktopScreenCommand::Scripted::No;
        toScreen(c);
        s->shown = true;
        answer(*s, {DesktopAnswer::Event::Start});
        return;
    }
    case DesktopAdKind::Interstitial:
        s->listener->open(DesktopListener::Round::Show);
        if (!s->loaded) {
            answer(*s, {DesktopAnswer::Event::Error, s->fillError != 0 ? s->fillError : kNoFillCode});
            return;
        }
        s->loaded = false;
        c.what = DesktopScreenCommand::What::ShowInterstitial;
        // Any outcome but Player closes the interstitial by script, Watched included, as there is
        // nothing to watch to the end.
        c.scripted = videoOutcome() == VideoOutcome::Player ? DesktopScreenCommand::Scripted::No
                                                            : DesktopScreenCommand::Scripted::Closed;
        toScreen(c);
        s->shown = true;
        answer(*s, {DesktopAnswer::Event::Present});
        return;
    case DesktopAdKind::Banner:
        if (!s->loaded) {
            s->wantShown = true; // shown once it loads
            return;
        }
        s->wantShown = false;
        // Showing a banner that is already up opens no new round, but the command below still goes
        // out and carries its current place.
        if (!s->shown) {
            s->listener->open(DesktopListener::Round::Show);
        }
        s->shown = true;
        c.what = DesktopScreenCommand::What::ShowBanner;
        c.edge = s->edge;
        c.atPoint = s->atPoint;
        c.x = s->x;
        c.y = s->y;
        toScreen(c);
        return;
    case DesktopAdKind::Promo:
        if (!s->loaded) {
            return;
        }
        s->listener->open(DesktopListener::Round::Show);
        s->shown = true;
        c.what = DesktopScreenCommand::What::ShowPromo;
        c.x = s->x;
        c.y = s->y;
        toScreen(c);
        return;
    case DesktopAdKind::Exit:
        if (s->shown) {
            return; // Back again while the dialog is up
        }
        s->listener->open(DesktopListener::Round::Show);
        s->shown = true;
        c.what = DesktopScreenCommand::What::ShowExit; // answered by the player (or answerOpenDialog)
        toScreen(c);
        answer(*s, {DesktopAnswer::Event::Present});
        return;
    }
}

void DesktopHost::hide(int slot) {
    post([this, slot] {
        Slot* s = find(slot);
        if (s == nullptr) {
            return;
        }
        // Cancels a show still waiting for its load; otherwise the banner would appear when the
        // load answers.
        s->wantShown = false;
        if (s->kind == DesktopAdKind::Banner && s->shown) {
            s->shown = false;
            toScreen({DesktopScreenCommand::What::HideBanner, slot});
        } else if (s->kind == DesktopAdKind::Promo && s->shown) {
            // A shown promotional video is used up: the next show needs a new load.
            s->shown = false;
            s->loaded = false;
            setReady(slot, false);
            toScreen({DesktopScreenCommand::What::HidePromo, slot});
        }
    });
}

void DesktopHost::close(int slot) {
    post([this, slot] {
        Slot* s = find(slot);
        if (s != nullptr && s->kind == DesktopAdKind::Exit && s->shown) {
            s->shown = false;
            toScreen({DesktopScreenCommand::What::HideExit, slot});
            // Closed by the game, the dialog answers Dismissed alone, without the Exit or Cancel
            // that a player's choice brings.
            answer(*s, {DesktopAnswer::Event::Dismissed});
        }
    });
}

void DesktopHost::setPosition(int slot, int x, int y) {
    post([this, slot, x, y] {
        Slot* s = find(slot);
        if (s == nullptr) {
            return;
        }
        s->atPoint = true;
        s->x = x;
        s->y = y;
        // An overlay already on screen moves at once, by a second show command with the new point.
        // For the others the point is kept until their show.
        if (s->shown && (s->kind == DesktopAdKind::Banner || s->kind == DesktopAdKind::Promo)) {
            DesktopScreenCommand c;
            c.what = s->kind == DesktopAdKind::Banner ? DesktopScreenCommand::What::ShowBanner
                                                      : DesktopScreenCommand::What::ShowPromo;
            c.slot = slot;
            c.atPoint = true;
            c.x = x;
            c.y = y;
            toScreen(c);
        }
    });
}

// Sends nothing to the screen: a banner already up takes the new edge at its next show.
void DesktopHost::setEdge(int slot, AdPosition edge) {
    post([this, slot, edge] {
        if (Slot* s = find(slot)) {
            s->atPoint = false;
            s->edge = edge;
        }
    });
}

void DesktopHost::destroy(int slot) {
    post([this, slot] {
        // A second destroy erases nothing and sends no second Forget. A delayed load of this slot
        // finds it gone and ends quietly.
        if (m_Slots.erase(slot) > 0) {
            setReady(slot, false);
            toScreen({DesktopScreenCommand::What::Forget, slot});
        }
    });
}

void DesktopHost::showRatingDialog() {
    post([this] {
        const auto waited = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - m_Started);
        // Widened before multiplying, as an int would overflow from 596524 hours on. The time
        // counts from the creation of this host, in whole seconds: with 1 hour set, 3599 seconds
        // is still too early.
        if (m_Rated || waited.count() < static_cast<long long>(m_RatingFirstShowHours) * 3600) {
            return; // rated already, or too early: the rating SDK shows nothing
        }
        toScreen({DesktopScreenCommand::What::ShowRating, 0});
    });
}

void DesktopHost::setRatingFirstShowHours(int hours) {
    post([this, hours] { m_RatingFirstShowHours = std::max(0, hours); });
}

void DesktopHost::playerFinishedVideo(int slot, bool watched) {
    post([this, slot, watched] {
        Slot* s = find(slot);
        if (s == nullptr || !s->shown) {
            return;
        }
        // Cleared before the answers, so a repeated report of the same video is dropped. A watched
        // video answers Completed, Close, End; one closed early answers Close and End, with
        // successfulView false.
        s->shown = false;
        if (watched) {
            answer(*s, {DesktopAnswer::Event::Completed});
        }
        answer(*s, {DesktopAnswer::Event::Close});
        DesktopAnswer end{DesktopAnswer::Event::End};
        end.successfulView = watched;
        answer(*s, end);
    });
}

void DesktopHost::playerClosed(int slot) {
    post([this, slot] {
        Slot* s = find(slot);
        if (s != nullptr && s->kind == DesktopAdKind::Interstitial && s->shown) {
            s->shown = false;
            answer(*s, {DesktopAnswer::Event::Dismissed});
        }
    });
}

// Asks only that the slot still exists, so a click handled after its overlay has closed is still
// answered.
void DesktopHost::playerClicked(int slot) {
    post([this, slot] {
        if (Slot* s = find(slot)) {
            answer(*s, {DesktopAnswer::Event::Click});
        }
    });
}

void DesktopHost::playerAnsweredExit(int slot, bool quit) {
    post([this, slot, quit] {
        Slot* s = find(slot);
        // Also drops a choice that arrives after the game closed the dialog, which has answered
        // Dismissed already.
        if (s == nullptr || s->kind != DesktopAdKind::Exit || !s->shown) {
            return;
        }
        s->shown = false;
        answer(*s, {quit ? DesktopAnswer::Event::Exit : DesktopAnswer::Event::Cancel});
        answer(*s, {DesktopAnswer::Event::Dismissed});
    });
}

void DesktopHost::playerAnsweredRating(bool rated) {
    // Once rated, it stays rated: a later false does not bring the dialog back.
    post([this, rated] { m_Rated = m_Rated || rated; });
}

void DesktopHost::answerAsHost(int slot, DesktopAnswer a) {
    // The slot's own state stays as it is: an End given this way leaves a shown video shown, and
    // the player's report is still answered.
    post([this, slot, a = std::move(a)] {
        if (Slot* s = find(slot)) {
            answer(*s, a);
        }
    });
}

} // namespace roadlet
