#pragma once
// The driving screen's sound switch: the garage's own (Model_SoundBtn), on the same "game.mute"
// key, so muting in one mode mutes both.

#include "garage/Model_SoundBtn.h"

namespace roadlet {

class SoundBtn : public Model_SoundBtn {};

} // namespace roadlet
