#pragma once
// The merge mode's hearts on the time-up popup: while the popup shows, once the player has
// reached the merge mode and has room for more green hearts, the first loss panel also lists
// the hearts this level would have earned (hearts per level, up to the cap), and the popup is
// told to show that panel. When the popup's canvas goes off the row hides and the request is
// withdrawn. Works by itself from its start until it is destroyed.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/shell/ResourceUIPresenter.h"

class StateTimeUp;

class Yorlan_MergeLostResourceInjecter : public engine::Behaviour {
public:
    static constexpr int kGreenHeartCap = 150;

    // What the merge mode tells about its hearts.
    struct MergeHearts {
        int unlockLevel = 0;     // level number from which the merge mode is open
        int greenHearts = 0;     // hearts the player holds
        int heartsPerLevel = 0;  // hearts a won level earns
    };

    // Set up with the scene.
    std::shared_ptr<SoSystem::IntegerVariable> _unlockVeradEvezuLevel;
    std::shared_ptr<SoSystem::IntegerVariable> _userGreenHeart;
    std::shared_ptr<SoSystem::IntegerVariable> _energyPerYorlanLevel;
    engine::Ref<engine::ui::Canvas> _timeUpCanvas;
    engine::ui::Sprite _energySprite;
    engine::Ref<engine::GameObject> _resourceUIPresenterTemplate;

    void Start() override;

    // How many hearts the row shows, or none when it does not show.
    static std::optional<int> HeartsToShow(int levelNumber, const MergeHearts& hearts);
    // The merge mode's hearts from the three variables; none while one is missing.
    std::optional<MergeHearts> ReadMergeHearts() const;

    ResourceUIPresenter* ManagedPresenter() const { return _managedPresenter.get(); }

    // Builds the row's template on the popup and attaches the injecter to it, over the merge
    // mode's shared variables.
    static Yorlan_MergeLostResourceInjecter* AttachTo(StateTimeUp& popup);

private:
    engine::Routine WatchRoutine();

    engine::Ref<engine::Transform> _presenterParent;
    engine::Ref<ResourceUIPresenter> _managedPresenter;
    engine::Ref<StateTimeUp> _timeUpPopup;
};
