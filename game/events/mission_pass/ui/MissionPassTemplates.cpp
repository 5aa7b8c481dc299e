/*
 * Turns the pass's screens into code-built templates: Register stores builder functions under
 * resource paths, and a builder fills the root object it is given with children, pictures, texts,
 * buttons and components. The small helpers at the top create and place one element, and the Build
 * functions combine them into rows, the bank, the main panel and the side panels. A builder adds
 * its main component first, then hands it pointers to the children through public fields or a Wire
 * call, since the components do not search for them here. Click handlers capture those component
 * pointers, so a tap goes straight to a method of the same screen.
 */
#include "game/events/mission_pass/ui/MissionPassTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/mission_pass/MissionPassConfig.h"
#include "game/events/mission_pass/ui/MissionPassBonusBank.h"
#include "game/events/mission_pass/ui/MissionPassEventPopup.h"
#include "game/events/mission_pass/ui/MissionPassPopup.h"
#include "game/events/mission_pass/ui/MissionPassTrack.h"
#include "game/shop/Yorp_MP_TrackClaim.h"

namespace {

// Anchor for a child placed relative to its parent's centre. Other anchors are written out where
// used: {0.5f, 1} is the middle of the top edge, so offsets from it have a negative y to go down
// into the parent.
constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
// Themes are numbered from 0, so templates exist for 0 to 3. A theme index of 4 would give a path
// that Register never stores.
constexpr int kThemes = 4;
// Shared by a row's rectangle, its layout height and its glow, so that the three change together.
constexpr float kRowHeight = 230;

// Builds the key a template is stored under: "GE_Popup" becomes the template folder, then
// "/GE_Popup_Variant". Whoever loads a template has to arrive at the same string, suffix included.
std::string Path(const std::string& name) {
    return std::string(MissionPassConstant::TemplateFolder) + "/" + name + "_Variant";
}

// Creates the text first and then positions its object. The returned pointer matters to callers
// that fill in the text later, recolour it or hide it; many texts here start empty for that
// reason.
engine::ui::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text,
                        int size, engine::Vec2 at, engine::Vec2 box,
                        engine::Vec2 anchor = kMiddle) {
    engine::ui::Text* t = UiLayout::Label(parent, name, text, size);
    UiLayout::Place(t->gameObject(), anchor, at, box);
    return t;
}

// A bar that grows by fill amount instead of by resizing. It starts at 0, so nothing is filled
// until the owning component sets an amount; callers may still change the fill direction
// afterwards.
engine::ui::Image* Filled(engine::GameObject& go, const std::string& sprite) {
    auto* image = UiLayout::Picture(go, sprite);
    image->type = engine::ui::ImageType::Filled;
    image->fillMethod = engine::ui::FillMethod::Horizontal;
    image->SetFillAmount(0);
    return image;
}

