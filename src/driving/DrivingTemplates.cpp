/*
 * Defines the templates from which a level's roads, scenery, traffic and triggers are made. Each
 * template has a build function for the parts that are always there and, where it takes settings,
 * a configure function that reads them and adds or adjusts the rest. Configure functions answer an
 * empty string on success or a text naming the problem. registerAll puts them into Resources under
 * their names; the small helpers for settings, paths and drawing are shared by many of them.
 */
#include "driving/DrivingTemplates.h"

#include "driving/CarSkins.h"
#include "driving/DrivingLayers.h"
#include "driving/Enermy.h"
#include "driving/EnermyTrain.h"
#include "driving/GetItem.h"
#include "driving/SkyCamera.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/ObjectSettings.h"
#include "engine/Resources.h"
#include "engine/Rigidbody.h"
#include "engine/VertexPath.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace roadlet {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshBuilder;
using engine::ObjectSettings;
using engine::Vector3;

constexpr Color kAsphalt = Color(0.30f, 0.32f, 0.36f, 1.0f);
constexpr Color kPavement = Color(0.78f, 0.76f, 0.71f, 1.0f);
constexpr Color kKerb = Color(0.90f, 0.90f, 0.88f, 1.0f);
constexpr Color kPaint = Color(0.96f, 0.96f, 0.94f, 1.0f);
constexpr Color kGrass = Color(0.49f, 0.74f, 0.40f, 1.0f);
constexpr Color kPlanks = Color(0.42f, 0.33f, 0.25f, 1.0f);

// Ground and road lie under everything that stands on them (see engine/WorldDrawable.h).
constexpr int kGroundOrder = -4;
// Higher orders draw later: grass at -4, asphalt at -3, paint at -2, and everything left at 0 on
// top of them.
constexpr int kRoadOrder = -3;
constexpr int kMarkOrder = -2;

// Adds a renderer for the mesh and returns it, so the caller can change its style or keep it. The
// mesh is shared, not copied.
engine::MeshRenderer* drawOn(GameObject& object, std::shared_ptr<const engine::Mesh> mesh,
                             int sortingOrder = 0) {
    auto* renderer = object.addComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->style.sortingOrder = sortingOrder;
    return renderer;
}

// A child carrying a model by name.
GameObject* modelChild(GameObject& parent, const std::string& name, const std::string& model) {
    GameObject* child = GameObject::create(name, &parent.transform());
    drawOn(*child, engine::Resources::loadMesh("Mesh/" + model));
    return child;
}

std::string pathResource(const std::string& name) {
    // Accepts a name with or without the folder: "a" and "Path/a" both give "Path/a".
    return name.rfind("Path/", 0) == 0 ? name : "Path/" + name;
}

// The setting as a number, its default when absent; false with `problem` set when it is not one.
bool number(const ObjectSettings& s, const char* key, double fallback, double& out, std::string& problem) {
    // The problem text must be empty on entry, because an older message left in it also makes this
    // answer false. That is why callers can chain several calls with || and stop at the first one
    // that fails.
    out = s.number(key, &problem).value_or(fallback);
    return problem.empty();
}

// Reads and loads the path a template needs. On null the problem text is set, so callers return it
// as it is.
std::shared_ptr<engine::BezierPath> pathSetting(const ObjectSettings& s, std::string& problem) {
    std::optional<std::string> name = s.text("path", &problem);
    if (!name) {
        // An empty problem means the setting is absent; otherwise text() has already said what is
        // wrong with it, and that message is kept.
        if (problem.empty()) {
            problem = "path is missing";
        }
        return nullptr;
    }
    auto path = engine::Resources::loadPath(pathResource(*name));
    if (!path) {
        problem = "the path " + pathResource(*name) + " cannot be loaded";
    }
    return path;
}

// ---- roads

