#pragma once
// The game's side of the desktop host's ad service: what the host thread calls with its answers. It
// hands each answer to the main thread through Loom, as the Android listener proxies do, and keeps a
// faulty or late host from reaching the game twice:
//   - a load round (opened by each load or fill request) takes one playable, loaded or error answer;
//   - a showing (opened by each show or play request) takes each of its answers at most once; once it
//     ended (closed, dismissed, failed, exit or cancel), only the trailing end report of a video and
//     the dismissal of an exit dialog still pass, then nothing more;
//   - an answer with no open round is dropped (with a debug line).
// Everything here runs on the host thread except `open`, which the host also calls on its thread.

#include <mutex> // LiveLink.h needs it

#include "bridge/LiveLink.h"
#include "bridge/Loom.h"
#include "bridge/desktop/DesktopAnswer.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace roadlet {

class DesktopListener {
public:
    enum class Round { Load, Show };
    virtual ~DesktopListener() = default;

    // A request of the game starts a round (a new one replaces an unfinished one).
    void open(Round round);
    // An answer of the host: passed on when its round takes it, else dropped. Returns whether it passed.
    bool hear(const DesktopAnswer& answer);

protected:
    // Queues the answer's callback of the ad object on the main thread.
    virtual void deliver(const DesktopAnswer& answer) = 0;

    // When the ad object lives and its callback `field` is set: queue an action on the main thread
    // that reads the field again and invokes it with `args` (read here, on the host thread).
    template <class Ad, class Field, class... Args>
    static void queueField(const std::shared_ptr<LiveLink<Ad>>& link, Field Ad::*field, Args... args) {
        bool set = false;
        link->with([&](Ad& ad) { set = static_cast<bool>(ad.*field); });
        if (!set) {
            return;
        }
        Loom::QueueOnMainThread([link, field, args...] {
            decltype(std::declval<const Field&>().get()) fn;
            link->with([&](Ad& ad) { fn = (ad.*field).get(); });
            if (fn) {
                fn(args...);
            }
        });
    }

private:
    struct State {
        bool open = false;
        bool ended = false;
        std::uint32_t fired = 0;
    };
    State m_Load;
    State m_Show;
};

} // namespace roadlet