// The picture and the button sit on the same object. The handler is moved into the button and
// stays there after the builder has returned, so it must capture pointers by value and not refer
// to the builder's locals.
template <class F>
engine::ui::Button* ButtonAt(engine::Transform& parent, const std::string& name,
                             const std::string& sprite, engine::Vec2 anchor, engine::Vec2 at,
                             engine::Vec2 size, F onClick) {
    engine::GameObject* go = UiLayout::Create(name, parent, anchor, at, size);
    UiLayout::Picture(*go, sprite, true);
    auto* button = go->AddComponent<engine::ui::Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// One reward side of a row.
template <class View>
View* BuildSide(engine::GameObject& row, const std::string& name, float x, engine::Color back) {
    // The same code builds the free and the VIP side; the view type, the horizontal offset and the
    // background colour are what differ. View must offer the reward fields set below, as well as
    // OnRewardClicked and OnClaimClicked.
    engine::GameObject* root = UiLayout::Create(name, row.transform(), kMiddle, {x, 0}, {300, 200});
    auto* picture = UiLayout::Picture(*root, "Sprites/UI/daily_cell", true);
    picture->color = back;
    auto* view = root->AddComponent<View>();
    root->AddComponent<Yorp_MP_TrackClaimCheckpoint>()->missionPassRewardView = view;
    // The whole side is a button in addition to the claim button further down, so there are two
    // routes: a tap on the side calls OnRewardClicked, a tap on the claim button calls
    // OnClaimClicked.
    root->AddComponent<engine::ui::Button>()->onClick.AddListener(
        [view] { view->OnRewardClicked(); });
    // Icon, quantity and claim button stacked so none covers another.
    engine::GameObject* single =
        UiLayout::Create("SingleReward", root->transform(), kMiddle, {0, 25}, {200, 140});
    view->singleReward = single;
    // Heights measured from the side's centre, with boxes centred on their offsets: the icon
    // covers 4 to 90 (25 + 22, plus or minus 43), the quantity -39 to 1, and the claim button -96
    // to -40. Moving one of them means checking these ranges again.
    engine::GameObject* icon =
        UiLayout::Create("Icon", single->transform(), kMiddle, {0, 22}, {86, 86});
    view->singleRewardIcon = UiLayout::Picture(*icon, "Sprites/UI/coin");
    view->singleRewardIcon->preserveAspect = true;
    view->singleRewardQuantity =
        Label(single->transform(), "Quantity", "", 34, {0, -44}, {200, 40});
    // Takes exactly the same box as the quantity text, so the two overlap if both are shown with
    // content.
    engine::GameObject* time =
        UiLayout::Create("PanelTime", single->transform(), kMiddle, {0, -44}, {200, 40});
    UiLayout::Picture(*time, "Sprites/UI/time_bar");
    view->panelTime = time;
    view->textTimeReward = Label(time->transform(), "TextTimeReward", "", 30, {}, {200, 44});
    // The chest covers the same area as the single reward's icon; the view receives both objects
    // so that they can be switched separately.
    engine::GameObject* chest =
        UiLayout::Create("ChestReward", root->transform(), kMiddle, {0, 30}, {120, 120});
    view->chestReward = chest;
    view->chestRewardIcon = UiLayout::Picture(*chest, "Sprites/UI/chest");
    view->chestRewardIcon->preserveAspect = true;
    engine::GameObject* none = UiLayout::Create("XSign", root->transform(), kMiddle, {}, {80, 80});
    view->imageXSign = UiLayout::Picture(*none, "Sprites/UI/lock");
    engine::GameObject* tick =
        UiLayout::Create("ClaimedIcon", root->transform(), kMiddle, {90, 60}, {70, 70});
    UiLayout::Picture(*tick, "Sprites/UI/star");
    view->claimedIcon = &tick->transform();
    // The tick and the claim button are the parts of a side that start hidden. The single reward,
    // time panel, chest and lock are left active by the build.
    tick->SetActive(false);
    engine::ui::Button* claim =
        ButtonAt(root->transform(), "ButtonClaim", "Sprites/UI/ButtonGreen", kMiddle, {0, -68},
                 {200, 56}, [view] { view->OnClaimClicked(); });
    Label(claim->transform(), "Text", "Claim", 32, {}, {190, 52});
    view->buttonClaim = &claim->transform();
    claim->gameObject().SetActive(false);
    return view;
}

// Collects pointers to the row's children in a Parts value while building and passes them on in
// one Wire call. A new child that the row has to control needs a Parts entry filled in before that
// call.
void BuildRow(engine::GameObject& root) {
    root.rectTransform()->SetSizeDelta({900, kRowHeight});
    // The rectangle's own size and the height reported to a layout group are separate settings, so
    // both are given the same value.
    root.AddComponent<engine::ui::LayoutElement>()->preferredHeight = kRowHeight;
    auto* row = root.AddComponent<MissionPassCheckPointMono>();
    MissionPassCheckPointMono::Parts parts;
    // The current row's glow; the line of the row above is left out while a row has one.
    engine::GameObject* light =
        UiLayout::Create("BgLight", root.transform(), kMiddle, {}, {900, kRowHeight});
    engine::ui::Image* glow = UiLayout::Picture(*light, "Sprites/UI/new_tile_glow");
    // Alpha 0 keeps the glow invisible while its object stays active; raising the alpha is enough
    // to show it.
    glow->color = {1, 0.9f, 0.4f, 0};
    parts.imageBgLight = glow;
    engine::GameObject* line =
        UiLayout::Create("LineYellow", root.transform(), kMiddle, {0, 0}, {900, 12});
    UiLayout::Picture(*line, "Sprites/UI/progress_fill");
    parts.rectTransformLineYellow = line->rectTransform();
    line->SetActive(false);
    // With sides 300 wide at -280 and 280, the free side spans -430 to -130 and the VIP side 130
    // to 430. That leaves the middle clear for the 120 wide checkpoint node and stays within the
    // 900 wide row.
    parts.rewardFree =
        BuildSide<MissionPassRewardFreeView>(root, "RewardFree", -280, {0.85f, 0.9f, 1, 1});
    parts.rewardVIP =
        BuildSide<MissionPassRewardVipView>(root, "RewardVIP", 280, {1, 0.85f, 0.45f, 1});
    engine::GameObject* node =
        UiLayout::Create("CheckPoint", root.transform(), kMiddle, {}, {120, 120});
    UiLayout::Picture(*node, "Sprites/UI/round_back")->color = {0.3f, 0.25f, 0.5f, 1};
    engine::GameObject* fill = UiLayout::Create("Fill", node->transform(), kMiddle, {}, {110, 110});
    engine::ui::Image* checkPoint = Filled(*fill, "Sprites/UI/round_back");
    // Replaces the horizontal direction set by Filled, so the round node fills along its height.
    // The fill amount stays 0.
    checkPoint->fillMethod = engine::ui::FillMethod::Vertical;
    checkPoint->color = {1, 0.8f, 0.2f, 1};
    parts.imageCheckPoint = checkPoint;
    engine::GameObject* tag =
        UiLayout::Create("Tag", node->transform(), kMiddle, {0, -62}, {60, 24});
    parts.imageTag = UiLayout::Picture(*tag, "Sprites/UI/progress_back");
    // The order matters because the row receives these by index. The tag picture above starts with
    // the same sprite as entry 1.
    parts.spritesTag[0] = {"Sprites/UI/progress_fill", {}};
    parts.spritesTag[1] = {"Sprites/UI/progress_back", {}};
    parts.textCheckPoint = Label(node->transform(), "TextCheckPoint", "", 48, {}, {120, 70});
    // Shares the node's centre with the checkpoint number and starts active, so the row gets the
    // star as a whole object that it can switch on or off.
    engine::GameObject* star = UiLayout::Create("Star", node->transform(), kMiddle, {}, {90, 90});
    UiLayout::Picture(*star, "Sprites/UI/star");
    parts.gameObjectStar = star;
    // Comes last because parts is moved from here and must be complete; it is not to be read
    // afterwards.
    row->Wire(std::move(parts));
}

// The bank has no template of its own: BuildMain places it straight into the scroll content. It is
// therefore there before any row is added to that content, and has to be moved to the end to stand
// after the last row.
void BuildBank(engine::Transform& content, MissionPassPopup& popup) {
    engine::GameObject* root = UiLayout::Create("BonusBank", content, kMiddle, {}, {900, 310});
    root->AddComponent<engine::ui::LayoutElement>()->preferredHeight = 330;
    UiLayout::Picture(*root, "Sprites/UI/Panel", true)->color = {0.25f, 0.2f, 0.45f, 1};
    auto* bank = root->AddComponent<MissionPassBonusBank>();
    root->AddComponent<Yorp_MP_TrackClaimBonusBank>()->missionPassBonusBank = bank;
    // As with a reward side, the whole bank reacts to a tap through OnBonusBankClicked, while the
    // claim button inside it calls OnClaimClicked.
    root->AddComponent<engine::ui::Button>()->onClick.AddListener(
        [bank] { bank->OnBonusBankClicked(); });
    bank->bonusBankRect = root->rectTransform();
    // Both fields point at the bank's own rectangle, so resizing or moving one affects the other.
    bank->transformReward = root->rectTransform();
    Label(root->transform(), "Title", "BONUS BANK", 44, {0, -40}, {600, 60}, {0.5f, 1});
    engine::GameObject* icon =
        UiLayout::Create("Icon", root->transform(), {0, 0.5f}, {110, -10}, {150, 150});
    UiLayout::Picture(*icon, "Sprites/UI/piggy")->preserveAspect = true;
    engine::GameObject* benefit =
        UiLayout::Create("PanelBenefit", root->transform(), kMiddle, {80, -30}, {660, 200});
    MissionPassBonusBank::Parts parts;
    parts.panelBenefit = benefit;
    parts.textBenefit = Label(benefit->transform(), "TextBenefit", "", 28, {}, {660, 200});
    // The claim panel has the same position and size as the benefit panel. They are alternatives,
    // and showing both would put their texts on top of each other.
    engine::GameObject* claim =
        UiLayout::Create("PanelClaim", root->transform(), kMiddle, {80, -30}, {660, 200});
    parts.panelClaim = claim;
    parts.textMission = Label(claim->transform(), "TextMission", "", 26, {0, 60}, {660, 80});
    engine::GameObject* bar =
        UiLayout::Create("Progress", claim->transform(), kMiddle, {-110, -30}, {400, 50});
    UiLayout::Picture(*bar, "Sprites/UI/progress_back");
    engine::GameObject* fill = UiLayout::Create("Fill", bar->transform(), kMiddle, {}, {388, 40});
    parts.imageProgress = Filled(*fill, "Sprites/UI/progress_fill");
    parts.textProgress = Label(bar->transform(), "TextProgress", "", 30, {}, {400, 50});
    // Measured from the panel's centre, the bar spans -310 to 90 and this button 120 to 320, which
    // leaves a gap of 30 and keeps both within the panel's half width of 330.
    engine::ui::Button* button =
        ButtonAt(claim->transform(), "ButtonClaim", "Sprites/UI/ButtonGreen", kMiddle, {220, -30},
                 {200, 80}, [bank] { bank->OnClaimClicked(); });
    Label(button->transform(), "Text", "Claim", 34, {}, {180, 70});
    parts.buttonClaim = button;
    bank->Wire(std::move(parts));
    // Both panels start hidden, so a newly built bank shows just its title and icon until one of
    // them is switched on.
    benefit->SetActive(false);
    claim->SetActive(false);
    popup.missionPassBonusBank = bank;
}

// The popup component is added before the children because its fields are filled as they are
// created and the button handlers capture it.
void BuildMain(engine::GameObject& root) {
    UiLayout::Stretch(root);
    auto* popup = root.AddComponent<MissionPassPopup>();
    popup->canvasGroup = root.AddComponent<engine::ui::CanvasGroup>();
    popup->background = UiLayout::Shade(root, 0.6f);
    engine::GameObject* panel =
        UiLayout::Create("Panel", root.transform(), kMiddle, {0, -20}, {1000, 1760});
    UiLayout::Picture(*panel, "Sprites/UI/popup_back", true);
    popup->panel = panel->rectTransform();
    engine::GameObject* ribbon =
        UiLayout::Create("Title", panel->transform(), {0.5f, 1}, {0, -20}, {720, 150});
    UiLayout::Picture(*ribbon, "Sprites/UI/title_ribbon");
    Label(ribbon->transform(), "TitleText", "MISSION PASS", 56, {0, 12}, {700, 90});
    engine::GameObject* time =
        UiLayout::Create("TimeLeft", panel->transform(), {0.5f, 1}, {0, -175}, {360, 56});
    UiLayout::Picture(*time, "Sprites/UI/time_bar");
    popup->textTimeLeft = Label(time->transform(), "TextTimeLeft", "", 34, {}, {340, 56});
    popup->textTimeLeft->color = {0.35f, 0.2f, 0.1f, 1};  // dark on the pale band
    // Closing and opening the info panel do not happen in the panel itself: both handlers forward
    // to MissionPassPopupMainManager, which calls Dismiss or OpenInfo on the event popup.
    ButtonAt(panel->transform(), "ButtonClose", "Sprites/UI/close_button", {1, 1}, {-60, -60},
             {100, 100}, [popup] { popup->OnCloseClicked(); });
    ButtonAt(panel->transform(), "ButtonInfo", "Sprites/UI/round_back", {0, 1}, {70, -60}, {90, 90},
             [popup] { popup->OnInfoClicked(); });
    // Looks up the button just created by its name. The two strings must stay equal, because the
    // result of Find is dereferenced without a check.
    Label(*panel->transform().Find("ButtonInfo"), "Text", "i", 56, {}, {90, 90});

    // The bar of the current checkpoint.
    engine::GameObject* barRoot =
        UiLayout::Create("ProgressView", panel->transform(), {0.5f, 1}, {40, -265}, {640, 64});
    auto* bar = barRoot->AddComponent<MissionPassProgressView>();
    UiLayout::Picture(*barRoot, "Sprites/UI/progress_back");
    // The fill is 12 smaller than its 640 by 64 background in both directions, which leaves a
    // border of 6 all round.
    engine::GameObject* fill =
        UiLayout::Create("Fill", barRoot->transform(), kMiddle, {}, {628, 52});
    engine::ui::Image* barFill = Filled(*fill, "Sprites/UI/progress_fill");
    engine::ui::Text* barText = Label(barRoot->transform(), "TextProgress", "", 34, {}, {400, 56});
    engine::GameObject* number =
        UiLayout::Create("PanelNumber", barRoot->transform(), {0, 0.5f}, {-50, 0}, {100, 100});
    UiLayout::Picture(*number, "Sprites/UI/star");
    engine::ui::Text* checkPointText =
        Label(number->transform(), "TextCurrentCheckPoint", "", 38, {0, -4}, {100, 60});
    checkPointText->color = {0.27f, 0.16f, 0.45f, 1};
    bar->Wire(barFill, barText, number->rectTransform(), checkPointText);
    // The coin amount lies on the same spot of the star as the checkpoint number, so it starts
    // hidden. It is set as a public field and is not part of the Wire call.
    bar->textCoinAmountTMP =
        Label(number->transform(), "TextCoinAmount", "", 30, {0, -4}, {100, 60});
    bar->textCoinAmountTMP->gameObject().SetActive(false);
    popup->missionPassProgressView = bar;

    // The headers use the same offsets, -280 and 280, as the two sides in BuildRow, which puts
    // them above their columns. Change them together.
    Label(panel->transform(), "HeaderFree", "FREE", 40, {-280, -340}, {300, 50}, {0.5f, 1});
    Label(panel->transform(), "HeaderVip", "VIP", 40, {280, -340}, {300, 50}, {0.5f, 1});

    // The track.
    const UiLayout::VerticalList track =
        UiLayout::ScrollList(panel->transform(), {0, -200}, {940, 1280}, 900, {});
    auto* scrollView = track.viewport->AddComponent<MissionPassScrollView>();
    scrollView->scrollView = track.scroll;
    popup->missionPassScrollView = scrollView;
    // The content is kept as the parent for the rows; the builder itself creates none, as their
    // number depends on the pass.
    popup->_transformScrollParent = track.content;
    BuildBank(*track.content, *popup);
}

// Shared by the info panel and the bonus bank reward panel. The second passes its own component
// type as a MissionPassPanelInfo, so it relies on that type being derived from it.
void BuildPanel(engine::GameObject& root, MissionPassPanelInfo& info, const std::string& title,
                const std::string& text) {
    UiLayout::Stretch(root);
    info.imageOverlay = UiLayout::Shade(root, 0.8f);
    engine::GameObject* card = UiLayout::Create("Card", root.transform(), kMiddle, {}, {900, 900});
    info.maskableGraphics.emplace_back(UiLayout::Picture(*card, "Sprites/UI/popup_back"));
    // The title and the icon go into the images list as transforms, while the card's picture goes
    // into maskableGraphics. The description is in neither list and is kept in its own field.
    info.images.emplace_back(
        &Label(card->transform(), "Title", title, 52, {0, -80}, {800, 80}, {0.5f, 1})->transform());
    engine::GameObject* icon =
        UiLayout::Create("Icon", card->transform(), kMiddle, {0, 100}, {260, 260});
    UiLayout::Picture(*icon, "Sprites/UI/mission_pass")->preserveAspect = true;
    info.images.emplace_back(&icon->transform());
    info.textDescription =
        Label(card->transform(), "TextDescription", text, 36, {0, -200}, {800, 260});
    // The handler outlives this call, so it stores a copy of the component's address.
    MissionPassPanelInfo* p = &info;
    ButtonAt(card->transform(), "ButtonClose", "Sprites/UI/close_button", {1, 1}, {-50, -50},
             {90, 90}, [p] { p->OnExit(); });
}

void BuildNotEnoughLevel(engine::GameObject& root) {
    UiLayout::Stretch(root);
    auto* panel = root.AddComponent<MissionPassPopupNotEnoughLevel>();
    panel->canvasGroup = root.AddComponent<engine::ui::CanvasGroup>();
    panel->background = UiLayout::Shade(root, 0.6f);
    engine::GameObject* card = UiLayout::Create("Panel", root.transform(), kMiddle, {}, {900, 900});
    UiLayout::Picture(*card, "Sprites/UI/popup_back", true);
    panel->panel = card->rectTransform();
    // Light and icon have the same centre; at 420 against 260 the light reaches 80 beyond the icon
    // on each side.
    engine::GameObject* light =
        UiLayout::Create("Light", card->transform(), kMiddle, {0, 120}, {420, 420});
    UiLayout::Picture(*light, "Sprites/UI/new_tile_glow");
    engine::Transform* glow = &light->transform();
    engine::GameObject* icon =
        UiLayout::Create("Icon", card->transform(), kMiddle, {0, 120}, {260, 260});
    UiLayout::Picture(*icon, "Sprites/UI/mission_pass")->preserveAspect = true;
    Label(card->transform(), "Title", "MISSION PASS", 52, {0, -70}, {800, 80}, {0.5f, 1});
    // The mission text is created empty and passed on together with the glow's transform, leaving
    // the panel to write the text.
    panel->Wire(glow, Label(card->transform(), "TextMission", "", 44, {0, -140}, {800, 120}));
    engine::ui::Button* ok =
        ButtonAt(card->transform(), "Button", "Sprites/UI/ButtonGreen", {0.5f, 0}, {0, 120},
                 {380, 130}, [panel] { panel->OnButtonClicked(); });
    Label(ok->transform(), "Text", "OK", 52, {}, {360, 110});
}

void BuildBankNode(engine::GameObject& root) {
    UiLayout::Stretch(root);
    auto* node = root.AddComponent<MissionPassBonusBankRewardNode>();
    UiLayout::Shade(root, 0.7f);
    engine::GameObject* card = UiLayout::Create("Card", root.transform(), kMiddle, {}, {800, 700});
    UiLayout::Picture(*card, "Sprites/UI/popup_back");
    Label(card->transform(), "Title", "BONUS BANK", 52, {0, -70}, {700, 80}, {0.5f, 1});
    engine::GameObject* icon =
        UiLayout::Create("Icon", card->transform(), kMiddle, {0, 60}, {240, 240});
    UiLayout::Picture(*icon, "Sprites/UI/piggy")->preserveAspect = true;
    engine::ui::Text* amount = Label(card->transform(), "Amount", "", 48, {0, -110}, {600, 70});
    engine::ui::Button* button =
        ButtonAt(card->transform(), "ButtonActive", "Sprites/UI/ButtonGreen", {0.5f, 0}, {0, 110},
                 {360, 120}, [node] { node->OnButtonActiveClicked(); });
    Label(button->transform(), "Text", "Collect", 48, {}, {340, 100});
    // The flag and the listener below belong together: the node leaves the reward display to this
    // handler, which needs nothing but the amount label.
    node->isCustomizeSetUpRewardUI = true;
    node->triggerSetUpRewardUI.AddListener(
        [amount](std::vector<QVXGameEvent::DynamicReward::RewardData> lines,
                 engine::RectTransform*) {
            // Adds up the quantities of all lines whatever their kind: lines of 100 and 50 show
            // "150", and an empty list shows "0". The rectangle passed as second argument is not
            // used.
            int coins = 0;
            for (const auto& line : lines) coins += line.Quantity;
            amount->text = std::to_string(coins);
        });
    // Closing is immediate: the action marks the node shown and removes it.
    node->isCustomizeUIAtClose = true;
    // The handler has to call done itself, as the closing work is inside it. An exit animation
    // would have to call it at its end. An empty function would throw here.
    node->triggerResetExitUI.AddListener([](std::function<void()> done) { done(); });
}

// Holds a hit area over the full parent and no picture, text or button of its own.
void BuildPreventTouch(engine::GameObject& root) {
    UiLayout::Stretch(root);
    UiLayout::HitArea(root);
}

// The frame carries just the event popup component. The panels it shows are separate templates,
// stored by theme below.
void BuildFrame(engine::GameObject& root) {
    UiLayout::Stretch(root);
    root.AddComponent<MissionPassEventPopup>();
}

}  // namespace

