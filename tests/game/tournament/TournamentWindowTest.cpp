#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/state/GameStateNode.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/events/tournament/TournamentWindow.h"
#include "support/EngineFixture.h"

using namespace Tournament;

namespace {

class TournamentWindowTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TournamentActionsRequired::Clear();
        TournamentBaseClass::Config() = TournamentConfig::BuiltIn();
        window = StateTournament::Create();
        Step(2);
        TournamentActionsRequired::OnReceiveReward = [this](RewardType t, int a) {
            granted.emplace_back(t, a);
        };
    }
    void TearDown() override {
        TournamentActionsRequired::Clear();
        EngineFixture::TearDown();
    }
    const TournamentDataPrefs& Prefs() { return TournamentBaseClass::Tuning().tournamentDataPrefs; }
    // The participants of the shared table, and the player's ranked score.
    void Fill(const std::vector<int>& scores, int player) {
        auto& table = *window->leaderBoard->participantDataTable;
        table.participantsList.clear();
        for (int s : scores)
            table.participantsList.emplace_back(s, "P" + std::to_string(s), "FR", s);
        Prefs().SetPlayerLastScorePrefs(player);
    }
    std::vector<ParticipantDisplay*> ShownRows() {
        std::vector<ParticipantDisplay*> rows;
        engine::Transform& content = *window->leaderBoard->scrollViewContentTransform;
        for (int i = 0; i < content.childCount(); ++i)
            if (content.GetChild(i)->gameObject().activeSelf())
                rows.push_back(
                    content.GetChild(i)->gameObject().GetComponent<ParticipantDisplay>());
        return rows;
    }

    StateTournament* window = nullptr;
    std::vector<std::pair<RewardType, int>> granted;
};

TEST_F(TournamentWindowTest, RowsShowPlacesMedalsAndThePlayerAfterEqualScores) {
    Fill({100, 90, 90, 50, 30}, 90);
    window->leaderBoard->ShowLeaderboardTournament();
    EXPECT_FALSE(window->leaderBoard->leaderBoardTournament->activeSelf()) << "not joined";

    Prefs().SetHasJoinTournamentDataPrefs(1);
    window->leaderBoard->ShowLeaderboardTournament();
    ASSERT_TRUE(window->leaderBoard->leaderBoardTournament->activeSelf());
    auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(rows[3]->IsPlayer());
    EXPECT_EQ(rows[3]->placementText->text, "4");
    EXPECT_EQ(rows[3]->nameText->text, Prefs().GetPlayerNamePrefs());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(rows[static_cast<size_t>(i)]->placementText->gameObject().activeSelf());
        EXPECT_EQ(rows[static_cast<size_t>(i)]->medalIcon->sprite.path,
                  "Sprites/Tournament/medal_" + std::to_string(i + 1));
    }
    EXPECT_EQ(rows[0]->background->sprite.path, "Sprites/Tournament/row_normal");
    EXPECT_EQ(rows[3]->background->sprite.path, "Sprites/Tournament/row_player");
    // The built-in table pays places 1 to 3 and 10: a gift box for several rewards, an amount
    // for one, nothing for place 4.
    EXPECT_TRUE(rows[0]->rewardIconDisplay->gameObject().activeSelf());
    EXPECT_FALSE(rows[3]->rewardIconDisplay->gameObject().activeSelf());

    // A shorter list reuses the rows and hides the rest.
    Fill({10}, 20);
    window->leaderBoard->ShowLeaderboardTournament();
    rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->IsPlayer());
    EXPECT_EQ(window->leaderBoard->scrollViewContentTransform->childCount(), 6);
}

