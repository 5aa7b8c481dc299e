// The top of the level and of home as the player reads it: the level's title, clock, stars, coins
// and pause and shop buttons never lie over one another, nor do home's coins, settings, chests
// with their bars and counts, and corner buttons; no popup shown over the level covers its title
// or its clock (the balance a continue is paid from sits over the level's own coin counter). At
// the walk's screens, the notched one included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ScreenLook.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/state/GameState.h"
#include "game/events/challenges/WeeklyChallengeGameEvent.h"
#include "game/events/challenges/ui/WeeklyChallengeOfferButtonGeneral.h"
#include "game/level/content/BoxManager.h"
#include "game/level/play/runner/GameManager.h"
#include "game/screens/components/PlaceholderPopup.h"
#include "game/screens/level/StateGame.h"

namespace {

using screens_look::Overlap;
using screens_look::PathOf;
using screens_look::ScreenRect;

// Whether anything of the object draws or takes taps: a text with content, an image, a button.
bool Draws(const engine::GameObject& go) {
    const float alpha = engine::ui::CanvasGroup::EffectiveAlpha(go);
    if (alpha <= 0) return false;
    for (const auto* text : go.GetComponents<engine::ui::Text>())
        if (text->enabled() && text->color.a > 0 && !text->visibleText().empty()) return true;
    for (const auto* image : go.GetComponents<engine::ui::Image>())
        if (image->enabled() && image->color.a > 0) return true;
    const auto* button = go.GetComponent<engine::ui::Button>();
    return button && button->enabled();
}

const char* const kGame = "ScreensCanvas/Game/Panel/";
const char* const kHome = "ScreensCanvas/Home/Panel/";

// The named pieces of a screen that are on screen now.
std::vector<std::pair<std::string, engine::Rect>> Pieces(const char* screen,
                                                         std::initializer_list<const char*> names) {
    std::vector<std::pair<std::string, engine::Rect>> pieces;
    for (const char* name : names) {
        const engine::GameObject* go = engine::GameObject::Find(std::string(screen) + name);
        if (go && go->activeInHierarchy() && Draws(*go)) pieces.emplace_back(name, ScreenRect(*go));
    }
    return pieces;
}

void ExpectApart(const std::vector<std::pair<std::string, engine::Rect>>& pieces) {
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_FALSE(Overlap(pieces[i].second, pieces[j].second))
                << pieces[i].first << " overlaps " << pieces[j].first;
}

// Every piece of a popup that draws over `rect`, but for what spans the whole screen (a dimmer).
void Covering(const engine::Transform& t, const engine::Rect& rect,
              std::vector<std::string>& found) {
    const engine::GameObject& go = t.gameObject();
    if (!go.activeSelf()) return;
    if (const auto* canvas = go.GetComponent<engine::ui::Canvas>(); canvas && !canvas->enabled())
        return;
    if (go.rectTransform() && Draws(go)) {
        if (!screens_look::CoversWholeScreen(go) && Overlap(ScreenRect(go), rect))
            found.push_back(PathOf(t));
    }
    for (int i = 0; i < t.childCount(); ++i) Covering(*t.GetChild(i), rect, found);
}

class HudOverlapTest : public screens_look::GameSceneAtAspect {
protected:
    // The level on screen, its bar slid in.
    StateManager* LevelOnScreen() {
        StateManager* sm = FreshScene();
        if (!sm) return nullptr;
        sm->LoadState("Game");
        StepSeconds(1.5);
        return sm;
    }
    // The weekly challenge's home button and its offer button as a running season shows them.
    struct WeeklyButtons {
        WeeklyChallengeGameEvent* event = nullptr;
        engine::GameObject* main = nullptr;
        QVXGameEvent::WeeklyChallenge::WeeklyChallengeOfferButtonGeneral* offer = nullptr;
    };
    void ShowWeeklyButtons(WeeklyButtons& shown) {
        ASSERT_NE(FreshScene(), nullptr);
        StepSeconds(1.0);
        auto* event = engine::FindObjectOfType<WeeklyChallengeGameEvent>();
        ASSERT_NE(event, nullptr);
        ASSERT_TRUE(event->InHomeButton);
        event->InHomeButton->SetActive(true);
        auto prefab = engine::Resources::Load<engine::Prefab>(
            FolderPathExtensions::GetVariantTemplatePath(*event, "Theme0/MainButton"));
        ASSERT_TRUE(prefab);
        engine::GameObject* main =
            engine::GameObject::Instantiate(*prefab, event->InHomeButton->transform().GetChild(0));
        ASSERT_NE(main, nullptr);
        auto* offer = engine::FindObjectOfType<
            QVXGameEvent::WeeklyChallenge::WeeklyChallengeOfferButtonGeneral>();
        ASSERT_NE(offer, nullptr);
        offer->Init(event->OfferButton());
        offer->WeeklyChallengeCallShow();
        ASSERT_NE(offer->Instance(), nullptr);
        shown = {event, main, offer};
    }
};

TEST_P(HudOverlapTest, TopBarPiecesLieApart) {
    ASSERT_NE(LevelOnScreen(), nullptr);
    const auto pieces = Pieces(kGame, {"TextLevel", "TextTitleLevel", "TimeProgress", "StarPanel",
                                       "CoinPart", "TRButton/PauseButton", "TRButton/ShopButton"});
    // The title, the clock, both counters and the pause button at least.
    ASSERT_GE(pieces.size(), 5u);
    ExpectApart(pieces);
}

// The chests' counts ("2/5") stand clear of their bars, and the home screen's top corner pieces
// of one another.
TEST_P(HudOverlapTest, HomeTopPiecesLieApart) {
    ASSERT_NE(FreshScene(), nullptr);
    StepSeconds(1.0);
    // The top bar stands over the bottom bar's pages; the rest is on the Home page.
    const auto pieces = Pieces(
        kHome,
        {"CoinBar", "ButtonSetting", "Pages/HomePage/ButtonLevelChest",
         "Pages/HomePage/ButtonLevelChest/ImageProgressLevelBack",
         "Pages/HomePage/ButtonLevelChest/TextLevelChestProgress", "Pages/HomePage/ButtonStarChest",
         "Pages/HomePage/ButtonStarChest/ImageProgressStarBack",
         "Pages/HomePage/ButtonStarChest/TextStarChestProgress", "Pages/HomePage/ButtonMailBox"});
    ASSERT_EQ(pieces.size(), 9u);
    ExpectApart(pieces);
}

// Every icon drawn on the Home page answers a tap: it, or something drawn inside it, is a button
// with somewhere to go. A picture that looks like a button and does nothing is not shown.
TEST_P(HudOverlapTest, EveryIconOnTheHomePageAnswersATap) {
    ASSERT_NE(FreshScene(), nullptr);
    StepSeconds(1.0);
    const engine::GameObject* page =
        engine::GameObject::Find(std::string(kHome) + "Pages/HomePage");
    ASSERT_NE(page, nullptr);
    int icons = 0;
    for (int i = 0; i < page->transform().childCount(); ++i) {
        const engine::GameObject& child = page->transform().GetChild(i)->gameObject();
        if (!child.activeInHierarchy() || !Draws(child)) continue;
        ++icons;
        bool answers = false;
        for (const auto* button : child.GetComponentsInChildren<engine::ui::Button>())
            answers = answers || (button->gameObject().activeInHierarchy() &&
                                  button->onClick.listenerCount() > 0);
        EXPECT_TRUE(answers) << child.name() << " is drawn but takes no tap";
    }
    EXPECT_GE(icons, 5) << "the chests, the piggy bank, the mailbox and Play at least";
}

// The weekly challenge's home button and its offer button, as a running season shows them,
// stand clear of Play and of each other: every piece they draw (the reward's coin and count
// included) stays inside its own column.
TEST_P(HudOverlapTest, TheWeeklyChallengeButtonsStandClearOfPlay) {
    WeeklyButtons weekly;
    ASSERT_NO_FATAL_FAILURE(ShowWeeklyButtons(weekly));
    WeeklyChallengeGameEvent* event = weekly.event;
    engine::GameObject* main = weekly.main;
    auto* offer = weekly.offer;
    // The texts the season writes: the count, the reward's amount and the time left.
    for (auto* text : main->GetComponentsInChildren<engine::ui::Text>())
        if (text->text.empty()) text->text = "+50";
    for (auto* text : offer->Instance()->GetComponentsInChildren<engine::ui::Text>())
        if (text->text.empty()) text->text = "2d 14h 59m";
    Step(2);

    const engine::GameObject* play =
        engine::GameObject::Find(std::string(kHome) + "Pages/HomePage/ButtonPlay");
    ASSERT_NE(play, nullptr);
    const engine::Rect playRect = ScreenRect(*play);
    struct Column {
        const char* name;
        const engine::GameObject* root;
    };
    const Column columns[] = {{"weekly", event->InHomeButton.get()}, {"offer", offer->Instance()}};
    std::vector<engine::Rect> bounds;
    for (const Column& c : columns) {
        SCOPED_TRACE(c.name);
        engine::Rect box = ScreenRect(*c.root);
        std::vector<std::string> found;
        Covering(c.root->transform(), playRect, found);
        for (const auto& f : found) ADD_FAILURE() << f << " lies under Play";
        bounds.push_back(box);
    }
    EXPECT_FALSE(Overlap(bounds[0], bounds[1])) << "the offer over the weekly button";
}

// Home's side buttons with every one of them on (the offers, the daily reward, the weekly
// challenge and its offer, the pass, the merge mode, the butterfly challenge, the tournament and
// the special week): no two lie over each other, so a tap on one never lands on another, and
// each keeps a margin from the screen's edge.
TEST_P(HudOverlapTest, HomeSideButtonsWithEveryLiveEventOnLieApart) {
    WeeklyButtons weekly;
    ASSERT_NO_FATAL_FAILURE(ShowWeeklyButtons(weekly));
    WeeklyChallengeGameEvent* event = weekly.event;
    auto* offer = weekly.offer;
    engine::GameObject* page = engine::GameObject::Find(std::string(kHome) + "Pages/HomePage");
    ASSERT_NE(page, nullptr);
    const char* const names[] = {
        "ButtonPiggyBank",          "ButtonSpecialOffer", "ButtonEventOffer",
        "DailyRewardButton",        "ButtonMissionPass",  "ButtonVeradEvezu",
        "ButterflyChallengeButton", "TournamentButton",   "SpecialWeekButton"};
    std::vector<std::pair<std::string, const engine::GameObject*>> buttons;
    for (const char* name : names) {
        engine::Transform* t = page->transform().Find(name);
        ASSERT_NE(t, nullptr) << name;
        engine::GameObject* go = &t->gameObject();
        go->SetActive(true);
        for (int i = 0; i < go->transform().childCount(); ++i)
            go->transform().GetChild(i)->gameObject().SetActive(true);
        buttons.emplace_back(name, go);
    }
    buttons.emplace_back("WeeklyChallengeButton", event->InHomeButton.get());
    buttons.emplace_back("WeeklyChallengeOfferButton", offer->Instance());
    Step(2);
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::Width()),
                              static_cast<float>(engine::Screen::Height())};
    const engine::Rect safe = engine::Screen::SafeArea();
    constexpr float kMargin = 12;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const engine::Rect a = ScreenRect(*buttons[i].second);
        EXPECT_GE(a.x, safe.x + kMargin) << buttons[i].first << " at the left edge";
        EXPECT_LE(a.x + a.width, safe.x + safe.width - kMargin)
            << buttons[i].first << " at the right edge";
        EXPECT_TRUE(Overlap(a, screen)) << buttons[i].first << " off the screen";
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(Overlap(a, ScreenRect(*buttons[j].second)))
                << buttons[i].first << " overlaps " << buttons[j].first;
    }
}

