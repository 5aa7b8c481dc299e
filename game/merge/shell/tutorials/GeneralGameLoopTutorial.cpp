#include "game/merge/shell/tutorials/GeneralGameLoopTutorial.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/merge/shell/FlowerCollectionPanels.h"
#include "game/merge/shell/FusionFlowerInspecPanel.h"
#include "game/merge/shell/MergeInfoPanelLayouts.h"
#include "game/merge/shell/UIInforGetter.h"

namespace MergeGame {

namespace {
FusionFlowerInspecPanel* InspectPanel() {
    UIInforGetter* info = UIInforGetter::I();
    return info ? info->FusionFlowerInspecPanel() : nullptr;
}

engine::GameObject* Part(const std::string& name, engine::Transform& parent, engine::Vec2 at,
                         engine::Vec2 size) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, &parent);
    go->rectTransform()->SetAnchoredPosition(at);
    go->rectTransform()->SetSizeDelta(size);
    return go;
}

engine::ui::Image* Fill(engine::GameObject& go, engine::Color colour) {
    auto* image = go.AddComponent<engine::ui::Image>();
    image->color = colour;
    image->flatColour = true;
    return image;
}

engine::ui::Text* Words(const std::string& name, engine::Transform& parent, engine::Vec2 at,
                        engine::Vec2 size, int fontSize, const std::string& words) {
    auto* text = Part(name, parent, at, size)->AddComponent<engine::ui::Text>();
    text->text = words;
    text->fontSize = fontSize;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->color = {0.27f, 0.2f, 0.13f, 1};
    return text;
}

UIPanel* AlbumPanel() {
    UIInforGetter* info = UIInforGetter::I();
    FlowerCollectionPageContainer* album = info ? info->FlowerCollectionPageContainer() : nullptr;
    return album ? album->GetComponent<UIPanel>() : nullptr;
}
}  // namespace

UIPanel* GeneralGameLoopTutorial::BuildGeneralTutorialPanel(engine::Transform& parent) {
    const auto popup = MergeInfoPanelLayouts::MakePopup("GeneralTutorialPanel", parent, {860, 760});
    UIPanel* panel = popup.panel;
    engine::Transform& w = popup.window->transform();
    Words("Title", w, {0, 280}, {760, 90}, 52, kGeneralTitle);
    Words("Text", w, {0, 40}, {760, 360}, 38, kGeneralText);
    engine::GameObject* ok = Part("OkButton", w, {0, -270}, {360, 130});
    Fill(*ok, {0.35f, 0.75f, 0.3f, 1});
    Words("Label", ok->transform(), {0, 0}, {360, 130}, 44, "OK")->raycastTarget = false;
    ok->AddComponent<engine::ui::Button>()->onClick.AddListener(panel, [panel] { panel->Close(); });
    return panel;
}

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
