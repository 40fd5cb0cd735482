/*
 * Supplies the warning texts of the scene and UI families, which _Register and _Unregister fetch
 * and pass on to the registry.
 */
#include "core/MComponent.h"

namespace roadlet {

const RegistryTexts& SceneComponentFamily::texts() {
    // Built on the first call, so a component that wakes early still finds complete texts.
    static const RegistryTexts texts{
        "MComponent: Awake() 并没有被调用. Object: ", "MComponentController 错误: 想要将同一个实例注册两次",
        "MComponentController 错误: 尝试移除没有注册过的实例", false,
        "MComponent: OnDestroy() 没有正确调用. Object: "};
    return texts;
}

const RegistryTexts& UIComponentFamily::texts() {
    static const RegistryTexts texts{"IUIComponent: Awake() 并没有被调用. Object: ",
                                     "UIComponentController 错误: 想要将同一个实例注册两次",
                                     "UIComponentController 错误: 尝试移除没有注册过的实例 ", true,
                                     "IUIComponent: OnDestroy() 没有正确调用. Object: "};
    return texts;
}

} // namespace roadlet
