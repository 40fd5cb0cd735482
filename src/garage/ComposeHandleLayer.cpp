/*
 * Runs the garage board of cars: it lays out the owned cells, restores saved cars, places bought
 * ones and lets the player drag them to move, swap, merge or bin them. m_Grid turns cell numbers
 * into positions, and m_ElementArr records which piece stands where and is written out by
 * saveDate. A press calls selectEle, LateUpdate follows the pointer, and selectEleFinish passes
 * the drop to elementFinishMove, which decides what becomes of the car. Merges by hand and
 * automatic ones both end in composeNewElement. updateMap has to run before cars are placed, since
 * their positions come from its grid.
 */
#include "garage/ComposeHandleLayer.h"

#include "ads/MobileManager.h"
#include "ads/TarvoAds.h"
#include "ads/TarvoVideoAd.h"
#include "core/Trace.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Tween.h"
#include "garage/Menu.h"
#include "garage/Model_AbleComposeAni.h"
#include "garage/Model_AddEleBtn.h"
#include "garage/Model_ComposeElement.h"
#include "garage/Model_ShowComposeEle.h"
#include "garage/UI_TIP.h"
#include "state/Economy.h"
#include "state/G.h"
#include "ui/Pool.h"
#include "ui/Utils.h"

#include <string>

namespace roadlet {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Doubles as the start of a car's object name: a level 3 car is called composeElement3.
constexpr const char* kElementPool = "composeElement";
constexpr const char* kHintPool = "ableComposeAni";

// A car in hand is lifted a little off the floor, so the player sees which one it is.
constexpr float kLiftedScale = 1.12f;
constexpr float kLiftTime = 0.08f;
// A car placed without the merge animation grows in from a fifth of its size.
constexpr float kGrowInScale = 0.2f;
constexpr float kGrowInTime = 0.2f;
// The guide's hand slides from the first car to the second (one cell) again and again.
constexpr float kGuideSlideTime = 1.5f;

// Null passes straight through, so callers can feed it an empty cell or a failed spawn and test
// the result once.
Model_ComposeElement* carOf(const GameObject* object) {
    return object != nullptr ? object->getComponent<Model_ComposeElement>() : nullptr;
}

// The object, or one of its parts, is `whole`.
bool isPartOf(const GameObject* object, const GameObject* whole) {
    // A null `whole` matches nothing, so a scene without a menu, bin or showcase simply never
    // takes that branch of a drop.
    return whole != nullptr && object->transform().isChildOf(&whole->transform());
}

} // namespace

// ---------------------------------------------------------------- life

void ComposeHandleLayer::OnEnable() {
    m_Gifts.start();
}

void ComposeHandleLayer::OnDisable() {
    // Every timer of the board, the gifts' among them.
    CancelInvoke();
}

// The grid is built before the cars are loaded, because InitComposeElements looks up free cells
// and positions in it. The menu's callback holds a handle to the layer, so it does nothing once
// the layer is gone.
void ComposeHandleLayer::Start() {
    raycastInCanvas = nullptr;
    // The walk goes on to the root without stopping at the first match, so the outermost canvas is
    // the one kept.
    for (engine::Transform* t = transform(); t != nullptr; t = t->parent()) {
        if (auto* canvas = t->gameObject()->getComponent<engine::Canvas>()) {
            raycastInCanvas = canvas;
        }
    }
    updateMap();
    updateWillCreateEle();
    InitComposeElements();
    if (Menu::instance != nullptr) {
        engine::Handle<ComposeHandleLayer> self(this);
        Menu::instance->onTriggerAutoAction = [self] {
            if (self) {
                self->eleAutoCompose();
            }
        };
    }
}

// m_SelectElement is the whole drag state: while it is empty nothing happens here, and while it is
// set the car is either dropped or put under the pointer.
void ComposeHandleLayer::LateUpdate() {
    // After every Update of the frame, so a press the event system took this very frame is seen.
    GameObject* selected = m_SelectElement.get();
    if (selected == nullptr) {
        return;
    }
    // A release ends the drag, even one in the frame of the press (a quick tap), and so does a
    // pointer that is simply no longer down (its release went to another window, say).
    if (engine::Input::pointerReleased() || !engine::Input::pointerHeld()) {
        selectEleFinish();
        return;
    }
    selected->transform().setLocalPosition(Vector3(pointerInBoardUnits(), 0.0f));
}

