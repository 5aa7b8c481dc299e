// The looks of every theme of the special week, built in code: the UI group with its four panels
// ("SpecialWeek/<theme>/MainUIGroup") and the home button ("SpecialWeek/<theme>/InHomeEventButton").
// The themes share one layout and differ in their title.
#include "game/events/tournament/SpecialWeekTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/tournament/SpecialWeekButton.h"
#include "game/events/tournament/SpecialWeekScreens.h"
#include "game/events/tournament/SpecialWeekTypeExtensions.h"

using L = UiLayout;
using R = SpecialWeek::RewardType;

namespace {

// BuildMap places this many nodes, and LevelNode makes the last index, 6, the special chest. The
// spacing in BuildMap suits this count: the last node lands at y = 440, below the time label at
// 610.
constexpr int kNodes = 7;

// The shared root of the map, chest and notice panels. Callers add the component and the children
// while the panel is still inactive.
engine::GameObject* HiddenPanel(engine::Transform& parent, const std::string& name) {
    engine::GameObject* go = L::Panel(parent, name, {0, 0}, {1000, 1700});
    // Built hidden, so that the group's first hiding does not run the panels' exits.
    go->SetActive(false);
    return go;
}

// The glow starts inactive, and the caller hands the returned object to its component's Wire.
engine::GameObject* Light(engine::Transform& parent, engine::Vec2 at, float size) {
    engine::ui::Image* light =
        L::Picture(parent, "Light", "Sprites/UI/new_tile_glow", at, {size, size});
    light->gameObject().SetActive(false);
    return &light->gameObject();
}

// There is no default case, so a compiler that checks switches can point out a reward type added
// without a picture. None, like a value outside the cases, leaves the switch and yields an empty
// path.
std::string Icon(R type) {
    switch (type) {
        case R::Coin: return "Sprites/UI/coin";
        case R::Hint: return "Sprites/UI/BoosterHint";
        case R::Freeze: return "Sprites/UI/BoosterFreeze";
        case R::ExtraTime: return "Sprites/UI/booster_extra_time";
        case R::Thunder: return "Sprites/UI/booster_thunder";
        case R::ExtraBox: return "Sprites/UI/BoosterExtraBox";
        case R::TileReturn: return "Sprites/UI/BoosterTileReturn";
        case R::None: break;
    }
    return "";
}

// The theme's day chest, closed or open; the last day's is the special one.
std::string ChestPicture(const std::string& folder, bool special, bool open) {
    // With folder "SpecialWeek/autumn", special and open give
    // "SpecialWeek/autumn/SpecialChestOpen", while neither gives "SpecialWeek/autumn/Chest".
    // LevelNode, BuildChest and Notice take their chest paths from here, so the names in the theme
    // folders must follow this pattern.
    return folder + (special ? "/SpecialChest" : "/Chest") + (open ? "Open" : "");
}

// Builds one stop of the map with two faces, Unlock and Lock, stacked at the same place, and hands
// the pieces to the node's component through Wire. As built, the node shows the unlocked face with
// its Now part, while Lock and Tomorrow are inactive. The index i counts from zero and the label
// shows i + 1; previous is not used when i is 0.
SpecialWeekLevelMono* LevelNode(engine::Transform& parent, const std::string& folder, int i,
                                engine::Vec2 at, engine::Vec2 previous) {
    // The connector from the previous node, drawn under the node.
    std::vector<engine::ui::Image*> lines;
    if (i > 0) {
        // The bar lies level at the midpoint of the two nodes and is 24 longer than their
        // horizontal distance. For i = 1 the nodes are at (-200, -460) and (200, -310), so the bar
        // sits at (0, -385) and is 424 wide.
        const engine::Vec2 mid{(at.x + previous.x) / 2, (at.y + previous.y) / 2};
        engine::ui::Image* line =
            L::Bar(parent, "Line" + std::to_string(i), mid, {std::abs(at.x - previous.x) + 24, 24});
        lines.push_back(line);
    }
    engine::GameObject* root = L::Panel(parent, "LevelNode" + std::to_string(i), at, {260, 140});
    auto* node = root->AddComponent<SpecialWeekLevelMono>();
    SpecialWeekLevelMono::Parts parts;
    // Set before the pictures below, because both chest paths are chosen from it.
    parts.isSpecialChest = i == kNodes - 1;
    // The connector is a child of parent, not of this node's root, so switching the root off would
    // not hide it; the component reaches it through this list.
    for (auto* line : lines) parts.linesFromPreviousLevel.emplace_back(line);
    engine::Transform& t = root->transform();

    engine::GameObject* unlock = L::Panel(t, "Unlock", {0, 0}, {260, 140}, "Sprites/UI/daily_cell");
    parts.unlockPart = unlock;
    engine::Transform& u = unlock->transform();
    parts.levelText = L::Label(u, "Level", std::to_string(i + 1), {-95, 35}, {60, 50}, 36);
    parts.unlockImageChest = L::Picture(
        u, "Chest", ChestPicture(folder, parts.isSpecialChest, false), {10, 12}, {90, 90});
    parts.unlockClaimedChestImage = {ChestPicture(folder, parts.isSpecialChest, true), {}};
    // Now and Tomorrow cover the same area and put their text at the same spot, so they are
    // alternatives, and Tomorrow starts switched off.
    engine::GameObject* now = L::Panel(u, "Now", {0, 0}, {260, 140});
    parts.unlockNowPart = now;
    parts.unlockChestProgressFront = L::Bar(now->transform(), "Progress", {0, -48}, {200, 30});
    parts.unlockLevelProgressText =
        L::Label(now->transform(), "ProgressText", "0/3", {0, -48}, {200, 30}, 26);
    engine::GameObject* tomorrow = L::Panel(u, "Tomorrow", {0, 0}, {260, 140});
    parts.unlockTomorrowPart = tomorrow;
    parts.unlockTextComingSoon =
        L::Label(tomorrow->transform(), "ComingSoon", "", {0, -48}, {240, 30}, 26);
    tomorrow->SetActive(false);

    engine::GameObject* lock = L::Panel(t, "Lock", {0, 0}, {260, 140}, "Sprites/UI/daily_cell");
    parts.lockPart = lock;
    L::Label(lock->transform(), "Level", std::to_string(i + 1), {-95, 35}, {60, 50}, 36);
    L::Picture(lock->transform(), "LockIcon", "Sprites/UI/lock", {0, 0}, {80, 90});
    lock->SetActive(false);
    node->Wire(std::move(parts));
    return node;
}

// Builds the map panel around its component. The component is added before the children because
// the button callbacks capture its pointer, and Wire comes last because it takes over the filled
// parts by move.
SpecialWeekMainPanel* BuildMap(engine::Transform& root, SpecialWeekType type,
                               const std::string& folder) {
    engine::GameObject* go = HiddenPanel(root, "MainPanel");
    auto* map = go->AddComponent<SpecialWeekMainPanel>();
    SpecialWeekMainPanel::Parts parts;
    engine::Transform& t = go->transform();
    L::Panel(t, "Board", {0, -40}, {1000, 1560}, "Sprites/UI/popup_back");
    L::Picture(t, "Ribbon", "Sprites/UI/title_ribbon", {0, 740}, {860, 160});
    L::Label(t, "Title", SpecialWeekTypeExtensions::DisplayName(type), {0, 750}, {640, 100}, 60);
    engine::GameObject* close =
        UiLayout::Create("ButtonClose", t, {0.5f, 0.5f}, {430, 720}, {110, 110});
    UiLayout::Picture(*close, "Sprites/UI/close_button", true);
    close->AddComponent<engine::ui::Button>()->onClick.AddListener(
        map, [map] { map->OnCloseButtonClicked(); });
    parts.textTimeLeft = L::Label(t, "TimeLeft", "", {0, 610}, {600, 60}, 42);
    // Main level 1 at the bottom, winding upwards.
    engine::Vec2 previous{};
    for (int i = 0; i < kNodes; ++i) {
        // Even nodes go left and odd ones right, 150 apart in height: node 0 is at (-200, -460),
        // node 1 at (200, -310) and node 6 at (-200, 440).
        const engine::Vec2 at{i % 2 == 0 ? -200.0f : 200.0f, -460.0f + 150.0f * i};
        parts.levelNodes.emplace_back(LevelNode(t, folder, i, at, previous));
        previous = at;
    }
    engine::ui::Button* play = L::Button(t, "ButtonPlay", "Play", {0, -650}, {460, 140},
                                         [map] { map->OnPlayButtonClicked(); });
    parts.playButton = play;
    // The label is found by the child name "Text" on the button that L::Button made. If there is
    // no such child, playButtonText is null and the build still goes on.
    engine::Transform* playText = play->gameObject().transform().Find("Text");
    parts.playButtonText =
        playText ? playText->gameObject().GetComponent<engine::ui::Text>() : nullptr;
    parts.playButtonFinishText = "Finished";
    parts.startSound = "open_popup";

    // Added after the nodes and the play button, so that it is drawn over them.
    engine::GameObject* notice =
        L::Panel(t, "ComingTomorrow", {0, 0}, {760, 420}, "Sprites/UI/popup_back");
    L::Label(notice->transform(), "Message", "The next level opens tomorrow!", {0, 70}, {700, 140},
             44);
    L::Button(notice->transform(), "ButtonOk", "OK", {0, -110}, {300, 120},
              [map] { map->OnComingTomorrowButtonClick(); });
    parts.comingTomorrowPopup = notice;
    map->Wire(std::move(parts));
    return map;
}

// Builds the panel that hands out a level's reward. One picture serves both kinds of chest: it
// starts as the plain closed one, and the component receives four paths, for plain and special,
// closed and open. No rewards are placed here; the component gets two empty rows, a node template
// and an icon list to work with.
SpecialWeekChestPanel* BuildChest(engine::Transform& root, const std::string& folder) {
    engine::GameObject* go = HiddenPanel(root, "ChestPanel");
    auto* chest = go->AddComponent<SpecialWeekChestPanel>();
    SpecialWeekChestPanel::Parts parts;
    engine::Transform& t = go->transform();
    L::Panel(t, "Board", {0, 0}, {900, 1100}, "Sprites/UI/popup_back");
    L::Label(t, "Title", "Level complete!", {0, 440}, {800, 100}, 60);
    parts.imageChest =
        L::Picture(t, "Chest", ChestPicture(folder, false, false), {0, 200}, {300, 300});
    parts.chestCloseImage = {ChestPicture(folder, false, false), {}};
    parts.chestOpenedImage = {ChestPicture(folder, false, true), {}};
    parts.specialChestCloseImage = {ChestPicture(folder, true, false), {}};
    parts.specialChestOpenedImage = {ChestPicture(folder, true, true), {}};
    // The rows are 150 high at y = -40 and y = -200, so the first ends at -115 and the second
    // begins at -125, which leaves a gap of 10.
    auto row = [&t](const std::string& name, float y) {
        engine::GameObject* r = L::Panel(t, name, {0, y}, {820, 150});
        auto* layout = r->AddComponent<engine::ui::HorizontalLayoutGroup>();
        layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
        return layout;
    };
    parts.horGroupReward = row("Rewards", -40);
    parts.horGroupReward2 = row("Rewards2", -200);
    parts.canvasGroupRewardSpacing = {0, 80, 50};
    // The builder captures nothing, so it does not depend on the locals of BuildChest and can run
    // after that has returned. The coin and the blank quantity are what a new node starts with.
    parts.rewardNodeTemplates = engine::Prefab(
        "RewardNode",
        [](engine::GameObject& node) {
            auto* rect = node.GetComponent<engine::RectTransform>();
            if (rect) rect->SetSizeDelta({150, 150});
            auto* part = node.AddComponent<SpecialWeekRewardNode>();
            part->Wire(L::Picture(node.transform(), "Icon", "Sprites/UI/coin", {0, 15}, {100, 100}),
                       L::Label(node.transform(), "Quantity", "", {0, -55}, {150, 44}, 36));
        },
        true);
    // Covers the values from 1 up to TileReturn. A reward type numbered after TileReturn would get
    // no entry, so the bound must move with the enumeration.
    for (int k = 1; k <= static_cast<int>(R::TileReturn); ++k)
        parts.rewardIconList.push_back(
            {static_cast<R>(k), {Icon(static_cast<R>(k)), {}}, {100, 100}});
    L::Button(t, "ButtonClaim", "Claim", {0, -400}, {420, 140},
              [chest] { chest->OnClaimButtonClicked(); });
    chest->Wire(std::move(parts));
    return chest;
}

// Shared build of the two message panels. Panel must be a component whose Wire takes the glow
// object and whose OnButtonClicked takes no arguments. The child name "Message" must stay, because
// BuildGroup looks it up.
template <class Panel>
Panel* Notice(engine::Transform& root, const std::string& folder, const std::string& name,
              const std::string& title, const std::string& message) {
    engine::GameObject* go = HiddenPanel(root, name);
    auto* panel = go->AddComponent<Panel>();
    engine::Transform& t = go->transform();
    panel->Wire(Light(t, {0, 160}, 520));
    L::Panel(t, "Board", {0, 0}, {860, 900}, "Sprites/UI/popup_back");
    L::Label(t, "Title", title, {0, 340}, {780, 100}, 60);
    L::Picture(t, "Chest", ChestPicture(folder, true, false), {0, 150}, {260, 260});
    L::Label(t, "Message", message, {0, -80}, {760, 160}, 42);
    L::Button(t, "ButtonOk", "OK", {0, -320}, {360, 130}, [panel] { panel->OnButtonClicked(); });
    return panel;
}

// Fills the root of one theme's group: it sets the group's properties, builds the four panels,
// then wires them. Wire needs all four pointers, and HideAll follows it so that the group already
// knows its panels.
void BuildGroup(engine::GameObject& root, SpecialWeekType type) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    if (rect) {
        UiLayout::Stretch(*rect);
    }
    auto* group = root.AddComponent<SpecialWeekUIGroup>();
    group->UIGroupProperties._musics = {{"MusicBG1", 0.5f}, {"MusicBG2", 0.5f}};
    // The theme's own look in its levels: the screen's background and the board's picture.
    const std::string folder = "SpecialWeek/" + SpecialWeekTypeExtensions::OriginName(type);
    // The folder is formed as in Register, for example "SpecialWeek/xmas", so the background, the
    // board and the chests share the prefix of the theme's prefab paths.
    group->UIGroupProperties._backgroundSprite =
        engine::Resources::Load<engine::Sprite>(folder + "/Background");
    group->UIGroupProperties._planeMaterial =
        PlaneManager::Material{engine::Color::White(), folder + "/Board"};
    engine::Transform& t = root.transform();
    SpecialWeekMainPanel* map = BuildMap(t, type, folder);
    SpecialWeekChestPanel* chest = BuildChest(t, folder);
    auto* notEnough =
        Notice<SpecialWeekNotEnoughLevelPanel>(t, folder, "NotEnoughLevelPanel", "Almost there!",
                                               "Reach level @x to play the special week!");
    // Both names must match what Notice was given and what it creates, because the chain uses the
    // result of each Find directly.
    notEnough->SetTextMission(t.Find("NotEnoughLevelPanel")
                                  ->Find("Message")
                                  ->gameObject()
                                  .GetComponent<engine::ui::Text>());
    auto* ended = Notice<SpecialWeekHasEndedPanel>(t, folder, "HasEndedPanel", "The week is over",
                                                   "See you at the next special week!");
    group->Wire(map, notEnough, chest, ended);
    group->HideAll();
}

