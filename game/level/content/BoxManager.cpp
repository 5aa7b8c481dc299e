#include "game/level/content/BoxManager.h"

#include "engine/core/Log.h"

engine::Vec3 BoxManager::GetPosition(int i) const {
    const int count = static_cast<int>(ListBoxes.size());
    if (i >= 0 && i < count && ListBoxes[static_cast<size_t>(i)])
        return ListBoxes[static_cast<size_t>(i)]->position();
    if (count < 2 || !ListBoxes[0] || !ListBoxes[1]) {
        engine::Log::Error("BoxManager - no slot ", i, " on ", name());
        return {};
    }
    const engine::Vec3 first = ListBoxes[0]->position();
    return first + (ListBoxes[1]->position() - first) * static_cast<float>(i);
}

void BoxManager::UpdateOriginScale() { originScale = transform().localScale(); }