// The timer and combo-bar lessons' Continue stands above the holder, whatever the screen's shape:
// the combo-bar lesson shows the holder, and the booster bar lies under it.
TEST_P(HudOverlapTest, TheLessonsContinueLeavesTheHolderInSight) {
    ASSERT_NE(LevelOnScreen(), nullptr);
    auto* game = engine::FindObjectOfType<StateGame>();
    GameManager* runner = GameManager::Existing();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(runner, nullptr);
    const BoxManager* holder = runner->Holder().HolderBox(0);
    ASSERT_NE(holder, nullptr);
    ASSERT_GE(holder->ListBoxes.size(), 2u);
    // The holder's top on the screen: its slots' centres, a slot's half height above.
    const engine::Camera* camera = runner->GetCameraMain();
    ASSERT_NE(camera, nullptr);
    std::vector<engine::Vec3> slots;
    for (const auto& box : holder->ListBoxes)
        slots.push_back(camera->WorldToScreenPoint(box->position()));
    const float half = std::abs(slots[1].x - slots[0].x) / 2;
    float top = 0;
    for (const auto& p : slots) top = std::max(top, p.y + half);
    const auto boosters =
        Pieces(kGame, {"BoosterBar/HintBoosterButton", "BoosterBar/TileReturnBoosterButton",
                       "BoosterBar/FreezeBoosterButton", "BoosterBar/ExtraBoxBoosterButton"});
    ASSERT_FALSE(boosters.empty());
    for (auto type : {StateGame::TutorialType::Timer, StateGame::TutorialType::ComboBar}) {
        SCOPED_TRACE(static_cast<int>(type));
        game->ShowTutorialAnimation(type, nullptr);
        StepSeconds(0.5);
        const engine::GameObject* button =
            engine::GameObject::Find(std::string(kGame) + "BoosterTut/TutorialContinueButton");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->activeInHierarchy());
        const engine::Rect r = ScreenRect(*button);
        EXPECT_GE(r.y, top - 1) << "Continue lies over the holder";
        for (const auto& [name, rect] : boosters)
            EXPECT_FALSE(Overlap(r, rect)) << "Continue lies over " << name;
        game->OnTutContinueClick();
        StepSeconds(1.0);
    }
}

