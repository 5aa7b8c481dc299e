// The boosters on the board (hammer, broom, fan, shuffle), the booster bar that arms them and
// the booster tutorial.
#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/minigames/linking/BoosterPanel.h"
#include "game/minigames/linking/NewItemBooster.h"
#include "game/minigames/linking/NewUIListBooster.h"
#include "game/minigames/linking/PopupController.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/TutorialBoosterPopup.h"
#include "game/minigames/linking/config.h"

namespace {

using BoosterState = PellarinManager::BoosterState;
using BoosterType = GameBooster::BoosterType;
using Item = NewItemBooster::TypeBooster;

// One frame at 60 per second. The timing checks allow 2.5 frames, about 0.042 s, because an event
// is only noticed on the frame after it falls due.
constexpr float kTick = 1.0f / 60;

// Adds to the board fixture the save, the booster bar and a watch that turns a booster's animation
// into times. Tests that only measure a booster set isGameOver first, which keeps the check for a
// win or loss at the turn's end out of the way.
class LinkingBoosterTest : public LinkingBoardFixture {
protected:
    // A reference to the current user's data, so a test can set the level or a booster count
    // through it. What is already drawn needs a refresh, such as checkLock or RefreshBooster, to
    // follow.
    Pellarin::UserData& Save() { return Pellarin::CurrentUserData(); }
    NewUIListBooster& Bar() { return *board->m_NewUIListBooster; }
    // The result of the search is dereferenced unchecked, so ask only for a kind that has an item
    // on the bar.
    NewItemBooster& ItemOf(Item t) { return *Bar().findItemBooster(t); }
    // Breaks of the dots (their shrink starts) and when the fall is computed, seen over s.
    struct Seen {
        // One time per watched dot, in the order they were passed; -1 stays for a dot that did not
        // break while watched.
        std::vector<double> breaks;
        double fall = -1;
    };
    // Hides the fixture's Watch, hence the qualified call inside. The board must be full on entry,
    // since its size then is what the refill is measured against; times count from the call.
    Seen Watch(const std::vector<DefaultBall*>& dots, double s) {
        Seen seen;
        seen.breaks.assign(dots.size(), -1);
        const size_t full = board->m_ListBall.size();
        bool shrank = false;
        LinkingBoardFixture::Watch(s, [&](double t) {
            // A dot breaks on the first frame its scale is under 0.89. Its entry is then no longer
            // negative, so later frames of the shrink do not overwrite it. The pointers are read
            // even after the dots have left m_ListBall.
            for (size_t i = 0; i < dots.size(); ++i)
                if (seen.breaks[i] < 0 && dots[i]->transform().localScale().x < 0.89f)
                    seen.breaks[i] = t;
            if (board->m_ListBall.size() < full) shrank = true;
            // The fall is the first frame at full size after the list has been shorter. Without
            // shrank the very first frame would count, as the board is still full then.
            if (seen.fall < 0 && shrank && board->m_ListBall.size() == full) seen.fall = t;
        });
        return seen;
    }
};

TEST_F(LinkingBoosterTest, TheHammerNeedsADotWithTheBoosterFlagAndSpendsNoMove) {
    Play({"RGB", "GBR", "BRG"}, 7);
    // No end check at the turn's end: only the hammer is watched.
    board->isGameOver = true;
    const int hammers = Save().GetBoosterQuan(BoosterType::Hammer);
    board->m_BoosterState = BoosterState::Hammer;
    // First a tap that must be refused: the dot does not take boosters, so the hammer stays
    // chosen, no turn starts and the count is unchanged.
    At(1, 1)->isAffectedByBooster = false;
    Down(1, 1);
    Up();
    EXPECT_EQ(board->m_BoosterState, BoosterState::Hammer);
    EXPECT_FALSE(board->isAction);
    EXPECT_EQ(Save().GetBoosterQuan(BoosterType::Hammer), hammers);

    DefaultBall* target = At(0, 0);
    // Injected directly rather than through Down, which would step a frame before the watch begins
    // and shift the measured times.
    engine::InputInjector::PointerDown(ScreenOf(0, 0));
    const Seen seen = Watch({target}, 1.5);
    // The hammer strikes for 0.7 s before the dot breaks, and the fall follows 0.2 s later, at 0.9
    // s.
    EXPECT_NEAR(seen.breaks[0], 0.7, 2.5 * kTick);
    EXPECT_NEAR(seen.fall, 0.9, 2.5 * kTick);
    EXPECT_EQ(Save().GetBoosterQuan(BoosterType::Hammer), hammers - 1);
    EXPECT_EQ(board->moveCount, 7);
    EXPECT_EQ(board->m_BoosterState, BoosterState::None);
    ExpectFullBoard(3, 3);
}

TEST_F(LinkingBoosterTest, TheBroomSweepsItsRowFromLeftToRight) {
    Play({"RGBRGB", "GBRGBR", "BRGBRG"});
    board->isGameOver = true;
    const int brooms = Save().GetBoosterQuan(BoosterType::Broom);
    std::vector<DefaultBall*> row;
    // Raw pointers are taken before the sweep, because At would find the replacements afterwards.
    for (int x = 0; x < 6; ++x) row.push_back(At(x, 0));
    // The tapped dot only chooses the row. The sweep still begins at x = 0, not at the tapped x =
    // 3.
    board->useBooster(At(3, 0), BoosterState::Broom);
    const Seen seen = Watch(row, 1.6);
    // One dot every 0.1 s: x = 0 breaks at 0.4 s and x = 5 at 0.4 + 0.5 = 0.9 s. The fall comes
    // 0.2 s after that last one, at 1.1 s.
    for (int x = 0; x < 6; ++x) EXPECT_NEAR(seen.breaks[x], 0.4 + 0.1 * x, 2.5 * kTick) << x;
    EXPECT_NEAR(seen.fall, 1.1, 2.5 * kTick);
    EXPECT_EQ(Save().GetBoosterQuan(BoosterType::Broom), brooms - 1);
    ExpectFullBoard(6, 3);
}

TEST_F(LinkingBoosterTest, TheBroomLeavesDotsWithoutTheBoosterFlag) {
    Play({"RGBR", "GBRG"});
    board->isGameOver = true;
    // The dot is in the bottom row, so it has nothing to fall into and must be found in its cell
    // as the very same object, while the cells around it are refilled.
    DefaultBall* kept = At(2, 0);
    kept->isAffectedByBooster = false;
    board->useBooster(At(0, 0), BoosterState::Broom);
    StepSeconds(1.8);
    EXPECT_EQ(At(2, 0), kept);
    EXPECT_NE(At(0, 0), nullptr);
    ExpectFullBoard(4, 2);
}

TEST_F(LinkingBoosterTest, TheFanClearsEveryDotOfTheTappedColourTogether) {
    // Seven reds.
    Play({"RGRBR", "GRBRG", "RBRGB"});
    board->isGameOver = true;
    // Seven reds count against both goals: 9 - 7 = 2 for red and 20 - 7 = 13 for all dots. The
    // blue goal must stay at 2.
    Goals({{0, 9}, {3, 2}}, 20);
    std::vector<DefaultBall*> reds;
    for (const auto& d : board->m_ListBall)
        if (d->id == 0) reds.push_back(d.get());
    ASSERT_EQ(reds.size(), 7u);
    const int moves = board->moveCount;
    // Cell (1, 1) is red, the second letter of the middle row.
    board->useBooster(At(1, 1), BoosterState::Fan);
    const Seen seen = Watch(reds, 2.6);
    // Unlike the broom's row, the dots break together, at the 0.7 s of the hammer.
    for (double t : seen.breaks) EXPECT_NEAR(t, 0.7, 2.5 * kTick);
    EXPECT_NEAR(seen.fall, 0.9, 2.5 * kTick);
    EXPECT_EQ(board->m_CurrentLevelDesign.typeBall[0].count, 2);
    EXPECT_EQ(board->m_CurrentLevelDesign.typeBall[1].count, 2);
    EXPECT_EQ(board->m_CurrentLevelDesign.allBallNeed, 13);
    EXPECT_EQ(board->moveCount, moves);
    ExpectFullBoard(5, 3);
}

TEST_F(LinkingBoosterTest, TheShuffleDrawsNewColoursAt1_8SecondsWithNoFallOrEndCheck) {
    Play({"RGBO", "BPGR", "OPRG"});
    bool checked = false;
    // Either report would show that an end check ran, so both set the same flag.
    board->onGoalsMet = [&] { checked = true; };
    board->onOutOfMoves = [&] { checked = true; };
    Goals({}, 0);  // met: an end check would report it
    const int shuffles = Save().GetBoosterQuan(BoosterType::Shuffle);
    // The old dots in list order; after the shuffle the same places must hold other objects.
    std::vector<DefaultBall*> old;
    for (const auto& d : board->m_ListBall) old.push_back(d.get());
    // The shuffle works on the whole board and takes no target dot.
    board->useBooster(nullptr, BoosterState::Shuffle);
    EXPECT_TRUE(board->isAction);
    // Just short of the 1.8 s: the list still holds the old dots, already shrunk below 0.3. The
    // next 0.1 s crosses the change.
    StepSeconds(1.75);
    EXPECT_EQ(board->m_ListBall[0].get(), old[0]);
    EXPECT_LT(old[0]->transform().localScale().x, 0.3f);  // shrinking since 1.1 s
    StepSeconds(0.1);
    for (size_t i = 0; i < old.size(); ++i) EXPECT_NE(board->m_ListBall[i].get(), old[i]);
    // After a shuffle the top row is a single colour, so the new board has at least one path of
    // four to draw.
    const int top = At(0, 2)->id;
    for (int x = 1; x < 4; ++x) EXPECT_EQ(At(x, 2)->id, top);
    EXPECT_FALSE(board->isAction);
    EXPECT_EQ(Save().GetBoosterQuan(BoosterType::Shuffle), shuffles - 1);
    // Time enough for a late end check to report the goals, which have been met since before the
    // shuffle.
    StepSeconds(2);
    EXPECT_FALSE(checked);
    EXPECT_EQ(board->m_ListBall.size(), 12u);
}

TEST_F(LinkingBoosterTest, ABoosterCanWinTheLevelThroughItsTurnEnd) {
    Play({"RGB", "GBR"});
    // One dot of id 2, green, and the hammer's target at (1, 1) is the green one in the top row.
    // Here isGameOver is left alone, because the end check is what has to find the win.
    Goals({{2, 1}});
    bool won = false;
    board->onGoalsMet = [&] { won = true; };
    board->useBooster(At(1, 1), BoosterState::Hammer);
    StepSeconds(2.5);
    EXPECT_TRUE(won);
    EXPECT_TRUE(board->isGameOver);
}

TEST_F(LinkingBoosterTest, ItemsLockBelowTheirLevelAndShowTheirCounts) {
    struct Case {
        int level;
        bool locked[4];  // hammer, broom, shuffle, fan
    } cases[] = {{1, {true, true, true, true}},
                 {4, {false, true, true, true}},
                 {10, {false, false, false, true}},
                 {20, {false, false, false, false}}};
    // In the same order as the locked columns above; the loop pairs them by index.
    const Item items[] = {Item::Hammer, Item::Broom, Item::Shuffle, Item::Fan};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Save().currentLevel = c.level;
        for (int i = 0; i < 4; ++i) {
            NewItemBooster& item = ItemOf(items[i]);
            // The level was changed directly in the save, so the item has to be told to read its
            // lock again.
            item.checkLock();
            EXPECT_EQ(item.m_Lock->activeSelf(), c.locked[i]);
            EXPECT_EQ(item.m_CanvasUI->activeSelf(), !c.locked[i]);
            EXPECT_EQ(item.gameObject().GetComponent<engine::ui::Button>()->interactable(),
                      !c.locked[i]);
        }
    }
    // With none left an item shows the plus in place of the count. The level is still 20 from the
    // last case, so no lock interferes.
    Save().boosterBroom = 0;
    Save().boosterHammer = 3;
    board->RefreshBooster();
    EXPECT_TRUE(ItemOf(Item::Broom).m_ImagePlus->activeSelf());
    EXPECT_FALSE(ItemOf(Item::Broom).m_ImageCount->activeSelf());
    EXPECT_FALSE(ItemOf(Item::Hammer).m_ImagePlus->activeSelf());
    EXPECT_EQ(ItemOf(Item::Hammer).m_TextCountBooster->text, "3");
}

