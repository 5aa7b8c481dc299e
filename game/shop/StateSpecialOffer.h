#pragma once
// The popup "StateSpecialOffer": the package the special offer holds now, the Beginner bundle
// or the remove-ads bundle (coins and no more ads), with the window's countdown. Taking it
// grants its contents at once and flies them in over the home screen; it starts no new window.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/state/GameState.h"
#include "game/shop/OfferContents.h"
#include "game/shop/ShopPopupLayout.h"
#include "game/shop/SpecialOfferController.h"

namespace engine::ui {
class Text;
}
class CoinPart;

class StateSpecialOffer : public GameState {
public:
    // While set, the popup opens without its entry animation; cleared on entry.
    static inline bool& ShouldShowWithoutAnim = SpecialOfferController::popupShouldShowWithoutAnim;

    static constexpr const char* RemoveAdpartTitleDefault = "SPECIAL OFFER";
    static constexpr const char* MicsPartTitleDefault = "BEGINNER OFFER";
    static constexpr const char* MicsPartTitleMaster = "SPECIAL DEAL";

    engine::Ref<CoinPart> coinPart;
    engine::Ref<engine::GameObject> RemoveAdpart;
    engine::Ref<engine::GameObject> MicsPart;
    std::vector<engine::Ref<engine::ui::Text>> RemoveAdpart_AllQuality;
    std::vector<OfferContentsConfig::RewardData> _removeAdpart_Rewards;
    std::vector<engine::Ref<engine::ui::Text>> MicsPart_AllQuality;
    std::vector<OfferContentsConfig::RewardData> _micsPart_Rewards;
    engine::Ref<engine::ui::Text> TimeLeft;

    void OnEnter(bool isAnim) override;
    void Update() override;
    // The back key closes the popup, as its close button does.
    void OnKeyBack() override;

    void OnCloseClicked();

    void OnRemoveAdClicked();
    void OnBeginnerClicked();

    static StateSpecialOffer* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    // Each half's coins and boosters, shown only where its package holds some.
    PackageSlots _removeAdpartSlots, _micsPartSlots;
    engine::Ref<engine::GameObject> _noAdsBadge;
    // Grants the lines and flies them in once this popup has gone.
    void GrantAndShow(const std::vector<OfferContentsConfig::RewardData>& rewards);
};
