#pragma once
// The shop's content: the package cards, the free-coins and video-coins slot, the more-offers
// list. One node serves the "Shop" popup; taking a package grants its contents at once (there is
// no store purchase in this game).
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/core/pool/GPoolManager.h"
#include "game/shop/OfferContents.h"
#include "game/shop/ShopPopupLayout.h"

class EventOfferInShopBundle;
class GameEventNode;

namespace engine::ui {
class Button;
class Canvas;
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

// A bundle card: coins and boosters.
class ShopBundle : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> Name, Coin, Hint, Freeze, Thunder, ExtraTime, TileReturn,
        ExtraBox;
    engine::Vec3 RewardEffectPosition{};
    std::vector<OfferContentsConfig::RewardData> _rewards;

    // Fills the counts and lists only what the package holds.
    void UpdateUI(const std::string& key);
    // Flies out and grants the contents; nothing for a card without contents.
    void PlayClaimAnimation(engine::Transform* rootCanvas);
    // The card's counts with their pictures, as the card was built.
    void SetSlots(PackageSlots slots) { _slots = std::move(slots); }

private:
    PackageSlots _slots;
};

// A coin pack card: packType 0 coin pack, 1 free pack, 2 video pack.
class ShopPack : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> Coin;
    engine::Vec3 RewardEffectPosition{};
    std::vector<OfferContentsConfig::RewardData> _rewards;
    int packType = 0;

    void UpdateUI(const std::string& key);
    void PlayClaimAnimation(engine::Transform* rootCanvas);
};

namespace testing_support {
struct ShopProbe;
}

class ShopNode : public engine::Behaviour {
public:
    static constexpr const char* FREE_COIN_KEY = "FreeCoin";
    static constexpr int FREE_COIN_IN_HOURS = 6;
    static constexpr const char* VIDEO_COIN_KEY = "VideoCoin";
    static constexpr const char* VIDEO_COIN_COUNT = "VideoCoinCount";
    static constexpr const char* BEGINNER_KEY = "Special";
    static constexpr const char* SpecialBeginnerTitleMaster = "SPECIAL DEAL";

    // The node created last.
    static ShopNode* instance();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void OnEnter(engine::ui::Canvas* canvas, engine::Transform* parent, bool isAnim);
    void OnExit(bool isAnim);
    void OnMoreClicked();
    void OnFreeClicked();
    void OnVideoClicked();
    void OnBundleClicked(const std::string& key);
    void OnPackClicked(int index);
    void OnClickRemoveAdShop();
    void OnClickRemoveAdSpecialShop();
    void UpdateCoinValue();
    void UpdateQuanlityText();
    void InitUI(const std::vector<std::string>& configNames);
    void SetActiveForFreeCoinAndVideoCoinPack();
    void UpdateUIShopPerSecond();
    void UpdateVideoCoinCount();
    void AfterSpecialPackTaken();

    // The coin counter the bought coins fly to, and its template: whoever hosts the node hands
    // them over.
    void SetCoinTarget(engine::Ref<engine::RectTransform> coin,
                       GPoolManager::Template coinTemplate) {
        Coin = std::move(coin);
        CoinTemplate = std::move(coinTemplate);
    }
    // The host's coin count text, which the node keeps up to date.
    void SetCoinValueText(engine::Ref<engine::ui::Text> text) { CoinValue = std::move(text); }
    // What the host lays over the node's lower part (the home screen's tab bar): the list ends
    // above it. The popup hands over none.
    void SetListFloor(engine::Ref<engine::RectTransform> floor) { ListFloor = std::move(floor); }

    // Builds the node with its cards under parent.
    static ShopNode* Create(engine::Transform& parent);

private:
    // Tests read the node's widgets through this one helper.
    friend struct testing_support::ShopProbe;

    bool neededPushToServer = false;
    std::optional<OfferContentsConfig::Audience> _currentAudience;
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::ui::Text> FreeCoinTimeText, VideoCoinCount, VideoTimeText, CoinValue;
    // The coin counter its coins fly to: whoever hosts the node hands it over.
    engine::Ref<engine::RectTransform> Coin;
    GPoolManager::Template CoinTemplate;
    engine::Ref<engine::ui::Image> VideoImage;
    engine::Ref<engine::ui::Button> VideoReward, FreeReward, ButtonMoreOffers;
    engine::Ref<engine::ui::ScrollRect> Scroll;
    engine::Ref<engine::RectTransform> ListFloor;
    engine::Ref<engine::RectTransform> PackParent;
    // Texts that mirror the special offer's countdown.
    std::vector<engine::Ref<engine::ui::Text>> TimeLefts;
    engine::Ref<engine::ui::Text> SpecialBeginnerTitle;
    std::string SpecialBeginnerTitleDefault;
    engine::Ref<ShopBundle> SpecialBeginner, SpecialNoAds, Master, Super, Mega, Giant, Legend, NoAd;
    engine::Ref<ShopPack> PackFree, PackVideo, Pack1, Pack2, Pack3, Pack4, Pack5, Pack6;
    // The weekly challenge's own card, when that event gives the shop one (it stays hidden
    // otherwise).
    engine::Ref<GameEventNode> WeeklyChallengePack;
    // The seasonal event offer's card, while the offer is open.
    engine::Ref<EventOfferInShopBundle> EventOffer;
    float _stateShopDeltaTime = 0;

    engine::Transform* RootCanvas();
    // The list's bottom edge: above the more-offers button while it shows, else down to the
    // node's bottom or the host's floor.
    void FitList();
    void ClaimBundle(ShopBundle* card);
    int coinListener_ = -1;
};
