#pragma once
// The merge board: a grid of up to 3 rows by 4 columns of cells (as many as the player's level
// owns), the cars and gift boxes standing in them, and the player's hand on them: press a car, drag
// it, let go to merge it with an equal car, swap it with another, move it to an empty cell, throw it
// into the recycle bin or make it the driving car. The board also buys cars, merges by itself while
// the auto-merge runs, grows when the player's level brings new cells, drops gift boxes and sends
// the floating gift, and writes the board record after every change of what stands on it.
//
// Units: the board's own (m_SelfUI's local space, pivot at its lower left corner): a cell is 270
// wide, a full row of four 1080. The garage screen scales the board to fit the canvas.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"
#include "state/BigInteger.h"
#include "state/Data_ComposeElement.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace roadlet {

class Model_ComposeElement;
class Model_ComposeElementBase;

class ComposeHandleLayer : public engine::Component {
public:
    static constexpr int MAX_COLUMN = 4;
    static constexpr int MAX_ROW = 3;
    static constexpr int MAX_MAP_UNIT_COUNT = MAX_COLUMN * MAX_ROW;
    // The tag every car object carries (gift boxes do not).
    static constexpr const char* kElementTag = "composeElement";
    static constexpr const char* kSubstituteName = "composeElementSubstitute";

    struct GridPos {
        int row = -1;
        int column = -1;
        bool operator==(const GridPos&) const = default;
    };

    int m_ComposeMapRow = 0;
    int m_ComposeMapColumn = 0;
    int m_ComposeMapStartX = 0;
    int m_ComposeMapLastRowStartX = 0;
    int m_ComposeMapStartY = 0;
    int m_ComposeMapUnitWidth = 270;
    int m_ComposeMapUnitHeight = 270;
    // Hits of other canvases are not the board's business.
    engine::Canvas* raycastInCanvas = nullptr;
    engine::RectTransform* m_MapUI = nullptr;
    engine::RectTransform* m_SelfUI = nullptr;
    engine::Prefab m_MapUnitTemplate;
    std::array<std::array<engine::Handle<engine::GameObject>, MAX_COLUMN>, MAX_ROW> m_ElementArr;
    std::vector<engine::Handle<engine::GameObject>> m_MapUnitList;
    int m_ComposeMapUnitCount = 0;
    engine::Handle<engine::GameObject> m_SelectElement;
    engine::Handle<engine::GameObject> m_SubstituteEle;
    int m_WillCreateEleLevel = 1;
    std::vector<engine::Handle<engine::GameObject>> m_AbleCompseAniList;
    std::int64_t m_LastSkipUpgradeLevelTime = 0;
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
    bool isCell(int row, int column) const;
    engine::GameObject* elementAt(int row, int column) const;
    Model_ComposeElementBase* pieceAt(int row, int column) const;

    // ---- board changes
    void composeNewElement(int level, int row, int column);
    void moveElementByExtendMap();
    void addElementGift();
    void showRandomGift();
    void removeComposeElement(engine::GameObject* element);
    void replaceCurUseComposeElement(engine::GameObject* car);

    // The pointer in board units.
    engine::Vector2 pointerInBoardUnits() const;
    // Seconds until the next gift box and the next floating gift (while the board is enabled).
    double nextGiftBoxIn() const;
    double nextRandomGiftIn() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void elementFinishMove(engine::GameObject* selected);
    void replaceEle(engine::GameObject* first, engine::GameObject* second);
    void moveSingleEle(engine::GameObject* element, int row, int column);
    void place(engine::GameObject* element, int row, int column);
    void onComposeFinished(int level, int highLevel, Data_ComposeElement record);
    void finishNewbieGuide();
    bool placeBoughtCar(GridPos cell, int level);
    // The first free cell, or (-1, -1) with the tip "NO EMPTY POS".
    GridPos freeCellOrTip() const;
    std::vector<Model_ComposeElement*> findAbleComposeEles() const;
    bool inCanvas(const engine::GameObject* object) const;

    double m_NextGiftBoxAt = 0.0;
    double m_NextRandomGiftAt = 0.0;
};

} // namespace roadlet
