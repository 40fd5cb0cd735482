#pragma once
// The garage board as a screen of its own: the counters on top, the driving-car showcase, the
// merge board, and the speed, buy and recycle buttons under it, all run by a Menu. It loads the
// saved progress first (the design tables must be loaded), so it can be the first screen of the game.

namespace roadlet {

class Menu;
class UICanvas;

// Builds the screen on the UI layer of `ui` and returns its controller (null, logged, when the
// design tables are not loaded).
Menu* buildBoardScreen(UICanvas& ui);

// The board's scale on the 720-wide canvas: a full row of four 270-unit cells spans the width.
inline constexpr float kBoardScale = 720.0f / 1080.0f;
// The top of the grid, in board units from the bottom of the screen.
inline constexpr float kBoardGridTop = 1260.0f;

} // namespace roadlet
