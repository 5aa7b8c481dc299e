#include "game/ads/BannerCalculator.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/web/Network.h"
#include "game/ads/AdsManager.h"

void BannerCalculator::Awake() {
    if (_background) return;
    engine::GameObject* strip =
        engine::GameObject::CreateUI("BannerBackground", &gameObject().transform());
    strip->AddComponent<engine::ui::Image>()->flatColour = true;
    if (auto* rt = strip->rectTransform()) {
        // Across the bottom of the screen, kBannerHeight high.
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 0};
        rt->pivot = {0.5f, 0};
        rt->SetSizeDelta({0, kBannerHeight});
    }
    strip->SetActive(false);
    _background = strip;
}

engine::GameObject* BannerCalculator::BannerBackground() { return instance()->_background.get(); }

void BannerCalculator::ShowBannerBackground() {
    if (AdsManager::IsAdsRemoved()) return;
    if (auto* strip = BannerBackground()) strip->SetActive(true);
}

void BannerCalculator::HideBannerBackground() {
    if (auto* strip = BannerBackground()) strip->SetActive(false);
}

bool BannerCalculator::IsBannerBackgroundShown() {
    auto* strip = BannerBackground();
    return strip && strip->activeSelf();
}

bool BannerCalculator::HasInternet() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}
