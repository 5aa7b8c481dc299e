/*
 * Checks the shared tooltip bubble: its grid layout, the side of the spot it opens on, its arrow,
 * its texts and how it closes. The two grid tests call static functions on plain numbers. The
 * others go through ShowToolTip, which reuses the one GameEventToolTip instance, so several tests
 * show it twice to prove that nothing of the previous show remains. Content is set at once, but
 * the placement comes at the end of the frame and the bubble then scales in, so geometry is read
 * after Step and, where size matters, another half second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "game/events/framework/ui/GameEventToolTip.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"
#include "tests/game/events_ui/EventUiKit.h"

namespace {

using namespace QVXGameEvent::ToolTip;
using QVXGameEvent::DynamicReward::RewardData;
using Pos = GameEventToolTipPosition;

// Up to four rewards stay in one row; more are split over two rows, rounded up, and capped at the
// limit of 4, so 5 gives 3 columns and 9 gives 4. Separators take cells too: three items in one
// row need 3 + 2 = 5 cells, and six items in rows of three need 3 * 2 = 6. A count below one still
// gives one column.
TEST(ToolTipGrid, ColumnsByRewardCount) {
    const struct {
        int n;
        bool separators;
        int columns;
    } cases[] = {{1, false, 1},
                 {3, false, 3},
                 {4, false, 4},
                 {5, false, 3},
                 {6, false, 3},
                 {7, false, 4},
                 {8, false, 4},
                 {9, false, 4},
                 {-1, false, 1},
                 // with separators every item but the last is followed by one
                 {1, true, 1},
                 {3, true, 5},
                 {4, true, 8},
                 {6, true, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << (c.separators ? " with separators" : ""));
        EXPECT_EQ(GameEventToolTip::ColumnCount(c.n, 4, c.separators), c.columns);
    }
}

// Left, centre or right follows from the horizontal distance to the root at x 540: offsets of 10
// and -15 still count as centre, while 30 is already right. Up and Down name the half of the
// screen the spot lies in, not the side the bubble takes.
TEST(ToolTipGrid, PlacementFromTheSpotsQuarter) {
    const engine::Vec3 root{540, 960, 0};
    const struct {
        Pos given;
        engine::Vec3 spot;
        Pos placed;
    } cases[] = {
        {Pos::None, {550, 1200, 0}, Pos::UpCenter},  // 10 right, above
        {Pos::None, {570, 700, 0}, Pos::DownRight},  // 30 right, below
        {Pos::None, {100, 960, 0}, Pos::UpLeft},     // level counts as above
        {Pos::None, {100, 100, 0}, Pos::DownLeft},
        {Pos::None, {525, 100, 0}, Pos::DownCenter},
        {Pos::None, {900, 1500, 0}, Pos::UpRight},
        {Pos::DownLeft, {900, 1500, 0}, Pos::DownLeft},  // a given placement stands
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.placed));
        EXPECT_EQ(GameEventToolTip::ResolvePlacement(c.given, c.spot, root), c.placed);
    }
}

class ToolTip : public events_ui::EventUiFixture {
protected:
    void SetUp() override {
        EventUiFixture::SetUp();
        // Lists C alone, so a message that names Gold exercises an icon the asset does not have.
        // It is on disk before the tooltip is created.
        WriteAsset(dataFolder / "assets/GameEvent/Configs/GameEventSpriteAsset.json",
                   R"({"Sprites": [{"Name": "C", "Sprite": "Icons/coin"}]})");
        event = MakeEvent();
        GameEventToolTipLoader::Create(nullptr, 70);
        tip = GameEventToolTip::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use tip
        // without checking it again.
        ASSERT_NE(tip, nullptr);
    }
    // Tells grid children apart by the RewardItem component; a child without one is reported as a
    // separator.
    std::vector<std::string> GridNames() const {
        std::vector<std::string> out;
        for (auto* go : tip->ShownGridChildren())
            out.push_back(go->GetComponent<QVXGameEvent::DynamicReward::RewardItem>() ? "item"
                                                                                      : "sep");
        return out;
    }
    events_ui::KitEvent* event = nullptr;
    GameEventToolTip* tip = nullptr;
};

// Three shows in a row on one bubble: five cells shrink to one and grow to six, so leftovers of an
// earlier show would appear in the names or the column count.
TEST_F(ToolTip, RewardGridsAlternateItemsAndSeparators) {
    EXPECT_FALSE(tip->IsShown());
    GameEventExtensions::ShowToolTip(event, Pos::DownLeft, {300, 300, 0},
                                     {{"C", 5}, {"H", 1}, {"Gold", 2}}, 1, true);
    EXPECT_TRUE(tip->IsShown());
    EXPECT_EQ(GridNames(), (std::vector<std::string>{"item", "sep", "item", "sep", "item"}));
    EXPECT_EQ(tip->gridLayoutGroup->constraintCount, 5);
    // Separators pull the cells together with a negative spacing. The last show has none and must
    // get the template's 10 back, so the original value has to survive the change.
    EXPECT_FLOAT_EQ(tip->gridLayoutGroup->spacing.x, -10);

    GameEventExtensions::ShowToolTip(event, Pos::DownLeft, {300, 300, 0}, {{"C", 5}}, 1, true);
    EXPECT_EQ(GridNames(), (std::vector<std::string>{"item"}));
    EXPECT_EQ(tip->gridLayoutGroup->constraintCount, 1);

    std::vector<RewardData> six(6, RewardData("C", 1));
    GameEventExtensions::ShowToolTip(event, Pos::DownLeft, {300, 300, 0}, six, 1, false);
    EXPECT_EQ(GridNames().size(), 6u);
    EXPECT_EQ(tip->gridLayoutGroup->constraintCount, 3);   // two rows of three
    EXPECT_FLOAT_EQ(tip->gridLayoutGroup->spacing.x, 10);  // the template's again
    EXPECT_TRUE(Logged("gameEventToolTipPosition: 3, enableSeparator: False"));
}

TEST_F(ToolTip, UpperSpotsHangTheBubbleMirroredBelow) {
    // Read before the first show, because an upper spot swaps the two paddings and the later
    // checks compare against the untouched values.
    const float top = tip->gridLayoutGroup->padding.top;
    const float bottom = tip->gridLayoutGroup->padding.bottom;
    const engine::Vec3 root = tip->transform().position();
    GameEventExtensions::ShowToolTip(event, Pos::None, {root.x + 200, root.y + 300, 0},
                                     {{"C", 5}, {"H", 1}}, 1, false);
    Step();  // placed at the end of the frame
    EXPECT_EQ(tip->LastPlacement(), Pos::UpRight);
    EXPECT_NEAR(tip->rectTransformPanel->position().y, root.y + 300 - tip->yOffset, 1e-2);
    // The background is turned by 180 degrees instead of using a second picture. With the pivot at
    // its own right edge, the turned background extends to the right of the spot.
    EXPECT_NEAR(tip->rectTransformBackground->eulerAngles().z, 180, 1e-2);
    EXPECT_FLOAT_EQ(tip->rectTransformBackground->pivot.x, 1);
    EXPECT_EQ(tip->gridLayoutGroup->startCorner, engine::ui::GridLayoutGroup::Corner::LowerLeft);
    EXPECT_EQ(tip->gridLayoutGroup->padding.top, bottom);
    EXPECT_EQ(tip->gridLayoutGroup->padding.bottom, top);

    // A message after a mirrored reward grid: the text bubble has to stand upright, and the reward
    // background has to be switched off.
    GameEventExtensions::ShowToolTip(event, Pos::DownCenter, {root.x, root.y - 300, 0},
                                     "Reach level 20", false, 1);
    Step();
    EXPECT_EQ(tip->LastPlacement(), Pos::DownCenter);
    EXPECT_NEAR(tip->rectTransformPanel->position().y, root.y - 300 + tip->yOffset, 1e-2);
    EXPECT_NEAR(tip->rectTransformBackgroundText->eulerAngles().z, 0, 1e-2);
    // Centred means shifted left by half the bubble's own width, so a bubble 300 wide sits at
    // -150.
    EXPECT_FLOAT_EQ(tip->rectTransformBackgroundText->anchoredPosition.x,
                    -tip->rectTransformBackgroundText->sizeDelta.x / 2);
    EXPECT_EQ(tip->textMessage->text, "Reach level 20");
    EXPECT_FALSE(tip->rectTransformBackground->gameObject().activeSelf());
}

// The arrow runs from the tapped spot to the bubble on either side of it: a bubble hung below an
// upper spot must not leave its arrow floating above the spot.
TEST_F(ToolTip, TheArrowJoinsTheSpotToTheBubbleAboveOrBelowIt) {
    const engine::Vec3 root = tip->transform().position();
    for (const float dy : {300.f, -300.f}) {
        SCOPED_TRACE(dy > 0 ? "upper spot" : "lower spot");
        const engine::Vec3 spot{root.x - 200, root.y + dy, 0};
        GameEventExtensions::ShowToolTip(event, Pos::None, spot, {{"C", 5}}, 1, false);
        Step();
        // Spans are measured in world space and would be too small while the bubble is still
        // growing.
        StepSeconds(0.5);  // scaled in
        const auto [arrowLo, arrowHi] = events_ui::WorldYSpan(*tip->transformArrow);
        const auto [bubbleLo, bubbleHi] = events_ui::WorldYSpan(*tip->rectTransformBackground);
        if (dy > 0) {  // bubble below the spot
            EXPECT_LT(bubbleHi, spot.y);
            EXPECT_LE(arrowHi, spot.y) << "the arrow starts at the spot";
            // The arrow's lower end must lie below the bubble's upper edge, so the two overlap and
            // no gap shows between them.
            EXPECT_LT(arrowLo, bubbleHi) << "and reaches the bubble";
        } else {  // bubble above the spot
            EXPECT_GT(bubbleLo, spot.y);
            EXPECT_GE(arrowLo, spot.y);
            EXPECT_GT(arrowHi, bubbleLo);
        }
    }
}

// A reward's icon and its quantity caption both sit inside the bubble, whether it opens above or
// below the spot (the grid's cells are smaller than the item template, whose parts keep their size).
TEST_F(ToolTip, EveryRewardsIconAndCaptionSitInsideTheBubble) {
    const engine::Vec3 root = tip->transform().position();
    for (const float dy : {300.f, -300.f}) {
        SCOPED_TRACE(dy > 0 ? "bubble below the spot" : "bubble above the spot");
        GameEventExtensions::ShowToolTip(event, Pos::None, {root.x - 200, root.y + dy, 0},
                                         {{"C", 50}, {"H", 1}}, 1, false);
        Step();
        StepSeconds(0.5);  // scaled in
        const auto [bubbleLo, bubbleHi] = events_ui::WorldYSpan(*tip->rectTransformBackground);
        int items = 0;
        for (auto* go : tip->ShownGridChildren()) {
            auto* item = go->GetComponent<QVXGameEvent::DynamicReward::RewardItem>();
            if (!item) continue;
            ++items;
            // The casts give both pointers one type; a braced list of an Image pointer and a Text
            // pointer would not compile in this loop.
            for (const engine::ui::Graphic* part :
                 {static_cast<engine::ui::Graphic*>(item->imageIcon.get()),
                  static_cast<engine::ui::Graphic*>(item->textQuantity.get())}) {
                const auto [lo, hi] = events_ui::WorldYSpan(*part->gameObject().rectTransform());
                SCOPED_TRACE(part->gameObject().name());
                EXPECT_GE(lo, bubbleLo);
                EXPECT_LE(hi, bubbleHi);
            }
        }
        // Guards against an empty pass: without items the loop above would check nothing and still
        // succeed.
        EXPECT_EQ(items, 2);
    }
}

TEST_F(ToolTip, MessagesShowTheirInlineIconsOnlyWhenAskedTo) {
    // Collects the icons that would be drawn, in reading order. Runs of plain text have an empty
    // icon and are skipped.
    auto icons = [&] {
        std::vector<std::string> out;
        for (const auto& run : tip->textMessage->visibleRuns())
            if (!run.icon.empty()) out.push_back(run.icon.path);
        return out;
    };
    const std::string message = "<sprite name=C> +5  <sprite name=Gold> +1";
    // Asked for, and again after a message without them: the template's asset is kept aside.
    for (bool useSpriteAsset : {true, false, true}) {
        SCOPED_TRACE(useSpriteAsset);
        GameEventExtensions::ShowToolTip(event, Pos::DownLeft, {300, 300, 0}, message,
                                         useSpriteAsset, 1);
        EXPECT_EQ(tip->textMessage->text, message);
        // Gold has no entry in the fixture's asset, so the one icon is the coin even when icons
        // are asked for.
        EXPECT_EQ(icons(), useSpriteAsset ? std::vector<std::string>{"Icons/coin"}
                                          : std::vector<std::string>{});
        // Both tags vanish from the visible text whether or not an icon replaces them. The three
        // spaces are the two before the Gold tag plus the one after it.
        EXPECT_EQ(tip->textMessage->visibleText(), " +5   +1") << "no tag shows raw";
    }
}

TEST_F(ToolTip, SpritePairsAndTouches) {
    const auto bubble = tip->backgroundImage->sprite;
    auto arrow = std::make_shared<engine::Sprite>(engine::Sprite{"a", "Icons/arrow", 8, 8});
    // A null bubble sprite means keep the current one, so just the arrow changes. The next show
    // passes no pair and has to bring the usual arrow back.
    GameEventExtensions::ShowToolTip(event, Pos::DownLeft, {300, 300, 0}, {{"C", 5}}, 1, false,
                                     ToolTipSprites{nullptr, arrow});
    EXPECT_EQ(tip->backgroundImage->sprite, bubble);
    EXPECT_EQ(tip->arrowImage->sprite.path, "Icons/arrow");
    GameEventExtensions::ShowToolTip(event, Pos::DownLeft, {300, 300, 0}, {{"C", 5}}, 1, false);
    EXPECT_NE(tip->arrowImage->sprite.path, "Icons/arrow");
    StepSeconds(0.5);
    EXPECT_NEAR(tip->rectTransformPanel->localScale().x, 1, 1e-3);
    // The next touch-down anywhere closes it.
    Tap({10, 10});
    EXPECT_FALSE(tip->IsShown());
}

}  // namespace
