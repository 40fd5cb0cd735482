#pragma once
// The one thing every listener proxy does with a host callback, on the host's thread: when the ad
// object still lives and the matching callback field is set, queue an action for the main thread
// that reads the field again and invokes it with the values read on the host thread. Nothing else
// of the game is touched off the main thread.

#include "bridge/CallbackField.h"
#include "bridge/LiveLink.h"
#include "bridge/Loom.h"

#include <memory>

namespace roadlet::android {

template <class Ad, class Fn>
bool isSet(const std::shared_ptr<LiveLink<Ad>>& link, CallbackField<Fn> Ad::*field) {
    bool set = false;
    link->with([&](Ad& ad) { set = static_cast<bool>(ad.*field); });
    return set;
}

template <class Ad, class Fn, class... Values>
void queueField(const std::shared_ptr<LiveLink<Ad>>& link, CallbackField<Fn> Ad::*field, Values... values) {
    if (!isSet(link, field)) {
        return;
    }
    Loom::QueueOnMainThread([link, field, values...] {
        Fn callback;
        link->with([&](Ad& ad) { callback = (ad.*field).get(); });
        if (callback) {
            callback(values...);
        }
    });
}

} // namespace roadlet::android
