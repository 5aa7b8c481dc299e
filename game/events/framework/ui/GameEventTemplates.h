#pragma once
// The framework's own object templates (the reward item of panels and tool tips, the floating
// burst item, the tool tip) and the folders its elements load templates and configuration from.
// The templates are described in code and registered by resource path, "<folder>/<name>_Variant".
#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "game/events/framework/GameEvent.h"

namespace QVXGameEvent::DynamicReward {

class RewardItem;

inline constexpr const char* kFrameworkTemplateFolder = "GameEvent/Templates";
inline constexpr const char* kFrameworkConfigFolder = "GameEvent/Configs";

class GameEventTemplates {
public:
    // Registers the templates in the running engine (again is harmless).
    static void Register();
    // Gives the element the framework's folders.
    static void UseFrameworkFolders(GameEventElement& element);
    // A UI object's place in its parent (its anchored position, depth 0), any other object's
    // local position; and the setter of the same.
    static engine::Vec3 LocalPlace(const engine::Transform& t);
    static void SetLocalPlace(engine::Transform& t, engine::Vec3 local);
    // The image's sprite for a resource sprite; empty for none.
    static engine::ui::Sprite ImageSprite(const engine::Sprite* sprite);

    // What the reward item template puts on its root: the host game may give its own subclass of
    // RewardItem, so that its panels carry its own class (per engine; empty: the framework's).
    using RewardItemAdder = std::function<RewardItem*(engine::GameObject&)>;
    static void SetRewardItemClass(RewardItemAdder adder);
};

}  // namespace QVXGameEvent::DynamicReward
