#pragma once
// The books of every object pool: registered details, idle objects (oldest first) and objects in
// use, per pool id. Objects a scene destroyed behind the pool's back are simply dropped from the
// books when next seen.

#include "engine/GameObject.h"
#include "ui/PoolDetail.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace roadlet {

class PoolPreload;

class PoolController {
public:
    // Seconds an idle object must have rested before trimming may destroy it.
    static constexpr double RemoveTime = 5.0;

    using ObjectList = std::deque<engine::Handle<engine::GameObject>>;
    static std::map<std::string, ObjectList, std::less<>>& m_Prepares();
    static std::map<std::string, ObjectList, std::less<>>& m_Shows();
    static std::map<std::string, std::unique_ptr<PoolDetail>, std::less<>>& m_Details();
    static std::vector<std::unique_ptr<PoolPreload>>& m_PreloadList();
    static std::vector<std::string>& m_DirtyIDs();
    static bool m_IsDirty;

    // Registers a pool (the first registration of an id wins) and makes its first object, or starts
    // its background preload.
    static void InitData(const PoolDetail& detail);
    // An idle object of the pool, activated (a new one when none is idle), or null for an unknown id.
    static engine::GameObject* LoadFromPool(std::string_view id);
    static void PutIntoPool(engine::GameObject* gameObject);
    // Idle plus in-use objects of a pool.
    static int GetLoadedNums(std::string_view itemID);
    static int GetIdleNums(std::string_view itemID);
    static int GetShownNums(std::string_view itemID);
    // Makes one object and puts it straight into the pool.
    static void Preload(const PoolDetail& data);
    static void SetDirty(std::string_view id);
    // The trimming step (PoolManager runs it every second).
    static void Update();
    static const PoolDetail* detail(std::string_view id);

    static void resetToStartup();

private:
    static engine::GameObject* make(const PoolDetail& data);
    static void rest(engine::GameObject* object, const PoolDetail& data);
    static void prune(ObjectList& list);
};

} // namespace roadlet
