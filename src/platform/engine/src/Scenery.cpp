/*
 * Builds live objects from a parsed scenery file: it creates one root, copies the template of each
 * entry beneath it and returns the root. An entry that cannot be built is logged and left out
 * while the others go on, so the caller gets a root even when no entry succeeds.
 */
#include "engine/Scenery.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace roadlet::engine {

namespace {

void reportSkipped(const SceneryFile& file, const SceneryEntry& entry, const std::string& reason) {
    logError("scenery " + file.source + ", " + entry.describe() + " left out: " + reason);
}

} // namespace

GameObject* Scenery::instantiate(const SceneryFile& file, Transform* parent, std::string_view rootName) {
    GameObject* root = GameObject::create(rootName, parent);
    // Asleep while it is built, so that no object wakes before its neighbours stand.
    root->setActive(false);
    for (const SceneryEntry& entry : file.entries) {
        const Prefab* prefab = Resources::loadPrefab(entry.templateName);
        if (prefab == nullptr) {
            reportSkipped(file, entry, "no template \"" + entry.templateName + "\"");
            continue;
        }
        // Settings that no configure function would read refuse the entry instead of being dropped
        // silently.
        if (!entry.settings.empty() && !prefab->configure) {
            reportSkipped(file, entry, "the template \"" + entry.templateName + "\" takes no settings");
            continue;
        }
        GameObject* object = prefab->instantiateInactive(&root->transform());
        object->setName(entry.name);
        Transform* t = &object->transform();
        t->setLocalPosition(entry.position);
        t->setLocalEulerAngles(entry.rotation);
        t->setLocalScale(entry.scale);
        // Runs on the named and placed copy while it is still inactive, with empty settings too.
        // An empty result means success, other text is the reason for refusal.
        if (prefab->configure) {
            std::string problem = prefab->configure(*object, entry.settings);
            if (!problem.empty()) {
                reportSkipped(file, entry, problem);
                // Out of the scenery at once, so that nobody walking it finds the refused copy.
                t->setParent(nullptr, false);
                GameObject::destroy(object);
                continue;
            }
        }
        // Template and entry must both be active; either one alone keeps the object asleep once
        // the root wakes.
        object->setActive(prefab->active && entry.active);
    }
    root->setActive(true);
    return root;
}

} // namespace roadlet::engine
