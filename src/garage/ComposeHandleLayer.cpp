#include "garage/ComposeHandleLayer.h"

#include "core/Trace.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "garage/AdGate.h"
#include "garage/GaragePanelViews.h"
#include "garage/Menu.h"
#include "garage/Model_AbleComposeAni.h"
#include "garage/Model_AddEleBtn.h"
#include "garage/Model_ComposeElement.h"
#include "garage/Model_GiftAddEle.h"
#include "garage/Model_GiftRandom.h"
#include "garage/Model_ShowComposeEle.h"
#include "garage/UI_TIP.h"
#include "state/Economy.h"
#include "state/G.h"
#include "ui/Pool.h"
#include "ui/UIPanelManager.h"
#include "ui/Utils.h"

#include <cmath>
#include <string>

namespace roadlet {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kElementPool = "composeElement";
constexpr const char* kHintPool = "ableComposeAni";
constexpr const char* kGiftBoxPool = "gift_OneEle";
constexpr const char* kRandomGiftPool = "gift_Random";
constexpr const char* kGiftBoxTimer = "addElementGift";
constexpr const char* kRandomGiftTimer = "showRandomGift";
constexpr float kLiftedScale = 1.12f;

Model_ComposeElementBase* pieceOf(const GameObject* object) {
    return object != nullptr ? object->getComponent<Model_ComposeElementBase>() : nullptr;
}

Model_ComposeElement* carOf(const GameObject* object) {
    return object != nullptr ? object->getComponent<Model_ComposeElement>() : nullptr;
}

bool validPosition(int row, int column) {
    return row >= 0 && row < ComposeHandleLayer::MAX_ROW && column >= 0 &&
           column < ComposeHandleLayer::MAX_COLUMN;
}

} // namespace

// ---------------------------------------------------------------- life

void ComposeHandleLayer::OnEnable() {
    double now = engine::Time::time();
    if (!IsInvoking(kGiftBoxTimer)) {
        m_NextGiftBoxAt = now + G::GIFT_1_SHOW_INTERVAL;
        InvokeRepeating(kGiftBoxTimer, G::GIFT_1_SHOW_INTERVAL, G::GIFT_1_SHOW_INTERVAL, [this] {
            m_NextGiftBoxAt = engine::Time::time() + G::GIFT_1_SHOW_INTERVAL;
            addElementGift();
        });
    }
    if (!IsInvoking(kRandomGiftTimer)) {
        m_NextRandomGiftAt = now + G::GIFT_2_SHOW_INTERVAL;
        InvokeRepeating(kRandomGiftTimer, G::GIFT_2_SHOW_INTERVAL, G::GIFT_2_SHOW_INTERVAL, [this] {
            m_NextRandomGiftAt = engine::Time::time() + G::GIFT_2_SHOW_INTERVAL;
            showRandomGift();
        });
    }
}

void ComposeHandleLayer::OnDisable() {
    CancelInvoke();
}

