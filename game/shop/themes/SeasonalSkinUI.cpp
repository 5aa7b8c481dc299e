#include "game/shop/themes/SeasonalSkinUI.h"

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/overlays/OverlayCanvas.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"

namespace {

using L = UiLayout;

const SeasonalTiles::Season& SeasonOf(SeasonId id) { return SeasonalTiles::Of(id); }

// The season's picture: its first tutorial tile where the pack ships faces.
std::string IconOf(SeasonId id) {
    const SeasonalTiles::Season& season = SeasonOf(id);
    if (id == SeasonId::Xmas) return std::string("Sprites/SeasonTiles/") + season.tutorialTiles[0];
    return "Sprites/UI/event";
}

engine::GameObject* FullScreen(engine::Transform& parent, const std::string& name) {
    engine::GameObject* go = UiLayout::Create(name, parent, {0.5f, 0.5f}, {}, {0, 0});
    UiLayout::Stretch(*go);
    return go;
}

}  // namespace

// ---- home button ----

void SeasonHomeBtn::Initialize() { gameObject().SetActive(SeasonOf(season).IsEnable()); }

void SeasonHomeBtn::StartTutorial() {
    isTutorial = true;
    if (homeTutorialCanvas) homeTutorialCanvas->SetEnabled(true);
    // The button draws above the dark layer and stays clickable.
    LiftAboveOverlay(gameObject(), 101, overrideCanvas, _graphicRaycaster);
    if (transparentBlackImg)
        engine::ui::Fade(*transparentBlackImg, 0.95f, 0.3f).Clock(engine::TweenClock::Real);
    StartRoutine(DelayShowHandAndTextBox());
    TrackingManager::TrackEventThemeTutorial(SeasonOf(season).eventName);
}

engine::Routine SeasonHomeBtn::DelayShowHandAndTextBox() {
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    if (handGestureCanvas) handGestureCanvas->SetEnabled(true);
    const engine::Vec3 at = transform().position();
    if (handGesture) {
        engine::Transform& hand = handGesture->transform();
        hand.SetLocalScale({1, 1, 1});
        hand.SetPosition({at.x + 60, at.y, at.z});
        hand.SetLocalEulerAngles({0, 0, 74});
        engine::Sequence& pulse = engine::Tweens::Sequence();
        pulse.Append(engine::Tweens::ScaleTo(hand, 0.9f, 0.4f));
        pulse.Append(engine::Tweens::ScaleTo(hand, 1.0f, 0.4f));
        pulse.Loops(-1);
        pulse.Clock(engine::TweenClock::Real);
        _handSequence = pulse;
    }
    if (tutorialText) tutorialText->text = SeasonOf(season).tutorialText;
    if (tutorialTextBox) {
        engine::Transform& box = tutorialTextBox->transform();
        const engine::Vec3 p = box.position();
        box.SetPosition({p.x, at.y - 250, p.z});
        tutorialTextBox->SetActive(true);
    }
}

void SeasonHomeBtn::OnBtnClick() {
    if (StateManager* states = StateManager::I())
        states->LoadPopup(StateChooseSeasonTile::PopupName(season));
    if (isTutorial) EndTutorial();
}

void SeasonHomeBtn::EndTutorial() {
    DropLift(overrideCanvas, _graphicRaycaster);
    if (homeTutorialCanvas) homeTutorialCanvas->SetEnabled(false);
    if (handGestureCanvas) handGestureCanvas->SetEnabled(false);
    if (transparentBlackImg) transparentBlackImg->color.a = 0;
    _handSequence.Kill(true);
    if (tutorialTextBox) tutorialTextBox->SetActive(false);
    SeasonOf(season).SetLastTutorialYear(engine::DateTime::Now().Year());
}

// ---- manager ----

void SeasonEventManager::Start() {
    if (homeBtn) homeBtn->Initialize();
}

bool SeasonEventManager::CheckShowTutorial() const {
    return SeasonOf(season).CheckShowTutorial(homeBtn && homeBtn->gameObject().activeSelf());
}

void SeasonEventManager::StartTutorial() {
    if (homeBtn) homeBtn->StartTutorial();
}

SeasonEventManager* SeasonEventManager::Of(SeasonId season) {
    for (SeasonEventManager* m : engine::FindObjectsOfType<SeasonEventManager>(true))
        if (m->season == season) return m;
    return nullptr;
}

