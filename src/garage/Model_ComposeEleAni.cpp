/*
 * Plays the merge as a small state machine stepped by Update: m_RunAction is -1 when idle, 0 on
 * the first step and counts up from there, while m_SpriteIndex walks down the frames. show resets
 * the pieces, starts the slide and sets a time limit. The run ends with the last frame, at the
 * time limit, or when an owner calls Remove. The first two endings move finishCallback out before
 * calling it, so it cannot run twice.
 */
#include "garage/Model_ComposeEleAni.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "garage/GarageArt.h"
#include "garage/SoundManager.h"
#include "ui/Pool.h"

namespace roadlet {
namespace {
// The two merging cars start side by side, a little above the centre, and slide into each other.
constexpr engine::Vector2 kLeftCarStart{-120.0f, 23.0f};
constexpr engine::Vector2 kRightCarStart{120.0f, 23.0f};
constexpr float kSlideTime = 0.04f;
} // namespace

// Running slides are killed first, as they would otherwise pull the cars away from the start
// places set here.
void Model_ComposeEleAni::Reset() {
    for (engine::Image* img : {image1, image2}) {
        if (img != nullptr) {
            engine::Tweens::kill(img->transform());
        }
    }
    transform()->setLocalScale(engine::Vector3::one());
    if (auto* rect = gameObject()->rectTransform()) {
        rect->setAnchoredPosition({0.0f, 0.0f});
    }
    if (image1 != nullptr) {
        image1->rectTransform()->setAnchoredPosition(kLeftCarStart);
    }
    if (image2 != nullptr) {
        image2->rectTransform()->setAnchoredPosition(kRightCarStart);
    }
    if (image != nullptr) {
        image->gameObject()->setActive(false);
    }
}

void Model_ComposeEleAni::show(int eleLevel, std::function<void()> finishCallbackTemp) {
    Reset();
    for (engine::Image* img : {image1, image2}) {
        if (img != nullptr) {
            showCarPicture(*img, eleLevel);
            engine::Tweens::anchorPosX(img->rectTransform(), 0.0f, kSlideTime).setEase(engine::Ease::InBack);
        }
    }
    m_RunAction = 0;
    finishCallback = std::move(finishCallbackTemp);
    // The timer is named "Remove" but calls timedOut, so the merge still completes; the
    // CancelInvoke calls rely on that name.
    Invoke("Remove", kTimeLimit, [this] { timedOut(); });
}

void Model_ComposeEleAni::Update() {
    if (m_RunAction < 0) {
        return;
    }
    if (m_RunAction == 0) {
        SoundManager::PlaySound(SoundManager::SoundName::composeEle);
        // With 3 frames the index starts at 2: the first two steps show frame 2, the next two show
        // 1 and 0, and the fifth finds -1 and ends the run. Without frames the index is -1 at once
        // and the second step ends it.
        m_SpriteIndex = AnimationAmount() - 1;
        if (image != nullptr) {
            if (m_SpriteIndex >= 0) {
                // The first frame shown is the last one, so the flash never opens on a stale frame.
                image->sprite = animationSprites[static_cast<std::size_t>(m_SpriteIndex)];
            }
            image->gameObject()->setActive(true);
        }
    } else if (m_SpriteIndex < 0) {
        m_RunAction = -1;
        m_SpriteIndex = -1;
        if (image != nullptr) {
            image->gameObject()->setActive(false);
        }
        // The state is already idle and the member emptied when the callback runs, and the object
        // goes back to the pool only after it.
        std::function<void()> callback = std::move(finishCallback);
        finishCallback = nullptr;
        CancelInvoke("Remove");
        if (callback) {
            callback();
        }
        Pool::Remove(gameObject());
        return;
    } else {
        if (image != nullptr) {
            image->sprite = animationSprites[static_cast<std::size_t>(m_SpriteIndex)];
        }
        --m_SpriteIndex;
    }
    ++m_RunAction;
}

void Model_ComposeEleAni::Remove() {
    m_RunAction = -1;
    m_SpriteIndex = -1;
    if (image != nullptr) {
        image->gameObject()->setActive(false);
    }
    CancelInvoke("Remove");
    Pool::Remove(gameObject());
}

std::function<void()> Model_ComposeEleAni::takeFinishCallback() {
    std::function<void()> callback = std::move(finishCallback);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly; the car
    // looks at this member to find a merge still playing.
    finishCallback = nullptr;
    return callback;
}

void Model_ComposeEleAni::timedOut() {
    // Taken before Remove hands the object to the pool; the local copy can then run without
    // touching this component.
    std::function<void()> callback = takeFinishCallback();
    Remove();
    if (callback) {
        callback();
    }
}

// A piece coming back from the pool stays idle until show is called.
void Model_ComposeEleAni::OnEnable() {
    m_RunAction = -1;
    m_SpriteIndex = -1;
}

void Model_ComposeEleAni::OnDisable() {
    CancelInvoke();
}

} // namespace roadlet
