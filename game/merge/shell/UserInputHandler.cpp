#include "game/merge/shell/UserInputHandler.h"

#include "game/merge/core/toolkit/CameraComponents.h"

namespace MergeGame {

namespace {
void Raise(const std::shared_ptr<SoSystem::GameEvent>& event) {
    if (event) event->Raise();
}
}  // namespace

void UserInputHandler::OnEnable() {
    CameraGetter* cameras = CameraGetter::Instance();
    _mainCam = cameras ? cameras->MainCamera() : nullptr;
}

engine::Vec3 UserInputHandler::ToWorld(engine::Vec2 screen) const {
    const engine::Vec3 point{screen.x, screen.y, 0};
    engine::Camera* camera = _mainCam.get();
    return camera ? camera->ScreenToWorldPoint(point) : point;
}

void UserInputHandler::OnPointerDown(engine::ui::PointerEventData& e) {
    const engine::Vec3 world = ToWorld(e.position);
    if (_currentPointerPosition) _currentPointerPosition->SetValue(world);
    if (_pressPointerPosition) _pressPointerPosition->SetValue(world);
    Raise(_onPointerDown);
}

void UserInputHandler::OnBeginDrag(engine::ui::PointerEventData&) { Raise(_onStartDrag); }

void UserInputHandler::Track(const engine::ui::PointerEventData& e,
                             const std::shared_ptr<SoSystem::GameEvent>& event) {
    if (_currentPointerPosition) _currentPointerPosition->SetValue(ToWorld(e.position));
    Raise(event);
}

void UserInputHandler::OnDrag(engine::ui::PointerEventData& e) { Track(e, _onDrag); }
void UserInputHandler::OnEndDrag(engine::ui::PointerEventData& e) { Track(e, _onEndDrag); }
void UserInputHandler::OnPointerUp(engine::ui::PointerEventData& e) { Track(e, _onPointerUp); }

}  // namespace MergeGame
