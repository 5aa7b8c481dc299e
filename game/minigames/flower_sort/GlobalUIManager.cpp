/*
 * Moves the two counter panels, fades and scales the mission panel, and runs the title used by the
 * tutorial. Init reads the level's config, starts the slides and launches the opening routine;
 * ResetAll puts the panels back so that the next Init has a distance to slide them again. Group
 * fades go through Fade, and callbacks are handed down the tween chain so that they run at its
 * end. The tutorial's closing tap takes that path too: the title fades out first, then the
 * tutorial manager is told.
 */
#include "game/minigames/flower_sort/GlobalUIManager.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/minigames/flower_sort/BasketCountSlot.h"
#include "game/minigames/flower_sort/BlockTouchController.h"
#include "game/minigames/flower_sort/ConstHandler.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"
#include "game/minigames/flower_sort/TimeCountSlot.h"

namespace MiniGames::M02FS {

std::string GlobalUIManager::MissionText(int goal) {
    return "Fill up <color=yellow>" + std::to_string(goal) + " flower baskets</color>";
}

void GlobalUIManager::Init() {
    _currentBasketCount = 0;
    // Noted once: a later boot finds the panels where the reset put them back.
    if (!_originsNoted) {
        // Has to come before the slides below, which move these same panels.
        if (_parts.timeCountPnlRect) _timePnlOriginPos = _parts.timeCountPnlRect->position();
        if (_parts.basketCountPnlRect) _basketPnlOriginPos = _parts.basketCountPnlRect->position();
        _originsNoted = true;
    }
    if (_parts.timeCountSlot) _parts.timeCountSlot->Init();
    _gameConfig = ResourceLoadManager::I()->gameConfig;
    if (_parts.timeCountSlot) _parts.timeCountSlot->SetData(_gameConfig.waitToEndTime);
    if (_parts.basketCountSlot) _parts.basketCountSlot->Init(_gameConfig.numberBasketToWin);
    // Only the height comes from the mark; x and z stay the panel's own. A panel at (40, 900) with
    // its mark at (10, 600) slides to (40, 600).
    auto slideTo = [](engine::RectTransform* panel, engine::RectTransform* mark) {
        if (!panel || !mark) return;
        engine::Vec3 to = panel->position();
        to.y = mark->position().y;
        engine::Tweens::MoveTo(*panel, to, 0.5f);
    };
    slideTo(_parts.basketCountPnlRect, _parts.missionPnlInitPosRect);
    slideTo(_parts.timeCountPnlRect, _parts.timePnlInitPosRect);
    StartRoutine(ShowMissionPnlAtBegin());
    // The handler captures this, so its id is kept for OnDisable to unsubscribe it.
    if (_gameConfig.isShowGameTutorial)
        _tapSubscriptions.push_back(BlockTouchController::IsUserTapCompleteTutor().AddListener(
            this, [this] { CloseTutorialTilePnlAtEndTutor(); }));
}

void GlobalUIManager::OnDisable() {
    for (int id : _tapSubscriptions)
        BlockTouchController::IsUserTapCompleteTutor().RemoveListener(id);
    _tapSubscriptions.clear();
}

engine::Routine GlobalUIManager::ShowMissionPnlAtBegin() {
    const auto& record = PlayerDataManager::I()->PlayerLocalData();
    // The tutorial explains the goal itself on a first play, so the panel stays away. With no
    // player record the panel is shown.
    if (_gameConfig.isShowGameTutorial && record && !record->isDoneTutorialBefore) co_return;
    if (_parts.missionDescriptionTMP)
        _parts.missionDescriptionTMP->text = MissionText(_gameConfig.numberBasketToWin);
    ShowMissionPnl();
    // ShowMissionPnl returns as soon as its tween is started, so this time includes the fade in
    // and the growing text.
    co_await engine::Wait::Seconds(ConstHandler::TimeMissionPnlShowAtBegin);
    CloseMissionPnl();
}

void GlobalUIManager::ResetAll() {
    // Before the first Init the stored origins are still zero, and the panels would jump there.
    if (!_originsNoted) return;
    if (_parts.timeCountPnlRect) {
        // A slide still running would go on moving the panel after it was put back.
        engine::Tweens::Kill(*_parts.timeCountPnlRect);
        _parts.timeCountPnlRect->SetPosition(_timePnlOriginPos);
    }
    if (_parts.basketCountPnlRect) {
        engine::Tweens::Kill(*_parts.basketCountPnlRect);
        _parts.basketCountPnlRect->SetPosition(_basketPnlOriginPos);
    }
}

void GlobalUIManager::UpdateBasketCountShow(int count) {
    // Kept even without a slot, because the mission panel prints it as well.
    _currentBasketCount = count;
    if (_parts.basketCountSlot) _parts.basketCountSlot->SetData(count);
}

void GlobalUIManager::UpdateTimeShow(int seconds) {
    if (_parts.timeCountSlot) _parts.timeCountSlot->SetData(seconds);
}

void GlobalUIManager::Fade(engine::ui::CanvasGroup* group, float to, Callback done) {
    // A missing group counts as a finished fade, so a chain waiting on the callback still goes on.
    if (!group) {
        if (done) done();
        return;
    }
    // Two fades on one group would both write its alpha, so the newer one replaces the older.
    engine::Tweens::Kill(group);
    engine::Tween& fade = engine::Tweens::To(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
        ConstHandler::TimeFadePnl);
    if (done) fade.OnComplete(std::move(done));
}

// Runs in two stages, fade then growing text. The count is written when the fade ends, so it is
// the count of that moment: 2 baskets of a goal of 5 read "2/5". The callback waits for the text
// to finish growing, or runs right after the fade if there is no text panel.
void GlobalUIManager::ShowMissionPnl(Callback done) {
    Fade(_parts.missionPnlCanvasGroup, 1, [this, done] {
        if (_parts.missionBasketTMP)
            _parts.missionBasketTMP->text = std::to_string(_currentBasketCount) + "/" +
                                            std::to_string(_gameConfig.numberBasketToWin);
        if (_parts.missionBackgroundPnl) _parts.missionBackgroundPnl->SetActive(true);
        if (engine::RectTransform* text = _parts.missionTextPnlRect) {
            engine::Tween& grow =
                engine::Tweens::ScaleTo(*text, ConstHandler::FitWithScreenSpriteScale, 0.3f);
            if (done) grow.OnComplete(done);
        } else if (done) {
            done();
        }
    });
}

// The opening in reverse: the text shrinks first, then the group fades, and the callback runs
// after the fade.
void GlobalUIManager::CloseMissionPnl(Callback done) {
    auto fadeOut = [this, done] { Fade(_parts.missionPnlCanvasGroup, 0, done); };
    if (engine::RectTransform* text = _parts.missionTextPnlRect)
        engine::Tweens::ScaleTo(*text, 0, 0.2f).OnComplete(fadeOut);
    else
        fadeOut();
}

void GlobalUIManager::ShowTutorialTitlePnl(const std::string& text, Callback done) {
    if (_parts.tutorTileTMP) _parts.tutorTileTMP->text = text;
    engine::ui::CanvasGroup* group = _parts.tutorTileCanvasGroup;
    if (group && group->alpha <= 0) Fade(group, 1, std::move(done));
}

void GlobalUIManager::CloseTutorTitlePnl(Callback done) {
    Fade(_parts.tutorTileCanvasGroup, 0, std::move(done));
}

void GlobalUIManager::CloseTutorialTilePnlAtEndTutor() {
    CloseTutorTitlePnl([] { GameTutorialManager::I()->OnIsDoneTutorial(); });
}

}  // namespace MiniGames::M02FS