// The bottom bar: whichever tab is chosen, its label reads under its risen icon, not over it,
// and the tabs not chosen show their icons at one height, however the player moved between them.
TEST_P(HudOverlapTest, TheChosenTabsLabelStandsUnderItsIcon) {
    ASSERT_NE(FreshScene(), nullptr);
    StepSeconds(1.0);
    const std::string tabs = std::string(kHome) + "BottomPanel/BottomNavigationBar/Tabs/";
    const char* const names[] = {"TabShop", "TabCollection", "TabHome", "TabGuild",
                                 "TabLeaderBoard"};
    // Home is chosen at first; then every tab once, and Home again.
    for (const char* chosen :
         {"TabHome", "TabShop", "TabCollection", "TabGuild", "TabLeaderBoard", "TabHome"}) {
        SCOPED_TRACE(chosen);
        engine::GameObject* tab = engine::GameObject::Find(tabs + chosen);
        ASSERT_NE(tab, nullptr);
        auto* button = tab->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
        StepSeconds(1.0);
        const engine::GameObject* label = engine::GameObject::Find(tabs + chosen + "/Label");
        const engine::GameObject* icon = engine::GameObject::Find(tabs + chosen + "/Icon");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(Draws(*label)) << "the chosen tab shows its name";
        EXPECT_FALSE(Overlap(ScreenRect(*label), ScreenRect(*icon)))
            << "the label lies over the icon";
        std::vector<float> rests;
        for (const char* name : names)
            if (std::string(name) != chosen) {
                const engine::Rect r = ScreenRect(*engine::GameObject::Find(tabs + name + "/Icon"));
                rests.push_back(r.y + r.height / 2);
            }
        for (float y : rests) EXPECT_NEAR(y, rests.front(), 1) << "a resting icon out of line";
    }
}