TEST_F(LinkingBoosterTest, TheBarArmsOneItemAtATime) {
    Play({"RGB", "GBR"});
    Save().currentLevel = 20;
    NewItemBooster& hammer = ItemOf(Item::Hammer);
    NewItemBooster& broom = ItemOf(Item::Broom);
    engine::Transform& picture = hammer.m_ImageBooster->transform();
    // The resting height is noted before anything is armed; the picture's moves are measured from
    // it.
    const float rest = picture.localPosition().y;
    hammer.onSelect();
    EXPECT_EQ(board->m_BoosterState, BoosterState::Hammer);
    EXPECT_EQ(Bar().currentTypeBooster, Item::Hammer);
    EXPECT_NE(hammer.m_EffectPref.get(), nullptr);
    EXPECT_FLOAT_EQ(broom.m_ImageBooster->color.r, 0.5f);  // the others grey
    // Caught midway, which shows that the picture travels to its +40 instead of jumping there. By
    // 0.35 s it has arrived.
    StepSeconds(0.15);
    EXPECT_GT(picture.localPosition().y, rest + 5);
    EXPECT_LT(picture.localPosition().y, rest + 35);
    StepSeconds(0.2);
    EXPECT_NEAR(picture.localPosition().y, rest + 40, 1e-3);
    // Pressing the armed item again changes nothing.
    hammer.onSelect();
    EXPECT_EQ(board->m_BoosterState, BoosterState::Hammer);

    // An item with none left disarms the armed one and arms nothing.
    Save().boosterBroom = 0;
    // Even though the broom cannot be used, pressing it takes the hammer down: the board's state,
    // the bar's and the effect all have to go together.
    broom.onSelect();
    EXPECT_EQ(board->m_BoosterState, BoosterState::None);
    EXPECT_EQ(Bar().currentTypeBooster, Item::None);
    EXPECT_EQ(hammer.m_EffectPref.get(), nullptr);
    StepSeconds(0.35);
    EXPECT_NEAR(picture.localPosition().y, rest, 1e-3);
    EXPECT_FLOAT_EQ(broom.m_ImageBooster->color.r, 1.0f);  // all highlighted again

    // Nothing is armed while the board plays a path or a booster.
    board->isAction = true;
    hammer.onSelect();
    EXPECT_EQ(board->m_BoosterState, BoosterState::None);
    board->isAction = false;

    // The shuffle plays on the press and the bar stays armed with it until the board is done.
    ItemOf(Item::Shuffle).onSelectUseShuffle();
    EXPECT_TRUE(board->isAction);
    EXPECT_EQ(Bar().currentTypeBooster, Item::Shuffle);
    StepSeconds(1.9);
    EXPECT_EQ(Bar().currentTypeBooster, Item::None);
}