std::string configureStreet(GameObject& root, const ObjectSettings& s) {
    std::string problem;
    // All settings are read and checked before the first child is created, so a refused street
    // leaves the root without half a road.
    auto path = pathSetting(s, problem);
    if (!path) {
        return problem;
    }
    double width = 8, lanes = 2, pavement = 2, leadIn = 0, leadOut = 0;
    if (!number(s, "width", 8, width, problem) || !number(s, "lanes", 2, lanes, problem) ||
        !number(s, "pavement", 2, pavement, problem) || !number(s, "leadIn", 0, leadIn, problem) ||
        !number(s, "leadOut", 0, leadOut, problem)) {
        return problem;
    }
    // A setting of the wrong kind also falls back to true here, so the problem text has to be
    // checked afterwards.
    bool kerb = s.flag("kerb", &problem).value_or(true);
    if (!problem.empty()) {
        return problem;
    }
    // Fewer than one lane would make the lane count 0, the divisor used for the lane marks below.
    if (width <= 0 || lanes < 1) {
        return "width and lanes must be positive";
    }
    if (leadIn < 0 || leadOut < 0 || leadIn > 1000 || leadOut > 1000) {
        return "leadIn and leadOut are metres from 0 to 1000";
    }
    // The street runs on straight before and after the part its path covers (the player's road
    // past its start and its end), so the camera never looks at the end of the asphalt.
    const engine::VertexPath line(
        path->withStraightEnds(static_cast<float>(leadIn), static_cast<float>(leadOut)), 0.5f);
    const auto w = static_cast<float>(width);
    // Asphalt, marks, kerbs and pavements all use the same spacing along the same line, so their
    // edges meet in bends too.
    const float spacing = 2.0f;

    MeshBuilder::Strip asphalt;
    asphalt.width = w;
    asphalt.spacing = spacing;
    asphalt.color = kAsphalt;
    GameObject* road = GameObject::create("Asphalt", &root.transform());
    drawOn(*road, MeshBuilder::ribbon(line, asphalt), kRoadOrder);

    std::vector<MeshBuilder::LaneMark> marks;
    // The fraction is dropped: 2.5 lanes are drawn as 2.
    const int laneCount = static_cast<int>(lanes);
    for (int i = 1; i < laneCount; ++i) {
        MeshBuilder::LaneMark dashed;
        // Offsets are measured from the middle of the road. At width 8, two lanes give one dashed
        // line at -4 + 8 / 2 = 0; four lanes give lines at -2, 0 and 2. A single lane gets none.
        dashed.offset = -w * 0.5f + w * static_cast<float>(i) / static_cast<float>(laneCount);
        dashed.width = 0.15f;
        dashed.dash = 3.0f;
        dashed.gap = 3.0f;
        dashed.spacing = spacing;
        dashed.color = kPaint;
        marks.push_back(dashed);
    }
    for (float side : {-1.0f, 1.0f}) {
        MeshBuilder::LaneMark edge;
        // The edge lines lie 0.35 inside the asphalt: at width 8 they run at -3.65 and 3.65. Dash
        // and gap are left at their defaults.
        edge.offset = side * (w * 0.5f - 0.35f);
        edge.width = 0.15f;
        edge.spacing = spacing;
        edge.color = kPaint;
        marks.push_back(edge);
    }
    GameObject* lines = GameObject::create("Marks", &root.transform());
    // All marks go into one mesh with one renderer, rather than one object for each line.
    drawOn(*lines, MeshBuilder::laneMarks(line, marks), kMarkOrder)->style.sortTriangles = false;

    // Zero without a kerb, so the pavement below moves up against the asphalt by the same formula.
    const float kerbWidth = kerb ? 0.3f : 0.0f;
    if (kerb) {
        for (float side : {-1.0f, 1.0f}) {
            MeshBuilder::Kerb edge;
            // The offset is to the middle of the kerb: at width 8 it is 4.15, so the kerb covers 4
            // to 4.3 and starts exactly where the asphalt ends.
            edge.offset = side * (w * 0.5f + kerbWidth * 0.5f);
            edge.width = kerbWidth;
            edge.height = 0.15f;
            edge.spacing = spacing;
            edge.color = kKerb;
            GameObject* k = GameObject::create("Kerb", &root.transform());
            drawOn(*k, MeshBuilder::kerb(line, edge), kMarkOrder);
        }
    }
    // Zero or a negative width means no pavement and is not an error.
    if (pavement > 0) {
        for (float side : {-1.0f, 1.0f}) {
            MeshBuilder::Strip walk;
            walk.width = static_cast<float>(pavement);
            // At width 8 with a kerb and a 2 m pavement the middle lies at 4 + 0.3 + 1 = 5.3, so
            // it covers 4.3 to 6.3, right behind the kerb.
            walk.offset = side * (w * 0.5f + kerbWidth + walk.width * 0.5f);
            // Level with the top of the kerb, or flat on the ground when there is none.
            walk.height = kerb ? 0.15f : 0.0f;
            walk.spacing = spacing;
            walk.color = kPavement;
            GameObject* p = GameObject::create("Pavement", &root.transform());
            drawOn(*p, MeshBuilder::ribbon(line, walk), kRoadOrder);
        }
    }
    return {};
}

