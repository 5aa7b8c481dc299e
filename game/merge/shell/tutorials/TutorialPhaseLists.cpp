/*
 * Fills a TutorialExecutor with the phases of one tutorial. Each builder calls Begin first, which
 * empties the phase list, then Add for its phases in playing order, so the order of the calls is
 * the order of the story. A phase's steps are lambdas that hold the tutorial by reference, and its
 * end is an event or a button, the unused one being null. Most builders finish by tying the
 * executor's start to an event, while the boost tutorial is handed the executor instead.
 */
#include "game/merge/shell/tutorials/TutorialPhaseLists.h"

#include <functional>
#include <vector>

#include "engine/core/Bound.h"
#include "game/merge/shell/YorlanToMergeTutorial.h"
#include "game/merge/shell/tutorials/BoostButtonTutorial.h"
#include "game/merge/shell/tutorials/FlowerContainerTutorial.h"
#include "game/merge/shell/tutorials/FusionTutorial.h"
#include "game/merge/shell/tutorials/GeneralGameLoopTutorial.h"
#include "game/merge/shell/tutorials/MergeGameTutorial_1.h"
#include "game/merge/shell/tutorials/TutorialId.h"
#include "game/merge/shell/tutorials/TutorialPlacement.h"

namespace MergeGame {

namespace {
using Phase = TutorialExecutor::TutorialPhases;
using Step = std::function<void()>;

// One phase: its set-up steps, what ends it, its clean-up steps and the pause after them.
// Every step is tied to the tutorial, so none runs once the tutorial is gone.
void Add(TutorialExecutor& executor, const engine::Object& tutorial, std::vector<Step> setUp,
         std::shared_ptr<SoSystem::GameEvent> finish, engine::ui::Button* button,
         std::vector<Step> cleanUp, float pause = TutorialPhaseLists::kPause) {
    // The reference points into the vector and holds only until the list next grows, so the phase
    // is filled completely here and the reference is not kept.
    Phase& phase = executor._phases.emplace_back();
    for (auto& step : setUp) phase.TutorialSetUp.AddListener(&tutorial, std::move(step));
    phase.UserFinishActionEvent = std::move(finish);
    phase.WaitTouchFromTutorialUiElement = button;
    for (auto& step : cleanUp) phase.TutorialCleanUp.AddListener(&tutorial, std::move(step));
    phase.CleanUpTime = pause;
}

// Has to run before the first Add: the clear drops whatever phases the executor already holds,
// including ones added a moment earlier.
void Begin(TutorialExecutor& executor, TutorialId id, TutorialPlacement placement) {
    executor._mainStep = id;
    executor._placement = placement;
    executor._phases.clear();
}

// Starts the executor whenever the event is raised (it refuses a recorded tutorial itself).
void StartOn(const std::shared_ptr<SoSystem::GameEvent>& event, TutorialExecutor& executor) {
    // A null event only means that nothing starts the tutorial from here; the phases are still in
    // place.
    if (!event) return;
    // The event is shared and can outlive the executor, so the call is bound to the executor
    // rather than left holding a bare reference.
    auto start = engine::Bound(&executor, [&executor] { executor.StartTutorial(); });
    event->Subcribe(SoSystem::GameEvent::Action(
        &executor, "StartTutorial",
        [start](const std::optional<SoSystem::EventArgs>&) { start(); }));
}

// For an event that is a member of the tutorial itself; being a reference it cannot be null, so
// there is no check.
void StartOn(engine::ui::UiEvent<>& needed, TutorialExecutor& executor) {
    needed.AddListener(&executor, [&executor] { executor.StartTutorial(); });
}
}  // namespace

void TutorialPhaseLists::AccessMergeGame(TutorialExecutor& executor, YorlanToMergeTutorial& t,
                                         const std::shared_ptr<SoSystem::GameEvent>& onUnlocked,
                                         const std::shared_ptr<SoSystem::GameEvent>& onStartOpen) {
    Begin(executor, TutorialId::AccessMergeGame, TutorialPlacement::first);
    Add(executor, t, {[&t] { t.HighlightButton(); }}, onStartOpen, nullptr,
        {[&t] { t.CleanUp(); }});
    // Subscribed after the phases are added, so a raised event cannot start a half-filled list.
    StartOn(onUnlocked, executor);
}

void TutorialPhaseLists::MergeAndMission(TutorialExecutor& executor, MergeGameTutorial_1& t,
                                         const MergeAndMissionEnds& ends) {
    Begin(executor, TutorialId::MergeAndMission, TutorialPlacement::mission);
    // CleanUp alone: the blocker is not closed between this step and the next, which stays with
    // the seed generator.
    Add(executor, t, {[&t] { t.HighlightSeedGenerator(); }}, nullptr, ends.seedGenerator,
        {[&t] { t.CleanUp(); }});
    // The signal is copied out of the tutorial now, so it must be set before this builder runs;
    // one assigned later would not end this phase.
    Add(executor, t, {[&t] { t.HighlightSeedGeneratorUntilFullBoard(); }},
        t._tutorialNextPhaseSignal, nullptr, {[&t] { t.CleanUp(); }, [&t] { t.CloseBlocker(); }});
    Add(executor, t, {[&t] { t.HighlightShowHandAndInstruction(); }}, ends.onObjectsMerged, nullptr,
        {[&t] { t.CleanUp(); }, [&t] { t.CloseBlocker(); }});
    Add(executor, t, {[&t] { t.HighlightCustomer(); }}, ends.onCustomerServed, nullptr,
        {[&t] { t.CleanUp(); }, [&t] { t.CloseBlocker(); }});
    // The trade goes through the item info bar's sell button, under the dim: let it through, and
    // show it.
    auto sellArea = std::make_shared<engine::Ref<TutorialInteractionArea>>();
    engine::Ref<engine::GameObject> sell(ends.sellButton);
    // This lambda and hideSell copy one shared slot: the area is written there when the step
    // begins and read when it ends, long after the builder has returned. Without a blocker or a
    // sell button nothing is requested and the slot stays empty, which hideSell accepts.
    auto showSell = [&t, sell, sellArea] {
        TutorialBlocker* blocker = t._tutorialBlocker.get();
        if (!blocker || !sell) return;
        const engine::Vec2 size = MergeTutorialBase::RectSize(*sell);
        *sellArea = blocker->RequestInteractionArea(
            sell->transform().position(),
            {size.x * MergeTutorialBase::kEnlarge, size.y * MergeTutorialBase::kEnlarge},
            sell.get(), false, nullptr, HighlighterShape::RectRound);
    };
    auto hideSell = [sellArea] {
        // A vanished area goes back to its pool and may be handed out again, so the slot is
        // emptied afterwards; a kept reference could make someone else's area disappear.
        if (TutorialInteractionArea* area = sellArea->get()) area->Disappear();
        *sellArea = nullptr;
    };
    // The sell area is requested here and not through a tutorial method, so its removal is a
    // clean-up step of its own, placed before the blocker closes.
    Add(executor, t, {[&t] { t.HighlightClaimable(); }, [&t] { t.StopBlockingInput(); }, showSell},
        ends.onRequestSellObject, nullptr,
        {[&t] { t.CleanUp(); }, hideSell, [&t] { t.CloseBlocker(); }});
    StartOn(ends.onOpened, executor);
}

void TutorialPhaseLists::BoostButton(TutorialExecutor& executor, BoostButtonTutorial& t,
                                     engine::ui::Button* boostIconButton) {
    Begin(executor, TutorialId::BoostButton, TutorialPlacement::boost);
    Add(executor, t, {[&t] { t.ShowTutorialBoostIcon(); }}, nullptr, boostIconButton,
        {[&t] { t.CleanUp(); }});
    // No event, button or clean-up is given, so the pause is all that spaces this phase from the
    // next: 1.0 s against a fly-in of 0.8 s leaves 0.2 s to spare.
    Add(executor, t, {[&t] { t.MoveTutorialIconAndShowBoostButton(); }}, nullptr, nullptr, {},
        kFlyInPause);
    // The button pointer is read while building, so _boostButton has to be set beforehand.
    Add(executor, t, {[&t] { t.HighlightBoostButton(); }}, nullptr, t._boostButton.get(),
        {[&t] { t.CleanUp(); }, [&t] { t.CloseBlocker(); }});
    // Takes the place of a StartOn call: the tutorial decides for itself when to start the
    // executor.
    t._executor = &executor;
}

void TutorialPhaseLists::FlowerContainer(TutorialExecutor& executor, FlowerContainerTutorial& t,
                                         const FlowerContainerEnds& ends) {
    Begin(executor, TutorialId::FlowerContainer, TutorialPlacement::storage);
    Add(executor, t, {[&t] { t.HighlightFlowerAndInstructToDrag(); }},
        ends.onFlowerDraggedToContainer, nullptr, {[&t] { t.CleanUp(); }});
    // As with the boost button, _openContainerButton is read now and must already be set.
    Add(executor, t, {[&t] { t.HighlightContainerButton(); }}, nullptr,
        t._openContainerButton.get(), {[&t] { t.CleanUp(); }});
    Add(executor, t, {[&t] { t.ShowContainerInstruction(); }}, nullptr, ends.closeContainerButton,
        {[&t] { t.CleanUp(); }});
    StartOn(t._onTutorialNeeded, executor);
}

void TutorialPhaseLists::FusionFlower(TutorialExecutor& executor, FusionTutorial& t,
                                      engine::ui::Button* breedButton) {
    Begin(executor, TutorialId::FusionFlower, TutorialPlacement::breed);
    // The same signal also ends the third phase, so it says only that the current step is done;
    // which phase it ends depends on the one running.
    Add(executor, t, {[&t] { t.HighlightFlowerAndInstructToDrag(); }}, t._nextPhaseSignal, nullptr,
        {[&t] { t.CleanUp(); }});
    Add(executor, t, {[&t] { t.HighlightContainerButton(); }}, nullptr,
        t._openContainerButton.get(), {[&t] { t.CleanUp(); }});
    Add(executor, t, {[&t] { t.HighlightFlowers(); }}, t._nextPhaseSignal, nullptr,
        {[&t] { t.CleanUp(); }});
    // Only this last phase closes the blocker; the three before it just clean up their own
    // highlights.
    Add(executor, t, {[&t] { t.HighlightBreedButton(); }}, nullptr, breedButton,
        {[&t] { t.CleanUp(); }, [&t] { t.CloseBlocker(); }});
    StartOn(t._onTutorialNeeded, executor);
}

void TutorialPhaseLists::GameLoop(TutorialExecutor& executor, GeneralGameLoopTutorial& t,
                                  const std::shared_ptr<SoSystem::GameEvent>& onStart,
                                  engine::ui::Button* closeGeneralPanel) {
    Begin(executor, TutorialId::GameLoop, TutorialPlacement::general);
    Add(executor, t, {[&t] { t.HighlightViewAlbumButton(); }}, t._tutorialNextPhaseSignal, nullptr,
        {[&t] { t.CleanUp(); }});
    // Needs no clean-up steps, since the button that ends the phase is the one that closes the
    // panel.
    Add(executor, t, {[&t] { t.ShowGeneralTutorial(); }}, nullptr, closeGeneralPanel, {});
    StartOn(onStart, executor);
}

}  // namespace MergeGame
