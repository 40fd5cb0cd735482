#pragma once
// The host services the game runs on: advertising, analytics and rating. Under a Java host (a
// phone) the bridge's Android implementations; elsewhere our desktop host, whose ad dialogs show in
// the game window, answer from a thread of their own, and take their QA settings from
// --ads-settings FILE and --ads KEY=VALUE. The advertising root lives from the first scene on.

#include "GameApp.h"
#include "bridge/desktop/DesktopHost.h"

#include <filesystem>

namespace roadlet::app {

class PlatformServices {
public:
    // After the engine is attached and the data folder known, before the first scene. Bad settings
    // are logged (the defaults stand); this never stops the game.
    static void start(const GameOptions& options, const std::filesystem::path& dataFolder);
    // The advertising root, made by whichever scene comes first and kept across scene loads.
    static void ensureAdsRoot();
    // Host thread stopped, queues emptied, sinks and hooks dropped (a restart). Only once the engine's
    // objects are gone: the ad objects ask the host to drop theirs as they go.
    static void reset();
    // Headless: waits for the desktop host's answers to what the last frame asked (so that scripts
    // and tests see them in the same frame every run).
    static void beforeFrame();
    // Whether the desktop host serves the game (not a Java host).
    static bool onDesktopHost();
    // How the desktop host's rewarded videos end from now on, kept across restarts (the playtest
    // runner's `video` command; Player: the player answers the overlay).
    static void answerVideos(DesktopHost::VideoOutcome outcome);
};

} // namespace roadlet::app
