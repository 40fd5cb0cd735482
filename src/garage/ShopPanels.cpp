/*
 * Builds the shop and task panels in code, as Prefabs whose lambdas fill an empty root object.
 * Both panels go the same way: buildFrame draws the shell, a "Data" node gets the sprite
 * catalogues and then the data sources, and the panel component is added and given its buttons,
 * tab overlays, lists and row recyclers. The row templates do the same on a smaller scale, adding
 * an item component and storing pointers to the parts it will update. Sizes and positions are tied
 * together across these functions, above all the row heights, which appear both in a row template
 * and in its list.
 */
#include "garage/ShopPanels.h"

#include "engine/Resources.h"
#include "engine/UI.h"
#include "garage/DataSourceMgr_ShopBuff.h"
#include "garage/DataSourceMgr_ShopEle.h"
#include "garage/DataSourceMgr_TaskAchieve.h"
#include "garage/DataSourceMgr_TaskDaily.h"
#include "garage/GarageArt.h"
#include "garage/Item_ShopEle.h"
#include "garage/Item_ShopEleBuff.h"
#include "garage/Item_TaskAchieve.h"
#include "garage/Item_TaskDaily.h"
#include "garage/Panel_Store.h"
#include "garage/Panel_Task.h"
#include "garage/ResManager_ShopBuff.h"
#include "garage/ResManager_ShopEle.h"
#include "garage/ResManager_TaskAchieve.h"
#include "garage/ResManager_TaskDaily.h"
#include "state/DictManger.h"
#include "state/G.h"
#include "ui/UIButton.h"