// Lays stripes side by side across the road, each as long as the depth, and joins them into one
// mesh on the root.
std::string configureZebra(GameObject& root, const ObjectSettings& s) {
    std::string problem;
    double width = 8, depth = 4;
    if (!number(s, "width", 8, width, problem) || !number(s, "depth", 4, depth, problem)) {
        return problem;
    }
    auto stripes = std::make_shared<engine::Mesh>();
    const float stripe = 0.5f;
    const auto w = static_cast<float>(width);
    // x is the left edge of a stripe, and each step covers a stripe and an equal gap. At width 8
    // it starts at -3.4 and goes up to 2.6, which makes seven stripes; the next would end at 4.1,
    // past the limit of 3.6. Below a width of 1.5 no stripe fits and the mesh stays empty.
    for (float x = -w * 0.5f + 0.6f; x + stripe <= w * 0.5f - 0.4f; x += stripe * 2.0f) {
        MeshBuilder::append(*stripes, *MeshBuilder::box({stripe, 0.02f, static_cast<float>(depth)}, kPaint),
                            {x + stripe * 0.5f, 0.02f, 0.0f});
    }
    // The boxes were appended one by one, so the bounds are worked out once at the end; stale
    // bounds would misjudge where the crossing lies.
    stripes->recalculateBounds();
    drawOn(root, stripes, kMarkOrder);
    return {};
}

std::string configureLevelCrossing(GameObject& root, const ObjectSettings& s) {
    std::string problem;
    double width = 8;
    if (!number(s, "width", 8, width, problem)) {
        return problem;
    }
    const auto w = static_cast<float>(width);
    // The planks span the whole road width and reach 1.6 to either side of the crossing's middle
    // along z.
    drawOn(root, MeshBuilder::box({w, 0.04f, 3.2f}, kPlanks), kMarkOrder);
    // The barriers stand beside the road on either side, arms across their own half.
    GameObject* near = modelChild(root, "BarrierLeft", "barrier");
    // 0.8 outside the road's edge and 3 before the middle: at width 8 this is x -4.8, z -3. The
    // other barrier stands at the opposite corner, turned by half a turn, so both are alike for
    // traffic from their own side.
    near->transform().setLocalPosition({-w * 0.5f - 0.8f, 0.0f, -3.0f});
    GameObject* far = modelChild(root, "BarrierRight", "barrier");
    far->transform().setLocalPosition({w * 0.5f + 0.8f, 0.0f, 3.0f});
    far->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    return {};
}

// Draws rails along the path, straight on the root with no child object. A train takes its own
// path setting, so rails and train must be given the same path to match.
std::string configureTrack(GameObject& root, const ObjectSettings& s) {
    std::string problem;
    auto path = pathSetting(s, problem);
    if (!path) {
        return problem;
    }
    const engine::VertexPath line(*path, 0.5f);
    MeshBuilder::Rails rails;
    rails.spacing = 2.0f;
    drawOn(root, MeshBuilder::rails(line, rails), kMarkOrder);
    return {};
}

// ---- scenery