TEST_F(LinkingBoosterTest, ATapBesideTheBoardDisarmsTheBar) {
    Play({"RGB", "GBR"});
    // At level 20 the four items are unlocked, so the fan can be armed.
    Save().currentLevel = 20;
    ItemOf(Item::Fan).onSelect();
    engine::InputInjector::PointerDown({40, 40});
    Step();
    Up();
    // The bar and the board each keep their own record of the armed booster; a tap that cleared
    // only one would leave them disagreeing.
    EXPECT_EQ(Bar().currentTypeBooster, Item::None);
    EXPECT_EQ(board->m_BoosterState, BoosterState::None);
}

TEST_F(LinkingBoosterTest, TheTutorialAllowsOneSelectionUntilTheBoardClearsIt) {
    Play({"RGB", "GBR"});
    Save().currentLevel = 20;
    config::Tutorial = true;
    ItemOf(Item::Hammer).onSelect();
    // The first selection sets FirstTutBooster. While it is set during the tutorial, another
    // item's press and the armed item's own deselection are both ignored.
    EXPECT_TRUE(config::FirstTutBooster);
    EXPECT_EQ(board->m_BoosterState, BoosterState::Hammer);
    ItemOf(Item::Broom).onSelect();
    EXPECT_EQ(board->m_BoosterState, BoosterState::Hammer);
    EXPECT_EQ(Bar().currentTypeBooster, Item::Hammer);
    ItemOf(Item::Hammer).onDeselect();
    EXPECT_EQ(Bar().currentTypeBooster, Item::Hammer);
    // The booster's turn clears the flag; then the bar works again.
    config::FirstTutBooster = false;
    config::Tutorial = false;
    ItemOf(Item::Broom).onSelect();
    EXPECT_EQ(board->m_BoosterState, BoosterState::Broom);
}

