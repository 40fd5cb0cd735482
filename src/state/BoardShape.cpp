/*
 * Works out the grid from the cell count alone; counts outside the range are clamped first, so
 * zero or less is treated as one cell.
 */
#include "state/BoardShape.h"

#include "state/Tuning.h"

#include <algorithm>

namespace roadlet {
namespace {
int clampedCount(int cellCount) {
    return std::clamp(cellCount, 1, Tuning::MAX_MAP_UNIT_COUNT);
}
} // namespace

int BoardShape::columns(int cellCount) {
    // Division rounded up: with three rows, 7 cells give 6 / 3 + 1 = 3 columns.
    return (clampedCount(cellCount) - 1) / Tuning::MAP_ROW_COUNT + 1;
}

int BoardShape::rows(int cellCount) {
    return (clampedCount(cellCount) - 1) / columns(cellCount) + 1;
}

bool BoardShape::isCell(int cellCount, int row, int column) {
    int width = columns(cellCount);
    return row >= 0 && column >= 0 && row < rows(cellCount) && column < width &&
           row * width + column < clampedCount(cellCount);
}

} // namespace roadlet