// Gives the pointer in the local space of m_SelfUI, the same space in which cars and cell
// backgrounds have their local positions, so the two can be compared directly.
Vector2 ComposeHandleLayer::pointerInBoardUnits() const {
    return Utils::ScreenPointToLocal(m_SelfUI, engine::Input::pointerPosition());
}

// Without a board transform the fixed size from BoardGrid stands in; boardHeight does the same.
float ComposeHandleLayer::boardWidth() const {
    return m_SelfUI != nullptr ? m_SelfUI->rect().width : static_cast<float>(BoardGrid::BOARD_WIDTH);
}

float ComposeHandleLayer::boardHeight() const {
    return m_SelfUI != nullptr ? m_SelfUI->rect().height : static_cast<float>(BoardGrid::BOARD_HEIGHT);
}

// ---------------------------------------------------------------- layout

void ComposeHandleLayer::updateMap() {
    // Rebuilds the grid from the number of cells the player owns. Width and top edge are cut to
    // whole units, and BoardGrid's constants replace them when there is no map area.
    int areaWidth = m_MapUI != nullptr ? static_cast<int>(m_MapUI->rect().width) : BoardGrid::BOARD_WIDTH;
    int areaTop = m_MapUI != nullptr ? static_cast<int>(m_MapUI->anchoredPosition().y)
                                     : BoardGrid::MAX_ROW * BoardGrid::CELL_SIZE;
    m_Grid = BoardGrid(G::player.hasMapUnitCount(), areaWidth, areaTop);
    extendMap();
}

// Can be called again after the grid has grown: live backgrounds are reused, a dead handle is
// refilled at its own index and new ones are appended, so index i in m_MapUnitList stays the
// background of cell i. Each one is positioned anew, because a new grid may put the same cell
// elsewhere.
void ComposeHandleLayer::extendMap() {
    for (int i = 0; i < m_Grid.cellCount(); ++i) {
        auto index = static_cast<std::size_t>(i);
        GameObject* cell = index < m_MapUnitList.size() ? m_MapUnitList[index].get() : nullptr;
        if (cell == nullptr) {
            cell = m_MapUnitTemplate.instantiate(m_SelfUI);
            cell->setName("mapUnit" + std::to_string(i));
            cell->transform().setLocalScale(Vector3::one());
            if (index < m_MapUnitList.size()) {
                m_MapUnitList[index] = cell;
            } else {
                m_MapUnitList.emplace_back(cell);
            }
        }
        // Cell backgrounds are the first children, beneath every car.
        cell->transform().setSiblingIndex(i);
        GridPos at = m_Grid.positionOf(i);
        cell->transform().setLocalPosition(Vector3(convertGridToScreenPos(at.row, at.column), 0.0f));
    }
}

Vector2 ComposeHandleLayer::convertGridToScreenPos(int row, int column) const {
    BoardGrid::Point centre = m_Grid.centreOf(row, column);
    return {static_cast<float>(centre.x), static_cast<float>(centre.y)};
}

// Expects board units as pointerInBoardUnits returns them, not raw screen pixels. The result may
// lie outside the owned cells, so check it with isCell before using it.
ComposeHandleLayer::GridPos ComposeHandleLayer::convertScreenToGridPos(float x, float y) const {
    return m_Grid.cellAt(x, y);
}

// A negative row means that the board is full; callers test for that before using the column.
ComposeHandleLayer::GridPos ComposeHandleLayer::getEmptyMapUnitGridPos() const {
    return m_Grid.firstEmpty([this](int row, int column) { return m_ElementArr.occupied(row, column); });
}

