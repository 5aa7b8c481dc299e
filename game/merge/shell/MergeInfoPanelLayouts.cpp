#include "game/merge/shell/MergeInfoPanelLayouts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/merge/core/ui/MergeLayoutParts.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/BranchInfoPanel.h"
#include "game/merge/shell/CheatPanel.h"
#include "game/merge/shell/ItemInfoPanel.h"
#include "game/merge/shell/OutOfEngergyPanel.h"
#include "game/merge/shell/SeedGenerationUI.h"

namespace MergeGame {

namespace {
using engine::GameObject;
using engine::Vec2;
using LayoutParts::kInk;

constexpr const char* kGemSprite = "Sprites/Merge/Icons/Gem";

engine::ui::Image* Fill(GameObject& go, engine::Color colour, bool hit = true) {
    auto* image = LayoutParts::Box(&go, colour);
    image->raycastTarget = hit;
    return image;
}

engine::ui::Text* Words(const std::string& name, engine::Transform& parent, Vec2 at, Vec2 size,
                        int fontSize, const std::string& words = {}) {
    auto* text = LayoutParts::Label(name, parent, at, size, fontSize, kInk, words);
    text->raycastTarget = false;
    return text;
}

engine::ui::Button* Press(const std::string& name, engine::Transform& parent, Vec2 at, Vec2 size,
                          engine::Color colour, const std::string& label = {}) {
    auto* button = LayoutParts::Press(name, parent, at, size, colour);
    if (!label.empty()) Words("Label", button->transform(), {0, 0}, size, 40, label);
    return button;
}

void CloseOn(engine::ui::Button* button, UIPanel* panel) {
    button->onClick.AddListener(panel, [panel] { panel->Close(); });
}

constexpr engine::Color kGreen{0.35f, 0.75f, 0.3f, 1};
constexpr engine::Color kBlue{0.3f, 0.55f, 0.85f, 1};
constexpr engine::Color kRed{0.85f, 0.3f, 0.3f, 1};
constexpr engine::Color kGold{0.95f, 0.75f, 0.2f, 1};
constexpr engine::Color kField{1, 1, 1, 1};

constexpr Vec2 kBranchCellSize{110, 130};
constexpr float kBranchCellGap = 20;
constexpr int kBranchColumns = 7;
constexpr Vec2 kBranchLineSize{
    kBranchColumns * kBranchCellSize.x + (kBranchColumns - 1) * kBranchCellGap, 0};

// A named row of the debug panel: its caption on the left, its control's place on the right.
GameObject* Row(const std::string& name, engine::Transform& window, float y,
                const std::string& caption) {
    GameObject* row = LayoutParts::Rect(name, window, {0, y}, {760, 90});
    Words("Caption", row->transform(), {-210, 0}, {320, 80}, 38, caption)->alignment =
        engine::ui::TextAnchor::MiddleLeft;
    return row;
}

engine::ui::InputField* Field(const std::string& name, engine::Transform& window, float y,
                              const std::string& caption) {
    GameObject* row = Row(name, window, y, caption);
    GameObject* back = LayoutParts::Rect("Field", row->transform(), {170, 0}, {380, 80});
    Fill(*back, kField);
    auto* field = back->AddComponent<engine::ui::InputField>();
    field->textComponent = Words("Text", back->transform(), {0, 0}, {360, 80}, 38);
    return field;
}

engine::ui::Toggle* Switch(const std::string& name, engine::Transform& window, float y,
                           const std::string& caption) {
    GameObject* row = Row(name, window, y, caption);
    GameObject* box = LayoutParts::Rect("Box", row->transform(), {300, 0}, {70, 70});
    Fill(*box, kField);
    GameObject* mark = LayoutParts::Rect("Check", box->transform(), {0, 0}, {44, 44});
    auto* toggle = box->AddComponent<engine::ui::Toggle>();
    toggle->graphic = Fill(*mark, kGreen, false);
    return toggle;
}
}  // namespace

MergeInfoPanelLayouts::Popup MergeInfoPanelLayouts::MakePopup(const std::string& name,
                                                              engine::Transform& parent,
                                                              Vec2 windowSize) {
    return LayoutParts::MakePopup(name, parent, windowSize);
}

ItemInfoPanel* MergeInfoPanelLayouts::BuildItemInfoPanel(engine::Transform& parent) {
    GameObject* bar = LayoutParts::Rect("ItemInfoPanel", parent, {0, -700}, {1000, 200});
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
    GameObject* warning = LayoutParts::Rect("WarningIcon", t, {250, 0}, {90, 90});
    Fill(*warning, kGold, false);
    info->_warningIcon = warning;
    // Nothing is selected yet: the bar shows what it shows for an empty cell until the first
    // selection sets it up.
    info->_infoButton->SetInteractable(false);
    trash->gameObject().SetActive(false);
    warning->SetActive(false);
    bar->SetActive(true);
    return info;
}

BranchInfoPanel* MergeInfoPanelLayouts::BuildBranchInfoPanel(engine::Transform& parent) {
    Popup popup = MakePopup("BranchInfoPanel", parent, {960, 700});
    engine::Transform& w = popup.window->transform();
    auto* branch = popup.panel->gameObject().AddComponent<BranchInfoPanel>();
    GameObject* image = LayoutParts::Rect("InspectingItemImage", w, {0, 200}, {180, 180});
    branch->_inspectingItemImage = Fill(*image, {1, 1, 1, 1}, false);
    branch->_inspectingItemName = Words("InspectingItemName", w, {0, 70}, {800, 60}, 44);
    branch->_inspectingItemLevelText = Words("InspectingItemLevel", w, {0, 10}, {800, 50}, 34);
    // A line holds up to 13 places (a "Base" line: 7 certain levels and 6 after the choice):
    // two rows of seven, each place in its own cell, the arrow in the gap after it.
    GameObject* items = LayoutParts::Rect("Items", w, {0, -160}, {kBranchLineSize.x, 276});
    auto* grid = items->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = kBranchCellSize;
    grid->spacing = {kBranchCellGap, 16};
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kBranchColumns;
    grid->childAlignment = engine::ui::TextAnchor::UpperCenter;
    branch->_itemContainer = &items->transform();
    branch->_itemTemplate = engine::Prefab(
        "BranchItem",
        [](GameObject& item) {
            item.rectTransform()->SetSizeDelta(kBranchCellSize);
            auto* view = item.AddComponent<BranchInfoListItem>();
            GameObject* bg = GameObject::CreateUI("SelectedBg", &item.transform());
            bg->rectTransform()->SetSizeDelta(kBranchCellSize);
            Fill(*bg, kGold, false);
            view->_selectedBg = bg;
            GameObject* picture = GameObject::CreateUI("ItemImage", &item.transform());
            picture->rectTransform()->SetSizeDelta({96, 96});
            view->_itemImage = Fill(*picture, {1, 1, 1, 1}, false);
            GameObject* arrow = GameObject::CreateUI("Arrow", &item.transform());
            arrow->rectTransform()->SetAnchoredPosition(
                {(kBranchCellSize.x + kBranchCellGap) / 2, 0});
            arrow->rectTransform()->SetSizeDelta({16, 16});
            Fill(*arrow, kInk, false);
            view->_arrowImage = arrow;
            view->_uncertainItemText =
                &Words("Uncertain", item.transform(), {0, 0}, {96, 96}, 60, "?")->gameObject();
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
    GameObject* icon = LayoutParts::Rect("EnergyIcon", w, {0, 230}, {150, 150});
    auto* heart = icon->AddComponent<engine::ui::Image>();
    heart->sprite = {"Sprites/UI/green_heart", {}};
    heart->raycastTarget = false;
    energy->_energyIcon = icon;

    auto* buy = Press("BuyByGem", w, {0, 40}, {460, 130}, kGreen);
    buy->onClick.AddListener(energy, [energy] { energy->BuyEnergyByGem(); });
    engine::Transform& b = buy->transform();
    energy->_gemCost = Words("GemCost", b, {40, 0}, {200, 100}, 48);
    GameObject* gem = LayoutParts::Rect("GemCostIcon", b, {-80, 0}, {70, 70});
    LayoutParts::Picture(gem, kGemSprite)->raycastTarget = false;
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
    GameObject* button = LayoutParts::Rect("SeedGenerator", parent, {-465, -560}, {130, 130});
    button->SetActive(false);
    auto* ui = button->AddComponent<SeedGenerationUI>();
    ui->_normalBoostSprite = {"Sprites/Merge/Icons/SeedGenerator", {}};
    ui->_activeBoostSprite = {"Sprites/Merge/Icons/SeedGeneratorBoost", {}};
    ui->_seedGenerationButton = LayoutParts::Picture(button, ui->_normalBoostSprite.path);
    button->AddComponent<engine::ui::Button>();
    GameObject* normal =
        LayoutParts::Rect("NormalBoostIcon", button->transform(), {42, 42}, {50, 50});
    LayoutParts::Picture(normal, "Sprites/Merge/Icons/BoostOff")->raycastTarget = false;
    ui->_normalBoostIcon = normal;
    GameObject* active =
        LayoutParts::Rect("ActiveBoostIcon", button->transform(), {42, 42}, {50, 50});
    LayoutParts::Picture(active, "Sprites/Merge/Icons/BoostOn")->raycastTarget = false;
    ui->_onActiveBoostIcon = active;
    ui->_boostLevelText = Words("BoostLevelText", button->transform(), {42, 42}, {50, 50}, 32);
    auto* boost = Press("BoostButton", parent, {-465, -420}, {130, 90}, kGold, "Boost");
    boost->gameObject().SetActive(false);
    ui->_boostButton = &boost->gameObject();
    button->SetActive(true);
    return ui;
}

CheatPanel* MergeInfoPanelLayouts::BuildCheatPanel(engine::Transform& parent) {
    const Vec2 size{860, 1180};
    Popup popup = MakePopup("CheatPanel", parent, size);
    CheatPanel* cheat = CheatPanel::AddTo(popup.panel->gameObject());
    if (!cheat) {
        GameObject::DestroyImmediate(&popup.panel->gameObject());
        return nullptr;
    }
    engine::Transform& w = popup.window->transform();
    cheat->_energyInput = Field("EnergyInput", w, 470, "Energy");
    cheat->_gemInput = Field("GemInput", w, 370, "Gems");
    cheat->_coinInput = Field("CoinInput", w, 270, "Coins");
    cheat->_maxBoostLevelInput = Field("MaxBoostInput", w, 170, "Max boost");
    GameObject* flower = Row("FlowerDropdown", w, 50, "Flower");
    GameObject* pick = LayoutParts::Rect("Pick", flower->transform(), {90, 0}, {220, 80});
    Fill(*pick, kField);
    auto* dropdown = pick->AddComponent<engine::ui::Dropdown>();
    dropdown->captionText = Words("Caption", pick->transform(), {0, 0}, {210, 80}, 34);
    cheat->_flowerDropdown = dropdown;
    auto* add = Press("AddFlowerButton", flower->transform(), {290, 0}, {150, 80}, kGreen, "Add");
    add->onClick.AddListener(cheat, [cheat] { cheat->AddToStorate(); });
    cheat->_containerToggle = Switch("ContainerToggle", w, -70, "Inventory button");
    cheat->_collectionToggle = Switch("CollectionToggle", w, -170, "Album button");
    cheat->_boostToggle = Switch("BoostToggle", w, -270, "Boost button");
    auto* apply = Press("ApplyButton", w, {0, -440}, {360, 120}, kGreen, "Apply");
    apply->onClick.AddListener(cheat, [cheat] { cheat->Apply(); });
    CloseOn(Press("CloseButton", w, {size.x / 2 - 50, size.y / 2 - 50}, {90, 90}, kRed, "X"),
            popup.panel);
    auto* open = Press("CheatButton", parent, {-440, 740}, {140, 60}, kRed, "Cheat");
    UIPanel* stack = popup.panel;
    open->onClick.AddListener(stack, [stack] { stack->Open(); });
    cheat->_cheatButton = open;
    popup.panel->_onStartShow.AddListener([cheat] { cheat->SetUp(); });
    return cheat;
}

}  // namespace MergeGame
