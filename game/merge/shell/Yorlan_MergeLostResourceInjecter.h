#pragma once
// The merge mode's hearts on the time-up popup: while the popup shows, once the player has
// reached the merge mode and has room for more green hearts, the first loss panel also lists
// the hearts this level would have earned (hearts per level, up to the cap), and the popup is
// told to show that panel. When the popup's canvas goes off the widget hides and the request
// is withdrawn.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}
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

    engine::Ref<StateTimeUp> timeUp;
    engine::Ref<engine::GameObject> widget;
    engine::Ref<engine::ui::Text> quantity;

    void Start() override;

    // How many hearts the widget shows, or none when it does not show.
    static std::optional<int> HeartsToShow(int levelNumber, const MergeHearts& hearts);
    // The merge mode's hearts; none while the merge mode is not built.
    static std::optional<MergeHearts> ReadMergeHearts();

    // Builds the widget on the popup and attaches the injecter to it.
    static Yorlan_MergeLostResourceInjecter* AttachTo(StateTimeUp& popup);

private:
    engine::Routine WatchRoutine();
};
