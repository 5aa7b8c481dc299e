#pragma once
// The short "+N" burst with which rewards leave a button or a panel: one floating item per reward
// line shows up around a point, pops, rises and fades, one after another; once the burst has
// shown its items it grants the lines (times a bonus) through the framework's reward delivery.
// One burst object lives in the scene, on its own canvas with a dimming overlay. A burst without
// lines delivers its empty list and ends at once, so it never leaves the overlay up.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/ui/RewardData.h"

namespace QVXGameEvent::DynamicReward {

class GameEventFloatingRewardItem : public GameEventElement {
public:
    static constexpr const char* kTemplateName = "GE_FloatingRewardItem";

    engine::Ref<engine::ui::Image> _imageIcon;
    engine::Ref<engine::ui::Text> _textQuantity;
    engine::Ref<engine::ui::Image> loopIcon;
    engine::Ref<engine::ui::Image> tagIcon;
    std::vector<engine::Ref<engine::ui::Image>> decorImages;
    // Called once when the item's animation ends, then cleared.
    std::function<void()> OnAnimationComplete;

    // What the item's template builds: the reward's icon and its count.
    void Wire(engine::ui::Image* imageIcon, engine::ui::Text* textQuantity);
    void OnEnable() override { PlayAnimation(); }
    void Init(const RewardData& rewardData, engine::Vec3 showPosition, int32_t bonus,
              bool useLocalPosition);
    virtual void PlayAnimation();

    const RewardData& Line() const { return _line; }
    int32_t Bonus() const { return _bonus; }

private:
    void SetAlphaAll(float alpha);
    void Rise();
    void FadeOut();

    RewardData _line;
    engine::Vec3 _showPosition;
    int32_t _quantity = 0;
    int32_t _bonus = 1;
    bool _useLocalPosition = false;
    const GameEventRewardTypeList* _rewardTypeList = nullptr;
};

class GameEventFloatingReward : public GameEventElement {
public:
    // Seconds between two items of one burst.
    static constexpr float kItemInterval = 0.15f;

    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::ui::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<engine::ui::Image> _imageOverlay;
    float _radius = 60;
    float _yOffset = 100;
    GameEventClaimingRewardPosition customPosition;

    // The scene's burst object with its canvas (sorting order given) and the item template.
    static GameEventFloatingReward* Create(engine::Transform* parent, int sortingOrder);
    // The burst found in the scene; none when the scene has none.
    static GameEventFloatingReward* Instance();

    // (center.x - r sin a, center.y + r cos a, center.z), a in degrees: 0 straight above the
    // centre, positive angles turning left.
    static engine::Vec3 GetPositionInCircle(engine::Vec3 center, float radius, float angle);
    // Where the items of an n-line burst from `position` show.
    std::vector<engine::Vec3> ItemPositions(engine::Vec3 position, int n,
                                            bool useLocalPosition) const;

    virtual void PlayAnimation(QVXGameEvent::GameEvent* gameEvent,
                               const std::vector<RewardData>& rewards, engine::Vec3 position,
                               bool hasOverlay, int32_t bonus, bool useLocalPosition, bool addData);
    // The same burst; `delivered` runs right after the lines are handed over (with addData), in
    // the same frame, so a caller's record of what it still owes can go with them.
    void PlayAnimation(QVXGameEvent::GameEvent* gameEvent, const std::vector<RewardData>& rewards,
                       engine::Vec3 position, bool hasOverlay, int32_t bonus, bool useLocalPosition,
                       bool addData, std::function<void()> delivered);
    virtual void HideAnimation();
    virtual GameEventFloatingRewardItem* SpawnFloatingReward(const RewardData& rewardData,
                                                             engine::Vec3 position, bool setAction,
                                                             int32_t bonus, bool useLocalPosition);
    // The first inactive item, else a new one.
    virtual GameEventFloatingRewardItem* GetTemplate();
    // A new inactive item from the template under this object; none (logged) without one.
    virtual GameEventFloatingRewardItem* SpawnTemplate();
    virtual void PlayTestAnimation();

    void Awake() override;

    int32_t RunningBursts() const { return _animationCount; }
    const std::vector<engine::Ref<GameEventFloatingRewardItem>>& Items() const {
        return _floatingRewards;
    }

private:
    engine::Routine Burst(engine::Ref<QVXGameEvent::GameEvent> gameEvent,
                          std::vector<RewardData> rewards, engine::Vec3 position, int32_t bonus,
                          bool useLocalPosition, bool addData, std::function<void()> delivered);

    engine::Prefab _templateGameEventFloatingRewardItem;
    std::vector<engine::Ref<GameEventFloatingRewardItem>> _floatingRewards;
    int32_t _animationCount = 0;
};

}  // namespace QVXGameEvent::DynamicReward
