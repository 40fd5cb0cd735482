#pragma once
// The merge board the garage's panels place cars on: the live garage screen's, or null while
// there is none.

namespace roadlet {

class ComposeHandleLayer;

ComposeHandleLayer* shopBoard();

} // namespace roadlet