TEST_F(LinkingBoosterTest, LevelTwoOpensTheHammerTutorialWhichClosesOnceTheHammerIsPlayed) {
    Save().currentLevel = 2;
    board->StartGame();
    auto* tutorial = dynamic_cast<TutorialBoosterPopup*>(
        PopupController::instance()->GetPopup(PopupController::PopupName::TutorialBooster));
    ASSERT_NE(tutorial, nullptr);
    // The popup opens between 1.1 s and 1.3 s after the start, so it is checked on both sides of
    // that moment.
    StepSeconds(1.1);
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    StepSeconds(0.2);
    ASSERT_TRUE(tutorial->gameObject().activeSelf());
    EXPECT_TRUE(config::Tutorial);
    EXPECT_EQ(tutorial->m_InstructionText->text, "Tap a dot to clear it");
    // A tap before the ring has shrunk does nothing.
    tutorial->onClickTut();
    EXPECT_EQ(board->m_BoosterState, BoosterState::None);
    // The same tap is accepted once the ring has had its time; it arms the hammer just as a press
    // on the bar would.
    StepSeconds(1.3);
    tutorial->onClickTut();
    EXPECT_EQ(board->m_BoosterState, BoosterState::Hammer);
    EXPECT_TRUE(config::FirstTutBooster);
    // The hammer on the board ends the tutorial at its turn's end.
    board->isGameOver = true;
    board->useBooster(board->m_ListBall[3].get(), BoosterState::Hammer);
    // Its turn ends at 1.95 s (goals left); the tutorial then takes 1 s to go.
    StepSeconds(1.9);
    EXPECT_TRUE(config::Tutorial);
    // 1.9 + 1.1 = 3.0 s, just past the 1.95 + 1 = 2.95 s at which the popup is gone.
    StepSeconds(1.1);
    EXPECT_FALSE(config::Tutorial);
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    // The level is recorded as shown, and that record is what keeps the tutorial shut at the next
    // start.
    const auto shown = Pellarin::SaveGameManager::instance()->getLevelTutorial();
    EXPECT_EQ(shown, std::vector<int>{2});
    // Shown once: the next start of level 2 opens nothing.
    board->StartGame();
    StepSeconds(2);
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
}

