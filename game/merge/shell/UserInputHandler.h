#pragma once
// Turns pointer input on the merge board's input surface into the board logic's shared
// variables and events. Each position is written before its event is raised, so listeners read
// the new value:
//   pointer down  current and press position <- the point in world space; _onPointerDown
//   begin drag    _onStartDrag (positions stay)
//   drag, end drag, pointer up   current position <- the point; _onDrag / _onEndDrag / _onPointerUp
// Screen points go to world space through the board's main camera, taken from the camera
// registry each time the component is enabled; without a camera the screen point is used as
// it is.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/Vector3Variable.h"

namespace MergeGame {

class UserInputHandler : public engine::Behaviour,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IBeginDragHandler,
                         public engine::ui::IDragHandler,
                         public engine::ui::IEndDragHandler,
                         public engine::ui::IPointerUpHandler {
public:
    // Set up with the scene.
    std::shared_ptr<SoSystem::Vector3Variable> _pressPointerPosition;
    std::shared_ptr<SoSystem::Vector3Variable> _currentPointerPosition;
    std::shared_ptr<SoSystem::GameEvent> _onPointerDown;
    std::shared_ptr<SoSystem::GameEvent> _onStartDrag;
    std::shared_ptr<SoSystem::GameEvent> _onDrag;
    std::shared_ptr<SoSystem::GameEvent> _onEndDrag;
    std::shared_ptr<SoSystem::GameEvent> _onPointerUp;

    void OnEnable() override;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

    engine::Camera* MainCamera() const { return _mainCam.get(); }

private:
    engine::Vec3 ToWorld(engine::Vec2 screen) const;
    void Track(const engine::ui::PointerEventData& e,
               const std::shared_ptr<SoSystem::GameEvent>& event);

    engine::Ref<engine::Camera> _mainCam;
};

}  // namespace MergeGame
