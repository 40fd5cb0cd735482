/*
 * Starts one jump tween that lands where the figure stood at Start and repeats practically without
 * end.
 */
#include "driving/DeliverAvatarEffect.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace roadlet {

void DeliverAvatarEffect::Start() {
    engine::Tweens::jump(transform(), transform()->position(), kJumpPower, kJumps, kDuration)
        .setEase(engine::Ease::InCubic)
        .setLoops(999999999);
}

} // namespace roadlet