// The shop's list uses the height it is given: on home's Shop tab it reaches down to the tab
// bar, not stopping short over empty page; in the Shop popup it ends above "More offers" and,
// once that is pressed, reaches down to the popup's lower edge.
TEST_P(HudOverlapTest, TheShopsListReachesDownToWhatLiesUnderIt) {
    constexpr float kGapAtMost = 40;  // screen pixels between the list and what is under it
    StateManager* states = FreshScene();
    ASSERT_NE(states, nullptr);
    StepSeconds(1.0);
    const std::string tabs = std::string(kHome) + "BottomPanel/BottomNavigationBar";
    engine::GameObject* tab = engine::GameObject::Find(tabs + "/Tabs/TabShop");
    ASSERT_NE(tab, nullptr);
    tab->GetComponent<engine::ui::Button>()->onClick.Invoke();
    StepSeconds(1.0);
    const engine::GameObject* list =
        engine::GameObject::Find(std::string(kHome) + "Pages/ShopPage/ShopNode/Scroll");
    ASSERT_NE(list, nullptr);
    const engine::Rect bar = ScreenRect(*engine::GameObject::Find(tabs));
    const float barTop = bar.y + bar.height;
    const float tabGap = ScreenRect(*list).y - barTop;
    EXPECT_GE(tabGap, 0) << "the tab's list runs under the tab bar";
    EXPECT_LE(tabGap, kGapAtMost) << "the tab's list stops short of the tab bar";

    states->LoadPopup("Shop");
    StepSeconds(1.0);
    const std::string node = "ScreensCanvas/Shop/Panel/ShopNodeParent/ShopNode/";
    list = engine::GameObject::Find(node + "Scroll");
    engine::GameObject* more = engine::GameObject::Find(node + "ButtonMoreOffers");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(more->activeInHierarchy());
    const engine::Rect button = ScreenRect(*more);
    EXPECT_GE(ScreenRect(*list).y, button.y + button.height) << "the list covers More offers";
    more->GetComponent<engine::ui::Button>()->onClick.Invoke();
    StepSeconds(0.5);
    const engine::Rect holder =
        ScreenRect(*engine::GameObject::Find("ScreensCanvas/Shop/Panel/ShopNodeParent"));
    const float popupGap = ScreenRect(*list).y - holder.y;
    EXPECT_GE(popupGap, 0) << "the list leaves the popup";
    EXPECT_LE(popupGap, kGapAtMost) << "the list stops short over the space More offers left";
}