void ComposeHandleLayer::Start() {
    raycastInCanvas = nullptr;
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

Vector2 ComposeHandleLayer::pointerInBoardUnits() const {
    return Utils::ScreenPointToLocal(m_SelfUI, engine::Input::pointerPosition());
}

double ComposeHandleLayer::nextGiftBoxIn() const {
    return IsInvoking(kGiftBoxTimer) ? m_NextGiftBoxAt - engine::Time::time() : -1.0;
}

double ComposeHandleLayer::nextRandomGiftIn() const {
    return IsInvoking(kRandomGiftTimer) ? m_NextRandomGiftAt - engine::Time::time() : -1.0;
}

// ---------------------------------------------------------------- layout

void ComposeHandleLayer::updateMap() {
    m_ComposeMapUnitCount = std::clamp(G::player.hasMapUnitCount(), 1, MAX_MAP_UNIT_COUNT);
    int count = m_ComposeMapUnitCount;
    m_ComposeMapColumn = (count - 1) / 3 + 1;
    m_ComposeMapRow = (count - 1) / m_ComposeMapColumn + 1;
    int mapWidth = m_MapUI != nullptr ? static_cast<int>(m_MapUI->rect().width) : MAX_COLUMN * 270;
    int mapTop = m_MapUI != nullptr ? static_cast<int>(m_MapUI->anchoredPosition().y) : MAX_ROW * 270;
    m_ComposeMapStartX = (mapWidth - m_ComposeMapUnitWidth * m_ComposeMapColumn) / 2;
    m_ComposeMapStartY = mapTop;
    int last = count % m_ComposeMapColumn;
    m_ComposeMapLastRowStartX =
        last != 0 ? (mapWidth - last * m_ComposeMapUnitWidth) / 2 : m_ComposeMapStartX;
    extendMap();
}

void ComposeHandleLayer::extendMap() {
    for (int i = 0; i < m_ComposeMapUnitCount; ++i) {
        GameObject* cell = i < static_cast<int>(m_MapUnitList.size())
                               ? m_MapUnitList[static_cast<std::size_t>(i)].get()
                               : nullptr;
        if (cell == nullptr) {
            cell = m_MapUnitTemplate.instantiate(m_SelfUI);
            cell->setName("mapUnit" + std::to_string(i));
            cell->transform().setLocalScale(Vector3::one());
            if (i < static_cast<int>(m_MapUnitList.size())) {
                m_MapUnitList[static_cast<std::size_t>(i)] = cell;
            } else {
                m_MapUnitList.emplace_back(cell);
            }
        }
        // Cell backgrounds are the first children, beneath every car.
        cell->transform().setSiblingIndex(i);
        Vector2 p = convertGridToScreenPos(i / m_ComposeMapColumn, i % m_ComposeMapColumn);
        cell->transform().setLocalPosition(Vector3(p, 0.0f));
    }
}

Vector2 ComposeHandleLayer::convertGridToScreenPos(int row, int column) const {
    int startX = row + 1 == m_ComposeMapRow ? m_ComposeMapLastRowStartX : m_ComposeMapStartX;
    int x = startX + m_ComposeMapUnitWidth / 2 + column * m_ComposeMapUnitWidth;
    int y = m_ComposeMapStartY - m_ComposeMapUnitHeight / 2 - row * m_ComposeMapUnitHeight;
    return {static_cast<float>(x), static_cast<float>(y)};
}

ComposeHandleLayer::GridPos ComposeHandleLayer::convertScreenToGridPos(float x, float y) const {
    const auto width = static_cast<float>(m_ComposeMapUnitWidth);
    const auto height = static_cast<float>(m_ComposeMapUnitHeight);
    int row = static_cast<int>(std::floor((static_cast<float>(m_ComposeMapStartY) - y) / height));
    int lastCount = m_ComposeMapUnitCount % std::max(1, m_ComposeMapColumn);
    int column = 0;
    if (row == m_ComposeMapRow - 1 && lastCount != 0) {
        column = static_cast<int>(std::floor((x - static_cast<float>(m_ComposeMapLastRowStartX)) / width));
        if (column >= lastCount) {
            column = -1;
        }
    } else {
        column = static_cast<int>(std::floor((x - static_cast<float>(m_ComposeMapStartX)) / width));
    }
    return {row, column};
}

bool ComposeHandleLayer::isCell(int row, int column) const {
    return row >= 0 && column >= 0 && row < m_ComposeMapRow && column < m_ComposeMapColumn &&
           row * m_ComposeMapColumn + column < m_ComposeMapUnitCount;
}

ComposeHandleLayer::GridPos ComposeHandleLayer::getEmptyMapUnitGridPos() const {
    for (int row = 0; row < m_ComposeMapRow; ++row) {
        for (int column = 0; column < m_ComposeMapColumn; ++column) {
            if (isCell(row, column) && elementAt(row, column) == nullptr) {
                return {row, column};
            }
        }
    }
    return {-1, -1};
}

GameObject* ComposeHandleLayer::elementAt(int row, int column) const {
    if (!validPosition(row, column)) {
        return nullptr;
    }
    return m_ElementArr[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].get();
}

Model_ComposeElementBase* ComposeHandleLayer::pieceAt(int row, int column) const {
    return pieceOf(elementAt(row, column));
}

void ComposeHandleLayer::updateWillCreateEle() {
    G::WillCreateEleInfo info = G::GetWillCreateEleInfo();
    m_WillCreateEleLevel = info.level;
    G::setCurWillCreateEleLevel(info.level);
    if (Menu::instance != nullptr && Menu::instance->addComppseEleBtn != nullptr) {
        Menu::instance->addComppseEleBtn->updateData(info.level, info.price);
    }
}

void ComposeHandleLayer::InitComposeElements() {
    std::vector<Data_ComposeElement> saved = G::getComposeElementData();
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
            if (free.row < 0) {
                continue;
            }
            record.row = free.row;
            record.column = free.column;
        }
        addComposeElement(record, false, nullptr);
    }
}

