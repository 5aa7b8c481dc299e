#include "game/core/loader/GameScenes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/UmpManager.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "game/core/connectivity/ForceInternetChecker.h"
#include "game/core/connectivity/IOSDelegate.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/loader/LoadingBarHandler.h"
#include "game/core/loader/SceneLoader.h"
#include "game/core/privacy/PolicyController.h"
#include "game/core/shortcuts/ShortcutAdapter.h"
#include "game/core/state/GameState.h"
#include "game/core/state/StateManager.h"
#include "game/core/time/TimeServerManager.h"
#include "game/core/ui/CustomBaseButton.h"
#include "game/core/ui/SafeAreaPanel.h"
#include "game/core/ui/UiLayout.h"
#include "sdk/webview/WebViewObject.h"

namespace {

struct State {
    engine::Engine* registeredWith = nullptr;
    std::vector<GameScenes::Builder> gameBuilders;
};

State& S() { return engine::PerEngine<State>(); }

engine::RectTransform& Rect(engine::GameObject& go) { return *go.rectTransform(); }

engine::GameObject& RootCanvas(engine::Scene& scene, const char* name, int order) {
    engine::GameObject* go = scene.CreateGameObject(name, true);
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = order;
    auto* scaler = go->AddComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->screenMatchMode = engine::ui::ScreenMatchMode::Expand;
    go->AddComponent<engine::ui::GraphicRaycaster>();
    return *go;
}

// Keeps what it holds out of the notch and the gesture bar.
void FitToSafeArea(engine::GameObject& go) {
    auto* fit = go.AddComponent<SafeAreaPanel>();
    fit->safeArea = engine::Screen::SafeArea();
    fit->calculate();
}

engine::GameObject& SafeFrame(engine::Transform& parent) {
    engine::GameObject* frame = engine::GameObject::CreateUI("SafeArea", &parent);
    UiLayout::Stretch(*frame);
    FitToSafeArea(*frame);
    return *frame;
}

CustomBaseButton* MakeButton(engine::Transform& parent, const char* name, const char* caption,
                             engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, &parent);
    UiLayout::Place(*go, {0.5f, 0.5f}, position, size);
    go->AddComponent<engine::ui::Image>()->sprite.path = "Sprites/UI/ButtonGreen";
    auto* button = go->AddComponent<CustomBaseButton>();
    button->buttonName = name;
    UiLayout::Stretch(UiLayout::Label(go->transform(), "Text", caption, 48)->gameObject());
    return button;
}

// The privacy-policy viewer, above everything else.
void BuildPolicyViewer(engine::Scene& scene) {
    engine::GameObject& policyCanvas = RootCanvas(scene, "PolicyCanvas", 100);
    // The bar sits under the notch; the white page behind it covers the whole screen.
    engine::GameObject& policySafe = SafeFrame(policyCanvas.transform());
    engine::GameObject* closeBar =
        engine::GameObject::CreateUI("PanelClosePolicy", &policySafe.transform());
    auto& barRect = Rect(*closeBar);
    barRect.anchorMin = {0, 1};
    barRect.anchorMax = {1, 1};
    barRect.pivot = {0.5f, 1};
    barRect.SetSizeDelta({0, 120});
    auto* barBack = closeBar->AddComponent<engine::ui::Image>();
    barBack->color = engine::Color{0.15f, 0.15f, 0.15f, 1};
    barBack->flatColour = true;
    CustomBaseButton* close =
        MakeButton(closeBar->transform(), "ClosePolicy", "X", {0, 0}, {100, 100});
    UiLayout::Place(close->gameObject(), {1, 0.5f}, {-70, 0}, {100, 100});
    // The page's place below the bar: the web view covers it; it says so when it cannot.
    engine::GameObject* page = engine::GameObject::CreateUI("PageBack", &policyCanvas.transform());
    page->transform().SetAsFirstSibling();
    UiLayout::Stretch(*page);
    auto* pageBack = page->AddComponent<engine::ui::Image>();
    pageBack->color = engine::Color{1, 1, 1, 1};
    pageBack->flatColour = true;
    engine::ui::Text* message = UiLayout::Label(policySafe.transform(), "PolicyMessage", "", 44);
    UiLayout::Place(message->gameObject(), {0.5f, 0.5f}, {0, 0}, {900, 300});
    message->color = engine::Color{0.15f, 0.15f, 0.15f, 1};
    message->gameObject().SetActive(false);
    auto* policy = policyCanvas.AddComponent<PolicyController>();
    policy->canvas = policyCanvas.GetComponent<engine::ui::Canvas>();
    policy->panelClosePolicy = closeBar->rectTransform();
    policy->message = message;
    close->onClick.AddListener([policy] { policy->HidePolicy(); });
}

}  // namespace

