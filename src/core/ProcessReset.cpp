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
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Screen.h"

namespace roadlet {

void resetProcessState() {
    engine::EngineSettings::use(gameIdentity());
    engine::Engine::resetForTests();
    StaticResets::resetAll();
    Trace::resetForTests();
    engine::KeyValueStore::resetForTests();
    engine::CalendarClock::resetForTests();
    engine::Random::resetForTests();
    engine::Application::resetForTests();
    engine::Input::resetForTests();
    engine::Resources::resetForTests();
    engine::Audio::resetForTests();
    engine::Screen::resetForTests();
    engine::Log::setEnabled(true);
}

} // namespace roadlet
