#pragma once
// Roadlet as the engine knows it: the game's name, window title, folder and environment names,
// canvas size and frame rate, defined here once. The executables hand it to the engine at start-up
// and resetProcessState() hands it over again, so tests run with the game's values.

#include "engine/EngineSettings.h"

namespace roadlet {

engine::EngineSettings gameIdentity();

} // namespace roadlet