void GameScenes::Register() {
    auto& engine = engine::Engine::Current();
    if (S().registeredWith == &engine) return;
    S().registeredWith = &engine;
    InstallAutomationProbe();
    ConnectAppServices();
    auto& scenes = engine.scenes();
    scenes.AddToBuildList(kLoaderScene, BuildLoaderScene);
    scenes.AddToBuildList(kAdScene, BuildAdScene);
    scenes.AddToBuildList(kGameScene, BuildGameScene);
}

void GameScenes::StartApp() {
    Register();
    engine::Engine::Current().scenes().LoadScene(kLoaderScene);
}

void GameScenes::AddGameSceneBuilder(Builder builder) {
    if (builder) S().gameBuilders.push_back(std::move(builder));
}

void GameScenes::BuildLoaderScene(engine::Scene& scene) {
    // The services every later scene relies on start here, so that remote configuration and
    // network time are under way while the game scene loads; they are kept across scene loads.
    engine::GameObject* services = scene.CreateGameObject("Services");
    services->AddComponent<MainThreadDispatcher>();
    services->AddComponent<FirebaseRemoteConfigMgr>();
    services->AddComponent<TimeServer::TimeServerManager>();
    // The launcher's shortcuts: only "contact" is acted on (the home screen opens the help).
    auto* shortcuts = services->AddComponent<ShortcutAdapter>();
    ShortcutData contact;
    contact.Id = "contact";
    contact.ShortLabel = "Need help? {heart}{bee}";
    contact.Icon.path = "Sprites/UI/Mail";
    contact.Type = "Contact";
    shortcuts->shortcuts.push_back(std::move(contact));
    engine::GameObject::DontDestroyOnLoad(services);

    engine::GameObject& canvas = RootCanvas(scene, "LoaderCanvas", 0);
    engine::GameObject* background =
        engine::GameObject::CreateUI("Background", &canvas.transform());
    UiLayout::Stretch(*background);
    background->AddComponent<engine::ui::Image>()->sprite.path = "Sprites/UI/loading_background";

    engine::GameObject& safe = SafeFrame(canvas.transform());
    engine::GameObject* bar = engine::GameObject::CreateUI("LoadingBar", &safe.transform());
    UiLayout::Place(*bar, {0.5f, 0.2f}, {0, 0}, {800, 40});
    bar->AddComponent<engine::ui::Image>()->sprite.path = "Sprites/UI/loading_bar_back";
    engine::GameObject* fill = engine::GameObject::CreateUI("Fill", &bar->transform());
    UiLayout::Stretch(*fill);
    auto* fillImage = fill->AddComponent<engine::ui::Image>();
    fillImage->sprite.path = "Sprites/UI/loading_bar_fill";
    fillImage->type = engine::ui::ImageType::Filled;
    fillImage->fillMethod = engine::ui::FillMethod::Horizontal;
    fillImage->SetFillAmount(0);
    auto* loadingBar = bar->AddComponent<LoadingBarHandler>();
    loadingBar->progressImage = fillImage;
    engine::ui::Text* percent = UiLayout::Label(bar->transform(), "TextPercent", "0%", 32);
    UiLayout::Stretch(percent->gameObject());
    loadingBar->textPercent = percent;

    // The game's name over the launch picture, while the bar fills.
    engine::GameObject* logo = engine::GameObject::CreateUI("Logo", &safe.transform());
    UiLayout::Place(*logo, {0.5f, 0.7f}, {0, 0}, {820, 256});
    logo->AddComponent<engine::ui::Image>()->sprite.path = "Sprites/UI/Title";

    engine::ui::Text* quote = UiLayout::Label(safe.transform(), "QuoteText", "", 44);
    UiLayout::Place(quote->gameObject(), {0.5f, 0.3f}, {0, 0}, {900, 200});

    engine::GameObject* terms = engine::GameObject::CreateUI("AgreeTermPanel", &canvas.transform());
    // The panel keeps to the safe area; its dimmer still covers the whole screen.
    UiLayout::Stretch(*terms);
    FitToSafeArea(*terms);
    // The launch picture again, under the dimmer, so that a seasonal look can give the panel its
    // own picture.
    engine::GameObject* termsPicture =
        engine::GameObject::CreateUI("Background", &terms->transform());
    UiLayout::Stretch(*termsPicture);
    termsPicture->AddComponent<engine::ui::Image>()->sprite.path = "Sprites/UI/loading_background";
    engine::GameObject* dimmer = engine::GameObject::CreateUI("Dimmer", &terms->transform());
    SafeAreaPanel::CoverWholeScreen(Rect(*dimmer));
    auto* termsBack = dimmer->AddComponent<engine::ui::Image>();
    termsBack->color = engine::Color{0, 0, 0, 0.8f};
    termsBack->flatColour = true;
    engine::ui::Text* termsText =
        UiLayout::Label(terms->transform(), "TermsText",
                        "Welcome! Please read and accept our Privacy Policy to play.", 44);
    UiLayout::Place(termsText->gameObject(), {0.5f, 0.5f}, {0, 200}, {900, 300});
    CustomBaseButton* privacy =
        MakeButton(terms->transform(), "PrivacyPolicy", "Privacy Policy", {0, -50}, {600, 100});
    CustomBaseButton* accept =
        MakeButton(terms->transform(), "Accept", "Accept", {0, -250}, {500, 140});

    engine::GameObject* loaderGo = scene.CreateGameObject("SceneLoader");
    auto* loader = loaderGo->AddComponent<SceneLoader>();
    loader->AgreeTermPanel = terms;
    loader->quoteText = quote;
    loader->quoteData = std::make_shared<QuoteData>(QuoteData::BuiltIn());
    loader->loadingBar = loadingBar;
    engine::Ref<SceneLoader> loaderRef = loader;
    accept->onClick.AddListener([loaderRef] {
        if (loaderRef) loaderRef->AcceptClicked();
    });
    privacy->onClick.AddListener([loaderRef] {
        if (loaderRef) loaderRef->OnPrivacyPolicyButtonClicked();
    });

    DressLoaderScene(canvas);
    // Hidden from the first frame: the loader shows it when the terms are due.
    terms->SetActive(false);

    // The in-app policy page needs a web view that draws it. The local one draws nothing, so
    // without it the privacy links open in the system browser instead.
    if (sdk::WebViewObject::kDrawsPages) BuildPolicyViewer(scene);
}

void GameScenes::BuildAdScene(engine::Scene& scene) {
    // Consent outlives the ad scene: the game scene's ads read it.
    engine::GameObject* consent = scene.CreateGameObject("UmpManager");
    consent->AddComponent<UmpManager>();
    engine::GameObject::DontDestroyOnLoad(consent);
}

void GameScenes::BuildGameScene(engine::Scene& scene) {
    engine::GameObject* gate = scene.CreateGameObject("ForceInternetChecker");
    gate->AddComponent<ForceInternetChecker>();
    scene.CreateGameObject("IOSDelegate")->AddComponent<IOSDelegate>();

    // The screen state machine; its screens and popups come from the parts list.
    engine::GameObject* machine = scene.CreateGameObject("StateManager");
    auto* sm = machine->AddComponent<StateManager>();
    engine::GameObject& screens = RootCanvas(scene, "ScreensCanvas", 10);
    ScreenRig rig{scene, *sm, screens.transform()};
    BuildGameSceneParts(rig);

    for (const auto& build : S().gameBuilders) build(scene);
}