// Keeps the three places that hold the offered level in step: this layer, G and the buy button
// with its price. placeBoughtCar calls it after counting the purchase, so the next offer takes
// that purchase into account.
void ComposeHandleLayer::updateWillCreateEle() {
    G::WillCreateEleInfo info = G::GetWillCreateEleInfo();
    m_WillCreateEleLevel = info.level;
    G::setCurWillCreateEleLevel(info.level);
    if (Menu::instance != nullptr && Menu::instance->addComppseEleBtn != nullptr) {
        Menu::instance->addComppseEleBtn->updateData(info.level, info.price);
    }
}

// ---------------------------------------------------------------- loading and saving

void ComposeHandleLayer::InitComposeElements() {
    std::vector<Data_ComposeElement> saved = G::getComposeElementData();
    // Goes through the save from the back. addComposeElement makes each car the last sibling, so
    // the first saved car ends up in front. If two records claim one cell, the later one in the
    // save keeps it and the earlier one moves.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
        Data_ComposeElement record = *it;
        if (record.level == -1) {
            continue; // a gift box that had not opened yet: its cell is free again
        }
        if (!isCell(record.row, record.column) || elementAt(record.row, record.column) != nullptr) {
            // Only a damaged or hand-edited save gets here; keep the car if there is room.
            GridPos free = getEmptyMapUnitGridPos();
            Trace::LogWarning("board: the saved car " + record.getString(",") +
                              (free.row < 0 ? " has no free cell and is dropped" : " moves to a free cell"));
            // The car is skipped here, and the save written at the end of loading no longer has
            // it.
            if (free.row < 0) {
                continue;
            }
            record.row = free.row;
            record.column = free.column;
        }
        addComposeElement(record, false, nullptr);
    }
    // The whole record at once, now that it is all on the board.
    m_Loaded = true;
    saveDate();
}

void ComposeHandleLayer::saveDate() {
    // addComposeElement saves after each car, also while the board is being loaded. Without this
    // gate the first restored car would overwrite the full save with a board of one.
    if (!m_Loaded) {
        return;
    }
    G::saveComposeElementData(G::composeElementDataText(m_ElementArr.records()));
}

// Adds up what stands in m_ElementArr. A car being dragged still counts, because it keeps its cell
// there until the drop is settled.
int ComposeHandleLayer::getGoldIncomeOfSecond() const {
    return Economy::goldIncomeOfSecond(m_ElementArr.levels());
}

// ---------------------------------------------------------------- placing

void ComposeHandleLayer::place(GameObject* element, int row, int column) {
    // A car lent to the guide's mask has another parent; it must come back under the board first,
    // since the position set next is in board units.
    if (element->transform().parent() != m_SelfUI) {
        element->transform().setParent(m_SelfUI, false);
    }
    element->transform().setLocalPosition(Vector3(convertGridToScreenPos(row, column), 0.0f));
}

// Puts a new car on the board for loading, buying and merging alike. With showAni the entrance is
// left to loadData; without it the car grows in here. A record that is off the grid or has a level
// outside 1 to MAX_COMPOSE_ELEMENT_LEVEL is refused, and then finishCallback does not run.
void ComposeHandleLayer::addComposeElement(const Data_ComposeElement& data, bool showAni,
                                           std::function<void()> finishCallback) {
    if (!BoardGrid::onGrid(data.row, data.column) || data.level < 1 ||
        data.level > G::MAX_COMPOSE_ELEMENT_LEVEL) {
        Trace::LogError("board: no car can stand at " + data.getString(","));
        return;
    }
    GameObject* element = Pool::Spawn(kElementPool, m_SelfUI);
    Model_ComposeElement* car = carOf(element);
    if (car == nullptr) {
        Trace::LogError("board: the car pool gave nothing");
        return;
    }
    element->setName(kElementPool + std::to_string(data.level));
    element->transform().setLocalScale(Vector3::one());
    // Must come before the put below, which is handed the object without a row or column and so
    // relies on the loaded record for the cell.
    car->loadData(data, showAni, std::move(finishCallback));
    place(element, data.row, data.column);
    // The press handler holds handles, not raw pointers, so a press that arrives after the layer
    // or the car is gone is ignored.
    engine::Handle<ComposeHandleLayer> self(this);
    engine::Handle<GameObject> handle(element);
    car->onDown.add(
        [self, handle] {
            if (self && handle) {
                self->selectEle(handle.get());
            }
        },
        this);
    element->transform().setAsLastSibling();
    m_ElementArr.put(element);
    if (!showAni) {
        element->transform().setLocalScale(Vector3::one() * kGrowInScale);
        engine::Tweens::scale(&element->transform(), 1.0f, kGrowInTime);
    }
    saveDate();
}

