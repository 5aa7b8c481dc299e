#include "game/events/framework/ui/GameEventToolTip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "game/core/overlays/OverlayCanvas.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/ui/GameEventSpriteAssetGenerator.h"
#include "game/events/framework/ui/GameEventTemplates.h"

namespace QVXGameEvent::ToolTip {
namespace {

using DynamicReward::GameEventTemplates;
using Pos = GameEventToolTipPosition;
constexpr engine::Vec2 kMiddle{0.5f, 0.5f};

bool IsUp(Pos p) { return p == Pos::UpLeft || p == Pos::UpCenter || p == Pos::UpRight; }

}  // namespace

// --- loader ---

GameEventToolTipLoader* GameEventToolTipLoader::Instance() {
    return engine::FindObjectOfType<GameEventToolTipLoader>(true);
}

GameEventToolTipLoader* GameEventToolTipLoader::Create(engine::Transform* parent,
                                                       int sortingOrder) {
    GameEventTemplates::Register();
    engine::GameObject* go = CreateOverlayCanvas("GameEventToolTipLoader", parent, sortingOrder);
    auto* loader = go->AddComponent<GameEventToolTipLoader>();
    GameEventTemplates::UseFrameworkFolders(*loader);
    return loader;
}

GameEventToolTip* GameEventToolTipLoader::Load() {
    const std::string path =
        FolderPathExtensions::GetVariantTemplatePath(*this, GameEventToolTip::kTemplateName);
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        engine::Log::Error("GameEventToolTipLoader - no tool tip template at ", path);
        return nullptr;
    }
    engine::GameObject* go = engine::GameObject::Instantiate(*prefab, &transform());
    auto* tip = go->GetComponent<GameEventToolTip>();
    if (tip) {
        tip->TemplateFolderPath = TemplateFolderPath;
        tip->ConfigFilesFolderPath = ConfigFilesFolderPath;
    }
    return tip;
}

// --- tool tip ---

namespace {
struct Created {
    engine::Ref<GameEventToolTip> instance;
};
}  // namespace

GameEventToolTip* GameEventToolTip::Instance() {
    auto& created = engine::PerEngine<Created>().instance;
    if (created) return created.get();
    auto* loader = GameEventToolTipLoader::Instance();
    if (!loader) {
        engine::Log::Error("GameEventToolTip - no GameEventToolTipLoader in the scene");
        return nullptr;
    }
    created = loader->Load();
    return created.get();
}

int GameEventToolTip::ColumnCount(int n, int maxRewardInRow, bool separators) {
    if (n == -1) return 1;
    if (n < maxRewardInRow) return separators ? 2 * n - 1 : n;
    const int k = (n + 1) / 2;
    const int perRow = (n == maxRewardInRow && k < 3) ? n : std::min(maxRewardInRow, k);
    return separators ? 2 * perRow : perRow;
}

GameEventToolTipPosition GameEventToolTip::ResolvePlacement(GameEventToolTipPosition placement,
                                                            engine::Vec3 spot, engine::Vec3 root) {
    if (placement != Pos::None) return placement;
    const bool up = spot.y >= root.y;
    if (std::fabs(spot.x - root.x) < 20) return up ? Pos::UpCenter : Pos::DownCenter;
    if (spot.x < root.x) return up ? Pos::UpLeft : Pos::DownLeft;
    return up ? Pos::UpRight : Pos::DownRight;
}

