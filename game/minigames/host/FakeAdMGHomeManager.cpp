#include "game/minigames/host/FakeAdMGHomeManager.h"

#include "engine/core/Bound.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/overlays/OverlayCanvas.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/level/play/tutorials/TutorialHand.h"
#include "game/minigames/host/CampaignHandler.h"
#include "game/minigames/linking/MiniGameHubExit.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/screens/home/PlayButton.h"

using engine::Log;

void FakeAdMGHomeManager::Awake() {
    SetInstance(this);
    // The linking game leaves its play screen through this hub.
    MiniGameHubExit::Set(engine::Bound(
        this, [this](std::function<void()> callback) { ExitMiniGamePlayScreen(callback); }));
}

void FakeAdMGHomeManager::OnDestroy() { MiniGameHubExit::Set({}); }

void FakeAdMGHomeManager::OnApplicationPause(bool paused) {
    Log::Info(paused ? "Paused" : "resumed");
    if (paused && _isEnable) Pellarin::SaveUserData();
}

void FakeAdMGHomeManager::OnApplicationQuit() {
    if (_isEnable) Pellarin::SaveUserData();
}

void FakeAdMGHomeManager::Init() {
    if (!FirebaseRemoteConfigMgr::GetBooleanValue(FirebaseRemoteConfigMgr::MINIGAME_FOR_CAMPAIGN,
                                                  false))
        return;
    currentMiniGame = CampaignHandler::GetCurrentMiniGame();
    Log::Info("GetCurrentMiniGame: ",
              currentMiniGame ? MiniGameTypeExtensions::RemoteConfigKey(*currentMiniGame) : "none");
    if (!currentMiniGame) return;
    InitData();
    EnableMiniGameButtonLayout();
}

void FakeAdMGHomeManager::InitData() {
    _isEnable = true;
    currentLevelItemGenerator = levelsGeneratorList.Find(*currentMiniGame);
    levelUnlockConfig = LevelUnlockConfig::FromRemote();
}

void FakeAdMGHomeManager::EnableMiniGameButtonLayout() {
    if (!mainGameButton || miniGameButton) return;
    engine::Transform* row = mainGameButton->transform().parent();
    auto* play = mainGameButton->rectTransform();
    if (!row || !play) return;
    // Play moves right to make room: the two buttons share its row.
    const engine::Vec2 at = play->anchoredPosition;
    play->SetAnchoredPosition(at + engine::Vec2{130, 0});
    engine::GameObject* button = UiLayout::Create("MiniGameButton", *row, play->anchorMin,
                                                  at + engine::Vec2{-330, 0}, {200, 200});
    UiLayout::Picture(*button, "Sprites/UI/play_icon_minigame", true);
    button->AddComponent<engine::ui::Button>()->onClick.AddListener(
        this, [this] { OnMiniGameBtnClick(); });
    miniGameButton = button;
    engine::GameObject* dot =
        UiLayout::Create("RedDot", button->transform(), {1, 1}, {-30, -30}, {56, 56});
    UiLayout::Picture(*dot, "Sprites/UI/notification_dot");
    dot->SetActive(false);
    redDotNotiIcon = dot;
    // Play, narrower now, shows its label alone and centred.
    if (auto* face = mainGameButton->GetComponent<PlayButton>()) {
        if (face->buttonImage) face->buttonImage->pixelsPerUnitMultiplier = 1.2f;
        if (face->iconImage) face->iconImage->gameObject().SetActive(false);
        for (engine::ui::Text* label : {face->textLevel.get(), face->textDifficulty.get()}) {
            if (!label) continue;
            engine::RectTransform* rt = label->gameObject().rectTransform();
            rt->SetAnchoredPosition({0, rt->anchoredPosition.y});
        }
        if (face->textLevel) face->textLevel->fontSize = 70;
    }
    BuildTutorialLayers();
}

