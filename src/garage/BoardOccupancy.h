#pragma once
// What stands in each of the board's 3 x 4 grid positions: a car, a falling gift box, or nothing.
// Every piece's record names the position it stands in; entering, moving and swapping keep the two
// in step, so the records can be saved as they are.

#include "engine/GameObject.h"
#include "garage/BoardGrid.h"
#include "state/Data_ComposeElement.h"

#include <array>
#include <cstdint>
#include <vector>

namespace roadlet {

class Model_ComposeElementBase;

class BoardOccupancy {
public:
    // What stands there; null for nothing and for positions off the grid.
    engine::GameObject* at(int row, int column) const;
    Model_ComposeElementBase* pieceAt(int row, int column) const;
    bool occupied(int row, int column) const { return at(row, column) != nullptr; }

    // Enters a piece at the position its record names, in place of whatever stood there.
    void put(engine::GameObject* object);
    // Empties the position the piece's record names, if this piece is the one standing there.
    void clear(const engine::GameObject* object);
    // The piece leaves its position for (row, column) and its record follows.
    void move(engine::GameObject* object, int row, int column);
    // Two pieces trade positions, records and all.
    void swap(engine::GameObject* first, engine::GameObject* second);
    // Everything that stands on the board, row-major; every position is empty afterwards.
    std::vector<engine::GameObject*> takeAll();

    // The records of the occupied positions, row-major (a gift box with level -1).
    std::vector<Data_ComposeElement> records() const;
    // The level in each position, row-major: 0 for nothing, -1 for a gift box.
    std::array<std::int32_t, BoardGrid::MAX_MAP_UNIT_COUNT> levels() const;

private:
    engine::Handle<engine::GameObject>& slot(int row, int column);

    std::array<std::array<engine::Handle<engine::GameObject>, BoardGrid::MAX_COLUMN>, BoardGrid::MAX_ROW>
        m_Cells;
};

} // namespace roadlet
