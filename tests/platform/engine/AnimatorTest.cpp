/*
 * Checks how an animator turns clips of keyed tracks into poses, colours and events. Tests build a
 * small object tree, add clips, call play and then move time on, either directly with advance or
 * through the engine's own frames with steps. What is checked is the state left on the transforms
 * and graphics, the events heard, and the clip and time the animator reports. Later tests start
 * clips through triggers and integers and load clips and bindings from JSON. The clip called "Hop"
 * is shared by many of them, so changing its keys changes the expected numbers throughout.
 */
#include "EngineFixture.h"

#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace roadlet::engine;
using roadlet::testing::EngineFixture;

namespace {

using roadlet::testing::expectNear;

// Shared by the tests below; the body pointer and the list of heard events live here so that
// helpers and handlers can reach them.
class Animators : public EngineFixture {
protected:
    // An object "root" with a child "Body" and an animator on the root.
    Animator* animator() {
        // Each call builds a new tree and points body at the new child. Tests that loop over cases
        // therefore start from a fresh pose, and body no longer refers to the previous case's
        // object.
        GameObject* root = GameObject::create("root");
        body = &GameObject::create("Body", &root->transform())->transform();
        return root->addComponent<Animator>();
    }
    // Body rises 0 -> 2 in y over a second (linear), then on to 3 by 2 s (out-quad), and turns.
    static AnimationClip hop(bool loop) {
        // An ease belongs to the key where a stretch begins: OutQuad on the key at 1 s shapes the
        // way from 1 s to 2 s. The empty path stands for the animator's own object. The last key
        // sets the length, 2 s here, which the normalised times below are fractions of.
        AnimationClip clip("Hop", loop);
        clip.key("Body", AnimatedProperty::Position, 0.0f, Vector3{0, 0, 0})
            .key("Body", AnimatedProperty::Position, 1.0f, Vector3{0, 2, 0}, Ease::OutQuad)
            .key("Body", AnimatedProperty::Position, 2.0f, Vector3{0, 3, 0})
            .key("Body", AnimatedProperty::Rotation, 0.0f, Vector3{0, 0, 0})
            .key("Body", AnimatedProperty::Rotation, 2.0f, Vector3{0, 360, 0})
            .key("", AnimatedProperty::Scale, 0.0f, Vector3{1, 1, 1})
            .key("", AnimatedProperty::Scale, 2.0f, Vector3{3, 3, 3});
        return clip;
    }
    Transform* body = nullptr;
    std::vector<std::string> heard;
};

TEST_F(Animators, ValuesFollowTheKeysAndTheirEasesAtEveryTime) {
    struct Case {
        float at;
        float y;
        float yaw;
        float scale;
    };
    // Out-quad is at 0.75 of the way at half time, so at 1.5 s the height is 2 + 0.75 = 2.75.
    const float outQuadHalf = evaluate(Ease::OutQuad, 0.5f, 0.0f, 1.0f, 1.0f);
    // Yaw and scale run evenly over 2 s: at 0.5 s a quarter is done, giving 90 degrees and 1 + 2 *
    // 0.25 = 1.5. At 2 s the yaw of 360 is the same orientation as 0, and 5 s shows that the last
    // values hold past the end.
    for (Case c : {Case{0.0f, 0.0f, 0.0f, 1.0f}, Case{0.5f, 1.0f, 90.0f, 1.5f},
                   Case{1.5f, 2.0f + outQuadHalf, 270.0f, 2.5f}, Case{2.0f, 3.0f, 0.0f, 3.0f},
                   Case{5.0f, 3.0f, 0.0f, 3.0f}}) {
        SCOPED_TRACE(c.at);
        Animator* a = animator();
        a->addClip(hop(false));
        ASSERT_TRUE(a->play("Hop"));
        a->advance(c.at);
        expectNear(body->localPosition(), {0.0f, c.y, 0.0f});
        // Compares orientations by the angle between them, since numbers such as 360 and 0 can
        // mean the same turn.
        EXPECT_LT(Quaternion::angle(body->localRotation(), Quaternion::euler(0.0f, c.yaw, 0.0f)), 0.05f);
        expectNear(a->transform()->localScale(), {c.scale, c.scale, c.scale});
    }
}

TEST_F(Animators, PlayWritesTheStartAtOnceAndFromANormalisedTime) {
    Animator* a = animator();
    a->addClip(hop(false));
    body->setLocalPosition({9, 9, 9});
    a->play("Hop");
    expectNear(body->localPosition(), {0, 0, 0}); // no frame of the old pose
    // A quarter of the 2 s clip is 0.5 s, where the linear first stretch has reached height 1.
    a->play("Hop", 0.25f);
    expectNear(body->localPosition(), {0, 1, 0});
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    // An unknown name is refused and leaves the running clip in place.
    EXPECT_FALSE(a->play("Nothing"));
    EXPECT_EQ(a->currentClip()->name, "Hop");
}

TEST_F(Animators, OnceStopsOnItsLastValuesLoopGoesRound) {
    struct Case {
        bool loop;
        float played;
        float y;
        bool playing;
        float normalized;
        int finished;
    };
    // Normalised time counts whole passes when looping: 2.5 s of a 2 s clip is 1.25, with the pose
    // of 0.5 s, which is height 1. Exactly 4 s gives 2.0 and the pose of the start. A clip played
    // once is held at 1.0 and reports its finish a single time, while a loop reports none.
    for (Case c : {Case{false, 2.5f, 3.0f, false, 1.0f, 1}, Case{true, 2.5f, 1.0f, true, 1.25f, 0},
                   Case{true, 4.0f, 0.0f, true, 2.0f, 0}, Case{false, 1.0f, 2.0f, true, 0.5f, 0}}) {
        SCOPED_TRACE(::testing::Message() << (c.loop ? "loop " : "once ") << c.played);
        Animator* a = animator();
        a->addClip(hop(c.loop));
        int finished = 0;
        a->onClipFinished = [&](const std::string& name) {
            EXPECT_EQ(name, "Hop");
            ++finished;
        };
        a->play("Hop");
        // Steps of 0.25 s are exact in binary floating point, so the division gives whole frame
        // counts (2.5 s is 10 frames) and the summed time hits the clip's end exactly.
        for (int i = 0; i < static_cast<int>(c.played / 0.25f); ++i) {
            a->advance(0.25f);
        }
        expectNear(body->localPosition(), {0.0f, c.y, 0.0f});
        EXPECT_EQ(a->isPlaying(), c.playing);
        EXPECT_FLOAT_EQ(a->normalizedTime(), c.normalized);
        EXPECT_EQ(finished, c.finished);
    }
}

TEST_F(Animators, EventsFireOncePerPassEvenInLongFrames) {
    struct Case {
        bool loop;
        float frame;
        int frames;
        std::vector<std::string> expected;
    };
    // Events at 0, 1 and 2 s in a 2 s clip. One looped frame of 5 s crosses two full passes and
    // half a third, so it must fire 3 + 3 + 2 = 8 events in order. Eight frames of 0.5 s end
    // exactly on 4 s, where the end of the second pass and the start of the third both fire.
    const std::vector<Case> cases{
        {false, 0.1f, 30, {"start", "mid", "end"}},
        {false, 10.0f, 1, {"start", "mid", "end"}},
        {true, 0.1f, 35, {"start", "mid", "end", "start", "mid"}},
        {true, 5.0f, 1, {"start", "mid", "end", "start", "mid", "end", "start", "mid"}},
        {true, 0.5f, 8, {"start", "mid", "end", "start", "mid", "end", "start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.loop ? "loop, " : "once, ") << c.frames << " frames of " << c.frame);
        Animator* a = animator();
        AnimationClip clip = hop(c.loop);
        // "unheard" has no handler and must pass without effect. It is also added after a later
        // event, so clips need not receive their events in time order.
        clip.event(0.0f, "start").event(1.0f, "mid").event(2.0f, "end").event(1.5f, "unheard");
        a->addClip(clip);
        heard.clear();
        for (const char* name : {"start", "mid", "end"}) {
            // Handlers are in place before play, so the event at time 0 cannot be missed. The name
            // is captured by value because the loop variable is gone when the handler runs.
            a->onEvent(name, [this, name] { heard.emplace_back(name); });
        }
        a->play("Hop");
        for (int i = 0; i < c.frames; ++i) {
            a->advance(c.frame);
        }
        EXPECT_EQ(heard, c.expected);
    }
}

TEST_F(Animators, StopSpeedAndTimeScale) {
    Animator* a = animator();
    a->addClip(hop(true));
    a->play("Hop");
    steps(45, 1.0f / 90.0f); // half a second through the engine
    expectNear(body->localPosition(), {0.0f, 1.0f, 0.0f}, 1e-3f);

    // Speed multiplies the frame time: half a second at speed 2 moves the clip from 0.5 s to 1.5
    // s.
    a->speed = 2.0f;
    steps(45, 1.0f / 90.0f); // a second of clip
    expectNear(body->localPosition(), {0.0f, 2.0f + evaluate(Ease::OutQuad, 0.5f, 0, 1, 1), 0.0f}, 1e-3f);

    Time::setTimeScale(0.0f);
    steps(10);
    EXPECT_NEAR(a->time(), 1.5f, 1e-3f) << "scaled time stands still";
    a->unscaledTime = true;
    // Half a second at speed 2 adds 1 s, and 1.5 + 1 = 2.5 s wraps to 0.5 s. So time() is the
    // position within the current pass, unlike normalizedTime(), which keeps counting passes.
    steps(45, 1.0f / 90.0f);
    EXPECT_NEAR(a->time(), 0.5f, 1e-3f) << "unscaled keeps going (round to the next pass)";
    // The scale is set on Time and not on the animator, so it is put back to normal here.
    Time::setTimeScale(1.0f);

    a->stop();
    const Vector3 held = body->localPosition();
    steps(20);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(body->localPosition(), held) << "stopped where it was";
}

TEST_F(Animators, ColourAndAlphaReachTheGraphicsOrTheirCanvasGroup) {
    GameObject* root = GameObject::createUI("panel");
    GameObject* icon = GameObject::createUI("Icon", &root->transform());
    Image* picture = icon->addComponent<Image>();
    CanvasGroup* group = root->addComponent<CanvasGroup>();
    Image* back = root->addComponent<Image>();
    auto* a = root->addComponent<Animator>();
    AnimationClip clip("Blink");
    // Colour tracks blend each channel: halfway from red to blue leaves 0.5 in both.
    clip.key("Icon", 0.0f, Color(1, 0, 0, 1)).key("Icon", 1.0f, Color(0, 0, 1, 0.5f));
    // The root carries both a CanvasGroup and an Image. This track has to reach the group alone,
    // going from 1 to 0 and so standing at 0.5 when checked.
    clip.alphaKey("", 0.0f, 1.0f).alphaKey("", 1.0f, 0.0f);
    clip.alphaKey("Icon", 0.0f, 1.0f).alphaKey("Icon", 2.0f, 0.0f);
    a->addClip(clip);
    a->play("Blink");
    a->advance(0.5f);
    EXPECT_FLOAT_EQ(picture->color.r, 0.5f);
    EXPECT_FLOAT_EQ(picture->color.b, 0.5f);
    EXPECT_FLOAT_EQ(picture->color.a, 0.75f) << "the alpha track, later, wins over the colour's alpha";
    EXPECT_FLOAT_EQ(group->alpha, 0.5f) << "the group takes the alpha of an object that has one";
    EXPECT_EQ(back->color, Color::white()) << "its graphics are left alone";
}

TEST_F(Animators, TriggersAndIntegersPlayTheirClips) {
    Animator* a = animator();
    AnimationClip idle("Idle", true);
    // A clip with a single key at 0 has no span of its own, so its length is set explicitly.
    idle.key("Body", AnimatedProperty::Position, 0.0f, Vector3{0, 0, 0}).setLength(1.0f);
    AnimationClip fly("Fly");
    fly.key("Body", AnimatedProperty::Position, 0.0f, Vector3{0, 5, 0})
        .key("Body", AnimatedProperty::Position, 1.0f, Vector3{0, 10, 0});
    a->addClip(idle);
    a->addClip(fly);
    a->bindTrigger("idle", "Idle");
    a->bindTrigger("start", "Fly");
    a->bindInteger("Fly_Int", 1, "Fly");
    a->bindInteger("Fly_Int", 0, "Idle");

    // Zero counts as a change on the first call, so a parameter that was never set must not be
    // treated as already being 0.
    a->setInteger("Fly_Int", 0);
    EXPECT_EQ(a->currentClip()->name, "Idle") << "the first value set plays its clip";
    a->setInteger("Fly_Int", 1);
    EXPECT_EQ(a->currentClip()->name, "Fly");
    a->advance(0.5f);
    a->setInteger("Fly_Int", 1);
    EXPECT_FLOAT_EQ(a->time(), 0.5f) << "the same value again does not restart it";
    EXPECT_EQ(a->integer("Fly_Int"), 1);
    a->setTrigger("start");
    EXPECT_FLOAT_EQ(a->time(), 0.0f) << "a trigger always starts over";
    // A trigger without a binding is ignored and the current clip stays.
    a->setTrigger("unknown");
    EXPECT_EQ(a->currentClip()->name, "Fly");
    a->setTrigger("idle");
    EXPECT_EQ(a->currentClip()->name, "Idle");
    expectNear(body->localPosition(), {0, 0, 0});
}

TEST_F(Animators, AHandlerMayStartAnotherClip) {
    Animator* a = animator();
    AnimationClip first("First");
    first.key("Body", AnimatedProperty::Position, 0.0f, Vector3{0, 0, 0})
        .key("Body", AnimatedProperty::Position, 1.0f, Vector3{1, 0, 0})
        .event(0.5f, "switch")
        .event(0.75f, "late");
    AnimationClip second("Second", true);
    second.key("Body", AnimatedProperty::Position, 0.0f, Vector3{0, 7, 0}).setLength(1.0f);
    a->addClip(first);
    a->addClip(second);
    int late = 0;
    // The handler runs in the middle of advance and both grows the clip list and changes the clip.
    // The animator therefore must not go on using a reference to the old clip or the rest of its
    // events afterwards.
    a->onEvent("switch", [&] {
        a->addClip(AnimationClip("Third")); // the clip list may move under the running one
        a->play("Second");
    });
    a->onEvent("late", [&] { ++late; });
    bool finished = false;
    a->onClipFinished = [&](const std::string&) { finished = true; };
    a->play("First");
    // This single frame spans the whole first clip. The switch at 0.5 s cuts it short, so neither
    // the event at 0.75 s nor the finish at 1 s may be reported.
    a->advance(1.0f);
    EXPECT_EQ(a->currentClip()->name, "Second");
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(late, 0) << "the first clip's frame ended with the switch";
    EXPECT_FALSE(finished);
    expectNear(body->localPosition(), {0, 7, 0});
}

TEST_F(Animators, TracksOfMissingOrDestroyedObjectsAreSkipped) {
    Animator* a = animator();
    AnimationClip clip = hop(true);
    clip.key("Nowhere", AnimatedProperty::Position, 0.0f, Vector3{1, 1, 1});
    a->addClip(clip);
    a->play("Hop");
    a->advance(0.5f);
    expectNear(a->transform()->localScale(), {1.5f, 1.5f, 1.5f});
    GameObject::destroy(body->gameObject());
    // A frame of zero length lets the destruction happen without moving the clip, which stays at
    // 0.5 s. The next half second then brings it to 1 s and scale 2.
    step(0.0f); // the object goes at the end of the frame
    a->advance(0.5f);
    expectNear(a->transform()->localScale(), {2.0f, 2.0f, 2.0f}); // the rest of the clip plays on
}

TEST_F(Animators, ClipsAndBindingsFromJson) {
    Animator* a = animator();
    std::string problem;
    // The file needs clips to bind to: triggers map a name to a clip, and integers map a parameter
    // and a value to one. "Idle" states its length because its only key is at 0, while "Start"
    // gets 2 s from its last key.
    ASSERT_TRUE(a->loadJson(R"({
        "default": "Idle",
        "triggers": {"start": "Start"},
        "integers": [{"parameter": "Fly_Int", "value": 1, "clip": "Start"}],
        "clips": [
            {"name": "Idle", "loop": true, "length": 2,
             "tracks": [{"path": "Body", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}]}]},
            {"name": "Start",
             "tracks": [{"path": "Body", "property": "position",
                         "keys": [{"time": 0, "value": [0, 0, 0], "ease": "inQuad"}, {"time": 2, "value": [4, 0, 0]}]}],
             "events": [{"time": 2, "name": "done"}]}
        ]})",
                            problem))
        << problem;
    EXPECT_EQ(a->defaultClip, "Idle");
    EXPECT_TRUE(a->clip("Idle")->loop);
    EXPECT_FLOAT_EQ(a->clip("Idle")->length(), 2.0f);
    int done = 0;
    a->onEvent("done", [&] { ++done; });
    a->setTrigger("start");
    a->advance(1.0f);
    expectNear(body->localPosition(), {1.0f, 0.0f, 0.0f}); // in-quad at half time is a quarter
    a->advance(1.0f);
    EXPECT_EQ(done, 1);
    // "Start" has run to its end by now, so a true isPlaying below means the binding started it
    // again.
    a->setInteger("Fly_Int", 1);
    EXPECT_TRUE(a->isPlaying());

    struct Bad {
        const char* text;
        const char* problem;
    };
    // Messages count keys and tracks from 0. In the last case the clip itself is well formed and
    // only the trigger is bad, yet the clip must not be kept either: a file is taken whole or not
    // at all.
    for (
        Bad b :
        {Bad{"{", "not valid JSON"}, Bad{R"({"clips": 3})", "no \"clips\" list"},
         Bad{R"({"clips": [{"name": "A", "tracks": [{"property": "size", "keys": [{"time": 0, "value": 1}]}]}]})",
             "unknown property \"size\""},
         Bad{R"({"clips": [{"name": "A", "tracks": [{"property": "position", "keys": [{"time": 0, "value": [1, 2]}]}]}]})",
             "\"value\" of key 0 of track 0 of clip \"A\" has 2 numbers"},
         Bad{R"({"clips": [{"name": "A", "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1, "ease": "wobbly"}]}]}]})",
             "unknown ease in key 0 of track 0 of clip \"A\""},
         Bad{R"({"clips": [{"name": "A"}], "triggers": {"go": "B"}})",
             "trigger \"go\" names no clip of the file: \"B\""}}) {
        SCOPED_TRACE(b.text);
        Animator* fresh = animator();
        std::string why;
        EXPECT_FALSE(fresh->loadJson(b.text, why));
        EXPECT_EQ(why, b.problem);
        EXPECT_EQ(fresh->clip("A"), nullptr) << "nothing taken from a bad file";
    }
}

TEST_F(Animators, AClipFromJsonAlone) {
    std::string problem;
    auto clip = AnimationClip::fromJson(
        R"({"name": "Fade", "tracks": [{"property": "color", "keys": [{"time": 0, "value": [1, 0, 0]},
            {"time": 1, "value": [0, 0, 1, 0], "ease": "outBack"}]}]})",
        problem);
    ASSERT_TRUE(clip.has_value()) << problem;
    EXPECT_FALSE(clip->loop);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    // The first key gives three numbers and the second four; both make a valid colour.
    const auto& track = clip->tracks()[0];
    EXPECT_EQ(AnimationClip::sample(track, 0.0f), (AnimationClip::Value{1, 0, 0, 1}))
        << "alpha 1 when left out";
    EXPECT_EQ(AnimationClip::easeNamed("inOutSine"), Ease::InOutSine);
    EXPECT_EQ(AnimationClip::easeNamed("inOutFlash"), Ease::InOutFlash);
}

} // namespace
