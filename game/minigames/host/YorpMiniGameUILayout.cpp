// The shell's five panels, laid out in the 1080 x 1920 reference canvas around its centre.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/ui/UiLayout.h"
#include "game/minigames/host/YorpMiniGameAskForContinuePanel.h"
#include "game/minigames/host/YorpMiniGameLosePanel.h"
#include "game/minigames/host/YorpMiniGamePausePanel.h"
#include "game/minigames/host/YorpMiniGameStartPanel.h"
#include "game/minigames/host/YorpMiniGameUI.h"
#include "game/minigames/host/YorpMiniGameWinPanel.h"

namespace {

using L = UiLayout;
using engine::Vec2;

constexpr const char* kBoard = "Sprites/UI/popup_back";
constexpr const char* kCoin = "Sprites/UI/coin";
const Vec2 kWide{560, 130};

// A panel object filling the shell, hidden until it is first shown, with its board.
template <class Panel>
Panel* MakePanel(engine::Transform& shell, const std::string& name, Vec2 boardSize) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, &shell);
    L::Stretch(*go);
    go->SetActive(false);
    L::Panel(go->transform(), "Board", {0, 0}, boardSize, kBoard);
    return go->AddComponent<Panel>();
}

engine::ui::Image* ButtonImage(engine::ui::Button* b) {
    return b->gameObject().GetComponent<engine::ui::Image>();
}

}  // namespace

YorpMiniGameUI* YorpMiniGameUI::Create(engine::Transform& parent) {
    engine::GameObject* root = engine::GameObject::CreateUI("MiniGameUI", &parent);
    L::Stretch(*root);
    auto* ui = root->AddComponent<YorpMiniGameUI>();
    engine::Transform& shell = root->transform();

    auto* start = MakePanel<YorpMiniGameStartPanel>(shell, "StartPanel", {900, 1140});
    engine::Transform& s = start->transform();
    start->titleDetail = L::Title(s, {0, 520}, "Mini Game", [ui] { ui->OnStartCloseClicked(); });
    start->previewImage = L::Picture(s, "PreviewImage", "", {0, 170}, {440, 440});
    start->previewSprites = {{"Sprites/UI/play_icon_minigame", {440, 440}}};
    L::Label(s, "RewardTitle", "Win the game to get", {0, -110}, {760, 70}, 40);
    L::Picture(s, "RewardIcon", kCoin, {-110, -200}, {90, 90});
    start->rewardedCoinText = L::Label(s, "RewardedCoinText", "+0", {60, -200}, {240, 100}, 56);
    L::Button(s, "Play", "Play", {0, -345}, kWide, [ui] { ui->OnStartPlayClicked(); });
    L::Button(s, "Skip", "Skip", {0, -480}, {400, 110}, [ui] { ui->OnStartSkipClicked(); });

    auto* pause = MakePanel<YorpMiniGamePausePanel>(shell, "PausePanel", {880, 1000});
    engine::Transform& p = pause->transform();
    pause->titleDetail = L::Title(p, {0, 450}, "Paused");
    const Vec2 toggle{180, 180};
    pause->Sound = ButtonImage(
        L::Button(p, "ButtonSound", "", {-250, 220}, toggle, [ui] { ui->OnPauseSoundClicked(); }));
    pause->Music = ButtonImage(
        L::Button(p, "ButtonMusic", "", {0, 220}, toggle, [ui] { ui->OnPauseMusicClicked(); }));
    pause->Vibrate = ButtonImage(L::Button(p, "ButtonVibrate", "", {250, 220}, toggle,
                                           [ui] { ui->OnPauseVibrateClicked(); }));
    pause->SoundOn = {"Sprites/UI/sound_on", toggle};
    pause->SoundOff = {"Sprites/UI/sound_off", toggle};
    pause->MusicOn = {"Sprites/UI/music_on", toggle};
    pause->MusicOff = {"Sprites/UI/music_off", toggle};
    pause->VibrateOn = {"Sprites/UI/vibrate_on", toggle};
    pause->VibrateOff = {"Sprites/UI/vibrate_off", toggle};
    L::Button(p, "Resume", "Resume", {0, 10}, kWide, [ui] { ui->OnPauseResumeClicked(); });
    L::Button(p, "Restart", "Restart", {0, -140}, kWide,
              [ui, pause] { ui->OnRestartClicked(pause); });
    L::Button(p, "Home", "Home", {0, -290}, kWide, [ui, pause] { ui->OnHomeClicked(pause); });

    auto* ask =
        MakePanel<YorpMiniGameAskForContinuePanel>(shell, "AskForContinuePanel", {880, 980});
    engine::Transform& a = ask->transform();
    ask->titleDetail = L::Title(a, {0, 440}, "Continue?");
    L::Label(a, "Detail", "Keep playing where you lost?", {0, 230}, {760, 80}, 42);
    ask->continueByCoinButton =
        L::Button(a, "ContinueByCoin", "", {0, 60}, kWide, [ui] { ui->OnContinueByCoinClicked(); });
    engine::Transform& coin = ask->continueByCoinButton->transform();
    L::Picture(coin, "Icon", kCoin, {-120, 0}, {80, 80});
    ask->textCoin = L::Label(coin, "TextCoin", "100", {50, 0}, {240, 100}, 50);
    ask->continueByVideoButton = L::Button(a, "ContinueByVideo", "Free (video)", {0, -100}, kWide,
                                           [ui] { ui->OnContinueByVideoClicked(); });
    L::Button(a, "NoThanks", "No thanks", {0, -260}, {400, 110}, [ui] { ui->OnNoThanksClicked(); });

    auto* lose = MakePanel<YorpMiniGameLosePanel>(shell, "LosePanel", {880, 860});
    engine::Transform& l = lose->transform();
    lose->titleDetail = L::Title(l, {0, 380}, "You lose");
    lose->detailText = L::Label(l, "DetailText", "", {0, 160}, {760, 110}, 48);
    L::Button(l, "Restart", "Restart", {0, -40}, kWide, [ui, lose] { ui->OnRestartClicked(lose); });
    L::Button(l, "BackHome", "Back home", {0, -200}, kWide,
              [ui, lose] { ui->OnHomeClicked(lose); });

    auto* win = MakePanel<YorpMiniGameWinPanel>(shell, "WinPanel", {880, 960});
    engine::Transform& w = win->transform();
    win->titleDetail = L::Title(w, {0, 430}, "You win");
    engine::GameObject* reward = L::Panel(w, "RewardNode", {0, 170}, {500, 140});
    win->rewardNode = reward->rectTransform();
    win->imageIcon = L::Picture(reward->transform(), "ImageIcon", kCoin, {-110, 0}, {120, 120});
    win->textQuantity =
        L::Label(reward->transform(), "TextQuantity", "+0", {70, 0}, {260, 120}, 64);
    win->claimX2Button =
        L::Button(w, "ClaimX2", "Claim x2", {0, -70}, kWide, [ui] { ui->OnClaimX2Clicked(); });
    win->claimButton =
        L::Button(w, "Claim", "Claim", {0, -230}, kWide, [ui] { ui->OnClaimClicked(); });

    ui->startPanel = start;
    ui->pausePanel = pause;
    ui->askForContinuePanel = ask;
    ui->losePanel = lose;
    ui->winPanel = win;
    ui->WirePanels();
    return ui;
}
