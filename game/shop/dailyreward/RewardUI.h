#pragma once
// What the player sees of the calendar's days: six day cells and the large seventh cell with
// its reward detail panel, the reward items of that panel, and the sprites by reward name.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/pool/GPoolManager.h"
#include "game/shop/dailyreward/DailyRewardConfig.h"
#include "game/shop/dailyreward/DailyRewardManager.h"

namespace engine::ui {
class Text;
}

class YorpDailyRewardManager;

namespace MetaLayer::DailyReward {

// The calendar's sprites; the first is the chest, the others are named like the reward kinds.
class DailyRewardSpriteManager {
public:
    struct Named {
        std::string name;
        engine::ui::Sprite sprite;
    };
    std::vector<Named> _sprites;

    // The one in use, set when the calendar builds its data; null before.
    static DailyRewardSpriteManager*& I();
    // The game's own set: the chest, then one sprite per reward kind of the built-in table.
    static DailyRewardSpriteManager& Default();

    std::optional<engine::ui::Sprite> GetSpriteByName(const std::string& name) const;
    std::optional<engine::ui::Sprite> GetSpriteChest() const;
};

// How a reward reads under its icon: a duration ("Time" kinds count minutes) or a count.
std::string RewardQuantityText(const RewardData& reward);

// One reward in the seventh day's detail panel.
class RewardItem : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> imageIcon;
    engine::Ref<engine::ui::Text> textQuantity;
    engine::Ref<engine::ui::Image> imagePanel;
    engine::Ref<engine::GameObject> loopIcon;

    void InitUI(const RewardData& reward);
    void SetSpritePanel(const engine::ui::Sprite& sprite);
};

// The seventh day's reward list: a big item on top (the coins, or a lone reward) and a row of
// items below, scaled down when the day holds more than five rewards.
class PanelRewardDetail : public engine::Behaviour {
public:
    // Where a list goes: the panel's scale, whether the big item shows and which reward it
    // holds (index into the list), and the rewards of the row in order.
    struct Layout {
        float scale = 0.8f;
        bool bigShown = false;
        std::optional<size_t> bigReward;
        std::vector<size_t> row;
    };
    static Layout LayoutFor(const std::vector<RewardData>& rewards);
    // The panel sprite of a row item: [3] alone, [0] first, [2] last, [1] between.
    static size_t RowSpriteIndex(size_t index, size_t count);

    std::vector<engine::Ref<RewardItem>> rewardItems;  // [0] is the big item
    std::array<engine::ui::Sprite, 5> blueSprites, purpleSprites;
    GPoolManager::Template templateRewardItem;
    engine::Ref<engine::RectTransform> rewardItemParent;
    std::vector<engine::Ref<RewardItem>> rewards;

    void InitUI(const std::vector<RewardData>& rewardList, bool isClaimable);
    void UpdateUIRewardItems(bool isClaimable);
    bool IsCoinOnly() const { return _isCoinOnly; }

private:
    void LayOut(const std::vector<RewardData>& rewardList, bool isClaimable);
    void SizeBigItem(size_t count, bool delayed);
    RewardItem* BigItem() const;

    std::optional<std::vector<RewardData>> _cachedRewardList;
    std::vector<RewardData> newRewardList;
    bool _isCoinOnly = false;
    bool _shouldRefresh = false;
    bool _claimable = false;
};

// A day cell: future days show what they hold, today's unclaimed day glows, claimed and past
// days show a tick over a dimmed card.
class RewardUI : public RewardUIComponent {
public:
    enum class Look { Future, Claimable, Done };
    // Future: after the day shown as today; claimable: today's, unclaimed; done: any other.
    static Look LookOf(int dayNumber, int displayDay, bool isToday, bool isClaimed);
    // The tooltip of a day of several rewards: each as "<sprite name=X> +N", three to a line.
    static std::string TooltipText(const std::vector<RewardData>& rewards);
    static constexpr float _delayTimePlayAnimation = 1.5f;

    engine::Ref<engine::ui::Text> _textDay, _textQuantity, _textCollect;
    engine::Ref<engine::ui::Image> _imageIcon, _imageOverlay, _imageTick, _imagePanel;
    std::array<engine::ui::Sprite, 2> _spritesPanel;  // [0] normal, [1] today
    engine::Ref<engine::GameObject> _particle;
    engine::Ref<engine::GameObject> outline;
    engine::Ref<engine::GameObject> loopIcon;
    engine::Ref<YorpDailyRewardManager> yorpDailyRewardManager;

    // What a cell's template builds.
    struct Parts {
        engine::Ref<engine::ui::Text> textDay, textQuantity, textCollect;
        engine::Ref<engine::ui::Image> imageIcon, imageOverlay, imageTick, imagePanel;
        std::array<engine::ui::Sprite, 2> spritesPanel;
        engine::Ref<engine::GameObject> particle;
    };
    void Wire(Parts parts);

    void Awake() override;

    void UpdateUI(const std::vector<RewardData>& rewardList, int dayNumber, bool isCurrentDay,
                  bool isClaimed) override;
    void UpdateState(bool isToday, bool isClaimed) override;
    void PlayAnimation() override;
    engine::Vec3 GetPosition() override;
    void OnClick() override;
    virtual void UpdateParticle(bool isToday, bool isClaimed);
    virtual void UpdateTextCollectColor(bool isToday, bool isClaimed);
    virtual void UpdateSpritePanel(bool isToday, bool isClaimed);
    virtual void UpdateOverlay(bool isToday, bool isClaimed);
    virtual void UpdateCheck(bool isToday, bool isClaimed);
    virtual void UpdateImageIcon(bool isToday, bool isClaimed);
    virtual void UpdateTextQuantity(bool isToday, bool isClaimed);
    virtual void UpdateTextDay(bool isToday, bool isClaimed);

    int DayNumber() const { return _dayNumber; }
    bool IsChest() const { return _isChest; }
    bool IsClaimable() const { return _isClaimable; }

protected:
    Look LookNow(bool isToday, bool isClaimed) const;
    // The claim animation after its delay: overlay and tick in, quantity out, then `fade`;
    // 0.3 s later the claimed panel and collect label, then `settle`.
    void PlayClaim(std::function<void(RewardUI&)> fade, std::function<void(RewardUI&)> settle);

    int _dayNumber = 0;
    bool _isChest = false;
    std::vector<RewardData> _rewardList;
    bool _isClaimable = false;
};

// The seventh day: a wide cell whose detail panel lists the rewards while the day is ahead.
class RewardUIBig : public RewardUI {
public:
    engine::Ref<PanelRewardDetail> _panelRewardDetail;
    engine::Ref<engine::GameObject> _particleBlink;
    // [0] chest beside the detail, [1] coins beside it, [2] chest alone, [3] coins alone.
    std::array<engine::ui::Sprite, 4> spriteIcons;

    void Wire(Parts parts, PanelRewardDetail* panelRewardDetail, engine::GameObject* particleBlink);

    void UpdateUI(const std::vector<RewardData>& rewardList, int dayNumber, bool isCurrentDay,
                  bool isClaimed) override;
    void PlayAnimation() override;
    engine::Vec3 GetPosition() override;
    void OnClick() override {}
    void UpdateParticle(bool isToday, bool isClaimed) override;
    void UpdateSpritePanel(bool isToday, bool isClaimed) override;
    void UpdateImageIcon(bool isToday, bool isClaimed) override;
    void UpdateTextQuantity(bool isToday, bool isClaimed) override;
    void UpdateTextDay(bool, bool) override {}
};

}  // namespace MetaLayer::DailyReward