void FakeAdMGHomeManager::BuildTutorialLayers() {
    auto fullScreen = [this](const char* name, int order) {
        engine::GameObject* go = UiLayout::Create(name, transform(), {0.5f, 0.5f}, {}, {0, 0});
        UiLayout::Stretch(*go);
        auto* canvas = go->AddComponent<engine::ui::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
        canvas->SetEnabled(false);
        return canvas;
    };
    homeTutorialCanvas = fullScreen("MiniGameTutorial", 100);
    // Taps outside the highlighted control land on the dark layer and do nothing.
    homeTutorialCanvas->gameObject().AddComponent<engine::ui::GraphicRaycaster>();
    transparentBlackImg = UiLayout::Shade(homeTutorialCanvas->gameObject(), 0);
    handGestureCanvas = fullScreen("MiniGameHand", 102);
    engine::GameObject* hand =
        UiLayout::Create("Hand", handGestureCanvas->transform(), {0.5f, 0.5f}, {}, {140, 140});
    UiLayout::Picture(*hand, "Sprites/UI/hand");
    handGesture = hand->rectTransform();
}

bool FakeAdMGHomeManager::CheckTutorialMiniGameAtHome() const {
    return _isEnable && engine::PlayerPrefs::GetInt(kTutorialKey, 0) == 0;
}

void FakeAdMGHomeManager::Highlight(engine::GameObject& control) {
    Unhighlight();
    LiftAboveOverlay(control, 101, overrideCanvas, graphicRaycaster);
    if (transparentBlackImg)
        engine::ui::Fade(*transparentBlackImg, 0.95f, 0.3f).Clock(engine::TweenClock::Real);
}

void FakeAdMGHomeManager::Unhighlight() {
    DropLift(overrideCanvas, graphicRaycaster);
    if (transparentBlackImg) {
        engine::Tweens::Kill(transparentBlackImg.get());
        transparentBlackImg->color.a = 0;
    }
}

void FakeAdMGHomeManager::PlayHandAnimation(engine::ui::Button& button,
                                            std::function<void()> clickAction) {
    if (!homeTutorialCanvas || !handGestureCanvas || !handGesture) return;
    _isTutorial = true;
    homeTutorialCanvas->SetEnabled(true);
    handGestureCanvas->SetEnabled(true);
    Highlight(button.gameObject());
    engine::Transform& hand = *handGesture;
    hand.SetLocalScale({1, 1, 1});
    const engine::Vec3 at = button.transform().position();
    hand.SetPosition({at.x, at.y + 50, at.z});
    hand.SetLocalEulerAngles({0, 0, 180});
    TutorialHand::Pulse(handSequence, hand);
    if (_tutorialButton) _tutorialButton->onClick.RemoveListener(_tutorialListener);
    _tutorialButton = &button;
    _tutorialListener = button.onClick.AddListener(this, std::move(clickAction));
}

void FakeAdMGHomeManager::StartTutorialMiniGame() {
    if (!miniGameButton) return;
    if (auto* button = miniGameButton->GetComponent<engine::ui::Button>())
        PlayHandAnimation(*button, [this] { EndTutorialStep1(); });
}

void FakeAdMGHomeManager::EndTutorialStep1() {
    // The tutorial goes on in the level list the tap opens: only the button's step ends.
    Unhighlight();
    if (handGestureCanvas) handGestureCanvas->SetEnabled(false);
    if (_tutorialButton) _tutorialButton->onClick.RemoveListener(_tutorialListener);
    _tutorialButton = nullptr;
}

void FakeAdMGHomeManager::AdjustHandGesture(engine::GameObject& row) {
    engine::Ref<engine::GameObject> target(&row);
    engine::Tweens::DelayedCall(this, 0.5f, [this, target] {
        if (!_isTutorial || !target || !handGesture) return;
        Highlight(*target);
        if (homeTutorialCanvas) homeTutorialCanvas->SetEnabled(true);
        if (handGestureCanvas) handGestureCanvas->SetEnabled(true);
        const engine::Vec3 at = target->transform().position();
        handGesture->SetPosition({at.x + 140, at.y - 40, at.z});
        handGesture->SetLocalEulerAngles({0, 0, 90});
    }).Clock(engine::TweenClock::Real);
}

void FakeAdMGHomeManager::HideTutorialLayers() {
    Unhighlight();
    if (homeTutorialCanvas) homeTutorialCanvas->SetEnabled(false);
    if (handGestureCanvas) handGestureCanvas->SetEnabled(false);
    handSequence.Kill(true);
    if (_tutorialButton) _tutorialButton->onClick.RemoveListener(_tutorialListener);
    _tutorialButton = nullptr;
    _isTutorial = false;
}

