#include "game/merge/shell/tutorials/MergeBoardTutorials.h"

#include "engine/ui/Button.h"
#include "game/core/so/MultiGameEventsListener.h"
#include "game/merge/core/toolkit/CameraComponents.h"
#include "game/merge/shell/MergeModeState.h"
#include "game/merge/shell/MergeSharedAssets.h"
#include "game/merge/shell/UIInforGetter.h"
#include "game/merge/shell/tutorials/TutorialPhaseLists.h"

namespace MergeGame {

namespace {

using SoSystem::GameEvent;

std::shared_ptr<GameEvent> Event(const char* name) { return SharedAsset<GameEvent>(name); }

engine::Camera* BoardCamera() {
    CameraGetter* cameras = CameraGetter::I();
    return cameras ? cameras->MainCamera() : nullptr;
}

// While the merge instruction shows, a piece moved elsewhere (not merged) may break the pair the
// hand points at: each move asks for the pair again.
engine::GameObject* RefreshOnMoves(engine::Transform& parent, MergeGameTutorial_1& tutorial) {
    engine::GameObject* go = engine::GameObject::Create("RefreshHandAndHighlighter", &parent);
    go->SetActive(false);
    auto* listener = go->AddComponent<SoSystem::MultiGameEventsListener>();
    listener->_gameEvents = {Event("Merge/OnBoardObjectMoved")};
    listener->_handler.AddListener(&tutorial,
                                   [&tutorial] { tutorial.RefreshHandAndHighlighter(); });
    return go;
}

MergeGameTutorial_1* AddMergeAndMission(engine::GameObject& lessons, const MergeModeState& s,
                                        const MergeBoardTutorials::Parts& parts,
                                        engine::GameObject* boardInput) {
    auto* t = lessons.AddComponent<MergeGameTutorial_1>();
    t->_boards = s.boards;
    t->_userBoardLevel = s.boardLevel;
    t->_boardObjects = s.objects;
    t->_tutorialBlocker = parts.overlay.blocker;
    t->_uiUnitsFrom = parts.overlay.blocker;
    t->_handSpawner = parts.overlay.handSpawner;
    t->_textBoxSpawner = parts.overlay.textBoxSpawner;
    t->_hinter = parts.hinter;
    t->_boardInput = boardInput;
    t->_tutorialNextPhaseSignal = std::make_shared<GameEvent>();
    // The dragging hand goes as the player takes hold of a piece.
    t->_hideHandEvent = Event("Merge/OnStartDrag");
    t->_refreshHandAndHighlighter = RefreshOnMoves(lessons.transform(), *t);
    return t;
}

}  // namespace

SoSystem::GameEvent::Action TutorialStepAside::Action() {
    return GameEvent::Action(this, "StepAside", [this](const auto&) { StepAside(); });
}

void TutorialStepAside::OnEnable() {
    if (_onPanelOpens) _onPanelOpens->Subcribe(Action());
}

void TutorialStepAside::OnDisable() {
    if (_onPanelOpens) _onPanelOpens->Unsubcribe(Action());
}

void TutorialStepAside::StepAside() {
    if (!_overlay || !_overlay->enabled()) return;
    _overlay->SetEnabled(false);
    StartRoutine(Async_ComeBackWhenClosed());
}

engine::Routine TutorialStepAside::Async_ComeBackWhenClosed() {
    // The panel opens on the same event; a panel that did not open brings the overlay back at
    // once.
    co_await engine::Wait::NextFrame();
    auto closed = [this] {
        const UIPanel* panel = _panel.get();
        if (!panel) return true;
        const UIPanel::PanelStatus status = panel->Status();
        return status == UIPanel::PanelStatus::Closed || status == UIPanel::PanelStatus::None;
    };
    co_await engine::Wait::Until(closed);
    if (_overlay) _overlay->SetEnabled(true);
}

MergeBoardTutorials::Parts MergeBoardTutorials::Build(engine::GameObject& board,
                                                      const std::shared_ptr<GameEvent>& onOpened,
                                                      int sortingOrder) {
    Parts parts;
    const MergeModeState s = MergeModeState::Shared();
    // Switched off while it is put together, so that each part starts with its fields set.
    engine::GameObject* lessons = engine::GameObject::Create("Tutorials", &board.transform());
    lessons->SetActive(false);
    parts.overlay = TutorialOverlay::Build("TutorialCanvas", &lessons->transform(), sortingOrder);
    parts.overlay.handSpawner->_worldCamera = BoardCamera();

    parts.hinter = lessons->AddComponent<Board::BoardObjectMergeHinter>();
    parts.hinter->_boardPresences = s.objects;
    parts.hinter->_upgradeGraph = s.graph;

    engine::Transform* input = board.transform().Find("MergeCanvas/InputSurface");
    MergeGameTutorial_1* tutorial =
        AddMergeAndMission(*lessons, s, parts, input ? &input->gameObject() : nullptr);
    parts.mergeAndMission = tutorial;

    auto* executor = lessons->AddComponent<TutorialExecutor>();
    executor->_tutorialRecord = s.tutorialRecord;
    executor->_currentMainStep = s.mainStep;
    executor->_currentSubStep = s.subStep;
    executor->_onStartTutorial = Event(kOnStartTutorialAsset);
    executor->_onCompleteTutorial = Event(kOnCompleteTutorialAsset);
    UIInforGetter* info = UIInforGetter::I();
    engine::GameObject* generator = info ? info->SeedGenerator() : nullptr;
    TutorialPhaseLists::MergeAndMissionEnds ends;
    ends.onOpened = onOpened;
    ends.seedGenerator = generator ? generator->GetComponent<engine::ui::Button>() : nullptr;
    ends.onObjectsMerged = Event("Merge/OnTwoObjectMerged");
    ends.onCustomerServed = Event("Merge/OnServedCustomer");
    ends.onRequestSellObject = Event("Merge/OnRequestSellSelectedObject");
    engine::Transform* sell = board.transform().Find("MergeCanvas/ItemInfoPanel/TrashButton");
    ends.sellButton = sell ? &sell->gameObject() : nullptr;
    TutorialPhaseLists::MergeAndMission(*executor, *tutorial, ends);
    parts.mergeAndMissionExecutor = executor;

    auto* aside = lessons->AddComponent<TutorialStepAside>();
    aside->_overlay = parts.overlay.canvas;
    engine::Transform* energy = board.transform().Find("MergeCanvas/OutOfEngergyPanel");
    aside->_panel = energy ? energy->gameObject().GetComponent<UIPanel>() : nullptr;
    aside->_onPanelOpens = Event("Merge/OnOutOfGreenHeart");
    parts.stepAside = aside;

    lessons->SetActive(true);
    return parts;
}

}  // namespace MergeGame
