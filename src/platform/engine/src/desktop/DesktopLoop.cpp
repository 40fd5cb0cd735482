// The desktop's frame loop: frames back to back, each keeping its own pace (vsync or sleeping).

#include "HostLoop.h"
#include "engine/Platform.h"

namespace roadlet::engine {

namespace host {

bool pacesFrames() {
    return false;
}

void keepDataFiles() {}

} // namespace host

bool Platform::loopOutlivesCaller() {
    return false;
}

void Platform::runLoop(std::function<bool()> frame, std::function<void()> finished) {
    while (frame()) {
    }
    finished();
}

} // namespace roadlet::engine