TEST_F(LinkingBoosterTest, EachUnlockLevelTeachesItsBooster) {
    struct Case {
        int level;
        const char* text;
        Item item;
    } cases[] = {{5, "Tap a dot to clear the row", Item::Broom},
                 {10, "Tap any do to shuffle all the dots", Item::Shuffle},
                 {20, "Tap a dot to clear all dots\nwith the same color", Item::Fan}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Save().currentLevel = c.level;
        board->StartGame();
        // Covers both waits seen at level 2: up to 1.3 s for the popup to open and 1.3 s for the
        // ring to shrink. Any sooner and the tap below could be ignored.
        StepSeconds(2.6);
        auto* tutorial = dynamic_cast<TutorialBoosterPopup*>(
            PopupController::instance()->GetPopup(PopupController::PopupName::TutorialBooster));
        ASSERT_TRUE(tutorial->gameObject().activeSelf());
        EXPECT_EQ(tutorial->m_InstructionText->text, c.text);
        tutorial->onClickTut();
        EXPECT_EQ(Bar().currentTypeBooster, c.item);
        // Closed directly, without playing the booster; it takes about 1 s to go.
        tutorial->close();
        StepSeconds(1.1);
        EXPECT_FALSE(tutorial->gameObject().activeSelf());
        // No booster turn was played to clear these, so they are reset by hand. Left set, the flag
        // or the armed item could block the selection in the next case.
        config::FirstTutBooster = false;
        board->m_BoosterState = BoosterState::None;
        Bar().currentTypeBooster = Item::None;
        StepSeconds(2);
    }
}

