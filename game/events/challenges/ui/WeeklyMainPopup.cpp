/*
 * Builds the main and notification popups of the challenge in code and runs the main one while it
 * is open. RegisterTemplates files a builder under each resource path, and the builders store
 * references to the widgets they create in the popup component. OnEnter starts the C_Init routine,
 * which finds the checkpoint manager, fills the track, sizes its content, sets up the progress bar
 * and schedules a scroll to the current checkpoint. OnExit stops that routine and hands the
 * checkpoint views back. A manager found on one entry is kept for the next ones.
 */
#include "game/events/challenges/ui/WeeklyMainPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/challenges/ChallengeDependency.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/challenges/WeeklyCheckPointMono.h"
#include "game/events/challenges/ui/ChallengeTemplateParts.h"
#include "game/events/challenges/ui/WeeklyUiProgressMono.h"
#include "game/events/framework/ui/GameEventTemplates.h"

namespace QVXGameEvent::WeeklyChallenge {
namespace {

using ChallengeTemplates::kMiddle;
using ChallengeTemplates::PlacedLabel;

// Wires what C_Init later works on: the progress bar, the track's content and its scroll view. The
// visible parts hang under the titled panel, while the popup and the close helper sit on the root.
void BuildMain(engine::GameObject& root, int theme) {
    UiLayout::Stretch(root);
    auto* popup = root.AddComponent<MainPopup>();
    engine::GameObject* panel = ChallengeTemplates::TitledPanel(
        root.transform(), "WEEKLY CHALLENGE", {0, -20}, {960, 1560});
    auto* helper = root.AddComponent<ClosePopupHelper>();
    helper->closeButton = ChallengeTemplates::CloseButton(panel->transform());

    engine::GameObject* timerGroup =
        UiLayout::Create("Timer", panel->transform(), {0.5f, 1}, {0, -150}, {500, 56});
    UiLayout::Picture(*timerGroup, "Sprites/UI/coin_bar");
    auto* timer = timerGroup->AddComponent<ChallengeTimer>();
    timer->textTimeLeft =
        PlacedLabel(timerGroup->transform(), "TextTimeLeft", "", 34, {}, {480, 50});

    // The bar of the checkpoint being filled.
    engine::GameObject* barRoot =
        UiLayout::Create("UiProgressMono", panel->transform(), {0.5f, 1}, {0, -250}, {640, 64});
    auto* bar = barRoot->AddComponent<UiProgressMono>();
    UiLayout::Picture(*barRoot, "Sprites/UI/progress_back");
    // The fill is 12 smaller than its 640 by 64 back in both directions, so when centred it leaves
    // a rim of 6 on every side.
    engine::GameObject* fill =
        UiLayout::Create("ProgressFill", barRoot->transform(), kMiddle, {}, {628, 52});
    auto* fillImage = UiLayout::Picture(*fill, "Sprites/UI/progress_fill");
    fillImage->type = engine::ui::ImageType::Filled;
    fillImage->fillMethod = engine::ui::FillMethod::Horizontal;
    bar->progressBar = fillImage;
    engine::GameObject* icon =
        UiLayout::Create("ObjectIcon", barRoot->transform(), {0, 0.5f}, {-10, 0}, {90, 90});
    bar->objectIcon = UiLayout::Picture(*icon, "Sprites/UI/star");
    bar->numericalProgress =
        PlacedLabel(barRoot->transform(), "NumericalProgress", "", 36, {}, {400, 56});
    engine::GameObject* reward =
        UiLayout::Create("RewardIcon", barRoot->transform(), {1, 0.5f}, {20, 0}, {90, 90});
    auto* item = reward->AddComponent<AssignableRewardItem>();
    DynamicReward::GameEventTemplates::UseFrameworkFolders(*item);
    engine::GameObject* rewardImage =
        UiLayout::Create("Icon", reward->transform(), kMiddle, {0, 8}, {80, 80});
    item->imageIcon = UiLayout::Picture(*rewardImage, "Sprites/UI/coin");
    item->imageIcon->preserveAspect = true;
    item->textQuantity = PlacedLabel(reward->transform(), "Quantity", "", 28, {0, -44}, {140, 36});
    bar->rewardIcon = item;
    popup->uiProgressMono = bar;

    // The track.
    const UiLayout::VerticalList track = UiLayout::ScrollList(
        panel->transform(), {0, -170}, {880, 1120}, 860, {.spacing = MainPopup::kRowSpacing});
    // The list is laid out with kRowSpacing, the same constant C_Init uses to work out the content
    // height, so a changed gap reaches both places.
    popup->checkPointContainer = track.content;
    popup->checkPointScrollView = track.scroll;
    (void)theme;
}

void BuildNotification(engine::GameObject& root, int theme) {
    UiLayout::Stretch(root);
    auto* popup = root.AddComponent<NotificationPopup>();
    engine::GameObject* panel =
        ChallengeTemplates::TitledPanel(root.transform(), "WEEKLY CHALLENGE", {0, 0}, {900, 900});
    engine::GameObject* icon =
        UiLayout::Create("ThemeIcon", panel->transform(), kMiddle, {0, 90}, {260, 260});
    UiLayout::Picture(*icon, "Sprites/UI/star")->preserveAspect = true;
    PlacedLabel(panel->transform(), "Text", "Collect the stars in your levels\nand win rewards!",
                44, {0, -130}, {820, 160});
    engine::GameObject* cont =
        UiLayout::Create("ButtonContinue", panel->transform(), {0.5f, 0}, {0, 130}, {420, 140});
    UiLayout::Picture(*cont, "Sprites/UI/ButtonGreen", true);
    PlacedLabel(cont->transform(), "Text", "Continue", 52, {}, {400, 120});
    popup->continueButton = cont->AddComponent<engine::ui::Button>();
    auto* helper = root.AddComponent<ClosePopupHelper>();
    helper->closeButton = ChallengeTemplates::CloseButton(panel->transform());
    (void)theme;
}

}  // namespace

void MainPopup::RegisterTemplates(const std::string& mainPath, const std::string& notificationPath,
                                  int theme) {
    // The theme number is captured by value because the builder can run long after this call has
    // returned.
    engine::Resources::RegisterPrefab(
        mainPath, engine::Prefab(
                      kName, [theme](engine::GameObject& root) { BuildMain(root, theme); }, true));
    engine::Resources::RegisterPrefab(
        notificationPath,
        engine::Prefab(
            "WeeklyChallengeNotificationPopup",
            [theme](engine::GameObject& root) { BuildNotification(root, theme); }, true));
}

void MainPopup::OnEnter() {
    if (controlBanner && Manager()) Manager()->SetEnableBannerAds(false);
    // An entry may follow one whose routine is still waiting, and stopping that one first keeps
    // two runs from filling the same track.
    StopRoutine(_routineInit);
    _routineInit = StartRoutine(C_Init());
    // Listeners can hear this before the track is filled, since C_Init may still be waiting for
    // its dependency.
    OnShowEvent.Invoke();
}

engine::Routine MainPopup::C_Init() {
    // The lookup is skipped once it has succeeded. If it fails, the flag stays false, the routine
    // ends without touching the track, and the next entry tries again.
    if (!_isDataSet) {
        const auto path = ActionDelegate::GetConfigFilePath("Shared/CheckPointManagerDependency");
        if (!path) co_return;
        auto& dependency = ChallengeDependency<CheckPointManager>::Load(*path);
        while (!dependency.Initialized()) co_await engine::Wait::NextFrame();
        _checkPointManager = dependency.Get();
        _isDataSet = static_cast<bool>(_checkPointManager);
    }
    if (!_isDataSet) co_return;
    CheckPointManager& track = *_checkPointManager;
    track.PopulateUiWitchCheckPoints<CheckPointMono>(checkPointContainer.get());
    // The list starts at the top of the view even when it is shorter than the view.
    if (checkPointContainer && checkPointScrollView && checkPointScrollView->viewport) {
        const int n = checkPointContainer->childCount();
        // Ten rows need 10 * 170 + 9 * 14 = 1826. Three need 538, so in a view 1120 high the
        // content is raised to 1120. The inner max keeps an empty track at 0 instead of -14.
        const float rows = n * kRowHeight + std::max(0, n - 1) * kRowSpacing;
        const float view = checkPointScrollView->viewport->sizeDelta.y;
        checkPointContainer->SetSizeDelta({checkPointContainer->sizeDelta.x, std::max(rows, view)});
    }
    // With the track complete, or no checkpoint available, the bar is left as it was. A missing
    // theme passes a null icon.
    if (!track.IsComplete() && uiProgressMono) {
        if (CheckPoint* first = track.GetFirstCheckPointAvailable()) {
            const QVXGameEvent::ThemeData* theme = ActionDelegate::ThemeData();
            uiProgressMono->Init(&first->RewardData, first->Progress(),
                                 theme ? theme->DoubleCollectIcon() : nullptr);
        }
    }
    // The routine has nothing left to wait for, so the handle is emptied and OnExit won't try to
    // stop a finished run.
    _routineInit = {};
    // Stopping the routine doesn't cancel this delayed call, so it tests both references again
    // when it fires.
    engine::Tweens::DelayedCall(this, kScrollDelay, [this] {
        if (_checkPointManager && checkPointScrollView)
            CenterScrollViewToCurrentCheckPoint(*_checkPointManager, *checkPointScrollView);
    }).Clock(engine::TweenClock::Real);
}

void MainPopup::OnExit() {
    // The routine is stopped before the views go back, otherwise it could fill the track again
    // after the exit. If the first entry ends while still waiting, _isDataSet is false and there
    // is nothing to return.
    StopRoutine(_routineInit);
    _routineInit = {};
    if (controlBanner && Manager()) Manager()->SetEnableBannerAds(true);
    if (_isDataSet && _checkPointManager) _checkPointManager->DeSpawnAllCheckPoint();
    OnHideEvent.Invoke();
}

}  // namespace QVXGameEvent::WeeklyChallenge