void GameEventToolTip::RegisterTemplate(const std::string& path) {
    engine::Resources::RegisterPrefab(
        path,
        engine::Prefab(
            kTemplateName,
            [](engine::GameObject& root) {
                auto* rt = root.rectTransform();
                UiLayout::Stretch(*rt);
                auto* panel = UiLayout::Create("Panel", root.transform(), kMiddle, {0, 0}, {0, 0});

                auto* background = UiLayout::Create("Background", panel->transform(), kMiddle,
                                                    {-60, 40}, {200, 200});
                background->rectTransform()->pivot = {0, 0};
                auto* backgroundImage = UiLayout::Picture(*background, "Sprites/UI/Panel");
                auto* grid = background->AddComponent<engine::ui::GridLayoutGroup>();
                // A cell takes an item's width but not its parts' sizes: tall enough for the icon
                // and the quantity under it, which reach 99 above and 106 below the item's middle.
                grid->cellSize = {130, 190};
                grid->spacing = {10, 10};
                grid->padding.left = grid->padding.right = 20;
                grid->padding.top = 16;
                grid->padding.bottom = 24;
                grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
                auto* fitter = background->AddComponent<engine::ui::ContentSizeFitter>();
                fitter->horizontalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
                fitter->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;

                // Wide enough for a pass hint's first line at the message's size.
                auto* backgroundText = UiLayout::Create("BackgroundText", panel->transform(),
                                                        kMiddle, {-60, 40}, {640, 160});
                backgroundText->rectTransform()->pivot = {0, 0};
                auto* backgroundTextImage = UiLayout::Picture(*backgroundText, "Sprites/UI/Panel");
                auto* message = UiLayout::Label(backgroundText->transform(), "Message", "", 40);
                auto* mrt = message->gameObject().rectTransform();
                mrt->anchorMin = {0, 0};
                mrt->anchorMax = {1, 1};
                mrt->SetSizeDelta({-40, -30});
                message->color = {0.25f, 0.2f, 0.35f, 1};
                // Rewards in a message may be written as their inline icons.
                message->spriteAsset =
                    DynamicReward::GameEventSpriteAssetGenerator::LoadTextSpriteAsset(
                        std::string(DynamicReward::kFrameworkConfigFolder) + "/" +
                        DynamicReward::GameEventSpriteAssetGenerator::kAssetName);

                // Turned about its foot at the spot, so a bubble mirrored below the spot keeps its
                // arrow between the two, as an unturned one above does.
                auto* arrow =
                    UiLayout::Create("Arrow", panel->transform(), kMiddle, {0, -2}, {48, 48});
                arrow->rectTransform()->pivot = {0.5f, 0};
                // The picture points up; unrotated the arrow hangs below the bubble, pointing down.
                auto* arrowPicture =
                    UiLayout::Create("Picture", arrow->transform(), kMiddle, {0, 0}, {48, 48});
                arrowPicture->transform().SetLocalScale({1, -1, 1});
                auto* arrowImage = UiLayout::Picture(*arrowPicture, "Sprites/UI/pointer");

                auto* pool = engine::GameObject::CreateUI("SpawnedPool", &root.transform());
                pool->SetActive(false);

                auto separator = std::make_shared<engine::Prefab>(
                    "Separator",
                    [](engine::GameObject& s) {
                        // A thin line in the middle of its cell.
                        auto* line =
                            UiLayout::Create("Line", s.transform(), kMiddle, {0, 0}, {6, 110});
                        auto* image = line->AddComponent<engine::ui::Image>();
                        image->flatColour = true;
                        image->color = {0.55f, 0.5f, 0.7f, 1};
                        image->raycastTarget = false;
                    },
                    true);

                auto* tip = root.AddComponent<GameEventToolTip>();
                tip->rectTransformPanel = panel->rectTransform();
                tip->rectTransformBackground = background->rectTransform();
                tip->backgroundImage = backgroundImage;
                tip->gridLayoutGroup = grid;
                tip->rectTransformBackgroundText = backgroundText->rectTransform();
                tip->backgroundImageText = backgroundTextImage;
                tip->textMessage = message;
                tip->transformArrow = arrow->rectTransform();
                tip->arrowImage = arrowImage;
                tip->spawnedPool = &pool->transform();
                tip->templateRewardItem = engine::Resources::Load<engine::Prefab>(
                    std::string(DynamicReward::kFrameworkTemplateFolder) + "/" +
                    DynamicReward::RewardItem::kTemplateName + "_Variant");
                tip->rewardSeparatorTemplate = separator;
            },
            true));
}