// Level 4 won and Next pressed: the scene stays open, so level 5 must unlock the broom itself
// before its tutorial points at it. Played as a player does, by taps.
TEST_F(LinkingBoosterTest, NextLevelUnlocksTheBoosterItsTutorialTeaches) {
    MatchTutorialShown();
    Save().currentLevel = 4;
    // The hub opens the game at level 4: the bar reads its locks there.
    scene->SetActive(false);
    scene->SetActive(true);
    Play({"RRR", "GBG"}, 5);
    // The goal is the three reds of the top row, so the single drag below wins the level.
    Goals({{0, 3}});
    Drag({{0, 1}, {1, 1}, {2, 1}});
    // Leaves time for the removal, the end check and the win popup, whose button is pressed next.
    StepSeconds(3.5);
    const std::string at = scene->name() + "/";
    ASSERT_TRUE(Click(at + "WinPopup/Panel/NextLevel"));
    ASSERT_EQ(Save().currentLevel, 5);
    // The next level opens its tutorial on its own, after the same delays as a start from the hub.
    StepSeconds(2.6);
    auto* tutorial = dynamic_cast<TutorialBoosterPopup*>(
        PopupController::instance()->GetPopup(PopupController::PopupName::TutorialBooster));
    ASSERT_TRUE(tutorial->gameObject().activeSelf());
    ASSERT_EQ(tutorial->m_InstructionText->text, "Tap a dot to clear the row");

    // The slot the ring is on shows the broom and its count, and takes presses.
    NewItemBooster& broom = ItemOf(Item::Broom);
    auto* slot = broom.gameObject().GetComponent<engine::ui::Button>();
    EXPECT_FALSE(broom.m_Lock->activeSelf());
    EXPECT_TRUE(broom.m_CanvasUI->activeSelf());
    EXPECT_TRUE(slot->interactable());
    // Level 5 opens the broom only; the shuffle and the fan stay locked until 10 and 20.
    for (Item still : {Item::Shuffle, Item::Fan}) EXPECT_TRUE(ItemOf(still).m_Lock->activeSelf());

    // The tap where the hand points arms the broom; the tap on the dot it then moves to plays it.
    const int brooms = Save().GetBoosterQuan(BoosterType::Broom);
    // A real tap at the middle of the slot, not a call to onSelect: it would fail if the popup
    // covered the slot or the button were still locked.
    Tap(engine::ui::ScreenCenterOf(broom.gameObject()));
    ASSERT_EQ(board->m_BoosterState, BoosterState::Broom);
    // Gives the hand time to move from the slot to the dot before the second tap.
    StepSeconds(1.2);
    const engine::Vec3 centre = board->getBallCenter()->transform().position();
    Tap({centre.x, centre.y});
    // Long enough for the sweep, the fall and the tutorial's closing.
    StepSeconds(4);
    EXPECT_EQ(Save().GetBoosterQuan(BoosterType::Broom), brooms - 1);
    EXPECT_FALSE(config::Tutorial);
    EXPECT_FALSE(tutorial->gameObject().activeSelf());

    // Taught, the broom is the player's for the rest of the level.
    ASSERT_TRUE(Click(at + "SafeArea/BoosterBar/Broom"));
    EXPECT_EQ(Bar().currentTypeBooster, Item::Broom);
    EXPECT_EQ(board->m_BoosterState, BoosterState::Broom);
}

}  // namespace

