// The speed gauge, the delivery bar and the count-down label.

#include "driving/UIGas.h"
#include "driving/UIStorage.h"
#include "driving/UIStorageTip.h"
#include "driving/UI_CountTime.h"

#include "HudFixture.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roadlet {
namespace {

using namespace roadlet::testing;
using engine::GameObject;

class Gauge : public HudTest {
protected:
    // Cells are wired in index order, which is the order the gauge lights them in.
    UIGas* makeGauge(int cells) {
        GameObject* root = node("Gas");
        auto* gas = root->addComponent<UIGas>();
        for (int i = 0; i < cells; ++i) {
            gas->m_BarCells.push_back(node("Cell" + std::to_string(i), &root->transform()));
        }
        gas->m_SpeedText = label("Speed", &root->transform());
        return gas;
    }
    // Turns the cells into text such as "##...", so a failure shows the whole bar at once. It
    // reads each cell's own active flag, not its parents'.
    static std::string lit(const UIGas* gas) {
        std::string out;
        for (const GameObject* cell : gas->m_BarCells) {
            out += cell->activeSelf() ? '#' : '.';
        }
        return out;
    }
};

// The table fits one rule: above zero, progress p lights 1 + floor(p * (cells - 1)) cells. With 5
// cells, 0.25 gives 1 + 1 = 2 and 0.24 gives 1 + 0 = 1, so the last cell waits for full progress.
// Values below 0 and above 1 act as 0 and 1.
TEST_F(Gauge, LightsTheCellsUpToItsProgress) {
    struct Case {
        int cells;
        float progress;
        const char* shown;
    };
    const Case cases[] = {
        {5, 0.0f, "....."},  {5, 1.0f, "#####"},    {5, 0.5f, "###.."},  {5, 0.25f, "##..."},
        {5, 0.24f, "#...."}, {5, 0.01f, "#...."},   {5, 0.99f, "####."}, {5, 1.7f, "#####"},
        {5, -0.3f, "....."}, {8, 0.5f, "####...."}, {1, 0.5f, "#"},      {1, 0.0f, "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cells) + " cells at " + std::to_string(c.progress));
        UIGas* gas = makeGauge(c.cells);
        // Start from the opposite of what is expected, so that every cell has to be set.
        for (std::size_t i = 0; i < gas->m_BarCells.size(); ++i) {
            gas->m_BarCells[i]->setActive(c.shown[i] != '#');
        }
        gas->setProgress(c.progress);
        EXPECT_EQ(lit(gas), c.shown);
        // The gauge is destroyed and a step run before the next case builds its own, so gauges do
        // not pile up behind the single Instance().
        GameObject::destroy(gas->gameObject());
        step();
    }
}

// Both numbers are (speed - 3) * 10 with the fraction dropped and nothing below 0: 6 reads 30,
// 3.11 reads 1, 3.09 reads 0 and 2 reads 0. The maximum goes through the same conversion, so 45
// reads 420.
TEST_F(Gauge, ReadsTheSpeedAboveItsBaseInItsOwnUnits) {
    struct Case {
        float current;
        float max;
        const char* text;
    };
    const Case cases[] = {
        {45.0f, 45.0f, "420/420"}, {6.0f, 45.0f, "30/420"}, {0.0f, 45.0f, "0/420"}, {2.0f, 45.0f, "0/420"},
        {3.09f, 45.0f, "0/420"},   {3.11f, 60.0f, "1/570"}, {9.0f, 9.0f, "60/60"},
    };
    UIGas* gas = makeGauge(5);
    for (const Case& c : cases) {
        gas->speed(c.current, c.max);
        EXPECT_EQ(gas->m_SpeedText->text, c.text) << c.current << " of " << c.max;
    }
}

// Hiding switches the gauge's own object off, which takes the cells and the text with it.
TEST_F(Gauge, ShowsAndHidesAsAWholeAndIsTheSingleton) {
    UIGas* gas = makeGauge(3);
    EXPECT_EQ(UIGas::Instance(), gas);
    gas->setShow(false);
    EXPECT_FALSE(gas->gameObject()->activeSelf());
    // A hidden gauge is still the one the driving code reaches.
    EXPECT_EQ(UIGas::Instance(), gas);
    gas->setShow(true);
    EXPECT_TRUE(gas->gameObject()->activeSelf());
}

// The bar has five cells whatever the level needs; the tests vary how many of them are shown.
class DeliveryBar : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameObject* root = node("Storage");
        bar = root->addComponent<UIStorage>();
        for (int i = 0; i < 5; ++i) {
            bar->m_ProgressImages.push_back(
                node("Cell" + std::to_string(i), &root->transform())->addComponent<engine::Image>());
        }
        bar->m_ProgressOn = engine::Resources::loadSprite("ui/bar_fill");
        bar->m_ProgressOff = engine::Resources::loadSprite("ui/bar_bg");
        bar->m_CurrentLevelText = label("Current", &root->transform());
        bar->m_NextLevelText = label("Next", &root->transform());
        // Fatal because cells() compares sprite pointers: if both sprites were null, an unlit cell
        // would equal the lit sprite and read as '#'.
        ASSERT_NE(bar->m_ProgressOn, nullptr);
        ASSERT_NE(bar->m_ProgressOff, nullptr);
    }
    // '#' a lit cell, 'o' an unlit one, '.' a hidden one.
    std::string cells() const {
        std::string out;
        for (const engine::Image* image : bar->m_ProgressImages) {
            // Hidden is tested first, so a hidden cell reads '.' whatever sprite it carries. Any
            // sprite other than the lit one reads 'o'.
            out += !image->gameObject()->activeSelf() ? '.' : image->sprite == bar->m_ProgressOn ? '#' : 'o';
        }
        return out;
    }
    UIStorage* bar = nullptr;
};

