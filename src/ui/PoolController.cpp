/*
 * Keeps the books that move pooled objects between an idle queue and an in-use list, kept per pool
 * id. InitData must register an id before LoadFromPool can serve it; LoadFromPool takes an idle
 * object or makes one, and PutIntoPool moves it back through rest(). A return that leaves the pool
 * over its size marks the id dirty, and Update() later destroys surplus idle objects. Dead handles
 * are pruned as lists are read, so even counting can shrink a list.
 */
#include "ui/PoolController.h"

#include "core/StaticResets.h"
#include "core/Trace.h"
#include "engine/Time.h"
#include "ui/PoolManager.h"
#include "ui/PoolPreload.h"
#include "ui/PoolabledObjcet.h"

#include <algorithm>

namespace roadlet {

bool PoolController::m_IsDirty = false;

namespace {
void registerReset() {
    static const bool registered = (StaticResets::add(&PoolController::resetToStartup), true);
    (void)registered;
}
} // namespace

std::map<std::string, PoolController::ObjectList, std::less<>>& PoolController::m_Prepares() {
    registerReset();
    static std::map<std::string, ObjectList, std::less<>> map;
    return map;
}

std::map<std::string, PoolController::ObjectList, std::less<>>& PoolController::m_Shows() {
    registerReset();
    static std::map<std::string, ObjectList, std::less<>> map;
    return map;
}

std::map<std::string, std::unique_ptr<PoolDetail>, std::less<>>& PoolController::m_Details() {
    registerReset();
    static std::map<std::string, std::unique_ptr<PoolDetail>, std::less<>> map;
    return map;
}

std::vector<std::unique_ptr<PoolPreload>>& PoolController::m_PreloadList() {
    registerReset();
    static std::vector<std::unique_ptr<PoolPreload>> list;
    return list;
}

std::vector<std::string>& PoolController::m_DirtyIDs() {
    registerReset();
    static std::vector<std::string> list;
    return list;
}

const PoolDetail* PoolController::detail(std::string_view id) {
    auto it = m_Details().find(id);
    return it == m_Details().end() ? nullptr : it->second.get();
}

// An object whose destruction has been requested may still exist, so it is dropped too: it must be
// neither counted nor handed out.
void PoolController::prune(ObjectList& list) {
    std::erase_if(list,
                  [](const engine::Handle<engine::GameObject>& h) { return !h || h->destroyRequested(); });
}

void PoolController::InitData(const PoolDetail& detail) {
    if (m_Details().contains(detail.id())) {
        return; // the first registration wins
    }
    auto owned = std::make_unique<PoolDetail>(detail);
    // Objects and preloads keep a pointer to their detail, so they must get the stored copy; the
    // caller's may go away, as when a PoolContainer is removed. The reference survives the move
    // because only the unique_ptr changes hands.
    const PoolDetail& kept = *owned;
    m_Details().emplace(detail.id(), std::move(owned));
    if (!kept.usePreload()) {
        Preload(kept);
    } else {
        m_PreloadList().push_back(std::make_unique<PoolPreload>(kept));
    }
}

engine::GameObject* PoolController::make(const PoolDetail& data) {
    const engine::Prefab* prefab = data.item();
    if (prefab == nullptr) {
        Trace::LogError("pool " + data.id() + " has no template");
        return nullptr;
    }
    engine::Transform* parent = PoolManager::Instance()->restingParent(prefab->ui);
    engine::GameObject* object = prefab->instantiate(parent);
    auto* member = object->addComponent<PoolabledObjcet>();
    member->Init(&data, prefab->ui, parent, data.id());
    return object;
}

// The object joins the back, so the queue stays ordered from longest to shortest rest. The count
// is taken after the push and includes this object: with a size of 10, an eleventh makes it 11 and
// marks the pool for trimming.
void PoolController::rest(engine::GameObject* object, const PoolDetail& data) {
    auto* member = object->getComponent<PoolabledObjcet>();
    object->transform().setParent(member->poolParent, false);
    object->setActive(false);
    member->inPoolTime = engine::Time::realtimeSinceStartup();
    m_Prepares()[data.id()].push_back(object);
    if (GetLoadedNums(data.id()) > data.maxPoolSize()) {
        SetDirty(data.id());
    }
}

void PoolController::Preload(const PoolDetail& data) {
    if (engine::GameObject* object = make(data)) {
        rest(object, data);
    }
}

engine::GameObject* PoolController::LoadFromPool(std::string_view id) {
    const PoolDetail* data = detail(id);
    if (data == nullptr) {
        Trace::LogError("不存在当前缓冲ID " + std::string(id));
        return nullptr;
    }
    engine::GameObject* object = nullptr;
    auto idle = m_Prepares().find(id);
    if (idle != m_Prepares().end()) {
        prune(idle->second);
        if (!idle->second.empty()) {
            object = idle->second.front().get();
            idle->second.pop_front();
        }
        if (idle->second.empty()) {
            m_Prepares().erase(idle);
        }
    }
    if (object == nullptr) {
        // maxPoolSize does not limit spawning: with a size of 10 and ten objects in use, an
        // eleventh is still made. The surplus is trimmed only after objects come back.
        object = make(*data);
        if (object == nullptr) {
            return nullptr;
        }
    }
    object->setActive(true);
    m_Shows()[std::string(id)].push_back(object);
    return object;
}

void PoolController::PutIntoPool(engine::GameObject* gameObject) {
    if (gameObject == nullptr) {
        Trace::LogError("需要放入缓冲池中的gameobject是空对象");
        return;
    }
    auto* member = gameObject->getComponent<PoolabledObjcet>();
    if (member == nullptr || member->data == nullptr) {
        Trace::LogWarning("GameObject " + gameObject->name() + " 不是缓冲池物体.");
        engine::GameObject::destroy(gameObject);
        return;
    }
    auto shown = m_Shows().find(member->id);
    auto at = shown == m_Shows().end() ? ObjectList::iterator{}
                                       : std::find(shown->second.begin(), shown->second.end(), gameObject);
    // Only an object listed as in use may rest. A second return of the same object ends here,
    // otherwise it would be queued twice and two spawns could share it.
    if (shown == m_Shows().end() || at == shown->second.end()) {
        Trace::Log("PoolabledObjcet " + member->id + " 不存在缓冲池显示列表中.");
        return;
    }
    // Taken off the in-use list before rest() counts, or the object would count twice.
    shown->second.erase(at);
    prune(shown->second);
    if (shown->second.empty()) {
        m_Shows().erase(shown);
    }
    rest(gameObject, *member->data);
}

// An emptied list keeps its map entry here, so the iterator that Update() holds stays valid while
// it counts.
int PoolController::GetIdleNums(std::string_view itemID) {
    auto it = m_Prepares().find(itemID);
    if (it == m_Prepares().end()) {
        return 0;
    }
    prune(it->second);
    return static_cast<int>(it->second.size());
}

int PoolController::GetShownNums(std::string_view itemID) {
    auto it = m_Shows().find(itemID);
    if (it == m_Shows().end()) {
        return 0;
    }
    prune(it->second);
    return static_cast<int>(it->second.size());
}

int PoolController::GetLoadedNums(std::string_view itemID) {
    return GetIdleNums(itemID) + GetShownNums(itemID);
}

void PoolController::SetDirty(std::string_view id) {
    if (std::find(m_DirtyIDs().begin(), m_DirtyIDs().end(), id) == m_DirtyIDs().end()) {
        m_DirtyIDs().emplace_back(id);
    }
    m_IsDirty = true;
}

void PoolController::Update() {
    if (!m_IsDirty) {
        return;
    }
    m_IsDirty = false;
    const double now = engine::Time::realtimeSinceStartup();
    std::vector<std::string> stillDirty;
    for (const std::string& id : m_DirtyIDs()) {
        const PoolDetail* data = detail(id);
        auto idle = m_Prepares().find(id);
        if (data == nullptr || idle == m_Prepares().end()) {
            continue;
        }
        ObjectList& list = idle->second;
        prune(list);
        bool waiting = false;
        // Only idle objects can be trimmed, longest rested first. With a size of 10, nine in use
        // and idle rests of 7, 6 and 1 seconds, 12 are loaded: the first two go and the loop ends
        // at 10. If the front has not rested RemoveTime, none behind it has either.
        while (GetLoadedNums(id) > data->maxPoolSize() && !list.empty()) {
            engine::GameObject* oldest = list.front().get();
            auto* member = oldest->getComponent<PoolabledObjcet>();
            if (now - member->inPoolTime >= RemoveTime) {
                list.pop_front();
                engine::GameObject::destroy(oldest);
            } else {
                waiting = true; // not rested long enough: look again at the next tick
                break;
            }
        }
        if (list.empty()) {
            m_Prepares().erase(idle);
        }
        // A pool still too big only because of objects in use is not kept here; rest() marks it
        // again when one comes back.
        if (waiting) {
            stillDirty.push_back(id);
        }
    }
    m_DirtyIDs() = std::move(stillDirty);
    m_IsDirty = !m_DirtyIDs().empty();
}

void PoolController::resetToStartup() {
    m_Prepares().clear();
    m_Shows().clear();
    m_PreloadList().clear();
    m_Details().clear();
    m_DirtyIDs().clear();
    m_IsDirty = false;
}

} // namespace roadlet
