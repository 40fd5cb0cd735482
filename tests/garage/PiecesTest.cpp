// The board's pieces on their own clocks: payouts, the merge animation, gift boxes, the floating
// gift, the sound switch, the showcase (its car's model turning, or its picture) and the speed button.

#include "GarageFixture.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/MeshImage.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "garage/GarageArt.h"
#include "garage/Model_ComposeEleAni.h"
#include "garage/Model_GiftAddEle.h"
#include "garage/Model_GiftRandom.h"
#include "garage/Model_ShowComposeEle.h"
#include "garage/Model_SoundBtn.h"
#include "garage/Model_addSpeedBtn.h"
#include "state/Economy.h"
#include "state/ToolUtils.h"

namespace roadlet::testing {
namespace {

// Runs the board's pieces on game time and checks what they do when their clocks run out. A test
// prepares the store and the saved board, calls build(), then steps frames and reads levels,
// texts, sprites and stored values. Many expected numbers depend on the usual pace of 45 frames a
// second, and a few tests pass longer frames on purpose. Waiting times add up over the run() calls
// of a test, so a changed duration shifts the later checks as well.
class Pieces : public GarageTest {
protected:
    // Game seconds at which the gold went up, over `seconds` from now.
    std::vector<double> payoutTimes(float seconds) {
        std::vector<double> times;
        BigInteger last = G::player.gold();
        double start = engine::Time::time();
        // 40 seconds become 1800 frames.
        int frames = static_cast<int>(seconds * 45.0f);
        for (int i = 0; i < frames; ++i) {
            frame();
            // Any change of the gold counts, not only a gain, so nothing may be bought while this
            // runs. Times are exact to one frame, about 0.02 seconds.
            if (G::player.gold() != last) {
                last = G::player.gold();
                times.push_back(engine::Time::time() - start);
            }
        }
        return times;
    }
};

TEST_F(Pieces, ACarPaysEveryIntervalAfterARandomHeadStart) {
    struct Case {
        int speed;
        double minGap;
        double maxGap;
    };
    // The 0.6 s check sees a 4 s interval after seven checks and a 2 s one after four.
    const Case cases[] = {{1, 4.1, 4.3}, {2, 2.3, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        startOver();
        store().setInt(G::KEY_CUR_GOLD_ICOME_SPEED, c.speed);
        // A single car, so every change of the gold is one of its payouts.
        saveBoard("1,1,5");
        build();
        BigInteger before = G::player.gold();
        std::vector<double> times = payoutTimes(40.0f);
        ASSERT_GE(times.size(), 5u);
        EXPECT_GE(times[0], c.speed == 1 ? 4.0 : 2.0);
        // Without the interval both limits leave the same 4.65 seconds, 8.65 - 4 and 6.65 - 2: the
        // head start does not shrink when the income speeds up.
        EXPECT_LE(times[0], c.speed == 1 ? 8.65 : 6.65);
        // Starts at the second payout, as the first one includes the random head start.
        for (std::size_t i = 1; i < times.size(); ++i) {
            double gap = times[i] - times[i - 1];
            EXPECT_GE(gap, c.minGap) << "payout " << i;
            EXPECT_LE(gap, c.maxGap) << "payout " << i;
        }
        BigInteger each = Economy::carPayout(5, G::curGoldIcomeTotalMul());
        // The amount gained has to be the payout times the number of changes seen, so none was
        // paid twice or left out.
        EXPECT_EQ(G::player.gold() - before, each * static_cast<int>(times.size()));
        // The "+$" text floats up and goes.
        Model_ComposeElement* car = board->elementAt(1, 1)->getComponent<Model_ComposeElement>();
        // Steps to the very frame of the next payout, because the text is only there for a short
        // while after it.
        while (G::player.gold() == before + each * static_cast<int>(times.size())) {
            frame();
        }
        EXPECT_EQ(car->m_IncomeGold->text, "+$" + ToolUtils::formatBigIntger(each));
        // The next payout is more than two seconds away even at double speed, so no new text can
        // appear in this time.
        run(0.6f);
        EXPECT_EQ(car->m_IncomeGold->text, "");
    }
}

TEST_F(Pieces, TheHeadStartDependsOnTheCellAndLeavesTheSharedRandomAlone) {
    saveBoard("0,0,1|1,1,1");
    build();
    engine::Random::shared().initState(99);
    // The first number that seed 99 gives. If loading a car drew from the shared generator, the
    // draw at the end would return a later number of the sequence.
    std::uint32_t expected = engine::Random(99).nextUInt();
    auto* a = board->elementAt(0, 0)->getComponent<Model_ComposeElement>();
    auto* b = board->elementAt(1, 1)->getComponent<Model_ComposeElement>();
    // Both cars are loaded again within one frame, so a difference in lastTime comes from their
    // cells and not from the moment of loading.
    a->loadData(*a->m_Data, false, nullptr);
    b->loadData(*b->m_Data, false, nullptr);
    EXPECT_NE(a->lastTime, b->lastTime);
    EXPECT_EQ(engine::Random::shared().nextUInt(), expected);
}

TEST_F(Pieces, TheMergeFlashPlaysBackwardsOneFrameEachFrame) {
    saveBoard("0,0,1|0,1,1");
    build();
    drag(cellPoint(0, 0), cellPoint(0, 1));
    auto* car = board->elementAt(0, 1)->getComponent<Model_ComposeElement>();
    auto* ani = car->gameObject()->getComponentInChildren<Model_ComposeEleAni>();
    ASSERT_NE(ani, nullptr);
    ASSERT_EQ(ani->AnimationAmount(), 10);
    EXPECT_EQ(car->m_Level->text, "1") << "the merged cars first";
    std::vector<const engine::Sprite*> shown;
    int frames = 0;
    // The level text changes when the flash is over. The limit of 60 frames keeps the loop from
    // running forever if it never does.
    while (car->m_Level->text == "1" && frames < 60) {
        frame();
        ++frames;
        // Only frames in which the picture can be seen are recorded.
        if (ani->image != nullptr && ani->image->gameObject()->activeSelf()) {
            shown.push_back(ani->image->sprite.get());
        }
    }
    EXPECT_EQ(car->m_Level->text, "2");
    EXPECT_LE(frames, 14) << "about 0.27 s at 45 frames a second";
    ASSERT_GE(shown.size(), 10u);
    // Compares the last ten pictures with the sprites from 9 down to 0. With twelve recorded,
    // shown[2] has to be sprite 9 and shown[11] sprite 0.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(shown[shown.size() - 10 + static_cast<std::size_t>(i)],
                  ani->animationSprites[static_cast<std::size_t>(9 - i)].get());
    }
    EXPECT_EQ(soundsPlayed("composeEle"), 1);
    EXPECT_EQ(G::curMaxComposeEleLevel(), 2);
}

TEST_F(Pieces, AMergeStillCompletesWhenItsAnimationRunsOutOfTime) {
    saveBoard("0,0,1|0,1,1");
    build();
    drag(cellPoint(0, 0), cellPoint(0, 1));
    // Frames far too long for the flash: the 1.2 s limit ends the animation first.
    for (int i = 0; i < 6; ++i) {
        frame(0.5f);
    }
    auto* car = board->elementAt(0, 1)->getComponent<Model_ComposeElement>();
    EXPECT_EQ(car->m_Level->text, "2");
    EXPECT_EQ(G::curMaxComposeEleLevel(), 2);
    // The experience is given once, although the animation did not play to its end.
    EXPECT_EQ(G::player.getExp(), 8);
}

TEST_F(Pieces, AMergeStillCompletesWhenItsCarIsTakenAway) {
    saveBoard("0,0,1|0,1,1|1,0,2");
    store().setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 2);
    build();
    drag(cellPoint(0, 0), cellPoint(0, 1));
    // The new level-2 car merges with the other 2 before its flash has ended.
    board->eleAutoCompose();
    run(1.0f);
    // One level-3 car is left (the exp may have grown the board and repacked it).
    int total = 0;
    int highest = 0;
    // Looks through three rows of four cells: i = 7 is cell (1,3). Negative levels, such as the -1
    // of a gift box, count as 0 so that they cannot lower the total.
    for (int i = 0; i < 12; ++i) {
        total += std::max(0, levelAt(i / 4, i % 4));
        highest = std::max(highest, levelAt(i / 4, i % 4));
    }
    // A total of 3 together with a highest level of 3 leaves room for just one car.
    EXPECT_EQ(total, 3);
    EXPECT_EQ(highest, 3);
    EXPECT_EQ(G::curMaxComposeEleLevel(), 3);
    // Both merges pay their experience, including the one whose car was gone before its flash
    // ended.
    EXPECT_EQ(G::player.getExp(), Economy::mergeExp(1) + Economy::mergeExp(2));
}

