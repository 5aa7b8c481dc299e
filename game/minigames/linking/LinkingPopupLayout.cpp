/*
 * Builds the popups of the linking game as object trees under one root and leaves each of them
 * closed. Most go through Frame, which makes the dark layer and the panel and registers the popup
 * with both the screen and the popup controller under one LinkingPopup index. The builder then
 * fills the panel, binds the buttons to the popup's methods and, where the popup needs its parts,
 * hands them over at the end. The goals popup has no index and is put together on its own. Goal
 * rows hold one hidden cell that serves as the template of their list.
 */
#include "game/minigames/linking/LinkingPopupLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/minigames/linking/BallGoal.h"
#include "game/minigames/linking/ContinuePopup.h"
#include "game/minigames/linking/GamePlaySettingPopup.h"
#include "game/minigames/linking/GameUIManager.h"
#include "game/minigames/linking/GoalsPopup.h"
#include "game/minigames/linking/LosePopup.h"
#include "game/minigames/linking/PausePopup.h"
#include "game/minigames/linking/PopupController.h"
#include "game/minigames/linking/TutorialPopup.h"
#include "game/minigames/linking/UIButtonSetting.h"
#include "game/minigames/linking/UIItemBallGoal.h"
#include "game/minigames/linking/UIListView.h"
#include "game/minigames/linking/WinPopupNoPiggyBank.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using L = UiLayout;
namespace ui = engine::ui;

// The popup's object over the whole screen, closed, with its dark layer and its panel.
template <class Popup>
Popup* Frame(Transform& root, const char* name, Vec2 panelSize, GameUIManager& screen,
             PopupController& popups, LinkingPopup type) {
    // The steps shared by the indexed popups. SetFrame has to come before the return, since the
    // builders read p->moveablePanel straight away to place their contents. Those contents are
    // added while the object is already inactive.
    GameObject* go = L::Create(name, root, {0.5f, 0.5f}, {}, {0, 0});
    L::Stretch(*go);
    auto* popup = go->AddComponent<Popup>();
    auto* canvasGroup = go->AddComponent<ui::CanvasGroup>();
    // The dark layer takes the taps meant for the board below.
    L::Shade(*go, 0.7f);
    GameObject* panel =
        L::Panel(go->transform(), "Panel", {0, 0}, panelSize, "Sprites/UI/popup_back");
    popup->SetFrame(canvasGroup, &panel->transform());
    go->SetActive(false);
    // Both lists get the popup under the same index, so a lookup by LinkingPopup finds the same
    // object in either.
    screen.SetPopup(type, popup);
    popups.SetPopup(type, popup);
    return popup;
}

// `y` is the centre of the line, measured from the middle of the panel. The width of 800 fits the
// narrowest panel used here, 900.
ui::Text* Title(Transform& panel, const std::string& text, float y) {
    return L::Label(panel, "Title", text, {0, y}, {800, 110}, 72);
}

// The panel's close cross: the cross picture is the button.
ui::Button* CloseButton(Transform& panel, Vec2 at, std::function<void()> onClick) {
    // `at` is the centre of the cross, and callers keep it 70 from the panel's right and top
    // edges. On a 900 x 800 panel that is {450 - 70, 400 - 70} = {380, 330}, which leaves 15
    // around the 110 wide cross. A change of panel size has to move it too.
    ui::Button* button = L::Button(panel, "Close", "", at, {110, 110}, std::move(onClick));
    if (auto* image = button->gameObject().GetComponent<ui::Image>())
        image->sprite.path = "Sprites/UI/close_button";
    return button;
}

