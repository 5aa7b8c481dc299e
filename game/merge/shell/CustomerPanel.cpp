/*
 * Keeps one card per shown customer in step with the customer queue, the board's objects and the
 * mission progress. SetUp first sends off the cards whose customers have left, then matches the
 * number of cards to the queue, then fills them. Cards are not bound to a customer: each fill
 * deals the customers out again by position, best matched first. The grand reward is a second
 * path, where the three top bar counters are frozen and released as their particles arrive. The
 * order matters there, since each way out has to release what was frozen.
 */
#include "game/merge/shell/CustomerPanel.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/fx/UIParticleAttractor.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/events/framework/ui/GameEventClaimAllReward.h"
#include "game/events/framework/ui/RewardData.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/toolkit/IntegerVariableToText.h"
#include "game/merge/core/toolkit/MultiplePools.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/UIInforGetter.h"

namespace MergeGame {

namespace {

using Customer = UserCustomerProgress::Customer;
using Record = std::shared_ptr<Board::BoardObjectPresence>;

// Selects a top bar counter and its icon together, so that a flight's target and the counter it
// releases cannot drift apart.
enum class Hud { Coin, Gem, Energy };

// Looked up at each call and not stored, so a top bar that appears or goes away later is followed.
// Callers must expect null.
IntegerVariableToText* Counter(Hud which) {
    UIInforGetter* ui = UIInforGetter::instance();
    if (!ui) return nullptr;
    switch (which) {
        case Hud::Coin: return ui->HudCoinTextDisplayer();
        case Hud::Gem: return ui->HudGemTextDisplayer();
        case Hud::Energy: return ui->HudEnergyTextDisplayer();
    }
    return nullptr;
}

engine::Transform* Icon(Hud which) {
    UIInforGetter* ui = UIInforGetter::instance();
    if (!ui) return nullptr;
    switch (which) {
        case Hud::Coin: return ui->HudCoinImage();
        case Hud::Gem: return ui->HudGemImage();
        case Hud::Energy: return ui->HudEnergyImage();
    }
    return nullptr;
}

// Does nothing without a counter. Callers also repeat the same state: a flight's first and last
// arrival both release its counter, and so does the end of the presentation.
void Freeze(Hud which, bool frozen) {
    if (IntegerVariableToText* counter = Counter(which)) counter->FreezeUpdateValue(frozen);
}

// The share of matched requirements, 0 for a customer without requirements.
double MatchedShare(const CustomerPanel::CustomerRequirementUIData& c) {
    // Without this, 0 / 0 would give NaN, which does not order against other values and would
    // break the sort that uses this share. One match out of two gives 0.5.
    if (c.orders.empty()) return 0;
    const auto matched =
        std::count_if(c.orders.begin(), c.orders.end(), [](const auto& r) { return r.match; });
    return static_cast<double>(matched) / static_cast<double>(c.orders.size());
}

// The board's delivered objects fly to the shown customer panel's order items.
const bool kOrderTargetConnected =
    (Board::BoardObject::OrderItemTarget.Connect(
         [](int32_t customerId, int32_t index) -> engine::Transform* {
             // The connection is made once, at static initialisation, when no panel need exist
             // yet; the panel is therefore looked up at the time of each request.
             UIInforGetter* ui = UIInforGetter::instance();
             CustomerPanel* panel = ui ? ui->CustomterPanel() : nullptr;
             return panel ? panel->GetOrderItemTransform(customerId, index) : nullptr;
         }),
     true);

// The served card's animation, then the card goes; runs on the card itself.
engine::Routine ServeAwayThenDestroy(engine::Ref<CustomerItem> item) {
    if (!item) co_return;
    co_await item->RunServedAnimation();
    // Checked again because the card can be destroyed by others during the animation, for example
    // together with its panel.
    if (item) engine::GameObject::Destroy(&item->gameObject());
}

}  // namespace

void CustomerPanel::OpenCustomerPanelIfNeeded() {
    if (!_currentCustomers || _currentCustomers->CurrentCustomerCount() == 0) return;
    // Opened before the cards are set up, because SetUp plays the served animation only on cards
    // that are active.
    if (auto* panel = GetComponent<UIPanel>()) panel->Open();
    SetUp();
}

void CustomerPanel::SetUp() {
    const std::vector<Customer> shown =
        _currentCustomers ? _currentCustomers->ShownCustomerQueue() : std::vector<Customer>{};
    for (const auto& ref : _managedCustomer) {
        CustomerItem* item = ref.get();
        // Id 0 belongs to a card that is already leaving or was not filled yet; neither has a
        // customer to compare with the queue.
        if (!item || item->CustomerId() == 0) continue;
        const int32_t id = item->CustomerId();
        const bool stillShown = std::any_of(shown.begin(), shown.end(),
                                            [id](const Customer& c) { return c && c->id == id; });
        if (stillShown) continue;
        // The animation is a routine of the card and needs it active. On a hidden panel nobody
        // would see it, so the card is destroyed at once.
        if (item->isActiveAndEnabled())
            item->StartRoutine(ServeAwayThenDestroy(engine::Ref<CustomerItem>(item)));
        else
            engine::GameObject::Destroy(&item->gameObject());
    }
    // Comes after the served cards were sent off and before the fill, which pairs customers with
    // cards by index and creates none itself.
    CompensateItems(shown.size());
    SetUpMissionNoteBook();
    SetUpMissionList(shown);
}

// Brings the number of cards to the number of shown customers. With 3 cards of which one is
// leaving and 3 customers shown, the leaving card is dropped from the list and one new card is
// made, so for a while 4 cards can stand in the row.
void CustomerPanel::CompensateItems(size_t shown) {
    // Cards being served away (customer id 0) destroy themselves.
    std::erase_if(_managedCustomer, [](const engine::Ref<CustomerItem>& item) {
        return !item || item->CustomerId() == 0;
    });
    engine::Transform* parent =
        _customerItemContainer ? _customerItemContainer.get() : &transform();
    while (_managedCustomer.size() < shown) {
        engine::GameObject* go =
            engine::GameObject::Instantiate(_customerItemTemplateObject, parent);
        CustomerItem* item = go ? go->GetComponent<CustomerItem>() : nullptr;
        if (!item) {
            engine::Log::Error("CustomerPanel - ", gameObject().name(),
                               ": the customer template carries no customer item");
            // The stray object is removed and the method gives up. Trying again would fail the
            // same way, and the loop would not end because the list does not grow.
            if (go) engine::GameObject::Destroy(go);
            return;
        }
        _managedCustomer.emplace_back(item);
    }
    // Which cards go does not matter, since the fill that follows deals the customers out again;
    // taking them from the back is simply cheapest.
    while (_managedCustomer.size() > shown) {
        if (CustomerItem* item = _managedCustomer.back().get())
            engine::GameObject::Destroy(&item->gameObject());
        _managedCustomer.pop_back();
    }
}

// Expands each order into single units, looks for a board object for each unit, and then sorts the
// customers before they reach the cards. An order for 2 units with one fitting object on the board
// gives one matched and one unmatched requirement, a share of 0.5.
void CustomerPanel::SetUpMissionList(const std::vector<Customer>& shown) {
    const std::vector<Record> objects =
        _objectPresences ? _objectPresences->CurrentObjectsPresence() : std::vector<Record>{};
    std::vector<CustomerRequirementUIData> data;
    bool anyMatch = false;
    for (size_t i = 0; i < _managedCustomer.size() && i < shown.size(); ++i) {
        const Customer& customer = shown[i];
        if (!customer) continue;
        CustomerRequirementUIData ui{
            customer->id, {}, customer->rewardIds, customer->rewardQuantities};
        // Starts empty for each customer: an object counts once within a customer, but two
        // customers who want the same kind can both show it as matched. This is a display
        // reservation only; nothing is taken from the board here.
        std::vector<const Board::BoardObjectPresence*> reserved;
        for (const CustomerOrder& order : customer->orders)
            for (int32_t unit = 0; unit < order.quantity; ++unit) {
                CustomerRequirementData requirement{order.branchName, order.level, false, false};
                for (const Record& object : objects) {
                    if (!object || object->branchName != order.branchName ||
                        object->level != order.level)
                        continue;
                    // Already used for an earlier unit of this customer, so the search goes on to
                    // the next object of the same kind.
                    if (std::find(reserved.begin(), reserved.end(), object.get()) != reserved.end())
                        continue;
                    reserved.push_back(object.get());
                    requirement.match = true;
                    break;
                }
                anyMatch = anyMatch || requirement.match;
                ui.orders.push_back(std::move(requirement));
            }
        data.push_back(std::move(ui));
    }
    if (anyMatch)
        std::stable_sort(data.begin(), data.end(), [](const auto& a, const auto& b) {
            // Highest share first. The sort is stable, so equal shares keep their queue order:
            // shares of 0, 1, 0.5 and 0 become 1, 0.5 and then the two zeros as they stood.
            return MatchedShare(a) > MatchedShare(b);
        });
    // Both limits are needed: empty queue entries make the data shorter than the cards, and a
    // failed template makes the cards fewer than the data.
    for (size_t i = 0; i < data.size() && i < _managedCustomer.size(); ++i)
        if (CustomerItem* item = _managedCustomer[i].get())
            item->SetUp(data[i].id, data[i].orders, data[i].rewards, data[i].rewardQuantities);
}

// Checked every frame because the row's content changes between set-ups too, as when a served card
// narrows to nothing.
void CustomerPanel::LateUpdate() { FitCardsToRow(); }

void CustomerPanel::FitCardsToRow() {
    engine::RectTransform* row =
        _customerItemContainer ? _customerItemContainer->gameObject().rectTransform() : nullptr;
    const auto* group =
        row ? row->gameObject().GetComponent<engine::ui::HorizontalLayoutGroup>() : nullptr;
    // Only a row of its own width (not stretched with its parent) can be widened to fit.
    if (!group || !group->enabled() || row->anchorMin.x != row->anchorMax.x) return;
    // The row's own width is remembered once, at the first positive reading. The last line of this
    // method overwrites the size, so reading it again would take the widened row for the original
    // and let it grow further.
    if (_rowWidth <= 0) _rowWidth = row->sizeDelta.x;
    if (_rowWidth <= 0) return;
    // What the row lays out: its cards' widths (a served card's as it shrinks), spacing between.
    float needed = group->padding.horizontal();
    int laid = 0;
    for (int i = 0; i < row->childCount(); ++i) {
        const engine::Transform* child = row->GetChild(i);
        const engine::RectTransform* card = child->gameObject().rectTransform();
        // Hidden cards and those that opt out of the layout take no room in the row, so they add
        // neither width nor spacing.
        if (!card || !child->gameObject().activeSelf() ||
            engine::ui::LayoutRebuilder::IgnoresLayout(*card))
            continue;
        needed += card->rect().width;
        ++laid;
    }
    // Spacing lies only between cards: three cards have two gaps, and an empty row has none rather
    // than minus one.
    needed += group->spacing * static_cast<float>(std::max(0, laid - 1));
    // Shrinks but does not enlarge. A row of 900 that needs 1200 gets the scale 0.75 and a width
    // of 900 / 0.75 = 1200, which again covers 900 on the screen.
    const float scale = needed > _rowWidth ? _rowWidth / needed : 1;
    // The same widths give exactly the same scale, so an unchanged row is left alone and its
    // layout is not touched each frame.
    if (row->localScale().x == scale) return;
    // Smaller by the scale and wider by its inverse: the row keeps its place on the screen.
    row->SetLocalScale({scale, scale, 1});
    row->SetSizeDelta({_rowWidth / scale, row->sizeDelta.y});
}

void CustomerPanel::Refresh() {
    // A hidden panel skips the refresh altogether; OpenCustomerPanelIfNeeded sets it up afresh
    // when it opens.
    if (isActiveAndEnabled()) StartRoutine(RefreshLater());
}

engine::Routine CustomerPanel::RefreshLater() {
    // The queue and the board are read after these two frames, not when Refresh was called, so
    // changes made in the meantime are included.
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    SetUp();
}

CustomerItem* CustomerPanel::FindItem(int customerId) const {
    for (const auto& item : _managedCustomer)
        if (item && item->CustomerId() == customerId) return item.get();
    return nullptr;
}

// Finds where a delivered object should fly. The index wraps around the card's items, so a found
// card with items always yields a target.
engine::Transform* CustomerPanel::GetOrderItemTransform(int customerId, int orderItemIndex) {
    CustomerItem* item = FindItem(customerId);
    if (!item) {
        const std::vector<Customer> shown =
            _currentCustomers ? _currentCustomers->ShownCustomerQueue() : std::vector<Customer>{};
        // The steps of SetUp without sending off served cards: asking for a target must not start
        // their animation. The refill can move customers between cards, so the card is searched
        // for again afterwards.
        CompensateItems(shown.size());
        SetUpMissionNoteBook();
        SetUpMissionList(shown);
        item = FindItem(customerId);
    }
    return item ? item->GetOrderTransform(orderItemIndex) : nullptr;
}

engine::GameObject* CustomerPanel::GetCustomerUiItem(int index) const {
    const int count = static_cast<int>(_managedCustomer.size());
    if (count == 0) return nullptr;
    // Adding the count before the second modulo brings negative indices into range: with 4 cards,
    // -1 gives 3 and 5 gives 1.
    const auto& item = _managedCustomer[static_cast<size_t>(((index % count) + count) % count)];
    return item ? &item->gameObject() : nullptr;
}

void CustomerPanel::SetMissionNoteBookActive(bool active) {
    if (_missionNoteGroup) _missionNoteGroup->SetActive(active);
}

// The main step decides first and the sub step matters only below 2: main 0 hides the note, main 1
// shows it only at sub step 0, and main 2 or more shows it at whatever sub step. A missing
// variable reads as 0, so without a main step the note is hidden.
bool CustomerPanel::IsShowDailyMissionNote() const {
    const int32_t main = _tutorialMainStep ? _tutorialMainStep->Value() : 0;
    const int32_t sub = _tutorialSubStep ? _tutorialSubStep->Value() : 0;
    return main != 0 && (main >= 2 || sub == 0);
}

void CustomerPanel::SetUpMissionNoteBook() {
    SetMissionNoteBookActive(IsShowDailyMissionNote());
    const int32_t cap = _rewardConfigs ? _rewardConfigs->DailyMissionCap() : 0;
    const int32_t left = _currentCustomers ? _currentCustomers->CurrentCustomerCount() : 0;
    // Progress is what the queue no longer holds: a cap of 10 with 4 customers left gives 6/10.
    // More customers than the cap would give a negative number, so it stops at 0.
    const int32_t done = std::max(0, cap - left);
    if (_missionProgressText)
        _missionProgressText->text = engine::Text::Format("{0}/{1}", done, cap);
    if (_missionProgressBar) {
        // The maximum is set first, so that the progress is measured against the new range and not
        // the previous one.
        _missionProgressBar->SetMaxValue(static_cast<float>(cap));
        _missionProgressBar->SetValue(static_cast<float>(done));
    }
}

void CustomerPanel::FreezeAll(bool frozen) {
    for (Hud which : {Hud::Coin, Hud::Gem, Hud::Energy}) Freeze(which, frozen);
}

void CustomerPanel::GE_RunDailyMissionRewardClaim() {
    // Comes before the popup, so that the counters do not run ahead of the presentation. The
    // completed callback below releases them.
    FreezeAll(true);
    const std::vector<int32_t> counts =
        _rewardConfigs ? _rewardConfigs->GetDailyMissionReward().second : std::vector<int32_t>{};
    // The configured counts are read by position, as coins, gems and energy; a list that is too
    // short gives 0 for the rest.
    auto count = [&counts](size_t i) { return i < counts.size() ? counts[i] : 0; };
    using QVXGameEvent::DynamicReward::GameEventClaimAllReward;
    using QVXGameEvent::DynamicReward::RewardData;
    const std::vector<RewardData> rewards = {{"CoinFromVeradEvezu", count(0), false, ""},
                                             {"Gem", count(1), false, ""},
                                             {"Energy", count(2), false, ""}};
    // The popup keeps the callback until it is done, and the panel may be gone by then, so the
    // callback holds a checked reference instead of a bare pointer.
    engine::Ref<CustomerPanel> self(this);
    auto completed = [self] {
        if (!self) return;
        self->FreezeAll(false);
        if (auto* panel = self->GetComponent<UIPanel>()) panel->Close();
    };
    GameEventClaimAllReward* popup = GameEventClaimAllReward::Instance();
    if (!popup) {
        completed();  // nothing to show: the counters must not stay frozen
        return;
    }
    popup->Show(nullptr, rewards, kGrandRewardDescription, completed);
}

void CustomerPanel::RunDailyMissionRewardClaimed() {
    if (isActiveAndEnabled()) StartRoutine(PlayGrandRewardEffects());
}

// Flies the three rewards from the mission note to their counters. All counters are frozen up
// front and each is released by its own flight, or at once when it has none; the final release
// covers whatever is left.
engine::Routine CustomerPanel::PlayGrandRewardEffects() {
    FreezeAll(true);
    co_await engine::Wait::Seconds(kGrandRewardEffectDelay);
    const std::vector<int32_t> counts =
        _rewardConfigs ? _rewardConfigs->GetDailyMissionReward().second : std::vector<int32_t>{};
    // Read after the delay, so the flights start from where the note stands then. Without a note
    // they start from the panel itself.
    const engine::Vec3 from =
        _missionNoteGroup ? _missionNoteGroup->transform().position() : transform().position();
    struct Flight {
        Hud which;
        engine::Ref<engine::GameObject> fxTemplate;
    };
    const Flight flights[] = {
        {Hud::Coin, _coinFxTemplate}, {Hud::Gem, _gemFxTemplate}, {Hud::Energy, _energyFxTemplate}};
    std::vector<engine::Ref<engine::UIParticleAttractor>> effects;
    engine::Ref<CustomerPanel> self(this);
    for (size_t i = 0; i < 3; ++i) {
        const Flight& f = flights[i];
        engine::UIParticleAttractor* fx = nullptr;
        if (f.fxTemplate)
            if (engine::GameObject* go = MultiplePools::instance()->SpawnObject(
                    f.fxTemplate.get(), kGrandRewardFxPoolSize, false)) {
                go->transform().SetParent(&transform());
                go->transform().SetLocalScale({1, 1, 1});
                go->transform().SetPosition(from);
                fx = go->GetComponent<engine::UIParticleAttractor>();
                if (fx) {
                    // Copied so that the callbacks keep their own value and do not refer to the
                    // loop's variables.
                    const Hud which = f.which;
                    fx->attractorTarget = Icon(which);
                    fx->particleCount =
                        CalculateParticleRateOverLifetime(i < counts.size() ? counts[i] : 0);
                    // The counter starts moving with the first particle to land, while the rest
                    // are still in the air.
                    fx->onFirstArrived = [which] { Freeze(which, false); };
                    fx->onAllArrived = [self, which] {
                        Freeze(which, false);  // also when no particle flew
                        if (self) self->SpawnStarAt(Icon(which));
                    };
                }
                go->SetActive(true);
                if (fx) fx->Play();
            }
        if (!fx) Freeze(f.which, false);  // nothing flies to this counter
        // Added even when there is no effect, so that the positions match the flights and the
        // first entry is always the coins.
        effects.emplace_back(fx);
    }
    // The coin flight sets the length; without one, the longest of the others.
    float wait = 0;
    for (const auto& fx : effects)
        if (fx) wait = std::max(wait, fx->TotalTime());
    // With coins lasting 1.5 seconds and gems 2, the wait is 1.5; with no coin effect it is 2, and
    // with no effects at all it is 0.
    if (effects[0]) wait = effects[0]->TotalTime();
    co_await engine::Wait::Seconds(wait);
    for (const auto& fx : effects)
        if (fx) {
            // Must come before the object is handed back, or its next user could set off this
            // panel's stars and releases.
            fx->RemoveCallbacks();
            fx->gameObject().SetActive(false);  // back to its pool
        }
    // A flight cut short by the end of the presentation must not leave its counter frozen.
    FreezeAll(false);
}

// The star is placed before it is switched on, so it does not flash up at its previous position.
// Without a target it appears where it was spawned.
void CustomerPanel::SpawnStarAt(engine::Transform* at) {
    if (!_starExploseFxTemplate) return;
    engine::GameObject* star = MultiplePools::instance()->SpawnObject(
        _starExploseFxTemplate.get(), CustomerItem::kStarFxPoolSize, false);
    if (!star) return;
    if (at) star->transform().SetPosition(at->position());
    star->SetActive(true);
}

// This and the five methods below offer the steps of a flight's arrival singly, one counter at a
// time.
void CustomerPanel::UnfreezeCoinText() { Freeze(Hud::Coin, false); }
void CustomerPanel::UnfreezeGemText() { Freeze(Hud::Gem, false); }
void CustomerPanel::UnfreezeEnergyText() { Freeze(Hud::Energy, false); }
void CustomerPanel::SpawnStarExplosionAtCoin() { SpawnStarAt(Icon(Hud::Coin)); }
void CustomerPanel::SpawnStarExplosionAtGem() { SpawnStarAt(Icon(Hud::Gem)); }
void CustomerPanel::SpawnStarExplosionAtEnergy() { SpawnStarAt(Icon(Hud::Energy)); }

// Shares the cards' rule, so a reward of 250 flies as 5 particles here as well.
int CustomerPanel::CalculateParticleRateOverLifetime(int rewardCount) {
    return CustomerItem::CalculateCoinCount(rewardCount);
}

}  // namespace MergeGame