// The lowest and highest world x and y of a rectangle.
struct Box {
    float x0, y0, x1, y1;
};
Box WorldBox(const engine::RectTransform& rt) {
    engine::Vec3 c[4];
    rt.GetWorldCorners(c);
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const auto& v : c)
        b = {std::min(b.x0, v.x), std::min(b.y0, v.y), std::max(b.x1, v.x), std::max(b.y1, v.y)};
    return b;
}
bool Overlap(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
bool Inside(const Box& in, const Box& out) {
    return in.x0 >= out.x0 && in.x1 <= out.x1 && in.y0 >= out.y0 && in.y1 <= out.y1;
}

// A row's reward stays inside the row; a single reward's amount is written under its icon, not
// over it, and an icon without an amount (a gift box, a claimed reward) sits in the row's middle.
// The first row takes each form in turn.
TEST_F(TournamentWindowTest, ARewardsAmountLiesClearOfItsIconInsideTheRow) {
    const Reward coins{300, RewardType::Coin, nullptr};
    const Reward hints{2, RewardType::Hint, nullptr};
    struct Case {
        const char* name;
        std::vector<Reward> firstPlace;
        bool claimedByThePlayer;  // the player is first and has claimed
    };
    const Case cases[] = {
        {"300 coins", {coins}, false},
        {"a gift box", {coins, hints}, false},
        {"300 coins after the gift box", {coins}, false},
        {"300 coins the player claimed", {coins}, true},
        {"300 coins again", {coins}, false},
    };
    Prefs().SetHasJoinTournamentDataPrefs(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TournamentBaseClass::Tuning().rewardTable.SetNewRewardTable(
            {{1, c.firstPlace, nullptr, nullptr}}));
        Fill({100, 90}, c.claimedByThePlayer ? 200 : 0);
        Prefs().SetHasClaimRewardPrefs(c.claimedByThePlayer ? 1 : 0);
        window->leaderBoard->ShowLeaderboardTournament();
        Step(1);
        auto rows = ShownRows();
        ASSERT_FALSE(rows.empty());
        ASSERT_EQ(rows[0]->IsPlayer(), c.claimedByThePlayer);
        RewardIconDisplay& reward = *rows[0]->rewardIconDisplay;
        ASSERT_TRUE(reward.gameObject().activeInHierarchy());
        const Box row = WorldBox(*rows[0]->gameObject().rectTransform());
        const Box icon = WorldBox(*reward.iconImage->rectTransform());
        EXPECT_TRUE(Inside(icon, row)) << "the icon leaves the row";
        const bool amountShown = c.firstPlace.size() == 1 && !c.claimedByThePlayer;
        ASSERT_EQ(reward.textAmount->gameObject().activeSelf(), amountShown);
        if (!amountShown) {
            EXPECT_NEAR((icon.y0 + icon.y1) / 2, (row.y0 + row.y1) / 2, 1)
                << "an icon alone stands off the row's middle";
            continue;
        }
        EXPECT_EQ(reward.textAmount->text, "X300");
        const Box amount = WorldBox(*reward.textAmount->rectTransform());
        EXPECT_FALSE(Overlap(amount, icon)) << "the amount is written over its icon";
        EXPECT_TRUE(Inside(amount, row)) << "the amount leaves the row";
    }
}

// The player's row sticks to the end of the list past which its real row is scrolled, and
// neither sticky row shows while the real row is in view.
TEST_F(TournamentWindowTest, ThePlayerRowSticksToTheEndItIsScrolledPast) {
    struct Case {
        const char* name;
        int playerScore;   // 30 participants score 1000, 990, ..., 710
        float scroll;      // 1 is the top of the list, 0 its bottom
        bool top, bottom;  // the sticky rows expected
    };
    const Case cases[] = {
        {"second, list at the top", 995, 1, false, false},
        {"second, list at the bottom", 995, 0, true, false},
        {"last, list at the top", 0, 1, false, true},
        {"last, list at the bottom", 0, 0, false, false},
    };
    std::vector<int> scores;
    for (int i = 0; i < 30; ++i) scores.push_back(1000 - 10 * i);
    Prefs().SetHasJoinTournamentDataPrefs(1);
    LeaderBoardDisplay& board = *window->leaderBoard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(scores, c.playerScore);
        board.ShowLeaderboardTournament();
        board.scrollView->SetVerticalNormalizedPosition(c.scroll);
        // Start from the wrong rows so each case shows the check setting both.
        board.topDisplay->gameObject().SetActive(!c.top);
        board.botDisplay->gameObject().SetActive(!c.bottom);
        Step(2);
        ASSERT_NE(board.UserDisplay(), nullptr);
        EXPECT_EQ(board.topDisplay->gameObject().activeSelf(), c.top);
        EXPECT_EQ(board.botDisplay->gameObject().activeSelf(), c.bottom);
        // A sticky row stands for the player.
        if (c.top || c.bottom) {
            const ParticipantDisplay* shown =
                c.top ? board.topDisplay.get() : board.botDisplay.get();
            EXPECT_EQ(shown->placementText->text, board.UserDisplay()->placementText->text);
        }
    }
}