// A goal row of the continue popup: icon, "xN" or a tick.
UIListView* GoalRows(Transform& parent, Vec2 position, MechanicFactory* factory) {
    GameObject* row = L::Create("Goals", parent, {0.5f, 0.5f}, position, {800, 170});
    auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
    // At the cell's width of 150, four goals take 4 x 150 + 3 x 20 = 660 of the row's 800. Five
    // would take 830 and stick out at the sides.
    layout->spacing = 20;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    GameObject* cell = L::Create("Goal", row->transform(), {0.5f, 0.5f}, {}, {150, 170});
    auto* item = cell->AddComponent<UIItemBallGoal>();
    UIItemBallGoal::Parts parts;
    parts.mechanicFactory = factory;
    parts.icon = L::Picture(cell->transform(), "Icon", "", {0, 25}, {100, 100});
    parts.goalTxt = L::Label(cell->transform(), "Count", "", {0, -55}, {150, 56}, 46);
    // The tick lies exactly on the count, so a cell is readable only while one of the two is
    // shown. Its object is handed over as checkUI for that switch.
    ui::Text* tick = L::Label(cell->transform(), "Check", "\u2713", {0, -55}, {150, 56}, 52);
    tick->color = {0.2f, 0.7f, 0.3f, 1};
    parts.checkUI = &tick->gameObject();
    item->Wire(parts);
    auto* list = row->AddComponent<UIListView>();
    list->m_TemplateUIItem = item;
    list->m_Container = &row->transform();
    // The cell is only the list's template. It is hidden after it has been wired, so that it does
    // not stand in the row as a goal of its own.
    cell->SetActive(false);
    return list;
}

void BuildContinue(Transform& root, GameUIManager& screen, PopupController& popups,
                   MechanicFactory* factory) {
    auto* p = Frame<ContinuePopup>(root, "ContinuePopup", {920, 1000}, screen, popups,
                                   LinkingPopup::Continue);
    Transform& panel = *p->moveablePanel;
    Title(panel, "Out of moves!", 400);
    // This 5 and the "+5" on the ad button are fixed text, not read from the game's rules. If the
    // number of moves given changes, both have to be edited.
    L::Label(panel, "Offer", "Get 5 more moves to finish", {0, 280}, {800, 80}, 46);
    ContinuePopup::Parts parts;
    parts.listGoals = GoalRows(panel, {0, 110}, factory);
    GameObject* balance = L::Panel(panel, "Balance", {0, -60}, {400, 90});
    L::Picture(balance->transform(), "Coin", "Sprites/UI/coin", {-120, 0}, {80, 80});
    parts.coinText = L::Label(balance->transform(), "Coins", "0", {40, 0}, {220, 80}, 50);
    // The button has no text of its own; the coin and the price label are laid on it instead.
    // Capturing `p` as a plain pointer works because the button sits below the popup's own object
    // and goes when it goes. The same holds for the other buttons in these builders.
    parts.useCoinBtn =
        L::Button(panel, "UseCoin", "", {-200, -220}, {360, 150}, [p] { p->OnClickUseCoin(); });
    L::Picture(parts.useCoinBtn->transform(), "Coin", "Sprites/UI/coin", {-90, 0}, {80, 80});
    parts.continuePriceText =
        L::Label(parts.useCoinBtn->transform(), "Price", "", {40, 0}, {180, 80}, 52);
    parts.watchAdBtn =
        L::Button(panel, "WatchAd", "", {200, -220}, {360, 150}, [p] { p->OnClickWatchAd(); });
    L::Picture(parts.watchAdBtn->transform(), "Video", "Sprites/UI/video", {-90, 0}, {90, 90});
    L::Label(parts.watchAdBtn->transform(), "Moves", "+5", {40, 0}, {180, 80}, 52);
    // This popup has no close cross, so declining the offer is this button's job.
    L::Button(panel, "NoThanks", "No thanks", {0, -390}, {420, 110}, [p] { p->OnCloseClick(); });
    // The parts are gathered piece by piece above, so they are handed over only when the last one
    // has been set.
    p->Wire(parts);
}