// The number of deliveries decides which cells are shown, the progress which of those are lit.
// With 4 deliveries and 9 done, the four shown cells light and the fifth stays hidden.
TEST_F(DeliveryBar, ShowsOneCellPerDeliveryAndLightsTheDoneOnes) {
    struct Case {
        int storageNum;
        int progress;
        const char* shown;
    };
    const Case cases[] = {
        {3, 0, "ooo.."}, {3, 1, "#oo.."}, {3, 3, "###.."}, {5, 2, "##ooo"},
        {1, 0, "o...."}, {1, 1, "#...."}, {0, 0, "....."}, {4, 9, "####."},
    };
    // One bar runs through all the cases without a reset, so changes are covered too: going from 3
    // of 3 to 2 of 5 must unlight the third cell and show two more.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.storageNum) + " deliveries, " + std::to_string(c.progress) + " done");
        bar->setStorageNum(c.storageNum);
        bar->setCurrentStorageProgress(c.progress);
        EXPECT_EQ(cells(), c.shown);
        // The progress reads back as it was set, even past the number of cells: 9 stays 9.
        EXPECT_EQ(bar->currentStorageProgress(), c.progress);
    }
}

TEST_F(DeliveryBar, ANewLevelWithFewerDeliveriesStartsFromUnlitCells) {
    bar->setStorageNum(5);
    bar->setCurrentStorageProgress(5);
    // The next level: fewer cells, progress back to 0, as the level's start does it.
    bar->setStorageNum(2);
    bar->setCurrentStorageProgress(0);
    EXPECT_EQ(cells(), "oo...");
    // Advancing by one relies on the getter returning the last value set, here 0.
    bar->setCurrentStorageProgress(bar->currentStorageProgress() + 1);
    EXPECT_EQ(cells(), "#o...");
}

// The next level is the current one plus one with no special case at 0, which shows 0 and 1.
TEST_F(DeliveryBar, NamesTheLevelAndTheNextOneAndTheParcelCount) {
    bar->setCurrentLevel(4);
    EXPECT_EQ(bar->m_CurrentLevelText->text, "4");
    EXPECT_EQ(bar->m_NextLevelText->text, "5");
    bar->setCurrentLevel(0);
    EXPECT_EQ(bar->m_CurrentLevelText->text, "0");
    EXPECT_EQ(bar->m_NextLevelText->text, "1");

    auto* tip = node("StorageTip")->addComponent<UIStorageTip>();
    tip->m_Text = label("Text", tip->transform());
    tip->setNum(3);
    EXPECT_EQ(tip->m_Text->text, "x3");
    tip->setNum(12);
    EXPECT_EQ(tip->m_Text->text, "x12");
}

class CountDown : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameObject* root = node("CountTime");
        count = root->addComponent<UI_CountTime>();
        count->m_CountTimeText = label("Text", &root->transform());
    }
    UI_CountTime* count = nullptr;
};

// The fraction is dropped, not rounded: 29.99 shows 29, and 0.98 already shows 0 while time is
// still left.
TEST_F(CountDown, ShowsWholeSecondsRoundedDown) {
    struct Case {
        float time;
        const char* text;
    };
    const Case cases[] = {{30.0f, "30"}, {29.99f, "29"}, {12.5f, "12"},
                          {1.0f, "1"},   {0.98f, "0"},   {0.0f, "0"}};
    for (const Case& c : cases) {
        count->Init(c.time);
        EXPECT_EQ(count->m_CountTimeText->text, c.text) << c.time;
    }
}

TEST_F(CountDown, TurnsRedWhenWarnedAndWhiteAgainWhenShown) {
    count->Hide();
    EXPECT_FALSE(count->gameObject()->activeSelf());
    // The colour changes although the label is hidden, so a warning does not depend on the label
    // being shown.
    count->ChangeColor();
    engine::Color red = count->m_CountTimeText->color;
    // Loose limits accept a range of reds, so the exact shade can change without touching the
    // test; the white further down is compared exactly.
    EXPECT_GT(red.r, 0.9f);
    EXPECT_LT(red.g, 0.4f);
    EXPECT_LT(red.b, 0.4f);
    // The next attempt shows it white again.
    count->Show();
    EXPECT_TRUE(count->gameObject()->activeSelf());
    EXPECT_EQ(count->m_CountTimeText->color, engine::Color::white());
}

// Hiding keeps the shared pointer, while destruction clears it, so code that reads Instance after
// the label is gone gets null and not a dangling pointer.
TEST_F(CountDown, IsReachableWhileItExistsAndNullAfter) {
    EXPECT_EQ(UI_CountTime::Instance, count);
    count->Hide();
    EXPECT_EQ(UI_CountTime::Instance, count);
    GameObject::destroy(count->gameObject());
    // The destruction is checked after a step has run, not straight after the call.
    step();
    EXPECT_EQ(UI_CountTime::Instance, nullptr);
}

} // namespace
} // namespace roadlet
