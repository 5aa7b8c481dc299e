#include "game/merge/shell/MergeInfoPanelLayouts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/merge/core/ui/UIElement.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/core/ui/UITransition.h"
#include "game/merge/shell/BranchInfoPanel.h"
#include "game/merge/shell/ItemInfoPanel.h"
#include "game/merge/shell/OutOfEngergyPanel.h"
#include "game/merge/shell/SeedGenerationUI.h"

namespace MergeGame {

namespace {
using engine::GameObject;
using engine::Vec2;

constexpr engine::Color kInk{0.27f, 0.2f, 0.13f, 1};

GameObject* Part(const std::string& name, engine::Transform& parent, Vec2 at, Vec2 size) {
    GameObject* go = GameObject::CreateUI(name, &parent);
    go->rectTransform()->SetAnchoredPosition(at);
    go->rectTransform()->SetSizeDelta(size);
    return go;
}

engine::ui::Image* Fill(GameObject& go, engine::Color colour, bool hit = true) {
    auto* image = go.AddComponent<engine::ui::Image>();
    image->color = colour;
    image->flatColour = true;
    image->raycastTarget = hit;
    return image;
}

engine::ui::Text* Words(const std::string& name, engine::Transform& parent, Vec2 at, Vec2 size,
                        int fontSize, const std::string& words = {}) {
    auto* text = Part(name, parent, at, size)->AddComponent<engine::ui::Text>();
    text->text = words;
    text->fontSize = fontSize;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->color = kInk;
    text->raycastTarget = false;
    return text;
}

engine::ui::Button* Press(const std::string& name, engine::Transform& parent, Vec2 at, Vec2 size,
                          engine::Color colour, const std::string& label = {}) {
    GameObject* go = Part(name, parent, at, size);
    Fill(*go, colour);
    if (!label.empty()) Words("Label", go->transform(), {0, 0}, size, 40, label);
    return go->AddComponent<engine::ui::Button>();
}

void CloseOn(engine::ui::Button* button, UIPanel* panel) {
    button->onClick.AddListener(panel, [panel] { panel->Close(); });
}

constexpr engine::Color kGreen{0.35f, 0.75f, 0.3f, 1};
constexpr engine::Color kBlue{0.3f, 0.55f, 0.85f, 1};
constexpr engine::Color kRed{0.85f, 0.3f, 0.3f, 1};
constexpr engine::Color kGold{0.95f, 0.75f, 0.2f, 1};
}  // namespace

MergeInfoPanelLayouts::Popup MergeInfoPanelLayouts::MakePopup(const std::string& name,
                                                              engine::Transform& parent,
                                                              Vec2 windowSize) {
    GameObject* go = GameObject::CreateUI(name, &parent);
    go->rectTransform()->anchorMin = {0, 0};
    go->rectTransform()->anchorMax = {1, 1};
    go->rectTransform()->SetSizeDelta({0, 0});
    go->AddComponent<engine::ui::Canvas>()->overrideSorting = true;
    go->AddComponent<engine::ui::CanvasGroup>();
    go->AddComponent<engine::ui::GraphicRaycaster>();
    auto* panel = go->AddComponent<UIPanel>();
    panel->_adaptSafeArea = true;

    GameObject* dimmer = Part("Dimmer", go->transform(), {0, 0}, {0, 0});
    dimmer->rectTransform()->anchorMin = {0, 0};
    dimmer->rectTransform()->anchorMax = {1, 1};
    panel->_clickBlocker = Fill(*dimmer, {0, 0, 0, 0.6f});
    GameObject* window = Part("Window", go->transform(), {0, 0}, windowSize);
    Fill(*window, {0.98f, 0.93f, 0.84f, 1});
    auto* zoom = window->AddComponent<UITransition>();
    zoom->_transitionType = TransitionType::Zoom;
    zoom->_showFrom = {0, 0, 0};
    zoom->_showTo = {1, 1, 1};
    zoom->_showTransitionTime = 0.25f;
    zoom->_showEaseType = engine::Ease::OutBack;
    zoom->_hideTo = {0, 0, 0};
    zoom->_hideTransitionTime = 0.2f;
    zoom->_hideEaseType = engine::Ease::InBack;
    panel->_elements = {dimmer->AddComponent<UIElement>(), window->AddComponent<UIElement>()};
    return {panel, window};
}

ItemInfoPanel* MergeInfoPanelLayouts::BuildItemInfoPanel(engine::Transform& parent) {
    GameObject* bar = Part("ItemInfoPanel", parent, {0, -700}, {1000, 200});
    bar->SetActive(false);
    Fill(*bar, {0.98f, 0.93f, 0.84f, 0.95f});
    auto* info = bar->AddComponent<ItemInfoPanel>();
    engine::Transform& t = bar->transform();
    info->_itemNameText = Words("ItemNameText", t, {-120, 50}, {640, 70}, 44);
    info->_infoText = Words("InfoText", t, {-120, -40}, {640, 80}, 32);
    info->_infoButton = Press("InfoButton", t, {250, 0}, {110, 110}, kBlue, "i");
    auto* trash = Press("TrashButton", t, {405, 0}, {150, 110}, kRed, "Sell");
    trash->onClick.AddListener(info, [info] { info->RequestSellObject(); });
    info->_trashButton = &trash->gameObject();
    auto* undo = Press("UndoButton", t, {405, 0}, {150, 110}, kGold, "Undo");
    undo->onClick.AddListener(info, [info] { info->UndoSoldObject(); });
    info->_undoButton = &undo->gameObject();
    undo->gameObject().SetActive(false);
    GameObject* warning = Part("WarningIcon", t, {250, 0}, {90, 90});
    Fill(*warning, kGold, false);
    info->_warningIcon = warning;
    bar->SetActive(true);
    return info;
}

BranchInfoPanel* MergeInfoPanelLayouts::BuildBranchInfoPanel(engine::Transform& parent) {
    Popup popup = MakePopup("BranchInfoPanel", parent, {960, 700});
    engine::Transform& w = popup.window->transform();
    auto* branch = popup.panel->gameObject().AddComponent<BranchInfoPanel>();
    GameObject* image = Part("InspectingItemImage", w, {0, 200}, {180, 180});
    branch->_inspectingItemImage = Fill(*image, {1, 1, 1, 1}, false);
    branch->_inspectingItemName = Words("InspectingItemName", w, {0, 70}, {800, 60}, 44);
    branch->_inspectingItemLevelText = Words("InspectingItemLevel", w, {0, 10}, {800, 50}, 34);
    GameObject* items = Part("Items", w, {0, -140}, {900, 160});
    auto* row = items->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->spacing = 20;
    row->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    branch->_itemContainer = &items->transform();
    branch->_itemTemplate = engine::Prefab(
        "BranchItem",
        [](GameObject& item) {
            item.rectTransform()->SetSizeDelta({120, 140});
            auto* view = item.AddComponent<BranchInfoListItem>();
            GameObject* bg = GameObject::CreateUI("SelectedBg", &item.transform());
            bg->rectTransform()->SetSizeDelta({120, 140});
            Fill(*bg, kGold, false);
            view->_selectedBg = bg;
            GameObject* picture = GameObject::CreateUI("ItemImage", &item.transform());
            picture->rectTransform()->SetSizeDelta({100, 100});
            view->_itemImage = Fill(*picture, {1, 1, 1, 1}, false);
            GameObject* arrow = GameObject::CreateUI("Arrow", &item.transform());
            arrow->rectTransform()->SetAnchoredPosition({70, 0});
            arrow->rectTransform()->SetSizeDelta({30, 30});
            Fill(*arrow, kInk, false);
            view->_arrowImage = arrow;
            view->_uncertainItemText =
                &Words("Uncertain", item.transform(), {0, 0}, {100, 100}, 60, "?")->gameObject();
        },
        true);
    CloseOn(Press("CloseButton", w, {420, 300}, {90, 90}, kRed, "X"), popup.panel);
    popup.panel->_onStartShow.AddListener([branch] { branch->SetUp(); });
    return branch;
}

OutOfEngergyPanel* MergeInfoPanelLayouts::BuildOutOfEngergyPanel(engine::Transform& parent) {
    Popup popup = MakePopup("OutOfEngergyPanel", parent, {860, 900});
    engine::Transform& w = popup.window->transform();
    auto* energy = popup.panel->gameObject().AddComponent<OutOfEngergyPanel>();
    Words("Title", w, {0, 370}, {760, 80}, 52, "Out of energy");
    GameObject* icon = Part("EnergyIcon", w, {0, 230}, {150, 150});
    auto* heart = icon->AddComponent<engine::ui::Image>();
    heart->sprite = {"Sprites/UI/green_heart", {}};
    heart->raycastTarget = false;
    energy->_energyIcon = icon;

    auto* buy = Press("BuyByGem", w, {0, 40}, {460, 130}, kGreen);
    buy->onClick.AddListener(energy, [energy] { energy->BuyEnergyByGem(); });
    engine::Transform& b = buy->transform();
    energy->_gemCost = Words("GemCost", b, {40, 0}, {200, 100}, 48);
    GameObject* gem = Part("GemCostIcon", b, {-80, 0}, {70, 70});
    Fill(*gem, kBlue, false);
    energy->_gemCostIcon = gem;
    energy->_freeText = &Words("FreeText", b, {0, 0}, {400, 100}, 48, "Free")->gameObject();

    auto* ad = Press("WatchAd", w, {0, -120}, {460, 130}, kGold, "Watch a video");
    ad->onClick.AddListener(energy, [energy] { energy->GetEnergyByAds(); });
    energy->_energyAdButton = ad;
    energy->_rewardAdGroup = {&ad->gameObject()};
    auto* play = Press("PlayLevel", w, {0, -280}, {460, 130}, kBlue, "Play a level");
    play->onClick.AddListener(energy, [energy] { energy->GoToNextYorlanLevel(); });
    energy->_playYorlanGroup = {&play->gameObject()};
    CloseOn(Press("CloseButton", w, {380, 400}, {90, 90}, kRed, "X"), popup.panel);
    popup.panel->_onStartShow.AddListener([energy] { energy->SetUp(); });
    return energy;
}

SeedGenerationUI* MergeInfoPanelLayouts::BuildSeedGenerator(engine::Transform& parent) {
    GameObject* button = Part("SeedGenerator", parent, {-380, -520}, {200, 200});
    button->SetActive(false);
    auto* ui = button->AddComponent<SeedGenerationUI>();
    ui->_seedGenerationButton = Fill(*button, {0.6f, 0.45f, 0.3f, 1});
    button->AddComponent<engine::ui::Button>();
    GameObject* normal = Part("NormalBoostIcon", button->transform(), {70, 70}, {60, 60});
    Fill(*normal, {0.8f, 0.8f, 0.8f, 1}, false);
    ui->_normalBoostIcon = normal;
    GameObject* active = Part("ActiveBoostIcon", button->transform(), {70, 70}, {60, 60});
    Fill(*active, kGold, false);
    ui->_onActiveBoostIcon = active;
    ui->_boostLevelText = Words("BoostLevelText", button->transform(), {70, 70}, {60, 60}, 36);
    auto* boost = Press("BoostButton", parent, {-380, -340}, {140, 100}, kGold, "Boost");
    boost->gameObject().SetActive(false);
    ui->_boostButton = &boost->gameObject();
    button->SetActive(true);
    return ui;
}

}  // namespace MergeGame
