#include "game/events/framework/ui/GameEventClaimAllReward.h"

#include <algorithm>

#include "engine/core/Bound.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFade.h"
#include "game/core/overlays/OverlayCanvas.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/GameEventAudioManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/GameEventObjectPool.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/events/framework/ui/GameEventTemplates.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"

namespace QVXGameEvent::DynamicReward {
namespace {

constexpr auto kReal = engine::TweenClock::Real;
constexpr engine::Vec2 kMiddle{0.5f, 0.5f};

}  // namespace

GameEventClaimAllReward* GameEventClaimAllReward::Create(
    engine::Transform* parent, int sortingOrder,
    const std::function<GameEventClaimAllReward*(engine::GameObject&)>& addPanel) {
    GameEventTemplates::Register();
    engine::GameObject* go = CreateOverlayCanvas("GameEventClaimAllReward", parent, sortingOrder);
    auto* group = go->AddComponent<engine::ui::CanvasGroup>();
    go->AddComponent<engine::ui::GraphicRaycaster>();
    auto& root = go->transform();

    engine::GameObject* dim = engine::GameObject::CreateUI("Background", &root);
    auto* drt = dim->rectTransform();
    UiLayout::Stretch(*drt);
    UiLayout::Shade(*dim, 0.75f);

    auto* board = UiLayout::Create("Board", root, kMiddle, {0, 0}, {940, 1180});
    UiLayout::Picture(*board, "Sprites/UI/popup_back");

    auto* title = UiLayout::Create("Title", root, kMiddle, {0, 520}, {820, 200});
    auto* ribbon = UiLayout::Picture(*title, "Sprites/UI/title_ribbon");
    auto* titleText = UiLayout::Label(title->transform(), "Text", "Congratulations!", 64);
    UiLayout::Place(titleText->gameObject(), kMiddle, {0, 10}, {760, 120});

    auto* description = UiLayout::Label(root, "Description", "", 44);
    UiLayout::Place(description->gameObject(), kMiddle, {0, 330}, {820, 110});
    description->gameObject().SetActive(false);

    auto* rewards = UiLayout::Create("Rewards", root, kMiddle, {0, 20}, {800, 440});
    auto* grid = rewards->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {180, 200};
    grid->spacing = {20, 30};
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    auto* fitter = rewards->AddComponent<engine::ui::ContentSizeFitter>();
    fitter->horizontalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;

    auto* buttonObject = UiLayout::Create("ButtonClaim", root, kMiddle, {0, -440}, {480, 150});
    UiLayout::Picture(*buttonObject, "Sprites/UI/ButtonGreen", true);
    auto* claim = buttonObject->AddComponent<engine::ui::Button>();
    auto* claimText = UiLayout::Label(buttonObject->transform(), "Text", "Claim", 56);
    UiLayout::Place(claimText->gameObject(), kMiddle, {0, 0}, {480, 150});

    auto* panel = addPanel ? addPanel(*go) : go->AddComponent<GameEventClaimAllReward>();
    panel->_titleDecoration = ribbon;
    GameEventTemplates::UseFrameworkFolders(*panel);
    panel->_canvas = go->GetComponent<engine::ui::Canvas>();
    panel->congratulationTitle = title->rectTransform();
    panel->button = claim;
    panel->rectTransformRewardParent = rewards->rectTransform();
    panel->rewardTransform = rewards->rectTransform();
    panel->canvasGroup = group;
    panel->_description = description;
    panel->Awake();
    return panel;
}

GameEventClaimAllReward* GameEventClaimAllReward::Instance() {
    auto* found = engine::FindObjectOfType<GameEventClaimAllReward>(true);
    if (!found)
        engine::Log::Error("NullReceiptException: Please check class GameEventClaimAllReward");
    return found;
}

void GameEventClaimAllReward::Awake() {
    OfferAsFrameworkElement(this, 0);
    if (_canvas) _canvas->SetEnabled(false);
    if (button && !_clickWired) {
        _clickWired = true;
        button->onClick.AddListener(this, [this] { OnClick(); });
    }
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
}

const GameEventRewardTypeList* GameEventClaimAllReward::RewardTypeList() {
    if (!_rewardTypeList) _rewardTypeList = GameEventRewardTypeList::Load(*this);
    return _rewardTypeList;
}

void GameEventClaimAllReward::SetRewardData(const std::vector<RewardData>& rewardData) {
    _rewardData = MergeRewardLines(rewardData, RewardTypeList());
}

void GameEventClaimAllReward::SetActiveAllComponent(engine::Component& component, bool enable) {
    auto& go = component.gameObject();
    for (const auto& c : go.components()) {
        if (auto* fitter = dynamic_cast<engine::ui::ContentSizeFitter*>(c.get()))
            fitter->SetEnabled(enable);
        else if (auto* grid = dynamic_cast<engine::ui::GridLayoutGroup*>(c.get()))
            grid->SetEnabled(enable);
    }
}

void GameEventClaimAllReward::Init() {
    if (rectTransformRewardParent) SetActiveAllComponent(*rectTransformRewardParent, true);
    StopRoutine(_initUI);
    _initUI = StartRoutine(InitUI());
}

void GameEventClaimAllReward::Show(QVXGameEvent::GameEvent* fromGameEvent,
                                   const GameEventRewards& rewards, const std::string& description,
                                   std::function<void()> onCompletedAction) {
    std::vector<RewardData> lines;
    for (const auto& [name, amount] : rewards) lines.emplace_back(name, amount);
    Show(fromGameEvent, lines, description, std::move(onCompletedAction));
}

void GameEventClaimAllReward::Show(QVXGameEvent::GameEvent* fromGameEvent,
                                   const std::vector<RewardData>& rewardData,
                                   const std::string& description,
                                   std::function<void()> onCompletedAction) {
    showFromGameEvent = fromGameEvent;
    _onCompletedAction = std::move(onCompletedAction);
    SetRewardData(rewardData);
    _showing = true;
    if (_canvas) _canvas->SetEnabled(true);
    transform().SetAsLastSibling();
    Init();
    if (GameEventManager::IsInstanceValid())
        if (auto* audio = GameEventManager::I()->AudioSystem())
            audio->PlaySound("ClaimAllReward_GetItem", false);
    if (canvasGroup) {
        engine::Tweens::Kill(canvasGroup.get());
        engine::Ref<engine::ui::CanvasGroup> group = canvasGroup;
        engine::ui::Fade(*canvasGroup, 1, 0.2f).Clock(kReal).OnComplete([group] {
            if (!group) return;
            group->interactable = true;
            group->blocksRaycasts = true;
        });
    }
    if (_description) {
        _description->text = description;
        _description->gameObject().SetActive(!description.empty());
    }
    if (congratulationTitle) congratulationTitle->SetLocalScale({0, 0, 0});
    if (button) button->SetInteractable(false);
    engine::Tweens::DelayedCall(this, 0.2f, [this] {
        if (button) button->SetInteractable(true);
        if (congratulationTitle)
            engine::Tweens::ScaleTo(*congratulationTitle, 1.0f, 0.3f)
                .Ease(engine::Ease::OutBack)
                .Clock(kReal);
    }).Clock(kReal);
    PlayAnimation();
}

engine::Routine GameEventClaimAllReward::InitUI() {
    auto* pool = GameEventObjectPool::Instance();
    for (const auto& item : rewardItems)
        if (item) pool->Despawn(&item->gameObject());
    rewardItems.clear();
    co_await engine::Wait::Seconds(0.15);
    SetRewardData(_rewardData);
    for (const auto& line : _rewardData) {
        if (line.Quantity <= 0) continue;
        if (!_rewardItemTemplate)
            _rewardItemTemplate = engine::Resources::Load<engine::Prefab>(
                FolderPathExtensions::GetVariantTemplatePath(*this, RewardItem::kTemplateName));
        if (!_rewardItemTemplate) {
            engine::Log::Error("No prefab GE_RewardItem to load.");
            co_return;
        }
        engine::GameObject* go = pool->Spawn(_rewardItemTemplate);
        auto* item = go ? go->GetComponent<RewardItem>() : nullptr;
        if (!item) co_return;
        item->InitUI(line);
        rewardItems.emplace_back(item);
        if (rectTransformRewardParent)
            go->transform().SetParent(rectTransformRewardParent.get(), false);
        go->transform().SetLocalScale({0, 0, 0});
    }
    const auto positions = customPosition.GetCases(static_cast<int>(rewardItems.size()));
    for (size_t i = 0; i < positions.size() && i < rewardItems.size(); ++i)
        GameEventTemplates::SetLocalPlace(rewardItems[i]->transform(),
                                          {positions[i].x, positions[i].y, 0});
    co_await engine::Wait::RealSeconds(0.2);
    if (rectTransformRewardParent) SetActiveAllComponent(*rectTransformRewardParent, false);
    const engine::Vec3 start = button ? button->transform().position() : transform().position();
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        if (!rewardItems[i]) continue;
        rewardItems[i]->InitAnimation(start, static_cast<float>(i) * 0.05f);
        rewardItems[i]->PlayAnimation();
    }
}

