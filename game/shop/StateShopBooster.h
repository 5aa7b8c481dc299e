#pragma once
// The booster shops: a small popup that sells 3 of one booster for coins when the player taps a
// booster they have none of. Four serve the level in progress (they resume it when they close)
// and two the booster selection before a level (they reopen it); the magnet's sells nothing.
// Too few coins opens the coin shop over the popup instead.
#include <string>

#include "engine/core/Object.h"
#include "game/analytics/EventTracking.h"
#include "game/core/state/GameState.h"
#include "game/level/play/boosters/BoosterType.h"
#include "game/shop/BoosterShopPlacements.h"

class CoinPart;

class StateShopBooster : public GameState {
public:
    // What one popup sells.
    struct Offer {
        BoosterType booster;
        int price;
        int quantity;
        const char* spendLabel;
        const char* analyticsEvent;
        EventTracking::ItemType itemType;
    };

    engine::Ref<CoinPart> coinPart;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void GoBack() override { GameState::GoBack(); }

    virtual void OnBuyClicked();
    virtual void OnCloseClicked() = 0;

protected:
    virtual Offer GetOffer() const = 0;
    virtual EventTracking::ItemIDSource Source() const = 0;
    virtual EventTracking::ItemIDSink Sink() const = 0;
    // After the coin count-down of a completed buy.
    virtual void AfterBuy() { OnCloseClicked(); }

    template <class T>
    static T* Build(const std::string& name, const std::string& title, const std::string& sprite,
                    const std::string& caption, engine::Transform* parent, int sortingOrder);
};

// The in-level shops resume the paused level when they close.
class StateShopInLevel : public StateShopBooster {
public:
    void OnEnter(bool isAnim) override;
    void OnCloseClicked() override;
    // A buy completed since the popup opened.
    bool IsBuying() const { return isBuying; }

protected:
    EventTracking::ItemIDSource Source() const override {
        return EventTracking::ItemIDSource::Gameplay;
    }
    EventTracking::ItemIDSink Sink() const override { return EventTracking::ItemIDSink::Gameplay; }
    void AfterBuy() override {
        isBuying = true;
        OnCloseClicked();
    }

private:
    bool isBuying = false;
};

// The pre-level shops reopen the booster selection when they close.
class StateShopPreLevel : public StateShopBooster {
public:
    void OnCloseClicked() override { ReopenSelection(true); }

protected:
    // Exits and opens the booster selection again with its close button as it was; the
    // shops that sell hand the selection its analytics placements back.
    static void ReopenSelection(bool handBackPlacements);
    EventTracking::ItemIDSource Source() const override {
        return BoosterShopPlacements::ItemIDSourcePlacement;
    }
    EventTracking::ItemIDSink Sink() const override {
        return BoosterShopPlacements::ItemIDSinkPlacement;
    }
};

class StateShopHint : public StateShopInLevel {
public:
    static constexpr int hintPrice = 90, hintQuantity = 3;
    static StateShopHint* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

protected:
    Offer GetOffer() const override {
        return {BoosterType::Hint, hintPrice, hintQuantity,
                "hintBooster",     "buyHint", EventTracking::ItemType::Hint};
    }
};

class StateShopFreeze : public StateShopInLevel {
public:
    static constexpr int freezrprice = 90, freezeQuantity = 3;
    static StateShopFreeze* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

protected:
    Offer GetOffer() const override {
        return {BoosterType::Freeze, freezrprice, freezeQuantity,
                "freezeBooster",     "buyFreeze", EventTracking::ItemType::Freeze};
    }
};

class StateShopExtraBox : public StateShopInLevel {
public:
    static constexpr int Price = 90, Quantity = 3;
    static StateShopExtraBox* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

protected:
    Offer GetOffer() const override {
        return {BoosterType::ExtraBox,
                Price,
                Quantity,
                "extraBox",
                "buyextraBox",
                EventTracking::ItemType::ExtraBox};
    }
};

class StateShopTileReturn : public StateShopInLevel {
public:
    static constexpr int Price = 90, Quantity = 3;
    static StateShopTileReturn* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

protected:
    Offer GetOffer() const override {
        return {BoosterType::TileReturn,
                Price,
                Quantity,
                "tileReturn",
                "buyReturn",
                EventTracking::ItemType::TileReturn};
    }
};

class StateShopThunder : public StateShopPreLevel {
public:
    static constexpr int thunderPrice = 190, thunderQuantity = 3;
    static StateShopThunder* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

protected:
    Offer GetOffer() const override {
        return {BoosterType::Thunder, thunderPrice, thunderQuantity,
                "thunderBooster",     "buyThunder", EventTracking::ItemType::Thunder};
    }
};

class StateShopTime : public StateShopPreLevel {
public:
    static constexpr int timePrice = 290, timeQuantity = 3;
    static StateShopTime* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

protected:
    Offer GetOffer() const override {
        return {BoosterType::ExtraTime, timePrice,      timeQuantity,
                "timeBooster",          "buyExtraTime", EventTracking::ItemType::ExtraTime};
    }
};

// The magnet's shop: it shows the coins and sells nothing; closing it reopens the booster
// selection.
class StateShopMagnet : public StateShopPreLevel {
public:
    static constexpr int magnetPrice = 190, magnetQuantity = 3;
    static StateShopMagnet* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

    void OnBuyClicked() override {}
    void OnCloseClicked() override { ReopenSelection(false); }

protected:
    // The price and quantity it shows; no buy ever reads the rest.
    Offer GetOffer() const override {
        return {BoosterType::Thunder,
                magnetPrice,
                magnetQuantity,
                "",
                "",
                EventTracking::ItemType::Thunder};
    }
};