void FakeAdMGHomeManager::EndTutorial() {
    HideTutorialLayers();
    engine::PlayerPrefs::SetInt(kTutorialKey, 1);
}

void FakeAdMGHomeManager::StartTutorialMainGame() {
    NeedToPlayHintOnMainGameButton = false;
    if (!mainGameButton) return;
    if (auto* button = mainGameButton->GetComponent<engine::ui::Button>())
        PlayHandAnimation(*button, [this] { EndTutorialMainButton(); });
}

void FakeAdMGHomeManager::EndTutorialMainButton() { HideTutorialLayers(); }

void FakeAdMGHomeManager::OnMiniGameBtnClick() {
    if (StateManager* states = StateManager::I()) states->LoadPopup("StateSelectFakeAdMGLevel");
    StopRedDotIconAnim();
}

void FakeAdMGHomeManager::CheckAndEnableNotification(int levelNumber) {
    if (!_isEnable || !currentLevelItemGenerator) return;
    if (currentLevelItemGenerator->CheckNewLevelUnlock(levelNumber, levelUnlockConfig))
        EnableRedDotIconAnim();
}

bool FakeAdMGHomeManager::IsRedDotShown() const {
    return redDotNotiIcon && redDotNotiIcon->activeSelf();
}

void FakeAdMGHomeManager::EnableRedDotIconAnim() {
    if (!redDotNotiIcon || IsRedDotShown()) return;
    redDotNotiIcon->SetActive(true);
    engine::Transform& dot = redDotNotiIcon->transform();
    dot.SetLocalEulerAngles({0, 0, 0});
    engine::Sequence& wiggle = engine::Tweens::Sequence();
    for (auto [angle, seconds] : {std::pair{-28.0f, 0.0875f},
                                  {28.0f, 0.175f},
                                  {-24.0f, 0.175f},
                                  {15.0f, 0.175f},
                                  {0.0f, 0.175f}})
        wiggle.Append(engine::Tweens::LocalRotateTo(dot, {0, 0, angle}, seconds)
                          .Ease(engine::Ease::InOutSine));
    wiggle.AppendInterval(1);
    wiggle.Loops(-1);
    wiggle.Delay(1.2f);
    redDotThemeSequence = wiggle;
}

void FakeAdMGHomeManager::StopRedDotIconAnim() {
    if (!IsRedDotShown()) return;
    redDotNotiIcon->SetActive(false);
    redDotThemeSequence.Kill();
}

// ---- the visit to the mini-game ---------------------------------------------------------------

namespace {
// Runs covered once the home transition hides the screen; at once without a transition.
void UnderTheTransition(std::function<void()> covered) {
    if (StateHomeTransition* transition = StateHomeTransition::instance.get())
        transition->PlayShowAnimation(std::move(covered));
    else if (covered)
        covered();
}
}  // namespace

void FakeAdMGHomeManager::EnterMiniGamePlayScreen() {
    if (_isTutorial) EndTutorial();
    if (StateManager* states = StateManager::I()) states->ExitPopUpAll();
    UnderTheTransition(engine::Bound(this, [this] {
        for (auto& go : disableObjects)
            if (go) go->SetActive(false);
        _cameraOff = engine::Tweens::DelayedCall(this, 1.2f, [this] {
                         if (mainGameCamera) mainGameCamera->SetEnabled(false);
                     }).Clock(engine::TweenClock::Real);
    }));
}

void FakeAdMGHomeManager::ExitMiniGamePlayScreen(std::function<void()> callback) {
    if (StateManager* states = StateManager::I()) states->EnableShield();
    UnderTheTransition(engine::Bound(this, [this, callback] {
        if (callback) callback();
        // A camera switch still pending from the entry would hide the tile game again.
        _cameraOff.Kill();
        for (auto& go : disableObjects)
            if (go) go->SetActive(true);
        if (mainGameCamera) mainGameCamera->SetEnabled(true);
        if (StateManager* states = StateManager::I()) states->DisableShield();
        if (reenterHome) reenterHome();
    }));
}
