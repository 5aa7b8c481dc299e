#include "game/core/overlays/RestorePanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/GameEventLog.h"
#include "game/core/overlays/OverlayCanvas.h"
#include "game/core/overlays/RestorePanelForOfflineAds.h"
#include "game/core/ui/UiLayout.h"

using engine::Log;

namespace {

bool IsWaitText(const std::string& text) { return text == "LOADING" || text == "LOADING AD..."; }

engine::GameObject* MakeUI(const char* name, engine::Transform* parent, engine::Vec2 size,
                           engine::Vec2 pos = {}) {
    auto* go = engine::GameObject::CreateUI(name, parent);
    go->rectTransform()->SetSizeDelta(size);
    go->rectTransform()->SetAnchoredPosition(pos);
    return go;
}

}  // namespace

void RestorePanel::Awake() {
    if (!root) BuildLayout();
    if (root) root->SetActive(false);
    if (_panelTV) _panelTV->SetActive(false);
    if (txtRestoreStatus) txtRestoreStatus->gameObject().SetActive(true);
    if (imgLoading) imgLoading->gameObject().SetActive(true);
}

void RestorePanel::BuildLayout() {
    // Over every screen and popup.
    auto* rootObject = CreateOverlayCanvas("RestorePanelRoot", &transform(), 1000);
    rootObject->AddComponent<engine::ui::GraphicRaycaster>();
    // The dimmed backdrop takes every touch while the overlay is up.
    UiLayout::Shade(*rootObject, 0.7f);
    root = rootObject;

    auto* spinner = MakeUI("imgLoading", &rootObject->transform(), {120, 120}, {0, 80});
    imgLoading = spinner->AddComponent<engine::ui::Image>();
    imgLoading->raycastTarget = false;
    imgLoading->sprite.path = "Sprites/UI/spinner_0";

    auto* status = MakeUI("txtRestoreStatus", &rootObject->transform(), {800, 200}, {0, -80});
    txtRestoreStatus = status->AddComponent<engine::ui::Text>();
    txtRestoreStatus->fontSize = 48;
    txtRestoreStatus->alignment = engine::ui::TextAnchor::MiddleCenter;
    txtRestoreStatus->raycastTarget = false;

    auto* tv = MakeUI("_panelTV", &rootObject->transform(), {700, 300});
    _panelTV = tv;
    auto* tvLabel = MakeUI("AdBreakLabel", &tv->transform(), {600, 100}, {0, 60});
    auto* label = tvLabel->AddComponent<engine::ui::Text>();
    label->text = "AD BREAK...";
    label->fontSize = 48;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    auto* fill = MakeUI("_imgProgress", &tv->transform(), {600, 40}, {0, -60});
    _imgProgress = fill->AddComponent<engine::ui::Image>();
    _imgProgress->sprite.path = "Sprites/UI/progress_fill";
    _imgProgress->type = engine::ui::ImageType::Filled;
    _imgProgress->fillMethod = engine::ui::FillMethod::Horizontal;
    _imgProgress->raycastTarget = false;

    auto* block = RestorePanelForOfflineAds::Create(&rootObject->transform());
    block->gameObject().SetActive(false);
    _restorePanelForOfflineAds = block;
}

void RestorePanel::Show(const std::string& text) {
    startCount = false;
    // A new showing keeps the overlay up: the close of an earlier Hide must not take it away.
    if (_closing) {
        StopRoutine(_closing);
        _closing = {};
    }
    if (IsWaitText(text)) {
        isStarted = true;
        // The player may be leaving the app for a store page or an ad: no app-open ad on return.
        GameEventLog::sessionFlag = false;
    }
    bool adBreak = text == "AD BREAK...";
    if (adBreak) {
        engine::Tweens::DelayedCall(this, 0.3f, [this] {
            startCount = true;
        }).Clock(engine::TweenClock::Real);
        if (_imgProgress) _imgProgress->SetFillAmount(0);
    }
    if (_panelTV) _panelTV->SetActive(adBreak);
    if (txtRestoreStatus) txtRestoreStatus->gameObject().SetActive(!adBreak);
    if (imgLoading) imgLoading->gameObject().SetActive(!adBreak);

    if (_restorePanelForOfflineAds)
        _restorePanelForOfflineAds->transform().SetLocalPosition({0, -100, 0});

    timeOut = 0;
    showAdTimer = 0;
    if (root) root->SetActive(true);
    if (txtRestoreStatus) txtRestoreStatus->text = text;
}

void RestorePanel::Update() {
    if (!root || !root->activeSelf()) return;
    if (isStarted) {
        timeOut += engine::Time::unscaledDeltaTime();
        if (timeOut > kTimeOutSeconds) Hide("TIME OUT");
    }
    if (startCount) {
        showAdTimer += engine::Time::unscaledDeltaTime();
        if (_imgProgress) _imgProgress->SetFillAmount(std::clamp(showAdTimer / 0.9f, 0.0f, 1.0f));
        if (showAdTimer > 0.9f) startCount = false;
    }
    if (imgLoading) {
        auto& t = imgLoading->transform();
        engine::Vec3 e = t.localEulerAngles();
        e.z += speed * 0.02f;
        t.SetLocalEulerAngles(e);
    }
}

void RestorePanel::Hide(const std::string& status) {
    if (!isStarted) return;
    isStarted = false;
    if (txtRestoreStatus) txtRestoreStatus->text = status;
    if (_closing) StopRoutine(_closing);
    _closing = StartRoutine(CloseAfter(waitingTime));
}

engine::Routine RestorePanel::CloseAfter(float seconds) {
    co_await engine::Wait::RealSeconds(seconds);
    _closing = {};
    Close();
}

void RestorePanel::Close() {
    if (root) root->SetActive(false);
    if (_panelTV) _panelTV->SetActive(false);
    if (txtRestoreStatus) txtRestoreStatus->gameObject().SetActive(true);
    if (imgLoading) imgLoading->gameObject().SetActive(true);
    HideExtraBlock();
}

void RestorePanel::InstantHide() {
    Log::Info("RestorePanel Hide 1");
    if (_closing) {
        StopRoutine(_closing);
        _closing = {};
    }
    isStarted = false;
    Close();
}

void RestorePanel::HideExtraBlock() {
    if (_extraBlock) _extraBlock->SetActive(false);
    _extraBlock.reset();
}

void RestorePanel::UpdateStatus(const std::string& status) {
    if (txtRestoreStatus) txtRestoreStatus->text = status;
}

void RestorePanel::UpdateFillImage(float percent) {
    if (_imgProgress) _imgProgress->SetFillAmount(percent);
    Log::Info("RestorePanel - percent ", percent);
}

void RestorePanel::SetAmountForOfflineAds(int coin, int star) {
    HideExtraBlock();
    Log::Info("SetAmountForOfflineAds: coin = ", coin, ", star = ", star);
    if (!_restorePanelForOfflineAds) {
        Log::Error("SetAmountForOfflineAds: RestorePanelForOfflineAds is null");
        return;
    }
    if (coin > 0 || star > 0) {
        _extraBlock = &_restorePanelForOfflineAds->gameObject();
        _restorePanelForOfflineAds->UpdateAmount(coin, star);
        _extraBlock->SetActive(true);
    } else {
        Log::Error("SetAmountForOfflineAds: coin <= 0 && star <= 0");
        _restorePanelForOfflineAds->gameObject().SetActive(false);
    }
}
