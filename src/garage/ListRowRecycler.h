#pragma once
// The rows of one garage list: copies of the list's row template, handed to its recycling list
// view and taken back when they scroll out of sight, to be handed out again. A row keeps its
// widget (and whatever the widget holds) from one index to the next; the list callback fills it.

#include "engine/GameObject.h"
#include "engine/ListView.h"

#include <vector>

namespace roadlet {

class ListRowRecycler {
public:
    ListRowRecycler() = default;
    explicit ListRowRecycler(engine::Prefab rowTemplate) : m_Template(std::move(rowTemplate)) {}

    // A spare row made active again, else a new copy of the template in the list's content.
    engine::GameObject* NewListViewItem(engine::ListView& list);
    // A row that left the view: hidden and kept for the next NewListViewItem.
    void Release(engine::GameObject* row);
    // Rows made so far (shown and spare).
    int madeCount() const { return m_Made; }

private:
    engine::Prefab m_Template;
    std::vector<engine::Handle<engine::GameObject>> m_Spare;
    int m_Made = 0;
};

} // namespace roadlet