void GameEventToolTip::Awake() {
    if (rectTransformBackground) {
        originAnchoredPosition = rectTransformBackground->anchoredPosition;
        originPanelPivot = rectTransformBackground->pivot;
    }
    if (rectTransformBackgroundText) {
        originAnchoredPositionText = rectTransformBackgroundText->anchoredPosition;
        originPanelPivotText = rectTransformBackgroundText->pivot;
    }
    if (gridLayoutGroup)
        originHorizontalPadding = {gridLayoutGroup->padding.top, gridLayoutGroup->padding.bottom};
    if (backgroundImage) originalBackgroundSprite = backgroundImage->sprite;
    if (backgroundImageText) originalBackgroundTextSprite = backgroundImageText->sprite;
    if (arrowImage) originalArrowSprite = arrowImage->sprite;
    if (textMessage) originalTextSpriteAsset = textMessage->spriteAsset;
    Hide();
}

void GameEventToolTip::Update() {
    if (engine::Input::GetMouseButtonDown(0)) Hide();
}

bool GameEventToolTip::IsShown() const {
    return rectTransformPanel && rectTransformPanel->gameObject().activeSelf();
}

void GameEventToolTip::Hide() {
    StopRoutine(_placing);
    if (!rectTransformPanel) return;
    engine::Tweens::Kill(rectTransformPanel.get());
    rectTransformPanel->gameObject().SetActive(false);
}

const DynamicReward::GameEventRewardTypeList* GameEventToolTip::GameEventRewardTypeList() {
    if (!_gameEventRewardTypeList)
        _gameEventRewardTypeList = DynamicReward::GameEventRewardTypeList::Load(*this);
    return _gameEventRewardTypeList;
}

void GameEventToolTip::UpdateSprite(const std::optional<ToolTipSprites>& sprites, bool isText) {
    auto pick = [](const std::shared_ptr<engine::Sprite>& given, const engine::ui::Sprite& kept) {
        return given ? GameEventTemplates::ImageSprite(given.get()) : kept;
    };
    if (!sprites) {
        if (backgroundImage) backgroundImage->sprite = originalBackgroundSprite;
        if (backgroundImageText) backgroundImageText->sprite = originalBackgroundTextSprite;
        if (arrowImage) arrowImage->sprite = originalArrowSprite;
        return;
    }
    if (isText && backgroundImageText)
        backgroundImageText->sprite = pick(sprites->background, originalBackgroundTextSprite);
    if (!isText && backgroundImage)
        backgroundImage->sprite = pick(sprites->background, originalBackgroundSprite);
    if (arrowImage) arrowImage->sprite = pick(sprites->arrow, originalArrowSprite);
}

void GameEventToolTip::ScaleIn(float scale) {
    engine::Tweens::ScaleTo(*rectTransformPanel, scale, 0.3f)
        .Ease(engine::Ease::OutBack)
        .Clock(engine::TweenClock::Real);
}

void GameEventToolTip::Show(GameEventToolTipPosition placement, engine::Vec3 spot,
                            const std::string& message, bool useSpriteAsset, float scale,
                            const std::optional<ToolTipSprites>& backgroundSprite) {
    if (!rectTransformPanel) return;
    StopRoutine(_placing);
    if (rectTransformBackgroundText) rectTransformBackgroundText->gameObject().SetActive(true);
    if (rectTransformBackground) rectTransformBackground->gameObject().SetActive(false);
    engine::Tweens::Kill(rectTransformPanel.get());
    rectTransformPanel->SetLocalScale({0, 0, 0});
    rectTransformPanel->gameObject().SetActive(true);
    ScaleIn(scale);
    rectTransformPanel->SetPosition(spot);
    UpdateSprite(backgroundSprite, true);
    if (textMessage) {
        // Without its icon asset the text drops its inline icons. The template's asset is kept
        // aside, so that a later message that wants icons has them again.
        textMessage->spriteAsset = useSpriteAsset ? originalTextSpriteAsset : nullptr;
        textMessage->gameObject().SetActive(true);
        textMessage->text = message;
    }
    _placing = StartRoutine(PlaceText(spot, placement, scale));
}