// The older panel: two buttons, a hammer unlocked at level 2 and a fan at level 20.
class LinkingBoosterPanelTest : public LinkingBoosterTest {
protected:
    // Builds one button of the panel by hand, with its picture, count, plus and lock parts. Set
    // the save's level and counts before calling it, because the button takes its lock and its
    // label from them when it wakes.
    GameBooster* Button(BoosterType type, int levelUnlock) {
        engine::GameObject* go = engine::GameObject::CreateUI("Booster", &panelObject->transform());
        // Set up switched off, then woken as a scene object is.
        go->SetActive(false);
        go->AddComponent<engine::ui::Image>();
        go->AddComponent<engine::ui::Button>();
        auto* b = go->AddComponent<GameBooster>();
        b->_boosterType = type;
        b->levelUnlock = levelUnlock;
        b->boosterPanel = panel;
        auto part = [go](const char* name) {
            return engine::GameObject::CreateUI(name, &go->transform());
        };
        b->icon = part("Icon")->AddComponent<engine::ui::Image>();
        b->quatityPanell = part("Count");
        b->textQuantity = b->quatityPanell->AddComponent<engine::ui::Text>();
        b->m_ImagePlus = part("Plus");
        b->lockObject = part("Lock");
        b->levelunlockTxt = part("LockText")->AddComponent<engine::ui::Text>();
        b->m_CanvasIcon = part("Canvas");
        // The panel finds its buttons by the value of their kind, so each must sit at that index.
        panel->_listBooster[static_cast<size_t>(type)] = b;
        // Comes last, since the button may use its panel, unlock level and parts from the moment
        // it is switched on. The frame after it lets its start-up finish.
        go->SetActive(true);
        Step();
        return b;
    }
    void SetUp() override {
        LinkingBoosterTest::SetUp();
        // Level 1's match tutorial would hold the buttons (NoAction) for as long as it is open.
        MatchTutorialShown();
        Play({"RGB", "GBR"});
        // Passes the 0.6 s at which the match tutorial would open, so the tests begin after that
        // moment.
        StepSeconds(0.7);
        panelObject = engine::GameObject::CreateUI("Panel");
        panel = panelObject->AddComponent<BoosterPanel>();
        EventDispatcher::Instance()->RegisterListener(
            EventDispatcher::EventID::OnUsingBooster, [this](const std::any& p) {
                // The pointer form of any_cast gives null for a payload of another type instead of
                // throwing, so such an event is skipped.
                if (auto* t = std::any_cast<BoosterType>(&p)) announced.push_back(*t);
            });
    }
    engine::GameObject* panelObject = nullptr;
    BoosterPanel* panel = nullptr;
    // The kinds announced by OnUsingBooster, in order. None stands for a booster put down again.
    std::vector<BoosterType> announced;
};

TEST_F(LinkingBoosterPanelTest, ButtonsLockBelowTheirLevelAndShowTheirCounts) {
    // Level 4 lies between the two unlock levels, 2 and 20, so one button is open and the other
    // locked.
    Save().currentLevel = 4;
    Save().boosterFan = 0;
    GameBooster* hammer = Button(BoosterType::Hammer, 2);
    GameBooster* fan = Button(BoosterType::Fan, 20);
    EXPECT_FALSE(hammer->locked);
    EXPECT_TRUE(fan->locked);
    EXPECT_TRUE(fan->lockObject->activeSelf());
    EXPECT_FALSE(fan->_btn->interactable());
    EXPECT_EQ(fan->levelunlockTxt->text, "Level 20");
    EXPECT_EQ(hammer->textQuantity->text, "5");
    EXPECT_TRUE(hammer->quatityPanell->activeSelf());
    EXPECT_FALSE(hammer->m_ImagePlus->activeSelf());
    // The plus follows the count and not the lock: the fan has none left and shows it although it
    // is locked.
    EXPECT_TRUE(fan->m_ImagePlus->activeSelf());
    // Adds to the stock of 5 and redraws the label at once, 5 + 2 = 7.
    hammer->moreBoosterOnclick(2);
    EXPECT_EQ(hammer->textQuantity->text, "7");
}

