#include "game/screens/level_end/StateClearHelperSW.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/tournament/SpecialWeekManager.h"
#include "game/events/tournament/SpecialWeekTypeExtensions.h"
#include "game/events/tournament/SpecialWeekUserData.h"
#include "game/level/play/runner/GameManager.h"
#include "game/screens/level_end/LevelEndLayout.h"

namespace {
int GamesPerLevel() {
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    const int k = manager && manager->MasterData() ? manager->MasterData()->GamesPerLevel : 0;
    return k > 0 ? k : 1;
}

std::pair<int, int> WeekLevel() {
    auto& record = SpecialWeekUserData::Instance();
    return record ? record->CurrentLevel() : std::pair<int, int>{0, 0};
}

// The percent sign comes first on this bar.
std::string PercentFirst(int value) {
    std::string text = "%";
    text += std::to_string(value);
    return text;
}
std::string CutPercent(float value) { return PercentFirst(static_cast<int>(value * 100)); }
}  // namespace

bool StateClearHelperSW::RewardClaimed(int level) {
    auto& record = SpecialWeekUserData::Instance();
    return !record || record->CheckClaimedReward(level);
}

void StateClearHelperSW::OnShow() {
    StateClearHelper::OnShow();
    if (ButtonNext) ButtonNext->gameObject().SetActive(true);
    if (RewardReady) RewardReady->SetActive(false);
    const int k = GamesPerLevel();
    const auto [level, game] = WeekLevel();
    float target = static_cast<float>(game) / static_cast<float>(k);
    if (game == 0 && !RewardClaimed(level - 1)) {
        SetInput(false);
        target = 1;
    }
    const float from = static_cast<float>((k + game - 1) % k) / static_cast<float>(k);
    IncreaseSpecialWeekProgressAnimation(from, target, true);
}

void StateClearHelperSW::OnHide() {
    StateClearHelper::OnHide();
    if (_titleDetail) _titleDetail->gameObject().SetActive(false);
}

void StateClearHelperSW::IncreaseSpecialWeekProgressAnimation(float from, float to, bool animated) {
    if (!animated) {
        if (_progressText) _progressText->text = CutPercent(to);
        if (_progressImage) _progressImage->SetFillAmount(to);
        SetInput(true);
        return;
    }
    if (_progressText) _progressText->text = CutPercent(from);
    if (_progressImage) _progressImage->SetFillAmount(from);
    AnimateProgress(
        from, to, [](float v) { return PercentFirst(LevelEndLayout::NearestPercent(v)); },
        [this, to] {
            if (to >= 1)
                SpecialWeekProgressShowReward();
            else
                SetInput(true);
        });
}

void StateClearHelperSW::SpecialWeekProgressShowReward() {
    const int level = WeekLevel().first;
    if (RewardClaimed(level - 1)) {
        IncreaseSpecialWeekProgressAnimation(0, 0, false);
        return;
    }
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    if (manager) manager->SetForceShowRewardOnLevel(level - 1);
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
    if (manager) manager->ForceShowInNextTurn();
    engine::Tweens::DelayedCall(0, [] {
        if (StateManager* states = StateManager::I()) states->LoadState("Home", false);
        if (GameManager* runner = GameManager::Existing()) runner->OnGobackHome();
    }).Clock(engine::TweenClock::Real);
    engine::Tweens::DelayedCall(this, 1, [this] {
        IncreaseSpecialWeekProgressAnimation(0, 0, false);
    }).Clock(engine::TweenClock::Real);
}

std::string StateClearHelperSW::TemplatePath(::SpecialWeekType type) {
    return "SpecialWeek/" + SpecialWeekTypeExtensions::OriginName(type) + "/StateClearHelperSW";
}

void StateClearHelperSW::RegisterTemplates() {
    using L = UiLayout;
    for (int i = 1; i <= static_cast<int>(::SpecialWeekType::Valentine); ++i) {
        const auto type = static_cast<::SpecialWeekType>(i);
        engine::Resources::RegisterPrefab(
            TemplatePath(type),
            engine::Prefab(
                "StateClearHelperSW",
                [type](engine::GameObject& root) {
                    auto* part = root.AddComponent<StateClearHelperSW>();
                    part->SpecialWeekType = type;
                    Parts parts;
                    parts.title = L::Title(root.transform(), {0, 420},
                                           SpecialWeekTypeExtensions::DisplayName(type));
                    parts.mainPart = L::Panel(root.transform(), "MainPart", {0, 0}, {800, 300});
                    engine::Transform& content = parts.mainPart->transform();
                    L::Label(content, "Description", "Week progress", {0, 90}, {780, 70}, 38);
                    parts.progressImage = L::Bar(content, "ProgressImage", {0, 0}, {640, 60});
                    parts.progressText =
                        L::Label(content, "ProgressText", "%0", {0, 0}, {200, 60}, 40);
                    part->Wire(parts);
                },
                true));
    }
}