void BuildLose(Transform& root, GameUIManager& screen, PopupController& popups) {
    auto* p = Frame<LosePopup>(root, "LosePopup", {900, 800}, screen, popups, LinkingPopup::Lose);
    Transform& panel = *p->moveablePanel;
    Title(panel, "Level failed", 300);
    L::Picture(panel, "Icon", "Sprites/UI/fail", {0, 70}, {260, 260});
    ui::Button* restart =
        L::Button(panel, "Restart", "Try again", {0, -170}, {480, 140}, [p] { p->RestartGame(); });
    // Both arguments are plain buttons, restart first and the cross second. The compiler would not
    // notice if they were swapped.
    p->Wire(restart, CloseButton(panel, {380, 330}, [p] { p->OnClickClose(); }));
}

void BuildPause(Transform& root, GameUIManager& screen, PopupController& popups) {
    auto* p =
        Frame<PausePopup>(root, "PausePopup", {900, 800}, screen, popups, LinkingPopup::Pause);
    Transform& panel = *p->moveablePanel;
    Title(panel, "Quit level", 300);
    PausePopup::Parts parts;
    // The popup receives both heart pictures and an icon that starts empty, so the icon shows
    // nothing until one of the two is put on it.
    parts.infiniteHeart.path = "Sprites/UI/green_heart";
    parts.brokenHeart.path = "Sprites/UI/star_sad";
    parts.heartIcon = L::Picture(panel, "Heart", "", {0, 120}, {160, 160});
    parts.warningText = L::Label(panel, "Warning", "", {0, -40}, {800, 140}, 50);
    parts.quitBtn =
        L::Button(panel, "Quit", "Quit", {0, -220}, {420, 140}, [p] { p->OnClickQuit(); });
    parts.closeBtn = CloseButton(panel, {380, 330}, [p] { p->OnClickClose(); });
    // Made last, so it is drawn over the heart and the warning text when it is shown. It reaches
    // from -150 to 150 in height: the quit button's top edge is at -220 + 70 = -150 and the cross
    // starts at 275, so both stay uncovered.
    GameObject* warning = L::Panel(panel, "WarningPanel", {0, 0}, {800, 300});
    parts.warningPanel = warning;
    parts.wcWarningText = L::Label(warning->transform(), "Text", "", {0, 0}, {760, 260}, 44);
    warning->SetActive(false);
    p->Wire(parts);
}

// A square button whose picture changes between `on` and `off`. The icon starts with the `on`
// picture, whatever the saved setting is, until the toggle is given its state.
UIButtonSetting* Switch(Transform& panel, const char* name, const char* on, const char* off,
                        Vec2 at, std::function<void()> click) {
    ui::Button* button = L::Button(panel, name, "", at, {180, 180}, {});
    auto* toggle = button->gameObject().AddComponent<UIButtonSetting>();
    toggle->imgMain = L::Picture(button->transform(), "Icon", on, {0, 0}, {150, 150});
    toggle->spriteOn.path = on;
    toggle->spriteOff.path = off;
    // Added after the button is made, because the handler needs the toggle that sits on it. The
    // toggle flips first, so the popup's own handler runs with the switch already in its new
    // position. An empty `click` is allowed and skipped.
    button->onClick.AddListener(toggle, [toggle, click] {
        toggle->switchToggle();
        if (click) click();
    });
    return toggle;
}

