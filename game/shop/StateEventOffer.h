#pragma once
// The popup "StateEventOffer": the seasonal event offer, a chain of packs taken one after the
// other, each unlocking the next, some free (the record and its rules: EventOfferRecord).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"
#include "game/core/state/GameState.h"
#include "game/shop/EventOfferPack2.h"
#include "game/shop/EventOfferRecord.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class sfxCtrl;

class StateEventOffer : public GameState {
public:
    using PackData = NewFeature::EventOfferHalloween2022::PackData;

    // While set, the popup opens without its entry animation; the opener clears it.
    static inline bool ShouldShowWithoutAnim = false;
    static constexpr int RequiredLevel = EventOfferRecord::RequiredLevel;
    static constexpr const char* AutoShowEventOffer = "AutoShowEventOffer";
    static std::vector<std::string>& SupportTypesInThisVersion() {
        return EventOfferRecord::SupportTypesInThisVersion();
    }
    static std::string RemoteValue() { return EventOfferRecord::RemoteValue(); }
    static std::optional<engine::DateTime> EndDate() { return EventOfferRecord::EndDate(); }
    static bool IsSessionNameAvailable() { return EventOfferRecord::IsSessionNameAvailable(); }
    static std::string GetResourcePath() { return EventOfferRecord::GetResourcePath(); }
    static int EventOfferIndex() { return EventOfferRecord::EventOfferIndex(); }
    static void SetData(const std::string& key, int index) {
        EventOfferRecord::SetData(key, index);
    }
    static int TotalPack() { return EventOfferRecord::TotalPack(); }
    static bool HasPackLeft() { return EventOfferRecord::HasPackLeft(); }

    using EventOfferPack2 = NewFeature::EventOfferHalloween2022::EventOfferPack2;
    // The cards, in chain order.
    std::vector<engine::Ref<EventOfferPack2>> ListEventOfferPack2;
    engine::Ref<engine::ui::Text> CoinQuanlity;
    engine::Ref<engine::ui::Text> TimeLeft;
    engine::Ref<engine::ui::Button> BtnClose;
    engine::Ref<engine::RectTransform> Coin;
    engine::Ref<engine::GameObject> CoinTemplate;
    engine::Ref<engine::GameObject> _packParent;
    // A picture that follows the cards' list as it grows and shrinks.
    engine::Ref<engine::RectTransform> movingBackGround;
    float movingBackGroundSpeed = 1;
    float movingBackGroundYOffset = 0;

    void Init() override;
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void Update() override;
    // The back key closes the screen, as its close button does (not while that is disabled).
    void OnKeyBack() override;

    // Raised as the screen exits.
    static engine::ui::UiEvent<>& Exited();

    void OnPackClicked(int index);
    void OnCloseClicked();

    static StateEventOffer* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    void UpdateDataPacks();
    void UpdateUIPacks();
    void IncreaseItem(const PackData& pack);
    void DoAnimIncreaseGem(int amount);
    // Each card bounces its icons in turn while the screen shows.
    engine::Routine IdleRoutine();

    void HideBannerAd();
    void MoveBackground();

    bool _isShowing = false;
    int indexForSyncData = -1;
    float _timer = 0;
    // Seconds towards hiding the banner ad again.
    float currentTime = 0;
    // The entry sound, removed once the screen has faded out.
    engine::Ref<sfxCtrl> _soundObject;
};