TEST_F(TournamentWindowTest, TheClaimOpensTheGiftAndGrantsThePackOnce) {
    ASSERT_TRUE(TournamentBaseClass::Tuning().rewardTable.SetNewRewardTable(
        {{2,
          {{3, RewardType::Coin, nullptr},
           {1, RewardType::Hint, nullptr},
           {2, RewardType::Thunder, nullptr}},
          nullptr,
          nullptr}}));
    Fill({100, 50, 20}, 60);
    Prefs().SetHasJoinTournamentDataPrefs(1);
    window->leaderBoard->tournamentStateData->state = TournamentState::Concluded;
    // Shown twice before the claim (the window opened, then its rows refreshed): one claim panel.
    window->leaderBoard->ShowLeaderboardTournament();  // raises the claim
    Step(3);
    window->leaderBoard->ShowLeaderboardTournament();
    EXPECT_FALSE(window->claimReward->buttonClaim->activeSelf());
    StepSeconds(4);
    EXPECT_EQ(window->claimReward->panelParent->transform().childCount(), 3)
        << "the rewards, the claim button and one gift";
    window->leaderBoard->ShowLeaderboardTournament();
    StepSeconds(4);
    ASSERT_TRUE(window->claimReward->buttonClaim->activeSelf());
    EXPECT_EQ(window->claimReward->RewardsForPlayer().size(), 3u);
    EXPECT_EQ(window->claimReward->rewardHolder->childCount(), 3);
    EXPECT_FALSE(window->claimReward->blockInputPanel->activeSelf());

    window->claimReward->OnClaim();
    EXPECT_EQ(granted,
              (std::vector<std::pair<RewardType, int>>{
                  {RewardType::Coin, 3}, {RewardType::Hint, 1}, {RewardType::Thunder, 2}}));
    EXPECT_EQ(Prefs().GetHasClaimRewardPrefs(), 1);
    EXPECT_FALSE(window->claimReward->buttonClaim->activeSelf());
    ASSERT_NE(window->leaderBoard->UserDisplay(), nullptr);
    EXPECT_TRUE(window->leaderBoard->UserDisplay()
                    ->rewardIconDisplay->checkImage->gameObject()
                    .activeSelf());

    // Showing the board again claims nothing more.
    window->leaderBoard->ShowLeaderboardTournament();
    StepSeconds(4);
    EXPECT_FALSE(window->claimReward->buttonClaim->activeSelf());
    EXPECT_EQ(granted.size(), 3u);
}

TEST_F(TournamentWindowTest, StarsWonBecomeScoreWhileTheTournamentRuns) {
    window->utility->tournamentState->state = TournamentState::Active;
    GameData::IncreaseStarChestProgress(3);
    EXPECT_EQ(Prefs().GetPlayerCurrentScorePrefs(), 3);
    EXPECT_EQ(Prefs().GetPlayerLastScore(), 3);
    window->utility->tournamentState->state = TournamentState::Concluded;
    GameData::IncreaseStarChestProgress(2);
    EXPECT_EQ(Prefs().GetPlayerCurrentScorePrefs(), 5);
    EXPECT_EQ(Prefs().GetPlayerLastScore(), 3);
}

TEST_F(TournamentWindowTest, JoiningClearsTheLastTournamentsFlagsAndSpawnsTheRows) {
    Prefs().SetHasClaimRewardPrefs(1);
    Prefs().SetHasShowFinished(1);
    window->leaderBoard->participantDataTable->MaxUserAmount = 20;  // as the remote value sets it
    int joins = 0;
    TournamentActionsRequired::TrackJoinTournamentEvent = [&joins] { ++joins; };
    window->OnJoin();
    window->OnJoin();
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(Prefs().GetHasJoinTournamentDataPrefs(), 1);
    EXPECT_EQ(Prefs().GetHasClaimRewardPrefs(), 0);
    EXPECT_EQ(Prefs().GetHasShowFinished(), 0);
    EXPECT_FALSE(window->joinScreen->joinScreenUI->activeSelf());
    Step(3);  // the spawn waits a frame, then shows the board
    EXPECT_TRUE(window->leaderBoard->leaderBoardTournament->activeSelf());
    EXPECT_EQ(ShownRows().size(),
              window->leaderBoard->participantDataTable->participantsList.size() + 1);
    EXPECT_GT(ShownRows().size(), 1u);
}

