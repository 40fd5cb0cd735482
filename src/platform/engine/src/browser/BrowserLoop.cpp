// The browser's frame loop: the page's animation frames drive the frames (emscripten_set_main_loop
// without a frame rate asks for requestAnimationFrame), the tab's visibility pauses the game, and
// the data folder (IndexedDB mounted by the page, IDBFS) is synced after the frames that wrote it.

#include "HostLoop.h"
#include "engine/Platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

namespace roadlet::engine {

namespace host {

bool pacesFrames() {
    return true;
}

// One sync at a time: writes during a sync ask for one more when it is done. The page reads
// Module.roadletSyncs (syncs finished) and Module.roadletSyncing to know when the save is in.
EM_JS(void, roadlet_sync_data_files, (), {
    if (Module.roadletSyncing) {
        Module.roadletSyncAgain = true;
        return;
    }
    Module.roadletSyncing = true;
    FS.syncfs(
        false, function(error) {
            Module.roadletSyncing = false;
            if (error) {
                console.warn("roadlet: the save could not be copied to the browser's storage: " + error);
            } else {
                Module.roadletSyncs = (Module.roadletSyncs || 0) + 1;
            }
            if (Module.roadletSyncAgain) {
                Module.roadletSyncAgain = false;
                _roadlet_sync_again();
            }
        });
});

void keepDataFiles() {
    roadlet_sync_data_files();
}

} // namespace host

namespace {

struct BrowserLoop {
    Platform* platform = nullptr;
    std::function<bool()> frame;
    std::function<void()> finished;
};

BrowserLoop& browserLoop() {
    static BrowserLoop loop;
    return loop;
}

void oneFrame() {
    BrowserLoop& loop = browserLoop();
    if (!loop.frame()) {
        emscripten_cancel_main_loop();
        std::function<void()> finished = std::move(loop.finished);
        loop = {};
        finished();
        EM_ASM({ Module.roadletLoopEnded = true; });
    }
}

// Replaces SDL's own visibility handler, which only queues a window event: a hidden tab gets no
// animation frames, so the event would be read when the tab comes back. The pause runs now.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (Platform* platform = browserLoop().platform) {
        platform->setPaused(event->hidden != 0);
    }
    return EM_TRUE;
}

} // namespace

bool Platform::loopOutlivesCaller() {
    return true;
}

void Platform::runLoop(std::function<bool()> frame, std::function<void()> finished) {
    browserLoop() = {this, std::move(frame), std::move(finished)};
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    emscripten_set_main_loop(oneFrame, 0, EM_FALSE);
}

} // namespace roadlet::engine

extern "C" EMSCRIPTEN_KEEPALIVE void roadlet_sync_again() {
    roadlet::engine::host::keepDataFiles();
}
