#pragma once
// What the driving code tells the driving screen's HUD (the speed gauge, the delivery bar, the
// count-down label, the pause button, the touch hint, the menu buttons, the level tip and the
// tips), in one place. Each call goes on to the view that shows it when that view stands in the
// scene (UIGas, UIStorage, UI_CountTime, OptionBtn, UITouchTutorial, UIMenuBtnLayer, UILevelTip,
// UITip, HUD, GetItem, BoxController, PizzaFly), and is remembered here, so the rules can read
// back what the screen was told (the touch hint showing decides the first touch of an attempt)
// with or without the views, and the playtest dump can show it.

#include "engine/Math.h"

#include <memory>
#include <string>

namespace roadlet {

namespace engine {
class GameObject;
class Camera;
class Transform;
} // namespace engine

class DrivingHud {
public:
    struct Shown {
        // UIGas: the speed gauge.
        bool gasVisible = false;
        float gasProgress = 0.0f;
        float gasSpeed = 0.0f;
        float gasTopSpeed = 0.0f;
        // UIStorage: the delivery bar.
        int storageNum = 0;
        int storageProgress = 0;
        // UI_CountTime: the count-down label.
        bool countTimeVisible = false;
        float countTimeInit = 0.0f;
        int countTimeSeconds = 0;
        bool countTimeRed = false;
        // UITouchTutorial and UIMenuBtnLayer.
        bool touchTutorialVisible = false;
        bool menuBtnLayerVisible = false;
        // The hand on the menu layer's garage button.
        bool tutorialHandVisible = false;
        // The option button of the result panels.
        bool optionButtonVisible = false;
        // UILevelTip.
        bool levelTipVisible = false;
        std::string levelTipLevel;
        std::string levelTipTitle;
        // UITip.
        std::string tip;
        // Diamonds popped up over the car (HUD.ShowDiamod) in this run of the scene.
        int diamondPopups = 0;
        // The garage's layer of the HUD (mergeUiShowyLayer).
        bool mergeUiShowyLayerVisible = true;
    };

    static const Shown& shown() { return s_Shown; }

    // ---- UIGas
    static void setGasVisible(bool visible);
    static void setGasProgress(float progress);
    static void setGasSpeed(float speed, float topSpeed);
    // ---- UIStorage
    static void setStorageNum(int cells);
    static void setStorageProgress(int delivered);
    static void addStorageProgress();
    // ---- UI_CountTime
    static void initCountTime(float seconds);
    static void setCountTimeVisible(bool visible);
    static void setCountTimeSeconds(int seconds);
    static void setCountTimeRed(bool red);
    // ---- the option button (the result panels' pause)
    static void setOptionButtonVisible(bool visible);
    // ---- UITouchTutorial, UIMenuBtnLayer
    static void setTouchTutorialVisible(bool visible);
    static bool touchTutorialShowing();
    static void setMenuBtnLayerVisible(bool visible);
    static void setTutorialHandVisible(bool visible);
    // ---- UILevelTip
    static void initLevelTip();
    // `level` is 0-based; the tip shows "LEVEL " + (level + 1).
    static void showLevelTip(int level, const std::string& title, const std::string& hint);
    // ---- UITip
    static void showTip(const std::string& text, float delay);
    // ---- HUD
    static void showDiamond(const engine::Transform* target, engine::Camera* camera);
    static void setMergeUiShowyLayer(bool visible);
    // ---- goods: GetItem, BoxController, PizzaFly
    static void activeStart(engine::GameObject* goods);
    static void boxControllerInit();
    static void pizzaFlyShow(engine::GameObject* deliveryPoint);

    static void resetToStartup();

private:
    static Shown s_Shown;
};

} // namespace roadlet
