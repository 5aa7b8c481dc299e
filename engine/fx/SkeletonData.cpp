#include "engine/fx/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

void SkeletonData::AddAnimation(std::string name, float duration) {
    for (auto& a : animations_)
        if (a.name == name) {
            a.duration = duration;
            return;
        }
    animations_.push_back({std::move(name), duration});
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

void SkeletonData::AddSkin(std::string name) {
    if (!name.empty() && !HasSkin(name)) skins_.push_back(std::move(name));
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return name.empty() || std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(std::string_view text) {
    auto doc = engine::ParseUntrusted(text);
    auto anims = doc.is_object() ? doc.find("animations") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || anims == doc.end() || !anims->is_object()) {
        Log::Error("SkeletonData - not a skeleton: expected {\"animations\": {name: seconds}}");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    for (auto& [name, value] : anims->items()) {
        if (!value.is_number() || value.get<double>() < 0) {
            Log::Error("SkeletonData - animation \"", name, "\" has no valid duration");
            return nullptr;
        }
        data->AddAnimation(name, value.get<float>());
    }
    return data;
}

}  // namespace engine
