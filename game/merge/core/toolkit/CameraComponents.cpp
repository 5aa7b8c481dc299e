#include "game/merge/core/toolkit/CameraComponents.h"

#include "engine/platform/Screen.h"

namespace MergeGame {

void WorldCamerasAdjuster::AdaptCameraSizeWithScreen() {
    const int height = engine::Screen::Height();
    if (height <= 0) return;
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(height);
    // 9:16 itself is left alone, as the reference size is made for it.
    if (aspect >= kReferenceAspect || aspect <= 0) return;
    const float size = _referenceSize * kReferenceAspect / aspect;
    for (const auto& cam : _adjustedCameras)
        if (engine::Camera* c = cam.get()) c->orthographicSize = size;
}

void ScreenPositionToWorldPosition::OnEnable() {
    if (!_renderCamera && !_convertSpaceCamera) {
        if (CameraGetter* cameras = CameraGetter::instance()) {
            _convertSpaceCamera = cameras->MainCamera();
            _renderCamera = cameras->UICamera();
        }
    }
    engine::Transform* reference = _referenceTransform.get();
    engine::Camera* render = _renderCamera.get();
    engine::Camera* convert = _convertSpaceCamera.get();
    if (!reference || !render || !convert || !_writeTo) return;
    engine::Vec3 world =
        convert->ScreenToWorldPoint(render->WorldToScreenPoint(reference->position()));
    if (_zeroZ) world.z = 0;
    _writeTo->SetValue(world);
}

}  // namespace MergeGame
