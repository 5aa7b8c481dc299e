#include "game/shop/StateDailyReward.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/shop/dailyreward/DailyRewardUtilities.h"
#include "game/shop/dailyreward/PanelButtonClaimDailyReward.h"
#include "game/shop/dailyreward/RewardUI.h"
#include "game/shop/dailyreward/YorpDailyRewardManager.h"

using namespace MetaLayer::DailyReward;
using L = UiLayout;

void StateDailyReward::OnEnter(bool isAnim) {
    MetaLayer::DailyReward::TimeFromEventHelper::OnEventExecute(KeyUserDataDailyRewardAutoShow);
    if (titleDetail) {
        if (DailyRewardUtilities::IsAbleToShowDailyReward())
            titleDetail->SetActiveCloseButton(false);
        else if (!yorpDailyRewardManager || !yorpDailyRewardManager->CanClaim())
            titleDetail->SetActiveCloseButton(true);
    }
    GameState::OnEnter(isAnim && !ShouldShowWithoutAnim);
    if (!ShouldShowWithoutAnim) AudioSystem::playEffect("Game Bonus_2_Points", 1);
    ShouldShowWithoutAnim = false;
    DailyRewardManager::OnShow().Invoke();
}

void StateDailyReward::OnExit(bool isAnim) {
    DailyRewardManager::OnHide().Invoke();
    GameState::OnExit(isAnim);
}

void StateDailyReward::OnCloseClicked() {
    if (yorpDailyRewardManager) yorpDailyRewardManager->OnCloseClicked();
}

void StateDailyReward::OnBtnClaimClick(int index) {
    // The claim is reported when it is counted, with the count it counts: at once for a plain
    // claim, when its video returns for the bonus claim.
    _trackNextClaim = true;
    YorpDailyRewardManager::OnBtnClaimClick(index);
    if (_trackNextClaim && index != kBonusClaim) TrackClaim();
}

void StateDailyReward::TrackClaim() {
    _trackNextClaim = false;
    TrackingManager::TrackEventClaim("DailyReward_claim", "", "",
                                     DailyRewardUtilities::GetDailyRewardCount(), -1, "common",
                                     GameData::GetCurrentLevel() + 1);
}

// ---- layout ----

