#pragma once
// The strip kept behind the banner ad: the screens leave its height free above the banner. It is
// shown only while ads are not removed.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/base/Singleton.h"

class BannerCalculator : public AFramework::SingletonMono<BannerCalculator> {
public:
    // The room reserved for the banner, in canvas units.
    static constexpr float kBannerHeight = 150.0f;

    // The strip (created with the calculator, hidden at first).
    static engine::GameObject* BannerBackground();
    static void ShowBannerBackground();
    static void HideBannerBackground();
    static bool IsBannerBackgroundShown();
    // Whether the device reports a connection.
    static bool HasInternet();

    void Awake() override;

private:
    engine::Ref<engine::GameObject> _background;
};
