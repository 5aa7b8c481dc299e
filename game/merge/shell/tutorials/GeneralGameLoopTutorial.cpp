#include "game/merge/shell/tutorials/GeneralGameLoopTutorial.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/merge/shell/FlowerCollectionPanels.h"
#include "game/merge/shell/FusionFlowerInspecPanel.h"
#include "game/merge/shell/UIInforGetter.h"

namespace MergeGame {

namespace {
FusionFlowerInspecPanel* InspectPanel() {
    UIInforGetter* info = UIInforGetter::I();
    return info ? info->FusionFlowerInspecPanel() : nullptr;
}

UIPanel* AlbumPanel() {
    UIInforGetter* info = UIInforGetter::I();
    FlowerCollectionPageContainer* album = info ? info->FlowerCollectionPageContainer() : nullptr;
    return album ? album->GetComponent<UIPanel>() : nullptr;
}
}  // namespace

void GeneralGameLoopTutorial::SetInspectPanelLocked(bool locked) {
    FusionFlowerInspecPanel* panel = InspectPanel();
    if (!panel) return;
    if (engine::ui::Button* close = panel->GetCloseButton())
        if (auto* image = close->GetComponent<engine::ui::Image>()) image->SetEnabled(!locked);
    if (engine::ui::Button* share = panel->GetShareButton()) share->SetInteractable(!locked);
}

void GeneralGameLoopTutorial::HighlightViewAlbumButton() {
    if (_tutorialBlocker) {
        _tutorialBlocker->SetBlockerVisible(false);
        _tutorialBlocker->Open();
    }
    if (FusionFlowerInspecPanel* panel = InspectPanel())
        if (engine::ui::Button* album = panel->GetViewAlbumButton())
            AddAreaOverElement(_tutorialBlocker.get(), album->gameObject(), &album->gameObject());
    SetInspectPanelLocked(true);
    StartRoutine(Perframe_WaitForAlbumOpened());
}

engine::Routine GeneralGameLoopTutorial::Perframe_WaitForAlbumOpened() {
    auto opened = [] {
        const UIPanel* album = AlbumPanel();
        return album && album->Status() == UIPanel::PanelStatus::Opened;
    };
    co_await engine::Wait::Until(opened);
    if (_tutorialNextPhaseSignal) _tutorialNextPhaseSignal->Raise();
}

void GeneralGameLoopTutorial::ShowGeneralTutorial() {
    if (_generalTutorialPanel) _generalTutorialPanel->Open();
}

void GeneralGameLoopTutorial::CleanUp() {
    MergeTutorialBase::CleanUp();
    if (_tutorialBlocker) _tutorialBlocker->Close();
    SetInspectPanelLocked(false);
}

}  // namespace MergeGame
