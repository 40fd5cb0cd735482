// Timed calls by name on a component (Invoke and its kin) and their phase of the frame.

#include "EngineImpl.h"

#include <algorithm>

namespace roadlet::engine {

namespace {
// Queues a call against scaled game time, so it waits longer when time is slowed. A component
// already marked for destruction gets no new timers, and a negative delay counts as zero.
void schedule(Component* owner, std::string_view name, float delay, float rate, bool repeat,
              std::function<void()> fn) {
    if (owner->destroyRequested()) {
        return;
    }
    auto t = std::make_unique<TimerEntry>();
    t->owner = owner;
    t->name = name;
    t->due = EngineState::current().time + std::max(0.0f, delay);
    t->interval = rate;
    t->repeat = repeat;
    t->fn = std::move(fn);
    EngineState::current().timers.push_back(std::move(t));
}
} // namespace

void Component::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    schedule(this, name, delay, 0.0f, false, std::move(fn));
}

void Component::InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> fn) {
    schedule(this, name, delay, rate, true, std::move(fn));
}

void Component::CancelInvoke() {
    for (auto& t : EngineState::current().timers) {
        if (t->owner == this) {
            // Only marked here, because this may run from a callback while runTimers is walking
            // the list; runTimers removes the entry.
            t->dead = true;
        }
    }
}

void Component::CancelInvoke(std::string_view name) {
    for (auto& t : EngineState::current().timers) {
        if (t->owner == this && t->name == name) {
            t->dead = true;
        }
    }
}

bool Component::IsInvoking() const {
    for (const auto& t : EngineState::current().timers) {
        if (t->owner == this && !t->dead) {
            return true;
        }
    }
    return false;
}

bool Component::IsInvoking(std::string_view name) const {
    for (const auto& t : EngineState::current().timers) {
        if (t->owner == this && !t->dead && t->name == name) {
            return true;
        }
    }
    return false;
}

void EngineState::runTimers() {
    // The count is fixed before any callback runs, so calls scheduled by a callback wait for the
    // next run. The raw pointers below survive growth of the vector because each entry is held by
    // its own unique_ptr.
    const std::size_t n = timers.size();
    bool anyDead = false;
    for (std::size_t i = 0; i < n; ++i) {
        TimerEntry* t = timers[i].get();
        if (t->dead) {
            anyDead = true;
            continue;
        }
        if (t->owner->destroyRequested()) {
            t->dead = true;
            anyDead = true;
            continue;
        }
        if (time + kDueSlack < t->due) {
            continue;
        }
        if (!t->repeat) {
            // Marked before the call, so inside its own callback a one-shot no longer counts as
            // invoking and may schedule itself again.
            t->dead = true;
            anyDead = true;
            if (t->fn) {
                t->fn();
            }
            continue;
        }
        // Repeating: catch up with the calls that fell due this frame, at most once a frame for a
        // rate of zero.
        int guard = 0;
        // With interval 0.1, due 1.0 and time 1.25, this calls three times (1.0, 1.1, 1.2) and
        // leaves due at 1.3. A callback that cancels its own timer ends the loop. After 1000 calls
        // the rest of the backlog waits for the next run.
        while (!t->dead && time + kDueSlack >= t->due && guard++ < 1000) {
            // The due time moves on before the callback, and from the old due time rather than
            // from now, so late frames cause no drift.
            t->due = t->interval > 0.0f ? t->due + t->interval : time + 1e-9;
            if (t->fn) {
                t->fn();
            }
            if (t->interval <= 0.0f) {
                break;
            }
        }
        anyDead = anyDead || t->dead;
    }
    if (anyDead) {
        // Removal waits until the loop is over, so that indices and the running callback's entry
        // stay valid.
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return t->dead; }),
                     timers.end());
    }
}

} // namespace roadlet::engine
