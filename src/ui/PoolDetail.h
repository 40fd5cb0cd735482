#pragma once
// How one object pool is made and kept: the template, how many objects it keeps, whether it
// preloads in the background, and whether reused objects hear "Start" again.

#include "engine/GameObject.h"

#include <optional>
#include <string>

namespace roadlet {

struct PoolDetail {
    std::string m_ID;
    int m_MaxPoolSize = 10;
    bool m_UsePreload = false;
    int m_PreloadNums = 10;
    float m_PreloadBetweenDelay = 0.03f;
    float m_PreloadDelay = 0.0f;
    int m_PreloadOnce = 1;
    bool m_SendMessage = false;
    std::optional<engine::Prefab> m_Item;

    const std::string& id() const { return m_ID; }
    int maxPoolSize() const { return m_MaxPoolSize; }
    bool usePreload() const { return m_UsePreload; }
    int preloadNums() const { return m_PreloadNums; }
    // Seconds between preload batches; 0 or less means about one frame (0.017 s).
    float preloadBetweenDelay() const {
        return m_PreloadBetweenDelay > 0.0f ? m_PreloadBetweenDelay : 0.017f;
    }
    float preloadDelay() const { return m_PreloadDelay; }
    int preloadOnce() const { return m_PreloadOnce; }
    bool sendMessage() const { return m_SendMessage; }
    const engine::Prefab* item() const { return m_Item ? &*m_Item : nullptr; }

    void SetData(std::string id, engine::Prefab item, int maxPoolSize, bool usePreload, int preloadNums,
                 float preloadBetweenDelay, float preloadDelay, int preloadOnce, bool sendMessage);
    void SetData(std::string id, engine::Prefab item, bool sendMessage);
    void SetData(std::string id, engine::Prefab item);

    // The checks the pool editor applies after a change (`before` is the detail as it was): the
    // preload count stays within the pool size (a shrinking size lowers the count, a growing count
    // raises the size), is 0 without preloading and at least 1 with it, and a new template names
    // the pool.
    void OnValidate(const PoolDetail& before);
};

} // namespace roadlet
