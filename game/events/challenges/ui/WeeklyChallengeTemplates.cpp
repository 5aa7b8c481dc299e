/*
 * Builds the weekly challenge's interface and board objects in code, one child at a time, and
 * registers the builders as prefabs under template paths. A builder assembles a tree and stores
 * its parts in component fields, where later code finds them to show, hide or fill. Register walks
 * kThemes and gives each theme its own set, while the Add functions create the live nodes for the
 * home screen, the level screen and the offer slots. AddToHome and AddGameplayIcon call Register
 * first, so the paths exist before their nodes are made.
 */
#include "game/events/challenges/ui/WeeklyChallengeTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/challenges/ChallengeCollectResult.h"
#include "game/events/challenges/ChallengeGameEventActionDelegate.h"
#include "game/events/challenges/ChallengeGameEventPopup.h"
#include "game/events/challenges/ChallengeResultIcon.h"
#include "game/events/challenges/ChallengeSetup.h"
#include "game/events/challenges/WeeklyChallengeGameEvent.h"
#include "game/events/challenges/WeeklyChallengeGameplayIcon.h"
#include "game/events/challenges/WeeklyChallengeObject.h"
#include "game/events/challenges/WeeklyCheckPointMono.h"
#include "game/events/challenges/ui/ChallengeTemplateParts.h"
#include "game/events/challenges/ui/ChallengeWidgets.h"
#include "game/events/challenges/ui/WeeklyHomeButton.h"
#include "game/events/challenges/ui/WeeklyHomeRewardAnimator.h"
#include "game/events/challenges/ui/WeeklyMainPopup.h"
#include "game/events/challenges/ui/WeeklyOfferPopup.h"
#include "game/events/challenges/ui/WeeklyPopupManager.h"
#include "game/events/challenges/ui/WeeklyUiProgressMono.h"
#include "game/events/challenges/ui/Yorp_WC_CheckpointSkins.h"
#include "game/events/challenges/ui/Yorp_WC_ObjectSkins.h"
#include "game/events/framework/ui/GameEventTemplates.h"
#include "game/level/content/DragableObjectHelper.h"
#include "game/level/content/TileFace.h"
#include "game/level/content/TilePackTemplates.h"