// A new player's join: the joined tournament runs on at the next check; it is not taken for the
// unseen result of an earlier one.
TEST_F(TournamentWindowTest, AJoinedTournamentStaysRunningAtTheNextCheck) {
    ASSERT_TRUE(TournamentBaseClass::Tuning().timeInput.SetNewTimeInput({"12/20/2026", 7, 0}));
    window->conditionChecker->StartTournament();
    ASSERT_EQ(window->utility->tournamentState->state, TournamentState::Active);
    ASSERT_EQ(Prefs().GetCurrentTournamentIndex(), 2);
    window->OnJoin();
    EXPECT_EQ(Prefs().GetLastTournamentIndex(), 2);
    Step(3);
    window->conditionChecker->StartTournament();
    EXPECT_EQ(window->utility->tournamentState->state, TournamentState::Active);
    EXPECT_EQ(Prefs().GetHasJoinTournamentDataPrefs(), 1);
}

}  // namespace

namespace {

TEST_F(TournamentWindowTest, AGiftBoxShowsItsRewardsUntilTheNextPress) {
    ASSERT_TRUE(TournamentBaseClass::Tuning().rewardTable.SetNewRewardTable(
        {{1, {{3, RewardType::Coin, nullptr}, {1, RewardType::Hint, nullptr}}, nullptr, nullptr},
         {2,
          {{3, RewardType::Coin, nullptr},
           {1, RewardType::Hint, nullptr},
           {2, RewardType::Thunder, nullptr}},
          nullptr,
          nullptr},
         {3, {{5, RewardType::Freeze, nullptr}}, nullptr, nullptr}}));
    Fill({100, 90, 80}, 10);
    Prefs().SetHasJoinTournamentDataPrefs(1);
    window->leaderBoard->ShowLeaderboardTournament();
    auto* gift = engine::FindObjectOfType<GiftMessage>();
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->Showing());
    const auto rows = ShownRows();
    struct Case {
        size_t row, icons;
        float width;
    } cases[] = {{0, 2, gift->sizeForTwo}, {1, 3, gift->sizeForThree}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        gift->ShowGiftBoxInfo(*rows[c.row]);
        ASSERT_TRUE(gift->Showing());
        EXPECT_EQ(gift->LayoutTransform->childCount(), static_cast<int>(c.icons));
        EXPECT_EQ(gift->PanelBackground->sizeDelta.x, c.width);
    }
    // A single reward's icon takes no taps.
    auto* single = rows[2]->rewardIconDisplay->gameObject().GetComponent<engine::ui::Button>();
    ASSERT_NE(single, nullptr);
    EXPECT_FALSE(single->IsInteractable());
    gift->Hide();
    EXPECT_FALSE(gift->Showing());
    EXPECT_EQ(gift->LayoutTransform->childCount(), 0);
}

// The loading icon, once shown, turns clockwise once a second at an even pace, and
// keeps turning past a whole turn.
// A node that notes the delays it was faded with.
class NotedNode : public GameStateNode {
public:
    std::vector<float> in, out;
    void FadeInAnimation(float delay, bool) override { in.push_back(delay); }
    void FadeOutAnimation(float delay) override { out.push_back(delay); }
};

