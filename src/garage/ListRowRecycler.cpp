/*
 * Reuses hidden list rows, the last released first, and instantiates the template only when no
 * usable one is left.
 */
#include "garage/ListRowRecycler.h"

namespace roadlet {

engine::GameObject* ListRowRecycler::NewListViewItem(engine::ListView& list) {
    while (!m_Spare.empty()) {
        engine::GameObject* row = m_Spare.back().get();
        m_Spare.pop_back();
        // A spare row may have been destroyed while hidden; it is dropped and the next one tried.
        if (row != nullptr && !row->destroyRequested()) {
            row->setActive(true);
            return row;
        }
    }
    ++m_Made;
    return m_Template.instantiate(list.content());
}

void ListRowRecycler::Release(engine::GameObject* row) {
    if (row == nullptr || row->destroyRequested()) {
        return;
    }
    row->setActive(false);
    m_Spare.emplace_back(row);
}

} // namespace roadlet