std::string configureGround(GameObject& root, const ObjectSettings& s) {
    std::string problem;
    std::optional<std::vector<double>> size;
    if (s.has("size")) {
        // has() was asked first, so find() hits and may be dereferenced.
        const auto& v = s.values().find("size")->second;
        // Only a list of exactly two numbers is accepted; a single number or three of them is
        // refused.
        if (const auto* list = std::get_if<std::vector<double>>(&v); list != nullptr && list->size() == 2) {
            size = *list;
        } else {
            return "size is not [x, z]";
        }
    }
    // Without a size the ground is 200 by 200.
    float x = size ? static_cast<float>((*size)[0]) : 200.0f;
    float z = size ? static_cast<float>((*size)[1]) : 200.0f;
    if (x <= 0 || z <= 0) {
        return "size must be positive";
    }
    GameObject* plane = GameObject::create("Grass", &root.transform());
    plane->transform().setLocalPosition({0.0f, -0.05f, 0.0f});
    // The ground order keeps the grass beneath roads and marks although they lie almost at the
    // same height.
    drawOn(*plane, MeshBuilder::box({x, 0.1f, z}, kGrass), kGroundOrder);
    return {};
}

// Shared by the templates that differ only in their model. The style list must not be empty, as
// its first entry is the default: a house without a style becomes "house_a".
std::string configureStyled(GameObject& root, const ObjectSettings& s, const char* prefix,
                            std::initializer_list<const char*> styles) {
    std::string problem;
    std::string style = s.text("style", &problem).value_or(*styles.begin());
    if (!problem.empty()) {
        return problem;
    }
    for (const char* known : styles) {
        if (style == known) {
            // The mesh name is put together only after the style was found in the list, for
            // example "Mesh/tree_" + "pine", so a misspelt style gives a message and no attempt to
            // load it.
            drawOn(root, engine::Resources::loadMesh(std::string("Mesh/") + prefix + style));
            return {};
        }
    }
    return "style \"" + style + "\" is unknown";
}

// ---- traffic

std::string configureCar(GameObject& root, const ObjectSettings& s) {
    std::string problem;
    auto path = pathSetting(s, problem);
    if (!path) {
        return problem;
    }
    double speed = 5, delay = 1, skin = -1;
    if (!number(s, "speed", 5, speed, problem) || !number(s, "delay", 1, delay, problem) ||
        !number(s, "skin", -1, skin, problem)) {
        return problem;
    }
    // Relies on buildCar having run on this root, which adds both the Enermy and the CarSkins
    // component.
    auto* car = root.getComponent<Enermy>();
    car->m_Path = std::move(path);
    car->m_EnermySpeed = static_cast<float>(speed);
    car->m_DelayTime = static_cast<float>(delay);
    // Starts equal to the full delay, so the two must be set together.
    car->m_CurrentDelayTime = car->m_DelayTime;
    // Whether the setting is present decides, not its value: a car without one gets no look here,
    // while a written -1 is refused.
    if (s.has("skin")) {
        int index = static_cast<int>(skin);
        // The bound follows the list of models, but the numbers in the message are fixed text; a
        // new model needs both looked at.
        if (index < 0 || index >= static_cast<int>(DrivingTemplates::trafficModels().size())) {
            return "skin must be 0 to 3";
        }
        root.getComponent<CarSkins>()->setSkin(index);
    }
    return {};
}

// Prepares what every traffic car shares, whatever its settings: body, hull, looks and behaviour.
void buildCar(GameObject& root) {
    auto* body = root.addComponent<engine::Rigidbody>();
    // Kinematic, so the car goes where its code moves it, and neither gravity nor a push shifts
    // it.
    body->setIsKinematic(true);
    GameObject* hull = GameObject::create("Body", &root.transform());
    auto* box = hull->addComponent<engine::BoxCollider>();
    box->setSize({1.9f, 1.2f, 4.4f});
    // Half of the height 1.2, which puts the underside of the hull on the ground.
    box->setCenter({0.0f, 0.6f, 0.0f});
    auto* skins = root.addComponent<CarSkins>();
    for (const std::string& model : DrivingTemplates::trafficModels()) {
        GameObject* look = modelChild(root, model, model);
        // Every look is off at first and is added in the order of trafficModels, so the skin index
        // is the index in that list.
        look->setActive(false);
        skins->m_Skins.emplace_back(look);
    }
    // Last, when body, hull and skins are in place.
    root.addComponent<Enermy>();
}

