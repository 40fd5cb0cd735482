#pragma once
// The part the garage lists' sprite catalogues share: the pictures a list's rows show, set on the
// scene object (`spriteObjArray`) and found by name or index. `Get()` works like a data source's;
// creation forgets the remembered catalogue first, so that `Get()` finds the live one.

#include "core/MComponent.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace roadlet {

template <class Derived>
class ResManager : public MComponent {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    std::vector<SpritePtr> spriteObjArray;
    std::map<std::string, SpritePtr, std::less<>> spriteObjDict;

    static Derived* Get() {
        if (Derived* live = s_Instance.get()) {
            return live;
        }
        Derived* found = MComponent::FindObjectOfType<Derived>();
        s_Instance = found;
        return found;
    }

    void Awake() override {
        s_Instance = nullptr;
        MComponent::Awake();
        spriteObjDict.clear();
        for (const SpritePtr& sprite : spriteObjArray) {
            if (sprite != nullptr) {
                spriteObjDict.try_emplace(sprite->name, sprite);
            }
        }
    }
    void OnDestroy() override {
        if (s_Instance.get() == this) {
            s_Instance = nullptr;
        }
        MComponent::OnDestroy();
    }

    SpritePtr GetSpriteByName(std::string_view spriteName) const {
        auto found = spriteObjDict.find(spriteName);
        return found != spriteObjDict.end() ? found->second : nullptr;
    }
    SpritePtr GetSpriteByIndex(int index) const {
        if (index < 0 || index >= SpriteCount()) {
            return nullptr;
        }
        return spriteObjArray[static_cast<std::size_t>(index)];
    }
    std::string GetSpriteNameByIndex(int index) const {
        SpritePtr sprite = GetSpriteByIndex(index);
        return sprite != nullptr ? sprite->name : std::string();
    }
    std::string GetRandomSpriteName() const {
        if (SpriteCount() == 0) {
            return {};
        }
        return GetSpriteNameByIndex(engine::Random::shared().range(0, SpriteCount()));
    }
    int SpriteCount() const { return static_cast<int>(spriteObjArray.size()); }

private:
    static inline engine::Handle<Derived> s_Instance;
};

} // namespace roadlet
