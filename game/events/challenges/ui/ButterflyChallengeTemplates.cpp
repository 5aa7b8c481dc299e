/*
 * Builds the butterfly challenge's objects in code. The builder functions fill a root object with
 * children and components and wire the component fields together, and Register files them as
 * prefabs under the challenge's template folder. A theme index passed to the themed builders picks
 * their pictures from kThemes. AddToScene and AddGameplayIcon call Register first, so the template
 * paths exist before the objects that load from them do. AddToScene then puts the event and its
 * managers on one object, installs the action delegate and joins the hub last.
 */
#include "game/events/challenges/ui/ButterflyChallengeTemplates.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/challenges/Butterfly.h"
#include "game/events/challenges/ButterflyChallengeGameEvent.h"
#include "game/events/challenges/ButterflyChallengeGameplayIcon.h"
#include "game/events/challenges/ButterflyObjectState.h"
#include "game/events/challenges/ChallengeGameEventPopup.h"
#include "game/events/challenges/ChallengeResultIcon.h"
#include "game/events/challenges/ChallengeSetup.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/challenges/ui/ButterflyHomeButton.h"
#include "game/events/challenges/ui/ButterflyHomeRewardAnimator.h"
#include "game/events/challenges/ui/ButterflyMainPopup.h"
#include "game/events/challenges/ui/ButterflyPopupManager.h"
#include "game/events/challenges/ui/ChallengeTemplateParts.h"
#include "game/events/challenges/ui/Yorp_BF_FinishAnimHelper.h"

namespace QVXGameEvent::ButterflyChallenge {
namespace {

using ChallengeTemplates::kMiddle;
using ChallengeTemplates::PlacedLabel;
using ChallengeTemplates::Themed;
// The themes shipped: the butterfly seen from above and its icon.
struct Theme {
    const char* picture;
    const char* icon;
};
// The index in this table is the theme index used throughout. Register loops over the table's
// size, so a new entry gets a full set of themed prefabs without further changes there.
constexpr Theme kThemes[] = {{"Sprites/Butterfly/butterfly", "Sprites/Butterfly/icon"}};
constexpr const char* kBurst = "Sprites/Butterfly/burst";
constexpr const char* kLookName = "ButterflyLook";
// The picture's size in world units before the butterfly's own scale.
constexpr float kLookSize = 1.5f;

// Turns a short name into the full path under the challenge's folder: "GE_Popup" becomes
// "<folder>/GE_Popup_Variant". Names given to RegisterThemed skip this helper, because that call
// takes the folder itself.
std::string Path(const std::string& name) {
    return ChallengeTemplates::VariantPath(ButterflyChallengeGameEvent::kTemplateFolder, name);
}

// The wing beat: while the butterfly flies its picture narrows and widens about the body.
class WingBeat : public engine::Behaviour {
public:
    // Both references are filled in by BuildButterfly after the component is added, so Update has
    // to put up with them being empty.
    engine::Ref<Butterfly> butterfly;
    engine::Ref<engine::Transform> look;