// Has to run before anything loads one of these paths. The frame and the touch blocker are stored
// once, without a theme; with six templates for each of the four themes that makes 26.
void MissionPassTemplates::Register() {
    using engine::Prefab;
    using engine::Resources;
    Resources::RegisterPrefab(Path("GE_Popup"), Prefab("GE_Popup", BuildFrame, true));
    Resources::RegisterPrefab(Path(MissionPassPopup::kPreventTouchTemplate),
                              Prefab("MissionPassPanelPreventTouch", BuildPreventTouch, true));
    for (int theme = 0; theme < kThemes; ++theme) {
        // Puts the theme number into the name before building the path: theme 2 and
        // "Theme{0}/MissionPassCheckPoint" give the folder followed by
        // "/Theme2/MissionPassCheckPoint_Variant".
        auto themed = [theme](const char* name) { return Path(engine::Text::Format(name, theme)); };
        // The builders are not told the theme, so all four themes get the same layout and sprites
        // under different paths. A theme with its own look needs its own builder or an argument
        // for it.
        Resources::RegisterPrefab(themed(MissionPassEventPopup::kMain),
                                  Prefab("MissionPassPanelMain", BuildMain, true));
        Resources::RegisterPrefab(themed(MissionPassPopup::kRowTemplate),
                                  Prefab("MissionPassCheckPoint", BuildRow, true));
        Resources::RegisterPrefab(
            themed(MissionPassEventPopup::kInfo),
            Prefab(
                "MissionPassPanelInfo",
                [](engine::GameObject& root) {
                    // BuildPanel takes more than a root object, so a small lambda supplies the
                    // component and the texts. The component is added while the arguments are
                    // evaluated, before any child exists.
                    BuildPanel(
                        root, *root.AddComponent<MissionPassPanelInfo>(), "MISSION PASS",
                        "Pass levels to fill the stages.\nEach stage gives a free reward and a VIP reward.");
                },
                true));
        Resources::RegisterPrefab(
            themed(MissionPassEventPopup::kBank),
            Prefab(
                "MissionPassPanelBonusBankReward",
                [](engine::GameObject& root) {
                    // The mission text is requested when this builder runs, not while the
                    // templates are being registered.
                    BuildPanel(root, *root.AddComponent<MissionPassPanelBonusBankReward>(),
                               "BONUS BANK", MissionPassBonusBank::GetTextMission());
                },
                true));
        Resources::RegisterPrefab(
            themed(MissionPassEventPopup::kNotEnoughLevel),
            Prefab("MissionPassPanelNotEnoughLevel", BuildNotEnoughLevel, true));
        Resources::RegisterPrefab(themed(MissionPassBonusBankRewardNode::kTemplate),
                                  Prefab("MissionPassBonusBankRewardNode", BuildBankNode, true));
    }
}