namespace {

constexpr engine::Vec2 kCell{280, 280};
constexpr engine::Vec2 kBigCell{900, 340};

engine::ui::Image* Picture(engine::Transform& parent, const std::string& name,
                           const std::string& sprite, engine::Vec2 position, engine::Vec2 size) {
    return L::Picture(parent, name, sprite, position, size);
}

// The parts every cell has; the caller places the icon.
void CellParts(RewardUI& cell, RewardUI::Parts& parts, engine::Vec2 size, const std::string& normal,
               const std::string& today) {
    auto& t = cell.transform();
    cell.outline =
        &Picture(t, "Outline", "Sprites/UI/daily_outline", {0, 0}, {size.x + 16, size.y + 16})
             ->gameObject();
    cell.outline->SetActive(false);
    engine::ui::Image* panel = Picture(t, "Panel", normal, {0, 0}, size);
    panel->raycastTarget = true;
    parts.imagePanel = panel;
    parts.spritesPanel = {engine::ui::Sprite{normal, {}}, engine::ui::Sprite{today, {}}};
    parts.particle =
        &Picture(t, "Particle", "Sprites/UI/new_tile_glow", {0, 0}, {size.y, size.y})->gameObject();
}

void CellCover(RewardUI& cell, RewardUI::Parts& parts, engine::Vec2 size) {
    auto& t = cell.transform();
    parts.imageOverlay = Picture(t, "Overlay", "Sprites/UI/daily_overlay", {0, 0}, size);
    parts.imageTick = Picture(t, "Tick", "Sprites/UI/booster_on", {0, 0}, {120, 120});
    engine::ui::Text* collect =
        L::Label(t, "TextCollect", "COLLECTED", {0, -size.y / 2 + 40}, {size.x - 20, 60}, 36);
    collect->gameObject().SetActive(false);
    parts.textCollect = collect;
    parts.textDay = L::Label(t, "TextDay", "DAY", {0, size.y / 2 - 38}, {size.x - 20, 60}, 42);
}

RewardUI* DayCell(engine::Transform& parent, int day, engine::Vec2 position,
                  YorpDailyRewardManager* manager) {
    engine::GameObject* go =
        UiLayout::Create("Day" + std::to_string(day), parent, {0.5f, 0.5f}, position, kCell);
    go->AddComponent<Reward>();
    auto* cell = go->AddComponent<RewardUI>();
    cell->yorpDailyRewardManager = manager;
    RewardUI::Parts parts;
    CellParts(*cell, parts, kCell, "Sprites/UI/daily_cell", "Sprites/UI/daily_cell_today");
    parts.imageIcon = Picture(go->transform(), "Icon", "Sprites/UI/coin", {0, 2}, {120, 120});
    cell->loopIcon =
        &Picture(go->transform(), "LoopIcon", "Sprites/UI/clock", {70, 50}, {56, 56})->gameObject();
    cell->loopIcon->SetActive(false);
    parts.textQuantity =
        L::Label(go->transform(), "TextQuantity", "", {0, -100}, {kCell.x - 20, 70}, 48);
    CellCover(*cell, parts, kCell);
    auto* button = parts.imagePanel->gameObject().AddComponent<engine::ui::Button>();
    button->onClick.AddListener([cell] { cell->OnClick(); });
    cell->Wire(std::move(parts));
    return cell;
}

// One reward of the seventh day: a panel with the reward's icon and count.
RewardItem* ItemParts(engine::GameObject* go, engine::Vec2 size, bool wide) {
    auto* item = go->AddComponent<RewardItem>();
    item->imagePanel = UiLayout::Picture(*go, "Sprites/UI/daily_item_blue_single");
    auto& t = go->transform();
    item->imageIcon =
        Picture(t, "Icon", "Sprites/UI/coin", wide ? engine::Vec2{-60, 0} : engine::Vec2{0, 16},
                wide ? engine::Vec2{110, 110} : engine::Vec2{92, 92});
    item->textQuantity =
        L::Label(t, "TextQuantity", "", wide ? engine::Vec2{55, 0} : engine::Vec2{0, -44},
                 wide ? engine::Vec2{130, 80} : engine::Vec2{144, 48}, wide ? 60 : 42);
    item->loopIcon =
        &Picture(t, "LoopIcon", "Sprites/UI/clock", {size.x / 2 - 20, size.y / 2 - 20}, {36, 36})
             ->gameObject();
    item->loopIcon->SetActive(false);
    auto* element = go->AddComponent<engine::ui::LayoutElement>();
    element->preferredWidth = size.x;
    element->preferredHeight = size.y;
    return item;
}

RewardItem* Item(engine::Transform& parent, const std::string& name, engine::Vec2 position,
                 engine::Vec2 size, bool wide) {
    return ItemParts(UiLayout::Create(name, parent, {0.5f, 0.5f}, position, size), size, wide);
}

constexpr engine::Vec2 kRowItem{150, 137.83f};

RewardUIBig* BigCell(engine::Transform& parent, engine::Vec2 position,
                     YorpDailyRewardManager* manager) {
    engine::GameObject* go = UiLayout::Create("Day7", parent, {0.5f, 0.5f}, position, kBigCell);
    go->AddComponent<Reward>();
    auto* cell = go->AddComponent<RewardUIBig>();
    cell->yorpDailyRewardManager = manager;
    RewardUI::Parts parts;
    CellParts(*cell, parts, kBigCell, "Sprites/UI/daily_cell_big",
              "Sprites/UI/daily_cell_big_today");
    parts.particle->SetActive(false);
    engine::GameObject* blink =
        &Picture(go->transform(), "ParticleBlink", "Sprites/UI/new_tile_glow", {0, 0},
                 {kBigCell.y + 40, kBigCell.y + 40})
             ->gameObject();
    blink->SetActive(false);
    auto& t = go->transform();
    // The icon hangs from the cell's upper left corner.
    engine::GameObject* icon = UiLayout::Create("Icon", t, {0, 1}, {36.7f, -32.35f}, {150, 150});
    icon->rectTransform()->pivot = {0, 1};
    parts.imageIcon = UiLayout::Picture(*icon, "Sprites/UI/chest");
    cell->spriteIcons = {engine::ui::Sprite{"Sprites/UI/chest", {150, 150}},
                         engine::ui::Sprite{"Sprites/UI/coin", {120, 120}},
                         engine::ui::Sprite{"Sprites/UI/chest", {240, 240}},
                         engine::ui::Sprite{"Sprites/UI/coin", {220, 220}}};
    parts.textQuantity = L::Label(t, "TextQuantity", "", {0, -140}, {400, 70}, 48);

    engine::GameObject* detailGo =
        UiLayout::Create("PanelRewardDetail", t, {0.5f, 0.5f}, {90, -20}, {700, 300});
    auto* detail = detailGo->AddComponent<PanelRewardDetail>();
    auto& d = detailGo->transform();
    detail->rewardItems.emplace_back(Item(d, "BigItem", {0, 72}, {274.5f, 137.83f}, true));
    engine::GameObject* row = UiLayout::Create("Row", d, {0.5f, 0.5f}, {0, -76}, {0, 137.83f});
    auto* group = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    row->AddComponent<engine::ui::ContentSizeFitter>()->horizontalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    detail->rewardItemParent = row->rectTransform();
    detail->templateRewardItem = GPoolManager::Template(std::make_shared<engine::Prefab>(
        "RewardItem",
        [](engine::GameObject& root) {
            UiLayout::Place(root, {0.5f, 0.5f}, {0, 0}, kRowItem);
            ItemParts(&root, kRowItem, false);
        },
        true));
    auto set = [](const std::string& colour) {
        const std::string base = "Sprites/UI/daily_item_" + colour + "_";
        return std::array<engine::ui::Sprite, 5>{
            engine::ui::Sprite{base + "first", {}}, engine::ui::Sprite{base + "middle", {}},
            engine::ui::Sprite{base + "last", {}}, engine::ui::Sprite{base + "single", {}},
            engine::ui::Sprite{base + "big", {}}};
    };
    detail->blueSprites = set("blue");
    detail->purpleSprites = set("purple");
    CellCover(*cell, parts, kBigCell);
    cell->Wire(std::move(parts), detail, blink);
    return cell;
}

engine::ui::Button* ClaimButton(engine::Transform& parent, const std::string& name,
                                const std::string& caption, engine::Vec2 size,
                                std::function<void()> onClick) {
    engine::ui::Button* button = L::Button(parent, name, caption, {0, 0}, size, std::move(onClick));
    auto* element = button->gameObject().AddComponent<engine::ui::LayoutElement>();
    element->preferredWidth = size.x;
    element->preferredHeight = size.y;
    return button;
}

}  // namespace