// Raises the level in the caller's own record as well as on the car, so after a call with level 4
// `data` holds 5. finishCallback runs at once, after the save, and is not run when there is
// nothing to upgrade.
void ComposeHandleLayer::upgradeComposeElement(Data_ComposeElement& data, bool /*showAni*/,
                                               std::function<void()> finishCallback) {
    GameObject* element = elementAt(data.row, data.column);
    Model_ComposeElement* car = carOf(element);
    if (car == nullptr || data.level >= G::MAX_COMPOSE_ELEMENT_LEVEL) {
        Trace::LogWarning("board: nothing to upgrade at " + data.getString(","));
        return;
    }
    data.level += 1;
    car->loadData(data, false, nullptr);
    element->setName(kElementPool + std::to_string(data.level));
    saveDate();
    if (finishCallback) {
        finishCallback();
    }
}

// Takes a car or another piece, such as a gift box, off the board and returns it to its pool. It
// does not save: the bin branch calls saveDate itself, and a merge saves when the new car is
// added. Callers that still need the record must copy it first, because it is cleared here.
void ComposeHandleLayer::removeComposeElement(GameObject* element) {
    auto* piece = element != nullptr ? element->getComponent<Model_ComposeElementBase>() : nullptr;
    if (piece == nullptr) {
        return;
    }
    Pool::Remove(element);
    m_ElementArr.clear(element);
    if (auto* car = dynamic_cast<Model_ComposeElement*>(piece)) {
        car->clear();
    } else {
        piece->m_Data.reset();
    }
}

void ComposeHandleLayer::moveSingleEle(GameObject* element, int row, int column) {
    m_ElementArr.move(element, row, column);
    place(element, row, column);
    saveDate();
}

// Each position is read back from the piece's own record after the swap, so picture and record
// agree.
void ComposeHandleLayer::replaceEle(GameObject* first, GameObject* second) {
    m_ElementArr.swap(first, second);
    for (GameObject* element : {first, second}) {
        if (auto* piece = element->getComponent<Model_ComposeElementBase>();
            piece != nullptr && piece->m_Data) {
            place(element, piece->m_Data->row, piece->m_Data->column);
        }
    }
    saveDate();
}

// Returns true if the player now owns more cells than the grid has. The grid must be rebuilt
// first, because moveElementByExtendMap takes the new cells from it.
bool ComposeHandleLayer::growToOwnedCells() {
    if (G::player.hasMapUnitCount() <= m_Grid.cellCount()) {
        return false;
    }
    updateMap();
    moveElementByExtendMap();
    return true;
}

// Empties the board and fills it again from cell 0 in the order takeAll gives, which closes gaps:
// three pieces scattered over the board end up in cells 0, 1 and 2.
void ComposeHandleLayer::moveElementByExtendMap() {
    std::vector<GameObject*> elements = m_ElementArr.takeAll();
    std::size_t next = 0;
    for (int i = 0; i < m_Grid.cellCount() && next < elements.size(); ++i) {
        GridPos at = m_Grid.positionOf(i);
        GameObject* element = elements[next++];
        m_ElementArr.move(element, at.row, at.column);
        place(element, at.row, at.column);
    }
    saveDate();
}

// ---------------------------------------------------------------- buying

bool ComposeHandleLayer::placeBoughtCar(GridPos cell, int level) {
    int carLevel = level == -1 ? m_WillCreateEleLevel : level;
    addComposeElement(Data_ComposeElement(cell.row, cell.column, carLevel), false, nullptr);
    G::addComposeElementBuyTimes(carLevel, 1);
    updateWillCreateEle();
    return true;
}