TEST_P(HudOverlapTest, NoPopupCoversTheLevelsTitleOrClock) {
    StateManager* states = LevelOnScreen();
    ASSERT_NE(states, nullptr);
    std::vector<std::string> popups;
    for (const auto& p : states->popups)
        if (p && !dynamic_cast<const PlaceholderPopup*>(p.get()))
            popups.push_back(p->gameObject().name());
    ASSERT_GE(popups.size(), 10u);

    for (const auto& name : popups) {
        SCOPED_TRACE(name);
        StateManager* sm = LevelOnScreen();
        ASSERT_NE(sm, nullptr);
        sm->LoadPopup(name);
        StepSeconds(1.0);
        GameState* popup = sm->FindPopupByName(name);
        ASSERT_NE(popup, nullptr);
        if (!popup->CanvasEnabled()) continue;  // handed over at once; the walk looks at it alone
        for (const char* piece : {"TextLevel", "TimeProgress"}) {
            const engine::GameObject* go = engine::GameObject::Find(std::string(kGame) + piece);
            ASSERT_NE(go, nullptr);
            if (!go->activeInHierarchy() || !Draws(*go)) continue;
            std::vector<std::string> found;
            Covering(popup->transform(), ScreenRect(*go), found);
            for (const auto& f : found) ADD_FAILURE() << f << " lies over the level's " << piece;
        }
    }
}

// The piggy bank's "Tap to continue" after a win is read where nothing else is: not over the
// booster buttons under its shade, nor over its own coin counter.
TEST_P(HudOverlapTest, ThePiggyBanksTapToContinueStandsClearOfTheBoosterBar) {
    StateManager* states = LevelOnScreen();
    ASSERT_NE(states, nullptr);
    states->LoadPopup("StatePiggyBankAnimation");
    StepSeconds(0.5);
    const engine::GameObject* label =
        engine::GameObject::Find("ScreensCanvas/StatePiggyBankAnimation/Panel/TapToSkip");
    const engine::GameObject* counter =
        engine::GameObject::Find("ScreensCanvas/StatePiggyBankAnimation/Panel/CoinTextHolder");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(counter, nullptr);
    const auto buttons =
        Pieces(kGame, {"BoosterBar/HintBoosterButton", "BoosterBar/TileReturnBoosterButton",
                       "BoosterBar/FreezeBoosterButton", "BoosterBar/ExtraBoxBoosterButton"});
    ASSERT_EQ(buttons.size(), 4u);
    const engine::Rect text = ScreenRect(*label);
    for (const auto& [name, rect] : buttons)
        EXPECT_FALSE(Overlap(text, rect)) << "Tap to continue lies over " << name;
    EXPECT_FALSE(Overlap(text, ScreenRect(*counter))) << "Tap to continue lies over the counter";
}

INSTANTIATE_TEST_SUITE_P(Aspects, HudOverlapTest, testing::ValuesIn(screens_look::kAspects),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
