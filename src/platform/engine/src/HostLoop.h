#pragma once
// What differs between the machines the platform runs on, in running frames and keeping files. The
// build compiles one of src/desktop/ and src/browser/ (the browser's for Emscripten); each also
// defines Platform::runLoop.

namespace roadlet::engine::host {

// The machine's own loop paces the frames (the browser's animation frames): a frame must not wait
// for its time.
bool pacesFrames();
// The store wrote the data folder's files: keep them where the machine keeps its data (the
// browser's IndexedDB; nothing to do on a desktop, whose folder is on its disk).
void keepDataFiles();

} // namespace roadlet::engine::host
