#pragma once
// The garage board as a screen of its own: the counters on top, the driving-car showcase, the
// merge board, and the speed, buy and recycle buttons under it, all run by a Menu. It loads the
// design tables and the saved progress first, so it can be the first screen of the game.

namespace roadlet {

class Menu;

// Builds the screen on a new UI root and returns its controller (null when the tables are missing).
Menu* buildBoardScreen();

// The board's scale on the 720-wide canvas: a full row of four 270-unit cells spans the width.
inline constexpr float kBoardScale = 720.0f / 1080.0f;
// The top of the grid, in board units from the bottom of the screen.
inline constexpr float kBoardGridTop = 1260.0f;

} // namespace roadlet
