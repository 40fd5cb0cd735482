// The player's hand on the board: what a car dropped somewhere does, with real pointer input.

#include "GarageFixture.h"

#include "engine/GameObject.h"
#include "garage/Model_AbleComposeAni.h"

#include <functional>
#include <tuple>

namespace roadlet::testing {
namespace {

// Presses, moves and releases the pointer over a built garage, then compares the cells, the saved
// record, the tips and the drag state. Tests that need a given player level or record store it
// before build, because the board is made from it. A drop changes the cell levels at once, while
// merge effects such as a new highest level come when the animation ends, so tests run some time
// before checking those. Targets take this fixture as a parameter to find their screen point.
class BoardDrag : public GarageTest {};

using Target = std::function<engine::Vector2(BoardDrag&)>;

// Returns a function and not a point: the case table is built before any board exists, and the
// same cell lies elsewhere on a board of another shape. The point is worked out after the case's
// own build.
Target cell(int row, int column) {
    return [row, column](BoardDrag& t) { return t.cellPoint(row, column); };
}
// Looked up by name at drop time, for the same reason: each case builds its garage anew.
Target object(const char* name) {
    return [name](BoardDrag& t) { return t.objectPoint(engine::GameObject::find(name)); };
}

// A cell and the level it should hold after the drop; 0 means empty.
struct Expect {
    int row;
    int column;
    int level;
};

// One drag from start to settled board. The record lists cars as row,column,level joined by |, so
// "0,0,3|0,1,5" is a level 3 car at (0, 0) and a level 5 beside it.
struct DragCase {
    const char* name;
    // Decides how many cells the board owns, and so its shape.
    int playerLevel;
    const char* record;
    int fromRow;
    int fromColumn;
    Target to;
    std::vector<Expect> after;
    // Null: the drop must add no tip at all.
    const char* tip;
    const char* savedAfter; // the record once the drop settled; null: unchanged
};

TEST_F(BoardDrag, WhatADroppedCarDoes) {
    // Level 28 is the top. Two 27s still merge, but two 28s only trade places, which leaves the
    // record reading the same, hence its null savedAfter. A drop outside the owned cells sends the
    // car home, and the showcase copies the car's level without taking the car.
    const DragCase cases[] = {
        {"two equal cars merge into the target's cell",
         1,
         "0,0,1|0,1,1",
         0,
         0,
         cell(0, 1),
         {{0, 0, 0}, {0, 1, 2}},
         nullptr,
         "0,1,2"},
        {"two 27s make a 28",
         9,
         "0,0,27|1,1,27",
         0,
         0,
         cell(1, 1),
         {{0, 0, 0}, {1, 1, 28}},
         nullptr,
         "1,1,28"},
        {"two 28s swap instead",
         1,
         "0,0,28|0,1,28",
         0,
         0,
         cell(0, 1),
         {{0, 0, 28}, {0, 1, 28}},
         "ALREADY MAXIMUM LEVEL",
         nullptr},
        {"different levels swap",
         1,
         "0,0,3|0,1,5",
         0,
         0,
         cell(0, 1),
         {{0, 0, 5}, {0, 1, 3}},
         nullptr,
         "0,0,5|0,1,3"},
        {"a 28 dropped on another level swaps with the tip",
         1,
         "0,0,28|0,1,5",
         0,
         0,
         cell(0, 1),
         {{0, 0, 5}, {0, 1, 28}},
         "ALREADY MAXIMUM LEVEL",
         "0,0,5|0,1,28"},
        {"an empty cell takes the car",
         1,
         "0,0,3",
         0,
         0,
         cell(1, 1),
         {{0, 0, 0}, {1, 1, 3}},
         nullptr,
         "1,1,3"},
        {"right of the partial last row the car goes home",
         2,
         "0,0,3",
         0,
         0,
         [](BoardDrag& t) { return t.cellPoint(2, 0) + engine::Vector2(180.0f, 0.0f); },
         {{0, 0, 3}},
         nullptr,
         nullptr},
        {"off the board the car goes home",
         1,
         "0,0,3|1,1,3",
         0,
         0,
         [](BoardDrag&) { return engine::Vector2(60, 400); },
         {{0, 0, 3}, {1, 1, 3}},
         nullptr,
         nullptr},
        {"the recycle bin takes it for nothing",
         1,
         "0,0,3|0,1,2",
         0,
         0,
         object("RecycleBin"),
         {{0, 0, 0}, {0, 1, 2}},
         nullptr,
         "0,1,2"},
        {"the showcase makes it the driving car",
         1,
         "0,0,3",
         0,
         0,
         object("Showcase"),
         {{0, 0, 3}},
         nullptr,
         nullptr},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        setPlayerLevel(c.playerLevel);
        saveBoard(c.record);
        // The highest level reached is already 28, so no merge in the table sets a new one and
        // brings its extra effects into the checks.
        store().setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 28);
        build();
        // Taken after build, so that whatever starting the garage saves or shows is not put down
        // to the drop.
        std::string before = savedBoard();
        int tipsBefore = static_cast<int>(tips().size());
        drag(cellPoint(c.fromRow, c.fromColumn), c.to(*this));
        // Long enough for the merge animation and the way home to finish; positions read earlier
        // could be those of a car still moving.
        run(1.0f);
        for (const Expect& e : c.after) {
            EXPECT_EQ(levelAt(e.row, e.column), e.level) << "at " << e.row << "," << e.column;
            // Null for a cell the car has left, where the level check above is enough.
            if (Model_ComposeElementBase* piece = board->pieceAt(e.row, e.column)) {
                // The car stands on the cell its record names.
                EXPECT_EQ(piece->transform()->localPosition().xy(),
                          board->convertGridToScreenPos(e.row, e.column));
                EXPECT_EQ(piece->m_Data->row, e.row);
                EXPECT_EQ(piece->m_Data->column, e.column);
            }
        }
        std::vector<std::string> shown = tips();
        if (c.tip != nullptr) {
            EXPECT_EQ(std::count(shown.begin(), shown.end(), c.tip), 1);
        } else {
            EXPECT_EQ(static_cast<int>(shown.size()), tipsBefore);
        }
        EXPECT_EQ(savedBoard(), c.savedAfter != nullptr ? c.savedAfter : before);
        // The hand is free again: no drag, no placeholder, no hints, the bin back to size.
        EXPECT_FALSE(board->m_SelectElement);
        EXPECT_FALSE(board->m_SubstituteEle);
        EXPECT_TRUE(board->m_AbleCompseAniList.empty());
        EXPECT_NEAR(menu->revoveryObj->transform().localScale().x, 1.0f, 1e-4f);
    }
}

// The showcase models are indexed by level minus one: a level 3 car lights entry 2 and turns off
// entry 0, the level 1 model.
TEST_F(BoardDrag, TheShowcaseTakesTheDroppedCarsLevel) {
    saveBoard("0,0,3");
    build();
    drag(cellPoint(0, 0), objectPoint(engine::GameObject::find("Showcase")));
    EXPECT_EQ(G::curUseComposeEleLevel(), 3);
    EXPECT_TRUE(menu->showCurUseEle->showEleObjectArr[2]->activeSelf());
    EXPECT_FALSE(menu->showCurUseEle->showEleObjectArr[0]->activeSelf());
}

// The bin and the showcase must be told by the object itself, not by its name. A drop on a
// namesake counts as a drop on the cell beneath, so the car moves to (1, 1).
TEST_F(BoardDrag, ANamesakeOfTheBinOrTheShowcaseTakesNoCar) {
    for (const char* name : {"RecycleBin", "Showcase"}) {
        SCOPED_TRACE(name);
        startOver();
        saveBoard("0,0,3");
        build();
        int driving = G::curUseComposeEleLevel();
        // Another object of the same name (a label, a panel's button) over the empty cell (1, 1).
        engine::Vector2 target = cellPoint(1, 1);
        engine::GameObject* namesake = engine::GameObject::createUI(name, UICanvas::Instance()->uiLayer);
        engine::RectTransform* rect = namesake->rectTransform();
        // Anchored to the lower left corner, the object's position can be given directly as the
        // screen point. The asserts after the frame confirm that it really covers the cell, since
        // otherwise the drag would prove nothing.
        rect->setAnchors({0, 0}, {0, 0});
        rect->setAnchoredPosition(target);
        rect->setSizeDelta({60, 60});
        namesake->addComponent<engine::Image>()->raycastTarget = true;
        frame();
        ASSERT_NEAR(objectPoint(namesake).x, target.x, 1.0f);
        ASSERT_NEAR(objectPoint(namesake).y, target.y, 1.0f);
        drag(cellPoint(0, 0), target);
        EXPECT_EQ(levelAt(1, 1), 3) << "moved, not thrown away";
        EXPECT_EQ(G::curUseComposeEleLevel(), driving);
        EXPECT_EQ(savedBoard(), "1,1,3");
    }
}

// Holds the button down over several frames to look at the state in mid-drag, which a whole drag
// call would already have cleared.
TEST_F(BoardDrag, PressingShowsThePlaceholderAndTheHintsWhileTheCarFollows) {
    setPlayerLevel(9);
    saveBoard("0,0,2|0,1,2|1,3,2|2,2,5");
    build();
    engine::Input::pressAt(cellPoint(0, 0));
    frame();
    engine::Input::moveTo(cellPoint(1, 1));
    frame();
    ASSERT_TRUE(board->m_SelectElement);
    engine::GameObject* substitute = board->m_SubstituteEle.get();
    ASSERT_NE(substitute, nullptr);
    EXPECT_EQ(substitute->name(), "composeElementSubstitute");
    EXPECT_EQ(substitute->transform().localPosition().xy(), board->convertGridToScreenPos(0, 0));
    EXPECT_FLOAT_EQ(substitute->getComponent<Model_ComposeElement>()->m_Icon->color.a, 0.8f);
    // One hint under each other level-2 car, just below it in the drawing order.
    std::vector<std::pair<int, int>> marked;
    // Cars at (0, 1) and (1, 3) match the dragged level 2. The level 5 at (2, 2) gets no hint, nor
    // does the dragged car's own cell.
    for (const auto& hint : board->m_AbleCompseAniList) {
        auto* mark = hint->getComponent<Model_AbleComposeAni>();
        marked.emplace_back(mark->row, mark->column);
        engine::GameObject* car = board->elementAt(mark->row, mark->column);
        EXPECT_EQ(hint->transform().siblingIndex() + 1, car->transform().siblingIndex());
    }
    EXPECT_EQ(marked, (std::vector<std::pair<int, int>>{{0, 1}, {1, 3}}));
    // The dragged car is under the finger and drawn on top; the bin has grown.
    engine::GameObject* dragged = board->m_SelectElement.get();
    engine::Vector2 at = board->pointerInBoardUnits();
    EXPECT_NEAR(dragged->transform().localPosition().x, at.x, 0.01f);
    // Siblings are drawn in order, so the last child lies on top.
    EXPECT_EQ(dragged->transform().siblingIndex(), dragged->transform().parent()->childCount() - 1);
    // The bin grows over time, so its full 1.3 scale is checked only after 0.3 s.
    run(0.3f);
    EXPECT_NEAR(menu->revoveryObj->transform().localScale().x, 1.3f, 1e-3f);
    // Another press while dragging changes nothing.
    board->selectEle(board->elementAt(1, 3));
    EXPECT_EQ(board->m_SelectElement.get(), dragged);
    // (1, 1) is empty, so letting go there is a plain move.
    engine::Input::releaseAt(cellPoint(1, 1));
    frame();
    EXPECT_EQ(levelAt(1, 1), 2);
    EXPECT_EQ(levelAt(0, 0), 0);
}

// The neighbour is an equal car, so a tap mistaken for a drop on it would merge the two. The merge
// counter staying at 0 shows that none happened.
TEST_F(BoardDrag, ATapOnACarLeavesItWhereItIs) {
    saveBoard("0,0,1|0,1,1");
    build();
    tap(cellPoint(0, 0));
    run(0.5f);
    EXPECT_EQ(levelAt(0, 0), 1);
    EXPECT_EQ(levelAt(0, 1), 1);
    EXPECT_FALSE(board->m_SelectElement);
    EXPECT_FALSE(board->m_SubstituteEle);
    EXPECT_EQ(G::getComposeEleTimesDetailed()[1], 0);
}

// The box reads as level -1, neither empty nor a car. A car dropped on it goes home instead of
// swapping, and the search for a free cell passes over it.
TEST_F(BoardDrag, AGiftBoxHoldsItsCell) {
    G::setNewbieGuideStep(-1);
    saveBoard("0,0,3");
    build();
    board->addElementGift();
    ASSERT_EQ(levelAt(0, 1), -1);
    run(0.5f); // it has landed
    drag(cellPoint(0, 0), cellPoint(0, 1));
    EXPECT_EQ(levelAt(0, 0), 3);
    EXPECT_EQ(levelAt(0, 1), -1);
    // The next buy skips its cell.
    EXPECT_EQ(board->getEmptyMapUnitGridPos(), (ComposeHandleLayer::GridPos{1, 0}));
}

// Checks one merge at two moments. The guide and the counters move on release, but the highest
// level is still 1 then and becomes 2 only after the animation; running time before the first
// checks would hide that order.
TEST_F(BoardDrag, TheFirstMergeFinishesTheGuideAndCountsEverywhere) {
    saveBoard("0,0,1|0,1,1");
    build();
    ASSERT_EQ(G::newbieGuideStep(), 0);
    drag(cellPoint(0, 0), cellPoint(0, 1));
    // At once: the guide, the merge count and the daily merge task.
    EXPECT_EQ(G::newbieGuideStep(), -1);
    // Indexed by the level of the cars merged, here 1, and not by the level made.
    EXPECT_EQ(G::getComposeEleTimesDetailed()[1], 1);
    EXPECT_EQ(G::getTaskDailyState()[G::TASK_DAILY_COMPOSE].curFinishTargetNum, 1);
    EXPECT_EQ(G::curMaxComposeEleLevel(), 1);
    // When the animation ends: the new highest level, its exp, the driving car.
    run(1.0f);
    EXPECT_EQ(G::curMaxComposeEleLevel(), 2);
    EXPECT_EQ(G::player.getExp(), 8);
    EXPECT_EQ(G::curUseComposeEleLevel(), 2);
    EXPECT_EQ(soundsPlayed("composeEle"), 1);
}

// The last car may be thrown away, and the board does not refill itself while running. The
// record's key stays in the store; the next start puts a level 1 car at (0, 0) and saves it.
TEST_F(BoardDrag, ThrowingAwayTheOnlyCarLeavesAnEmptyBoardUntilTheNextStart) {
    build();
    ASSERT_EQ(levelAt(0, 0), 1);
    drag(cellPoint(0, 0), objectPoint(menu->revoveryObj));
    EXPECT_EQ(levelAt(0, 0), 0);
    EXPECT_TRUE(store().hasKey(G::KEY_COMPOSE_ELEMENT_DATA));
    EXPECT_EQ(savedBoard(), "");
    restart();
    EXPECT_EQ(levelAt(0, 0), 1);
    EXPECT_EQ(savedBoard(), "0,0,1");
}

TEST_F(BoardDrag, AutoMergeTakesTheLowestPairIntoTheEarlierCell) {
    saveBoard("0,0,3|0,1,1|1,0,3|1,1,1");
    store().setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 3);
    build();
    // Both pairs could merge, and the 3s include the earliest cell, yet the lower level goes
    // first: the 1s at (0, 1) and (1, 1) become a 2 at (0, 1). The second call joins the 3s into a
    // 4 at (0, 0), leaving a 4 and a 2 with no partner.
    menu->onTriggerAutoAction();
    run(1.0f);
    EXPECT_EQ(levelAt(0, 0), 3);
    EXPECT_EQ(levelAt(0, 1), 2);
    EXPECT_EQ(levelAt(1, 0), 3);
    EXPECT_EQ(levelAt(1, 1), 0);
    menu->onTriggerAutoAction();
    run(1.0f);
    EXPECT_EQ(levelAt(0, 0), 4);
    EXPECT_EQ(levelAt(1, 0), 0);
    // Nothing left to merge: nothing happens.
    std::string before = savedBoard();
    menu->onTriggerAutoAction();
    run(1.0f);
    EXPECT_EQ(savedBoard(), before);
}

// Three equal cars with the first one in hand. The automatic merge has to pick the other two,
// although the held car's cell comes earliest.
TEST_F(BoardDrag, AutoMergeLeavesTheDraggedCarAlone) {
    saveBoard("0,0,1|0,1,1|1,0,1");
    build();
    engine::Input::pressAt(cellPoint(0, 0));
    frame();
    // The two waiting cars are both marked, so their hints must go when the merge uses them up.
    ASSERT_EQ(board->m_AbleCompseAniList.size(), 2u);
    menu->onTriggerAutoAction();
    // (0, 1) and (1, 0) merged; their hints went with them.
    EXPECT_TRUE(board->m_AbleCompseAniList.empty());
    EXPECT_EQ(levelAt(0, 1), 2);
    // Let go over its own cell, the car settles there again: the merge during the drag has not
    // disturbed it.
    engine::Input::releaseAt(cellPoint(0, 0));
    frame();
    EXPECT_EQ(levelAt(0, 0), 1);
}

} // namespace
} // namespace roadlet::testing
