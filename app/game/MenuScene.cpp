// "MenuScene": the garage, with what the playtest runner can reach on it: the "board" and "player"
// dump sections, the "cell:row,column" target and the `video` command, which answers in place of
// the host's ad dialog.

#include "GameScenes.h"
#include "PanelTable.h"
#include "PlatformServices.h"
#include "PlaytestRunner.h"
#include "SceneContext.h"
#include "driving/BlackBg.h"
#include "driving/HudScreen.h"
#include "driving/Merge_Layer.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/UI.h"
#include "garage/Auto.h"
#include "garage/BoardScreen.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/GarageArt.h"
#include "garage/Menu.h"
#include "garage/Model_AddEleBtn.h"
#include "garage/Model_ComposeElementBase.h"
#include "garage/Model_GiftRandom.h"
#include "garage/UI_Pointer.h"
#include "state/G.h"
#include "ui/UICanvas.h"

#include <charconv>
#include <string>

namespace roadlet::app {
namespace {

// A double keeps about 16 digits, so large amounts lose their last ones: 9007199254740993 comes
// out as 9007199254740992. Where a script must compare to the last digit, the sections add the
// decimal text beside it, as in priceExact and goldExact.
nlohmann::json bigNumber(const BigInteger& value) {
    return static_cast<double>(value);
}

// What the guide shows: the step drawn, the mask, the hand and which text.
nlohmann::json guideSection(const Menu& menu) {
    // Stays null while no text is active. The loop does not stop at a hit, so with texts 1 and 3
    // both active the dump says 3.
    nlohmann::json text = nullptr;
    for (std::size_t i = 0; i < menu.newbieText.size(); ++i) {
        if (menu.newbieText[i] != nullptr && menu.newbieText[i]->activeInHierarchy()) {
            text = static_cast<int>(i);
        }
    }
    // Left empty when the hand is missing or hidden, which the result below turns into null.
    std::string handOn;
    if (menu.newbieHand != nullptr && menu.newbieHand->activeInHierarchy()) {
        if (menu.shownGuideStep() == G::GUIDE_PLAY) {
            handOn = "PlayButton";
        } else if (menu.shownGuideStep() == G::GUIDE_BUY) {
            handOn = "BuyButton";
        } else {
            // Any step other than the play and buy ones is reported as the hand being on the
            // board, so a new step that points elsewhere needs a branch of its own.
            handOn = "board";
        }
    }
    return nlohmann::json{{"step", menu.shownGuideStep()},
                          {"mask", menu.newbieMask != nullptr && menu.newbieMask->activeInHierarchy()},
                          {"hand", handOn.empty() ? nlohmann::json(nullptr) : nlohmann::json(handOn)},
                          {"text", text}};
}

// A badge that has not been registered counts as not shown, so the dump works before the badge
// exists.
bool badgeShown(UI_Pointer::Type type) {
    UI_Pointer* badge = UI_Pointer::registered(type);
    return badge != nullptr && badge->shown();
}

// Gives null for the whole section while there is no menu or the menu has no board. Past that
// check both pointers are set, which is why the code below uses menu without testing it again.
nlohmann::json boardSection() {
    Menu* menu = Menu::instance;
    ComposeHandleLayer* board = menu != nullptr ? menu->composeLogic : nullptr;
    if (board == nullptr) {
        return nullptr;
    }
    nlohmann::json cells = nlohmann::json::array();
    int cars = 0;
    int giftBoxes = 0;
    // Cells are numbered row by row, so with 4 columns index 6 is row 1, column 2. The loop ends
    // at the unit count, not at rows times columns, so places beyond the count are not listed.
    for (int i = 0; i < board->m_ComposeMapUnitCount; ++i) {
        int row = i / board->m_ComposeMapColumn;
        int column = i % board->m_ComposeMapColumn;
        Model_ComposeElementBase* piece = board->pieceAt(row, column);
        // An empty cell is written as level 0 and a gift box has level -1. The two sums below add
        // a comparison as 0 or 1, so a gift box or an empty cell is not counted as a car.
        int level = piece != nullptr ? piece->level() : 0;
        cars += level > 0;
        giftBoxes += level == -1;
        cells.push_back({{"row", row}, {"column", column}, {"level", level}});
    }
    // Random gifts are not read from the cells but looked for among the direct children of the
    // board's UI node. Inactive ones are left out, and so would be one nested deeper.
    int randomGifts = 0;
    if (board->m_SelfUI != nullptr) {
        for (engine::Transform* child : board->m_SelfUI->children()) {
            randomGifts += child->gameObject()->activeInHierarchy() &&
                           child->gameObject()->getComponent<Model_GiftRandom>() != nullptr;
        }
    }
    G::WillCreateEleInfo offer = G::GetWillCreateEleInfo();
    nlohmann::json buyCounts = G::m_ComposeElementBuyTimesArr;
    // The values are read at the moment of the dump. A part that may be absent, such as the buy
    // button, gives null in its field, so the section keeps the same keys.
    return nlohmann::json{
        {"layout",
         {{"rows", board->m_ComposeMapRow},
          {"columns", board->m_ComposeMapColumn},
          {"cells", board->m_ComposeMapUnitCount}}},
        {"cells", cells},
        {"cars", cars},
        {"giftBoxes", giftBoxes},
        {"randomGifts", randomGifts},
        {"dragging", static_cast<bool>(board->m_SelectElement)},
        {"offer",
         {{"level", offer.level}, {"price", bigNumber(offer.price)}, {"priceExact", offer.price.str()}}},
        {"buttonPrice",
         menu->addComppseEleBtn != nullptr ? bigNumber(menu->addComppseEleBtn->costNum) : nullptr},
        {"highestLevel", G::curMaxComposeEleLevel()},
        {"drivingCar", G::curUseComposeEleLevel()},
        {"guideStep", G::newbieGuideStep()},
        {"buyCounts", buyCounts},
        {"mergeCounts", G::getComposeEleTimesDetailed()},
        {"incomePerSecond", board->getGoldIncomeOfSecond()},
        {"timers", {{"giftBox", board->nextGiftBoxIn()}, {"randomGift", board->nextRandomGiftIn()}}},
        {"record", engine::KeyValueStore::shared().getString(G::KEY_COMPOSE_ELEMENT_DATA)},
        {"muted", engine::Audio::soundsMuted()},
        {"shown", menu->gameObject()->activeInHierarchy()},
        {"guide", guideSection(*menu)},
        {"auto",
         {{"active", Auto::active()},
          {"leftTime", Auto::leftTime()},
          {"armed", menu->m_AutoIsActived},
          {"stored", engine::KeyValueStore::shared().getString(Auto::m_TargetTimeID)}}},
        {"badges",
         {{"login", badgeShown(UI_Pointer::Type::login)}, {"quest", badgeShown(UI_Pointer::Type::quest)}}},
        {"offline",
         {{"away", menu->m_LastSettlement.away},
          {"paid", bigNumber(menu->m_LastSettlement.paid)},
          {"panelRequests", menu->m_OfflinePanelRequests},
          {"leftAt", G::lastOffLineStartSecond()}}},
    };
}

nlohmann::json playerSection() {
    return nlohmann::json{{"level", G::player.level()},          {"exp", G::player.getExp()},
                          {"gold", bigNumber(G::player.gold())}, {"goldExact", G::player.gold().str()},
                          {"diamond", G::player.diamond()},      {"cellsOwned", G::player.hasMapUnitCount()}};
}

// The text has to be used up to its end: "3x" stops at the x and fails, as do an empty text, a
// leading space or plus, and a number too large for int. A minus sign is accepted here, and it is
// left to isCell in cellPoint to judge the range.
int wholeNumber(PlaytestRunner& r, std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
        r.fail("a cell is written cell:row,column with whole numbers, not \"cell:" + std::string(text) +
               "\"");
    }
    return value;
}

// Turns what follows "cell:" into a screen point, so "2,3" is row 2, column 3, counted from 0. The
// checks rely on fail not returning, since the lines after them use the comma, the board and the
// rectangle as present. A second comma stays in the column text and is refused by wholeNumber.
engine::Vector2 cellPoint(PlaytestRunner& r, const std::string& rest) {
    std::size_t comma = rest.find(',');
    if (comma == std::string::npos) {
        r.fail("a cell is written cell:row,column, not \"cell:" + rest + "\"");
    }
    int row = wholeNumber(r, std::string_view(rest).substr(0, comma));
    int column = wholeNumber(r, std::string_view(rest).substr(comma + 1));
    ComposeHandleLayer* board = Menu::instance != nullptr ? Menu::instance->composeLogic : nullptr;
    if (board == nullptr) {
        r.fail("there is no board on this screen");
    }
    // Must come before the index is worked out, because that is cast to an unsigned type and a
    // negative row or column would turn into a huge number.
    if (!board->isCell(row, column)) {
        r.fail("the board has no cell " + rest + " (it is " + std::to_string(board->m_ComposeMapRow) + " x " +
               std::to_string(board->m_ComposeMapColumn) + " with " +
               std::to_string(board->m_ComposeMapUnitCount) + " cells)");
    }
    // The same numbering as in boardSection: with 4 columns, cell 2,3 is index 11. A list shorter
    // than that gives no object, which ends in the same failure as a cell without a screen
    // rectangle.
    auto index = static_cast<std::size_t>(row * board->m_ComposeMapColumn + column);
    engine::GameObject* cell =
        index < board->m_MapUnitList.size() ? board->m_MapUnitList[index].get() : nullptr;
    std::optional<engine::Rect> rect = cell != nullptr ? engine::screenRectOf(*cell) : std::nullopt;
    if (!rect) {
        r.fail("the cell " + rest + " is not on screen");
    }
    return rect->center();
}

// The start-up's black cover, over everything until the garage's switch into the driving mode
// has loaded the first level.
void buildStartCover(UICanvas& ui) {
    // The size given here is only a start; stretching to the parent then makes the cover follow
    // the layer's own size.
    engine::GameObject* cover = uiNode(ui.uiLayer, "BlackBg", {}, {720, 1280});
    cover->rectTransform()->stretchToParent();
    engine::Image* black = uiPicture(cover, "ui/white_128", true);
    black->color = engine::Color::black();
    cover->addComponent<BlackBg>();
}

} // namespace

