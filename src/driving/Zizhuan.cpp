/*
 * Turns by RotateSpeed per Update without frame time, so a higher frame rate spins faster.
 */
#include "driving/Zizhuan.h"

#include "engine/GameObject.h"

namespace roadlet {

void Zizhuan::Update() {
    transform()->rotate({RotateSpeed, 0.0f, 0.0f});
}

} // namespace roadlet