// ---------------------------------------------------------------- placing

void ComposeHandleLayer::place(GameObject* element, int row, int column) {
    if (element->transform().parent() != m_SelfUI) {
        element->transform().setParent(m_SelfUI, false);
    }
    element->transform().setLocalPosition(Vector3(convertGridToScreenPos(row, column), 0.0f));
}

void ComposeHandleLayer::addComposeElement(const Data_ComposeElement& data, bool showAni,
                                           std::function<void()> finishCallback) {
    if (!validPosition(data.row, data.column) || data.level < 1 ||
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
    car->loadData(data, showAni, std::move(finishCallback));
    place(element, data.row, data.column);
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
    m_ElementArr[static_cast<std::size_t>(data.row)][static_cast<std::size_t>(data.column)] = element;
    if (!showAni) {
        element->transform().setLocalScale({0.2f, 0.2f, 0.2f});
        engine::Tweens::scale(&element->transform(), 1.0f, 0.2f);
    }
    saveDate();
}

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

void ComposeHandleLayer::removeComposeElement(GameObject* element) {
    Model_ComposeElementBase* piece = pieceOf(element);
    if (piece == nullptr) {
        return;
    }
    Pool::Remove(element);
    if (piece->m_Data && elementAt(piece->m_Data->row, piece->m_Data->column) == element) {
        m_ElementArr[static_cast<std::size_t>(piece->m_Data->row)]
                    [static_cast<std::size_t>(piece->m_Data->column)] = nullptr;
    }
    if (auto* car = dynamic_cast<Model_ComposeElement*>(piece)) {
        car->clear();
    } else {
        piece->m_Data.reset();
    }
}

void ComposeHandleLayer::moveSingleEle(GameObject* element, int row, int column) {
    Model_ComposeElementBase* piece = pieceOf(element);
    if (piece == nullptr || !validPosition(row, column)) {
        return;
    }
    if (piece->m_Data && elementAt(piece->m_Data->row, piece->m_Data->column) == element) {
        m_ElementArr[static_cast<std::size_t>(piece->m_Data->row)]
                    [static_cast<std::size_t>(piece->m_Data->column)] = nullptr;
    }
    piece->move(row, column);
    place(element, row, column);
    m_ElementArr[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = element;
}

void ComposeHandleLayer::replaceEle(GameObject* first, GameObject* second) {
    Model_ComposeElementBase* a = pieceOf(first);
    Model_ComposeElementBase* b = pieceOf(second);
    if (a == nullptr || b == nullptr || !a->m_Data || !b->m_Data) {
        return;
    }
    Data_ComposeElement was = *a->m_Data;
    a->move(b->m_Data->row, b->m_Data->column);
    b->move(was.row, was.column);
    m_ElementArr[static_cast<std::size_t>(a->m_Data->row)][static_cast<std::size_t>(a->m_Data->column)] =
        first;
    m_ElementArr[static_cast<std::size_t>(b->m_Data->row)][static_cast<std::size_t>(b->m_Data->column)] =
        second;
    place(first, a->m_Data->row, a->m_Data->column);
    place(second, b->m_Data->row, b->m_Data->column);
}

void ComposeHandleLayer::saveDate() {
    std::vector<Data_ComposeElement> cars;
    for (int row = 0; row < MAX_ROW; ++row) {
        for (int column = 0; column < MAX_COLUMN; ++column) {
            if (Model_ComposeElementBase* piece = pieceAt(row, column); piece != nullptr && piece->m_Data) {
                cars.push_back(*piece->m_Data);
            }
        }
    }
    G::saveComposeElementData(G::composeElementDataText(cars));
}

int ComposeHandleLayer::getGoldIncomeOfSecond() const {
    std::array<std::int32_t, MAX_MAP_UNIT_COUNT> levels{};
    for (int row = 0; row < MAX_ROW; ++row) {
        for (int column = 0; column < MAX_COLUMN; ++column) {
            Model_ComposeElementBase* piece = pieceAt(row, column);
            levels[static_cast<std::size_t>(row * MAX_COLUMN + column)] =
                piece != nullptr ? piece->level() : 0;
        }
    }
    return Economy::goldIncomeOfSecond(levels);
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

bool ComposeHandleLayer::randomAddComposeElementInInterFace(const BigInteger& costGold, int level,
                                                            int costDiamond) {
    if (costDiamond > 0 || costGold <= 0 || G::player.gold() >= costGold) {
        return randomAddComposeElement(costGold, level, costDiamond);
    }
    // Short of gold: the car is offered for a rewarded video.
    GridPos cell = freeCellOrTip();
    if (cell.row < 0 || m_CanTouch) {
        return false;
    }
    m_CanTouch = true;
    engine::Handle<ComposeHandleLayer> self(this);
    AdGate::ShowRewardedVideo(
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
            AdGate::EventLabel("vbutton_buy_car", "vbutton_buy_car");
            Trace::Log("看视频买车");
            // The cell was free when the video started; something may have landed there since.
            GridPos target = cell;
            if (!self->isCell(target.row, target.column) || self->elementAt(target.row, target.column) != nullptr) {
                target = self->freeCellOrTip();
            }
            if (target.row >= 0) {
                self->placeBoughtCar(target, level);
            }
        },
        [self] {
            if (!self) {
                return;
            }
            self->m_CanTouch = false;
            UI_TIP::Show("NO AVAILABLE VIDEOS!", 0.0f);
        });
    return true;
}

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
    element->transform().setAsLastSibling();
    // Lifted a little off the floor, so the player sees which car is in hand.
    engine::Tweens::kill(&element->transform());
    engine::Tweens::scale(&element->transform(), kLiftedScale, 0.08f)
        .setEase(engine::Ease::OutQuad)
        .setUpdate(true);

    for (int row = 0; row < m_ComposeMapRow; ++row) {
        for (int column = 0; column < m_ComposeMapColumn; ++column) {
            GameObject* other = elementAt(row, column);
            Model_ComposeElement* otherCar = carOf(other);
            if (otherCar == nullptr || other == element || otherCar->level() != car->level()) {
                continue;
            }
            GameObject* hint = Pool::Spawn(kHintPool, m_SelfUI);
            if (hint == nullptr) {
                continue;
            }
            hint->transform().setLocalScale(Vector3::one());
            hint->transform().setLocalPosition(other->transform().localPosition());
            hint->transform().setSiblingIndex(other->transform().siblingIndex());
            if (auto* mark = hint->getComponent<Model_AbleComposeAni>()) {
                mark->row = row;
                mark->column = column;
            }
            m_AbleCompseAniList.emplace_back(hint);
        }
    }
    if (Menu::instance != nullptr) {
        Menu::instance->showRevoveryObjAni();
    }
}

void ComposeHandleLayer::selectEleFinish() {
    for (const engine::Handle<GameObject>& hint : m_AbleCompseAniList) {
        if (hint) {
            Pool::Remove(hint.get());
        }
    }
    m_AbleCompseAniList.clear();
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

void ComposeHandleLayer::elementFinishMove(GameObject* selected) {
    Model_ComposeElement* car = carOf(selected);
    if (car == nullptr || !car->m_Data) {
        return;
    }
    std::vector<engine::RaycastHit> hits;
    engine::EventSystem::raycastAll(engine::Input::pointerPosition(), hits);
    Menu* menu = Menu::instance;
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
        } else if (menu != nullptr && menu->revoveryObj != nullptr &&
                   object->name() == menu->revoveryObj->name()) {
            removeComposeElement(selected);
            saveDate();
            return;
        } else if (menu != nullptr && menu->showCurUseEle != nullptr &&
                   object->name() == menu->showCurUseEle->gameObject()->name()) {
            replaceCurUseComposeElement(selected);
        }
    }

    if (cars.size() == 2 && !substituteHit) {
        GameObject* other = cars[0] == selected ? cars[1] : cars[0];
        Model_ComposeElement* otherCar = carOf(other);
        if (otherCar != nullptr && otherCar->m_Data) {
            int level = car->level();
            if (selected->name() == other->name() && level < G::MAX_COMPOSE_ELEMENT_LEVEL) {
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
            replaceEle(selected, other);
            return;
        }
    }

    selected->transform().setAsLastSibling();
    Vector2 at = pointerInBoardUnits();
    GridPos cell = convertScreenToGridPos(at.x, at.y);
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
        Menu::instance->updateNewbieGuide(-1);
    } else {
        G::setNewbieGuideStep(-1);
    }
}

