#pragma once
// The one door through which tests read the shop node's widgets, which it keeps to itself.
// Readers carry the node's own field names.
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/shop/EventOfferEntryPoints.h"
#include "game/shop/ShopNode.h"

namespace testing_support {

struct ShopProbe {
    explicit ShopProbe(ShopNode* n) : node(*n) {}
    explicit ShopProbe(ShopNode& n) : node(n) {}

    bool neededPushToServer() const { return node.neededPushToServer; }
    engine::ui::Text* FreeCoinTimeText() const { return node.FreeCoinTimeText.get(); }
    engine::ui::Text* VideoCoinCount() const { return node.VideoCoinCount.get(); }
    engine::ui::Text* CoinValue() const { return node.CoinValue.get(); }
    engine::RectTransform* Coin() const { return node.Coin.get(); }
    engine::ui::Button* FreeReward() const { return node.FreeReward.get(); }
    engine::ui::Button* VideoReward() const { return node.VideoReward.get(); }
    engine::ui::Button* ButtonMoreOffers() const { return node.ButtonMoreOffers.get(); }
    engine::ui::ScrollRect* Scroll() const { return node.Scroll.get(); }
    engine::RectTransform* PackParent() const { return node.PackParent.get(); }
    engine::ui::Text* SpecialBeginnerTitle() const { return node.SpecialBeginnerTitle.get(); }
    ShopBundle* SpecialBeginner() const { return node.SpecialBeginner.get(); }
    ShopBundle* SpecialNoAds() const { return node.SpecialNoAds.get(); }
    ShopBundle* Super() const { return node.Super.get(); }
    EventOfferInShopBundle* EventOffer() const { return node.EventOffer.get(); }

    ShopNode& node;
};

}  // namespace testing_support
