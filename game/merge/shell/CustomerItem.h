#pragma once
// One customer's card on the customer panel: its requirements (one item per unit ordered, lowest
// level first), a background that says whether everything it asks for is on the board, its coin
// reward and the claim button. Claiming takes the board objects for its orders, sends each to
// its requirement item and raises the served event with [customer, objects]; nothing happens
// when the customer is no longer queued or its objects cannot all be taken. Once served, the
// card plays its coin flight to the top bar and shrinks away (RunServedAnimation); its customer
// id reads 0 from the start of that. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/core/customers/FullMatchRequirementObjectList.h"
#include "game/merge/core/customers/UserCustomerProgress.h"
#include "game/merge/core/ui/BaseUIListContainer.h"
#include "game/merge/core/ui/BaseUIListItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace MergeGame {

// One required object as the card shows it.
struct CustomerRequirementData {
    std::string branch;
    int32_t level = 0;
    bool match = false;     // a board object of this kind is reserved for it
    bool canClaim = false;  // every requirement of the customer is matched
    bool operator==(const CustomerRequirementData&) const = default;
};

class CustomerUIRequirementItem : public BaseUIListItem<CustomerRequirementData> {
public:
    // Set up with the scene.
    std::shared_ptr<Board::BoardObjectUpgradeGraph> _upgradeGraph;
    engine::Ref<engine::ui::Image> _matchBg, _partialMatchBg, _itemImage, _checkImage;

    void SetUp(const CustomerRequirementData& data) override;
};

class CustomerItem : public BaseUIListContainer<CustomerRequirementData> {
public:
    // Set up with the scene.
    std::shared_ptr<UserCustomerProgress> _customers;
    std::shared_ptr<FullMatchRequirementObjectList> _fullMatchObjects;
    std::shared_ptr<SoSystem::GameEvent> _onServedCustomer;  // [customer, objects by level]
    // Handed to requirement items that have no graph of their own.
    std::shared_ptr<Board::BoardObjectUpgradeGraph> _upgradeGraph;
    float _startClaimAnimationDelay = 0.3f;
    float _perItemWidth = 150;
    float _minWidth = 225;
    engine::Ref<engine::ui::Image> _bgImage;
    engine::ui::Sprite _singleNormalBg, _singleClaimBg, _multiNormalBg, _multiClaimBg;
    engine::Ref<engine::ui::Button> _claimButton;
    engine::Ref<engine::ui::Image> _rewardImage;
    engine::Ref<engine::ui::Text> _rewardCountText;
    engine::Ref<engine::Transform> _coinImageTransform;
    // Carry an engine::UIParticleAttractor (coins) and a star burst.
    engine::Ref<engine::GameObject> _coinFxTemplate, _starExploseFxTemplate;

    static constexpr int32_t kCoinFxPoolSize = 2;
    static constexpr int32_t kStarFxPoolSize = 5;
    static constexpr float kScaleAwaySeconds = 0.5f;
    static constexpr float kShrinkAwaySeconds = 0.2f;

    void SetUp(int32_t customerId, std::vector<CustomerRequirementData> requirements,
               std::vector<int32_t> rewards, std::vector<int32_t> rewardQuantities);
    void Claim();
    // Ends when the card has shrunk away; the caller destroys it.
    engine::Routine RunServedAnimation();
    // The requirement item at index modulo their number; none without requirement items.
    engine::Transform* GetOrderTransform(int index) const;
    // The particles a coin reward flies as: below 10 unchanged, else the first of the count,
    // count / 10, count / 100, ... that is at most 10, and 5 when that is below 6.
    static int CalculateCoinCount(int rewardCount);

    engine::ui::Button* ClaimButton() const;
    int32_t CustomerId() const { return _customerId; }
    const std::vector<int32_t>& RewardsQuantities() const { return _rewardsQuantities; }

private:
    void SetClaimButtonShown(bool shown);

    int32_t _customerId = 0;
    std::vector<int32_t> _rewardsQuantities;
};

}  // namespace MergeGame
