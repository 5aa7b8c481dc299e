#pragma once
// Offer banners of the time-up popup: a small manager loads each kind once per popup object and
// enters it again on every showing. The piggy bank's banner shows the coins in it and breaks it
// from the popup (remote switch "PiggyBanner", from displayed level 5, from 300 coins).
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class GrayScaleButton;

namespace OfferBanner {

enum class OfferBannerList { PiggyBanner = 0 };

class BaseOfferBanner : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mainPanel;

    virtual void Enter();
    virtual void Exit() {}
    virtual void UpdateUI() {}
    virtual void FetchConfig() {}
    virtual void SetActive(bool visible);
    virtual bool IsActive() const;
};

class PiggyBankOffer : public BaseOfferBanner {
public:
    static constexpr const char* TemplatePath = "PiggyBankOffer/Prefabs/PanelPiggyBankOffer";

    engine::Ref<engine::ui::Image> imageProgress;
    engine::Ref<engine::RectTransform> progressHead;
    engine::Ref<engine::RectTransform> rectLight;
    engine::Ref<GrayScaleButton> buttonActive;
    engine::Ref<engine::ui::Text> textCurrentCoin, textCheckPoint1, textCheckPoint2;
    int coinGetFromPiggyBank = 0;
    engine::Ref<engine::RectTransform> rectTransformReward;
    bool isBannerEnable = false;
    float duration = 0.3f;

    void Exit() override;
    void UpdateUI() override;
    void FetchConfig() override;
    void OnBreakClicked();

    // The built-in template, registered under TemplatePath.
    static void RegisterTemplate();

private:
    void StopLight();
    // The bar, its head and the coin text from `from` to `to` coins over `duration`.
    void AnimateAmount(int from, int to, engine::Ease ease, std::function<void()> onEnd = {});
    float BarWidth() const;
    engine::TweenHandle light_;
};

class OfferBannerManager : public engine::Behaviour {
public:
    void LoadOfferBanners();
    bool IsBannerActive(OfferBannerList kind) const;
    void Exit();
    BaseOfferBanner* GetOfferBanner(OfferBannerList kind) const;
    void SetActiveBanner(OfferBannerList kind, bool visible);

private:
    std::map<OfferBannerList, engine::Ref<BaseOfferBanner>> _offerBanners;
    bool loaded_ = false;
};

}  // namespace OfferBanner
