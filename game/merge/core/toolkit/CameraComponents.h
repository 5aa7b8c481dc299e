#pragma once
// The merge scene's cameras: where they are found, how world cameras widen on narrow screens,
// and a bridge that turns an interface element's place into a world position.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/base/Singleton.h"
#include "game/core/so/Vector3Variable.h"

namespace MergeGame {

class CameraGetter : public Utils::MonoSingleton<CameraGetter> {
public:
    engine::Ref<engine::Camera> _mainCam;
    engine::Ref<engine::Camera> _uiCam;
    engine::Ref<engine::Camera> _priorityCam;

    // The board's input and the tutorials project through the main camera.
    engine::Camera* MainCamera() const { return _mainCam.get(); }
    engine::Camera* UICamera() const { return _uiCam.get(); }
    engine::Camera* PriorityCamera() const { return _priorityCam.get(); }
};

class WorldCamerasAdjuster : public engine::Behaviour {
public:
    // The orthographic size that fits a 9:16 portrait screen.
    static constexpr float kReferenceAspect = 0.5625f;

    std::vector<engine::Ref<engine::Camera>> _adjustedCameras;
    float _referenceSize = 10;

    void OnEnable() override { AdaptCameraSizeWithScreen(); }
    // Screens taller than 9:16 keep the visible width of 9:16; wider ones change nothing.
    void AdaptCameraSizeWithScreen();
};

class ScreenPositionToWorldPosition : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _referenceTransform;
    std::shared_ptr<SoSystem::Vector3Variable> _writeTo;
    bool _zeroZ = false;
    engine::Ref<engine::Camera> _renderCamera;
    engine::Ref<engine::Camera> _convertSpaceCamera;

    void OnEnable() override;
};

}  // namespace MergeGame
