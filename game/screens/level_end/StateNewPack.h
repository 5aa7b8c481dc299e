#pragma once
// The new-pack popup "NewPack": the tiles of the pack being unlocked, in 3D, each rocking in its
// slot; the newly unlocked ones pulse, the still locked ones show a placeholder. OK leads to
// "Clear".
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/GameState.h"

namespace engine {
class Camera;
namespace ui {
class RawImage;
}
}  // namespace engine

class StateNewPack : public GameState {
public:
    std::vector<engine::Ref<engine::GameObject>> NewObjectsParent;
    std::vector<engine::Ref<engine::GameObject>> NewObjectsDecor;
    engine::Ref<engine::Camera> CameraPreview;
    std::shared_ptr<engine::Prefab> HiddenObject;
    std::vector<std::shared_ptr<engine::Prefab>> PreviewObjects;
    std::vector<engine::Ref<engine::GameObject>> ShowingObjects;
    engine::Vec3 originScale{24.9f, 13.28f, 24.9f};
    engine::Ref<engine::ui::RawImage> rawImage;
    bool _initialized = false;

    // The first newly unlocked tile of the pack; written by "NewPackProgress".
    static int fromIndex();
    static void fromIndex(int value);

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void GoBack() override { GameState::GoBack(); }
    void OnKeyBack() override { GameState::OnKeyBack(); }

    void OnOKClicked();
    void InitIfNeed();
    // The peak of a new tile's pulse: larger when only one tile is new.
    static float PulsePeak(int unlocked, int from) { return unlocked - from <= 1 ? 1.3f : 1.18f; }

    // The popup with its authored layout (one slot per tile of a pack).
    static StateNewPack* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    void PlayAnimtion(engine::GameObject& tile);
    void PlayNewObjectAnimtion(engine::GameObject& slot, float peak);
};
