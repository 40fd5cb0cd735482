/*
 * Keeps the version text and two flags in one static AppState shared by the static methods;
 * setting a flag only records it.
 */
#include "engine/Application.h"

#ifndef ROADLET_VERSION
#define ROADLET_VERSION "0.0.0"
#endif

namespace roadlet::engine {
namespace {
struct AppState {
    std::string version = ROADLET_VERSION;
    bool neverSleeps = false;
    bool quit = false;
};
AppState& app() {
    static AppState s;
    return s;
}
} // namespace

const std::string& Application::version() {
    return app().version;
}
void Application::setVersion(std::string version) {
    app().version = std::move(version);
}
void Application::setScreenNeverSleeps(bool never) {
    app().neverSleeps = never;
}
bool Application::screenNeverSleeps() {
    return app().neverSleeps;
}
void Application::quit() {
    app().quit = true;
}
bool Application::quitRequested() {
    return app().quit;
}
// Assigns over the same object, so references from version() stay valid and then read
// ROADLET_VERSION again.
void Application::resetToStartup() {
    app() = AppState{};
}

} // namespace roadlet::engine
