// Scenery files: objects built from templates by name, placed and configured by the file; wrong
// entries left out with a message naming the file, the entry and the reason, the rest built.

#include "engine/Scenery.h"
#include "EngineFixture.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace roadlet::engine {
namespace {

// A crossing car's stand-in: takes a path name and a speed from its settings and, when it wakes,
// writes down how many of its neighbours already stand.
struct Crossing : Component {
    std::string path;
    // The value that stays when the settings leave the speed out.
    float speed = 5.0f;
    int neighboursWhenAwake = 0;
    // Needs a parent, so this component can wake only on an object that stands under another one,
    // as scenery entries do.
    void Awake() override { neighboursWhenAwake = transform()->parent()->childCount(); }
};

class SceneryLoading : public roadlet::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Made ahead of any write, because an ofstream creates a file but not the folder it
        // belongs in.
        std::filesystem::create_directories(dir / "Map");
        Resources::resetToStartup();
        Resources::setRoot(dir.path());
        Resources::registerPrefab("Scenery/House", Prefab{"House", false, true, nullptr});
        Prefab car{"Car", false, true, [](GameObject& root) { root.addComponent<Crossing>(); }};
        // Returns an empty string to accept the copy, or the reason for refusing it. That reason
        // ends up in the logged message, which the tests search for.
        car.configure = [](GameObject& root, const ObjectSettings& settings) -> std::string {
            auto* crossing = root.getComponent<Crossing>();
            std::string problem;
            // A missing setting leaves the problem empty, a setting of the wrong kind fills it. So
            // {"speed": 3} gives the text for a missing path, while a path given as an object
            // passes on the reader's own message.
            if (auto path = settings.text("path", &problem)) {
                crossing->path = *path;
            } else {
                return problem.empty() ? "no \"path\"" : problem;
            }
            // Optional: when it is missing the default speed stays and the empty problem means
            // success. A speed of "fast" fills the problem, and the copy is refused although its
            // path was already set.
            if (auto speed = settings.number("speed", &problem)) {
                crossing->speed = static_cast<float>(*speed);
            }
            return problem;
        };
        Resources::registerPrefab("Traffic/Car", car);
        layer = GameObject::create("Layer");
    }
    void TearDown() override {
        Resources::resetToStartup();
        // Resources is shared by the whole test program, so the root goes back to the real asset
        // folder for the tests that run afterwards.
        Resources::setRoot(resolveAssetFolder());
        EngineFixture::TearDown();
    }
    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of the statement
        // and complete before a test loads it.
        std::ofstream(dir / "Map" / (name + ".json")) << text;
    }
    // The name serves both as the file to load and as the name of the root object. Gives null when
    // the file could not be loaded.
    GameObject* build(const std::string& name) {
        std::shared_ptr<const SceneryFile> file = Resources::loadScenery("Map/" + name);
        return file ? Scenery::instantiate(*file, &layer->transform(), name) : nullptr;
    }
    roadlet::testing::TempDir dir;
    GameObject* layer = nullptr;
};

TEST_F(SceneryLoading, BuildsPlacesAndConfiguresEveryEntry) {
    write("Town", R"({"objects": [
        {"template": "Traffic/Car", "position": [0, 0, 60], "settings": {"path": "Path/cross_1", "speed": 7.5}},
        {"template": "Scenery/House", "name": "house-1", "position": [4, 0, 30], "rotation": [0, 90, 0],
         "scale": 1.5},
        {"template": "Scenery/House", "position": [-4, 0, 30], "scale": [1, 2, 1], "active": false}
    ]})");
    GameObject* town = build("Town");
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->name(), "Town");
    EXPECT_EQ(town->transform().parent(), &layer->transform());
    // The inactive house counts as a child too.
    ASSERT_EQ(town->transform().childCount(), 3);

    // Children stand in the order of the file's entries, so the indices here follow the list
    // above.
    Transform* house = town->transform().child(1);
    EXPECT_EQ(house->gameObject()->name(), "house-1");
    EXPECT_EQ(house->localPosition(), (Vector3{4, 0, 30}));
    // Compared with a tolerance, since an angle read back from a stored rotation need not be
    // exact.
    EXPECT_NEAR(house->localEulerAngles().y, 90.0f, 1e-3f);
    // A single number for the scale is applied to all three axes, unlike the list used by the next
    // entry.
    EXPECT_EQ(house->localScale(), (Vector3{1.5f, 1.5f, 1.5f}));

    GameObject* second = town->transform().child(2)->gameObject();
    EXPECT_EQ(second->name(), "House"); // named after its template when the entry has no name
    EXPECT_EQ(second->transform().localScale(), (Vector3{1, 2, 1}));
    EXPECT_FALSE(second->activeSelf());

    auto* car = town->transform().child(0)->getComponent<Crossing>();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->path, "Path/cross_1");
    EXPECT_FLOAT_EQ(car->speed, 7.5f);
    EXPECT_TRUE(car->awoken());
    // It woke with the whole scenery standing, not as the first object built.
    EXPECT_EQ(car->neighboursWhenAwake, 3);
}

