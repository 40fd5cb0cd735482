#pragma once
// The driving scene's objects: the managers on the scene's root ("Manager_Game", with the layer the
// level's path and scenery are loaded under), the player's car with its 28 looks, smoke, tyre
// trails, goods and effects, the main camera with its sky and the sun. The tuning set here is the
// scene's: speeds and camera poses in metres, for a car about 4 m long.

#include "engine/Canvas.h"
#include "engine/Transform.h"

namespace roadlet {

class Manager_Game;
class Player;

class DrivingScene {
public:
    // Builds it in the scene being built (or the active one); `ui` is the driving screen's canvas.
    static Manager_Game* build(engine::Canvas* ui);
    // The player's car under `parent`.
    static Player* buildPlayer(engine::Transform* parent);
};

} // namespace roadlet
