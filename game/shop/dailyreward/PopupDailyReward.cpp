#include "game/shop/dailyreward/PopupDailyReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shop/dailyreward/DailyRewardButton.h"
#include "game/shop/dailyreward/DailyRewardConfig.h"
#include "game/shop/dailyreward/DailyRewardManager.h"
#include "game/shop/dailyreward/DailyRewardUtilities.h"

using namespace MetaLayer::DailyReward;

namespace {
struct Current {
    engine::Ref<PopupDailyReward> popup;
};
}  // namespace

PopupDailyReward* PopupDailyReward::I() { return engine::PerEngine<Current>().popup.get(); }

void PopupDailyReward::Awake() {
    engine::PerEngine<Current>().popup = this;
    _canvas = GetComponent<engine::ui::Canvas>();
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    if (_canvas) _canvas->SetEnabled(false);
    DailyRewardButton::OnClick().AddListener(this, [this] { Show(); });
    DailyRewardManager::OnCloseClick() = [] {
        if (PopupDailyReward* popup = I()) popup->Hide();
    };
    engine::Log::Info("DailyRewardCount: ", DailyRewardUtilities::GetDailyRewardCount());
    DailyRewardConfig::LoadFromRemoteConfig(kDefaultDailyRewardConfig);
}

void PopupDailyReward::Start() { DailyRewardActionInitializer::Init(); }

void PopupDailyReward::OnDestroy() {
    if (I() == this) engine::PerEngine<Current>().popup = nullptr;
}

void PopupDailyReward::Show() {
    if (_canvas) _canvas->SetEnabled(true);
    if (_canvasGroup) _canvasGroup->alpha = 1;
    DailyRewardManager::OnShow().Invoke();
}

void PopupDailyReward::Hide() {
    if (_canvas) _canvas->SetEnabled(false);
    if (_canvasGroup) _canvasGroup->alpha = 0;
    DailyRewardManager::OnHide().Invoke();
}
