/*
 * Checks the daily mission panel, the panel that sells an album slot, the top bar's countdown
 * group and the layouts that build them. The earlier tests create bare UI objects and set the
 * panels' fields by hand; the last two take the panels from MergePanelLayouts and check positions
 * and button paths. A test fills the shared data objects a panel reads, calls the panel or clicks
 * a button, then reads back texts, scales, events and panel statuses. Step and StepSeconds advance
 * the engine between these points, so tweens and closings can be looked at part-way through.
 */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/merge/core/ui/DailyMissionPanel.h"
#include "game/merge/core/ui/MergePanelLayouts.h"
#include "game/merge/core/ui/OutOfAlbumSlotPanel.h"
#include "game/merge/core/ui/TopPanel.h"
#include "game/merge/core/ui/UIController.h"
#include "game/merge/core/ui/UIElement.h"
#include "game/merge/core/ui/UIPanel.h"
#include "support/EngineFixture.h"

namespace {

using Status = MergeGame::UIPanel::PanelStatus;

class MergePanelsTest : public testing_support::EngineFixture {
protected:
    // Creates a UI child under parent and returns the component added to it, so a panel's field
    // can be wired in one line. parent must not be null, since its transform is taken at once.
    template <class T>
    T* UI(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::CreateUI(name, &parent->transform())->AddComponent<T>();
    }
    // The starting value is set without notifying. Tests that want a panel to react later call
    // SetValue instead.
    static std::shared_ptr<SoSystem::IntegerVariable> Int(int value) {
        auto v = std::make_shared<SoSystem::IntegerVariable>();
        v->SetValueWithoutNotify(value);
        return v;
    }
};

// ---------------------------------------------------------------------------------------------
// Daily missions

class DailyMissionPanelTest : public MergePanelsTest {
protected:
    // Wires the fields the panel uses by hand. The panel sits on the canvas root itself, and the
    // three amount texts are children of the detail group, so they scale with it. The progress and
    // reward objects are still without content here: a test calls Queue before it uses the panel.
    void SetUp() override {
        MergePanelsTest::SetUp();
        auto* root = engine::GameObject::CreateUI("Canvas");
        root->AddComponent<engine::ui::Canvas>();
        panel = root->AddComponent<MergeGame::DailyMissionPanel>();
        panel->_customerProgress = std::make_shared<MergeGame::UserCustomerProgress>();
        panel->_rewardConfigs = std::make_shared<MergeGame::RewardConfigs>();
        panel->_openRewardDetailButton = UI<engine::ui::Button>("OpenRewardDetailButton", root);
        panel->_progressSlider = UI<engine::ui::Slider>("ProgressSlider", root);
        panel->_instructionText = UI<engine::ui::Text>("InstructionText", root);
        panel->_progressText = UI<engine::ui::Text>("ProgressText", root);
        panel->_rewardDetailGroup =
            engine::GameObject::CreateUI("RewardDetailGroup", &root->transform());
        panel->_coinText = UI<engine::ui::Text>("CoinText", panel->_rewardDetailGroup.get());
        panel->_gemText = UI<engine::ui::Text>("GemText", panel->_rewardDetailGroup.get());
        panel->_energyText = UI<engine::ui::Text>("EnergyText", panel->_rewardDetailGroup.get());
    }
    // The queue holds the customers still to be served, so the missions done are the cap less the
    // queue: 3 customers with a cap of 10 give 7 done. The three rewards are coins, gems and
    // energy in that order. Calling it again replaces both the queue and the cap, which the
    // progress cases rely on.
    void Queue(int customers, int cap) {
        std::vector<MergeGame::UserCustomerProgress::Customer> queue;
        for (int i = 0; i < customers; ++i)
            queue.push_back(std::make_shared<MergeGame::CustomerDescription>());
        panel->_customerProgress->Init(queue);
        panel->_rewardConfigs->Init({}, {}, {200, 10, 30}, cap);
    }
    // Reads x alone, which is enough because the tests set the same scale on the three axes.
    float DetailScale() const { return panel->_rewardDetailGroup->transform().localScale().x; }
    MergeGame::DailyMissionPanel* panel = nullptr;
};

// The done count is the cap less the queued customers and does not go below zero.
TEST_F(DailyMissionPanelTest, ProgressCountsTheMissionsDoneOfTheDaysCap) {
    struct Case {
        int queued, cap;
        const char* progress;
        float slider;
    };
    // 10 - 3 gives 7 and 12 - 0 gives the full 12. With 11 queued against a cap of 10 the
    // difference would be -1, and the panel must show 0 in both the text and the slider.
    for (const Case c : {Case{3, 10, "7/10", 7}, Case{10, 10, "0/10", 0}, Case{11, 10, "0/10", 0},
                         Case{0, 12, "12/12", 12}}) {
        SCOPED_TRACE(c.progress);
        Queue(c.queued, c.cap);
        // Switched off first, so the last check of the loop shows that SetUp itself turns the
        // button back on.
        panel->_openRewardDetailButton->SetInteractable(false);
        panel->SetUp();
        EXPECT_EQ(panel->_progressText->text, c.progress);
        // The slider runs up to the cap, so its value is the mission count itself and not a
        // fraction from 0 to 1.
        EXPECT_FLOAT_EQ(panel->_progressSlider->maxValue(), static_cast<float>(c.cap));
        EXPECT_FLOAT_EQ(panel->_progressSlider->value(), c.slider);
        EXPECT_EQ(panel->_instructionText->text,
                  "Complete " + std::to_string(c.cap) + " missions to earn rewards");
        EXPECT_TRUE(panel->_openRewardDetailButton->interactable());
    }
}

// Follows one whole cycle: the detail opens by scaling up, waits for a press, scales down to zero,
// and only then frees the button that opens it.
TEST_F(DailyMissionPanelTest, TheRewardDetailOpensFromItsScaleAndClosesAtTheNextPress) {
    Queue(3, 10);
    // Starting at 0.4 and not at 0 shows that the tween's length depends on the distance left to
    // cover.
    panel->_rewardDetailGroup->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
    panel->ShowRewardDetail();
    EXPECT_EQ(panel->_coinText->text, "+200");
    EXPECT_EQ(panel->_gemText->text, "+10");
    EXPECT_EQ(panel->_energyText->text, "+30");
    // The button stays off from the opening until the closing has ended, so a second press cannot
    // start another opening over the running one.
    EXPECT_FALSE(panel->_openRewardDetailButton->interactable());
    StepSeconds(0.12);
    // The opening lasts (1 - 0.4) x 0.3 = 0.18 s (out-back: it overshoots on the way).
    EXPECT_GT(std::abs(DetailScale() - 1.0f), 1e-3f);
    // 0.22 s have passed by now, beyond the 0.18 s the opening needs, so the scale has settled at
    // exactly 1.
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(DetailScale(), 1.0f);
    StepSeconds(1);  // stays open until a press
    EXPECT_FLOAT_EQ(DetailScale(), 1.0f);

    // The press lands at a plain screen position rather than on a named button: the wait is for a
    // touch, not for a click on one control.
    engine::InputInjector::PointerDown({10, 10});
    StepSeconds(0.2);
    EXPECT_GT(DetailScale(), 0.0f);  // the closing lasts 1 x 0.3 s
    EXPECT_FALSE(panel->_openRewardDetailButton->interactable());
    // 0.35 s after the press the 0.3 s closing is over, and the button can be used again.
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(DetailScale(), 0.0f);
    EXPECT_TRUE(panel->_openRewardDetailButton->interactable());
    // Lets go of the injected pointer so that the press does not stay held past the end of the
    // test.
    engine::InputInjector::PointerUp();
    Step();
}

// After ResetState a press must no longer close the detail. The button also stays off, because it
// is the closing that turns it on again.
TEST_F(DailyMissionPanelTest, ResetStateCancelsTheTouchWait) {
    Queue(3, 10);
    // At full scale the opening has no distance to cover, (1 - 1) x 0.3 = 0 s, so one step is
    // enough to reach the wait for a press.
    panel->_rewardDetailGroup->transform().SetLocalScale({1, 1, 1});
    panel->ShowRewardDetail();
    Step();
    panel->ResetState();
    engine::InputInjector::PointerDown({10, 10});
    // Longer than the 0.3 s a closing takes, so a closing that had started would have brought the
    // scale to 0 by now.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(DetailScale(), 1.0f);
    EXPECT_FALSE(panel->_openRewardDetailButton->interactable());
    engine::InputInjector::PointerUp();
    Step();
}

// ---------------------------------------------------------------------------------------------
// Album slot and top bar

TEST_F(MergePanelsTest, BuyingAnAlbumSlotNeedsTheWholePriceInGems) {
    auto* ui = engine::GameObject::Create("UI")->AddComponent<MergeGame::UIController>();
    // Keeps the controller from opening panels by itself; the test opens its one panel explicitly.
    ui->_showInitUIFromStart = false;
    auto* go = engine::GameObject::CreateUI("OutOfAlbumSlotPanel");
    go->AddComponent<engine::ui::Canvas>();
    go->AddComponent<engine::ui::CanvasGroup>();
    go->AddComponent<engine::ui::GraphicRaycaster>();
    auto* uiPanel = go->AddComponent<MergeGame::UIPanel>();
    // A panel needs at least one element before it will open, so a bare one is added.
    uiPanel->_elements.emplace_back(UI<MergeGame::UIElement>("Window", go));
    auto* offer = go->AddComponent<MergeGame::OutOfAlbumSlotPanel>();
    offer->_collection = std::make_shared<MergeGame::FlowerCollection>();
    // The initial slot count is set before FirstTimeInit, which makes it the starting capacity of
    // 5.
    offer->_collection->SetInitialSlot(5);
    offer->_collection->FirstTimeInit();
    // The first extra slot costs the base of 50, and each one bought adds 25, so the price after
    // one purchase is 50 + 25 = 75.
    offer->_collection->SetSlotBaseCost(50);
    offer->_collection->SetSlotExtraCostMultiplier(25);
    // One gem short of the price of 50.
    offer->_userGem = Int(49);
    offer->_onRequestedChangeGem = std::make_shared<SoSystem::GameEvent>();
    offer->_onInsufficientGem = std::make_shared<SoSystem::GameEvent>();
    std::vector<int> changes;
    int insufficient = 0;
    // Records the amount of each requested change. any_cast throws if the first argument is not an
    // int, so a change of the event's payload type fails the test.
    offer->_onRequestedChangeGem->Subcribe(SoSystem::GameEvent::Action(
        this, "gem", [&](const std::optional<SoSystem::EventArgs>& args) {
            changes.push_back(std::any_cast<int>((*args)[0]));
        }));
    offer->_onInsufficientGem->Subcribe(SoSystem::GameEvent::Action(
        this, "short", [&](const std::optional<SoSystem::EventArgs>&) { ++insufficient; }));
    uiPanel->Init(ui);
    uiPanel->Open();
    Step(2);
    ASSERT_EQ(uiPanel->Status(), Status::Opened);

    // With 49 gems the shortage event is raised, and nothing else may change: no gem request, no
    // new slot, and the panel stays open for another try.
    offer->PurschaseAlbumSlot();
    EXPECT_EQ(insufficient, 1);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(offer->_collection->Capacity(), 5);
    EXPECT_EQ(uiPanel->Status(), Status::Opened);

    // Exactly the price is enough, so the comparison must accept equality.
    offer->_userGem->SetValue(50);
    offer->PurschaseAlbumSlot();
    EXPECT_EQ(insufficient, 1);
    // The cost is asked for as a signed change, -50, through the event.
    EXPECT_EQ(changes, (std::vector<int>{-50}));
    EXPECT_EQ(offer->_collection->Capacity(), 6);
    EXPECT_EQ(offer->_collection->CollectionSlotCost(), 75);
    // Closing takes the panel off the controller's stack at once, while its status still says it
    // is closing.
    EXPECT_EQ(uiPanel->Status(), Status::IsClosing);
    EXPECT_EQ(ui->ShowingPanelCount(), 0);
}

// The countdown makes sense only below the cap, so both parts of the group are active exactly
// while hearts < cap.
TEST_F(MergePanelsTest, TheCountDownGroupShowsOnlyWhileHeartsRegenerate) {
    auto* bar = engine::GameObject::CreateUI("TopPanel");
    auto* part1 = engine::GameObject::CreateUI("CountDownIcon", &bar->transform());
    auto* part2 = engine::GameObject::CreateUI("CountDownText", &bar->transform());
    auto* top = bar->AddComponent<MergeGame::TopPanel>();
    top->_greenHeartCountGroup = {part1, part2};
    top->_greenHeart = Int(99);
    top->_freeGreenHeartCap = Int(100);
    top->SetEnabled(false);
    top->SetEnabled(true);  // subscribes and shows the state at once
    // Inside this test the name hides the fixture's Step function. None is needed: a change of the
    // variable reaches the group within SetValue.
    struct Step {
        int hearts;
        bool shown;
    };
    // The limit is strict: 99 of 100 shows the group, while 100 and anything above, such as 250,
    // hides it. The case of 40 shows that it comes back after having been hidden.
    for (const Step s : {Step{99, true}, Step{100, false}, Step{250, false}, Step{40, true}}) {
        SCOPED_TRACE(s.hearts);
        top->_greenHeart->SetValue(s.hearts);
        EXPECT_EQ(part1->activeSelf(), s.shown);
        EXPECT_EQ(part2->activeSelf(), s.shown);
    }
    // The last case left the group shown at 40 hearts. If the panel still listened, the value of
    // 100 would hide it.
    top->SetEnabled(false);
    top->_greenHeart->SetValue(100);
    EXPECT_TRUE(part1->activeSelf());  // no longer followed
}

// ---------------------------------------------------------------------------------------------
// The built layouts

// The day's reward detail names no currency in its texts ("+200"): each amount stands just right
// of its currency's picture, on its row, inside the detail.
TEST_F(MergePanelsTest, EachAmountOfTheDaysRewardStandsBesideItsCurrency) {
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    auto* daily = MergeGame::MergePanelLayouts::BuildDailyMissionPanel(canvas->transform());
    daily->_rewardDetailGroup->transform().SetLocalScale({1, 1, 1});  // as the detail shows
    // Gives left, bottom, right and top in world space, taken from two opposite corners of the
    // rectangle.
    auto box = [](const engine::GameObject& go) {
        engine::Vec3 c[4];
        go.rectTransform()->GetWorldCorners(c);
        return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    const auto group = box(*daily->_rewardDetailGroup);
    // Listed from left to right, an order the loop needs because each picture is compared with the
    // amount before it.
    const struct {
        engine::ui::Text* amount;
        const char* icon;
        const char* sprite;
    } amounts[] = {{daily->_coinText.get(), "CoinIcon", "Sprites/UI/coin"},
                   {daily->_gemText.get(), "GemIcon", "Sprites/Merge/Icons/Gem"},
                   {daily->_energyText.get(), "EnergyIcon", "Sprites/UI/green_heart"}};
    // Starts at the detail's left edge, so the first picture is also held inside the group.
    float previousRight = group[0];
    for (const auto& a : amounts) {
        SCOPED_TRACE(a.icon);
        ASSERT_TRUE(a.amount);
        engine::GameObject* icon = engine::GameObject::Find(
            std::string("Canvas/DailyMissionPanel/Window/RewardDetailGroup/") + a.icon);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->GetComponent<engine::ui::Image>()->sprite.path, a.sprite);
        const auto i = box(*icon), t = box(a.amount->gameObject());
        EXPECT_GE(i[0], previousRight) << "it reaches into the amount before it";
        EXPECT_LE(i[2], t[0]) << "the picture runs into its amount";
        EXPECT_LT(t[0] - i[2], 20) << "the amount stands apart from its picture";
        // Equal vertical centres put the picture and its amount on one row even if their heights
        // differ.
        EXPECT_FLOAT_EQ((i[1] + i[3]) / 2, (t[1] + t[3]) / 2);
        // The left side is already covered by previousRight; this holds the picture's bottom and
        // top and the amount's right edge inside the detail.
        EXPECT_TRUE(i[1] >= group[1] && i[3] <= group[3] && t[2] <= group[2]);
        previousRight = t[2];
    }
}

// Runs the built panels together on one controller, with clicks sent to their buttons by object
// path. Renaming an object in a layout therefore breaks this test.
TEST_F(MergePanelsTest, TheBuiltPopupsOpenOnTheStackAndTheirButtonsWork) {
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::GraphicRaycaster>();
    auto* ui = engine::GameObject::Create("UI")->AddComponent<MergeGame::UIController>();
    ui->_showInitUIFromStart = false;
    auto* top = MergeGame::MergePanelLayouts::BuildTopPanel(canvas->transform());
    auto* daily = MergeGame::MergePanelLayouts::BuildDailyMissionPanel(canvas->transform());
    auto* offer = MergeGame::MergePanelLayouts::BuildOutOfAlbumSlotPanel(canvas->transform());
    ASSERT_TRUE(top && daily && offer);
    EXPECT_EQ(top->_greenHeartCountGroup.size(), 1u);
    for (const char* path : {"Canvas/TopPanel/CountDownGroup/CountDownText",
                             "Canvas/DailyMissionPanel/Window/ProgressText",
                             "Canvas/DailyMissionPanel/Window/RewardDetailGroup/EnergyText"})
        EXPECT_TRUE(engine::GameObject::Find(path)) << path;

    // The data comes from the test. The progress object is never given a queue, so no customer is
    // left and a cap of 5 reads as 5/5.
    daily->_customerProgress = std::make_shared<MergeGame::UserCustomerProgress>();
    daily->_rewardConfigs = std::make_shared<MergeGame::RewardConfigs>();
    daily->_rewardConfigs->Init({}, {}, {200, 10, 30}, 5);
    offer->_collection = std::make_shared<MergeGame::FlowerCollection>();
    offer->_collection->SetInitialSlot(5);
    offer->_collection->FirstTimeInit();
    offer->_collection->SetSlotBaseCost(50);
    // 80 gems cover the slot's base cost of 50.
    offer->_userGem = Int(80);
    auto* dailyPanel = daily->GetComponent<MergeGame::UIPanel>();
    auto* offerPanel = offer->GetComponent<MergeGame::UIPanel>();
    dailyPanel->Init(ui);
    offerPanel->Init(ui);

    dailyPanel->Open();  // sets itself up as it opens
    StepSeconds(0.4);
    ASSERT_EQ(dailyPanel->Status(), Status::Opened);
    EXPECT_EQ(daily->_progressText->text, "5/5");
    ASSERT_TRUE(Click("Canvas/DailyMissionPanel/Window/OpenRewardDetailButton"));
    StepSeconds(0.4);
    EXPECT_EQ(daily->_coinText->text, "+200");

    // Opens over the daily panel, which stays open beneath it.
    offerPanel->Open();
    StepSeconds(0.4);
    ASSERT_TRUE(ui->IsOnTop(offerPanel));
    ASSERT_TRUE(Click("Canvas/OutOfAlbumSlotPanel/Window/BuyButton"));
    // The slot is added within the click; the panel's closing takes longer and is checked after
    // the wait.
    EXPECT_EQ(offer->_collection->Capacity(), 6);
    StepSeconds(0.4);
    EXPECT_EQ(offerPanel->Status(), Status::Closed);
    // Once the offer has closed, the daily panel is the top one again and its own close button can
    // be used.
    EXPECT_TRUE(ui->IsOnTop(dailyPanel));
    ASSERT_TRUE(Click("Canvas/DailyMissionPanel/Window/CloseButton"));
    StepSeconds(0.4);
    EXPECT_EQ(dailyPanel->Status(), Status::Closed);
    EXPECT_EQ(ui->ShowingPanelCount(), 0);
}

}  // namespace
