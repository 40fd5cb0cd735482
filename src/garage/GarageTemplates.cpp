/*
 * Describes the garage's board pieces as prefabs, each holding a function that fills an empty root
 * with its size, images and component. garagePoolDetails pairs these prefabs with pool names, and
 * registerGaragePools hands the pool manager those whose ids it does not know yet. Code that
 * spawns a piece refers to it by pool name, so the names here and there must match.
 */
#include "garage/GarageTemplates.h"

#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/UI.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/GarageArt.h"
#include "garage/Model_AbleComposeAni.h"
#include "garage/Model_ComposeEleAni.h"
#include "garage/Model_ComposeElement.h"
#include "garage/Model_GiftAddEle.h"
#include "garage/Model_GiftRandom.h"
#include "garage/UI_TIP.h"
#include "ui/PoolController.h"
#include "ui/PoolManager.h"

#include <cstdio>

namespace roadlet {
namespace {

using namespace engine;

// Must match the numbered flash pictures, which run from 00 to 09.
constexpr int kFlashFrames = 10;

// The merge hint breathes while it waits for the dragged car.
class HintPulse : public Component {
public:
    void OnEnable() override {
        // The last pulse may have been stopped anywhere between 1 and 1.06, so each start resets
        // the scale; otherwise the hint would breathe from a wrong size.
        transform()->setLocalScale(Vector3::one());
        Tweens::scale(transform(), 1.06f, 0.45f)
            .setEase(Ease::InOutSine)
            .setLoops(-1, LoopType::Yoyo)
            .setUpdate(true);
    }
    // The tween loops without end, so it has to be killed here, or it would go on scaling a hidden
    // hint and overlap with the one started by the next OnEnable.
    void OnDisable() override { Tweens::kill(transform()); }
};

} // namespace

// Builds a car cell: a clear root image that takes the touches, with the picture, level tag and
// income text as children. The children are made with uiPicture's default of no hits, so the
// picture does not compete with the root for touches.
Prefab composeElementTemplate() {
    return Prefab{"composeElement", true, true, [](GameObject& root) {
                      root.setTag(ComposeHandleLayer::kElementTag);
                      root.rectTransform()->setSizeDelta({250, 250});
                      // The hit area is the whole cell, not just the car's outline.
                      auto* area = root.addComponent<Image>();
                      area->color = Color::clear();
                      GameObject* icon = uiNode(&root.transform(), "Icon", {0, -8}, {250, 250});
                      Image* iconImage = uiPicture(icon, "cars/car01");
                      iconImage->preserveAspect = true;
                      GameObject* tag = uiNode(&root.transform(), "LevelTag", {-86, 92}, {78, 58});
                      uiPicture(tag, "ui/level_tag");
                      GameObject* levelText = uiNode(&tag->transform(), "Level", {0, 1}, {66, 50});
                      Text* level = uiLabel(levelText, 40, Color::white(), 0.0f);
                      GameObject* income = uiNode(&root.transform(), "IncomeGold", {0, 60}, {320, 72});
                      Text* incomeText = uiLabel(income, 52, Color::hex(kGarageGold), 3.0f);
                      // uiLabel turns fitting on; here it goes off again so that the income keeps
                      // its size of 52 however long the number gets.
                      incomeText->bestFit = false;
                      auto* car = root.addComponent<Model_ComposeElement>();
                      // The component is given its parts as pointers, so the child names can
                      // change without breaking these links.
                      car->m_Icon = iconImage;
                      car->m_Level = level;
                      car->m_IncomeGold = incomeText;
                  }};
}

// Builds the merge animation: two car images, left without a sprite here, and a larger flash on
// top with its frames preloaded in playing order.
Prefab composeEleAniTemplate() {
    return Prefab{
        "composeEleAni", true, true, [](GameObject& root) {
            root.rectTransform()->setSizeDelta({250, 250});
            auto* ani = root.addComponent<Model_ComposeEleAni>();
            for (int i = 0; i < 2; ++i) {
                GameObject* car = uiNode(&root.transform(), i == 0 ? "image1" : "image2", {}, {220, 220});
                auto* image = car->addComponent<Image>();
                image->preserveAspect = true;
                image->raycastTarget = false;
                (i == 0 ? ani->image1 : ani->image2) = image;
            }
            // Created after the two cars, so as the later sibling it is drawn over them.
            GameObject* flash = uiNode(&root.transform(), "image", {0, 0}, {440, 440});
            ani->image = uiPicture(flash, "ui/merge_flash_00");
            for (int i = 0; i < kFlashFrames; ++i) {
                char name[32];
                std::snprintf(name, sizeof name, "ui/merge_flash_%02d", i);
                // Frames are kept by position, so animationSprites[3] is merge_flash_03. The name
                // buffer is reused on each pass, which is fine as the sprite is loaded before the
                // next one is written.
                ani->animationSprites.push_back(Resources::loadSprite(name));
            }
        }};
}

Prefab ableComposeAniTemplate() {
    return Prefab{"ableComposeAni", true, true, [](GameObject& root) {
                      root.rectTransform()->setSizeDelta({262, 262});
                      uiPicture(&root, "ui/merge_hint");
                      // Makes the hint pulse whenever it is enabled, so a hint taken from the pool
                      // again starts anew.
                      root.addComponent<HintPulse>();
                      root.addComponent<Model_AbleComposeAni>();
                  }};
}

Prefab giftOneEleTemplate() {
    return Prefab{"gift_OneEle", true, true, [](GameObject& root) {
                      root.rectTransform()->setSizeDelta({360, 360});
                      // The box is itself the touch target, hence the hits argument, unlike the
                      // plain pictures of the other pieces.
                      Image* box = uiPicture(&root, "ui/gift_box", true);
                      box->preserveAspect = true;
                      auto* gift = root.addComponent<Model_GiftAddEle>();
                      gift->activeType = UISelectable::ActiveType::nil;
                  }};
}

Prefab giftRandomTemplate() {
    return Prefab{"gift_Random", true, true, [](GameObject& root) {
                      root.rectTransform()->setSizeDelta({300, 382});
                      Image* gift = uiPicture(&root, "ui/gift_floating", true);
                      gift->preserveAspect = true;
                      root.addComponent<Model_GiftRandom>();
                  }};
}

// The cell background is the one template here that garagePoolDetails gives no pool.
Prefab mapUnitTemplate() {
    return Prefab{"mapUnit", true, true, [](GameObject& root) {
                      root.rectTransform()->setSizeDelta({258, 258});
                      uiPicture(&root, "ui/cell_bg");
                  }};
}

std::vector<PoolDetail> garagePoolDetails() {
    // Five slots are filled by index and the tip's pool is appended as the sixth. Another indexed
    // pool needs a larger count here, or it would write past the end.
    std::vector<PoolDetail> pools(5);
    // A full board, its substitute and a few coming back from merges.
    pools[0].SetData("composeElement", composeElementTemplate(), 16, false, 0, 1.0f, 0.0f, 1, false);
    pools[1].SetData("composeEleAni", composeEleAniTemplate());
    pools[2].SetData("ableComposeAni", ableComposeAniTemplate(), 12, false, 0, 1.0f, 0.0f, 1, false);
    pools[3].SetData("gift_OneEle", giftOneEleTemplate());
    pools[4].SetData("gift_Random", giftRandomTemplate());
    pools.push_back(UI_TIP::poolDetail());
    return pools;
}

void registerGaragePools() {
    std::vector<PoolDetail> pools = garagePoolDetails();
    std::vector<PoolDetail> missing;
    for (PoolDetail& detail : pools) {
        // Pools already known are left out, which is what makes a repeated call harmless. The id
        // is read before the detail is moved away.
        if (PoolController::m_Details().find(detail.id()) == PoolController::m_Details().end()) {
            missing.push_back(std::move(detail));
        }
    }
    if (!missing.empty()) {
        PoolManager::Instance()->CreatePool(missing);
    }
}

} // namespace roadlet