StateDailyReward* StateDailyReward::Create(engine::Transform* parent, int sortingOrder) {
    // The manager lives beside the popup so that the home button finds it before the first opening.
    engine::GameObject* managerGo = engine::GameObject::Create("DailyRewardManager", parent);
    auto* manager = managerGo->AddComponent<YorpDailyRewardManager>();

    auto* popup = CreateScreen<StateDailyReward>("DailyReward", parent, sortingOrder);
    popup->yorpDailyRewardManager = manager;
    DailyRewardManager::OnClaimClick().AddListener(
        popup, [popup](const std::vector<RewardData>&, engine::Vec3, bool, int) {
            if (popup->_trackNextClaim) popup->TrackClaim();
        });
    auto& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Board", {0, -120}, {1000, 1400}, "Sprites/UI/popup_back");
    popup->titleDetail =
        L::Title(panel, {0, 560}, "DAILY REWARD", [popup] { popup->OnCloseClicked(); });
    manager->closeTitle = popup->titleDetail;
    popup->mainPanel = L::Panel(panel, "MainPanel", {0, -120}, {1000, 1400})->rectTransform();
    auto& main = popup->mainPanel->transform();

    for (int i = 0; i < 6; ++i) {
        const engine::Vec2 at{-310.0f + 310.0f * static_cast<float>(i % 3),
                              i < 3 ? 440.0f : 145.0f};
        manager->_rewards.emplace_back(
            DayCell(main, i + 1, at, manager)->gameObject().GetComponent<Reward>());
    }
    manager->_rewards.emplace_back(
        BigCell(main, {0, -190}, manager)->gameObject().GetComponent<Reward>());
    for (auto& holder : manager->_rewards)
        holder->SetRewardUI(holder->gameObject().GetComponent<RewardUIComponent>());

    engine::GameObject* claimGo =
        UiLayout::Create("PanelButtonClaim", main, {0.5f, 0.5f}, {0, -530}, {900, 160});
    auto* group = claimGo->AddComponent<engine::ui::HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    group->spacing = 40;
    auto claim = [popup](int index) { return [popup, index] { popup->OnBtnClaimClick(index); }; };
    auto* claimPanel = claimGo->AddComponent<PanelButtonClaimDailyReward>();
    auto& c = claimGo->transform();
    claimPanel->buttonClaim =
        ClaimButton(c, "ButtonClaim", "CLAIM", PanelButtonClaimDailyReward::kClaimAlone, claim(0));
    claimPanel->buttonClaimBonus = ClaimButton(
        c, "ButtonClaimBonus", "x2", PanelButtonClaimDailyReward::kClaimBesideBonus, claim(1));
    if (auto* text = claimPanel->buttonClaimBonus->gameObject().transform().Find("Text"))
        text->gameObject().rectTransform()->SetAnchoredPosition({40, 0});
    Picture(claimPanel->buttonClaimBonus->transform(), "Video", "Sprites/UI/video", {-60, 0},
            {80, 80});
    claimPanel->buttonClaimWithTextOnly =
        ClaimButton(c, "ButtonClaimWithTextOnly", "Claim", {300, 100}, claim(2));
    claimPanel->buttonClaimWithTextOnly->gameObject().SetActive(false);
    claimPanel->buttonSprites = {engine::ui::Sprite{"Sprites/UI/ButtonGreen", {}},
                                 engine::ui::Sprite{"Sprites/UI/ButtonGreen", {}}};
    engine::GameObject* next = L::Panel(main, "PanelTextNextReward", {0, -530}, {900, 160});
    claimPanel->panelTextNextReward = next;
    claimPanel->textNextReward =
        L::Label(next->transform(), "TextNextReward", "", {0, 0}, {880, 150}, 46);
    next->SetActive(false);
    // The panel registers itself with the calendar when it wakes.
    DailyRewardManager::DelegatePanelButtonClaim() = claimPanel;
    return popup;
}
