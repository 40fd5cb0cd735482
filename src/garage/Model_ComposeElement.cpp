#include "garage/Model_ComposeElement.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "garage/GarageArt.h"
#include "garage/Menu.h"
#include "garage/Model_AddEleBtn.h"
#include "garage/Model_ComposeEleAni.h"
#include "state/Economy.h"
#include "state/G.h"
#include "state/ToolUtils.h"
#include "ui/Pool.h"

namespace roadlet {
namespace {

constexpr const char* kPayoutCheck = "UpdateData";
constexpr float kPayoutCheckRate = 0.6f;
// The "+$" text rises this far (car units) over half a second, then goes.
constexpr float kIncomeRise = 140.0f;
constexpr float kIncomeRiseTime = 0.5f;
// The first payout waits up to 4 s more than the interval, a head start of its own per cell.
constexpr int kMaxHeadStartMs = 4000;
// The placeholder left in a dragged car's cell shows through.
constexpr float kSubstituteOpacity = 0.8f;

} // namespace

void Model_ComposeElement::Awake() {
    UIButton::Awake();
    // A car answers a press by being dragged; it needs no press feedback of its own.
    activeType = ActiveType::nil;
    // Known from the start: a car placed and taken away within one frame is cleared before its
    // first Start, and clearing puts the payout text back at this place.
    if (m_IncomeGold != nullptr) {
        m_IncomeStartPosition = engine::Vector3(m_IncomeGold->rectTransform()->anchoredPosition(), 0.0f);
    }
}

void Model_ComposeElement::Start() {
    if (m_IncomeGold != nullptr) {
        m_IncomeStartPosition = engine::Vector3(m_IncomeGold->rectTransform()->anchoredPosition(), 0.0f);
    }
    if (m_Data) {
        seedLastTime();
    }
}

void Model_ComposeElement::OnEnable() {
    // An animation left over from the piece's last life on the board.
    std::vector<Model_ComposeEleAni*> leftOver;
    gameObject()->getComponentsInChildren(leftOver, true);
    for (Model_ComposeEleAni* ani : leftOver) {
        engine::GameObject::destroy(ani->gameObject());
    }
    if (m_Data) {
        seedLastTime();
        startPayoutCheck();
    }
}

void Model_ComposeElement::OnDisable() {
    CancelInvoke();
}

void Model_ComposeElement::seedLastTime() {
    // Each cell has its own head start. The generator is the piece's own: seeding the shared one
    // would make every later draw of the game (the skip-upgrade offer, say) depend on the cell.
    engine::Random perCell(static_cast<std::uint32_t>((m_Data->row + 1) * (m_Data->column + 1)));
    lastTime = garageNowMillisecond() + perCell.range(0, kMaxHeadStartMs);
}

void Model_ComposeElement::startPayoutCheck() {
    if (!IsInvoking(kPayoutCheck)) {
        InvokeRepeating(kPayoutCheck, 0.0f, kPayoutCheckRate, [this] { UpdateData(); });
    }
}

void Model_ComposeElement::loadData(const Data_ComposeElement& data, bool showComposeAni,
                                    std::function<void()> finishCallback) {
    m_Data = data;
    if (m_IncomeGold != nullptr) {
        m_IncomeGold->text.clear();
    }
    // A piece taken from its pool had no record when it was enabled; its head start begins now.
    seedLastTime();
    if (!showComposeAni) {
        updateUI(data.level);
        return;
    }
    updateUI(data.level - 1);
    engine::Handle<Model_ComposeElement> self(this);
    auto onEnd = [self, callback = std::move(finishCallback)] {
        if (self && self->m_Data) {
            self->updateUI(self->m_Data->level);
        }
        if (callback) {
            callback();
        }
    };
    engine::GameObject* aniObject = Pool::Spawn("composeEleAni", transform());
    Model_ComposeEleAni* ani =
        aniObject != nullptr ? aniObject->getComponent<Model_ComposeEleAni>() : nullptr;
    if (ani == nullptr) {
        onEnd();
        return;
    }
    aniObject->transform().setAsLastSibling();
    ani->show(data.level - 1, std::move(onEnd));
}

void Model_ComposeElement::updateUI(int level) {
    if (m_Level != nullptr) {
        m_Level->text = std::to_string(level);
    }
    if (m_Icon != nullptr) {
        showCarPicture(*m_Icon, level);
    }
    startPayoutCheck();
}

void Model_ComposeElement::UpdateData() {
    std::int64_t now = garageNowMillisecond();
    if (static_cast<float>(now - lastTime) < Economy::payoutIntervalMs(G::curGoldIcomeSpeed())) {
        return;
    }
    lastTime = now;
    incomeGoldOfEle();
    if (Menu* menu = Menu::instance; menu != nullptr && menu->addComppseEleBtn != nullptr) {
        menu->addComppseEleBtn->UpdateIconShow();
    }
}

void Model_ComposeElement::incomeGoldOfEle() {
    if (!m_Data) {
        return;
    }
    BigInteger payout = Economy::carPayout(m_Data->level, G::curGoldIcomeTotalMul());
    G::player.setGold(G::player.gold() + payout);
    if (m_IncomeGold == nullptr) {
        return;
    }
    if (payout != m_LastPayout) {
        m_LastPayout = payout;
        m_LastPayoutText = "+$" + ToolUtils::formatBigIntger(payout);
    }
    m_IncomeGold->text = m_LastPayoutText;
    engine::RectTransform* rect = m_IncomeGold->rectTransform();
    engine::Tweens::kill(rect);
    engine::Vector2 start = m_IncomeStartPosition.xy();
    rect->setAnchoredPosition(start);
    engine::Text* income = m_IncomeGold;
    engine::Tweens::anchorPos(rect, start + engine::Vector2(0.0f, kIncomeRise), kIncomeRiseTime)
        .setEase(engine::Ease::InSine)
        .setUpdate(true)
        .onComplete([this, income] {
            income->text.clear();
            income->rectTransform()->setAnchoredPosition(m_IncomeStartPosition.xy());
        });
}

void Model_ComposeElement::setOpacity(float value) {
    if (m_Icon != nullptr) {
        m_Icon->color.a = value;
    }
}

void Model_ComposeElement::setIsSubstitute(bool value) {
    m_IsSubstitute = value;
    setOpacity(value ? kSubstituteOpacity : 1.0f);
}

Model_ComposeEleAni* Model_ComposeElement::runningAnimation() const {
    std::vector<Model_ComposeEleAni*> found;
    gameObject()->getComponentsInChildren(found, true);
    for (Model_ComposeEleAni* ani : found) {
        if (ani->finishCallback) {
            return ani;
        }
    }
    return nullptr;
}

void Model_ComposeElement::clear() {
    if (Model_ComposeEleAni* ani = runningAnimation()) {
        std::function<void()> callback = ani->takeFinishCallback();
        ani->Remove();
        if (callback) {
            // Not now: the board is in the middle of changing its cells.
            engine::Engine::current().postToMainThread(std::move(callback));
        }
    }
    m_Data.reset();
    setIsSubstitute(false);
    if (m_IncomeGold != nullptr) {
        engine::Tweens::kill(m_IncomeGold->rectTransform());
        m_IncomeGold->text.clear();
        m_IncomeGold->rectTransform()->setAnchoredPosition(m_IncomeStartPosition.xy());
    }
    onDown.removeAll();
}

} // namespace roadlet