ComposeHandleLayer::GridPos ComposeHandleLayer::freeCellOrTip() const {
    GridPos cell = getEmptyMapUnitGridPos();
    if (cell.row < 0) {
        UI_TIP::Show("NO EMPTY POS", 0.0f);
    }
    return cell;
}

// Entry point for a purchase that may fall back on a video. With a price of 500 gold, a player
// holding 500 buys directly, while one holding 300 is offered the video. A diamond price goes
// straight to randomAddComposeElement and is not replaced by a video. True means that the request
// was taken up, not that a car has landed.
bool ComposeHandleLayer::randomAddComposeElementInInterFace(const BigInteger& costGold, int level,
                                                            int costDiamond) {
    if (costDiamond > 0 || costGold <= 0 || G::player.gold() >= costGold) {
        return randomAddComposeElement(costGold, level, costDiamond);
    }
    // Short of gold: the car is offered for a rewarded video.
    GridPos cell = freeCellOrTip();
    // m_CanTouch is true while a video offer is pending, so a second tap cannot start another.
    // Both callbacks set it back to false; a path that forgot to would block later offers.
    if (cell.row < 0 || m_CanTouch) {
        return false;
    }
    m_CanTouch = true;
    engine::Handle<ComposeHandleLayer> self(this);
    auto noVideo = [self] {
        if (!self) {
            return;
        }
        self->m_CanTouch = false;
        UI_TIP::Show("NO AVAILABLE VIDEOS!", 0.0f);
    };
    TarvoVideoAd* video = TarvoAds::videoAd();
    if (video == nullptr) {
        // No advertising root in this scene: as a host without a video.
        noVideo();
        return true;
    }
    video->Show(
        [self, cell, level](bool watched) {
            if (!self) {
                return;
            }
            self->m_CanTouch = false;
            if (!watched) {
                UI_TIP::Show("VIDEO PLAY FAILURE!", 0.0f);
                return;
            }
            G::addTaskDailyFinishNumAndUpdateState(G::TASK_DAILY_LOOKAD);
            MobileManager::EventLabel("vbutton_buy_car", "vbutton_buy_car");
            Trace::Log("看视频买车");
            // The cell was free when the video started; something may have landed there since.
            GridPos target = cell;
            if (!self->isCell(target.row, target.column) ||
                self->elementAt(target.row, target.column) != nullptr) {
                target = self->freeCellOrTip();
            }
            // The video is the payment, so the car is placed without touching gold. If the board
            // filled up meanwhile, freeCellOrTip has shown its tip and no car is added.
            if (target.row >= 0) {
                self->placeBoughtCar(target, level);
            }
        },
        noVideo);
    return true;
}

// Looks for a free cell before taking payment, so a full board costs the player nothing. Diamonds
// take precedence: if both prices are above zero, gold is not charged. With both at zero the car
// is free.
bool ComposeHandleLayer::randomAddComposeElement(const BigInteger& costGold, int level, int costDiamond) {
    GridPos cell = freeCellOrTip();
    if (cell.row < 0) {
        return false;
    }
    if (costDiamond > 0) {
        if (G::player.diamond() < costDiamond) {
            UI_TIP::Show("DIAMOND NO ENOUGH", 0.0f);
            return false;
        }
        G::player.setDiamond(G::player.diamond() - costDiamond);
    } else if (costGold > 0) {
        if (G::player.gold() < costGold) {
            UI_TIP::Show("GOLD NO ENOUGH", 0.0f);
            return false;
        }
        G::player.setGold(G::player.gold() - costGold);
    }
    return placeBoughtCar(cell, level);
}

// ---------------------------------------------------------------- dragging

bool ComposeHandleLayer::inCanvas(const GameObject* object) const {
    if (raycastInCanvas == nullptr) {
        return true;
    }
    return object->transform().isChildOf(raycastInCanvas->transform()) ||
           object == raycastInCanvas->gameObject();
}