namespace roadlet {
namespace {

using namespace engine;

// The panel frame and the list inside it, in canvas units.
constexpr Vector2 kPanelSize{680, 1080};
// The list is 24 units wider than a row, which leaves 12 on either side. rowBase uses only the
// difference of the two widths, so changing one alone changes the margin.
constexpr float kRowWidth = 592;
constexpr float kListWidth = 616;

Color ink() {
    return Color::hex(kGarageInk);
}

// The default alignment lets names and descriptions start at the left edge of their boxes; the
// task panel's note passes MiddleCenter instead. The colour is fixed to ink, so callers that want
// another one set it afterwards.
Text* darkLabel(GameObject* object, int size, Text::Alignment alignment = Text::Alignment::MiddleLeft) {
    Text* text = uiLabel(object, size, ink(), 0.0f);
    text->font = garageFont();
    text->alignment = alignment;
    return text;
}

// A picture button with a label; `hits` on the picture.
UIButton* pictureButton(Transform* parent, const char* name, const char* sprite, Vector2 position,
                        Vector2 size) {
    GameObject* o = uiNode(parent, name, position, size);
    uiPicture(o, sprite, true);
    return o->addComponent<UIButton>();
}

// An icon and a number side by side inside a button face.
Text* iconAndNumber(Transform* parent, const char* icon, Vector2 size, int fontSize) {
    // For a 208 x 96 button the icon is 59.52 wide and spans x -88 to -28.48, and the number spans
    // -20.48 to 88. That gives a margin of 16 at both ends and a gap of 8 between them, whatever
    // the button's width.
    float iconSize = size.y * 0.62f;
    GameObject* mark =
        uiNode(parent, "Icon", {-size.x * 0.5f + iconSize * 0.5f + 16.0f, 4}, {iconSize, iconSize});
    uiPicture(mark, icon)->preserveAspect = true;
    float textWidth = size.x - iconSize - 40.0f;
    GameObject* number = uiNode(parent, "Number", {iconSize * 0.5f + 4.0f, 4}, {textWidth, size.y - 34.0f});
    // The label is returned without text: a caller with a fixed caption sets it at once, and the
    // others hand the pointer to the row's item.
    return uiLabel(number, fontSize);
}

// The frame, ribbon, close button and two tabs every garage list panel has.
struct PanelFrame {
    // The overlays that mark a tab as selected. buildFrame hides neither of them, so the panel
    // that receives them has to switch them when the page changes.
    GameObject* tabLeftOn = nullptr;
    GameObject* tabRightOn = nullptr;
    UIButton* tabLeft = nullptr;
    UIButton* tabRight = nullptr;
    UIButton* close = nullptr;
};

// `names`: the close button's and the two tabs' object names (unique, for scripts).
struct FrameNames {
    const char* close;
    const char* leftTab;
    const char* rightTab;
};

// Both panels share these positions, so a change here moves the shop and the task panel alike. The
// list areas below start at y 350, just under the tabs, whose lower edge is at 402 - 46 = 356.
PanelFrame buildFrame(GameObject& root, FrameNames names, const char* title, const char* leftTab,
                      const char* leftIcon, const char* rightTab, const char* rightIcon) {
    root.rectTransform()->setSizeDelta(kPanelSize);
    uiPicture(&root, "ui/panel_bg", true);
    PanelFrame frame;
    // The panel's top edge is at y 540, so a ribbon 120 high centred at 520 stands 40 units above
    // it.
    GameObject* header = uiNode(&root.transform(), "Header", {0, 520}, {540, 120});
    uiPicture(header, "ui/panel_header");
    uiLabel(uiNode(&header->transform(), "Title", {0, 10}, {380, 76}), 56, Color::white(), 3.0f)->text =
        title;
    // Made after the header because the two overlap between x 258 and 270, and a later sibling is
    // drawn on top. The button reaches x 354, 14 units past the panel's right edge at 340.
    frame.close = pictureButton(&root.transform(), names.close, "ui/button_close", {306, 500}, {96, 96});

    // Builds one tab and also stores its overlay through `on`, which refers to a field of `frame`.
    // With a width of 300 and centres at -150 and 150 the two tabs meet at x 0.
    auto tab = [&](const char* name, const char* text, const char* icon, float x, GameObject*& on) {
        UIButton* button = pictureButton(&root.transform(), name, "ui/tab_off", {x, 402}, {300, 92});
        // The overlay has the tab's full size and comes before the icon and the label, so it
        // covers the unselected picture but leaves those two visible. Moving it after them would
        // hide them on the selected tab.
        on = uiNode(&button->gameObject()->transform(), "Selected", {0, 0}, {300, 92});
        uiPicture(on, "ui/tab_on");
        GameObject* mark = uiNode(&button->gameObject()->transform(), "Icon", {-104, 2}, {64, 64});
        uiPicture(mark, icon)->preserveAspect = true;
        uiLabel(uiNode(&button->gameObject()->transform(), "Label", {30, 2}, {190, 56}), 38)->text = text;
        return button;
    };
    frame.tabLeft = tab(names.leftTab, leftTab, leftIcon, -150, frame.tabLeftOn);
    frame.tabRight = tab(names.rightTab, rightTab, rightIcon, 150, frame.tabRightOn);
    return frame;
}

// A clipped, draggable list area between `top` and `bottom` (canvas units from the panel's centre).
ListView* listArea(GameObject& root, const char* name, float top, float bottom, float rowHeight) {
    // Turns two edges into a centre and a height: 350 and -372 give a centre at y -11 and a height
    // of 722. `top` must be the larger value, or the height turns negative.
    GameObject* view =
        uiNode(&root.transform(), name, {0, (top + bottom) * 0.5f}, {kListWidth, top - bottom});
    auto* catcher = view->addComponent<Image>();
    catcher->color = Color::clear(); // catches the drags between rows
    view->addComponent<RectMask>();
    auto* list = view->addComponent<ListView>();
    // This has to equal the height the row template passes to rowBase, 132 in the shop and 150 for
    // tasks. With the spacing of 12, rows follow one another every 144 or 162 units; a mismatch
    // would make them overlap or drift apart.
    list->itemSize = rowHeight;
    list->spacing = 12;
    list->padding = 8;
    return list;
}

// Keeps one entry for each path, in the given order, so that an index into `paths` is also the
// index ResManager::GetSpriteByIndex expects.
std::vector<std::shared_ptr<const Sprite>> sprites(std::initializer_list<const char*> paths) {
    std::vector<std::shared_ptr<const Sprite>> out;
    for (const char* path : paths) {
        out.push_back(Resources::loadSprite(path));
    }
    return out;
}

// The picture behind each row. The list stretches its rows across its width: a row is that width
// less a margin on each side.
GameObject* rowBase(GameObject& root, float height) {
    // On a stretched axis the size delta is added to the parent's width: 592 - 616 = -24, so in a
    // list 616 wide the row comes out at 592. The height is not stretched and is given in full.
    root.rectTransform()->setSizeDelta({kRowWidth - kListWidth, height});
    uiPicture(&root, "ui/list_row");
    return &root;
}

// The gold, video and diamond buttons and the lock, stacked in one place on the right of a row.
struct PriceButtons {
    UIButton* gold = nullptr;
    UIButton* ad = nullptr;
    UIButton* diamond = nullptr;
    GameObject* lock = nullptr;
    // The video button has no text field here because its caption is fixed to FREE when it is
    // built.
    Text* goldText = nullptr;
    Text* diamondText = nullptr;
};

// `at` is the centre of the four faces, which cover one another completely. None is hidden here,
// so the row's item must choose which one is active for its offer.
PriceButtons priceButtons(Transform* row, Vector2 at) {
    constexpr Vector2 size{208, 96};
    PriceButtons b;
    b.gold = pictureButton(row, "GainByGold", "ui/button_green", at, size);
    b.goldText = iconAndNumber(&b.gold->gameObject()->transform(), "ui/icon_gold@2x", size, 40);
    b.ad = pictureButton(row, "GainByAd", "ui/button_purple", at, size);
    iconAndNumber(&b.ad->gameObject()->transform(), "ui/icon_video@2x", size, 40)->text = "FREE";
    b.diamond = pictureButton(row, "GainByDiamond", "ui/button_blue", at, size);
    b.diamondText = iconAndNumber(&b.diamond->gameObject()->transform(), "ui/icon_diamond@2x", size, 40);
    // Made last, so it lies over the three buttons and, while active, keeps taps from reaching
    // them.
    b.lock = uiNode(row, "Locked", at, size);
    uiPicture(b.lock, "ui/button_gray", true); // a locked row takes the tap and does nothing
    uiPicture(uiNode(&b.lock->transform(), "Icon", {0, 5}, {60, 60}), "ui/icon_lock@2x")->preserveAspect =
        true;
    return b;
}

} // namespace

// From left to right the row holds the icon from x -288 to -164, the texts from -156 to 64 and the
// price faces from 76 to 284. The row ends at 296, so a wider text box would run into the buttons
// after 12 units.
Prefab shopEleRowTemplate() {
    return Prefab{"Item_ShopEle", true, true, [](GameObject& root) {
                      // The same 132 is passed to listArea for ShopCarList; change both together.
                      rowBase(root, 132);
                      Transform* row = &root.transform();
                      auto* item = root.addComponent<Item_ShopEle>();
                      GameObject* icon = uiNode(row, "Icon", {-226, 2}, {124, 124});
                      item->mIcon = icon->addComponent<Image>();
                      item->mIcon->preserveAspect = true;
                      // Made after the icon because it overlaps the icon's lower left corner and
                      // has to be drawn over it.
                      GameObject* tag = uiNode(row, "LevelTag", {-260, -38}, {64, 48});
                      uiPicture(tag, "ui/level_tag");
                      item->mLevelText = uiLabel(uiNode(&tag->transform(), "Level", {0, 1}, {54, 38}), 30);
                      item->mNameText = darkLabel(uiNode(row, "Name", {-46, 22}, {220, 46}), 34);
                      item->mBuffDescText = darkLabel(uiNode(row, "Discount", {-46, -24}, {220, 36}), 26);
                      // Replaces the ink colour set by darkLabel, so this assignment has to stay
                      // after that call.
                      item->mBuffDescText->color = Color::hex(0x2f9e44);
                      PriceButtons buttons = priceButtons(row, {180, 0});
                      item->gainByGold = buttons.gold;
                      item->gainByAd = buttons.ad;
                      item->gainByDiamond = buttons.diamond;
                      // Despite its name this is the gray lock face, a GameObject with a picture
                      // and no UIButton: it can be shown or hidden but has no click event.
                      item->unlockBtn = buttons.lock;
                      item->mCostGoldText = buttons.goldText;
                      item->mCostDiamondText = buttons.diamondText;
                  }};
}

// Has the same columns as the car row, with the ratio written over the icon and a mark for a card
// already bought. The height has to match ShopCardList in the same way.
Prefab shopBuffRowTemplate() {
    return Prefab{"Item_ShopEleBuff", true, true, [](GameObject& root) {
                      rowBase(root, 132);
                      Transform* row = &root.transform();
                      auto* item = root.addComponent<Item_ShopEleBuff>();
                      GameObject* icon = uiNode(row, "Icon", {-226, 4}, {116, 116});
                      item->mIcon = icon->addComponent<Image>();
                      item->mIcon->preserveAspect = true;
                      // A child of the icon, so its position counts from the icon's centre and it
                      // moves along with it: y -38 here is y -34 in the row.
                      item->mBuffText = uiLabel(uiNode(&icon->transform(), "Ratio", {0, -38}, {104, 40}), 32,
                                                Color::white(), 3.0f);
                      item->mNameText = darkLabel(uiNode(row, "Name", {-46, 24}, {220, 44}), 32);
                      item->mBuffDescText = darkLabel(uiNode(row, "Desc", {-46, -22}, {220, 40}), 26);
                      PriceButtons buttons = priceButtons(row, {180, 0});
                      item->gainByGold = buttons.gold;
                      item->gainByAd = buttons.ad;
                      item->gainByDiamond = buttons.diamond;
                      item->lockBtn = buttons.lock;
                      item->mCostGoldText = buttons.goldText;
                      // Takes the same place and size as the price faces but has no background of
                      // its own, so it reads clearly only while those faces are inactive.
                      GameObject* bought = uiNode(row, "Bought", {180, 0}, {208, 96});
                      uiPicture(uiNode(&bought->transform(), "Check", {-68, 2}, {64, 64}), "ui/icon_check@2x")
                          ->preserveAspect = true;
                      darkLabel(uiNode(&bought->transform(), "Text", {30, 2}, {120, 50}), 36)->text = "OWNED";
                      item->boughtMark = bought;
                  }};
}

namespace {

// The parts the two task rows share.
template <class Item>
void buildTaskRow(GameObject& root, Item* item) {
    rowBase(root, 150);
    Transform* row = &root.transform();
    GameObject* icon = uiNode(row, "Icon", {-238, 4}, {100, 100});
    item->mIcon = icon->addComponent<Image>();
    item->mIcon->preserveAspect = true;
    item->mNameText = darkLabel(uiNode(row, "Name", {-40, 44}, {270, 44}), 32);
    item->mDescText = darkLabel(uiNode(row, "Desc", {-40, 6}, {270, 34}), 25);
    item->mDescText->color = Color::hex(0x5c6784);

    GameObject* bar = uiNode(row, "Progress", {-40, -40}, {270, 34});
    uiPicture(bar, "ui/bar_bg");
    // The fill is as large as the bar and stays so. Progress is shown by how much of the picture
    // is drawn, so at one half 135 of the 270 units are visible and the rounded art is not
    // squeezed.
    GameObject* fill = uiNode(&bar->transform(), "Fill", {}, {270, 34});
    Image* fillImage = uiPicture(fill, "ui/bar_fill");
    fillImage->type = Image::Type::Filled;
    fillImage->fillMethod = Image::FillMethod::Horizontal;
    item->mTaskProgressBar = bar->addComponent<FillBar>();
    item->mTaskProgressBar->fillImage = fillImage;
    // Made after the fill, so the numbers stay readable on top of it.
    item->mTaskProgressText = uiLabel(uiNode(&bar->transform(), "Text", {0, 1}, {240, 30}), 26);

    GameObject* reward = uiNode(row, "Reward", {196, 40}, {180, 48});
    // The gold and diamond icons share one place to the left of the number. Both start active, and
    // the item has to hide the one that does not match the task's reward.
    item->mRewardGoldIcon = uiNode(&reward->transform(), "Gold", {-60, 0}, {48, 48});
    uiPicture(item->mRewardGoldIcon, "ui/icon_gold@2x")->preserveAspect = true;
    item->mRewardDiamondIcon = uiNode(&reward->transform(), "Diamond", {-60, 0}, {48, 48});
    uiPicture(item->mRewardDiamondIcon, "ui/icon_diamond@2x")->preserveAspect = true;
    item->mRewardNumText = darkLabel(uiNode(&reward->transform(), "Number", {26, 0}, {116, 44}), 34);

    // One place for three states: the claim button, the lock and the done mark. Sharing the
    // constants keeps the lock exactly over the button whose taps it takes.
    constexpr Vector2 claimAt{196, -24};
    constexpr Vector2 claimSize{180, 84};
    item->gainBtn = pictureButton(row, "Claim", "ui/button_green", claimAt, claimSize);
    uiLabel(uiNode(&item->gainBtn->gameObject()->transform(), "Label", {0, 4}, {140, 50}), 38)->text =
        "CLAIM";
    item->lockImage = uiNode(row, "Lock", claimAt, claimSize);
    uiPicture(item->lockImage, "ui/button_gray", true); // over the claim button: takes its taps
    uiPicture(uiNode(&item->lockImage->transform(), "Icon", {-46, 4}, {52, 52}), "ui/icon_lock@2x")
        ->preserveAspect = true;
    uiLabel(uiNode(&item->lockImage->transform(), "Label", {22, 4}, {90, 44}), 32)->text = "CLAIM";
    // Only a tick and a word, with no background, so the claim button and the lock have to be
    // inactive when it is shown.
    item->doneMark = uiNode(row, "Done", claimAt, claimSize);
    uiPicture(uiNode(&item->doneMark->transform(), "Check", {-56, 2}, {64, 64}), "ui/icon_check@2x")
        ->preserveAspect = true;
    darkLabel(uiNode(&item->doneMark->transform(), "Text", {30, 2}, {100, 50}), 36)->text = "DONE";
}

} // namespace

// The item is added while the arguments are evaluated, so it is on the root before any child is
// made, and its type selects the buildTaskRow instance.
Prefab taskDailyRowTemplate() {
    return Prefab{"Item_TaskDaily", true, true,
                  [](GameObject& root) { buildTaskRow(root, root.addComponent<Item_TaskDaily>()); }};
}

// Differs from the daily row only in the component, so a layout change in buildTaskRow reaches
// both lists.
Prefab taskAchieveRowTemplate() {
    return Prefab{"Item_TaskAchieve", true, true,
                  [](GameObject& root) { buildTaskRow(root, root.addComponent<Item_TaskAchieve>()); }};
}

// The frame comes first, so everything the lambda adds to the root later, such as the lists and
// the free gold button, is drawn over the panel's background.
Prefab shopPanelTemplate() {
    return Prefab{
        Panel_Store::kPanelName, true, true, [](GameObject& root) {
            PanelFrame frame = buildFrame(root, {"ShopCloseButton", "ShopCarsTab", "ShopCardsTab"}, "SHOP",
                                          "CARS", "ui/icon_garage@2x", "CARDS", "ui/icon_star@2x");
            // The catalogues first: the data sources take their rows' icons from them.
            GameObject* data = uiNode(&root.transform(), "Data", {}, {0, 0});
            std::vector<std::shared_ptr<const Sprite>> cars;
            // Levels start at 1 and the array at 0, so the picture of level 5 is added at index 4.
            for (int level = 1; level <= G::MAX_COMPOSE_ELEMENT_LEVEL; ++level) {
                cars.push_back(carSprite(level));
            }
            // Dropping empty entries closes the gaps: without a picture for level 3, that of level
            // 4 would sit at index 2. An index equals level - 1 only as long as no lower level
            // lacks its picture.
            std::erase(cars, nullptr);
            // ResManager::Awake fills its name dictionary from spriteObjArray, so a picture has to
            // be in the array by then to be found by name.
            data->addComponent<ResManager_ShopEle>()->spriteObjArray = cars;
            // The order matters for lookups by index: 0 is the income card and 1 the discount
            // card.
            data->addComponent<ResManager_ShopBuff>()->spriteObjArray =
                sprites({"ui/card_income", "ui/card_discount"});
            // The row count and the loop above use the same constant, which gives one row for each
            // car level.
            data->addComponent<DataSourceMgr_ShopEle>()->mTotalDataCount = G::MAX_COMPOSE_ELEMENT_LEVEL;
            data->addComponent<DataSourceMgr_ShopBuff>()->mTotalDataCount = G::MAX_ELEMENT_BUFF_CARD_COUNT;

            auto* panel = root.addComponent<Panel_Store>();
            panel->closeButton = frame.close;
            panel->pageEleButton = frame.tabLeft;
            panel->pageBuffButton = frame.tabRight;
            // The left overlay belongs to the car page and the right one to the card page,
            // matching the two button assignments above. Swapping only one pair would highlight
            // the wrong tab.
            panel->pageELeSelect = frame.tabLeftOn;
            panel->pageSelectBuffTitle = frame.tabRightOn;
            // Both lists fill the same area, so they would cover each other if both were active.
            // The lower edge at -372 stays 22 units clear of the free gold button, whose top is at
            // -394.
            panel->mLoopListViewEle = listArea(root, "ShopCarList", 350, -372, 132);
            panel->mLoopListViewBuff = listArea(root, "ShopCardList", 350, -372, 132);
            // Each recycler gets the template of its own row type, because the two lists' items
            // are different components.
            panel->eleRows = ListRowRecycler(shopEleRowTemplate());
            panel->buffRows = ListRowRecycler(shopBuffRowTemplate());

            constexpr Vector2 size{420, 112};
            panel->getGoldButton =
                pictureButton(&root.transform(), "ShopFreeGoldButton", "ui/button_purple", {0, -450}, size);
            // Two pictures stand before the amount here, so iconAndNumber, which places one, does
            // not fit. The video spans x -186 to -114, the gold -114 to -54 and the amount -48 to
            // 172, inside a button that reaches from -210 to 210.
            Transform* face = &panel->getGoldButton->gameObject()->transform();
            uiPicture(uiNode(face, "Video", {-150, 6}, {72, 72}), "ui/icon_video@2x")->preserveAspect = true;
            uiPicture(uiNode(face, "Gold", {-84, 6}, {60, 60}), "ui/icon_gold@2x")->preserveAspect = true;
            panel->m_GetGoldButtonText = uiLabel(uiNode(face, "Amount", {62, 6}, {220, 66}), 50);
        }};
}

// Follows the shop panel's order of steps. With no button at the bottom, its lists can reach 52
// units further down.
Prefab taskPanelTemplate() {
    return Prefab{
        Panel_Task::kPanelName, true, true, [](GameObject& root) {
            PanelFrame frame = buildFrame(root, {"TaskCloseButton", "TaskDailyTab", "TaskGoalsTab"}, "TASKS",
                                          "DAILY", "ui/icon_calendar@2x", "GOALS", "ui/icon_trophy@2x");
            GameObject* data = uiNode(&root.transform(), "Data", {}, {0, 0});
            // Index 0 is the task picture and index 1 the video picture; a new one belongs at the
            // end so that these indices stay as they are.
            data->addComponent<ResManager_TaskDaily>()->spriteObjArray =
                sprites({"ui/icon_task@2x", "ui/icon_video@2x"});
            // There is a single picture, so GetSpriteByIndex returns null for any index but 0.
            data->addComponent<ResManager_TaskAchieve>()->spriteObjArray = sprites({"ui/icon_trophy@2x"});
            data->addComponent<DataSourceMgr_TaskDaily>()->mTotalDataCount = G::MAX_TASK_DAILY_COUNT;
            data->addComponent<DataSourceMgr_TaskAchieve>()->mTotalDataCount = G::MAX_TASK_ACHIEVE_COUNT;

            auto* panel = root.addComponent<Panel_Task>();
            panel->closeButton = frame.close;
            panel->pageDailyButton = frame.tabLeft;
            panel->pageAchieveButton = frame.tabRight;
            panel->pageDailyTask = frame.tabLeftOn;
            panel->pageAchieve = frame.tabRightOn;
            // The edges 350 and -424 give a centre at y -37 and a height of 774, and leave 22
            // units above the note, whose box starts at -446. The row height of 150 is the one
            // buildTaskRow passes to rowBase.
            panel->mLoopListViewDailyTask = listArea(root, "TaskDailyList", 350, -424, 150);
            panel->mLoopListViewAchieve = listArea(root, "TaskGoalList", 350, -424, 150);
            // A short note under the lists, so a page of two daily tasks does not end in nothing.
            Text* note = darkLabel(uiNode(&root.transform(), "Note", {0, -468}, {560, 44}), 30,
                                   Text::Alignment::MiddleCenter);
            note->text = "NEW DAILY TASKS EVERY DAY";
            // Set after darkLabel, which has already coloured the text with ink.
            note->color = Color::hex(0x8a6a3a);
            panel->dailyRows = ListRowRecycler(taskDailyRowTemplate());
            panel->achieveRows = ListRowRecycler(taskAchieveRowTemplate());
        }};
}

// Appends the shop and then the tasks, leaving earlier entries alone. It does not look for
// duplicates, so a second call on the same list would register both panels twice. The same
// kPanelName goes into the entry and its Prefab, which keeps the two names equal.
void addShopPanelDetails(std::vector<UIPanelDetail>& panels) {
    UIPanelDetail shop;
    shop.panelName = Panel_Store::kPanelName;
    shop.panel = shopPanelTemplate();
    // `shop` is moved from here and must not be read afterwards.
    panels.push_back(std::move(shop));
    UIPanelDetail tasks;
    tasks.panelName = Panel_Task::kPanelName;
    tasks.panel = taskPanelTemplate();
    panels.push_back(std::move(tasks));
}

} // namespace roadlet