TEST_F(SceneryLoading, AWrongEntryIsLeftOutWithFileEntryAndReasonAndTheRestLoads) {
    // The entry is the raw JSON put between two good ones; the reason is the part of the message
    // that must appear for it.
    struct Case {
        const char* entry;
        const char* reason;
    };
    // The cases cover the stages an entry passes: its shape, its fields, the template lookup and
    // the settings. In the one named "slow" the path is good and the speed is not, so it is
    // refused by the car's own configure function.
    const std::vector<Case> cases = {
        {R"("house")", "not an object"},
        {R"({"name": "lost"})", "no \"template\""},
        {R"({"template": "Scenery/House", "name": "bent", "position": [1, 2]})",
         "\"position\" is not [x, y, z]"},
        {R"({"template": "Scenery/House", "scale": "big"})", "\"scale\" is not [x, y, z]"},
        {R"({"template": "Scenery/House", "active": 1})", "\"active\" is not true or false"},
        {R"({"template": "Traffic/Car", "settings": {"path": {"a": 1}}})", "setting \"path\""},
        {R"({"template": "Scenery/Castle", "name": "castle"})", "no template \"Scenery/Castle\""},
        {R"({"template": "Scenery/House", "settings": {"roof": "red"}})", "takes no settings"},
        {R"({"template": "Traffic/Car", "name": "slow", "settings": {"path": "Path/a", "speed": "fast"}})",
         "\"speed\" is not a number"},
        {R"({"template": "Traffic/Car", "settings": {"speed": 3}})", "no \"path\""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string name = "Bad" + std::to_string(n++);
        // The wrong entry sits in the middle, so the test shows both that the build goes on after
        // it and that the number in the message counts from 0.
        write(name, std::string(R"({"objects": [{"template": "Scenery/House", "name": "first"}, )") +
                        c.entry + R"(, {"template": "Scenery/House", "name": "last"}]})");
        // A new capture for each case, so a message from an earlier case cannot satisfy the
        // checks.
        LogCapture captured;
        GameObject* built = build(name);
        ASSERT_NE(built, nullptr);
        std::vector<std::string> names;
        for (int i = 0; i < built->transform().childCount(); ++i) {
            names.push_back(built->transform().child(i)->gameObject()->name());
        }
        // Checked before a frame is stepped: a refused copy must be out from under the root
        // already, although its destruction is finished later.
        EXPECT_EQ(names, (std::vector<std::string>{"first", "last"}));
        // Stops the test here when nothing was logged, because calling back() on an empty list is
        // undefined.
        ASSERT_FALSE(captured.lines().empty());
        const std::string& line = captured.lines().back().text;
        EXPECT_EQ(captured.lines().back().level, LogLevel::Error);
        EXPECT_NE(line.find(name + ".json"), std::string::npos) << line;
        EXPECT_NE(line.find("entry 1"), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    }
    // A refused copy is gone once the frame ends, and nothing of it stays under the scenery.
    Engine::current().step(0.02f);
    EXPECT_EQ(GameObject::find("slow"), nullptr);
}

TEST_F(SceneryLoading, AMissingOrMalformedFileLogsOnceAndGivesNull) {
    // Valid JSON of the wrong shape: "objects" holds a single object where a list is needed.
    write("Broken", R"({"objects": {"template": "Scenery/House"}})");
    write("NotJson", "objects: []");
    struct Case {
        const char* path;
        const char* reason;
    };
    for (const Case& c : {Case{"Map/Nowhere", "Nowhere.json"}, Case{"Map/Broken", "no \"objects\" list"},
                          Case{"Map/NotJson", "not valid JSON"}}) {
        SCOPED_TRACE(c.path);
        LogCapture captured;
        EXPECT_EQ(Resources::loadScenery(c.path), nullptr);
        // Asked for twice on purpose: the failure is remembered, so the second call gives null
        // again without adding a second line to the log.
        EXPECT_EQ(Resources::loadScenery(c.path), nullptr);
        ASSERT_EQ(captured.lines().size(), 1u);
        EXPECT_TRUE(captured.contains(LogLevel::Error, c.path));
        EXPECT_TRUE(captured.contains(c.reason)) << captured.lines()[0].text;
    }
}

TEST_F(SceneryLoading, AFileIsReadOnceAndEveryBuildIsACopyOfItsOwn) {
    write("Once", R"({"objects": [{"template": "Traffic/Car", "settings": {"path": "Path/p"}}]})");
    std::shared_ptr<const SceneryFile> first = Resources::loadScenery("Map/Once");
    // With the file gone, the next load can succeed only from what was kept in memory, and the
    // equal pointer shows that it is the same parsed file.
    std::filesystem::remove(dir / "Map" / "Once.json");
    EXPECT_EQ(Resources::loadScenery("Map/Once"), first);
    // Without a parent the result becomes a root object; the cars still have this root above them
    // when they wake.
    GameObject* a = Scenery::instantiate(*first, nullptr, "A");
    GameObject* b = Scenery::instantiate(*first, nullptr, "B");
    EXPECT_NE(a->transform().child(0), b->transform().child(0));
    // The second build carries the settings as well, so building the first did not use up anything
    // in the shared file.
    EXPECT_EQ(b->transform().child(0)->getComponent<Crossing>()->path, "Path/p");
}

} // namespace
} // namespace roadlet::engine