// Starts a drag; a second press is ignored while a car is in hand. The pressed car follows the
// pointer, but m_ElementArr keeps it in its old cell until the drop, so a save during the drag
// still records it there.
void ComposeHandleLayer::selectEle(GameObject* element) {
    if (m_SelectElement) {
        return;
    }
    Model_ComposeElement* car = carOf(element);
    if (car == nullptr || !car->m_Data) {
        return;
    }
    // A car lent to the guide's mask comes home before it is dragged.
    if (element->transform().parent() != m_SelfUI) {
        element->transform().setParent(m_SelfUI, true);
    }
    Vector3 at = element->transform().localPosition();
    // A second car from the pool with the same record marks the place the dragged one left. It is
    // not put in m_ElementArr, so it is neither saved nor counted as a merge partner.
    if (GameObject* substitute = Pool::Spawn(kElementPool, m_SelfUI)) {
        substitute->setName(kSubstituteName);
        substitute->transform().setLocalScale(Vector3::one());
        substitute->transform().setAsLastSibling();
        substitute->transform().setLocalPosition(at);
        if (Model_ComposeElement* stand = carOf(substitute)) {
            stand->loadData(*car->m_Data, false, nullptr);
            stand->setIsSubstitute(true);
        }
        m_SubstituteEle = substitute;
    }
    m_SelectElement = element;
    // Comes after the substitute was made last sibling, so the car in hand is drawn in front of
    // it.
    element->transform().setAsLastSibling();
    // A car just placed may still be growing in; that tween would fight the lift over the scale.
    engine::Tweens::kill(&element->transform());
    engine::Tweens::scale(&element->transform(), kLiftedScale, kLiftTime)
        .setEase(engine::Ease::OutQuad)
        .setUpdate(true);
    showMergeHints(element, car->level());
    if (Menu::instance != nullptr) {
        Menu::instance->showRevoveryObjAni();
    }
}

void ComposeHandleLayer::showMergeHints(const GameObject* pressed, int level) {
    for (Model_ComposeElement* other : carsOfLevel(level, pressed)) {
        GameObject* hint = Pool::Spawn(kHintPool, m_SelfUI);
        if (hint == nullptr) {
            continue;
        }
        engine::Transform& under = other->gameObject()->transform();
        hint->transform().setLocalScale(Vector3::one());
        hint->transform().setLocalPosition(under.localPosition());
        // Taking the car's own index pushes the car one place up, so the hint lies directly
        // beneath it. The cell noted below lets eleAutoCompose find this hint if it merges that
        // car during the drag.
        hint->transform().setSiblingIndex(under.siblingIndex());
        if (auto* mark = hint->getComponent<Model_AbleComposeAni>()) {
            mark->row = other->m_Data->row;
            mark->column = other->m_Data->column;
        }
        m_AbleCompseAniList.emplace_back(hint);
    }
}

void ComposeHandleLayer::clearMergeHints() {
    for (const engine::Handle<GameObject>& hint : m_AbleCompseAniList) {
        if (hint) {
            Pool::Remove(hint.get());
        }
    }
    m_AbleCompseAniList.clear();
}

// Ends the drag in a fixed order. The car gets its normal scale back before the drop, which may
// return it to the pool. The substitute goes after the drop, because elementFinishMove compares
// the raycast hits with it.
void ComposeHandleLayer::selectEleFinish() {
    clearMergeHints();
    if (GameObject* selected = m_SelectElement.get()) {
        engine::Tweens::kill(&selected->transform());
        selected->transform().setLocalScale(Vector3::one());
        elementFinishMove(selected);
    }
    m_SelectElement = nullptr;
    if (GameObject* substitute = m_SubstituteEle.get()) {
        if (Model_ComposeElement* stand = carOf(substitute)) {
            stand->clear();
        }
        Pool::Remove(substitute);
    }
    m_SubstituteEle = nullptr;
    if (Menu::instance != nullptr) {
        Menu::instance->stopRevoveryObjAni();
    }
}

