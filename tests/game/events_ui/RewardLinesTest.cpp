/*
 * Checks how reward lines are formatted, merged and drawn by an item, and how the inline icon
 * asset is read. The plain tests work on values alone, while the RewardUi tests first need an
 * event or an element pointed at the framework's folders, since the kind list and the icon asset
 * are loaded through that element. A line's name decides much of the outcome: it selects prefix,
 * sprite and time format. A name the list does not know is dropped by a merge but still drawn by
 * an item, without a sprite.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/framework/ui/GameEventSpriteAssetGenerator.h"
#include "game/events/framework/ui/GameEventTemplates.h"
#include "game/events/framework/ui/RewardData.h"
#include "game/events/framework/ui/RewardItem.h"
#include "tests/game/events_ui/EventUiKit.h"

namespace {

using namespace QVXGameEvent::DynamicReward;
using events_ui::EventUiFixture;

// In these rows a unit that is zero is left out, so 1441 minutes, one day and one minute, reads
// 1d1m with no 0h between. Zero and negative durations give an empty text, which a caller that
// puts a plus sign in front has to expect.
TEST(RewardLines, DurationTexts) {
    const struct {
        int minutes;
        const char* text;
    } cases[] = {{90, "1h30m"},  {1500, "1d1h"}, {60, "1h"}, {0, ""},     {1, "1m"},
                 {1441, "1d1m"}, {2880, "2d"},   {-5, ""},   {59, "59m"}, {1439, "23h59m"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(GetFormatTime(c.minutes), c.text);
    }
}

TEST(RewardLines, TextFormAndTimedNames) {
    EXPECT_EQ(RewardData("C", 100).ToString(), "C,100, False");
    // The hint does not appear in the text form: this line is built with x, yet prints just the
    // name, the amount and the flag.
    EXPECT_EQ(RewardData("ETime", 15, true, "x").ToString(), "ETime,15, True");
    EXPECT_TRUE(RewardData("MTime", 1).IsTimed());
    EXPECT_FALSE(RewardData("time", 1).IsTimed());  // case-sensitive
    // The amount shown is the second argument, not the line's own 90; the line supplies the name
    // that selects the format. So 180 becomes 3h for ETime and stays 180 for C.
    EXPECT_EQ(PlusQuantityText(RewardData("ETime", 90), 180), "+3h");
    EXPECT_EQ(PlusQuantityText(RewardData("C", 90), 180), "+180");
}

TEST(RewardLines, KindListLookups) {
    GameEventRewardTypeList list;
    std::string error;
    // This is valid JSON without the expected content, so Parse has to refuse it and explain
    // itself in the error text. The same list object is then filled by the good input.
    ASSERT_FALSE(GameEventRewardTypeList::Parse("{\"x\": 1}", list, &error));
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(GameEventRewardTypeList::Parse(events_ui::kKinds, list, &error));
    ASSERT_EQ(list.DynamicRewards.size(), 6u);
    EXPECT_EQ(list.GetRewardPrefixByName("H"), "x");
    // An unknown name gives an empty prefix instead of an error, so a caller that must tell a
    // wrong name from a kind without a prefix needs IsValidReward.
    EXPECT_EQ(list.GetRewardPrefixByName("Nope"), "");
    EXPECT_TRUE(list.IsValidReward("NoIcon"));
    EXPECT_FALSE(list.IsValidReward("c"));
    // A kind without a sprite never matches a sprite name, not even the empty one.
    EXPECT_EQ(list.GetSpriteBySpriteName(""), nullptr);
    EXPECT_EQ(list.GetRewardBySpriteName(""), nullptr);
    EXPECT_EQ(list.GetSpriteByName("NoIcon"), nullptr);
}

class RewardUi : public EventUiFixture {};

// Lines are dropped by their total, not one by one: H with 2 and -2 sums to 0 and vanishes, while
// the two Pearl lines give 2 + 3 = 5. Pearl keeps the hint of its hinted line, but the hint on H
// is lost, because H is not an event item.
TEST_F(RewardUi, MergingSumsByNameEventItemsFirstThenTheListOrder) {
    MakeEvent();
    auto* element = engine::GameObject::Create("Element")->AddComponent<GameEventElement>();
    // Has to precede Load, which is handed this element to find the kind list.
    GameEventTemplates::UseFrameworkFolders(*element);
    const auto* list = GameEventRewardTypeList::Load(*element);
    ASSERT_NE(list, nullptr);
    const struct {
        const char* name;
        std::vector<RewardData> in;
        std::vector<RewardData> out;
    } cases[] = {
        {"one name twice", {{"C", 100}, {"C", 50}}, {{"C", 150}}},
        {"input order does not matter",
         {{"ETime", 30}, {"H", 3}, {"C", 5}},
         {{"C", 5}, {"H", 3}, {"ETime", 30}}},
        {"zero, negative totals and unknown names are dropped",
         {{"C", 0}, {"H", 2}, {"H", -2}, {"Unknown", 9}, {"Gold", 4}},
         {{"Gold", 4}}},
        {"event items lead and keep their double-collect hints",
         {{"C", 10}, {"Pearl", 2, true, "pearlGold"}, {"Pearl", 3}, {"H", 1, true, "x"}},
         {{"Pearl", 5, true, "pearlGold"}, {"C", 10}, {"H", 1}}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MergeRewardLines(c.in, list), c.out);
    }
}

TEST_F(RewardUi, ItemShowsPrefixQuantityDurationAndMarkers) {
    MakeEvent();
    GameEventTemplates::Register();
    auto prefab =
        engine::Resources::Load<engine::Prefab>("GameEvent/Templates/GE_RewardItem_Variant");
    ASSERT_TRUE(prefab);
    auto* item = engine::GameObject::Instantiate(*prefab)->GetComponent<RewardItem>();
    ASSERT_NE(item, nullptr);
    item->centerWhenNoPrefix = true;
    // The item has to remember 24 as the text's resting place: the Gold row moves it to 0, and the
    // C row right after expects 24 again.
    item->textQuantity->rectTransform()->SetAnchoredPosition({24, -70});

    // A timed line turns the loop marker on, unless it carries a double-collect hint, which swaps
    // the icon and shows the tag instead. A duration of 0 leaves a lone plus sign, since its
    // formatted time is empty.
    const struct {
        RewardData line;
        const char* text;
        const char* icon;
        bool loop, tag;
        float textX;
    } cases[] = {
        {{"H", 3}, "x3", "Icons/hint", false, false, 24},
        {{"ETime", 1500}, "+1d1h", "Icons/clock", true, false, 24},
        {{"ETime", 1500, true, "doubleclock"}, "+1d1h", "Icons/doubleclock", false, true, 24},
        {{"ETime", 0}, "+", "Icons/clock", true, false, 24},
        {{"Gold", 12}, "12", "Icons/gold", false, false, 0},     // no prefix: centred
        {{"C", 1200}, "+1200", "Icons/coin", false, false, 24},  // and back
        {{"Pearl", 2}, "2", "Icons/pearl", false, false, 0},     // the event's own sprite
        {{"Nope", 5}, "5", "", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.ToString());
        // One item serves all rows, so its icon is tilted before each call to prove that InitUI
        // itself turns it back to 0.
        item->imageIcon->transform().SetLocalEulerAngles({0, 0, 30});
        item->InitUI(c.line);
        EXPECT_EQ(item->textQuantity->text, c.text);
        EXPECT_EQ(item->imageIcon->sprite.path, c.icon);
        EXPECT_EQ(item->loopIcon->gameObject().activeSelf(), c.loop);
        EXPECT_EQ(item->tagIcon->gameObject().activeSelf(), c.tag);
        EXPECT_FLOAT_EQ(item->textQuantity->rectTransform()->anchoredPosition.x, c.textX);
        EXPECT_NEAR(item->imageIcon->transform().localEulerAngles().z, 0, 1e-3);
    }
}

TEST_F(RewardUi, TheInlineIconAssetIsReadAndNeverBuiltAtRunTime) {
    using QVXGameEvent::DynamicReward::GameEventSpriteAssetGenerator;
    auto* element = engine::GameObject::Create("Element")->AddComponent<GameEventElement>();
    GameEventTemplates::UseFrameworkFolders(*element);
    EXPECT_EQ(GameEventSpriteAssetGenerator::Load(*element), std::nullopt);  // none written yet
    EXPECT_TRUE(
        Logged("GameEventSpriteAssetGenerator - no sprite asset at GameEvent/Configs/"
               "GameEventSpriteAsset"));
    // Written after the failed Load above, so the second Load also proves that a missing asset is
    // not remembered as missing.
    WriteAsset(dataFolder / "assets/GameEvent/Configs/GameEventSpriteAsset.json",
               R"({"Texture": "GameEventSpriteAtlas", "Sprites": [
                   {"Name": "C", "Sprite": "Icons/coin", "Rect": [0, 0, 64, 64]},
                   {"Name": "H", "Sprite": "Icons/hint", "Rect": [64, 0, 64, 64]}]})");
    auto generator = GameEventSpriteAssetGenerator::Load(*element);
    ASSERT_TRUE(generator.has_value());
    EXPECT_EQ(generator->Texture(), "GameEventSpriteAtlas");
    ASSERT_NE(generator->RewardTypeList(), nullptr);
    const auto* hint = generator->SpriteAsset().Find("H");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->Sprite, "Icons/hint");
    EXPECT_EQ(hint->x, 64);
    EXPECT_EQ(hint->width, 64);
    EXPECT_EQ(generator->SpriteAsset().Find("Gold"), nullptr);
    // The asset is written by its script, not by the game.
    EXPECT_FALSE(generator->LoadAssets());
    EXPECT_FALSE(generator->LoadSpriteAsset());
    EXPECT_EQ(generator->CreateSpriteAsset("anywhere"), std::nullopt);
    EXPECT_STREQ(GameEventSpriteAssetGenerator::SpriteAssetName, "GameEventSpriteAsset.asset");
}

}  // namespace
