#include "game/core/OverlayCanvas.h"

#include "engine/ui/Canvas.h"

engine::GameObject* CreateOverlayCanvas(const std::string& name, engine::Transform* parent,
                                        int sortingOrder) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, parent);
    auto* rt = go->rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->SetSizeDelta({0, 0});
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    return go;
}