// Each screen of the window fades its nodes in one after another only when it is the screen
// the player sees (join screen before joining, leaderboard after), and out in reverse.
TEST_F(TournamentWindowTest, EachScreenFadesItsNodesInTurnWhenItIsTheOneShown) {
    auto* holder = engine::GameObject::Create("Nodes");
    NotedNode* nodes[3];
    const float durationsIn[3] = {0.4f, 0.2f, 0.3f};
    const float durationsOut[3] = {0.3f, 0.1f, 0.2f};
    for (int i = 0; i < 3; ++i) {
        nodes[i] = holder->AddComponent<NotedNode>();
        nodes[i]->durationIn = durationsIn[i];
        nodes[i]->durationOut = durationsOut[i];
    }
    const auto noted = [&](TournamentScreenFades& fades) {
        fades.titleDetail = nullptr;
        fades.AllStateNodes.assign(std::begin(nodes), std::end(nodes));
        for (NotedNode* n : nodes) n->in.clear(), n->out.clear();
    };
    struct Case {
        const char* name;
        int joined;
        bool joinFades, boardFades;
    };
    const Case cases[] = {{"not joined", 0, true, false}, {"joined", 1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().SetHasJoinTournamentDataPrefs(c.joined);
        for (bool join : {true, false}) {
            SCOPED_TRACE(join ? "join screen" : "leaderboard");
            auto& fades = join ? window->joinScreen->fades : window->leaderBoard->fades;
            noted(fades);
            if (join)
                window->joinScreen->ShowJoinScreen();
            else
                window->leaderBoard->ShowLeaderboardTournament();
            const bool fadesIn = join ? c.joinFades : c.boardFades;
            if (!fadesIn) {
                EXPECT_TRUE(nodes[0]->in.empty());
                continue;
            }
            // Each later by half of the one before.
            for (int i = 0; i < 3; ++i) ASSERT_EQ(nodes[i]->in.size(), 1u);
            EXPECT_FLOAT_EQ(nodes[0]->in[0], 0);
            EXPECT_FLOAT_EQ(nodes[1]->in[0], 0.2f);
            EXPECT_FLOAT_EQ(nodes[2]->in[0], 0.3f);
        }
        EXPECT_EQ(window->joinScreen->joinScreenUI->activeSelf(), c.joined == 0);
        EXPECT_EQ(window->leaderBoard->leaderBoardTournament->activeSelf(), c.joined == 1);
    }

    // Out from the last node to the first.
    TournamentScreenFades& fades = window->leaderBoard->fades;
    noted(fades);
    fades.FadeOut();
    for (int i = 0; i < 3; ++i) ASSERT_EQ(nodes[i]->out.size(), 1u);
    EXPECT_FLOAT_EQ(nodes[2]->out[0], 0);
    EXPECT_FLOAT_EQ(nodes[1]->out[0], 0.1f);
    EXPECT_FLOAT_EQ(nodes[0]->out[0], 0.15f);
    // The window's own title goes first among the nodes when it is not listed.
    TournamentScreenFades titled;
    titled.titleDetail = window->titleDetail;
    titled.AllStateNodes.assign(std::begin(nodes), std::end(nodes));
    titled.FadeIn();
    titled.FadeIn();
    ASSERT_EQ(titled.AllStateNodes.size(), 4u);
    EXPECT_EQ(titled.AllStateNodes[0].get(),
              static_cast<GameStateNode*>(window->titleDetail.get()));
}

// The module's responses end with the components that give them: a claim raised after the claim
// display is gone, or a join pressed after the popup is gone, does nothing.
TEST_F(TournamentWindowTest, AResponseEndsWithTheComponentThatGivesIt) {
    Fill({100, 50}, 60);
    Prefs().SetHasJoinTournamentDataPrefs(1);
    window->leaderBoard->tournamentStateData->state = TournamentState::Concluded;
    engine::GameObject* blocker = window->claimReward->blockInputPanel.get();
    engine::GameObject::Destroy(window->claimReward.get());
    Step();
    window->leaderBoard->ShowLeaderboardTournament();
    StepSeconds(2);
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_TRUE(granted.empty());

    Prefs().SetHasJoinTournamentDataPrefs(0);
    ActionButtonsHolder* buttons = ActionButtonsHolder::instance();
    ASSERT_NE(buttons, nullptr);
    engine::GameObject::Destroy(&window->gameObject());
    Step();
    buttons->OnPressJoinButton();
    EXPECT_EQ(Prefs().GetHasJoinTournamentDataPrefs(), 0);
}

// Closing the window with its button tells the close listeners once; a removed one is not told.
TEST_F(TournamentWindowTest, TheCloseButtonTellsTheCloseListeners) {
    TournamentUtility& utility = *window->utility;
    int told = 0, removed = 0;
    utility.AddListenerToOnClose(&utility, [&] { ++told; });
    const int gone = utility.AddListenerToOnClose(&utility, [&] { ++removed; });
    utility.RemoveListener(gone);
    Prefs().SetScoreChangeAmountSinceLastClose(1200);
    window->OnClose();
    EXPECT_EQ(Prefs().GetAmountScoreChangeSinceLastOpen(), 0);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(removed, 0);
    EXPECT_FALSE(window->isOpeningUI->Value());
}

TEST_F(TournamentWindowTest, TheLoadingIconTurnsOnceASecond) {
    auto* panel = engine::FindObjectOfType<LoadingPanel>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->loadingIcon);
    engine::Transform& icon = panel->loadingIcon->transform();
    const float from = icon.localEulerAngles().z;
    panel->loadingIcon->SetActive(true);
    // How far it has turned clockwise since shown, in [0, 360).
    auto turned = [&] {
        const float d = std::fmod(from - icon.localEulerAngles().z, 360.0f);
        return d < 0 ? d + 360 : d;
    };
    const std::pair<double, float> marks[] = {{0.25, 90}, {0.25, 180}, {1.0, 180}, {0.25, 270}};
    for (const auto& [seconds, expected] : marks) {
        StepSeconds(seconds);
        EXPECT_NEAR(turned(), expected, 7);  // it starts a frame (6 degrees) after it is shown
    }
}

}  // namespace