// Settles a drop in order of precedence: the bin ends it at once, then a single other car under
// the pointer means a merge or a swap, then a free cell means a move, and otherwise the car goes
// home.
void ComposeHandleLayer::elementFinishMove(GameObject* selected) {
    Model_ComposeElement* car = carOf(selected);
    if (car == nullptr || !car->m_Data) {
        return;
    }
    std::vector<engine::RaycastHit> hits;
    engine::EventSystem::raycastAll(engine::Input::pointerPosition(), hits);
    Menu* menu = Menu::instance;
    GameObject* bin = menu != nullptr ? menu->revoveryObj : nullptr;
    GameObject* showcase =
        menu != nullptr && menu->showCurUseEle != nullptr ? menu->showCurUseEle->gameObject() : nullptr;
    std::vector<GameObject*> cars;
    bool substituteHit = false;
    for (const engine::RaycastHit& hit : hits) {
        GameObject* object = hit.gameObject;
        if (object == nullptr || !inCanvas(object)) {
            continue;
        }
        if (object->compareTag(kElementTag)) {
            cars.push_back(object);
            substituteHit = substituteHit || object == m_SubstituteEle.get();
        } else if (isPartOf(object, bin)) {
            // Thrown away, for nothing.
            removeComposeElement(selected);
            saveDate();
            return;
        } else if (isPartOf(object, showcase)) {
            // There is no return here: the showcase takes over the car's level, and the car itself
            // still goes through the rest of the drop.
            replaceCurUseComposeElement(selected);
        }
    }

    // The car in hand lies under the pointer and is hit too, so two hits mean exactly one other
    // car. A hit on the substitute means the car is over its starting place, which is no merge.
    if (cars.size() == 2 && !substituteHit) {
        GameObject* other = cars[0] == selected ? cars[1] : cars[0];
        Model_ComposeElement* otherCar = carOf(other);
        if (otherCar != nullptr && otherCar->m_Data) {
            int level = car->level();
            if (otherCar->level() == level && level < G::MAX_COMPOSE_ELEMENT_LEVEL) {
                // Copied before the removals, which clear both records. Dropping a level 3 car on
                // another at row 1, column 2 removes both and puts a level 4 car at row 1, column
                // 2.
                Data_ComposeElement target = *otherCar->m_Data;
                removeComposeElement(selected);
                removeComposeElement(other);
                composeNewElement(level, target.row, target.column);
                return;
            }
            Model_ComposeElement* top = carOf(cars[0]);
            if (top != nullptr && top->level() >= G::MAX_COMPOSE_ELEMENT_LEVEL) {
                UI_TIP::Show("ALREADY MAXIMUM LEVEL", 0.0f);
            }
            selected->transform().setAsLastSibling();
            // Reached by cars of different levels and also by two at the maximum level, which
            // cannot merge: they trade cells.
            replaceEle(selected, other);
            return;
        }
    }

    selected->transform().setAsLastSibling();
    Vector2 at = pointerInBoardUnits();
    GridPos cell = convertScreenToGridPos(at.x, at.y);
    // The car's own cell still counts as occupied, by the car itself, so a drop there falls
    // through to the last line and snaps it back to the centre.
    if (isCell(cell.row, cell.column) && elementAt(cell.row, cell.column) == nullptr) {
        moveSingleEle(selected, cell.row, cell.column);
        return;
    }
    // Back to its own cell, which it never left on the board.
    place(selected, car->m_Data->row, car->m_Data->column);
}

void ComposeHandleLayer::replaceCurUseComposeElement(GameObject* element) {
    Model_ComposeElement* car = carOf(element);
    if (car == nullptr || Menu::instance == nullptr || Menu::instance->showCurUseEle == nullptr) {
        return;
    }
    Menu::instance->showCurUseEle->replaceEle(car->level());
}

// ---------------------------------------------------------------- merging

void ComposeHandleLayer::finishNewbieGuide() {
    if (Menu::instance != nullptr) {
        Menu::instance->updateNewbieGuide(G::GUIDE_FINISHED);
    } else {
        G::setNewbieGuideStep(G::GUIDE_FINISHED);
    }
}

