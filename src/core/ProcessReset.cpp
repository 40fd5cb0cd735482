/*
 * Runs the start-up resets of the engine, the registered statics and the shared services in one
 * fixed sequence, with the game's identity put in force first and logging switched back on last.
 */
#include "core/ProcessReset.h"

#include "core/GameIdentity.h"
#include "core/StaticResets.h"
#include "core/Trace.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/CalendarClock.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/ObscuredStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Screen.h"

namespace roadlet {

void resetProcessState() {
    engine::EngineSettings::use(gameIdentity());
    engine::Engine::resetToStartup();
    // Once the service settings have been used, their reset is among these, so the next read loads
    // the data file again.
    StaticResets::resetAll();
    Trace::resetToStartup();
    engine::KeyValueStore::resetToStartup();
    engine::ObscuredStore::resetToStartup();
    engine::CalendarClock::resetToStartup();
    engine::Random::resetToStartup();
    engine::Application::resetToStartup();
    engine::Input::resetToStartup();
    engine::Resources::resetToStartup();
    engine::Audio::resetToStartup();
    engine::Screen::resetToStartup();
    engine::Log::setEnabled(true);
}

} // namespace roadlet