void ComposeHandleLayer::composeNewElement(int level, int row, int column) {
    if (G::newbieGuideStep() != -1) {
        finishNewbieGuide();
    }
    int highLevel = level + 1;
    Data_ComposeElement record(row, column, highLevel);
    engine::Handle<ComposeHandleLayer> self(this);
    addComposeElement(record, true, [self, level, highLevel, record] {
        if (self) {
            self->onComposeFinished(level, highLevel, record);
        }
    });
    G::addComposeEleTimes(highLevel);
    G::addTaskDailyFinishNumAndUpdateState(G::TASK_DAILY_COMPOSE);
}

void ComposeHandleLayer::onComposeFinished(int level, int highLevel, Data_ComposeElement record) {
    if (highLevel > G::curMaxComposeEleLevel()) {
        G::setCurMaxComposeEleLevel(highLevel);
        UIPanelManager::Show<UIPanel>("unlockElePanel");
        if (Menu::instance != nullptr && Menu::instance->showCurUseEle != nullptr) {
            Menu::instance->showCurUseEle->replaceEle(highLevel);
        } else {
            G::setCurUseComposeEleLevel(highLevel);
        }
    }
    if (G::player.upgrade(Economy::mergeExp(level))) {
        auto* panel =
            dynamic_cast<UpgradeLevelPanelView*>(UIPanelManager::Show<UIPanel>("upgradeLevelPanel"));
        bool newCell = G::player.hasMapUnitCount() > m_ComposeMapUnitCount;
        if (newCell) {
            updateMap();
            moveElementByExtendMap();
        }
        if (panel != nullptr) {
            panel->updateRewardMapUnitUI(newCell);
        }
        Menu::_updateExp();
        return;
    }
    if (highLevel >= 4 && highLevel <= 27) {
        std::int64_t now = G::curTimeSecond();
        int r = engine::Random::shared().range(0, 10);
        if (r <= 1 && now - m_LastSkipUpgradeLevelTime > G::SHOW_SKIP_UPGRADE_MIN_INTERVAL) {
            m_LastSkipUpgradeLevelTime = now;
            auto* panel = dynamic_cast<SkipUpgradeLevelPanelView*>(
                UIPanelManager::Show<UIPanel>("skipUpgradeLevelPanel"));
            if (panel != nullptr) {
                panel->updateUI(record);
            }
        }
    }
}