    void Update() override {
        if (!butterfly || !look) return;
        // The factor swings between 0.35, when the cosine is 0, and 1.0, when it is 1 or -1. The
        // absolute value repeats every pi / 14, about 0.22 s, which gives roughly four and a half
        // beats a second. A resting butterfly keeps its full width.
        const float open = butterfly->IsFlying()
                               ? 0.35f + 0.65f * std::fabs(std::cos(engine::Time::time() * 14.0f))
                               : 1.0f;
        // Only x changes, and only on the picture's child object, so the scale that game code sets
        // on the butterfly itself is left alone.
        look->SetLocalScale({open, 1, 1});
    }
};

// The root carries the state, the behaviour and the trail, while the picture hangs on a child so
// that the wing beat can squeeze it separately. The path stored in the state is the one the prefab
// is registered under.
void BuildButterfly(engine::GameObject& root, int theme, const std::string& path) {
    auto* state = root.AddComponent<ButterflyObjectState>();
    state->filePath = path;
    state->themeIndex = theme;
    auto* butterfly = root.AddComponent<Butterfly>();
    engine::GameObject* look = engine::GameObject::Create(kLookName, &root.transform());
    auto* picture = look->AddComponent<engine::MeshRenderer>();
    // A thin slab lying flat in x and z, 1.5 by 1.5 units and 0.02 thick, because the picture
    // shows the butterfly from above.
    picture->size = {kLookSize, 0.02f, kLookSize};
    picture->texture = kThemes[theme].picture;
    picture->pictureOnly = true;
    butterfly->sphereMesh = picture;
    // The trail keeps a collected butterfly alive until it has died out.
    auto* trail = root.AddComponent<engine::ParticleSystem>();
    // The trail doesn't start by itself; it waits for code to play it. Once started it loops until
    // stopped, and the last particles then fade within their 0.4 s lifetime.
    trail->main.playOnAwake = false;
    trail->main.loop = true;
    trail->main.duration = 1;
    trail->main.startLifetime = 0.4f;
    butterfly->_particleSystem = trail;
    auto* wings = root.AddComponent<WingBeat>();
    wings->butterfly = butterfly;
    wings->look = &look->transform();
}

// A centred container of 160 by 160, the same size as the home button's root, so offsets inside a
// group are measured from the button's own middle.
engine::GameObject* Group(engine::Transform& parent, const char* name) {
    return UiLayout::Create(name, parent, kMiddle, {}, {160, 160});
}

// The home button: the butterfly on a round back, the time left under it while playable.
void BuildMainButton(engine::GameObject& root, int theme) {
    root.rectTransform()->SetSizeDelta({160, 160});
    auto* button = root.AddComponent<HomeButton>();
    UiLayout::Picture(root, "Sprites/UI/round_back", true)->color = {0.55f, 0.85f, 0.95f, 1};
    // The icon belongs to the root and not to one of the three groups, so it stays in place
    // whichever group HomeButton switches on.
    engine::GameObject* icon =
        UiLayout::Create("ThemeIcon", root.transform(), kMiddle, {0, 12}, {120, 120});
    UiLayout::Picture(*icon, kThemes[theme].icon)->preserveAspect = true;
    engine::GameObject* available = Group(root.transform(), "AvailableUiGroup");
    button->availableUiGroup = available;
    engine::GameObject* timerBack =
        UiLayout::Create("Timer", available->transform(), kMiddle, {0, -66}, {170, 40});
    UiLayout::Picture(*timerBack, "Sprites/UI/coin_bar");
    auto* timer = timerBack->AddComponent<ChallengeTimer>();
    timer->textTimeLeft =
        PlacedLabel(timerBack->transform(), "TextTimeLeft", "", 24, {}, {160, 36});
    button->timer = timer;
    engine::GameObject* offline = Group(root.transform(), "OfflineUiGroup");
    PlacedLabel(offline->transform(), "Offline", Constant::NoInternet, 22, {0, -66}, {170, 40});
    button->offlineUiGroup = offline;
    engine::GameObject* unavailable = Group(root.transform(), "UnavailableUiGroup");
    button->unavailableUiGroup = unavailable;
    // At 0.6 alpha the dark veil dims the button without hiding it, leaving the unlock text
    // readable on top.
    auto* veil = UiLayout::Picture(*unavailable, "Sprites/UI/round_back");
    veil->color = {0.1f, 0.1f, 0.15f, 0.6f};
    button->textLevelToUnlock =
        PlacedLabel(unavailable->transform(), "TextLevelToUnlock", "", 24, {0, -4}, {150, 70});
    // The template starts in the available look. HomeButton's Show methods switch all three groups
    // together, so a new group has to be added to each of them as well as here.
    offline->SetActive(false);
    unavailable->SetActive(false);
}

// A gift box on the bar; its claim button grants the box, a tap on the gift lists it.
void BuildBox(engine::GameObject& root) {
    auto* rt = root.rectTransform();
    // Anchored to the left middle of the parent, so the box's x offset counts from the bar's left
    // end and not from its centre.
    rt->anchorMin = rt->anchorMax = {0, 0.5f};
    rt->SetSizeDelta({120, 120});
    auto* box = root.AddComponent<BCCheckPointMono>();
    box->closeGiftSprite = {"Sprites/Tournament/gift_box", {}};
    box->openGiftSprite = {"Sprites/Tournament/gift_box_open", {}};
    engine::GameObject* glow = UiLayout::Create("Glow", root.transform(), kMiddle, {}, {170, 170});
    UiLayout::Picture(*glow, "Sprites/UI/new_tile_glow");
    box->glowGiftSprite = glow;
    engine::GameObject* gift = UiLayout::Create("Gift", root.transform(), kMiddle, {}, {110, 110});
    box->giftImage = UiLayout::Picture(*gift, "Sprites/Tournament/gift_box", true);
    box->giftImage->preserveAspect = true;
    // The handler captures the box as a plain pointer. The box component sits on the root and this
    // button on a child of it, so they belong to the same object tree.
    gift->AddComponent<engine::ui::Button>()->onClick.AddListener(box,
                                                                  [box] { box->OnShowRewards(); });
    engine::GameObject* mark =
        UiLayout::Create("CheckMark", root.transform(), kMiddle, {34, -34}, {56, 56});
    UiLayout::Picture(*mark, "Sprites/UI/star");
    box->checkMark = mark;
    // The glow, the check mark and the claim button are all left active here. The builder sets no
    // claim state; it only hands the parts to the box component through its fields.
    engine::GameObject* claim =
        UiLayout::Create("ButtonClaim", root.transform(), kMiddle, {0, -88}, {150, 62});
    UiLayout::Picture(*claim, "Sprites/UI/ButtonGreen", true);
    PlacedLabel(claim->transform(), "Text", "CLAIM", 28, {0, 2}, {140, 50});
    claim->AddComponent<engine::ui::Button>()->onClick.AddListener(box,
                                                                   [box] { box->OnClickClaim(); });
    box->buttonClaim = claim;
}

// The root stretches over its parent while the panel keeps a fixed 960 by 1000 in the centre.
// Title, icon and timer hang from the panel's top edge and the play button from its bottom edge,
// so a change of panel height moves them apart, not out of the panel.
void BuildMainPopup(engine::GameObject& root, int theme) {
    UiLayout::Stretch(*root.rectTransform());
    auto* popup = root.AddComponent<MainPopup>();
    engine::GameObject* panel =
        UiLayout::Create("MainPanel", root.transform(), kMiddle, {0, 0}, {960, 1000});
    UiLayout::Picture(*panel, "Sprites/UI/popup_back", true);
    popup->mainPanel = panel;
    engine::GameObject* ribbon =
        UiLayout::Create("Title", panel->transform(), {0.5f, 1}, {0, -30}, {760, 150});
    UiLayout::Picture(*ribbon, "Sprites/UI/title_ribbon");
    PlacedLabel(ribbon->transform(), "TitleText", "BUTTERFLY CHALLENGE", 44, {0, 10}, {700, 90});
    engine::GameObject* close =
        UiLayout::Create("ButtonClose", panel->transform(), {1, 1}, {-40, -40}, {110, 110});
    UiLayout::Picture(*close, "Sprites/UI/close_button", true);
    close->AddComponent<engine::ui::Button>()->onClick.AddListener(popup,
                                                                   [popup] { popup->Close(); });
    engine::GameObject* icon =
        UiLayout::Create("ObjectIcon", panel->transform(), {0.5f, 1}, {0, -250}, {200, 200});
    UiLayout::Picture(*icon, kThemes[theme].picture)->preserveAspect = true;
    engine::GameObject* timerBack =
        UiLayout::Create("Timer", panel->transform(), {0.5f, 1}, {0, -380}, {420, 56});
    UiLayout::Picture(*timerBack, "Sprites/UI/coin_bar");
    auto* timer = timerBack->AddComponent<ChallengeTimer>();
    timer->textTimeLeft =
        PlacedLabel(timerBack->transform(), "TextTimeLeft", "", 32, {}, {400, 50});

    // The back is 780 by 52 and the fill 768 by 40, both centred, which leaves a rim of 6 units on
    // every side.
    engine::GameObject* back =
        UiLayout::Create("ProgressBack", panel->transform(), kMiddle, {0, -80}, {780, 52});
    UiLayout::Picture(*back, "Sprites/UI/progress_back");
    engine::GameObject* fill =
        UiLayout::Create("ProgressBar", back->transform(), kMiddle, {}, {768, 40});
    auto* bar = UiLayout::Picture(*fill, "Sprites/UI/progress_fill");
    // A filled image is cut off at its fill amount instead of being resized, so the artwork isn't
    // squashed. Starting at 0 keeps the bar from appearing full before the popup has set its
    // progress.
    bar->type = engine::ui::ImageType::Filled;
    bar->fillMethod = engine::ui::FillMethod::Horizontal;
    bar->SetFillAmount(0);
    popup->progressBar = bar;
    // Five ascending fractions of the whole track, not steps from one gift to the next. On the
    // 768-unit fill, 0.2 lies about 154 units from the left and 1.0 at the right end.
    popup->checkpointPercentList = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    popup->progressText =
        PlacedLabel(panel->transform(), "ProgressText", "", 34, {0, -250}, {820, 60});

    engine::GameObject* play =
        UiLayout::Create("ButtonPlay", panel->transform(), {0.5f, 0}, {0, 120}, {380, 120});
    // The updater holds both button sprites, the label and the button itself, so the enabled and
    // disabled looks can be switched in one place. The image starts with the same sprite as
    // enableSprite.
    auto* updater = play->AddComponent<MainBtnUpdater>();
    updater->buttonImage = UiLayout::Picture(*play, "Sprites/UI/ButtonGreen", true);
    updater->enableSprite = {"Sprites/UI/ButtonGreen", {}};
    updater->disableSprite = {"Sprites/UI/Button", {}};
    updater->buttonText = PlacedLabel(play->transform(), "Text", "CONTINUE", 44, {0, 4}, {360, 90});
    updater->mainButton = play->AddComponent<engine::ui::Button>();
    updater->mainButton->onClick.AddListener(popup, [popup] { popup->OnPlayButtonClick(); });
    popup->mainBtnUpdater = updater;

    engine::GameObject* info =
        UiLayout::Create("ButtonInfo", panel->transform(), {0, 1}, {110, -200}, {90, 90});
    UiLayout::Picture(*info, "Sprites/UI/round_back", true)->color = {0.55f, 0.85f, 0.95f, 1};
    PlacedLabel(info->transform(), "Text", "i", 52, {0, 2}, {80, 80});
    info->AddComponent<engine::ui::Button>()->onClick.AddListener(
        popup, [popup] { popup->ShowPopupInfo(); });

    // The claim-all panel brings its own dim; the live-event screen's steps aside meanwhile.
    auto* finish = root.AddComponent<Yorp_BF_FinishAnimHelper>();
    // The helper is added to the popup's own root and listens to the popup's events, so the popup
    // needs no field pointing to it.
    popup->OnShowClaimAll.AddListener(finish, [finish] { finish->OnShowClaimAll(); });
    popup->OnHideClaimAll.AddListener(finish, [finish] { finish->OnHideClaimAll(); });
}

// How the challenge works, over the main popup; a tap anywhere closes it. Everything sits on the
// overlay, so the closed panel hides whole and takes no taps.
void BuildInfoPopup(engine::GameObject& root, int theme) {
    UiLayout::Stretch(*root.rectTransform());
    auto* info = root.AddComponent<InfoPopup>();
    engine::GameObject* overlay = UiLayout::Create("Overlay", root.transform(), kMiddle, {}, {});
    UiLayout::Stretch(*overlay->rectTransform());
    // At 0.98 the shade is almost opaque, so the main popup underneath barely shows through the
    // instructions.
    info->imageOverlay = UiLayout::Shade(*overlay, 0.98f);
    overlay->AddComponent<engine::ui::Button>()->onClick.AddListener(info,
                                                                     [info] { info->OnExit(); });
    // Records a graphic in maskableGraphics and returns it, so it can wrap the call that creates
    // the element. Anything added to this panel should go through it, or it will be missing from
    // that list.
    auto keep = [info](engine::ui::Graphic* g) {
        info->maskableGraphics.emplace_back(g);
        return g;
    };
    keep(PlacedLabel(overlay->transform(), "Title", "HOW TO PLAY", 52, {0, 420}, {800, 80}));
    struct Row {
        const char* sprite;
        engine::Vec2 size;
        const char* text;
    };
    const Row rows[] = {{kThemes[theme].picture, {150, 150}, "Win levels to collect butterflies"},
                        {"Sprites/UI/progress_fill", {170, 40}, "Each butterfly fills the bar"},
                        {"Sprites/Tournament/gift_box", {150, 150}, "Reach a gift and claim it"}};
    // The rows land at y = 220, 0 and -220, between the title at 420 and the hint at -480. A
    // fourth row would land at -440 and its 120-unit text would run into the hint, so adding one
    // means changing the spacing.
    float y = 220;
    for (const Row& row : rows) {
        engine::GameObject* picture =
            UiLayout::Create("Picture", overlay->transform(), kMiddle, {-300, y}, row.size);
        auto* image = UiLayout::Picture(*picture, row.sprite);
        image->preserveAspect = true;
        // Pictures go into both lists, images and maskableGraphics, while the labels go into
        // maskableGraphics alone.
        info->images.emplace_back(image);
        keep(image);
        keep(PlacedLabel(overlay->transform(), "Text", row.text, 36, {90, y}, {560, 120}));
        y -= 220;
    }
    keep(PlacedLabel(overlay->transform(), "Hint", "Tap to continue", 30, {0, -480}, {600, 50}));
}

// Binds the burst picture so that the function takes just the root, the form Prefab is given here.
// Register uses it for both burst templates.
void BuildBurst(engine::GameObject& root) { ChallengeTemplates::BuildBurst(root, kBurst); }

// The layer over the home screen that carries the badge of butterflies collected in the levels
// since the last visit; the badge waits hidden beside the button.
void BuildHomeRewardPanel(engine::GameObject& root) {
    root.rectTransform()->SetSizeDelta({160, 160});
    auto* panel = root.AddComponent<HomeRewardPanel>();
    // The badge starts at the x from which ObjectIcon::PlayAnimation begins its slide when it
    // isn't mirrored.
    engine::GameObject* badge = UiLayout::Create("ObjectIcon2", root.transform(), kMiddle,
                                                 {ObjectIcon::kStartX, 0}, {120, 120});
    auto* icon = badge->AddComponent<ObjectIcon>();
    // The canvas group lets the animation fade the icon and the count together through one alpha
    // value.
    icon->canvasGroup = badge->AddComponent<engine::ui::CanvasGroup>();
    // This panel is registered once for all themes, so it uses the first theme's icon.
    // HomeRewardAnimator replaces it before each flight when the theme data supplies another.
    icon->iconImage = UiLayout::Picture(*badge, kThemes[0].icon);
    icon->iconImage->preserveAspect = true;
    icon->objectCount = PlacedLabel(badge->transform(), "ObjectCount", "", 40, {0, -58}, {140, 50});
    panel->objectIcon2 = icon;
    // PlayHomeAnimation switches the badge on for the flight and off again when it ends.
    badge->SetActive(false);
}

}  // namespace

// Shared templates are registered once, before the loop; the loop adds one set for each theme. The
// builders don't run here, they are only stored in the prefabs.
void ButterflyChallengeTemplates::Register() {
    using engine::Prefab;
    using engine::Resources;
    Resources::RegisterPrefab(Path("Shared/GameplayObjectEffect"),
                              Prefab("GameplayObjectEffect", BuildBurst, true));
    Resources::RegisterPrefab(
        Path("GE_Popup"),
        Prefab("GE_Popup", ChallengeTemplates::BuildFrame<ButterflyChallengeGameEventPopup>, true));
    Resources::RegisterPrefab(Path("Shared/AppearEffect"),
                              Prefab("AppearEffect", BuildBurst, true));
    Resources::RegisterPrefab(Path("Shared/HomeReward"),
                              Prefab("HomeReward", BuildHomeRewardPanel, true));
    const char* folder = ButterflyChallengeGameEvent::kTemplateFolder;
    for (int theme = 0; theme < static_cast<int>(std::size(kThemes)); ++theme) {
        // Computed once and used both as the registration key and as the path stored in each
        // butterfly, so the two can't differ. The lambda below copies the string because it
        // outlives this pass of the loop.
        const std::string objectPath = Path(Themed(theme, "ThemeObject"));
        Resources::RegisterPrefab(
            objectPath, Prefab("ThemeObject", [theme, objectPath](engine::GameObject& root) {
                BuildButterfly(root, theme, objectPath);
            }));
        // The shared icon builder takes a picture, not a theme index, so a small lambda looks up
        // the theme's icon. The result icon below does the same.
        ChallengeTemplates::RegisterThemed(
            folder, theme, "GameplayIcon", "GameplayIcon", [](engine::GameObject& root, int t) {
                ChallengeTemplates::BuildGameplayIcon<GameplayIcon>(root, kThemes[t].icon);
            });
        ChallengeTemplates::RegisterThemed(folder, theme, "MainButton", "MainButton",
                                           BuildMainButton);
        ChallengeTemplates::RegisterThemed(folder, theme, "MainPopup", MainPopup::kName,
                                           BuildMainPopup);
        ChallengeTemplates::RegisterThemed(folder, theme, "InfoPopup", "InfoPopup", BuildInfoPopup);
        // BuildBox takes no theme index, so this prefab is registered directly. Every theme gets
        // the same box under its own path.
        Resources::RegisterPrefab(Path(Themed(theme, "BCCheckPoint")),
                                  Prefab("BCCheckPoint", BuildBox, true));
        ChallengeTemplates::RegisterThemed(folder, theme, "CollectResultIcon", "CollectResultIcon",
                                           [](engine::GameObject& root, int t) {
                                               ChallengeTemplates::BuildResultIcon<ResultIcon>(
                                                   root, kThemes[t].icon);
                                           });
    }
}

ButterflyChallengeGameEvent* ButterflyChallengeTemplates::AddToScene(engine::Transform& parent,
                                                                     engine::GameObject* homeSlot) {
    // Comes before the event is created, so that its templates can already be found when it starts
    // asking for them.
    Register();
    auto* event = CreateChallengeEvent<ButterflyChallengeGameEvent>("ButterflyChallenge", parent);
    engine::GameObject* go = &event->gameObject();
    event->InHomeButton = homeSlot;
    event->popupManager = go->AddComponent<PopupManager>();
    event->dateTimeEventManager = go->AddComponent<DateTimeEventManager>();
    event->homeRewardAnimator = go->AddComponent<HomeRewardAnimator>();
    go->AddComponent<TrackingEvent>();
    auto* implementation = go->AddComponent<ButterflyChallengeGameEventActionDelegate>();
    // The implementation gets its event before Install hands it to ActionDelegate, so calls
    // arriving through the delegate find the event set.
    implementation->gameEvent = event;
    auto* facade = go->AddComponent<ActionDelegate>();
    facade->actionDelegateObject = go;
    ActionDelegate::Install(implementation);
    // Joining comes last: by now the managers and the delegate are in place, and the hub meets a
    // fully assembled event.
    JoinEventHub(*event);
    return event;
}

ButterflyChallengeGameplayIcon* ButterflyChallengeTemplates::AddGameplayIcon(
    engine::Transform& levelPanel) {
    // Registering again lets the level screen add its counter without relying on AddToScene having
    // run.
    Register();
    return ChallengeTemplates::PlaceGameplayIcon(levelPanel, "ButterflyChallengeGameplayIcon")
        ->AddComponent<ButterflyChallengeGameplayIcon>();
}

}  // namespace QVXGameEvent::ButterflyChallenge