void buildMenuScene(SceneContext& context) {
    PlatformServices::ensureAdsRoot();
    // The driving HUD lives here, with the garage, so that both modes share its panel and tip layers.
    buildHud(context.ui());
    buildPanelTable(context);
    // Black until the first driving level is there: the garage switches to it as it is created.
    buildStartCover(context.ui());
    // Has to be set before buildBoardScreen, since the switch into driving already happens during
    // that call.
    Menu::s_StartDriving = [] { enterDriving(); };
    Menu* menu = buildBoardScreen(context.ui());
    // Without a menu the HUD, the panels and the cover stay as built, but the board and player
    // sections and the cell target are not added.
    if (menu == nullptr) {
        return;
    }
    // The garage screen is the layer the driving mode hides while it plays.
    menu->gameObject()->addComponent<Merge_Layer>();
    // The cover was built before the board screen, so it is moved behind its siblings in the order
    // again, where it is drawn over them. The instance is tested because there may be no cover at
    // this point.
    if (BlackBg* cover = BlackBg::Instance) {
        cover->transform()->setAsLastSibling();
    }
    // These functions hold no pointer to the menu; they look up the current state when a dump or a
    // target is asked for.
    context.addDumpSection("board", boardSection);
    context.addDumpSection("player", playerSection);
    context.addTargetForm("cell", cellPoint);
}

} // namespace roadlet::app