// Sets path, speed and delay, then makes the wagons, whose number is known only from the settings.
// The locomotive comes from buildTrain.
std::string configureTrain(GameObject& root, const ObjectSettings& s) {
    std::string problem;
    auto path = pathSetting(s, problem);
    if (!path) {
        return problem;
    }
    double speed = 5, delay = 1, wagons = 3;
    if (!number(s, "speed", 5, speed, problem) || !number(s, "delay", 1, delay, problem) ||
        !number(s, "wagons", 3, wagons, problem)) {
        return problem;
    }
    // Zero is allowed and gives a locomotive alone; a fraction is dropped, so 2.7 makes two
    // wagons.
    if (wagons < 0 || wagons > 20) {
        return "wagons must be 0 to 20";
    }
    auto* train = root.getComponent<EnermyTrain>();
    train->m_Path = std::move(path);
    train->m_EnermySpeed = static_cast<float>(speed);
    train->m_DelayTime = static_cast<float>(delay);
    for (int i = 0; i < static_cast<int>(wagons); ++i) {
        GameObject* wagon = GameObject::create("Wagon" + std::to_string(i + 1), &root.transform());
        // Each wagon has a body and collider of its own, so it can be moved and hit separately
        // from the locomotive.
        wagon->addComponent<engine::Rigidbody>()->setIsKinematic(true);
        auto* box = wagon->addComponent<engine::BoxCollider>();
        box->setSize({3.0f, 3.0f, 12.0f});
        box->setCenter({0.0f, 1.5f, 0.0f});
        drawOn(*wagon, engine::Resources::loadMesh("Mesh/train_wagon"));
        // Kept in the order of their names, Wagon1 first. They get no position here and so begin
        // at the root's origin.
        train->wagons.emplace_back(wagon);
    }
    return {};
}

// The root itself is the locomotive, with body, collider and mesh directly on it, unlike the car,
// which keeps its hull and looks in children.
void buildTrain(GameObject& root) {
    root.addComponent<engine::Rigidbody>()->setIsKinematic(true);
    auto* box = root.addComponent<engine::BoxCollider>();
    box->setSize({3.0f, 3.5f, 12.0f});
    box->setCenter({0.0f, 1.75f, 0.0f});
    drawOn(root, engine::Resources::loadMesh("Mesh/train_loco"));
    root.addComponent<EnermyTrain>();
}

// ---- the delivery point

std::string configureDelivery(GameObject& root, const ObjectSettings& s) {
    std::string problem;
    // The same values as in buildDelivery, so leaving out the size changes nothing.
    float x = 8.0f, z = 3.0f;
    if (s.has("size")) {
        const auto& v = s.values().find("size")->second;
        const auto* list = std::get_if<std::vector<double>>(&v);
        // Refuses a wrong type, a wrong length and sizes of zero or less in one test; the null
        // check must come first, as the others read the list.
        if (list == nullptr || list->size() != 2 || (*list)[0] <= 0 || (*list)[1] <= 0) {
            return "size is not [x, z] with positive sizes";
        }
        x = static_cast<float>((*list)[0]);
        z = static_cast<float>((*list)[1]);
    }
    double side = 9;
    if (!number(s, "side", 9, side, problem)) {
        return problem;
    }
    // Only the size changes. The centre stays 1 above the ground as built, so with the fixed
    // height of 2 the zone reaches from the ground to 2 m.
    root.getComponent<engine::BoxCollider>()->setSize({x, 2.0f, z});
    GameObject* shop = modelChild(root, "Shop", "shop_delivery");
    // The sign of side picks the side of the road: 9 puts the shop at x 9 turned by -90 degrees,
    // -9 puts it at x -9 turned by 90.
    shop->transform().setLocalPosition({static_cast<float>(side), 0.0f, 0.0f});
    // Its front faces the road.
    shop->transform().setLocalEulerAngles({0.0f, side >= 0 ? -90.0f : 90.0f, 0.0f});
    return {};
}