TEST_F(Pieces, AGiftBoxOpensIntoACarAfterSixSeconds) {
    // Gift boxes do not come while the guide is running, so it is marked as finished first.
    G::setNewbieGuideStep(-1);
    store().setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 9);
    saveBoard("0,0,1");
    build();
    EXPECT_NEAR(board->nextGiftBoxIn(), 20.0, 0.1);
    run(20.1f);
    // -1 in a cell stands for an unopened gift box, in the saved board as well.
    ASSERT_EQ(levelAt(0, 1), -1);
    board->saveDate();
    EXPECT_EQ(savedBoard(), "0,0,1|0,1,-1");
    // The box has been there for about 0.1 seconds, so this makes 5.6, just under six. The next
    // 0.6 take it past the limit.
    run(5.5f);
    EXPECT_EQ(levelAt(0, 1), -1);
    run(0.6f);
    EXPECT_EQ(levelAt(0, 1), Model_GiftAddEle::giftLevel(9));
    EXPECT_EQ(levelAt(0, 1), 2);
    // Index 1 counts the purchases of level 2, the level the box has just given.
    EXPECT_EQ(G::m_ComposeElementBuyTimesArr[1], 0) << "a gift is not a purchase";
    // The test does not save again after the box opens, so opening it has to write the board by
    // itself.
    EXPECT_EQ(savedBoard(), "0,0,1|0,1,2");
}

