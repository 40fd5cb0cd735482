#pragma once

namespace roadlet {

// The two modes Manager_Scene switches between.
enum class SceneType : int {
    game = 0,
    merge = 1,
};

} // namespace roadlet
