#include "game/core/overlays/OverlayCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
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

void LiftAboveOverlay(engine::GameObject& control, int sortingOrder,
                      engine::Ref<engine::ui::Canvas>& canvas,
                      engine::Ref<engine::ui::GraphicRaycaster>& raycaster) {
    canvas = control.AddComponent<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    raycaster = control.AddComponent<engine::ui::GraphicRaycaster>();
}

void DropLift(engine::Ref<engine::ui::Canvas>& canvas,
              engine::Ref<engine::ui::GraphicRaycaster>& raycaster) {
    if (raycaster) engine::GameObject::Destroy(raycaster.get());
    if (canvas) engine::GameObject::Destroy(canvas.get());
    raycaster = nullptr;
    canvas = nullptr;
}