void BuildSetting(Transform& root, GameUIManager& screen, PopupController& popups) {
    auto* p = Frame<GamePlaySettingPopup>(root, "SettingPopup", {900, 900}, screen, popups,
                                          LinkingPopup::Setting);
    p->SetScreen(&screen);
    Transform& panel = *p->moveablePanel;
    Title(panel, "Settings", 350);
    SettingPopup::Switches switches;
    // The four switches are 180 wide and 200 apart, which leaves gaps of 20. The outer ones end at
    // 300 + 90 = 390 of the panel's half width of 450, so a fifth does not fit in this row.
    switches.music = Switch(panel, "Music", "Sprites/UI/music_on", "Sprites/UI/music_off",
                            {-300, 120}, [p] { p->onClickMusic(); });
    switches.sound = Switch(panel, "Sound", "Sprites/UI/sound_on", "Sprites/UI/sound_off",
                            {-100, 120}, [p] { p->onClickSound(); });
    switches.hint = Switch(panel, "Hint", "Sprites/UI/BoosterHint", "Sprites/UI/BoosterLocked",
                           {100, 120}, [p] { p->onClickHind(); });
    switches.haptic = Switch(panel, "Haptic", "Sprites/UI/vibrate_on", "Sprites/UI/vibrate_off",
                             {300, 120}, [p] { p->onClickHaptic(); });
    p->Wire(switches);
    L::Button(panel, "ExitGame", "Quit level", {0, -150}, {480, 140},
              [p] { p->onClickExitGame(); });
    CloseButton(panel, {380, 380}, [p] { p->close(); });
}

void BuildWin(Transform& root, GameUIManager& screen, PopupController& popups) {
    // Registered as WinNoPiggy although its object is called "WinPopup". The index Win belongs to
    // the popup of BuildPlainWin, so look popups up by index and not by object name.
    auto* p = Frame<WinPopupNoPiggyBank>(root, "WinPopup", {900, 1000}, screen, popups,
                                         LinkingPopup::WinNoPiggy);
    Transform& panel = *p->moveablePanel;
    Title(panel, "Level complete!", 380);
    L::Picture(panel, "Star", "Sprites/UI/star", {0, 200}, {220, 220});
    GameObject* reward = L::Panel(panel, "Reward", {0, 10}, {400, 120});
    WinPopupNoPiggyBank::Parts parts;
    parts.screen = &screen;
    // The node holds both the coin and the amount, so whatever is done to its transform carries
    // the two along.
    parts.rewardNode = &reward->transform();
    parts.imageIcon =
        L::Picture(reward->transform(), "Coin", "Sprites/UI/coin", {-90, 0}, {100, 100});
    parts.textQuantity = L::Label(reward->transform(), "Amount", "", {60, 0}, {200, 100}, 64);
    parts.claimButton =
        L::Button(panel, "Claim", "Claim", {-200, -170}, {360, 140}, [p] { p->OnClickClaim(); });
    parts.claimX2Button =
        L::Button(panel, "ClaimX2", "x2", {200, -170}, {360, 140}, [p] { p->OnClickClaimAds(); });
    L::Picture(parts.claimX2Button->transform(), "Video", "Sprites/UI/video", {-100, 0}, {90, 90});
    p->Wire(parts);
    // Not among the parts: the popup receives the presses of this button but is given no pointer
    // to it here.
    L::Button(panel, "NextLevel", "Next level", {0, -350}, {480, 130},
              [p] { p->OnClickNextLevel(); });
}

// The plain win popup the cheat panel opens (the board's win has its own, with the reward).
void BuildPlainWin(Transform& root, GameUIManager& screen, PopupController& popups) {
    // A bare GamePopup is enough, as nothing in it changes after it is built. There are no parts
    // to wire, and the cross closes it through the base class.
    auto* p =
        Frame<GamePopup>(root, "PlainWinPopup", {900, 800}, screen, popups, LinkingPopup::Win);
    Transform& panel = *p->moveablePanel;
    Title(panel, "Well done!", 300);
    L::Picture(panel, "Star", "Sprites/UI/star", {0, 70}, {260, 260});
    L::Label(panel, "Text", "Level complete", {0, -150}, {800, 90}, 52);
    CloseButton(panel, {380, 330}, [p] { p->Close(true); });
}

// One row of the table below. `object` names the scene object, while `name` is the title the
// player reads. The strings are plain pointers, so they have to be literals that last as long as
// the table.
struct BoosterShop {
    LinkingPopup type;
    const char* object;
    const char* name;
    const char* sprite;
    const char* text;
};

