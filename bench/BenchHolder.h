#pragma once
// A bare holder for the level benchmarks: a BoxManager with `slots` slot points in a row.
#include <string>

#include "engine/core/GameObject.h"
#include "game/level/content/BoxManager.h"

namespace bench_support {

inline BoxManager* MakeHolder(const char* name, int slots, float depth) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPosition({0, 0.2f, depth});
    auto* box = go->AddComponent<BoxManager>();
    for (int i = 0; i < slots; ++i) {
        auto* slot = engine::GameObject::Create(std::string(name) + "Slot" + std::to_string(i),
                                                &go->transform());
        slot->transform().SetLocalPosition({(i - (slots - 1) / 2.0f) * 1.45f, 0, 0});
        box->ListBoxes.push_back(&slot->transform());
    }
    return box;
}

}  // namespace bench_support