namespace QVXGameEvent::WeeklyChallenge {
namespace {

using ChallengeTemplates::kMiddle;
using ChallengeTemplates::Themed;
// The themes shipped: their board object's face and their colour.
struct Theme {
    // One resource path serves as a UI sprite, as the face of TileFace and as the mesh texture, so
    // it must suit all three.
    const char* face;
    // Tints the main button's round back and the board tile's mesh.
    engine::Color colour;
};
// An entry's position is its theme index, which goes into the template names and into themeIndex,
// so reordering entries gives existing indices another look. Register takes its loop bound from
// this array, so a new entry gets the themed registrations without further code there.
constexpr Theme kThemes[] = {{"Sprites/UI/star", {0.99f, 0.78f, 0.2f, 1}}};

// Names passed here must match those asked for at load time: HomeRewardPanel::GetAppearEffect, for
// one, asks for "Shared/AppearEffect".
std::string Path(const std::string& name) {
    return ChallengeTemplates::VariantPath(WeeklyChallengeGameEvent::kTemplateFolder, name);
}

// Callers store the returned pointer in a component field, through which the text is written
// later, as ShowUnavailableUi does with textLevelToUnlock.
engine::ui::Text* Label(engine::Transform& parent, const std::string& name, int size,
                        engine::Vec2 at, engine::Vec2 box) {
    return ChallengeTemplates::PlacedLabel(parent, name, "", size, at, box);
}

// A filled bar with its back, the object icon at its start, the count on it and the reward at
// its end.
UiProgressMono* BuildBar(engine::GameObject& root, engine::Vec2 at, float width, int theme) {
    // The bar's root carries the back picture itself, so the fill, the icons and the count are its
    // children and move with it.
    engine::GameObject* barRoot =
        UiLayout::Create("UiProgressMono", root.transform(), kMiddle, at, {width, 56});
    auto* bar = barRoot->AddComponent<UiProgressMono>();
    UiLayout::Picture(*barRoot, "Sprites/UI/progress_back");
    // The fill is 12 narrower than the back and 44 high against 56, so a rim of 6 shows on all
    // sides; a bar of 154 gets a fill of 142.
    engine::GameObject* fill =
        UiLayout::Create("ProgressFill", barRoot->transform(), kMiddle, {}, {width - 12, 44});
    auto* fillImage = UiLayout::Picture(*fill, "Sprites/UI/progress_fill");
    // Progress is shown by cutting the picture off horizontally at the fill amount, not by
    // resizing it. Starting at 0 makes a new bar look empty until its progress is set.
    fillImage->type = engine::ui::ImageType::Filled;
    fillImage->fillMethod = engine::ui::FillMethod::Horizontal;
    fillImage->SetFillAmount(0);
    bar->progressBar = fillImage;
    // Anchored to the back's left edge. At 70 high against 56 the icon overhangs the bar by 7
    // above and below.
    engine::GameObject* icon =
        UiLayout::Create("ObjectIcon", barRoot->transform(), {0, 0.5f}, {0, 0}, {70, 70});
    bar->objectIcon = UiLayout::Picture(*icon, kThemes[theme].face);
    bar->objectIcon->preserveAspect = true;
    bar->numericalProgress =
        Label(barRoot->transform(), "NumericalProgress", 30, {0, 0}, {width, 50});
    // Centred on the back's right end. In the main button the bar spans -89 to 65, so this icon
    // reaches 65 + 36 = 101 and its quantity label 65 + 50 = 115, both within the button's
    // half-width of 125.
    engine::GameObject* reward =
        UiLayout::Create("RewardIcon", barRoot->transform(), {1, 0.5f}, {0, 0}, {72, 72});
    // The same item type as in the home reward panel, so RewardPop can lay the panel's item over
    // this one and play the change of reward there.
    auto* item = reward->AddComponent<AssignableRewardItem>();
    DynamicReward::GameEventTemplates::UseFrameworkFolders(*item);
    engine::GameObject* rewardImage =
        UiLayout::Create("Icon", reward->transform(), kMiddle, {0, 6}, {62, 62});
    item->imageIcon = UiLayout::Picture(*rewardImage, "Sprites/UI/coin");
    item->imageIcon->preserveAspect = true;
    // Just under the coin, clear of the countdown below the bar.
    item->textQuantity = Label(reward->transform(), "Quantity", 22, {0, -30}, {100, 28});
    bar->rewardIcon = item;
    return bar;
}

// Builds the button with its available look showing; the locked group and the offline dot start
// inactive, and HomeButton's Show methods switch between the looks. The box, the timer and the
// offline dot hang on the root, not in the available group, so those methods have to switch each
// of them separately.
void BuildMainButton(engine::GameObject& root, int theme) {
    root.rectTransform()->SetSizeDelta({250, 210});
    auto* button = root.AddComponent<HomeButton>();
    UiLayout::Picture(root, "Sprites/UI/round_back")->color = kThemes[theme].colour;
    engine::GameObject* icon =
        UiLayout::Create("ThemeIcon", root.transform(), kMiddle, {0, 40}, {110, 110});
    UiLayout::Picture(*icon, kThemes[theme].face)->preserveAspect = true;
    engine::GameObject* box =
        UiLayout::Create("BackGroundBox", root.transform(), kMiddle, {0, -40}, {250, 70});
    button->backGroundBoxUI = UiLayout::Picture(*box, "Sprites/UI/Panel");
    button->backGroundBoxUI->color = {0.16f, 0.13f, 0.3f, 0.85f};
    engine::GameObject* available =
        UiLayout::Create("AvailableUiGroup", root.transform(), kMiddle, {}, {250, 210});
    button->availableUiGroup = available;
    // The reward and its count sit on the bar's end: the bar stops short enough that both stay
    // inside the button, which stands beside Play on the home screen.
    button->progressMono = BuildBar(*available, {-12, -40}, 154, theme);
    // The countdown's top edge is at -102 + 18 = -84, just where the reward's quantity ends: the
    // bar is at -40, the label 30 lower, and half its height of 28 below that. Moving either one
    // makes them overlap or drift apart.
    engine::GameObject* timerGroup =
        UiLayout::Create("TimerUiGroup", root.transform(), kMiddle, {0, -102}, {250, 36});
    button->timerUiGroup = timerGroup;
    auto* timer = timerGroup->AddComponent<ChallengeTimer>();
    timer->textTimeLeft = Label(timerGroup->transform(), "TextTimeLeft", 26, {}, {250, 36});
    button->timer = timer;
    // Covers part of the bar's place. The two do not collide, because HomeButton's Show methods
    // never leave this group and the available group active together.
    engine::GameObject* unavailable =
        UiLayout::Create("UnavailableUiGroup", root.transform(), kMiddle, {0, -60}, {250, 90});
    button->unavailableUiGroup = unavailable;
    button->textLevelToUnlock =
        Label(unavailable->transform(), "TextLevelToUnlock", 26, {}, {250, 90});
    engine::GameObject* offline =
        UiLayout::Create("OfflineIndicator", root.transform(), {1, 1}, {-20, -20}, {50, 50});
    UiLayout::Picture(*offline, "Sprites/UI/notification_dot")->color = {0.45f, 0.45f, 0.45f, 1};
    button->offlineIndicator = offline;
    unavailable->SetActive(false);
    offline->SetActive(false);
    // The layer that darkens the button while collected objects fly in.
    engine::GameObject* dark =
        UiLayout::Create("BlackLayer", root.transform(), kMiddle, {}, {250, 210});
    auto* shade = UiLayout::Picture(*dark, "Sprites/UI/round_back");
    shade->color = {0, 0, 0, 0.55f};
    // The layer covers the whole button as its last child, so as a raycast target it would catch
    // the presses meant for the button below.
    shade->raycastTarget = false;
    dark->AddComponent<Yorp_WC_MainButton_Blacklayer>();
}

// Builds one checkpoint row. Badge, aura, poles and ladders share a column 110 from the left edge,
// and the body takes the space beside it: it starts at 410 + 60 - 300 = 170, just right of the
// badge, which ends at 110 + 55 = 165. Children are created from back to front, so their order
// matters.
void BuildCheckPoint(engine::GameObject& root, int theme) {
    root.rectTransform()->SetSizeDelta({820, 170});
    // A layout group works from preferred sizes, so the row's height is given here as well as in
    // the size delta.
    auto* element = root.AddComponent<engine::ui::LayoutElement>();
    element->preferredHeight = 170;
    auto* mono = root.AddComponent<CheckPointMono>();
    // The datum pairs a done or active picture with a normal one for the badge, the body and the
    // ladder. The images below are created with the normal ones, so a row looks unreached until
    // its state is applied.
    CheckPointMonoDatum& d = mono->checkPointMonoDatum;
    d.IndexTextBackgroundDoneSprite = {"Sprites/UI/star", {}};
    d.IndexTextBackgroundNormalSprite = {"Sprites/UI/star_empty", {}};
    d.CheckPointBodyActiveSprite = {"Sprites/UI/daily_cell_today", {}};
    d.CheckPointBodyNormalSprite = {"Sprites/UI/daily_cell", {}};
    d.CheckPointLadderDoneSprite = {"Sprites/UI/progress_fill", {}};
    d.CheckPointLadderNormalSprite = {"Sprites/UI/progress_back", {}};
    engine::GameObject* line =
        UiLayout::Create("CheckPointSeparateLine", root.transform(), {0.5f, 0}, {0, 0}, {700, 6});
    UiLayout::Picture(*line, "Sprites/UI/progress_band");
    mono->checkPointSeparateLine = line;
    // Reaches y = 60 + 30 = 90, which is 5 past the row's half-height of 85, so the pole crosses
    // the row's edge instead of ending short of it. The lower pole mirrors this.
    engine::GameObject* upper =
        UiLayout::Create("UpperPole", root.transform(), {0, 0.5f}, {110, 60}, {14, 60});
    UiLayout::Picture(*upper, "Sprites/UI/progress_back");
    mono->upperPole = upper;
    engine::GameObject* lower =
        UiLayout::Create("LowerPole", root.transform(), {0, 0.5f}, {110, -60}, {14, 60});
    UiLayout::Picture(*lower, "Sprites/UI/progress_back");
    mono->lowerPole = lower;
    // The ladders end where the poles do, at 70 + 20 = 90, and are created after them, so they lie
    // over the poles in the same column.
    engine::GameObject* before =
        UiLayout::Create("BeforeLadder", root.transform(), {0, 0.5f}, {110, 70}, {14, 40});
    mono->beforeLadder = UiLayout::Picture(*before, "Sprites/UI/progress_back");
    engine::GameObject* after =
        UiLayout::Create("AfterLadder", root.transform(), {0, 0.5f}, {110, -70}, {14, 40});
    mono->afterLadder = UiLayout::Picture(*after, "Sprites/UI/progress_back");
    engine::GameObject* body =
        UiLayout::Create("CheckPointBody", root.transform(), kMiddle, {60, 0}, {600, 140});
    mono->checkPointBody = UiLayout::Picture(*body, "Sprites/UI/daily_cell", true);
    // The active checkpoint's badge pulses in a glow.
    engine::GameObject* aura =
        UiLayout::Create("CheckpointAura", root.transform(), {0, 0.5f}, {110, 0}, {170, 170});
    engine::GameObject* glow =
        UiLayout::Create("AdditiveImage", aura->transform(), kMiddle, {}, {170, 170});
    UiLayout::Picture(*glow, "Sprites/UI/new_tile_glow");
    aura->AddComponent<Yorp_WC_CheckpointAura>()->_additiveImage = glow;
    // Clearing a flag keeps the sub-object off in that state. With locked and collected cleared,
    // the aura is left for the checkpoint in progress.
    auto* auraInProgress = aura->AddComponent<CheckPointMonoSubObject>();
    auraInProgress->ActivatesWhenLocked = false;
    auraInProgress->ActivatesWhenCollected = false;
    // Created after the aura and the poles, so the star and its number stay on top of the glow.
    engine::GameObject* badge =
        UiLayout::Create("IndexTextBackground", root.transform(), {0, 0.5f}, {110, 0}, {110, 110});
    mono->indexTextBackground = UiLayout::Picture(*badge, "Sprites/UI/star_empty");
    mono->checkPointIndexText =
        Label(badge->transform(), "CheckPointIndexText", 40, {0, -4}, {110, 60});
    mono->checkPointIndexText->color = {0.27f, 0.16f, 0.45f, 1};  // dark on the pale star
    engine::GameObject* reward =
        UiLayout::Create("RewardItem", body->transform(), kMiddle, {150, 0}, {120, 120});
    auto* item = reward->AddComponent<CheckPointDisplayedRewardItem>();
    engine::GameObject* rewardIcon =
        UiLayout::Create("Icon", reward->transform(), kMiddle, {0, 12}, {90, 90});
    item->inUseImageIcon = UiLayout::Picture(*rewardIcon, "Sprites/UI/coin");
    item->inUseImageIcon->preserveAspect = true;
    // The frame holds the plain quantity as its child, while the time quantity sits at the same
    // spot outside it. Switching the frame off thus hides the plain number together with its
    // background and leaves the time text free to show.
    engine::GameObject* frame =
        UiLayout::Create("QuantityFrame", reward->transform(), kMiddle, {0, -44}, {110, 36});
    item->quantityFrame = frame;
    item->normalQuantity = Label(frame->transform(), "NormalQuantity", 30, {}, {110, 36});
    item->timeQuantity = Label(reward->transform(), "TimeQuantity", 30, {0, -44}, {110, 36});
    engine::GameObject* clock =
        UiLayout::Create("Clock", reward->transform(), kMiddle, {44, 40}, {40, 40});
    UiLayout::Picture(*clock, "Sprites/UI/clock");
    item->clock = clock;
    engine::GameObject* needle =
        UiLayout::Create("Needle", clock->transform(), kMiddle, {}, {4, 16});
    // Pivoting at the foot puts the needle's lower end on the clock's centre, so turning it sweeps
    // the tip round the dial instead of spinning the needle about its own middle.
    needle->rectTransform()->pivot = {0.5f, 0};
    auto* hand = UiLayout::Picture(*needle, "");
    hand->flatColour = true;
    hand->color = {0.2f, 0.15f, 0.3f, 1};
    auto* ticking = reward->AddComponent<ClockAnimation>();
    ticking->transformNeedle = &needle->transform();
    ticking->clock = clock;
    engine::GameObject* infinite =
        UiLayout::Create("InfiniteIcon", reward->transform(), kMiddle, {-44, 40}, {40, 40});
    UiLayout::Picture(*infinite, "Sprites/UI/booster_on");
    item->infiniteIcon = infinite;
    engine::GameObject* tag =
        UiLayout::Create("DoubleCollectTag", reward->transform(), kMiddle, {44, -10}, {50, 50});
    UiLayout::Picture(*tag, kThemes[theme].face);
    tag->AddComponent<RotateYoYo>();
    item->doubleCollectTag = tag;
    mono->rewardItem = item;
    // This mark and the lock share one spot at -120. Their flags exclude each other, one being
    // left for collected and the other for locked, so the two do not cover one another.
    engine::GameObject* done =
        UiLayout::Create("CollectedMark", body->transform(), kMiddle, {-120, 0}, {80, 80});
    UiLayout::Picture(*done, "Sprites/UI/star");
    auto* collected = done->AddComponent<CheckPointMonoSubObject>();
    collected->ActivatesWhenLocked = false;
    collected->ActivatesWhenInProgress = false;
    mono->subObjects.emplace_back(collected);
    engine::GameObject* lock =
        UiLayout::Create("LockMark", body->transform(), kMiddle, {-120, 0}, {70, 70});
    UiLayout::Picture(*lock, "Sprites/UI/lock");
    auto* locked = lock->AddComponent<CheckPointMonoSubObject>();
    locked->ActivatesWhenInProgress = false;
    locked->ActivatesWhenCollected = false;
    mono->subObjects.emplace_back(locked);
    // The order of this list is not the drawing order: the aura was built early to lie under the
    // badge, yet it belongs with the two marks as a part that depends on the checkpoint's state.
    mono->subObjects.emplace_back(auraInProgress);
    // A press swells the body and the badge; letting go shakes a shown lock.
    auto* press = body->AddComponent<Yorp_WC_CheckpointMain>();
    // The marks and the reward are children of the body and scale with it. The badge hangs on the
    // root, so it has to be listed beside the body to swell with it.
    press->allObjects = {body, badge};
    press->lockGO = lock;
}

// The board object: a tile with the theme's face, marked as the challenge's.
void BuildThemeObject(engine::GameObject& root, int theme, const std::string& path) {
    root.transform().SetLocalEulerAngles(TilePackTemplates::kRestingAngles);
    // The collider has the mesh's size, so the area that can be picked matches the tile that is
    // seen.
    root.AddComponent<engine::BoxCollider>()->SetSize(TilePackTemplates::kModelSize);
    root.AddComponent<DragableObjectHelper>();
    root.AddComponent<TileFace>()->facePath = kThemes[theme].face;
    auto* marker = root.AddComponent<::WeeklyChallengeObject>();
    // The same path Register files this prefab under, so a placed object can be traced back to its
    // template.
    marker->filepath = path;
    marker->themeIndex = theme;
    // Dragging, collision and the challenge marker stay on the root, and the mesh goes on a child
    // with a fixed name, so the look can be changed apart from the behaviour.
    auto* look = engine::GameObject::Create(TilePackTemplates::kLookName, &root.transform());
    look->transform().SetLocalEulerAngles(TilePackTemplates::kRestingAngles);
    auto* box = look->AddComponent<engine::MeshRenderer>();
    box->size = TilePackTemplates::kModelSize;
    box->color = kThemes[theme].colour;
    box->texture = kThemes[theme].face;
}

// Stretched over its parent, so the two icons can be moved anywhere on it. Both start inactive:
// ObjectFlight and RewardPop switch their icon on for their own step and off again at its end.
// HomeRewardPanel::Init later lowers the object icon from the middle, where it is placed here, to
// its starting point.
void BuildHomeRewardPanel(engine::GameObject& root) {
    UiLayout::Stretch(*root.rectTransform());
    auto* panel = root.AddComponent<HomeRewardPanel>();
    engine::GameObject* objectIcon =
        UiLayout::Create("ObjectIcon", root.transform(), kMiddle, {0, 0}, {110, 110});
    auto* icon = objectIcon->AddComponent<Yorp_WC_ObjectIcon>();
    // Theme 0 is just the starting picture; ObjectFlight copies the sprite of the bar's own icon
    // before a flight.
    icon->iconImage = UiLayout::Picture(*objectIcon, kThemes[0].face);
    icon->objectCount = Label(objectIcon->transform(), "ObjectCount", 44, {0, -70}, {160, 60});
    panel->objectIcon = icon;
    objectIcon->SetActive(false);
    engine::GameObject* reward =
        UiLayout::Create("RewardIcon", root.transform(), kMiddle, {0, 0}, {90, 90});
    auto* item = reward->AddComponent<AssignableRewardItem>();
    DynamicReward::GameEventTemplates::UseFrameworkFolders(*item);
    engine::GameObject* image =
        UiLayout::Create("Icon", reward->transform(), kMiddle, {}, {80, 80});
    item->imageIcon = UiLayout::Picture(*image, "Sprites/UI/coin");
    item->textQuantity = Label(reward->transform(), "Quantity", 26, {0, -46}, {120, 34});
    panel->rewardIcon = item;
    reward->SetActive(false);
}

// The burst on the level screen's counter when a taken object reaches it.
void BuildBurst(engine::GameObject& root) {
    ChallengeTemplates::BuildBurst(root, "Sprites/Butterfly/burst");
}

// The sparkle of the home reward sequence: a short burst that goes back to its pool.
void BuildAppearEffect(engine::GameObject& root) {
    root.rectTransform()->SetSizeDelta({160, 160});
    auto* particles = root.AddComponent<engine::ParticleSystem>();
    // Emission lasts 0.2 seconds and a particle lives 0.4, so the burst is over after about 0.6. A
    // looping system would never come to that end. The system does not start by itself either, and
    // is handed to UiEffect below.
    particles->main.loop = false;
    particles->main.playOnAwake = false;
    particles->main.duration = 0.2f;
    particles->main.startLifetime = 0.4f;
    root.AddComponent<UiEffect>()->particle = particles;
}

}  // namespace

// Runs from both AddToHome and AddGameplayIcon, so the same paths can be registered more than
// once. The frame popup and the shared templates exist once; the loop then registers the themed
// ones under names made from the theme index.
void WeeklyChallengeTemplates::Register() {
    using engine::Prefab;
    using engine::Resources;
    Resources::RegisterPrefab(
        Path("GE_Popup"),
        Prefab("GE_Popup", ChallengeTemplates::BuildFrame<WeeklyChallengeGameEventPopup>, true));
    Resources::RegisterPrefab(Path("Shared/AppearEffect"),
                              Prefab("AppearEffect", BuildAppearEffect, true));
    Resources::RegisterPrefab(Path("Shared/HomeReward"),
                              Prefab("HomeReward", BuildHomeRewardPanel, true));
    Resources::RegisterPrefab(Path("Shared/GameplayObjectEffect"),
                              Prefab("GameplayObjectEffect", BuildBurst, true));
    const char* folder = WeeklyChallengeGameEvent::kTemplateFolder;
    // The size is cast because the index travels as an int through Themed and the builders. With
    // one entry in kThemes the body runs once, for index 0.
    for (int theme = 0; theme < static_cast<int>(std::size(kThemes)); ++theme) {
        ChallengeTemplates::RegisterThemed(folder, theme, "MainButton", "MainButton",
                                           BuildMainButton);
        ChallengeTemplates::RegisterThemed(folder, theme, "CheckPoint", "CheckPoint",
                                           BuildCheckPoint);
        // The lambda turns the theme index into the face that BuildGameplayIcon takes. It needs no
        // capture: the index arrives as t, and kThemes has static storage.
        ChallengeTemplates::RegisterThemed(
            folder, theme, "GameplayIcon", "GameplayIcon", [](engine::GameObject& root, int t) {
                ChallengeTemplates::BuildGameplayIcon<GameplayIcon>(root, kThemes[t].face);
            });
        // Registered directly instead of through RegisterThemed, because BuildThemeObject also
        // needs the full path for its marker.
        const std::string objectPath = Path(Themed(theme, "ThemeObject"));
        // Theme and path are captured by value, since the builder can run after this turn of the
        // loop, when both variables are gone.
        Resources::RegisterPrefab(
            objectPath, Prefab("ThemeObject", [theme, objectPath](engine::GameObject& root) {
                BuildThemeObject(root, theme, objectPath);
            }));
        ChallengeTemplates::RegisterThemed(folder, theme, "CollectResultIcon", "CollectResultIcon",
                                           [](engine::GameObject& root, int t) {
                                               ChallengeTemplates::BuildResultIcon<ResultIcon>(
                                                   root, kThemes[t].face);
                                           });
        // The popup classes bring their own builders and receive finished paths, so the naming of
        // themed templates stays in this function.
        MainPopup::RegisterTemplates(Path(Themed(theme, "MainPopup")),
                                     Path(Themed(theme, "NotificationPopup")), theme);
        OfferPopup::RegisterTemplates(Path(Themed(theme, "OfferPopup")),
                                      Path(Themed(theme, "OfferButton")),
                                      Path(Themed(theme, "ShopButton")), theme);
    }
}

// Assembles the in-home button under the home panel, then the event object with its managers, then
// the delegate through which other code reaches the event. The hub is joined last, when the
// references set here are in place, so that it does not receive a half-wired event.
WeeklyChallengeGameEvent* WeeklyChallengeTemplates::AddToHome(engine::Transform& homePanel,
                                                              engine::Transform& parent) {
    Register();
    // The in-home button: a tap target whose first child is the main button's slot.
    engine::GameObject* inHome =
        UiLayout::Create("WeeklyChallengeButton", homePanel, {0, 0.5f}, {132, -470}, {250, 210});
    // At 132 from the panel's left edge and 250 wide, the button starts 132 - 125 = 7 inside the
    // panel. The node gets no picture of its own here, so the hit area gives presses something to
    // land on.
    UiLayout::HitArea(*inHome);
    inHome->AddComponent<engine::ui::Button>();
    // Nothing may be added under inHome before this child, or the slot would no longer be the
    // first.
    engine::GameObject* slot =
        UiLayout::Create("Slot", inHome->transform(), kMiddle, {}, {250, 210});
    (void)slot;

    auto* event = CreateChallengeEvent<WeeklyChallengeGameEvent>("WeeklyChallenge", parent);
    engine::GameObject* go = &event->gameObject();
    event->InHomeButton = inHome;
    event->popupManager = go->AddComponent<PopupManager>();
    event->dateTimeEventManager = go->AddComponent<DateTimeEventManager>();
    event->checkPointManager = go->AddComponent<CheckPointManager>();
    event->homeRewardAnimator = go->AddComponent<HomeRewardAnimator>();
    go->AddComponent<TrackingEvent>();
    // The implementation answers for this event and the facade points at the object that carries
    // it. Install has to come before the static ActionDelegate calls that the home reward code
    // relies on, such as GetVariantTemplatePath and PlayAudio.
    auto* implementation = go->AddComponent<WeeklyChallengeGameEventActionDelegate>();
    implementation->gameEvent = event;
    auto* facade = go->AddComponent<ActionDelegate>();
    facade->actionDelegateObject = go;
    ActionDelegate::Install(implementation);
    // Starts hidden; the event holds the node as InHomeButton and can show it from there.
    inHome->SetActive(false);

    JoinEventHub(*event);
    return event;
}

// Calls Register itself, so the level screen does not depend on AddToHome having run. This adds
// the counter's node and its component; the themed picture is a separate template, "GameplayIcon".
WeeklyChallengeGameplayIcon* WeeklyChallengeTemplates::AddGameplayIcon(
    engine::Transform& levelPanel) {
    Register();
    return ChallengeTemplates::PlaceGameplayIcon(levelPanel, "WeeklyChallengeGameplayIcon")
        ->AddComponent<WeeklyChallengeGameplayIcon>();
}

// Creates the slot for one host screen. The button itself is not built here: WireButton receives
// its instance later and reads the type stored below to know whether the instance is the button or
// a shop card holding it.
WeeklyChallengeOfferButtonGeneral* WeeklyChallengeTemplates::AddOfferButton(
    engine::Transform& parent, OfferButtonType type, engine::Vec2 anchor, engine::Vec2 at,
    engine::Vec2 size) {
    engine::GameObject* slot =
        UiLayout::Create(type == OfferButtonType::InHome ? "WeeklyChallengeOfferButton"
                                                         : "WeeklyChallengeShopButton",
                         parent, anchor, at, size);
    auto* element = slot->AddComponent<engine::ui::LayoutElement>();
    element->preferredWidth = size.x;
    element->preferredHeight = size.y;
    // Keeps the still empty slot out of the host's layout, so it takes no space there. The
    // preferred size is already stored for the time when the slot is counted in.
    element->ignoreLayout = true;
    auto* node = slot->AddComponent<WeeklyChallengeOfferButtonGeneral>();
    node->offerButtonType = type;
    node->layoutElement = element;
    return node;
}

}  // namespace QVXGameEvent::WeeklyChallenge
