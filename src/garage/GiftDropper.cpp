#include "garage/GiftDropper.h"

#include "core/Trace.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/Model_GiftAddEle.h"
#include "garage/Model_GiftRandom.h"
#include "state/G.h"
#include "ui/Pool.h"

namespace roadlet {
namespace {

using engine::Vector3;

constexpr const char* kGiftBoxPool = "gift_OneEle";
constexpr const char* kRandomGiftPool = "gift_Random";
// The board's timers, by the names of what they call.
constexpr const char* kGiftBoxTimer = "addElementGift";
constexpr const char* kRandomGiftTimer = "showRandomGift";

// A gift box is drawn at half its picture's size.
constexpr Vector3 kGiftBoxScale{0.5f, 0.5f, 1.0f};
// It falls from the top of the board in 0.3 s and comes to rest a little above its cell's centre,
// so it looks set down on the cell.
constexpr float kFallTime = 0.3f;
constexpr float kRestAboveCentre = 0.15f * static_cast<float>(BoardGrid::CELL_SIZE);
// Then, so it is noticed, a squash now and then: after a moment, a 1 s wobble every 3 s.
constexpr float kFirstWobbleAfter = 0.02f;
constexpr Vector3 kWobble{0.08f, -0.04f, 1.0f};
constexpr float kWobbleTime = 1.0f;
constexpr int kWobbleVibrato = 4;
constexpr float kWobbleElasticity = 1.0f;
constexpr float kWobblePause = 3.0f;

// The floating gift at 70 % of its picture, setting off this far below the top of the board.
constexpr Vector3 kRandomGiftScale{0.7f, 0.7f, 1.0f};
constexpr float kRandomGiftBelowTop = 500.0f;

// A pooled piece on top of everything on the board, at that scale; null if the pool gave nothing.
template <class Piece>
Piece* spawnOnTop(const char* pool, engine::Transform* board, Vector3 scale) {
    engine::GameObject* object = Pool::Spawn(pool, board);
    auto* piece = object != nullptr ? object->getComponent<Piece>() : nullptr;
    if (piece != nullptr) {
        object->transform().setLocalScale(scale);
        object->transform().setAsLastSibling();
    }
    return piece;
}

} // namespace

void GiftDropper::start() {
    arm(kGiftBoxTimer, G::GIFT_1_SHOW_INTERVAL, m_NextGiftBoxAt, &GiftDropper::dropGiftBox);
    arm(kRandomGiftTimer, G::GIFT_2_SHOW_INTERVAL, m_NextRandomGiftAt, &GiftDropper::launchRandomGift);
}

void GiftDropper::arm(const char* timer, float interval, double& nextAt, void (GiftDropper::*hand)()) {
    if (m_Board.IsInvoking(timer)) {
        return;
    }
    nextAt = engine::Time::time() + interval;
    m_Board.InvokeRepeating(timer, interval, interval, [this, interval, &nextAt, hand] {
        nextAt = engine::Time::time() + interval;
        (this->*hand)();
    });
}

double GiftDropper::nextGiftBoxIn() const {
    return m_Board.IsInvoking(kGiftBoxTimer) ? m_NextGiftBoxAt - engine::Time::time() : -1.0;
}

double GiftDropper::nextRandomGiftIn() const {
    return m_Board.IsInvoking(kRandomGiftTimer) ? m_NextRandomGiftAt - engine::Time::time() : -1.0;
}

void GiftDropper::dropGiftBox() {
    if (G::newbieGuideStep() != G::GUIDE_FINISHED) {
        return;
    }
    ComposeHandleLayer::GridPos cell = m_Board.getEmptyMapUnitGridPos();
    if (cell.row < 0) {
        return;
    }
    auto* gift = spawnOnTop<Model_GiftAddEle>(kGiftBoxPool, m_Board.m_SelfUI, kGiftBoxScale);
    if (gift == nullptr) {
        return;
    }
    engine::GameObject* box = gift->gameObject();
    gift->loadData(Data_ComposeElement(cell.row, cell.column, -1), false, nullptr);
    engine::Vector2 at = m_Board.convertGridToScreenPos(cell.row, cell.column);
    box->transform().setLocalPosition({at.x, m_Board.boardHeight(), 0.0f});
    engine::Transform* boxTransform = &box->transform();
    engine::Tweens::localMoveY(boxTransform, at.y + kRestAboveCentre, kFallTime)
        .setUpdate(true)
        .onComplete([boxTransform] {
            engine::Tweens::sequence()
                .appendInterval(kFirstWobbleAfter)
                .append(engine::Tweens::punchScale(boxTransform, kWobble, kWobbleTime, kWobbleVibrato,
                                                   kWobbleElasticity))
                .appendInterval(kWobblePause)
                .setLoops(-1)
                .setUpdate(true);
        });
    m_Board.m_ElementArr.put(box);
    m_Board.saveDate();
}

void GiftDropper::launchRandomGift() {
    Trace::LogDebug("漂浮箱 随机礼包");
    auto* gift = spawnOnTop<Model_GiftRandom>(kRandomGiftPool, m_Board.m_SelfUI, kRandomGiftScale);
    if (gift == nullptr) {
        return;
    }
    engine::GameObject* object = gift->gameObject();
    float halfWidth = object->rectTransform()->rect().width * kRandomGiftScale.x * 0.5f;
    object->transform().setLocalPosition(
        {m_Board.boardWidth() - halfWidth, m_Board.boardHeight() - kRandomGiftBelowTop, 0.0f});
    gift->loadData(0);
}

} // namespace roadlet
