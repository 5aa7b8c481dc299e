#include "game/core/OverlayCanvas.h"

#include "engine/ui/Canvas.h"
#include "game/core/ui/UiLayout.h"

engine::GameObject* CreateOverlayCanvas(const std::string& name, engine::Transform* parent,
                                        int sortingOrder) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, parent);
    auto* rt = go->rectTransform();
    UiLayout::Stretch(*rt);
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    return go;
}
