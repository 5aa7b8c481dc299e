/*
 * Runs the parts that challenge events share against a fake event whose answers are plain public
 * fields. The fixture builds that event and registers one icon prefab for each of two themes. A
 * test then sets fields such as themeIndex or collected and checks what the delegate, the collect
 * result or the cheat field makes of them. The installed delegate and the object pool are reached
 * through static accessors, so the fields and the wiring have to be in place before the step or
 * call that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/events/challenges/ChallengeCollectResult.h"
#include "game/events/challenges/ChallengeGameEventActionDelegate.h"
#include "game/events/framework/GameEventObjectPool.h"
#include "support/EngineFixture.h"

namespace {

using namespace QVXGameEvent;

// A challenge event as the shared parts see it.
class FakeChallenge : public GameEvent {
public:
    // The accessors below hand out the address of this field and of theme and kinds, so a test can
    // compare pointers and see that the caller got the event's own data, not a copy.
    WeeklyChallenge::ConfigData config;
    // The type is qualified because the class also declares a method named ThemeData, which hides
    // the plain type name in this scope.
    QVXGameEvent::ThemeData theme;
    DynamicReward::GameEventRewardTypeList kinds;
    int32_t themeIndex = 0;
    bool showsIcon = true;
    int32_t collected = 0;
    // Keeps the amounts in call order, so input that is read as 0 still leaves an entry.
    std::vector<int32_t> cheats;

    const GameEventInfo& GameEventType() const override {
        return *GameEventConstant::WEEKLY_CHALLENGE;
    }
    void FetchConfig() override {}
    void SetData(const std::string&) override {}
    std::optional<std::string> GetData() override { return std::nullopt; }
    bool IsEnableInHomeUI() override { return true; }
    bool CheckAutoShow(int32_t) override { return false; }

    // From here on nothing is marked override: the shared parts take the event class as a template
    // argument and can find these methods by name.
    const QVXGameEvent::ThemeData* ThemeData() { return &theme; }
    const ChallengeConfigData* ConfigData() { return &config; }
    const DynamicReward::GameEventRewardTypeList* GameEventRewardTypeList() { return &kinds; }
    void UpdateTimeLeft(engine::ui::Text* text) { text->text = "1d 02h 03m"; }
    int32_t ThemeIndex() const { return themeIndex; }
    bool CanShowGameplayIcon() const { return showsIcon; }
    int32_t CurrentObjectCollectedForGameEventElement() const { return collected; }
    void CheatIncreaseProgress(int32_t amount) { cheats.push_back(amount); }
};

using Delegate = ChallengeGameEventActionDelegate<FakeChallenge>;
using CollectResult = ChallengeCollectResult<0, FakeChallenge>;

// Every test gets a fresh fixture and so a fresh event, which means field changes made by one test
// do not reach the next.
class SharedParts : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        event = engine::GameObject::Create("Weekly")->AddComponent<FakeChallenge>();
        event->TemplateFolderPath = "Events/WC/Templates";
        event->ConfigFilesFolderPath = "Events/WC/Configs";
        // For theme 1 this registers "Events/WC/Templates/Theme1/CollectResultIcon_Variant" with a
        // prefab named "Icon1". Themes above 1 have no icon here, so a test that shows an icon
        // must keep themeIndex at 0 or 1.
        for (int theme : {0, 1}) {
            engine::Resources::RegisterPrefab(
                "Events/WC/Templates/Theme" + std::to_string(theme) + "/CollectResultIcon_Variant",
                engine::Prefab("Icon" + std::to_string(theme), [](engine::GameObject& root) {
                    auto* icon = root.AddComponent<WeeklyChallenge::ResultIcon>();
                    // The prefix goes in front of the number: three objects read "x3".
                    icon->prefix = "x";
                    auto* label = engine::GameObject::Create("Quantity");
                    label->transform().SetParent(&root.transform(), false);
                    icon->quantity = label->AddComponent<engine::ui::Text>();
                }));
        }
    }
    // Builds a new result on its own object, so no icon carries over from an earlier one. The
    // layout element goes on first and is already there when the result component is added.
    CollectResult* MakeResult() {
        auto* go = engine::GameObject::Create("CollectResult");
        go->AddComponent<engine::ui::LayoutElement>();
        auto* result = go->AddComponent<CollectResult>();
        result->GameEvent(event);
        return result;
    }
    FakeChallenge* event = nullptr;
};

TEST_F(SharedParts, TheDelegateServesTheEventItIsWiredTo) {
    auto* owner = engine::GameObject::Create("Delegate");
    auto* d = owner->AddComponent<Delegate>();
    // Wired before the first step, so the delegate already has its event when the facade installs
    // it.
    d->gameEvent = event;
    auto* facade =
        engine::GameObject::Create("Facade")->AddComponent<WeeklyChallenge::ActionDelegate>();
    // The facade is given the GameObject, yet Installed() is expected to return the Delegate
    // component that sits on it.
    facade->actionDelegateObject = engine::Ref<engine::GameObject>(owner);
    Step();
    ASSERT_EQ(WeeklyChallenge::ActionDelegate::Installed(), d);

    // Theme 2 has no prefab in the fixture; that does no harm because this test asks for paths and
    // loads nothing.
    event->themeIndex = 2;
    EXPECT_EQ(WeeklyChallenge::ActionDelegate::ThemeIndex(), 2);
    EXPECT_EQ(WeeklyChallenge::ActionDelegate::ConfigData(), &event->config);
    EXPECT_EQ(WeeklyChallenge::ActionDelegate::ThemeData(), &event->theme);
    // A template path gets the folder in front and "_Variant" behind, while a config path gets the
    // folder alone.
    EXPECT_EQ(*WeeklyChallenge::ActionDelegate::GetVariantTemplatePath("Theme2/OfferButton"),
              "Events/WC/Templates/Theme2/OfferButton_Variant");
    EXPECT_EQ(*WeeklyChallenge::ActionDelegate::GetConfigFilePath("ConfigData"),
              "Events/WC/Configs/ConfigData");
    engine::ui::Text text;
    WeeklyChallenge::ActionDelegate::UpdateTimeLeft(&text);
    EXPECT_EQ(text.text, "1d 02h 03m");

    // One wrapper for every caller, around the event's list.
    const auto* first = d->GameEventRewardTypeList();
    EXPECT_EQ(d->GameEventRewardTypeList(), first);
    // Added after the wrapper was fetched: finding "C" through the old pointer shows that the
    // wrapper reads the event's live list and not a snapshot.
    event->kinds.DynamicRewards.push_back(
        {"C", std::make_shared<engine::Sprite>(engine::Sprite{"coin", "Icons/coin", 8, 8}), "+"});
    EXPECT_NE(first->GetSpriteByName("C"), nullptr);

    // The event has no sound list: playing and stopping reach nothing and change nothing.
    ASSERT_EQ(event->AudioSystem(), nullptr);
    d->PlayAudio("StartMainPopup_Theme0", true);
    d->StopAudio("StartMainPopup_Theme0");
    EXPECT_EQ(event->AudioSystem(), nullptr);
}

TEST_F(SharedParts, TheCollectResultShowsOnlyALevelsTakenObjects) {
    struct Case {
        const char* name;
        bool showsIcon;
        int32_t collected;
        bool shown;
        std::string text;
        bool iconMade;
    };
    // The rows separate two reasons for showing nothing: a level without icons never makes one,
    // while a level with icons but none taken makes the icon and hides its label.
    const std::vector<Case> cases{
        {"no icons in the level", false, 0, false, "", false},
        {"icons but none taken", true, 0, false, "", true},
        {"three taken", true, 3, true, "x3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CollectResult* result = MakeResult();
        // Set before OnShow, which decides from these values whether to make an icon and whether
        // to show it.
        event->showsIcon = c.showsIcon;
        event->collected = c.collected;
        EXPECT_EQ(result->OnShow(), c.shown);
        EXPECT_EQ(result->InLayout(), c.shown);
        // An assertion, not an expectation, because the lines below dereference the icon.
        ASSERT_EQ(result->Icon() != nullptr, c.iconMade);
        // Out of the layout the node still draws where it lies, so its icon must draw nothing.
        if (c.iconMade) {
            EXPECT_EQ(result->Icon()->quantity->gameObject().activeSelf(), c.shown);
        }
        if (c.shown) {
            EXPECT_EQ(result->Icon()->quantity->text, c.text);
            EXPECT_EQ(result->Icon()->GetQuantity(), c.collected);
        }
    }
}

TEST_F(SharedParts, ANewThemeReplacesTheIconAndTheOldGoesBackToThePool) {
    CollectResult* result = MakeResult();
    event->collected = 2;
    ASSERT_TRUE(result->OnShow());
    // A Ref and not a raw pointer, so the check near the end can tell whether the object still
    // exists after it was replaced.
    engine::Ref<engine::GameObject> oldIcon(&result->Icon()->gameObject());
    EXPECT_EQ(oldIcon->name(), "Icon0(Clone)");
    EXPECT_EQ(oldIcon->transform().parent(), &result->transform());

    result->OnHide();
    // Hiding keeps the icon attached and just clears it: the count drops to 0 and the label is
    // switched off.
    EXPECT_EQ(result->Icon()->GetQuantity(), 0);
    EXPECT_FALSE(result->Icon()->quantity->gameObject().activeSelf());

    ASSERT_TRUE(result->OnShow());
    EXPECT_EQ(&result->Icon()->gameObject(), oldIcon.get()) << "same theme, same instance";

    // Changing the theme does nothing by itself; the swap is expected at the next OnShow.
    event->themeIndex = 1;
    event->collected = 4;
    ASSERT_TRUE(result->OnShow());
    EXPECT_EQ(result->Icon()->gameObject().name(), "Icon1(Clone)");
    EXPECT_EQ(result->Icon()->quantity->text, "x4");
    ASSERT_TRUE(oldIcon);
    // The old icon went back to the pool instead of being destroyed: the object is alive, inactive
    // and no longer counted as spawned.
    EXPECT_FALSE(GameEventObjectPool::Instance()->IsSpawned(oldIcon.get()));
    EXPECT_FALSE(oldIcon->activeSelf());
}

TEST_F(SharedParts, TheCheatFieldReadsPlainNumbersOnly) {
    auto* cheat = engine::GameObject::Create("Cheat")
                      ->AddComponent<ChallengeCheatIncreaseProgress<FakeChallenge>>();
    cheat->gameEvent = event;
    cheat->increaseProgressInputField =
        engine::GameObject::Create("Field")->AddComponent<engine::ui::Text>();
    for (const char* text : {"12", "x", " -3 ", "+7", "", "1.5", "99999999999"}) {
        cheat->increaseProgressInputField->text = text;
        cheat->IncreaseProgress();
    }
    // Seven texts give seven calls, since unreadable text arrives as 0 instead of being dropped.
    // Spaces around a number and a leading plus are accepted, "1.5" is not cut to 1, and
    // 99999999999 does not fit in 32 bits, so it also becomes 0.
    EXPECT_EQ(event->cheats, (std::vector<int32_t>{12, 0, -3, 7, 0, 0, 0}));
}

}  // namespace
