#pragma once
// Hides the tile game's home interface and main camera while the merge board shows (every child
// of the container captured at enable, except the kept ones), plays the home transition at the
// start of an opening, and sets the analytics context. Children added to the container after the
// component is enabled are not managed.
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/so/GameEvent.h"

class StateHomeTransition;

class YorlanShowHideUI : public engine::Behaviour {
public:
    static constexpr float kAfterTransition = 0.2f;

    // Set up with the scene.
    engine::Ref<StateHomeTransition> _transition;
    engine::Ref<engine::Transform> _uiContainer;
    std::vector<engine::Ref<engine::GameObject>> _keepUis;
    engine::Ref<engine::Camera> mainGameCamera;
    std::shared_ptr<SoSystem::GameEvent> _onFinishOpenTransition;

    // Shows (true) or hides (false) the home interface and the main camera.
    void ActiveYorlanUi(bool active);
    // Plays the home transition; raises _onFinishOpenTransition once it is over (+0.2 s).
    void PlayTransition();

    // The names of the handlers the access events call (no arguments used).
    void Hide(const std::optional<SoSystem::EventArgs>&) { ActiveYorlanUi(false); }
    void Show(const std::optional<SoSystem::EventArgs>&) { ActiveYorlanUi(true); }
    void PlayTransitionOn(const std::optional<SoSystem::EventArgs>&) { PlayTransition(); }

    const std::vector<engine::Ref<engine::Transform>>& ManagedChildren() const { return _uis; }

    void OnEnable() override;

private:
    engine::Routine RaiseAfter(float seconds);

    std::vector<engine::Ref<engine::Transform>> _uis;
    std::set<int64_t> _keepUiIds;
};
