#pragma once
// The merge mode's customer panel: one card per shown customer, each marking which of its
// requirements the board already holds (a board object is reserved once per customer, so two
// customers may both count the same object); cards are ordered by their share of matched
// requirements when any matches, else in queue order. Cards of customers no longer shown play
// their served animation and destroy themselves. The panel also shows the day's mission
// notebook and presents the grand reward, either through the live events' claim-all popup or as
// coin, gem and energy flights to the top bar; granting it is the customer progress's business,
// so both presentations only show it. Cards that together are wider than their row (three
// customers of several orders) are drawn smaller alike, to stay within it. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/core/customers/FullMatchRequirementObjectList.h"
#include "game/merge/core/customers/RewardConfigs.h"
#include "game/merge/core/customers/UserCustomerProgress.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/CustomerItem.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace MergeGame {

class CustomerPanel : public engine::Behaviour {
public:
    // One customer as shown.
    struct CustomerRequirementUIData {
        int32_t id = 0;
        std::vector<CustomerRequirementData> orders;
        std::vector<int32_t> rewards;
        std::vector<int32_t> rewardQuantities;
    };

    static constexpr const char* kGrandRewardDescription =
        "Congratulations! You've completed all 10 daily missions. Here's your grand reward!";
    static constexpr int32_t kGrandRewardFxPoolSize = 2;
    static constexpr float kGrandRewardEffectDelay = 2;

    // Set up with the scene.
    std::shared_ptr<UserCustomerProgress> _currentCustomers;
    std::shared_ptr<Board::BoardObjectPresenceList> _objectPresences;
    std::shared_ptr<RewardConfigs> _rewardConfigs;
    std::shared_ptr<SoSystem::IntegerVariable> _tutorialMainStep, _tutorialSubStep;
    engine::Ref<engine::Transform> _customerItemContainer;
    engine::Prefab _customerItemTemplateObject;  // its root carries a CustomerItem
    engine::Ref<engine::ui::Text> _missionProgressText;
    engine::Ref<engine::ui::Slider> _missionProgressBar;
    engine::Ref<engine::GameObject> _missionNoteGroup;
    // Carry an engine::UIParticleAttractor, except the star burst.
    engine::Ref<engine::GameObject> _coinFxTemplate, _gemFxTemplate, _energyFxTemplate,
        _starExploseFxTemplate;

    void OpenCustomerPanelIfNeeded();
    void SetUp();
    // SetUp two frames later.
    void Refresh();
    // Where a delivered board object flies; none when the customer is not shown even after
    // one rebuild, or its card has no requirement items.
    engine::Transform* GetOrderItemTransform(int customerId, int orderItemIndex);
    // The card at index modulo the number of cards; none without cards.
    engine::GameObject* GetCustomerUiItem(int index) const;
    void SetMissionNoteBookActive(bool active);
    bool IsShowDailyMissionNote() const;
    void GE_RunDailyMissionRewardClaim();
    void RunDailyMissionRewardClaimed();
    void UnfreezeCoinText();
    void UnfreezeGemText();
    void UnfreezeEnergyText();
    void SpawnStarExplosionAtCoin();
    void SpawnStarExplosionAtGem();
    void SpawnStarExplosionAtEnergy();
    static int CalculateParticleRateOverLifetime(int rewardCount);

    const std::vector<engine::Ref<CustomerItem>>& ManagedCustomers() const {
        return _managedCustomer;
    }

    void LateUpdate() override;

private:
    // Cards together wider than their row are drawn smaller, all alike, so that they stay in it.
    void FitCardsToRow();
    void CompensateItems(size_t shown);
    void SetUpMissionNoteBook();
    void SetUpMissionList(const std::vector<UserCustomerProgress::Customer>& shown);
    CustomerItem* FindItem(int customerId) const;
    engine::Routine RefreshLater();
    engine::Routine PlayGrandRewardEffects();
    void FreezeAll(bool frozen);
    void SpawnStarAt(engine::Transform* at);

    std::vector<engine::Ref<CustomerItem>> _managedCustomer;
    float _rowWidth = 0;  // the cards' row as built, before any fitting
};

}  // namespace MergeGame