TEST_F(Pieces, AGiftBoxIsGoneAfterARestart) {
    G::setNewbieGuideStep(-1);
    saveBoard("0,0,1");
    build();
    // Places a box directly instead of waiting for the timer.
    board->addElementGift();
    board->saveDate();
    ASSERT_EQ(savedBoard(), "0,0,1|0,1,-1");
    restart();
    EXPECT_EQ(levelAt(0, 1), 0);
    // The restart drops the box from the stored board too, and not just from the screen.
    EXPECT_EQ(savedBoard(), "0,0,1");
}

TEST_F(Pieces, GiftBoxLevelsFollowTheHighestCar) {
    // All these pairs fit seven levels below the highest car, but at least 1: 9 gives 2, 15 gives
    // 8, 28 gives 21, and 8 and 1 both give 1.
    const std::pair<int, int> cases[] = {{1, 1}, {8, 1}, {9, 2}, {15, 8}, {28, 21}};
    for (auto [highest, given] : cases) {
        EXPECT_EQ(Model_GiftAddEle::giftLevel(highest), given) << "highest " << highest;
    }
}

TEST_F(Pieces, NoGiftBoxesDuringTheGuideOrOnAFullBoard) {
    saveBoard("0,0,1");
    build();
    run(21.0f);
    EXPECT_EQ(levelAt(0, 1), 0) << "the guide is not finished";
    G::setNewbieGuideStep(-1);
    // Three more cars fill the four cells of the board.
    board->randomAddComposeElement(0, 1, 0);
    board->randomAddComposeElement(0, 1, 0);
    board->randomAddComposeElement(0, 1, 0);
    run(20.0f);
    for (int i = 0; i < 4; ++i) {
        // A gift box would show up here as -1 and an empty cell as 0; only cars are above that.
        EXPECT_GT(levelAt(i / 2, i % 2), 0);
    }
}

TEST_F(Pieces, TheFloatingGiftDriftsForThirtySeconds) {
    build();
    EXPECT_NEAR(board->nextRandomGiftIn(), 60.0, 0.1);
    run(60.1f);
    std::vector<Model_GiftRandom*> gifts;
    board->m_SelfUI->gameObject()->getComponentsInChildren(gifts);
    ASSERT_EQ(gifts.size(), 1u);
    float startX = gifts[0]->transform()->localPosition().x;
    run(1.5f);
    // The gift drifts to the left, more than 100 units in a second and a half.
    EXPECT_LT(gifts[0]->transform()->localPosition().x, startX - 100.0f);
    // With the 0.1 and 1.5 seconds before it, this comes to 30.6, just past the gift's thirty.
    run(29.0f);
    // Emptied first, so that the pointer to the old gift cannot stay in the list and be counted.
    gifts.clear();
    board->m_SelfUI->gameObject()->getComponentsInChildren(gifts);
    EXPECT_TRUE(gifts.empty());
}