engine::Routine GameEventToolTip::PlaceText(engine::Vec3 spot, GameEventToolTipPosition placement,
                                            float /*scale*/) {
    co_await engine::Wait::EndOfFrame();
    CheckAndSetPanelBackgroundPosition(spot, placement);
}

void GameEventToolTip::Show(GameEventToolTipPosition placement, engine::Vec3 spot,
                            const std::vector<DynamicReward::RewardData>& rewardItems, float scale,
                            bool enableSeparator,
                            const std::optional<ToolTipSprites>& backgroundSprite) {
    if (!rectTransformPanel || !rectTransformBackground) return;
    StopRoutine(_placing);
    useSeparator = enableSeparator;
    engine::Log::Info("gameEventToolTipPosition: ", static_cast<int>(placement),
                      ", enableSeparator: ", enableSeparator ? "True" : "False");
    if (gridLayoutGroup && originGridLayoutGroupSpacing.x <= -1e30f)
        originGridLayoutGroupSpacing = gridLayoutGroup->spacing;
    if (rectTransformBackgroundText) rectTransformBackgroundText->gameObject().SetActive(false);
    rectTransformBackground->gameObject().SetActive(true);
    engine::Tweens::Kill(rectTransformPanel.get());
    rectTransformPanel->SetLocalScale({0, 0, 0});
    rectTransformPanel->gameObject().SetActive(true);
    rectTransformPanel->SetPosition(spot);
    if (textMessage) textMessage->gameObject().SetActive(false);
    UpdateSprite(backgroundSprite, false);
    for (auto& [item, _] : spawnedRewards)
        if (item) {
            item->gameObject().SetActive(false);
            item->transform().SetParent(spawnedPool.get(), false);
        }
    for (auto& [separator, _] : spawnedSeparators)
        if (separator) {
            separator->SetActive(false);
            separator->transform().SetParent(spawnedPool.get(), false);
        }
    const int n = static_cast<int>(rewardItems.size());
    for (int i = 0; i < n; ++i) {
        auto* item = GetRewardItem();
        if (!item) break;
        item->InitUI(rewardItems[i]);
        item->gameObject().SetActive(true);
        if (useSeparator && i != n - 1)
            if (auto* separator = GetSeparator()) separator->SetActive(true);
    }
    UpdateGrid(n);
    _placing = StartRoutine(PlaceGrid(spot, placement, scale));
}

engine::Routine GameEventToolTip::PlaceGrid(engine::Vec3 spot, GameEventToolTipPosition placement,
                                            float scale) {
    co_await engine::Wait::EndOfFrame();
    CheckAndSetPanelBackgroundPosition(spot, placement);
    const engine::Quat upright = rectTransformBackground->rotation();
    for (auto& [item, _] : spawnedRewards)
        if (item && item->gameObject().activeSelf()) item->transform().SetLocalRotation(upright);
    ScaleIn(scale);
}

DynamicReward::RewardItem* GameEventToolTip::GetRewardItem() {
    for (auto& [item, scale] : spawnedRewards) {
        if (item && !item->gameObject().activeSelf()) {
            item->transform().SetParent(rectTransformBackground.get(), false);
            item->transform().SetAsLastSibling();
            item->transform().SetLocalScale(scale);
            return item.get();
        }
    }
    if (!templateRewardItem) {
        engine::Log::Error("GameEventToolTip - no reward item template");
        return nullptr;
    }
    engine::GameObject* go =
        engine::GameObject::Instantiate(*templateRewardItem, rectTransformBackground.get());
    auto* item = go->GetComponent<DynamicReward::RewardItem>();
    if (!item) return nullptr;
    item->TemplateFolderPath = TemplateFolderPath;
    item->ConfigFilesFolderPath = ConfigFilesFolderPath;
    // Dark text on the light bubble.
    if (item->textQuantity) item->textQuantity->color = {0.25f, 0.2f, 0.35f, 1};
    spawnedRewards.emplace_back(item, go->transform().localScale());
    return item;
}

