#pragma once
// The game-loop tutorial (GameLoop, id 6): after the first bred flower, on the panel that
// presents it, a transparent blocker lets only the view-album button be touched (the panel's
// close button is hidden and sharing is off until CleanUp); once the album is open it raises
// its signal, and the next phase opens the general explanation panel.
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/tutorials/MergeTutorialBase.h"

namespace engine {
class Transform;
}

namespace MergeGame {

class GeneralGameLoopTutorial : public MergeTutorialBase {
public:
    // Set up with the scene.
    engine::Ref<TutorialBlocker> _tutorialBlocker;
    std::shared_ptr<SoSystem::GameEvent> _tutorialNextPhaseSignal;
    engine::Ref<UIPanel> _generalTutorialPanel;

    static constexpr const char* kGeneralTitle = "How the garden grows";
    static constexpr const char* kGeneralText =
        "Tap the bucket for seeds and merge two alike into something bigger. Serve customers "
        "for coins, keep your flowers in the inventory and breed them into new kinds for your "
        "album!";

    // The general explanation panel of the panel stack, under parent:
    //   GeneralTutorialPanel/{Dimmer, Window/{Title, Text, OkButton}}; OK closes it.
    static UIPanel* BuildGeneralTutorialPanel(engine::Transform& parent);

    void HighlightViewAlbumButton();
    void ShowGeneralTutorial();
    // Dismisses its areas, closes the blocker, shows the close button and allows sharing again.
    void CleanUp() override;

private:
    engine::Routine Perframe_WaitForAlbumOpened();
    void SetInspectPanelLocked(bool locked);
};

}  // namespace MergeGame