// Coins buy no boosters in this game: the shop tells what its booster does and closes.
constexpr BoosterShop kBoosterShops[] = {
    {LinkingPopup::ShopHammerBooster, "ShopHammerPopup", "Hammer",
     "Sprites/Linking/Boosters/Hammer", "Breaks the one dot you tap"},
    {LinkingPopup::ShopBroomBooster, "ShopBroomPopup", "Broom", "Sprites/Linking/Boosters/Broom",
     "Sweeps away the row of the dot you tap"},
    {LinkingPopup::ShopShuffleBooster, "ShopShufflePopup", "Shuffle",
     "Sprites/Linking/Boosters/Shuffle", "Gives every dot on the board a new colour"},
    {LinkingPopup::ShopFanBooster, "ShopFanPopup", "Fan", "Sprites/Linking/Boosters/Fan",
     "Blows away every dot of the colour you tap"},
};

// One layout serves all four boosters and only the row differs. A further booster shop needs its
// own LinkingPopup value and a row in kBoosterShops; the loop in Build picks it up.
void BuildBoosterShop(Transform& root, GameUIManager& screen, PopupController& popups,
                      const BoosterShop& shop) {
    auto* p = Frame<GamePopup>(root, shop.object, {900, 800}, screen, popups, shop.type);
    Transform& panel = *p->moveablePanel;
    Title(panel, shop.name, 300);
    L::Picture(panel, "Icon", shop.sprite, {0, 70}, {260, 260});
    L::Label(panel, "Text", shop.text, {0, -150}, {800, 140}, 48);
    CloseButton(panel, {380, 330}, [p] { p->Close(true); });
}

void BuildTutorial(Transform& root, GameUIManager& screen, PopupController& popups) {
    auto* p = Frame<TutorialPopup>(root, "TutorialPopup", {900, 1100}, screen, popups,
                                   LinkingPopup::Tutorial);
    Transform& panel = *p->moveablePanel;
    Title(panel, "How to play", 440);
    // The picture fills the space between its neighbours closely. It spans -220 to 380 in height,
    // the title begins at 440 - 55 = 385 and the instruction ends at -300 + 70 = -230. A taller
    // picture would need the others moved.
    GameObject* picture = L::Create("Video", panel, {0.5f, 0.5f}, {0, 80}, {600, 600});
    p->tutorialImage = picture->AddComponent<ui::RawImage>();
    // The object is called "Video", but what is set here is a still picture.
    p->tutorialImage->texture = LinkingPopupLayout::kTutorialStill;
    p->tutorialImage->raycastTarget = false;
    p->m_InstructionText = L::Label(panel, "Instruction", "", {0, -300}, {820, 140}, 48);
    L::Button(panel, "OK", "OK", {0, -450}, {360, 130}, [p] { p->OnClickOK(); });
    CloseButton(panel, {380, 480}, [p] { p->OnClickClose(); });
}

