#pragma once
// The game's panels: the one panel container of the run, on the garage scene, with every panel of
// both modes in its list, and what the playtest runner sees of them (the "panels" dump section and
// the `panel NAME` command).

namespace roadlet::app {

class SceneContext;

void buildPanelTable(SceneContext& context);

} // namespace roadlet::app
