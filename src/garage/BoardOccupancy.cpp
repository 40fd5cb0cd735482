/*
 * Keeps a handle to the object in each grid position and changes it together with the row and
 * column in the piece's record. Methods given an object look up its piece component first and do
 * nothing when there is none. The record is the way back to the handle, so a caller must not
 * change a record's position itself before calling move or swap. slot() indexes without a range
 * check, so the grid test has to come before it.
 */
#include "garage/BoardOccupancy.h"

#include "garage/Model_ComposeElementBase.h"

namespace roadlet {
namespace {

Model_ComposeElementBase* pieceOf(const engine::GameObject* object) {
    return object != nullptr ? object->getComponent<Model_ComposeElementBase>() : nullptr;
}

} // namespace

engine::Handle<engine::GameObject>& BoardOccupancy::slot(int row, int column) {
    return m_Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

engine::GameObject* BoardOccupancy::at(int row, int column) const {
    if (!BoardGrid::onGrid(row, column)) {
        return nullptr;
    }
    return m_Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].get();
}

Model_ComposeElementBase* BoardOccupancy::pieceAt(int row, int column) const {
    return pieceOf(at(row, column));
}

void BoardOccupancy::put(engine::GameObject* object) {
    Model_ComposeElementBase* piece = pieceOf(object);
    if (piece == nullptr || !piece->m_Data || !BoardGrid::onGrid(piece->m_Data->row, piece->m_Data->column)) {
        return;
    }
    slot(piece->m_Data->row, piece->m_Data->column) = object;
}

void BoardOccupancy::clear(const engine::GameObject* object) {
    Model_ComposeElementBase* piece = pieceOf(object);
    // The comparison also proves that the position is on the grid: at() returns null for one that
    // is not, and object is not null here.
    if (piece != nullptr && piece->m_Data && object != nullptr &&
        at(piece->m_Data->row, piece->m_Data->column) == object) {
        slot(piece->m_Data->row, piece->m_Data->column) = nullptr;
    }
}

void BoardOccupancy::move(engine::GameObject* object, int row, int column) {
    Model_ComposeElementBase* piece = pieceOf(object);
    if (piece == nullptr || !BoardGrid::onGrid(row, column)) {
        return;
    }
    // This has to come before piece->move, because clear finds the old position through the
    // record.
    clear(object);
    piece->move(row, column);
    slot(row, column) = object;
}

void BoardOccupancy::swap(engine::GameObject* first, engine::GameObject* second) {
    Model_ComposeElementBase* a = pieceOf(first);
    Model_ComposeElementBase* b = pieceOf(second);
    if (a == nullptr || b == nullptr || !a->m_Data || !b->m_Data) {
        return;
    }
    // A copy, because a->move overwrites the position b needs. With first at (0, 1) and second at
    // (2, 3), b reads (0, 1) from here.
    Data_ComposeElement was = *a->m_Data;
    a->move(b->m_Data->row, b->m_Data->column);
    b->move(was.row, was.column);
    // Each put overwrites the other piece's old handle, so neither position needs clearing.
    put(first);
    put(second);
}

std::vector<engine::GameObject*> BoardOccupancy::takeAll() {
    std::vector<engine::GameObject*> taken;
    for (auto& row : m_Cells) {
        for (auto& cell : row) {
            if (engine::GameObject* object = cell.get()) {
                taken.push_back(object);
            }
            cell = nullptr;
        }
    }
    return taken;
}

std::vector<Data_ComposeElement> BoardOccupancy::records() const {
    std::vector<Data_ComposeElement> out;
    for (int row = 0; row < BoardGrid::MAX_ROW; ++row) {
        for (int column = 0; column < BoardGrid::MAX_COLUMN; ++column) {
            if (Model_ComposeElementBase* piece = pieceAt(row, column); piece != nullptr && piece->m_Data) {
                out.push_back(*piece->m_Data);
            }
        }
    }
    return out;
}

std::array<std::int32_t, BoardGrid::MAX_MAP_UNIT_COUNT> BoardOccupancy::levels() const {
    std::array<std::int32_t, BoardGrid::MAX_MAP_UNIT_COUNT> out{};
    std::size_t next = 0;
    for (int row = 0; row < BoardGrid::MAX_ROW; ++row) {
        for (int column = 0; column < BoardGrid::MAX_COLUMN; ++column) {
            Model_ComposeElementBase* piece = pieceAt(row, column);
            // Empty positions advance the index too, so (1, 2) is entry 6.
            out[next++] = piece != nullptr ? piece->level() : 0;
        }
    }
    return out;
}

} // namespace roadlet