// What comes back every so often (the floating gift, payouts) belongs in the debug log: the terminal
// of a board left alone for minutes shows no line twice.
TEST_F(Pieces, AnIdleBoardRepeatsNoLineOnTheTerminal) {
    build();
    engine::LogCapture log;
    // Frames of a quarter second make 800 steps of 200 seconds, long enough for the floating gift
    // to come more than once.
    run(200.0f, 0.25f);
    std::map<std::string, int> seen;
    for (const engine::LogCapture::Line& line : log.lines()) {
        if (line.level >= engine::LogLevel::Info) {
            // The count goes up before it is compared, so the second time a line appears gives 2
            // and fails. Debug lines are passed over and may repeat.
            EXPECT_EQ(++seen[line.text], 1) << "said again: " << line.text;
        }
    }
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "漂浮箱")) << "the gift still shows in the log file";
}

TEST_F(Pieces, TheSoundSwitchRemembersItsState) {
    build();
    auto* sound = engine::GameObject::find("SoundButton")->getComponent<Model_SoundBtn>();
    ASSERT_FALSE(sound->isMute());
    tap(objectPoint(sound->gameObject()));
    EXPECT_TRUE(engine::Audio::soundsMuted());
    EXPECT_EQ(store().getInt("game.mute"), 1);
    EXPECT_EQ(sound->m_SoundImage->sprite, sound->m_SpriteSoundOff);
    EXPECT_EQ(engine::Audio::silentLog().back(), "pause");
    tap(objectPoint(sound->gameObject()));
    EXPECT_FALSE(engine::Audio::soundsMuted());
    EXPECT_EQ(store().getInt("game.mute"), 0);
    EXPECT_EQ(sound->m_SoundImage->sprite, sound->m_SpriteSoundOn);
    // Muting and unmuting took two taps, yet only one click is heard: the tap that mutes makes no
    // sound.
    EXPECT_EQ(soundsPlayed("click"), 1) << "only unmuting clicks";
    // A new start reads the stored state.
    tap(objectPoint(sound->gameObject()));
    restart();
    EXPECT_TRUE(engine::Audio::soundsMuted());
}

TEST_F(Pieces, TheShowcaseShowsOnlyLevelsItHas) {
    build();
    Model_ShowComposeEle* showcase = menu->showCurUseEle;
    showcase->replaceEle(5);
    EXPECT_EQ(G::curUseComposeEleLevel(), 5);
    for (int i = 0; i < 28; ++i) {
        // Levels count from 1 and the array from 0, so level 5 is entry 4, and all the others have
        // to be hidden.
        EXPECT_EQ(showcase->showEleObjectArr[static_cast<std::size_t>(i)]->activeSelf(), i == 4);
    }
    // The levels just outside 1 to 28. Both are refused, keep the car in use and show the same
    // tip.
    for (int bad : {0, 29}) {
        showcase->replaceEle(bad);
        EXPECT_EQ(G::curUseComposeEleLevel(), 5);
    }
    EXPECT_EQ(tips(), (std::vector<std::string>{"ALREADY MAXIMUM LEVEL", "ALREADY MAXIMUM LEVEL"}));
}