TEST_F(LinkingBoosterPanelTest, APressArmsTheBoardAndTwoSecondsLaterTheButtonGoesBack) {
    Save().currentLevel = 20;
    GameBooster* hammer = Button(BoosterType::Hammer, 2);
    const float rest = hammer->icon->transform().localPosition().y;
    // NoAction holds the buttons: the first press must do nothing, and the same press works once
    // it is cleared.
    config::NoAction = true;
    hammer->OnClick();
    EXPECT_FALSE(hammer->isSelected);
    config::NoAction = false;
    hammer->OnClick();
    EXPECT_TRUE(hammer->isSelected);
    EXPECT_EQ(board->m_BoosterState, BoosterState::Hammer);
    StepSeconds(0.35);
    EXPECT_NEAR(hammer->icon->transform().localPosition().y, rest + 40, 1e-3);
    // Nothing is played on the board; the button lowers itself and announces None about two
    // seconds after the press.
    StepSeconds(2);
    EXPECT_FALSE(hammer->isSelected);
    EXPECT_NEAR(hammer->icon->transform().localPosition().y, rest, 1e-3);
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.back(), BoosterType::None);
    // None left: a press does nothing, the tutorial's press too.
    Save().boosterHammer = 0;
    hammer->OnClickTut();
    EXPECT_FALSE(hammer->isSelected);
}

TEST_F(LinkingBoosterPanelTest, TheHubsUseEventReachesTheButtonOfItsKind) {
    Save().currentLevel = 20;
    GameBooster* hammer = Button(BoosterType::Hammer, 2);
    // Changed only after the button was built, so its label still shows the earlier count. The 3
    // below can come only from the event reaching the button.
    Save().boosterHammer = 3;
    EventDispatcher::Instance()->PostEvent(EventDispatcher::EventID::UseBooster,
                                           BoosterType::Hammer);
    EXPECT_EQ(hammer->textQuantity->text, "3");
    EXPECT_TRUE(Logged("Use"));
    Save().boosterFan = 0;
    // The panel answers whether the kind can be used: the fan with none left is refused, while the
    // hammer is accepted, remembered as the current kind and announced.
    EXPECT_FALSE(panel->OnBoosterTypeClick(BoosterType::Fan));
    EXPECT_TRUE(panel->OnBoosterTypeClick(BoosterType::Hammer));
    EXPECT_EQ(panel->_currentBoosterType, BoosterType::Hammer);
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.back(), BoosterType::Hammer);
}

TEST_F(LinkingBoosterTest, LeavingTheGameClosesTheTutorialOrKeepsItFromOpening) {
    auto* tutorial = dynamic_cast<TutorialBoosterPopup*>(
        PopupController::instance()->GetPopup(PopupController::PopupName::TutorialBooster));
    ASSERT_NE(tutorial, nullptr);
    // The popup opens a little over 1 s after the start. Leaving at 2.0 s finds it open and has to
    // close it; leaving at 0.5 s has to stop the opening that is still to come.
    for (double leaveAfter : {2.0, 0.5}) {
        SCOPED_TRACE(leaveAfter);
        // Both rounds start level 5. A tutorial recorded as shown would not open again, and the
        // second round would then pass without testing anything.
        engine::PlayerPrefs::DeleteKey("tt");
        Save().currentLevel = 5;
        board->StartGame();
        StepSeconds(leaveAfter);
        screen->OnHomeBtnClick();
        // Runs well past the time at which the popup would have opened, so an opening that was not
        // stopped would show.
        StepSeconds(2);
        EXPECT_FALSE(config::Tutorial);
        EXPECT_FALSE(config::IsPopup);
        EXPECT_FALSE(tutorial->gameObject().activeSelf());
        // The pool hands back the same scene, so board, tutorial and screen stay valid for the
        // next round.
        scene = GPoolManager::instance()->Spawn(LinkingGameScene::Scene());
        ASSERT_EQ(scene->GetComponentInChildren<PellarinManager>(), board);
    }
}