void GameEventClaimAllReward::OnClick() {
    if (button) button->SetInteractable(false);
    Hide();
}

void GameEventClaimAllReward::Hide() {
    _showing = false;
    auto* event = showFromGameEvent.get();
    if (ShowFloatingRewardAnimationsAfterClaimed) {
        engine::Vec3 from{};
        if (rewardTransform)
            from = ShowFloatingReward_UseLocalPosition
                       ? GameEventTemplates::LocalPlace(*rewardTransform)
                       : rewardTransform->position();
        if (event) {
            GameEventExtensions::PlayAnimationClaim(event, _rewardData, from, false, 1,
                                                    ShowFloatingReward_UseLocalPosition, true);
        } else if (auto* burst = GameEventFloatingReward::Instance()) {
            burst->PlayAnimation(nullptr, _rewardData, from, false, 1,
                                 ShowFloatingReward_UseLocalPosition, true);
        } else {
            engine::Log::Error(
                "GameEventClaimAllReward - no floating reward in the scene, the "
                "rewards are granted without their burst");
            GameEventExtensions::OnGetRewards(ToRewards(_rewardData));
        }
    } else if (event) {
        GameEventExtensions::OnGetRewards(event, ToRewards(_rewardData));
    } else {
        GameEventExtensions::OnGetRewards(ToRewards(_rewardData));
    }
    if (canvasGroup) {
        engine::Tweens::Kill(canvasGroup.get());
        engine::ui::Fade(*canvasGroup, 0, 0.2f).Clock(kReal).OnComplete(engine::Bound(this, [this] {
            if (_showing) return;
            if (button) button->SetInteractable(true);
            canvasGroup->interactable = false;
            canvasGroup->blocksRaycasts = false;
            if (_canvas) _canvas->SetEnabled(false);
        }));
    } else if (_canvas) {
        _canvas->SetEnabled(false);
    }
    if (_onCompletedAction) {
        auto action = std::move(_onCompletedAction);
        _onCompletedAction = nullptr;
        engine::Tweens::DelayedCall(this, std::max(returnCallbackAfter, 0.2f), std::move(action))
            .Clock(kReal);
    }
    StopAnimation();
}

void GameEventClaimAllReward::TestFunction() {
    Show(nullptr,
         std::vector<RewardData>{{"C", 1000},
                                 {"C", 1000},
                                 {"H", 10},
                                 {"H", 10},
                                 {"F", 12},
                                 {"M", 12},
                                 {"E", 13},
                                 {"ETime", 15}},
         "", nullptr);
}

}  // namespace QVXGameEvent::DynamicReward
