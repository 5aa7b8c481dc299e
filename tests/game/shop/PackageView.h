#pragma once
// A package's card or popup half as a player sees it: the counts it lists, each named by its
// reward name, and the picture built beside each.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace shop_test {

struct PackageView {
    static const std::map<std::string, std::string>& Icons() {
        static const std::map<std::string, std::string> icons = {{"C", "CoinIcon"},
                                                                 {"H", "BoosterHintIcon"},
                                                                 {"F", "BoosterFreezeIcon"},
                                                                 {"T", "booster_thunderIcon"},
                                                                 {"E", "booster_extra_timeIcon"},
                                                                 {"R", "BoosterTileReturnIcon"},
                                                                 {"B", "BoosterExtraBoxIcon"}};
        return icons;
    }
    static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        for (int i = 0; i < parent.transform().childCount(); ++i)
            if (parent.transform().GetChild(i)->gameObject().name() == name)
                return &parent.transform().GetChild(i)->gameObject();
        return nullptr;
    }
    static engine::Vec2 At(engine::GameObject* go) { return go->rectTransform()->anchoredPosition; }
    // The shown counts in child order, each as "name=text".
    static std::vector<std::string> Listed(engine::GameObject& parent) {
        std::vector<std::string> out;
        for (int i = 0; i < parent.transform().childCount(); ++i) {
            engine::GameObject& child = parent.transform().GetChild(i)->gameObject();
            if (!Icons().count(child.name()) || !child.activeSelf()) continue;
            out.push_back(child.name() + "=" + child.GetComponent<engine::ui::Text>()->text);
        }
        return out;
    }
    // Whether each count's picture shows exactly when the count does.
    static bool PicturesFollowCounts(engine::GameObject& parent) {
        for (const auto& [name, icon] : Icons()) {
            engine::GameObject* count = Child(parent, name);
            engine::GameObject* picture = Child(parent, icon);
            if (!count || !picture || count->activeSelf() != picture->activeSelf()) return false;
        }
        return true;
    }
};

}  // namespace shop_test