// Makes the zone where goods are handed over, recognised by its tag.
void buildDelivery(GameObject& root) {
    root.setTag("Warehouse");
    auto* stop = root.addComponent<engine::BoxCollider>();
    // A trigger reports what enters it without stopping it, so the car can drive through the zone.
    stop->setIsTrigger(true);
    stop->setSize({8.0f, 2.0f, 3.0f});
    stop->setCenter({0.0f, 1.0f, 0.0f});
}

// Bundles a name with its two functions. An empty configure function marks a template that takes
// no settings.
engine::Prefab prefab(const char* name, std::function<void(GameObject&)> build,
                      std::function<std::string(GameObject&, const ObjectSettings&)> configure) {
    engine::Prefab p{name, false, true, std::move(build)};
    p.configure = std::move(configure);
    return p;
}

// For templates whose every part depends on the settings, so that configure does all the work.
void nothing(GameObject& /*root*/) {}

} // namespace

// The position in this list is the number used by the skin setting: 0 is the sedan, 3 the bus.
// Reordering it changes the look of cars in existing levels.
const std::vector<std::string>& DrivingTemplates::trafficModels() {
    static const std::vector<std::string> models{"traffic_sedan", "traffic_van", "traffic_taxi",
                                                 "traffic_bus"};
    return models;
}

std::string DrivingTemplates::playerCarModel(int carLevel) {
    char name[16];
    // Pads to two digits: level 1 gives "car_01", level 12 "car_12". Sixteen characters hold the
    // prefix, any int and the closing zero.
    std::snprintf(name, sizeof name, "car_%02d", carLevel);
    return name;
}

// Must run before a level asks for any of these names. The functions given here capture nothing
// from this call, so Resources can keep them after it returns.
void DrivingTemplates::registerAll() {
    using engine::Resources;
    Resources::registerPrefab("Road/Street", prefab("Street", nothing, configureStreet));
    Resources::registerPrefab("Road/Zebra", prefab("Zebra", nothing, configureZebra));
    Resources::registerPrefab("Road/LevelCrossing", prefab("LevelCrossing", nothing, configureLevelCrossing));
    Resources::registerPrefab("Rail/Track", prefab("Track", nothing, configureTrack));
    Resources::registerPrefab("Scenery/Ground", prefab("Ground", nothing, configureGround));
    Resources::registerPrefab("Scenery/House",
                              prefab("House", nothing, [](GameObject& root, const ObjectSettings& s) {
                                  return configureStyled(root, s, "house_", {"a", "b", "c"});
                              }));
    Resources::registerPrefab("Scenery/Tree",
                              prefab("Tree", nothing, [](GameObject& root, const ObjectSettings& s) {
                                  return configureStyled(root, s, "tree_", {"round", "pine"});
                              }));
    Resources::registerPrefab(
        "Scenery/Lamp",
        prefab("Lamp", [](GameObject& root) { drawOn(root, Resources::loadMesh("Mesh/lamp_post")); }, {}));
    Resources::registerPrefab("Traffic/Car", prefab("Car", buildCar, configureCar));
    Resources::registerPrefab("Traffic/Train", prefab("Train", buildTrain, configureTrain));
    Resources::registerPrefab("Trigger/Delivery", prefab("Delivery", buildDelivery, configureDelivery));
    Resources::registerPrefab(
        "SendItem1", prefab("SendItem1",
                            [](GameObject& root) {
                                auto* goods = root.addComponent<GetItem>();
                                // The renderer that drawOn returns is kept by the goods, so they
                                // can recolour their own mesh; the four colours below are the
                                // choices.
                                goods->m_SelfMaterial = drawOn(root, Resources::loadMesh("Mesh/goods_pizza"));
                                goods->m_RandomMaterial = {Color::hex(0xffffff), Color::hex(0xffd6a5),
                                                           Color::hex(0xcaffbf), Color::hex(0xa0c4ff)};
                            },
                            {}));
    Resources::registerPrefab(
        SkyCamera::kResource,
        prefab("SkyCamera", [](GameObject& root) { root.addComponent<SkyCamera>(); }, {}));
}

} // namespace roadlet
