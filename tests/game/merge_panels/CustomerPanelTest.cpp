/*
 * Tests the customer panel, its cards and the presentation of the day's grand reward. Customers
 * wait in a shared progress queue and objects lie in a shared board list; the panel's SetUp turns
 * both into cards, so a test changes the data first and then calls SetUp or Refresh. Claiming a
 * card raises the served event, which the fixture records. The grand reward tests add a
 * synchronizer on that same event, which answers with currency change requests, while the panel
 * only animates. Time moves only through Step and StepSeconds, so the waits in the tests mark
 * points on the animations' timelines.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Slider.h"
#include "game/core/data/GameData.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/host/CustomGameEventDelegate.h"
#include "game/events/framework/ui/GameEventClaimAllReward.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/customers/CustomerProgressSynchronizer.h"
#include "game/merge/core/customers/FullMatchRequirementObjectList.h"
#include "game/merge/core/toolkit/MultiplePools.h"
#include "game/merge/core/ui/UIController.h"
#include "game/merge/core/ui/UIElement.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/CustomerPanel.h"
#include "support/merge/CustomerFixtures.h"
#include "tests/game/merge_panels/PanelFixture.h"

using merge_support::Customer;
using merge_support::Object;
using MergeGame::CustomerItem;
using MergeGame::CustomerPanel;
using MergeGame::CustomerUIRequirementItem;

namespace {

using Record = std::shared_ptr<MergeGame::Board::BoardObjectPresence>;
using Objects = std::vector<Record>;

// Holds the data that the panel and its cards share. The same progress, board, match list and
// event objects go into each panel and card built here, so a test steers the interface by changing
// them and never has to reach into a card to feed it.
class CustomerPanelTest : public merge_panels::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        progress = std::make_shared<MergeGame::UserCustomerProgress>();
        progress->_maxCustomerShow = 3;
        board = std::make_shared<MergeGame::Board::BoardObjectPresenceList>();
        fullMatch = std::make_shared<MergeGame::FullMatchRequirementObjectList>();
        served = std::make_shared<SoSystem::GameEvent>();
        // Copies the arguments of each raise so that they can be examined after the call. A raise
        // without arguments is not recorded.
        served->Subcribe(SoSystem::GameEvent::Action(this, "served", [this](const auto& args) {
            if (args) raised.push_back(*args);
        }));
        mainStep = std::make_shared<SoSystem::IntegerVariable>();
        subStep = std::make_shared<SoSystem::IntegerVariable>();
        // Cards and panel get this same template. A test later uses it as the key to find the pool
        // that the coin effects come from.
        coinFx = ParticleTemplate("CoinFx");
        star = engine::GameObject::CreateUI("Star");
        star->SetActive(false);
    }

    // Builds one card on an empty root. It runs as the builder of the card prefab, so whatever a
    // card needs has to be wired here and not on a finished card.
    void BuildCard(engine::GameObject& root) {
        auto* item = root.AddComponent<CustomerItem>();
        item->_customers = progress;
        item->_fullMatchObjects = fullMatch;
        item->_onServedCustomer = served;
        item->_bgImage = ImageChild("Bg", root);
        // The four sprites differ only in their path, which lets a test read from the background
        // image which state the card chose.
        item->_singleNormalBg = {"singleNormal", {}};
        item->_singleClaimBg = {"singleClaim", {}};
        item->_multiNormalBg = {"multiNormal", {}};
        item->_multiClaimBg = {"multiClaim", {}};
        item->_claimButton = ButtonChild("Claim", root);
        item->_rewardCountText = TextChild("Reward", root);
        item->_coinImageTransform =
            &engine::GameObject::CreateUI("Coin", &root.transform())->transform();
        item->_coinFxTemplate = coinFx;
        item->_starExploseFxTemplate = star;
        item->_itemContainer =
            &engine::GameObject::CreateUI("Requirements", &root.transform())->transform();
        // The builder below captures this copy rather than the fixture, so the prefab keeps the
        // graph alive by itself.
        auto graphRef = graph;
        item->_itemTemplate = engine::Prefab(
            "Requirement",
            [graphRef](engine::GameObject& r) {
                auto* req = r.AddComponent<CustomerUIRequirementItem>();
                req->_upgradeGraph = graphRef;
                req->_matchBg = ImageChild("Match", r);
                req->_partialMatchBg = ImageChild("Partial", r);
                req->_itemImage = ImageChild("Item", r);
                req->_checkImage = ImageChild("Check", r);
            },
            true);
    }

    CustomerPanel* MakePanel() {
        engine::GameObject* go = engine::GameObject::CreateUI("CustomerPanel");
        // Kept inactive until the fields are filled, so that anything the component does on
        // activation finds them set. Activating it before the assignments would let it run with
        // empty references.
        go->SetActive(false);
        auto* p = go->AddComponent<CustomerPanel>();
        p->_currentCustomers = progress;
        p->_objectPresences = board;
        p->_rewardConfigs = merge_support::Rewards(10);
        p->_tutorialMainStep = mainStep;
        p->_tutorialSubStep = subStep;
        p->_customerItemContainer =
            &engine::GameObject::CreateUI("Cards", &go->transform())->transform();
        // The builder captures the fixture by pointer, so cards can be created only while the
        // fixture lives.
        p->_customerItemTemplateObject = engine::Prefab(
            "CustomerItem", [this](engine::GameObject& root) { BuildCard(root); }, true);
        p->_missionProgressText = TextChild("Progress", *go);
        p->_missionProgressBar = engine::GameObject::CreateUI("Bar", &go->transform())
                                     ->AddComponent<engine::ui::Slider>();
        p->_missionNoteGroup = engine::GameObject::CreateUI("Notebook", &go->transform());
        p->_coinFxTemplate = coinFx;
        p->_gemFxTemplate = ParticleTemplate("GemFx");
        p->_energyFxTemplate = ParticleTemplate("EnergyFx");
        p->_starExploseFxTemplate = star;
        go->SetActive(true);
        ui->_customerPanel = p;
        return p;
    }

    // Gives null instead of indexing past the end, so a test can assert that the card exists
    // before using it.
    CustomerItem* Card(CustomerPanel* p, size_t i) {
        return i < p->ManagedCustomers().size() ? p->ManagedCustomers()[i].get() : nullptr;
    }
    // The card hands out its items by their base type. The cast yields null if the item is of
    // another kind.
    static CustomerUIRequirementItem* Requirement(CustomerItem* card, int i) {
        return dynamic_cast<CustomerUIRequirementItem*>(card->Item(i));
    }
    std::vector<int> ShownIds(CustomerPanel* p) {
        std::vector<int> ids;
        // A reference to a destroyed card shows up as -1, which no test expects, so a stale entry
        // fails the comparison instead of crashing.
        for (const auto& card : p->ManagedCustomers())
            ids.push_back(card ? card->CustomerId() : -1);
        return ids;
    }

    std::shared_ptr<MergeGame::UserCustomerProgress> progress;
    std::shared_ptr<MergeGame::Board::BoardObjectPresenceList> board;
    std::shared_ptr<MergeGame::FullMatchRequirementObjectList> fullMatch;
    std::shared_ptr<SoSystem::GameEvent> served;
    std::vector<SoSystem::EventArgs> raised;
    std::shared_ptr<SoSystem::IntegerVariable> mainStep, subStep;
    engine::GameObject* coinFx = nullptr;
    engine::GameObject* star = nullptr;
};

TEST_F(CustomerPanelTest, TheCardShowsWhatTheBoardHoldsOfItsRequirements) {
    // The flags follow the card's order, not the order of the list of orders. In "two, one on
    // board" Tulip 9 is written first, yet {true, false} starts with Rose 8, the lower level,
    // which is the one on the board. An order for three of a kind takes three flags, and a single
    // object sets just the first. The expected width is 225 for one requirement and 150 for each
    // of two or three.
    struct Case {
        const char* name;
        std::vector<MergeGame::CustomerOrder> orders;
        Objects onBoard;
        std::string background;
        bool claimShown;
        float width;
        std::vector<bool> partial;  // per requirement, lowest level first
        std::vector<bool> claimBg;
    } cases[] = {
        {"one, missing", {{"Rose", 8, 1}}, {}, "singleNormal", false, 225, {false}, {false}},
        {"one, on board",
         {{"Rose", 8, 1}},
         {Object("Rose", 8, 0, 0)},
         "singleClaim",
         true,
         225,
         {false},
         {true}},
        {"two, one on board",
         {{"Tulip", 9, 1}, {"Rose", 8, 1}},
         {Object("Rose", 8, 0, 0)},
         "multiNormal",
         false,
         300,
         {true, false},
         {false, false}},
        {"two, both on board",
         {{"Tulip", 9, 1}, {"Rose", 8, 1}},
         {Object("Rose", 8, 0, 0), Object("Tulip", 9, 1, 0)},
         "multiClaim",
         true,
         300,
         {false, false},
         {true, true}},
        {"three of one kind, one on board",
         {{"Base", 3, 3}},
         {Object("Base", 3, 0, 0)},
         "multiNormal",
         false,
         450,
         {true, false, false},
         {false, false, false}},
    };
    // One panel serves all cases, and the customer keeps id 7 throughout. SetUp therefore has to
    // bring the card up to date with the new orders and board, not just add cards for unknown
    // customers.
    auto* panel = MakePanel();
    for (const auto& c : cases) {
        progress->Init({Customer(7, c.orders)});
        board->Init(c.onBoard, false);
        panel->SetUp();
        CustomerItem* card = Card(panel, 0);
        ASSERT_TRUE(card) << c.name;
        EXPECT_EQ(card->_bgImage->sprite.path, c.background) << c.name;
        EXPECT_EQ(Shown(card->ClaimButton()), c.claimShown) << c.name;
        EXPECT_FLOAT_EQ(card->_bgImage->gameObject().rectTransform()->sizeDelta.x, c.width)
            << c.name;
        EXPECT_EQ(card->_rewardCountText->text, "10") << c.name;
        ASSERT_EQ(card->ItemCount(), static_cast<int>(c.partial.size())) << c.name;
        for (int i = 0; i < card->ItemCount(); ++i) {
            CustomerUIRequirementItem* r = Requirement(card, i);
            // The partial mark and the check belong to a requirement that is met while the card as
            // a whole is not. Once everything is on the board both go out and the match background
            // takes their place, as in "two, both on board".
            EXPECT_EQ(Shown(r->_partialMatchBg.get()), c.partial[i]) << c.name << " " << i;
            EXPECT_EQ(Shown(r->_checkImage.get()), c.partial[i]) << c.name << " " << i;
            EXPECT_EQ(Shown(r->_matchBg.get()), c.claimBg[i]) << c.name << " " << i;
        }
    }
    // Requirements run from the lowest level up, each showing its node's picture.
    progress->Init({Customer(7, {{"Tulip", 9, 1}, {"Rose", 8, 1}})});
    panel->SetUp();
    EXPECT_EQ(Requirement(Card(panel, 0), 0)->_itemImage->sprite.path,
              merge_panels::SpriteOf("Rose", 8));
    EXPECT_EQ(Requirement(Card(panel, 0), 1)->_itemImage->sprite.path,
              merge_panels::SpriteOf("Tulip", 9));
}

TEST_F(CustomerPanelTest, CustomersSortByMatchedShareWhenAnyMatchesElseKeepQueueOrder) {
    auto* panel = MakePanel();
    const auto a = Customer(1, {{"Rose", 8, 1}, {"Tulip", 8, 1}});
    const auto b = Customer(2, {{"Lily", 8, 1}});
    const auto c = Customer(3, {{"Rose", 8, 1}});
    progress->Init({a, b, c});
    panel->SetUp();
    // With an empty board no customer has a match, so the queue order stands.
    EXPECT_EQ(ShownIds(panel), (std::vector<int>{1, 2, 3}));
    // One rose on the board: reserved for both customers that ask for it.
    board->Init({Object("Rose", 8, 0, 0)}, false);
    panel->SetUp();
    // Customer 3 has 1 of 1 matched, customer 1 has 1 of 2 and customer 2 has none, which gives 3,
    // 1, 2. If the rose counted for only one of them, customers 1 and 3 could not both rank above
    // customer 2.
    EXPECT_EQ(ShownIds(panel), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Card(panel, 0)->_bgImage->sprite.path, "singleClaim");
    EXPECT_TRUE(Shown(Requirement(Card(panel, 1), 0)->_checkImage.get()));
    // 4 modulo 3 cards is 1, the second card.
    EXPECT_EQ(panel->GetCustomerUiItem(4), &Card(panel, 1)->gameObject());  // modulo the cards
}

TEST_F(CustomerPanelTest, ClaimSendsTheObjectsInLevelOrderToTheirRequirementsAndRaisesServed) {
    auto* panel = MakePanel();
    const auto customer = Customer(5, {{"Tulip", 9, 1}, {"Rose", 8, 1}});
    // The higher level comes first here, in the board list and in the match list below, so the
    // low-to-high order expected in the event cannot be a leftover of insertion order.
    const auto high = Object("Tulip", 9, 0, 0), low = Object("Rose", 8, 1, 0);
    std::vector<engine::GameObject*> views;
    // Each record gets a view in the scene, since the claim moves the view and not the record.
    // views[0] is the Tulip and views[1] the Rose.
    for (const Record& r : {high, low}) {
        engine::GameObject* go = engine::GameObject::Create("Object");
        auto* view = go->AddComponent<MergeGame::Board::BoardObject>();
        view->_rootTransform = &go->transform();
        r->referenceBoardObject = view;
        views.push_back(go);
    }
    progress->Init({customer});
    board->Init({high, low}, false);
    // Claim delivers what this list holds for the customer. The test fills it directly because it
    // runs no board logic.
    fullMatch->Add(high, customer);
    fullMatch->Add(low, customer);
    panel->SetUp();
    CustomerItem* card = Card(panel, 0);
    ASSERT_TRUE(Shown(card->ClaimButton()));
    // The two targets are set 100 apart, so objects flying to each other's requirement would miss
    // by far more than the tolerance.
    Requirement(card, 0)->transform().SetPosition({-50, 300, 0});
    Requirement(card, 1)->transform().SetPosition({50, 300, 0});
    card->Claim();
    EXPECT_FALSE(Shown(card->ClaimButton()));
    ASSERT_EQ(raised.size(), 1u);
    // The event carries the customer first and the delivered objects second. any_cast throws
    // unless the stored type matches exactly, so this also pins the types that listeners have to
    // ask for.
    EXPECT_EQ(std::any_cast<MergeGame::UserCustomerProgress::Customer>(raised[0][0]), customer);
    EXPECT_EQ(std::any_cast<Objects>(raised[0][1]), (Objects{low, high}));
    // Object i flies to requirement item i (the card lists them lowest level first).
    StepSeconds(0.55);
    const engine::Vec3 toLow = Requirement(card, 0)->transform().position();
    const engine::Vec3 toHigh = Requirement(card, 1)->transform().position();
    EXPECT_NEAR(views[1]->transform().position().x, toLow.x, 1e-3);
    EXPECT_NEAR(views[1]->transform().position().y, toLow.y, 1e-3);
    EXPECT_NEAR(views[0]->transform().position().x, toHigh.x, 1e-3);
    EXPECT_NEAR(views[0]->transform().position().y, toHigh.y, 1e-3);
    card->Claim();  // nothing left on the list: nothing delivered, nothing raised
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(CustomerPanelTest, AnOrderTargetForACustomerNotShownRebuildsOnceThenGivesNone) {
    auto* panel = MakePanel();
    progress->Init({Customer(1, {{"Rose", 8, 2}})});
    panel->SetUp();
    ASSERT_EQ(panel->ManagedCustomers().size(), 1u);
    // The order for two roses makes items 0 and 1. Index 3 is past them and still gives item 1
    // instead of null.
    EXPECT_EQ(panel->GetOrderItemTransform(1, 3), &Requirement(Card(panel, 0), 1)->transform());
    // Only the queue learns of customer 2. SetUp is not called, so the panel has no card for that
    // id when it is asked for a target.
    progress->AddCustomer(Customer(2, {{"Lily", 8, 1}}));
    engine::Transform* target = panel->GetOrderItemTransform(2, 0);
    ASSERT_EQ(panel->ManagedCustomers().size(), 2u);  // rebuilt for the new customer
    EXPECT_EQ(target, &Requirement(Card(panel, 1), 0)->transform());
    // No rebuild can produce a card for an id that is not in the queue, so the answer is null and
    // the cards stay as they were.
    EXPECT_EQ(panel->GetOrderItemTransform(99, 0), nullptr);
    EXPECT_EQ(panel->ManagedCustomers().size(), 2u);
}

TEST_F(CustomerPanelTest, RefreshSetsUpTwoFramesLater) {
    auto* panel = MakePanel();
    progress->Init({Customer(1, {{"Rose", 8, 1}})});
    panel->SetUp();
    progress->AddCustomer(Customer(2, {{"Lily", 8, 1}}));
    panel->Refresh();
    Step();
    // One frame after Refresh the old card still stands alone; the second frame brings the new
    // customer. Code that needs the new cards at once has to call SetUp.
    EXPECT_EQ(ShownIds(panel), (std::vector<int>{1}));
    Step();
    EXPECT_EQ(ShownIds(panel), (std::vector<int>{1, 2}));
}

TEST_F(CustomerPanelTest, AServedCardFliesItsCoinsThenShrinksAwayAndIsDestroyed) {
    auto* panel = MakePanel();
    const auto customer = Customer(4, {{"Rose", 8, 1}}, {55});
    progress->Init({customer});
    panel->SetUp();
    // The panel lets go of the card before its animation ends. This reference turns false when the
    // card is destroyed, where a raw pointer would dangle.
    engine::Ref<CustomerItem> card(Card(panel, 0));
    progress->RemoveCustomer(customer);
    panel->SetUp();
    // The card leaves the managed list at once and its id falls back to 0, but the object lives on
    // to play its exit.
    EXPECT_TRUE(panel->ManagedCustomers().empty());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->CustomerId(), 0);
    // The coin counter is held, so the new amount does not show before the coins reach it.
    EXPECT_TRUE(hudTexts[0]->FreezeUpdateValue());
    // 0.3 s before the flight, then the first coin arrives 0.2 s later.
    StepSeconds(0.45);
    EXPECT_TRUE(hudTexts[0]->FreezeUpdateValue());
    // The pool is looked up by the template, which must be the very object the card was given.
    const auto* pool = MergeGame::MultiplePools::instance()->PoolOf(coinFx);
    ASSERT_TRUE(pool);
    auto* fx = engine::FindObjectOfType<engine::UIParticleAttractor>();
    ASSERT_TRUE(fx);
    // The reward of 55 flies as 55 / 10 = 5 particles.
    EXPECT_EQ(fx->particleCount, 5);
    EXPECT_EQ(fx->attractorTarget.get(), hudIcons[0]);
    // The effect hangs under the panel and not under the card, so the card's shrinking and
    // destruction do not take the coins along.
    EXPECT_EQ(fx->transform().parent(), &panel->transform());
    StepSeconds(0.1);
    // Now 0.55 s have passed, just beyond the first arrival at 0.3 + 0.2 = 0.5 s, so the counter
    // runs again while the card is still at full size.
    EXPECT_FALSE(hudTexts[0]->FreezeUpdateValue());
    EXPECT_NEAR(card->transform().localScale().x, 1, 1e-4);
    // This brings the clock to 2.0 s: 0.3 of delay, 1.2 of flight and 0.5 of shrinking, less the
    // 0.55 already stepped.
    StepSeconds(0.3 + 1.2 - 0.55 + 0.5);  // the whole flight, then the scale tween
    ASSERT_TRUE(card);
    EXPECT_NEAR(card->transform().localScale().x, 0, 1e-3);
    // The card vanishes by its scale; its width has not collapsed.
    EXPECT_GT(card->gameObject().rectTransform()->sizeDelta.x, 1);
    StepSeconds(0.25);
    EXPECT_FALSE(card);
    EXPECT_TRUE(engine::FindObjectOfType<engine::UIParticleAttractor>() == nullptr);  // pooled
}

TEST_F(CustomerPanelTest, CoinParticlesFollowTheRewardsMagnitude) {
    // The counts agree with dividing by a power of ten until at most 10 is left, and lifting a
    // quotient below 5 to 5: 75 / 10 = 7, 250 / 100 = 2 becomes 5, 1000 / 100 = 10. The rewards 0,
    // 9 and 10 need no division and stand as they are. Card and panel each have their own
    // function, and both must give the same numbers.
    const std::pair<int, int> cases[] = {{0, 0},  {9, 9},    {10, 10}, {25, 5},   {55, 5},
                                         {75, 7}, {100, 10}, {250, 5}, {1000, 10}};
    for (const auto& [reward, particles] : cases) {
        EXPECT_EQ(CustomerItem::CalculateCoinCount(reward), particles) << reward;
        EXPECT_EQ(CustomerPanel::CalculateParticleRateOverLifetime(reward), particles) << reward;
    }
}

TEST_F(CustomerPanelTest, TheNotebookFollowsTheTutorialAndCountsTheDaysMissions) {
    auto* panel = MakePanel();
    // The notebook is hidden throughout main step 0, shown in step 1 only while the sub step is 0,
    // and shown from step 2 on whatever the sub step is.
    struct Case {
        int main, sub;
        bool shown;
    } steps[] = {{0, 0, false}, {0, 3, false}, {1, 0, true},
                 {1, 1, false}, {2, 0, true},  {2, 4, true}};
    for (const auto& c : steps) {
        mainStep->SetValue(c.main);
        subStep->SetValue(c.sub);
        panel->SetUp();
        EXPECT_EQ(panel->_missionNoteGroup->activeSelf(), c.shown) << c.main << "." << c.sub;
        EXPECT_EQ(panel->IsShowDailyMissionNote(), c.shown) << c.main << "." << c.sub;
    }
    // The number done is 10 less the customers still queued: 3 left gives 7/10. With 12 left the
    // difference would be -2, and both text and bar stop at 0.
    const std::pair<int, std::string> left[] = {{3, "7/10"}, {0, "10/10"}, {12, "0/10"}};
    for (const auto& [count, text] : left) {
        std::vector<MergeGame::UserCustomerProgress::Customer> queue;
        for (int i = 0; i < count; ++i) queue.push_back(Customer(i + 1, {{"Rose", 8, 1}}));
        progress->Init(queue);
        panel->SetUp();
        EXPECT_EQ(panel->_missionProgressText->text, text);
        EXPECT_FLOAT_EQ(panel->_missionProgressBar->maxValue(), 10);
        EXPECT_FLOAT_EQ(panel->_missionProgressBar->value(), std::max(0, 10 - count));
    }
}

// The grand reward: the day's last customer is served; the customer progress grants the
// reward through its change requests and the panel only presents it.
class GrandRewardTest : public CustomerPanelTest {
protected:
    // Adds the part that grants the reward. The synchronizer listens to the same served event as
    // the fixture, and its three change requests are recorded instead of being carried out.
    void SetUp() override {
        CustomerPanelTest::SetUp();
        GameEventManager::I()->gameObject().AddComponent<CustomGameEventDelegate>();
        engine::GameObject* go = engine::GameObject::Create("CustomerProgress");
        // Inactive while it is wired, for the same reason as the panel: it must find its progress
        // and its events when it starts.
        go->SetActive(false);
        auto* sync = go->AddComponent<MergeGame::CustomerProgressSynchronizer>();
        sync->_currentProgress = progress;
        sync->_userLocalData = std::make_shared<SoSystem::BoolVariable>();
        sync->_userLocalData->SetValue(true);
        sync->_dailyMissionRemainTime = std::make_shared<SoSystem::FloatVariable>();
        sync->_rewardConfigs = merge_support::Rewards(10);
        sync->_onCustomerServed = served;
        sync->_onRequestedChangeCoin = Telling("coin");
        sync->_onRequestedChangeGem = Telling("gem");
        sync->_onRequestedChangeEvergy = Telling("heart");
        go->SetActive(true);
        controller = engine::GameObject::Create("UI")->AddComponent<MergeGame::UIController>();
        controller->_showInitUIFromStart = false;
    }
    std::shared_ptr<SoSystem::GameEvent> Telling(const std::string& name) {
        auto event = std::make_shared<SoSystem::GameEvent>();
        event->Subcribe(SoSystem::GameEvent::Action(this, name, [this, name](const auto& args) {
            // The pointer form of any_cast gives null for a wrong type instead of throwing, so a
            // request with a missing or non-integer amount is recorded as "?" and fails the
            // comparison with a readable text.
            const int* amount = args && !args->empty() ? std::any_cast<int>(&(*args)[0]) : nullptr;
            told.push_back(name + " " + (amount ? std::to_string(*amount) : "?"));
        }));
        return event;
    }
    // The panel on the panel stack, opened, showing the day's last customer, who is then served.
    CustomerPanel* OpenAndServeTheLast() {
        const auto last = Customer(9, {{"Rose", 8, 1}});
        progress->Init({last});
        CustomerPanel* p = MakePanel();
        engine::GameObject& go = p->gameObject();
        go.AddComponent<engine::ui::Canvas>();
        go.AddComponent<engine::ui::CanvasGroup>();
        go.AddComponent<engine::ui::GraphicRaycaster>();
        auto* stack = go.AddComponent<MergeGame::UIPanel>();
        // The stack panel gets one element to open, next to the canvas parts added above, all
        // before Init.
        stack->_elements.emplace_back(engine::GameObject::CreateUI("Window", &go.transform())
                                          ->AddComponent<MergeGame::UIElement>());
        stack->Init(controller);
        p->OpenCustomerPanelIfNeeded();
        // Half a second lets the opening finish, so each test starts from a panel that is fully
        // open.
        StepSeconds(0.5);
        EXPECT_EQ(stack->Status(), MergeGame::UIPanel::PanelStatus::Opened);
        // Raised directly instead of through a card's claim, with the same layout: the customer,
        // then the delivered objects, here none.
        served->Raise(SoSystem::EventArgs{last, Objects{}});
        return p;
    }
    // Not the opposite of AllFrozen: with some counters held and others running, this is true and
    // AllFrozen is false. A test that wants all counters running has to expect this to be false.
    bool AnyFrozen() const {
        for (auto* text : hudTexts)
            if (text->FreezeUpdateValue()) return true;
        return false;
    }
    bool AllFrozen() const {
        for (auto* text : hudTexts)
            if (!text->FreezeUpdateValue()) return false;
        return true;
    }

    // The currency requests in the order they were raised, such as "coin 200". Its size tells
    // whether anything was granted a second time.
    std::vector<std::string> told;
};

TEST_F(GrandRewardTest, TheClaimAllPopupListsTheThreeCurrenciesWhichGrowOnceAndThePanelCloses) {
    using QVXGameEvent::DynamicReward::RewardData;
    auto* popup = QVXGameEvent::DynamicReward::GameEventClaimAllReward::Create(nullptr, 50);
    QVXGameEvent::DynamicReward::GameEventFloatingReward::Create(nullptr, 60);
    CustomerPanel* panel = OpenAndServeTheLast();
    // The grant is complete as soon as the customer is served, before the panel presents anything.
    EXPECT_EQ(told, (std::vector<std::string>{"coin 200", "gem 10", "heart 30"}));
    // Remembered to show later that the presentation adds nothing to the host's own balance.
    const int tileCoins = GameData::GetGem();

    panel->GE_RunDailyMissionRewardClaim();
    // The amounts have already been requested, so the counters are held from the first moment and
    // grow only when the presentation reaches them.
    EXPECT_TRUE(AllFrozen());
    StepSeconds(1.4);
    ASSERT_TRUE(popup->IsShowing());
    EXPECT_EQ(popup->MergedRewardData(),
              (std::vector<RewardData>{{"CoinFromVeradEvezu", 200}, {"Gem", 10}, {"Energy", 30}}));
    EXPECT_EQ(popup->_description->text,
              "Congratulations! You've completed all 10 daily missions. Here's your grand reward!");
    popup->OnClick();
    StepSeconds(2);
    EXPECT_FALSE(AnyFrozen());
    EXPECT_EQ(panel->GetComponent<MergeGame::UIPanel>()->Status(),
              MergeGame::UIPanel::PanelStatus::Closed);
    // The popup and its burst handed the lines to the host, which grants none of them again.
    EXPECT_EQ(told.size(), 3u);
    EXPECT_EQ(GameData::GetGem(), tileCoins);
    // A control for the check above: an unchanged balance would also result if nobody handled
    // rewards, so a reward sent directly has to raise it by 5.
    GameEventExtensions::OnGetRewards(GameEventRewards{{"C", 5}});  // the host is listening
    EXPECT_EQ(GameData::GetGem(), tileCoins + 5);
}

TEST_F(GrandRewardTest, TheEffectPresentationFliesEachCurrencyToItsCounter) {
    CustomerPanel* panel = OpenAndServeTheLast();
    panel->RunDailyMissionRewardClaimed();
    // At 1.9 s the counters are still held. The flights are looked for at 2.05 s and the release
    // at 2.2 s, so a change to these delays shifts all three checks.
    StepSeconds(1.9);
    EXPECT_TRUE(AllFrozen());
    std::vector<engine::UIParticleAttractor*> flights;
    StepSeconds(0.15);
    for (auto* fx : engine::FindObjectsOfType<engine::UIParticleAttractor>()) flights.push_back(fx);
    ASSERT_EQ(flights.size(), 3u);
    std::vector<std::pair<engine::Transform*, int>> seen;
    for (auto* fx : flights) seen.emplace_back(fx->attractorTarget.get(), fx->particleCount);
    // The search promises no order, so both lists are sorted by target pointer before they are
    // compared. That order may differ between runs but is the same for both lists.
    std::sort(seen.begin(), seen.end());
    // 200 / 100 = 2 and 30 / 10 = 3 are lifted to 5, while 10 stays 10.
    std::vector<std::pair<engine::Transform*, int>> expected = {
        {hudIcons[0], 5}, {hudIcons[1], 10}, {hudIcons[2], 5}};  // 200, 10 and 30
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(AllFrozen());
    StepSeconds(0.15);  // the first particles land 0.2 s after the start
    EXPECT_FALSE(AnyFrozen());
    EXPECT_EQ(told.size(), 3u);  // shown only: granted once, by the customer progress
}

TEST_F(GrandRewardTest, WithoutACoinFlightTheOtherCountersStillThawAtTheEnd) {
    CustomerPanel* panel = OpenAndServeTheLast();
    // Taken away after opening, so the coins have no effect to fly and only gems and energy take
    // off.
    panel->_coinFxTemplate = nullptr;
    panel->RunDailyMissionRewardClaimed();
    StepSeconds(2.1);
    EXPECT_EQ(engine::FindObjectsOfType<engine::UIParticleAttractor>().size(), 2u);
    StepSeconds(1.5);
    // By 3.6 s no counter may be held, the coin counter included, although no coin particle ever
    // arrived to release it.
    EXPECT_FALSE(AnyFrozen());
    EXPECT_TRUE(engine::FindObjectsOfType<engine::UIParticleAttractor>().empty());  // pooled
}

}  // namespace