// Repeats Frame's steps by hand, because this popup has no LinkingPopup index to be registered
// under. Nothing is returned or stored either, so the popup has to be found through `root`.
void BuildGoals(Transform& root, MechanicFactory* factory) {
    GameObject* go = L::Create("GoalsPopup", root, {0.5f, 0.5f}, {}, {0, 0});
    L::Stretch(*go);
    auto* p = go->AddComponent<GoalsPopup>();
    auto* canvasGroup = go->AddComponent<ui::CanvasGroup>();
    L::Shade(*go, 0.7f);
    GameObject* panel = L::Panel(go->transform(), "Panel", {0, 0}, {900, 800});
    p->SetFrame(canvasGroup, &panel->transform());
    p->imgPopupBG = L::Picture(*panel, "Sprites/UI/popup_back");
    p->initDataLevel.Theme_Normal.SpriteGoalPopup.path = "Sprites/UI/popup_back";
    p->initDataLevel.Theme_Normal.SpriteXClose.path = "Sprites/UI/close_button";
    // The two hard themes are copies of the normal one, taken after both of its sprites are set. A
    // sprite added to Theme_Normal below these lines would not reach them.
    p->initDataLevel.Theme_SuperHard = p->initDataLevel.Theme_Normal;
    p->initDataLevel.Theme_UltraHard = p->initDataLevel.Theme_Normal;
    Transform& t = panel->transform();
    p->txtTitle = L::Label(t, "Title", "", {0, 300}, {800, 110}, 72);
    // The detail text and its two marks share this parent, so they move and hide as one. The text
    // ends at 200 on each side and the marks cover 220 to 280, inside the parent's half width of
    // 300.
    GameObject* difficult = L::Create("Difficult", t, {0.5f, 0.5f}, {0, 200}, {600, 80});
    p->rectDifficult = difficult->rectTransform();
    p->txtDetail = L::Label(difficult->transform(), "Detail", "", {0, 0}, {400, 80}, 48);
    p->exclamationMarkLeft =
        &L::Label(difficult->transform(), "MarkLeft", "!", {-250, 0}, {60, 80}, 60)->gameObject();
    p->exclamationMarkRight =
        &L::Label(difficult->transform(), "MarkRight", "!", {250, 0}, {60, 80}, 60)->gameObject();
    GameObject* board =
        L::Create("GoalsBoard", t, {0.5f, 0.5f}, {0, GoalsPopup::yFull}, {800, 200});
    p->imgBoardGoal = L::Picture(*board, "");
    p->goalsBoard = board->AddComponent<ui::HorizontalLayoutGroup>();
    // With a spacing of 10, five cards of 150 take 5 x 150 + 4 x 10 = 790 of the board's 800. A
    // sixth would go over the edge.
    p->goalsBoard->spacing = 10;
    p->goalsBoard->childAlignment = ui::TextAnchor::MiddleCenter;
    GameObject* card = L::Create("GoalCard", board->transform(), {0.5f, 0.5f}, {}, {150, 170});
    auto* goal = card->AddComponent<BallGoal>();
    BallGoal::Parts parts;
    parts.mechanicFactory = factory;
    parts.icon = L::Picture(card->transform(), "Icon", "", {0, 22}, {100, 100});
    parts.goalTxt = L::Label(card->transform(), "Count", "0", {0, -58}, {150, 56}, 46);
    goal->Wire(parts);
    auto* list = board->AddComponent<UIListView>();
    list->m_TemplateUIItem = goal;
    list->m_Container = &board->transform();
    // Hidden once it has been wired and given to the list, since it is the template and not a goal
    // of the level.
    card->SetActive(false);
    p->listGoals = list;
    ui::Button* close = CloseButton(t, {380, 330}, [p] { p->Close(true); });
    // The popup keeps the picture of the cross as well, next to the SpriteXClose that each theme
    // carries.
    p->imgClose = close->gameObject().GetComponent<ui::Image>();
    L::Button(t, "Play", "Play", {0, -280}, {420, 130}, [p] { p->PlayGame(); });
    go->SetActive(false);
}

}  // namespace

// Each popup is added under `root` after the ones before it, so the order of these calls is also
// the drawing order when two are open: a later one covers an earlier one. The factory is needed
// only by the two popups that show goal cards, continue and goals.
void LinkingPopupLayout::Build(Transform& root, GameUIManager& screen, PopupController& popups,
                               MechanicFactory* factory) {
    BuildContinue(root, screen, popups, factory);
    BuildLose(root, screen, popups);
    BuildPause(root, screen, popups);
    BuildSetting(root, screen, popups);
    BuildWin(root, screen, popups);
    BuildPlainWin(root, screen, popups);
    for (const BoosterShop& shop : kBoosterShops) BuildBoosterShop(root, screen, popups, shop);
    BuildTutorial(root, screen, popups);
    BuildGoals(root, factory);
}
