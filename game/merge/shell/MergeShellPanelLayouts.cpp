#include "game/merge/shell/MergeShellPanelLayouts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/UIParticleAttractor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/merge/core/ui/MergeLayoutParts.h"
#include "game/merge/core/ui/UIElement.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/CustomerPanel.h"
#include "game/merge/shell/FlowerCollectionPanels.h"
#include "game/merge/shell/FlowerContainerPanel.h"
#include "game/merge/shell/FlowerFusionProcessPanel.h"
#include "game/merge/shell/FusionFlowerInspecPanel.h"

namespace MergeGame {
namespace {
using engine::GameObject;
using engine::Vec2;
using Assets = MergeShellPanelLayouts::Assets;
using namespace LayoutParts;

constexpr const char* kSlotSprite = "Sprites/Merge/Panels/FlowerSlot";
constexpr const char* kLockSprite = "Sprites/Merge/Panels/SlotLock";
constexpr const char* kDimSprite = "Sprites/Merge/Panels/SlotDim";
constexpr const char* kPanelSprite = "Sprites/UI/Panel";
constexpr engine::Color kGreen{0.35f, 0.75f, 0.3f, 1};
constexpr engine::Color kRed{0.85f, 0.3f, 0.3f, 1};

// A picture that shows a graph node's sprite once set up; nothing is drawn until then.
engine::ui::Image* NodeImage(const std::string& name, engine::Transform& parent, Vec2 position,
                             Vec2 size) {
    auto* image = Rect(name, parent, position, size)->AddComponent<engine::ui::Image>();
    image->preserveAspect = true;
    return image;
}

RuntimeSpriteImage* RuntimePicture(const std::string& name, engine::Transform& parent,
                                   Vec2 position, Vec2 size) {
    return Rect(name, parent, position, size)->AddComponent<RuntimeSpriteImage>();
}

GameObject* ObjectOf(engine::Component* c) { return &c->gameObject(); }

// A popup on the panel picture, with a close button at its top right once one is added.
// Made inactive: the builder activates it once its components are wired, so that they start
// listening with their assets in place.
Popup PanelPopup(const std::string& name, engine::Transform& parent, Vec2 windowSize) {
    return LayoutParts::MakePopup(name, parent, windowSize,
                                  {.slicedSprite = kPanelSprite, .inactive = true});
}

void AddCloseButton(const Popup& popup, Vec2 windowSize) {
    auto* close =
        ClosePress(popup.window->transform(), {windowSize.x / 2 - 60, windowSize.y / 2 - 60});
    close->onClick.AddListener(popup.panel, [panel = popup.panel] { panel->Close(); });
}

// An inactive effect template: UI particles that fly for about a second.
GameObject* ParticleTemplate(const std::string& name, engine::Transform& parent) {
    GameObject* go = Rect(name, parent, {0, 0}, {60, 60});
    go->SetActive(false);
    auto* fx = go->AddComponent<engine::UIParticleAttractor>();
    fx->duration = 0.6f;
    fx->minLifetime = 0.4f;
    fx->maxLifetime = 0.6f;
    return go;
}

void BuildRequirement(GameObject& root, const Assets& assets) {
    root.rectTransform()->SetSizeDelta({130, 130});
    auto* item = root.AddComponent<CustomerUIRequirementItem>();
    item->_upgradeGraph = assets->upgradeGraph;
    item->_matchBg = Picture(Rect("Match", root.transform(), {0, 0}, {130, 130}), kSlotSprite);
    item->_partialMatchBg =
        Picture(Rect("Partial", root.transform(), {0, 0}, {130, 130}), kSlotSprite);
    item->_partialMatchBg->color = {0.8f, 1, 0.8f, 1};
    item->_itemImage = NodeImage("Item", root.transform(), {0, 0}, {110, 110});
    item->_checkImage = Box(Rect("Check", root.transform(), {45, -45}, {36, 36}), kGreen);
}

void BuildCard(GameObject& root, const Assets& assets, GameObject* coinFx, GameObject* starFx) {
    root.rectTransform()->SetSizeDelta({270, 260});
    auto* card = root.AddComponent<CustomerItem>();
    card->_customers = assets->customers;
    card->_fullMatchObjects = assets->fullMatchObjects;
    card->_onServedCustomer = assets->onServedCustomer;
    card->_bgImage = Picture(Rect("Bg", root.transform(), {0, 0}, {225, 240}), kPanelSprite);
    card->_bgImage->type = engine::ui::ImageType::Sliced;
    card->_singleNormalBg = card->_multiNormalBg = {kPanelSprite, {}};
    card->_singleClaimBg = card->_multiClaimBg = {kSlotSprite, {}};
    // Top to bottom inside the 240-unit background: the requirements, the reward, the claim
    // button (shown once every requirement is matched), none over another.
    GameObject* requirements = Rect("Requirements", root.transform(), {0, 45}, {600, 130});
    auto* row = requirements->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    row->spacing = 10;
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    card->_itemContainer = &requirements->transform();
    card->_itemTemplate = engine::Prefab(
        "Requirement", [assets](GameObject& r) { BuildRequirement(r, assets); }, true);
    GameObject* reward = Rect("Reward", root.transform(), {0, -44}, {200, 44});
    card->_rewardImage =
        Picture(Rect("RewardImage", reward->transform(), {-50, 0}, {44, 44}), "Sprites/UI/coin");
    card->_coinImageTransform = &card->_rewardImage->transform();
    card->_rewardCountText = Label("RewardCount", reward->transform(), {30, 0}, {120, 44}, 34);
    card->_claimButton = Press("Claim", root.transform(), {0, -94}, {180, 44}, kGreen);
    Label("Text", card->_claimButton->transform(), {0, 0}, {180, 44}, 28, kLight, "Claim");
    card->_claimButton->onClick.AddListener(card, [card] { card->Claim(); });
    card->_coinFxTemplate = coinFx;
    card->_starExploseFxTemplate = starFx;
}

void BuildSlot(GameObject& root, const Assets& assets) {
    root.rectTransform()->SetSizeDelta({150, 150});
    auto* slot = root.AddComponent<FlowerContainerItem>();
    slot->_upgradeGraph = assets->upgradeGraph;
    slot->_flowerContainer = assets->flowerContainer;
    slot->_userGem = assets->userGem;
    slot->_selectedLeft = assets->selectedLeft;
    slot->_selectedRight = assets->selectedRight;
    slot->_onInsufficientGem = assets->onInsufficientGem;
    slot->_onRequestedFlowerContainerSlot = assets->onRequestedFlowerContainerSlot;
    slot->_onRequestedChangeGem = assets->onRequestedChangeGem;
    slot->_normalBg = Picture(Rect("Normal", root.transform(), {0, 0}, {150, 150}), kSlotSprite);
    slot->_selectedBg =
        Box(Rect("Selected", root.transform(), {0, 0}, {150, 150}), {1, 0.85f, 0.3f, 0.6f});
    slot->_flowerIcon = NodeImage("Icon", root.transform(), {0, 0}, {120, 120});
    slot->_dimBg = Picture(Rect("Dim", root.transform(), {0, 0}, {150, 150}), kDimSprite);
    // The select button covers the slot; drawn clear so the pictures show through it.
    GameObject* select = Rect("Select", root.transform(), {0, 0}, {150, 150});
    Box(select, {1, 1, 1, 0});
    slot->_selectButton = select->AddComponent<engine::ui::Button>();
    slot->_selectButton->onClick.AddListener(slot, [slot] { slot->SelectOrDeselect(); });
    GameObject* gems = Rect("GemGroup", root.transform(), {0, 0}, {150, 150});
    Picture(Rect("Lock", gems->transform(), {0, 15}, {90, 90}), kLockSprite);
    slot->_gemGroup = gems;
    slot->_gemText = Label("GemText", gems->transform(), {0, -50}, {140, 40}, 30);
    auto* buy = gems->AddComponent<engine::ui::Button>();
    gems->AddComponent<engine::ui::Image>()->color = {1, 1, 1, 0};
    gems->GetComponent<engine::ui::Image>()->flatColour = true;
    buy->onClick.AddListener(slot, [slot] { slot->PurchaseSlot(); });
}

void BuildEntry(GameObject& root, const Assets& assets) {
    root.rectTransform()->SetSizeDelta({200, 200});
    auto* entry = root.AddComponent<FlowerCollectionPageItem>();
    entry->_textureContainer = assets->textureContainer;
    entry->_flowerCollection = assets->collection;
    entry->_userGem = assets->userGem;
    entry->_inspectingFlower = assets->inspectingFlower;
    entry->_openInspectingPanelCommand = assets->openInspectingPanelCommand;
    entry->_requestChangeUserGem = assets->onRequestedChangeGem;
    entry->_onInsufficientGem = assets->onInsufficientGem;
    Picture(Rect("Slot", root.transform(), {0, 0}, {200, 200}), kSlotSprite);
    entry->_flowerImage = RuntimePicture("Flower", root.transform(), {0, 0}, {180, 180});
    entry->_loadingImage = ObjectOf(
        Box(Rect("Loading", entry->_flowerImage->transform(), {0, 0}, {60, 60}), {1, 1, 1, 0.7f}));
    // The touch that inspects lies over the flower's picture: a slot without a flower has
    // nothing to inspect.
    auto* inspect = Rect("Inspect", entry->_flowerImage->transform(), {0, 0}, {200, 200});
    Box(inspect, {1, 1, 1, 0});
    inspect->AddComponent<engine::ui::Button>()->onClick.AddListener(
        entry, [entry] { entry->InspectFlower(); });
    GameObject* order = Rect("OrderGroup", root.transform(), {-70, 70}, {50, 50});
    Box(order, {0.2f, 0.2f, 0.3f, 0.9f});
    entry->_collectionOrderGroup = order;
    entry->_collectionOrderText = Label("Order", order->transform(), {0, 0}, {50, 50}, 26, kLight);
    entry->_inactiveBg =
        ObjectOf(Picture(Rect("InactiveBg", root.transform(), {0, 0}, {200, 200}), kDimSprite));
    entry->_getSlotText = ObjectOf(
        Label("GetSlotText", root.transform(), {0, 40}, {190, 50}, 28, kLight, "Get slot"));
    GameObject* purchase = Rect("Purchase", root.transform(), {0, -50}, {160, 60});
    entry->_purchaseButtonGroup = purchase;
    auto* buy = Press("Buy", purchase->transform(), {0, 0}, {160, 60}, kGreen);
    buy->onClick.AddListener(entry, [entry] { entry->PurchaseSlot(); });
    entry->_costText = Label("Cost", buy->transform(), {0, 0}, {160, 60}, 30, kLight);
}

}  // namespace

CustomerPanel* MergeShellPanelLayouts::BuildCustomerPanel(engine::Transform& parent,
                                                          Assets assets) {
    GameObject* go = Rect("CustomerPanel", parent, {0, 560}, {1000, 320});
    go->SetActive(false);  // wired first, then started
    go->AddComponent<engine::ui::Canvas>();
    go->AddComponent<engine::ui::CanvasGroup>();
    go->AddComponent<engine::ui::GraphicRaycaster>();
    auto* stack = go->AddComponent<UIPanel>();
    stack->_elements = {go->AddComponent<UIElement>()};
    auto* panel = go->AddComponent<CustomerPanel>();
    panel->_currentCustomers = assets->customers;
    panel->_objectPresences = assets->objectPresences;
    panel->_rewardConfigs = assets->rewardConfigs;
    panel->_tutorialMainStep = assets->tutorialMainStep;
    panel->_tutorialSubStep = assets->tutorialSubStep;
    // Three one-order cards fit left of the notebook.
    GameObject* cards = Rect("Cards", go->transform(), {-95, 0}, {810, 280});
    auto* row = cards->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->childAlignment = engine::ui::TextAnchor::MiddleLeft;
    row->spacing = 10;
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    panel->_customerItemContainer = &cards->transform();
    GameObject* coinFx = ParticleTemplate("CoinFx", go->transform());
    GameObject* star = Rect("StarFx", go->transform(), {0, 0}, {120, 120});
    Picture(star, "Sprites/UI/star");
    star->SetActive(false);
    panel->_customerItemTemplateObject = engine::Prefab(
        "CustomerItem",
        [assets, coin = engine::Ref<GameObject>(coinFx), starRef = engine::Ref<GameObject>(star)](
            GameObject& root) { BuildCard(root, assets, coin.get(), starRef.get()); },
        true);
    GameObject* notebook = Rect("Notebook", go->transform(), {445, 0}, {150, 200});
    Box(notebook, {0.98f, 0.93f, 0.84f, 1});
    // A tap on the notebook shows the day's missions in full.
    notebook->AddComponent<engine::ui::Button>();
    panel->_missionNoteGroup = notebook;
    panel->_missionProgressText =
        Label("ProgressText", notebook->transform(), {0, 30}, {140, 60}, 36);
    GameObject* slider = Rect("ProgressSlider", notebook->transform(), {0, -40}, {130, 24});
    Box(slider, {0.85f, 0.8f, 0.7f, 1});
    GameObject* fill = Rect("Fill", slider->transform(), {0, 0}, {0, 0});
    Box(fill, kGreen);
    auto* bar = slider->AddComponent<engine::ui::Slider>();
    bar->fillRect = fill->rectTransform();
    bar->SetInteractable(false);
    panel->_missionProgressBar = bar;
    panel->_coinFxTemplate = coinFx;
    panel->_gemFxTemplate = ParticleTemplate("GemFx", go->transform());
    panel->_energyFxTemplate = ParticleTemplate("EnergyFx", go->transform());
    panel->_starExploseFxTemplate = star;
    stack->_onStartShow.AddListener([panel] { panel->SetUp(); });
    go->SetActive(true);
    return panel;
}

FlowerContainerPanel* MergeShellPanelLayouts::BuildFlowerContainerPanel(engine::Transform& parent,
                                                                        Assets assets) {
    const Vec2 size{900, 1100};
    Popup popup = PanelPopup("FlowerContainerPanel", parent, size);
    engine::Transform& window = popup.window->transform();
    auto* panel = popup.panel->gameObject().AddComponent<FlowerContainerPanel>();
    panel->_upgradeGraph = assets->upgradeGraph;
    panel->_container = assets->flowerContainer;
    panel->_flowerCollection = assets->collection;
    panel->_userGem = assets->userGem;
    panel->_selectedMaterialLeft = assets->selectedLeft;
    panel->_selectedMaterialRight = assets->selectedRight;
    panel->_onStartedFlowerFusion = assets->onStartedFlowerFusion;
    panel->_onOutOfCollectionSlot = assets->onOutOfCollectionSlot;
    panel->_onInsufficientGem = assets->onInsufficientGem;
    panel->_onNoInternet = assets->onNoInternet;
    GameObject* slots = Rect("Slots", window, {0, 150}, {800, 500});
    auto* grid = slots->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {150, 150};
    grid->spacing = {12, 12};
    panel->_itemContainer = &slots->transform();
    panel->_itemTemplate = engine::Prefab(
        "Slot", [assets](GameObject& r) { BuildSlot(r, assets); }, true);
    panel->_leftMaterial = NodeImage("LeftMaterial", window, {-200, -250}, {180, 180});
    panel->_rightMaterial = NodeImage("RightMaterial", window, {200, -250}, {180, 180});
    panel->_fusionButton = Press("BreedButton", window, {0, -440}, {360, 120}, kGreen);
    engine::Transform& breed = panel->_fusionButton->transform();
    panel->_gemCostIcon = ObjectOf(
        Picture(Rect("GemCostIcon", breed, {-110, 0}, {60, 60}), "Sprites/Merge/Icons/Gem"));
    panel->_fusionCostText = Label("Cost", breed, {0, 0}, {340, 80}, 40, kLight);
    panel->_breedText =
        ObjectOf(Label("BreedText", breed, {110, 0}, {120, 80}, 34, kLight, "Breed"));
    panel->_fusionButton->onClick.AddListener(panel, [panel] { panel->StartFusion(); });
    AddCloseButton(popup, size);
    popup.panel->_onStartShow.AddListener([panel] { panel->SetUp(); });
    popup.panel->gameObject().SetActive(true);
    return panel;
}

FlowerCollectionPageContainer* MergeShellPanelLayouts::BuildFlowerCollectionPanel(
    engine::Transform& parent, Assets assets) {
    const Vec2 size{900, 1200};
    Popup popup = PanelPopup("FlowerCollectionPanel", parent, size);
    engine::Transform& window = popup.window->transform();
    auto* album = popup.panel->gameObject().AddComponent<FlowerCollectionPageContainer>();
    album->_collections = assets->collection;
    GameObject* pages = Rect("Pages", window, {0, 50}, {700, 700});
    album->_pageParent = &pages->transform();
    album->_left = &Rect("LeftPlace", window, {-900, 50}, {10, 10})->transform();
    album->_center = &Rect("CenterPlace", window, {0, 50}, {10, 10})->transform();
    album->_right = &Rect("RightPlace", window, {900, 50}, {10, 10})->transform();
    // One mark per page, in a row under the pages.
    GameObject* dots = Rect("Dots", window, {0, -380}, {400, 50});
    auto* row = dots->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    row->spacing = 16;
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    album->_pageDotContainer = &dots->transform();
    album->_pageActiveDotSprite = {"Sprites/UI/star", {}};
    album->_pageInactiveDotSprite = {kDimSprite, {}};
    album->_dotTemplate = engine::Prefab(
        "Dot",
        [](GameObject& d) {
            d.rectTransform()->SetSizeDelta({44, 44});
            d.AddComponent<engine::ui::Image>();
        },
        true);
    album->_pageTemplate = engine::Prefab(
        "Page",
        [assets](GameObject& root) {
            root.rectTransform()->SetSizeDelta({660, 660});
            GameObject* entries = Rect("Entries", root.transform(), {0, 0}, {660, 660});
            auto* grid = entries->AddComponent<engine::ui::GridLayoutGroup>();
            grid->cellSize = {200, 200};
            grid->spacing = {30, 30};
            auto* page = root.AddComponent<FlowerCollectionPage>();
            page->_itemContainer = &entries->transform();
            page->_itemTemplate = engine::Prefab(
                "Entry", [assets](GameObject& e) { BuildEntry(e, assets); }, true);
        },
        true);
    album->_leftButton = Press("LeftButton", window, {-380, 50}, {90, 140}, {0.95f, 0.7f, 0.2f, 1});
    album->_rightButton =
        Press("RightButton", window, {380, 50}, {90, 140}, {0.95f, 0.7f, 0.2f, 1});
    Label("Arrow", album->_leftButton->transform(), {0, 0}, {90, 140}, 64, kLight, "<");
    Label("Arrow", album->_rightButton->transform(), {0, 0}, {90, 140}, 64, kLight, ">");
    album->_leftButton->onClick.AddListener(album, [album] { album->SlideRight(); });
    album->_rightButton->onClick.AddListener(album, [album] { album->SlideLeft(); });
    AddCloseButton(popup, size);
    popup.panel->_onStartShow.AddListener([album] { album->SetUp(); });
    popup.panel->gameObject().SetActive(true);
    return album;
}

FlowerFusionProcessPanel* MergeShellPanelLayouts::BuildFlowerFusionProcessPanel(
    engine::Transform& parent, Assets assets) {
    Popup popup = PanelPopup("FlowerFusionProcessPanel", parent, {860, 900});
    engine::Transform& window = popup.window->transform();
    auto* panel = popup.panel->gameObject().AddComponent<FlowerFusionProcessPanel>();
    panel->_upgradePath = assets->upgradeGraph;
    panel->_leftSelected = assets->selectedLeft;
    panel->_rightSelected = assets->selectedRight;
    panel->_container = assets->flowerContainer;
    panel->_fusedFlowerSprite = assets->fusedFlowerSprite;
    panel->_leftMaterial = NodeImage("LeftMaterial", window, {-220, 250}, {180, 180});
    panel->_rightMaterial = NodeImage("RightMaterial", window, {220, 250}, {180, 180});
    panel->_fusedFlower = RuntimePicture("FusedFlower", window, {0, 0}, {400, 400});
    GameObject* loading = Rect("LoadingGroup", window, {0, -250}, {800, 300});
    panel->_loadingGroup = loading;
    engine::Transform& group = loading->transform();
    panel->_breedingText =
        Label("BreedingText", group, {0, 110}, {760, 60}, 40, kInk, "Breeding...");
    panel->_timeOutText =
        Label("TimeOutText", group, {0, 110}, {760, 60}, 40, kRed, "Breeding failed");
    panel->_notifText = Label("NotifText", group, {0, 30}, {760, 90}, 30);
    panel->_tapToCloseText =
        Label("TapToCloseText", group, {0, -110}, {760, 50}, 28, kInk, "Tap to close");
    panel->_loadIcon = Box(Rect("LoadIcon", group, {0, -40}, {80, 80}), kGreen);
    panel->_failIcon = Box(Rect("FailIcon", group, {0, -40}, {80, 80}), kRed);
    GameObject* close = GameObject::CreateUI("FullScreenCloseButton", &popup.panel->transform());
    Stretch(close);
    Box(close, {1, 1, 1, 0});
    panel->_fullScreenCloseButton = close->AddComponent<engine::ui::Button>();
    panel->_fullScreenCloseButton->onClick.AddListener(popup.panel,
                                                       [stack = popup.panel] { stack->Close(); });
    popup.panel->gameObject().SetActive(true);
    return panel;
}

FusionFlowerInspecPanel* MergeShellPanelLayouts::BuildFusionFlowerInspecPanel(
    engine::Transform& parent, Assets assets, bool fromAlbum) {
    const Vec2 size{860, 1100};
    Popup popup = PanelPopup("FusionFlowerInspecPanel", parent, size);
    engine::Transform& window = popup.window->transform();
    auto* panel = popup.panel->gameObject().AddComponent<FusionFlowerInspecPanel>();
    panel->_upgradeGraph = assets->upgradeGraph;
    panel->_fusionSprite = assets->fusedFlowerSprite;
    panel->_textureContainer = assets->textureContainer;
    panel->_collection = assets->collection;
    panel->_inspectingFlower = assets->inspectingFlower;
    panel->_fromAlbum = fromAlbum;
    panel->_fusionFlowerImage = RuntimePicture("FusionFlower", window, {0, 120}, {640, 640});
    panel->_leftMat = NodeImage("LeftMat", window, {-150, -300}, {130, 130});
    panel->_rightMat = NodeImage("RightMat", window, {150, -300}, {130, 130});
    panel->_leftMat->gameObject().SetActive(fromAlbum);
    panel->_rightMat->gameObject().SetActive(fromAlbum);
    panel->_shareButton = Press("ShareButton", window, {-170, -450}, {280, 100}, kGreen);
    Label("Text", panel->_shareButton->transform(), {0, 0}, {280, 100}, 34, kLight, "Share");
    panel->_shareButton->onClick.AddListener(panel, [panel] { panel->ShareFlower(); });
    panel->_viewAlbumButton =
        Press("ViewAlbumButton", window, {170, -450}, {280, 100}, {0.95f, 0.7f, 0.2f, 1});
    Label("Text", panel->_viewAlbumButton->transform(), {0, 0}, {280, 100}, 34, kLight, "Album");
    panel->_closeButton = ClosePress(window, {size.x / 2 - 60, size.y / 2 - 60});
    panel->_closeButton->onClick.AddListener(popup.panel,
                                             [stack = popup.panel] { stack->Close(); });
    popup.panel->_onStartShow.AddListener([panel] { panel->SetUp(); });
    popup.panel->_onStartHide.AddListener([panel] { panel->ResetState(); });
    popup.panel->gameObject().SetActive(true);
    return panel;
}

MergeShellPanelLayouts::OpenButtons MergeShellPanelLayouts::BuildOpenButtons(
    engine::Transform& parent, Assets assets) {
    GameObject* containerButton =
        Rect("OpenFlowerContainerButton", parent, {-420, -700}, {140, 140});
    Picture(containerButton, "Sprites/Merge/Icons/Inventory");
    containerButton->AddComponent<engine::ui::Button>();
    GameObject* collectionButton =
        Rect("OpenFlowerCollectionButton", parent, {-420, -540}, {140, 140});
    Picture(collectionButton, "Sprites/Merge/Icons/Album");
    collectionButton->AddComponent<engine::ui::Button>();
    // The appearance checks live apart from the buttons they hide.
    GameObject* appearance = GameObject::CreateUI("OpenButtonsAppearance", &parent);
    appearance->SetActive(false);
    auto* container = appearance->AddComponent<OpenFlowerContainerButton>();
    container->_flowerContainer = assets->flowerContainer;
    container->_button = containerButton;
    auto* collection = appearance->AddComponent<OpenFlowerCollectionButton>();
    collection->_collection = assets->collection;
    collection->_button = collectionButton;
    appearance->SetActive(true);
    return {container, collection};
}

}  // namespace MergeGame