engine::GameObject* GameEventToolTip::GetSeparator() {
    for (auto& [separator, scale] : spawnedSeparators) {
        if (separator && !separator->activeSelf()) {
            separator->transform().SetParent(rectTransformBackground.get(), false);
            separator->transform().SetAsLastSibling();
            separator->transform().SetLocalScale(scale);
            return separator.get();
        }
    }
    if (!rewardSeparatorTemplate) return nullptr;
    engine::GameObject* go =
        engine::GameObject::Instantiate(*rewardSeparatorTemplate, rectTransformBackground.get());
    spawnedSeparators.emplace_back(go, go->transform().localScale());
    return go;
}

void GameEventToolTip::UpdateGrid(int rewardCount) {
    if (!gridLayoutGroup) return;
    const bool separators = rewardSeparatorTemplate && useSeparator;
    gridLayoutGroup->spacing =
        separators ? engine::Vec2{gridSpacingForSeparator, gridLayoutGroup->spacing.y}
                   : originGridLayoutGroupSpacing;
    using Constraint = engine::ui::GridLayoutGroup::Constraint;
    if (rewardCount == -1) {
        gridLayoutGroup->constraint = Constraint::Flexible;
        gridLayoutGroup->constraintCount = 1;
        return;
    }
    gridLayoutGroup->constraint = Constraint::FixedColumnCount;
    gridLayoutGroup->constraintCount = ColumnCount(rewardCount, MaxRewardInRow, separators);
}

std::vector<engine::GameObject*> GameEventToolTip::ShownGridChildren() const {
    std::vector<engine::GameObject*> out;
    if (!rectTransformBackground) return out;
    for (int i = 0; i < rectTransformBackground->childCount(); ++i) {
        auto& child = rectTransformBackground->GetChild(i)->gameObject();
        if (child.activeSelf()) out.push_back(&child);
    }
    return out;
}

void GameEventToolTip::CheckAndSetPanelBackgroundPosition(engine::Vec3 spot,
                                                          GameEventToolTipPosition placement) {
    const Pos p = ResolvePlacement(placement, spot, transform().position());
    _lastPlacement = p;
    const bool up = IsUp(p);
    auto panelPos = rectTransformPanel->anchoredPosition;
    panelPos.y += up ? -yOffset : yOffset;
    rectTransformPanel->SetAnchoredPosition(panelPos);

    const engine::Vec3 turn = up ? engine::Vec3{0, 180, 180} : engine::Vec3{0, 0, 0};
    for (engine::Transform* t : {static_cast<engine::Transform*>(rectTransformBackground.get()),
                                 static_cast<engine::Transform*>(rectTransformBackgroundText.get()),
                                 static_cast<engine::Transform*>(transformArrow.get())})
        if (t) t->SetEulerAngles(turn);
    if (textMessage) textMessage->transform().SetLocalEulerAngles(turn);

    if (gridLayoutGroup) {
        using Corner = engine::ui::GridLayoutGroup::Corner;
        gridLayoutGroup->startCorner = up ? Corner::LowerLeft : Corner::UpperLeft;
        gridLayoutGroup->padding.top =
            up ? originHorizontalPadding.second : originHorizontalPadding.first;
        gridLayoutGroup->padding.bottom =
            up ? originHorizontalPadding.first : originHorizontalPadding.second;
    }
    auto place = [&](engine::RectTransform* bubble, engine::Vec2 origin, engine::Vec2 pivot) {
        if (!bubble) return;
        const float w = bubble->sizeDelta.x;
        const float y = up ? -origin.y : origin.y;
        float x = origin.x;
        engine::Vec2 newPivot = pivot;
        switch (p) {
            case Pos::UpCenter:
            case Pos::DownCenter: x = -w / 2; break;
            case Pos::UpRight:
            case Pos::DownRight:
                x = -origin.x;
                newPivot = {1, pivot.y};
                break;
            default: break;
        }
        bubble->pivot = newPivot;
        bubble->SetAnchoredPosition({x, y});
    };
    place(rectTransformBackground.get(), originAnchoredPosition, originPanelPivot);
    place(rectTransformBackgroundText.get(), originAnchoredPositionText, originPanelPivotText);
}

}  // namespace QVXGameEvent::ToolTip
