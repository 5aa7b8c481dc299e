#include "game/shop/OfferBanner.h"

#include <cmath>
#include <string>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/mission_pass/ui/GrayScaleButton.h"
#include "game/shop/PiggyBankController.h"
#include "game/shop/RewardGrant.h"
#include "game/shop/StateShop.h"
#include "game/social/screens/SocialAccountData.h"

namespace OfferBanner {

// ---- the base ----

void BaseOfferBanner::Enter() {
    FetchConfig();
    UpdateUI();
}

void BaseOfferBanner::SetActive(bool visible) {
    if (mainPanel) mainPanel->SetActive(visible);
}

bool BaseOfferBanner::IsActive() const { return mainPanel && mainPanel->activeInHierarchy(); }

// ---- the piggy bank's banner ----

void PiggyBankOffer::FetchConfig() {
    // Off until the remote values have loaded.
    isBannerEnable = FirebaseRemoteConfigMgr::GetBooleanValue("PiggyBanner", false);
    engine::Log::Info("PiggyBankOffer remote config: ", isBannerEnable ? "True" : "False");
    SetActive(isBannerEnable);
}

float PiggyBankOffer::BarWidth() const {
    const auto* bar = imageProgress ? imageProgress->gameObject().rectTransform() : nullptr;
    return bar ? bar->sizeDelta.x : 0;
}

void PiggyBankOffer::StopLight() {
    light_.Kill();
    if (rectLight) rectLight->SetLocalEulerAngles({0, 0, 0});
}

void PiggyBankOffer::AnimateAmount(int from, int to, engine::Ease ease,
                                   std::function<void()> onEnd) {
    const float share = static_cast<float>(to) / PiggyBankController::MAX;
    if (imageProgress) {
        engine::ui::Image* bar = imageProgress.get();
        engine::Tweens::Kill(bar);
        bar->SetFillAmount(static_cast<float>(from) / PiggyBankController::MAX);
        engine::Tweens::To(
            bar, [bar] { return bar->fillAmount(); }, [bar](float v) { bar->SetFillAmount(v); },
            share, duration)
            .Ease(ease)
            .Delay(0.2f)
            .OnComplete(std::move(onEnd));
    } else if (onEnd) {
        onEnd();
    }
    if (progressHead) {
        // The head rides on the bar's end: from its left end to the share of its width.
        const float w = BarWidth();
        engine::RectTransform* head = progressHead.get();
        engine::Tweens::Kill(head);
        const float start = (static_cast<float>(from) / PiggyBankController::MAX - 0.5f) * w;
        head->SetAnchoredPosition({start, head->anchoredPosition.y});
        engine::Tweens::AnchorX(*head, (share - 0.5f) * w, duration).Ease(ease).Delay(0.2f);
    }
    if (textCurrentCoin) {
        engine::ui::Text* text = textCurrentCoin.get();
        engine::Tweens::Kill(text);
        text->text = std::to_string(from);
        auto value = std::make_shared<float>(static_cast<float>(from));
        engine::Tweens::To(
            text, [value] { return *value; },
            [text, value](float v) {
                *value = v;
                text->text = std::to_string(static_cast<int>(std::lround(v)));
            },
            static_cast<float>(to), duration)
            .Ease(engine::Ease::Linear);
    }
}

void PiggyBankOffer::UpdateUI() {
    const bool shown =
        PiggyBankController::CanBreak() && GameData::GetCurrentLevel() + 1 >= 5 && isBannerEnable;
    if (shown != IsActive()) SetActive(shown);
    StopLight();
    if (!IsActive()) return;
    engine::ui::Button* button =
        buttonActive ? buttonActive->gameObject().GetComponent<engine::ui::Button>() : nullptr;
    if (button) button->SetInteractable(true);
    coinGetFromPiggyBank = PiggyBankController::GetPiggybankProgress();
    AnimateAmount(0, coinGetFromPiggyBank, engine::Ease::OutQuad);
    if (textCheckPoint1)
        textCheckPoint1->text = std::to_string(PiggyBankController::BreakThreshold);
    if (textCheckPoint2) textCheckPoint2->text = std::to_string(PiggyBankController::MAX);
    if (rectLight) {
        engine::RectTransform* light = rectLight.get();
        auto angle = std::make_shared<float>(0.0f);
        light_ = engine::Tweens::To(
                     light, [angle] { return *angle; },
                     [light, angle](float v) {
                         *angle = v;
                         light->SetLocalEulerAngles({0, 0, -v});
                     },
                     360.0f, 8.0f)
                     .Ease(engine::Ease::Linear)
                     .Loops(-1);
    }
    if (buttonActive) {
        if (PiggyBankController::CanBreak())
            buttonActive->SetNormal();
        else
            buttonActive->SetGrayScale();
    }
}

void PiggyBankOffer::Exit() { StopLight(); }

void PiggyBankOffer::OnBreakClicked() {
    if (buttonActive) {
        if (auto* button = buttonActive->gameObject().GetComponent<engine::ui::Button>())
            button->SetInteractable(false);
        buttonActive->SetGrayScale();
    }
    const int amount = coinGetFromPiggyBank;
    engine::Transform* canvas = nullptr;
    if (auto* c = gameObject().GetComponentInParent<engine::ui::Canvas>())
        canvas = c->rootCanvas() ? &c->rootCanvas()->transform() : &c->transform();
    // The coins fly out of the piggy picture.
    engine::Transform& from = rectTransformReward ? *rectTransformReward : transform();
    FlyAndGrantRewards(from, {0, 0, 0}, canvas, {{"C", amount, false}});
    // The bar empties; then the time-up popup's banners go.
    AnimateAmount(amount, 0, engine::Ease::InQuad, engine::Bound(this, [this] {
                      if (auto* manager = gameObject().GetComponentInParent<OfferBannerManager>())
                          manager->gameObject().SetActive(false);
                  }));
    coinGetFromPiggyBank = 0;
    StateShop::UpdateCoinText(0);
    PiggyBankController::Reset();
    SocialAccountData::PushPlayerDataToServer();
}

void PiggyBankOffer::RegisterTemplate() {
    engine::Resources::RegisterPrefab(
        TemplatePath,
        engine::Prefab(
            "PanelPiggyBankOffer",
            [](engine::GameObject& root) {
                using L = UiLayout;
                root.rectTransform()->SetSizeDelta({640, 150});
                auto* banner = root.AddComponent<PiggyBankOffer>();
                engine::GameObject* panel =
                    L::Panel(root.transform(), "MainPanel", {0, 0}, {640, 150}, "Sprites/UI/Panel");
                banner->mainPanel = panel;
                engine::Transform& t = panel->transform();
                auto* light =
                    L::Picture(t, "Light", "Sprites/UI/new_tile_glow", {-245, 0}, {170, 170});
                banner->rectLight = light->gameObject().rectTransform();
                auto* piggy = L::Picture(t, "Piggy", "Sprites/UI/piggy", {-245, 0}, {120, 120});
                banner->rectTransformReward = piggy->gameObject().rectTransform();
                banner->imageProgress = L::Bar(t, "Progress", {0, 8}, {280, 34});
                auto* head = L::Picture(t, "ProgressHead", "Sprites/UI/coin", {-140, 8}, {46, 46});
                banner->progressHead = head->gameObject().rectTransform();
                const engine::Color ink{0.23f, 0.18f, 0.42f, 1};
                banner->textCurrentCoin = L::Label(t, "CurrentCoin", "0", {0, 50}, {200, 40}, 30);
                banner->textCurrentCoin->color = ink;
                banner->textCheckPoint1 = L::Label(t, "CheckPoint1", "", {0, -34}, {70, 34}, 24);
                banner->textCheckPoint2 = L::Label(t, "CheckPoint2", "", {140, -34}, {70, 34}, 24);
                banner->textCheckPoint1->color = banner->textCheckPoint2->color = ink;
                engine::ui::Button* button =
                    L::Button(t, "ButtonBreak", "Break", {248, 0}, {130, 86},
                              [banner] { banner->OnBreakClicked(); });
                auto* gray = button->gameObject().AddComponent<GrayScaleButton>();
                gray->_imageButton = button->gameObject().GetComponent<engine::ui::Image>();
                gray->_maskableGraphics.emplace_back(gray->_imageButton.get());
                banner->buttonActive = gray;
            },
            true));
}

// ---- the manager ----

void OfferBannerManager::LoadOfferBanners() {
    loaded_ = true;
    // A break on an earlier showing hid the banners; each showing decides afresh.
    gameObject().SetActive(true);
    if (auto it = _offerBanners.find(OfferBannerList::PiggyBanner);
        it != _offerBanners.end() && it->second) {
        it->second->Enter();
        return;
    }
    PiggyBankOffer::RegisterTemplate();
    const auto prefab = engine::Resources::Load<engine::Prefab>(PiggyBankOffer::TemplatePath);
    if (!prefab) return;
    engine::GameObject* go = engine::GameObject::Instantiate(*prefab, &transform());
    auto* banner = go->GetComponent<PiggyBankOffer>();
    if (!banner) return;
    banner->Enter();
    _offerBanners[OfferBannerList::PiggyBanner] = banner;
    engine::Log::Info("Loaded PiggyBankOffer with active state is ",
                      banner->IsActive() ? "True" : "False");
}

bool OfferBannerManager::IsBannerActive(OfferBannerList kind) const {
    const BaseOfferBanner* banner = GetOfferBanner(kind);
    return loaded_ && banner && banner->IsActive();
}

void OfferBannerManager::Exit() {
    for (auto& [kind, banner] : _offerBanners)
        if (banner) banner->Exit();
}

BaseOfferBanner* OfferBannerManager::GetOfferBanner(OfferBannerList kind) const {
    auto it = _offerBanners.find(kind);
    return it == _offerBanners.end() ? nullptr : it->second.get();
}

void OfferBannerManager::SetActiveBanner(OfferBannerList kind, bool visible) {
    if (BaseOfferBanner* banner = GetOfferBanner(kind)) banner->SetActive(visible);
}

}  // namespace OfferBanner
