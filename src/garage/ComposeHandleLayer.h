#pragma once
// The merge board: a grid of up to 3 rows by 4 columns of cells (as many as the player's level
// owns), the cars and gift boxes standing in them, and the player's hand on them: press a car, drag
// it, let go to merge it with an equal car, swap it with another, move it to an empty cell, throw it
// into the recycle bin or make it the driving car. The board also buys cars, merges by itself while
// the auto-merge runs, grows when the player's level brings new cells, and writes the board record
// after every change of what stands on it.
//
// Its parts: the grid's shape (BoardGrid), what stands where (BoardOccupancy, `m_ElementArr`), the
// gifts it hands out by itself (GiftDropper) and what a finished merge pays (MergeRewards).
//
// Units: the board's own (m_SelfUI's local space, pivot at its lower left corner, see BoardGrid).
// The garage screen scales the board to fit the canvas.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"
#include "garage/BoardGrid.h"
#include "garage/BoardOccupancy.h"
#include "garage/GiftDropper.h"
#include "garage/MergeRewards.h"
#include "state/BigInteger.h"
#include "state/Data_ComposeElement.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace roadlet {

class Model_ComposeElement;
class Model_ComposeElementBase;

class ComposeHandleLayer : public engine::Component {
public:
    static constexpr int MAX_COLUMN = BoardGrid::MAX_COLUMN;
    static constexpr int MAX_ROW = BoardGrid::MAX_ROW;
    static constexpr int MAX_MAP_UNIT_COUNT = BoardGrid::MAX_MAP_UNIT_COUNT;
    static constexpr int m_ComposeMapUnitWidth = BoardGrid::CELL_SIZE;
    static constexpr int m_ComposeMapUnitHeight = BoardGrid::CELL_SIZE;
    // The tag every car object carries (gift boxes do not).
    static constexpr const char* kElementTag = "composeElement";
    static constexpr const char* kSubstituteName = "composeElementSubstitute";

    using GridPos = BoardGrid::GridPos;

    // The current layout, and its numbers under the names the rest of the garage reads.
    BoardGrid m_Grid;
    const int& m_ComposeMapRow = m_Grid.rows();
    const int& m_ComposeMapColumn = m_Grid.columns();
    const int& m_ComposeMapStartX = m_Grid.startX();
    const int& m_ComposeMapLastRowStartX = m_Grid.lastRowStartX();
    const int& m_ComposeMapStartY = m_Grid.startY();
    const int& m_ComposeMapUnitCount = m_Grid.cellCount();

    // Hits of other canvases are not the board's business.
    engine::Canvas* raycastInCanvas = nullptr;
    engine::RectTransform* m_MapUI = nullptr;
    engine::RectTransform* m_SelfUI = nullptr;
    engine::Prefab m_MapUnitTemplate;
    BoardOccupancy m_ElementArr;
    std::vector<engine::Handle<engine::GameObject>> m_MapUnitList;
    engine::Handle<engine::GameObject> m_SelectElement;
    engine::Handle<engine::GameObject> m_SubstituteEle;
    int m_WillCreateEleLevel = 1;
    std::vector<engine::Handle<engine::GameObject>> m_AbleCompseAniList;
    bool m_CanTouch = false;

    // ---- what the rest of the garage calls
    // The buy button: a car of the offered level into the first empty cell; short of gold, the car
    // is offered for a rewarded video instead. True when a car was placed or a video asked for.
    bool randomAddComposeElementInInterFace(const BigInteger& costGold, int level, int costDiamond);
    // The shop and the random gift: a car into the first empty cell for gold or diamonds (or free).
    bool randomAddComposeElement(const BigInteger& costGold, int level, int costDiamond);
    void addComposeElement(const Data_ComposeElement& data, bool showAni,
                           std::function<void()> finishCallback);
    // Raises the car at the record's cell by one level (the record follows).
    void upgradeComposeElement(Data_ComposeElement& data, bool showAni, std::function<void()> finishCallback);
    int getGoldIncomeOfSecond() const;
    // Writes the board record; nothing until the saved cars stand on the board, so that a board that
    // never got to load its record cannot overwrite it.
    void saveDate();
    void showNewbieGuide(engine::GameObject* hand, engine::Transform* newParentTransform);
    void eleAutoCompose();

    // ---- the player's hand
    void selectEle(engine::GameObject* car);
    void selectEleFinish();

    // ---- layout
    void updateMap();
    void extendMap();
    void updateWillCreateEle();
    void InitComposeElements();
    engine::Vector2 convertGridToScreenPos(int row, int column) const;
    GridPos convertScreenToGridPos(float x, float y) const;
    GridPos getEmptyMapUnitGridPos() const;
    // A position of the current layout that is one of the owned cells.
    bool isCell(int row, int column) const { return m_Grid.isCell(row, column); }
    engine::GameObject* elementAt(int row, int column) const { return m_ElementArr.at(row, column); }
    Model_ComposeElementBase* pieceAt(int row, int column) const { return m_ElementArr.pieceAt(row, column); }
    // The board's size in its own units.
    float boardWidth() const;
    float boardHeight() const;

    // ---- board changes
    void composeNewElement(int level, int row, int column);
    // Repacks everything row-major into the current layout (after it grew).
    void moveElementByExtendMap();
    // Lays out the cells the player's level owns if that is more than the board has; true if it grew.
    bool growToOwnedCells();
    void addElementGift() { m_Gifts.dropGiftBox(); }
    void showRandomGift() { m_Gifts.launchRandomGift(); }
    void removeComposeElement(engine::GameObject* element);
    void replaceCurUseComposeElement(engine::GameObject* car);

    // The pointer in board units.
    engine::Vector2 pointerInBoardUnits() const;
    // Seconds until the next gift box and the next floating gift (while the board is enabled).
    double nextGiftBoxIn() const { return m_Gifts.nextGiftBoxIn(); }
    double nextRandomGiftIn() const { return m_Gifts.nextRandomGiftIn(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void elementFinishMove(engine::GameObject* selected);
    // A car moves into an empty cell.
    void moveSingleEle(engine::GameObject* element, int row, int column);
    // Two cars trade cells.
    void replaceEle(engine::GameObject* first, engine::GameObject* second);
    // Puts an object on the spot of a grid position (the piece's record is not touched).
    void place(engine::GameObject* element, int row, int column);
    void finishNewbieGuide();
    bool placeBoughtCar(GridPos cell, int level);
    // The first free cell, or (-1, -1) with the tip "NO EMPTY POS".
    GridPos freeCellOrTip() const;
    // The cars of that level on the owned cells, row-major, leaving out `except`.
    std::vector<Model_ComposeElement*> carsOfLevel(int level, const engine::GameObject* except) const;
    // The lowest pair of equal cars that are not in hand, row-major; empty when there is none.
    std::vector<Model_ComposeElement*> findAbleComposeEles() const;
    bool inCanvas(const engine::GameObject* object) const;
    void showMergeHints(const engine::GameObject* pressed, int level);
    void clearMergeHints();

    GiftDropper m_Gifts{*this};
    MergeRewards m_Rewards{*this};
    // The saved cars stand on the board: from now on its record may be written.
    bool m_Loaded = false;
};

} // namespace roadlet
