#pragma once
// The drag of a conveyor item: the item hides on the belt and the drag copy follows the pointer;
// the basket under the pointer takes the drop or not (it hears of it first), and a refused item
// is back on the belt where its crossing has carried it, draggable again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class CanvasGroup;
}

namespace MiniGames::M02FS {

class NextItemSlot;
class TempDragController;

class DraggingHandler : public engine::Behaviour,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler {
public:
    void SetParts(NextItemSlot* item, engine::ui::CanvasGroup* visible,
                  engine::ui::CanvasGroup* whole, engine::Animator* waterSplash) {
        _newItemSlot = item;
        _waterSplashAnimator = waterSplash;
        _objCanvasGroup = visible;
        _nextItemCanvasGroup = whole;
    }

    void Start() override;
    void OnEnable() override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    // The splash animator's key for its bool "waterSplash", on while the item is held.
    static const int WaterSplash;

    // A drag copy is out for this item.
    bool IsDragging() const { return _draggingIcon != nullptr; }

private:
    void DeactivateCurrentSlot();
    void ResetObj();

    NextItemSlot* _newItemSlot = nullptr;
    engine::GameObject* _draggingIcon = nullptr;
    engine::ui::CanvasGroup* _objCanvasGroup = nullptr;
    engine::ui::CanvasGroup* _nextItemCanvasGroup = nullptr;
    TempDragController* _tempDragObj = nullptr;
    engine::Animator* _waterSplashAnimator = nullptr;
};

}  // namespace MiniGames::M02FS
