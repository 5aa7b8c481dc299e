#include "game/shop/dailyreward/YorpDailyRewardManager.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/events/mission_pass/ui/MissionPassMessage.h"
#include "game/shop/dailyreward/DailyRewardButton.h"
#include "game/shop/dailyreward/DailyRewardUtilities.h"
#include "game/shop/dailyreward/RewardUI.h"

using engine::Log;
using namespace MetaLayer::DailyReward;

namespace {
struct ClaimActions {
    std::array<std::function<void()>, 4> actions;
};
}  // namespace

std::array<std::function<void()>, 4>& YorpDailyRewardManager::BtnClaimAction() {
    return engine::PerEngine<ClaimActions>().actions;
}

void YorpDailyRewardManager::Start() {
    clickId_ = DailyRewardButton::OnClick().AddListener([] { Show(); });
    OnCloseClick() = [] { Hide(); };
    DailyRewardSpriteManager::I() = &DailyRewardSpriteManager::Default();
    Log::Info("DailyRewardCount: ", DailyRewardUtilities::GetDailyRewardCount());
    DailyRewardActionInitializer::Init();
}

void YorpDailyRewardManager::UpdateUIPanelClaim(bool hasReward) {
    DailyRewardManager::UpdateUIPanelClaim(hasReward);
    if (!closeTitle) return;
    if (DailyRewardUtilities::IsAbleToShowDailyReward())
        closeTitle->SetActiveCloseButton(false);
    else if (!_canClaim)
        closeTitle->SetActiveCloseButton(true);
}

void YorpDailyRewardManager::OnDestroy() {
    DailyRewardButton::OnClick().RemoveListener(clickId_);
    DailyRewardManager::OnDestroy();
}

void YorpDailyRewardManager::Show() {
    if (StateManager* states = StateManager::I()) states->LoadPopup("DailyReward");
}

void YorpDailyRewardManager::Hide() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
}

void YorpDailyRewardManager::OnBtnClaimClick(int index) {
    if (index < 0 || index > 2) return;
    if (auto& action = BtnClaimAction()[static_cast<size_t>(index)]) action();
}

void YorpDailyRewardManager::ShowMessage(engine::Transform& anchor, const std::string& message) {
    MissionPassMessage* bubble = rewardPreview ? rewardPreview.get() : MissionPassMessage::I();
    if (bubble) bubble->ShowMessage(anchor, message);
}
