#pragma once
// The driving HUD as the game lays it out on the 720 x 1280 canvas: the delivery bar and the
// count-down at the top, the level tip and the tips in the middle, the touch hint and the speed
// gauge at the bottom, the menu layer (logo, garage, sign-in, rank, free diamonds, sound) over it
// before the first touch, and the layers for the garage's extras, the panels and the tips.
//
// It is built once, on the garage scene's UI root, so that both modes share it (see HUD.h): the
// driving views sit beneath the garage screen and are hidden while it shows; the panel and tip
// layers sit above everything.

namespace roadlet {

class HUD;
class UICanvas;

HUD* buildHud(UICanvas& ui);

// The speed gauge's cells, as its plate picture has room for them.
inline constexpr int kHudGaugeCells = 10;
// The delivery bar's cells: the most parcels a level asks for.
inline constexpr int kHudStorageCells = 5;

} // namespace roadlet
