#pragma once
// The speech-bubble tool tip the events and the game open next to a tapped item: a text message
// or a grid of reward items (optionally with separators), with an arrow at the tapped spot. The
// bubble opens above or below the spot and to its left, right or centre, chosen by the caller or
// from the spot's place on the screen. Any touch closes it. Made once, on first use, from the
// loader's template.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/ui/RewardData.h"
#include "game/events/framework/ui/RewardItem.h"

namespace QVXGameEvent::ToolTip {

// Up placements hang the bubble below a spot in the upper half; Down ones put it above.
enum class GameEventToolTipPosition : int32_t {
    None = 0,
    UpLeft = 1,
    UpRight = 2,
    DownLeft = 3,
    DownRight = 4,
    UpCenter = 5,
    DownCenter = 6
};

// The bubble's and the arrow's pictures; an empty one keeps the template's.
struct ToolTipSprites {
    std::shared_ptr<engine::Sprite> background;
    std::shared_ptr<engine::Sprite> arrow;
};

class GameEventToolTipLoader : public GameEventElement {
public:
    // The loader found in the scene; none without one.
    static GameEventToolTipLoader* Instance();
    // The scene's loader on its own canvas at the sorting order, with the framework's folders.
    static GameEventToolTipLoader* Create(engine::Transform* parent, int sortingOrder);
    // A new tool tip from the template "GE_ToolTip_Variant" of the template folder, under the
    // loader; none (logged) without the template.
    class GameEventToolTip* Load();
};

class GameEventToolTip : public GameEventElement {
public:
    static constexpr const char* kTemplateName = "GE_ToolTip";

    engine::Ref<engine::RectTransform> rectTransformBackground;
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Image> backgroundImageText;
    engine::Ref<engine::ui::Image> arrowImage;
    engine::Ref<engine::RectTransform> rectTransformBackgroundText;
    engine::Ref<engine::RectTransform> rectTransformPanel;
    std::shared_ptr<engine::Prefab> templateRewardItem;
    engine::Ref<engine::ui::GridLayoutGroup> gridLayoutGroup;
    engine::Ref<engine::RectTransform> transformArrow;
    engine::Ref<engine::ui::Text> textMessage;
    engine::Ref<engine::Transform> spawnedPool;
    int32_t MaxRewardInRow = 4;
    float yOffset = 10;
    float gridSpacingForSeparator = -10;
    std::shared_ptr<engine::Prefab> rewardSeparatorTemplate;

    // The tool tip, made on first use through the scene's loader; none without a loader or
    // template.
    static GameEventToolTip* Instance();
    static void RegisterTemplate(const std::string& path);

    // Columns of the grid for n lines (-1: one flexible column).
    static int ColumnCount(int n, int maxRewardInRow, bool separators);
    // The placement for a spot: the given one, or for None the quarter (or centre column,
    // within 20 units) of the spot around the tool tip's root.
    static GameEventToolTipPosition ResolvePlacement(GameEventToolTipPosition placement,
                                                     engine::Vec3 spot, engine::Vec3 root);

    void Show(GameEventToolTipPosition placement, engine::Vec3 spot, const std::string& message,
              bool useSpriteAsset, float scale,
              const std::optional<ToolTipSprites>& backgroundSprite = std::nullopt);
    void Show(GameEventToolTipPosition placement, engine::Vec3 spot,
              const std::vector<DynamicReward::RewardData>& rewardItems, float scale,
              bool enableSeparator,
              const std::optional<ToolTipSprites>& backgroundSprite = std::nullopt);
    void Hide();

    const DynamicReward::GameEventRewardTypeList* GameEventRewardTypeList();
    void UpdateSprite(const std::optional<ToolTipSprites>& sprites, bool isText);
    void UpdateGrid(int rewardCount);
    DynamicReward::RewardItem* GetRewardItem();
    void CheckAndSetPanelBackgroundPosition(engine::Vec3 spot, GameEventToolTipPosition placement);

    // The shown items and separators in grid order; the placement last applied.
    std::vector<engine::GameObject*> ShownGridChildren() const;
    GameEventToolTipPosition LastPlacement() const { return _lastPlacement; }
    bool IsShown() const;

    void Awake() override;
    void Update() override;

private:
    engine::GameObject* GetSeparator();
    engine::Routine PlaceText(engine::Vec3 spot, GameEventToolTipPosition placement, float scale);
    engine::Routine PlaceGrid(engine::Vec3 spot, GameEventToolTipPosition placement, float scale);
    void ScaleIn(float scale);

    const DynamicReward::GameEventRewardTypeList* _gameEventRewardTypeList = nullptr;
    bool useSeparator = false;
    engine::Vec2 originGridLayoutGroupSpacing{-1e30f, -1e30f};
    engine::Vec2 originAnchoredPosition, originAnchoredPositionText;
    engine::Vec2 originPanelPivot, originPanelPivotText;
    std::pair<int, int> originHorizontalPadding;  // top, bottom
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Vec3>> spawnedSeparators;
    std::vector<std::pair<engine::Ref<DynamicReward::RewardItem>, engine::Vec3>> spawnedRewards;
    engine::ui::Sprite originalBackgroundSprite, originalBackgroundTextSprite, originalArrowSprite;
    std::shared_ptr<const engine::ui::SpriteAsset> originalTextSpriteAsset;
    GameEventToolTipPosition _lastPlacement = GameEventToolTipPosition::None;
    engine::RoutineHandle _placing;
};

}  // namespace QVXGameEvent::ToolTip