// Finishes a merge whose two cars the caller has already removed, leaving the target cell free.
// `level` is that of the old cars: two of level 4 give a record of level 5, and the merge is
// counted under 5.
void ComposeHandleLayer::composeNewElement(int level, int row, int column) {
    if (G::newbieGuideStep() != G::GUIDE_FINISHED) {
        finishNewbieGuide();
    }
    Data_ComposeElement record(row, column, level + 1);
    engine::Handle<ComposeHandleLayer> self(this);
    // The reward waits for the new car's finish callback instead of being paid here, and is
    // dropped if the layer is gone by then.
    addComposeElement(record, true, [self, level, record] {
        if (self) {
            self->m_Rewards.pay(level, record);
        }
    });
    G::addComposeEleTimes(record.level);
    G::addTaskDailyFinishNumAndUpdateState(G::TASK_DAILY_COMPOSE);
}

// Searches the cells in grid order and skips empty ones and pieces that are not cars. Callers may
// read m_Data of the results, as these cars stand on the board.
std::vector<Model_ComposeElement*> ComposeHandleLayer::carsOfLevel(int level,
                                                                   const GameObject* except) const {
    std::vector<Model_ComposeElement*> found;
    for (int i = 0; i < m_Grid.cellCount(); ++i) {
        GridPos cell = m_Grid.positionOf(i);
        GameObject* element = elementAt(cell.row, cell.column);
        Model_ComposeElement* car = carOf(element);
        if (car != nullptr && element != except && car->level() == level) {
            found.push_back(car);
        }
    }
    return found;
}

// The lowest level with a pair wins, and within it the first two cars in cell order: levels 2, 1,
// 2, 2 give the first two of level 2. The car in the player's hand is left out, so an automatic
// merge cannot pull it away.
std::vector<Model_ComposeElement*> ComposeHandleLayer::findAbleComposeEles() const {
    for (int level = 1; level <= G::curMaxComposeEleLevel(); ++level) {
        std::vector<Model_ComposeElement*> found = carsOfLevel(level, m_SelectElement.get());
        if (found.size() >= 2) {
            found.resize(2);
            return found;
        }
    }
    return {};
}

void ComposeHandleLayer::eleAutoCompose() {
    std::vector<Model_ComposeElement*> pair = findAbleComposeEles();
    if (pair.size() < 2) {
        return;
    }
    // Copied now because the loop clears both cars' records; the merged car takes over this first
    // cell.
    Data_ComposeElement first = *pair[0]->m_Data;
    for (auto it = pair.rbegin(); it != pair.rend(); ++it) {
        Model_ComposeElement* car = *it;
        int row = car->m_Data->row;
        int column = car->m_Data->column;
        // If the player is dragging a car of this level, the merged cars carry hints. Those two
        // are removed with their cars, or they would go on marking cells whose car has gone; the
        // other hints stay until the drop.
        std::erase_if(m_AbleCompseAniList, [row, column](const engine::Handle<GameObject>& hint) {
            auto* mark = hint ? hint->getComponent<Model_AbleComposeAni>() : nullptr;
            if (mark != nullptr && mark->row == row && mark->column == column) {
                Pool::Remove(hint.get());
                return true;
            }
            return false;
        });
        removeComposeElement(car->gameObject());
    }
    composeNewElement(first.level, first.row, first.column);
}

// ---------------------------------------------------------------- guide

void ComposeHandleLayer::showNewbieGuide(GameObject* hand, engine::Transform* newParentTransform) {
    GameObject* first = elementAt(0, 0);
    if (hand == nullptr || first == nullptr) {
        return;
    }
    hand->transform().setPosition(first->transform().position());
    // The tween moves in world space, so the end point is converted from board units. It has to be
    // worked out before the cars change parent below, after which their local positions no longer
    // refer to the board.
    Vector3 along = m_SelfUI->transformPoint(first->transform().localPosition() +
                                             Vector3(static_cast<float>(BoardGrid::CELL_SIZE), 0.0f, 0.0f));
    engine::Tweens::kill(&hand->transform());
    engine::Tweens::move(&hand->transform(), along, kGuideSlideTime).setLoops(-1, engine::LoopType::Restart);
    if (newParentTransform != nullptr) {
        for (GameObject* element : {elementAt(0, 0), elementAt(0, 1)}) {
            if (element != nullptr) {
                element->transform().setParent(newParentTransform, true);
            }
        }
    }
}

} // namespace roadlet