TEST_F(Pieces, TheShowcaseTurnsTheCarsModelOnceInEightSeconds) {
    build();
    Model_ShowComposeEle* showcase = menu->showCurUseEle;
    ASSERT_EQ(showcase->showModelArr.size(), showcase->showEleObjectArr.size());
    for (int level : {1, 5, 28}) {
        showcase->replaceEle(level);
        const auto index = static_cast<std::size_t>(level - 1);
        engine::MeshImage* model = showcase->showModelArr[index];
        ASSERT_NE(model, nullptr) << level;
        EXPECT_EQ(model->gameObject(), showcase->showEleObjectArr[index]) << level;
        // File names have two digits, so level 5 is Mesh/car_05 and level 28 is Mesh/car_28.
        EXPECT_EQ(model->mesh, engine::Resources::loadMesh(level < 10 ? "Mesh/car_0" + std::to_string(level)
                                                                      : "Mesh/car_" + std::to_string(level)));
        EXPECT_EQ(showcase->showEleObjectArr[index]->getComponent<engine::Image>(), nullptr)
            << "the model in place of the picture";
        const float before = model->yaw;
        run(2.0f);
        float turned = model->yaw - before;
        // The angle starts over at 360: from 350 to 80 the difference is -270, and adding 360
        // gives the true 90 degrees. Two of the eight seconds make that quarter turn.
        turned += turned < 0.0f ? 360.0f : 0.0f;
        EXPECT_NEAR(turned, 90.0f, 1.5f) << level;
        EXPECT_EQ(showcase->AniLayer->localEulerAngles(), engine::Vector3::zero())
            << "the stand's layer stays square";
    }
    // A full turn comes back to where it started.
    const float start = showcase->curShowModel->yaw;
    run(8.0f);
    EXPECT_NEAR(std::fmod(showcase->curShowModel->yaw - start + 360.0f, 360.0f), 0.0f, 1.0f);
}

TEST_F(Pieces, ACarWithoutAModelKeepsItsTurningPictureOnTheShowcase) {
    // The assets as they are, but for the sixth car's model.
    const std::filesystem::path assets = dir / "assets";
    const std::filesystem::path real = engine::resolveAssetFolder();
    std::filesystem::create_directories(assets / "Mesh");
    for (const auto& entry : std::filesystem::directory_iterator(real)) {
        if (entry.path().filename() != "Mesh") {
            std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(real / "Mesh")) {
        if (entry.path().filename() != "car_06.glb") {
            std::filesystem::create_symlink(entry.path(), assets / "Mesh" / entry.path().filename());
        }
    }
    // Set before build(), since the models are looked up while the showcase is made.
    engine::Resources::setRoot(assets);
    build();
    Model_ShowComposeEle* showcase = menu->showCurUseEle;
    EXPECT_EQ(showcase->showModelArr[5], nullptr);
    EXPECT_NE(showcase->showModelArr[4], nullptr);
    showcase->replaceEle(6);
    auto* picture = showcase->showEleObjectArr[5]->getComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite, carSprite(6));
    // Without this the comparison above would also hold if both sprites were null.
    EXPECT_NE(picture->sprite, nullptr);
    // The picture turns with its layer, a fifth of a degree a frame.
    const float before = showcase->rotationValue;
    run(1.0f);
    // 45 frames at a fifth of a degree make 9 degrees.
    EXPECT_NEAR(showcase->rotationValue - before, 45 * Model_ShowComposeEle::ROTATION_SPEED, 0.5f);
    EXPECT_NEAR(showcase->AniLayer->localEulerAngles().y, showcase->rotationValue, 0.01f);
    // Back to a car with a model: the model turns, the layer stops.
    showcase->replaceEle(5);
    run(1.0f);
    EXPECT_EQ(showcase->AniLayer->localEulerAngles(), engine::Vector3::zero());
    // Still the one second of turning from before: the second spent on the car with a model added
    // nothing.
    EXPECT_NEAR(showcase->rotationValue - before, 45 * Model_ShowComposeEle::ROTATION_SPEED, 0.5f);
}

TEST_F(Pieces, TheSpeedButtonCountsDownARunningBoost) {
    build();
    auto* speed = menu->addSpeedBtn;
    EXPECT_EQ(speed->m_ShowText->text, "X 2");
    G::addGoldIncomeSpeed(2, 120);
    // The text is redrawn with the frame, so one has to pass before the countdown can be read.
    frame();
    EXPECT_EQ(speed->m_ShowText->text, "00:02:00");
    run(30.0f);
    EXPECT_EQ(speed->m_ShowText->text, "00:01:30");
    // 30 + 91 = 121 seconds, one more than the boost lasts, so the button shows its offer again.
    run(91.0f);
    EXPECT_EQ(speed->m_ShowText->text, "X 2");
}

} // namespace
} // namespace roadlet::testing