std::vector<Model_ComposeElement*> ComposeHandleLayer::findAbleComposeEles() const {
    std::vector<Model_ComposeElement*> found;
    GameObject* dragged = m_SelectElement.get();
    for (int level = 1; level <= G::curMaxComposeEleLevel(); ++level) {
        found.clear();
        for (int row = 0; row < m_ComposeMapRow; ++row) {
            for (int column = 0; column < m_ComposeMapColumn; ++column) {
                GameObject* element = elementAt(row, column);
                Model_ComposeElement* car = carOf(element);
                if (car == nullptr || element == dragged || car->level() != level) {
                    continue;
                }
                found.push_back(car);
                if (found.size() == 2) {
                    return found;
                }
            }
        }
    }
    found.clear();
    return found;
}

void ComposeHandleLayer::eleAutoCompose() {
    std::vector<Model_ComposeElement*> pair = findAbleComposeEles();
    if (pair.size() < 2) {
        return;
    }
    Data_ComposeElement first = *pair[0]->m_Data;
    int level = first.level;
    for (auto it = pair.rbegin(); it != pair.rend(); ++it) {
        Model_ComposeElement* car = *it;
        int row = car->m_Data->row;
        int column = car->m_Data->column;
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
    composeNewElement(level, first.row, first.column);
}

void ComposeHandleLayer::moveElementByExtendMap() {
    std::vector<GameObject*> elements;
    for (auto& row : m_ElementArr) {
        for (auto& cell : row) {
            if (GameObject* element = cell.get()) {
                elements.push_back(element);
            }
            cell = nullptr;
        }
    }
    std::size_t next = 0;
    for (int row = 0; row < m_ComposeMapRow && next < elements.size(); ++row) {
        for (int column = 0; column < m_ComposeMapColumn && next < elements.size(); ++column) {
            if (isCell(row, column)) {
                moveSingleEle(elements[next++], row, column);
            }
        }
    }
}

// ---------------------------------------------------------------- gifts

void ComposeHandleLayer::addElementGift() {
    if (G::newbieGuideStep() != -1) {
        return;
    }
    GridPos cell = getEmptyMapUnitGridPos();
    if (cell.row < 0) {
        return;
    }
    GameObject* box = Pool::Spawn(kGiftBoxPool, m_SelfUI);
    auto* gift = box != nullptr ? box->getComponent<Model_GiftAddEle>() : nullptr;
    if (gift == nullptr) {
        return;
    }
    box->transform().setLocalScale({0.5f, 0.5f, 1.0f});
    box->transform().setAsLastSibling();
    gift->loadData(Data_ComposeElement(cell.row, cell.column, -1), false, nullptr);
    Vector2 at = convertGridToScreenPos(cell.row, cell.column);
    float top = m_SelfUI != nullptr ? m_SelfUI->rect().height : 1920.0f;
    box->transform().setLocalPosition({at.x, top, 0.0f});
    engine::Transform* boxTransform = &box->transform();
    engine::Tweens::localMoveY(boxTransform, at.y + static_cast<float>(m_ComposeMapUnitHeight) * 0.15f, 0.3f)
        .setUpdate(true)
        .onComplete([boxTransform] {
            engine::Tweens::sequence()
                .appendInterval(0.02f)
                .append(engine::Tweens::punchScale(boxTransform, {0.08f, -0.04f, 1.0f}, 1.0f, 4, 1.0f))
                .appendInterval(3.0f)
                .setLoops(-1)
                .setUpdate(true);
        });
    m_ElementArr[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] = box;
}

void ComposeHandleLayer::showRandomGift() {
    Trace::Log("漂浮箱 随机礼包");
    GameObject* object = Pool::Spawn(kRandomGiftPool, m_SelfUI);
    auto* gift = object != nullptr ? object->getComponent<Model_GiftRandom>() : nullptr;
    if (gift == nullptr) {
        return;
    }
    object->transform().setLocalScale({0.7f, 0.7f, 1.0f});
    object->transform().setAsLastSibling();
    float width = object->rectTransform()->rect().width;
    float canvasWidth = m_SelfUI != nullptr ? m_SelfUI->rect().width : 1080.0f;
    float canvasHeight = m_SelfUI != nullptr ? m_SelfUI->rect().height : 1920.0f;
    object->transform().setLocalPosition({canvasWidth - width * 0.7f * 0.5f, canvasHeight - 500.0f, 0.0f});
    gift->loadData(0);
}

// ---------------------------------------------------------------- guide

void ComposeHandleLayer::showNewbieGuide(GameObject* hand, engine::Transform* newParentTransform) {
    GameObject* first = elementAt(0, 0);
    if (hand == nullptr || first == nullptr) {
        return;
    }
    hand->transform().setPosition(first->transform().position());
    Vector3 along = m_SelfUI->transformPoint(first->transform().localPosition() +
                                             Vector3(static_cast<float>(m_ComposeMapUnitWidth), 0.0f, 0.0f));
    engine::Tweens::kill(&hand->transform());
    engine::Tweens::move(&hand->transform(), along, 1.5f).setLoops(-1, engine::LoopType::Restart);
    if (newParentTransform != nullptr) {
        for (GameObject* element : {elementAt(0, 0), elementAt(0, 1)}) {
            if (element != nullptr) {
                element->transform().setParent(newParentTransform, true);
            }
        }
    }
}

} // namespace roadlet
