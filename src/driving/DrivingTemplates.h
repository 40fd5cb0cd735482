#pragma once
// The templates a level's scenery is made of (registered under their names for scenery files), and
// the driving scene's own: the goods handed over at the start ("SendItem1") and the sky view
// ("SkyCamera"). Models are loaded by name ("Mesh/house_a"); a missing model is logged by the loader
// and that part draws nothing. Streets, crossings and rails are made by code along their paths.
//
//   Road/Street        path, width 8, lanes 2, pavement 2, kerb true
//   Road/Zebra         width 8, depth 4
//   Road/LevelCrossing width 8: a plank floor and two barriers
//   Rail/Track         path
//   Scenery/Ground     size [x, z]
//   Scenery/House      style a | b | c;  Scenery/Tree  style round | pine;  Scenery/Lamp
//   Traffic/Car        path, speed 5, delay 1, skin 0..3 (random when absent)
//   Traffic/Train      path, speed 5, delay 1, wagons 3
//   Trigger/Delivery   size [8, 3], side 9: the shop beside the road, the stop across it
//
// Paths are named as resources under "Path/" ("level_01" or "Path/level_01"); the geometry made along
// them lies in their own coordinates, which are the level's (the object stands at the origin).

#include <string>
#include <vector>

namespace roadlet {

class DrivingTemplates {
public:
    // The crossing cars' looks, by skin index.
    static const std::vector<std::string>& trafficModels();
    // The player's car models, one per garage car level (index = level - 1).
    static std::string playerCarModel(int carLevel);

    static void registerAll();
};

} // namespace roadlet
