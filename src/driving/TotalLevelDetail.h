#pragma once
// One authored level of the driving mode: its delivery bar, its texts, whether it may be drawn again
// at random, its path and scenery resources and its time limit.

#include <string>

namespace roadlet {

struct TotalLevelDetail {
    int id = 0;
    int storageNum = 0;
    std::string title;
    std::string tip;
    bool isInPool = false;
    // "Path/" + path and "Map/" + map.
    std::string path;
    std::string map;
    // Seconds; 0 or less: no limit.
    float countTime = 0.0f;
    bool operator==(const TotalLevelDetail&) const = default;
};

} // namespace roadlet