// Builds the home button. The template component is added first, since the press callback captures
// it. The glow is made before the picture so that it lies behind it; at 230 against 160 it reaches
// 35 past the picture on each side.
void BuildButton(engine::GameObject& root, SpecialWeekType type) {
    if (auto* rect = root.GetComponent<engine::RectTransform>()) rect->SetSizeDelta({160, 190});
    auto* part = root.AddComponent<SpecialWeekButtonTemplate>();
    engine::Transform& t = root.transform();
    engine::GameObject* light = Light(t, {0, 15}, 230);
    engine::GameObject* button = UiLayout::Create("Button", t, {0.5f, 0.5f}, {0, 15}, {160, 160});
    // The theme's first face, so the button does not pass for the star chest beside it.
    UiLayout::Picture(
        *button, "Sprites/SpecialWeekTiles/" + SpecialWeekTypeExtensions::OriginName(type) + "_00",
        true);
    auto* press = button->AddComponent<engine::ui::Button>();
    press->onClick.AddListener(part, [part] { part->OnClicked(); });
    part->Wire(light, press, L::Label(t, "TimeLeft", "", {0, -75}, {190, 44}, 28));
}

}  // namespace

// Walks the theme numbers from 1, which skips Unknow, up to Valentine, so a theme numbered after
// Valentine needs a new bound here. Themes are registered whether or not SupportTypesInThisVersion
// accepts them. Type 4, for example, gives "SpecialWeek/newyear/MainUIGroup" and
// "SpecialWeek/newyear/InHomeEventButton".
void SpecialWeekTemplates::Register() {
    for (int i = 1; i <= static_cast<int>(SpecialWeekType::Valentine); ++i) {
        const auto type = static_cast<SpecialWeekType>(i);
        const std::string folder = "SpecialWeek/" + SpecialWeekTypeExtensions::OriginName(type);
        // Both builders capture type by value, so each prefab keeps its own theme after the loop
        // has moved on.
        engine::Resources::RegisterPrefab(
            folder + "/MainUIGroup",
            engine::Prefab(
                "MainUIGroup", [type](engine::GameObject& root) { BuildGroup(root, type); }, true));
        engine::Resources::RegisterPrefab(
            folder + "/InHomeEventButton",
            engine::Prefab(
                "InHomeEventButton", [type](engine::GameObject& root) { BuildButton(root, type); },
                true));
    }
}
