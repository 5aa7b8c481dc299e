/*
 * Fills a customer's card from its requirements and plays the card out once the customer is
 * served. SetUp derives the matched state, sizes the card and hands the sorted requirements to the
 * list items. Claim takes the board objects and reports them through the served event; it does not
 * start the animation, which CustomerPanel does when the customer is no longer shown. The coin
 * flight and the top bar's coin counter are tied together by freezing: the counter stands still
 * until the first coin lands.
 */
#include "game/merge/shell/CustomerItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/fx/UIParticleAttractor.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/toolkit/IntegerVariableToText.h"
#include "game/merge/core/toolkit/MultiplePools.h"
#include "game/merge/shell/CustomerPanel.h"
#include "game/merge/shell/PanelViewParts.h"
#include "game/merge/shell/UIInforGetter.h"

namespace MergeGame {

namespace {

using PanelViews::Show;
using PanelViews::UiSpriteOf;

// Resumes once the tween has ended (completed or killed).
engine::Routine AwaitTween(engine::TweenHandle tween) {
    // The handle is copied into the check, so the check stays valid for as long as the routine
    // waits.
    auto ended = [tween] { return !tween.IsActive(); };
    if (ended()) co_return;
    co_await engine::Wait::Until(ended);
}

IntegerVariableToText* HudCoinText() {
    UIInforGetter* ui = UIInforGetter::instance();
    return ui ? ui->HudCoinTextDisplayer() : nullptr;
}

}  // namespace

// Three looks come from the two flags: claimable shows the full background, matched but not
// claimable shows the partial background with the check mark, and unmatched shows none of them.
void CustomerUIRequirementItem::SetUp(const CustomerRequirementData& data) {
    if (_itemImage) _itemImage->sprite = UiSpriteOf(_upgradeGraph, data.branch, data.level);
    Show(_matchBg, data.canClaim);
    Show(_partialMatchBg, data.match && !data.canClaim);
    Show(_checkImage, data.match && !data.canClaim);
}

void CustomerItem::SetUp(int32_t customerId, std::vector<CustomerRequirementData> requirements,
                         std::vector<int32_t> /*rewards*/, std::vector<int32_t> rewardQuantities) {
    _customerId = customerId;
    _rewardsQuantities = std::move(rewardQuantities);
    const size_t n = requirements.size();
    if (_bgImage)
        if (auto* rect = _bgImage->gameObject().rectTransform()) {
            // With the default sizes one requirement gives max(225, 150) = 225 and three give 450,
            // so the minimum matters only for a card with a single requirement or none.
            const float width = std::max(_minWidth, _perItemWidth * static_cast<float>(n));
            rect->SetSizeDelta({width, rect->sizeDelta.y});
            // The panel's row places cards by their own rects: a card is as wide as the
            // background it shows, or a wider background runs into its neighbour.
            if (auto* own = gameObject().rectTransform(); own && own != rect)
                own->SetSizeDelta({width, own->sizeDelta.y});
        }
    // One unmatched requirement is enough to keep the whole card in its normal look with the claim
    // button hidden.
    const bool allMatched = std::all_of(requirements.begin(), requirements.end(),
                                        [](const auto& r) { return r.match; });
    if (_bgImage) {
        if (n == 1)
            _bgImage->sprite = allMatched ? _singleClaimBg : _singleNormalBg;
        else
            _bgImage->sprite = allMatched ? _multiClaimBg : _multiNormalBg;
    }
    // The flag is the same for the whole card and must be set before the list is handed over,
    // because the items choose their background by it.
    for (auto& r : requirements) r.canClaim = allMatched;
    SetClaimButtonShown(allMatched);
    if (_rewardCountText)
        _rewardCountText->text =
            _rewardsQuantities.empty() ? std::string() : std::to_string(_rewardsQuantities[0]);
    // Claim orders its objects by level too, so the index it passes to Collect points at an item
    // of the same level. The sort is stable: equal levels keep the order in which they were passed
    // in.
    std::stable_sort(requirements.begin(), requirements.end(),
                     [](const auto& a, const auto& b) { return a.level < b.level; });
    // The items must exist before they can receive the graph, and need the graph before they are
    // displayed, because their SetUp looks up the picture through it. Hence the order: data, item
    // count, graph, refresh.
    SetListData(requirements);
    AdjustListItemCount();
    for (const auto& item : _items)
        if (auto* requirement = dynamic_cast<CustomerUIRequirementItem*>(item.get()))
            if (!requirement->_upgradeGraph) requirement->_upgradeGraph = _upgradeGraph;
    RefreshListDisplay();
}

void CustomerItem::Claim() {
    if (!_customers || !_fullMatchObjects) return;
    const auto customer = _customers->GetCustomer(_customerId);
    if (!customer) return;
    // The customer is looked up first because taking the objects needs it. If no objects come
    // back, the method leaves before the button or the event is touched.
    auto objects = _fullMatchObjects->PopObjectForCustomerOrder(customer);
    if (!objects) return;
    // An empty entry sorts as level 0 and is passed over in the loop below, yet it still takes up
    // an index.
    std::stable_sort(objects->begin(), objects->end(), [](const auto& a, const auto& b) {
        return (a ? a->level : 0) < (b ? b->level : 0);
    });
    for (size_t i = 0; i < objects->size(); ++i)
        if (Board::BoardObject* object =
                (*objects)[i] ? (*objects)[i]->referenceBoardObject.get() : nullptr)
            object->Collect(customer->id, static_cast<int32_t>(i));
    SetClaimButtonShown(false);
    if (_onServedCustomer) _onServedCustomer->Raise(SoSystem::EventArgs{customer, *objects});
}

engine::Transform* CustomerItem::GetOrderTransform(int index) const {
    const int count = ItemCount();
    if (count == 0) return nullptr;
    // Wraps negative indices as well: with 3 items, 4 gives 1 and -1 gives (-1 + 3) % 3 = 2.
    const int at = ((index % count) + count) % count;
    BaseUIListItem<CustomerRequirementData>* item = Item(at);
    return item ? &item->transform() : nullptr;
}

// Keeps a burst small however large the reward is: 7 stays 7, 80 becomes 8, 250 goes 25, 2 and
// ends as 5, and 1000 stops at 10.
int CustomerItem::CalculateCoinCount(int rewardCount) {
    if (rewardCount < 10) return rewardCount;
    int value = rewardCount;
    while (value > 10) value /= 10;
    return value < 6 ? 5 : value;
}

engine::ui::Button* CustomerItem::ClaimButton() const { return _claimButton.get(); }

void CustomerItem::SetClaimButtonShown(bool shown) {
    if (_claimButton) _claimButton->gameObject().SetActive(shown);
}

engine::Routine CustomerItem::RunServedAnimation() {
    // Frozen before the first wait, so that the counter does not show the new total ahead of the
    // coins.
    if (IntegerVariableToText* coins = HudCoinText()) coins->FreezeUpdateValue(true);
    // Id 0 marks a card on its way out: CustomerPanel drops it from its list and does not serve it
    // a second time.
    _customerId = 0;
    SetClaimButtonShown(false);
    co_await engine::Wait::Seconds(_startClaimAnimationDelay);

    UIInforGetter* ui = UIInforGetter::instance();
    // The callbacks below capture these copies instead of the card, so they can run without
    // reading its fields.
    engine::Ref<engine::Transform> hudCoin(ui ? ui->HudCoinImage() : nullptr);
    engine::Ref<engine::GameObject> starTemplate = _starExploseFxTemplate;
    engine::Ref<engine::UIParticleAttractor> fx;
    if (engine::GameObject* go = _coinFxTemplate
                                     ? MultiplePools::instance()->SpawnObject(
                                           _coinFxTemplate.get(), kCoinFxPoolSize, false)
                                     : nullptr) {
        // The coins hang under the panel, or under the card's parent, and not under the card
        // itself, whose scale goes to 0 below and would take them along.
        CustomerPanel* panel = ui ? ui->CustomterPanel() : nullptr;
        go->transform().SetParent(panel ? &panel->transform() : transform().parent());
        go->transform().SetLocalScale({1, 1, 1});
        if (_coinImageTransform) go->transform().SetPosition(_coinImageTransform->position());
        fx = go->GetComponent<engine::UIParticleAttractor>();
        if (fx) {
            fx->attractorTarget = hudCoin;
            // Target, count and callbacks are in place before the object is switched on and
            // played. A card without reward quantities flies 0 coins.
            fx->particleCount =
                CalculateCoinCount(_rewardsQuantities.empty() ? 0 : _rewardsQuantities[0]);
            fx->onFirstArrived = [] {
                if (IntegerVariableToText* coins = HudCoinText()) coins->FreezeUpdateValue(false);
            };
            fx->onAllArrived = [hudCoin, starTemplate] {
                // A burst of no coins has no first arrival: the counter must not stay frozen.
                if (IntegerVariableToText* coins = HudCoinText()) coins->FreezeUpdateValue(false);
                if (!starTemplate) return;
                engine::GameObject* star = MultiplePools::instance()->SpawnObject(
                    starTemplate.get(), kStarFxPoolSize, false);
                if (!star) return;
                if (hudCoin) star->transform().SetPosition(hudCoin->position());
                star->SetActive(true);
            };
        }
        go->SetActive(true);
        if (fx) fx->Play();
    }
    if (fx) {
        // The card stays at full size until the flight's whole time has passed, and only then
        // starts to go.
        co_await engine::Wait::Seconds(fx->TotalTime());
    } else if (IntegerVariableToText* coins = HudCoinText()) {
        coins->FreezeUpdateValue(false);  // no coin flight to wait for
    }

    // First the card scales out of sight, then its width goes to 0. The panel's row counts width
    // and not scale, so the gap closes gradually in the second step instead of at once.
    engine::Transform& t = transform();
    co_await AwaitTween(
        engine::Tweens::ScaleTo(t, 0.0f, kScaleAwaySeconds).Ease(engine::Ease::OutSine));
    if (auto* rect = gameObject().rectTransform()) {
        // The tween calls its accessors only while its target lives.
        co_await AwaitTween(engine::Tweens::To(
                                rect, [rect] { return rect->sizeDelta.x; },
                                [rect](float w) {
                                    rect->SetSizeDelta({w, rect->sizeDelta.y});
                                },
                                0.0f, kShrinkAwaySeconds)
                                .Ease(engine::Ease::OutSine));
    }
    if (fx) {
        // Callbacks go before the object returns to its pool, or its next use could run the ones
        // set here.
        fx->RemoveCallbacks();
        fx->gameObject().SetActive(false);  // back to its pool
    }
}

}  // namespace MergeGame