void SeasonEventManager::AddToScene() {
    engine::GameObject* page = engine::GameObject::Find("ScreensCanvas/Home/Panel/Pages/HomePage");
    engine::GameObject* home = engine::GameObject::Find("ScreensCanvas/Home");
    for (const SeasonalTiles::Season& s : SeasonalTiles::Seasons()) {
        engine::GameObject* go = engine::GameObject::Create(std::string(s.word) + "EventManager");
        auto* manager = go->AddComponent<SeasonEventManager>();
        manager->season = s.id;
        if (!page || !home) continue;
        // The button sits under the right column of the home page; only one season is open.
        const std::string name = std::string(s.word) + "HomeBtn";
        engine::ui::Button* button =
            L::Button(page->transform(), name, "", {400, -90}, {150, 150}, {});
        button->GetComponent<engine::ui::Image>()->sprite = {"Sprites/UI/round_back", {}};
        L::Picture(button->transform(), "Icon", IconOf(s.id), {0, 0}, {110, 110});
        auto* btn = button->gameObject().AddComponent<SeasonHomeBtn>();
        btn->season = s.id;
        button->onClick.AddListener([btn] { btn->OnBtnClick(); });
        // The tutorial's layers over the whole home screen, off until it runs.
        engine::GameObject* layer = FullScreen(home->transform(), name + "Tutorial");
        btn->homeTutorialCanvas = layer->AddComponent<engine::ui::Canvas>();
        btn->homeTutorialCanvas->overrideSorting = true;
        btn->homeTutorialCanvas->sortingOrder = 100;
        btn->homeTutorialCanvas->SetEnabled(false);
        btn->transparentBlackImg = UiLayout::Shade(*layer, 0);
        engine::GameObject* bubble =
            L::Panel(layer->transform(), "TextBox", {0, 0}, {700, 260}, "Sprites/UI/popup_back");
        btn->tutorialText = L::Label(bubble->transform(), "Text", "", {0, 0}, {640, 220}, 40);
        btn->tutorialTextBox = bubble;
        bubble->SetActive(false);
        engine::GameObject* handLayer = FullScreen(home->transform(), name + "Hand");
        btn->handGestureCanvas = handLayer->AddComponent<engine::ui::Canvas>();
        btn->handGestureCanvas->overrideSorting = true;
        btn->handGestureCanvas->sortingOrder = 102;
        btn->handGestureCanvas->SetEnabled(false);
        btn->handGesture =
            L::Picture(handLayer->transform(), "Hand", "Sprites/UI/hand", {}, {140, 140})
                ->gameObject()
                .rectTransform();
        manager->homeBtn = btn;
        button->gameObject().SetActive(false);
    }
}

// ---- choice popup ----

std::string StateChooseSeasonTile::PopupName(SeasonId season) {
    return std::string("StateChoose") + SeasonOf(season).word + "Tile";
}

void StateChooseSeasonTile::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    UpdateUIButton();
    AudioSystem::playEffect("Game Bonus_2_Points", 1.0f);
    TrackingManager::TrackEventThemeShow(SeasonOf(season).eventName);
}

void StateChooseSeasonTile::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    TrackingManager::TrackEventThemeClose(SeasonOf(season).eventName);
}

void StateChooseSeasonTile::UpdateUIButton() {
    const bool seasonal = SeasonOf(season).DidChoose();
    if (seasonBtnOutline) seasonBtnOutline->SetActive(seasonal);
    if (normalBtnOutline) normalBtnOutline->SetActive(!seasonal);
}

void StateChooseSeasonTile::UseSeasonTile(bool isUse) {
    const SeasonalTiles::Season& s = SeasonOf(season);
    s.SetChoose(isUse);
    UpdateUIButton();
    if (isUse)
        TrackingManager::TrackEventThemeUseNew(s.eventName);
    else
        TrackingManager::TrackEventThemeUseBasic(s.eventName);
}

void StateChooseSeasonTile::OnCloseClick() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
}

StateChooseSeasonTile* StateChooseSeasonTile::Create(SeasonId season, engine::Transform* parent,
                                                     int sortingOrder) {
    auto* popup = CreateScreen<StateChooseSeasonTile>(PopupName(season), parent, sortingOrder);
    popup->season = season;
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Background", {0, -40}, {900, 760}, "Sprites/UI/popup_back");
    popup->titleDetail = L::Title(panel, {0, 300}, "Tile Skin", [popup] { popup->OnCloseClick(); });
    auto choice = [&](const char* name, const std::string& picture, const char* caption, float x,
                      bool isUse) {
        engine::GameObject* outline = L::Panel(panel, std::string(name) + "Outline", {x, -20},
                                               {330, 420}, "Sprites/UI/daily_outline");
        engine::ui::Button* button = L::Button(panel, name, caption, {x, -20}, {300, 390},
                                               [popup, isUse] { popup->UseSeasonTile(isUse); });
        // The caption under the picture.
        if (auto* label = button->gameObject().GetComponentInChildren<engine::ui::Text>())
            label->gameObject().rectTransform()->SetAnchoredPosition({0, -130});
        L::Picture(button->transform(), "Picture", picture, {0, 40}, {200, 200});
        return outline;
    };
    popup->seasonBtnOutline = choice("SeasonalTilesButton", IconOf(season), "Seasonal", -190, true);
    popup->normalBtnOutline =
        choice("NormalTilesButton", "Sprites/Tiles/T000Rose", "Normal", 190, false);
    return popup;
}
