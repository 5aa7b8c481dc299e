#pragma once
// The mission pass reaches nothing outside itself directly: each outside service is one small
// interface held by a static front, which the host bindings install when they start. A front
// with nothing installed does nothing and answers none, false or 0. Also here: the holder of the
// current season's data, the pass's utilities, its own reward kind list and its sprite list.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"
#include "game/core/base/Singleton.h"
#include "game/events/framework/EventStoreTimes.h"
#include "game/events/framework/ui/RewardData.h"
#include "game/events/mission_pass/MissionPassConfig.h"
#include "game/events/mission_pass/MissionPassEventConfig.h"
#include "game/events/mission_pass/MissionPassGameEventDataManager.h"
#include "game/events/mission_pass/MissionPassUserProgress.h"

namespace QVXGameEvent {
class GameEvent;
}
namespace engine {
class GameObject;
}
namespace engine::ui {
class Graphic;
}
class IMissionPassGameEvent {
public:
    virtual ~IMissionPassGameEvent() = default;
    virtual QVXGameEvent::GameEvent* GetGameEvent() = 0;
    virtual void CheckAvailable() = 0;
    virtual bool CheckAutoShow(int inHomeCount) = 0;
    virtual void RefreshData() = 0;
    virtual bool Initialized() = 0;
    virtual bool AnyClaimableGift(int index) = 0;
    virtual void IncreaseProgress(int progressToAdd) = 0;
    virtual void UpdateUIButtonMissionPass() = 0;
    virtual void SetActiveButtonMissionPass(bool isActive) = 0;
    virtual std::string GetVariantTemplatePath(const std::string& templateName) = 0;
    virtual std::string GetConfigFilePath(const std::string& assetName) = 0;
    virtual const MissionPassConfigData* GetConfigData() = 0;
    virtual int GetOpenCount() = 0;
    virtual void IncreaseOpenCount() = 0;
};

class IAnalyticService {
public:
    virtual ~IAnalyticService() = default;
    virtual void TrackEventFinishMissionPass() = 0;
    virtual void TrackEventCompleteCheckPoint(int checkPointIndex) = 0;
    virtual void TrackOpenDeepLink() = 0;
};

class IFloatingRewardAndClaimAllReward {
public:
    virtual ~IFloatingRewardAndClaimAllReward() = default;
    virtual void PlayAnimationClaim(
        const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards, engine::Vec3 position,
        bool hasOverlay, int bonus, bool useLocalPosition) = 0;
    virtual void ShowClaimAllReward(
        const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards) = 0;
};

class IAudioSystem {
public:
    virtual ~IAudioSystem() = default;
    virtual void PlaySound(const std::string& sound, bool loop) = 0;
    virtual void StopSound(const std::string& sound) = 0;
};

class IVibrateSystem {
public:
    virtual ~IVibrateSystem() = default;
    virtual void LightImpact() = 0;
    virtual void MediumImpact() = 0;
    virtual void HeavyImpact() = 0;
};

namespace MetaLayer::MissionPass {
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual engine::GameObject* Spawn(engine::GameObject* objectTemplate) = 0;
    virtual void Despawn(engine::GameObject* object) = 0;
};
}  // namespace MetaLayer::MissionPass

class IPanelNoInternet {
public:
    virtual ~IPanelNoInternet() = default;
    virtual void Show(const std::string& message, float showDuration) = 0;
    virtual void Hide() = 0;
};

class IRewardTypeManager {
public:
    virtual ~IRewardTypeManager() = default;
    virtual std::optional<MetaLayer::MissionPass::RewardType> GetRewardTypeByName(
        const std::string& abbreviationName) = 0;
    virtual std::optional<MetaLayer::MissionPass::RewardType> GetRewardTypeBySpriteName(
        const std::string& spriteName) = 0;
    virtual std::map<std::string, const engine::Sprite*> GetRewardTypes() = 0;
    virtual std::string GetSign(const std::string& abbreviationName) = 0;
    virtual const engine::Sprite* GetSprite(const std::string& abbreviationName) = 0;
};

// Sounds by name; both do nothing unless an implementation overrides them.
class IMissionPassSoundDelegate {
public:
    virtual ~IMissionPassSoundDelegate() = default;
    virtual void PlaySound(const std::string& /*soundName*/) {}
    virtual void StopSound(const std::string& /*soundName*/) {}
};

class MissionPassGameEventManager {
public:
    static void Init(std::shared_ptr<IMissionPassGameEvent> missionPassGameEvent);
    static QVXGameEvent::GameEvent* GetMissionPassGameEvent();
    static void CheckAvailable();
    static bool CheckAutoShow(int inHomeCount);
    static void RefreshData();
    static bool Initialized();
    static bool AnyClaimableGift(int index);
    static void IncreaseProgress(int progressToAdd);
    static void UpdateUIButtonMissionPass();
    static void SetActiveButtonMissionPass(bool isActive);
    static std::string GetVariantTemplatePath(const std::string& templateName);
    static std::string GetConfigFilePath(const std::string& configFileName);
    static const MissionPassConfigData* GetConfigData();
    static int GetOpenCount();
    static void IncreaseOpenCount();
};

class AnalyticServiceManager {
public:
    static void Init(std::shared_ptr<IAnalyticService> analyticService);
    static void TrackEventFinishMissionPass();
    static void TrackEventCompleteCheckPoint(int checkPointIndex);
    static void TrackOpenDeepLink();
};

class FloatingRewardAndClaimAllRewardManager {
public:
    static void SetDelegate(std::shared_ptr<IFloatingRewardAndClaimAllReward> delegate);
    static void PlayAnimationClaim(
        const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards, engine::Vec3 position,
        bool hasOverlay, int bonus, bool useLocalPosition);
};

class MissionPassAudioSystem {
public:
    static void Init(std::shared_ptr<IAudioSystem> audioSystemDelegate);
    static void PlaySound(const std::string& sound, bool loop);
    static void StopSound(const std::string& sound);
};

class MissionPassVibrateSystem {
public:
    static void Init(std::shared_ptr<IVibrateSystem> vibrateSystemDelegate);
    static void LightImpact();
    static void MediumImpact();
    static void HeavyImpact();
};

class MissionPassObjectPool {
public:
    static void Init(std::shared_ptr<MetaLayer::MissionPass::IObjectPool> objectPoolDelegate);
    static engine::GameObject* Take(engine::GameObject* objectTemplate);
    static void Return(engine::GameObject* object);
};

class MissionPassRewardTypeManager {
public:
    static void Init(std::shared_ptr<IRewardTypeManager> rewardTypeManager);
    static std::optional<MetaLayer::MissionPass::RewardType> GetRewardTypeByName(
        const std::string& abbreviationName);
    static std::optional<MetaLayer::MissionPass::RewardType> GetRewardTypeBySpriteName(
        const std::string& abbreviationName);
    static std::string GetSign(const std::string& abbreviationName);
    static const engine::Sprite* GetSprite(const std::string& abbreviationName);
    // Reward name to sprite.
    static std::map<std::string, const engine::Sprite*> GetRewardTypes();
};

class MissionPassSoundDelegate {
public:
    static void Init(std::shared_ptr<IMissionPassSoundDelegate> soundDelegate);
    static void PlaySound(const std::string& soundName);
    static void StopSound(const std::string& soundName);
};

class PanelNoInternetManager {
public:
    static void SetDelegate(std::shared_ptr<IPanelNoInternet> delegate);
    // "NO INTERNET" for 1.5 seconds.
    static void Show();
};

namespace MissionPassUtilities {
// The colour is ignored: the log has none.
void Log(const std::string& msg, const std::string& color = {});
inline std::string GetColorLogString(const std::string& msg, const std::string& /*color*/) {
    return msg;
}
// "List count: {0} | " and the items joined by ",", logged and returned.
std::string Print(const std::vector<std::string>* list);
bool HasInternetConnection();
void SetAlpha(engine::ui::Graphic& image, float alpha);
// One framework reward line per pass line, named by its abbreviation; none for no lines. Lines
// whose abbreviation names no reward kind are logged and skipped.
std::optional<std::vector<QVXGameEvent::DynamicReward::RewardData>> ConvertToGameEventSystemReward(
    const std::vector<MetaLayer::MissionPass::RewardData>* rewards);
}  // namespace MissionPassUtilities

// The chests' sprites, by name.
class MissionPassSpriteManager {
public:
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;

    const engine::Sprite* GetSpriteByName(const std::string& spriteName) const;
    const engine::Sprite* GetSpriteChest() const;
};

namespace MetaLayer::MissionPass {

// The pass's own list of reward kinds and their signs. The running pass takes its kinds from the
// event framework through the host bindings; this list stays for tools and tests.
class RewardTypeManager {
public:
    static const char* BuiltInList();

    explicit RewardTypeManager(const std::string& json);
    std::string GetRewardTypeString(const std::string& abbreviation) const;
    std::optional<RewardType> GetRewardType(const std::string& abbreviation) const;
    const std::map<std::string, std::string>& GetRewardTypes() const { return RewardTypes; }
    // Empty when absent or empty.
    std::string GetSign(const std::string& abbreviation) const;

    std::map<std::string, std::string> RewardTypes;
    std::map<std::string, std::string> RewardSigns;
};

}  // namespace MetaLayer::MissionPass

// Reports a reached checkpoint ("MissionPass_reach").
class Yorp_MP_Tracking : public engine::Behaviour {
public:
    std::string key;
    std::string type;

    // "{key}_{season start yyyyMMdd}_{season}": parts without a value are empty.
    static std::string EventId(const std::string& key, const MissionPassEventConfig* config,
                               std::optional<int> season);
    void TrackCheckpointReach(int currentIndex);
};

namespace MetaLayer::SupportLib {

template <class T>
using MonoSingleton = ::MonoSingleton<T>;
template <class T>
using Singleton = AFramework::SingletonMono<T>;

// The game's stored-event clock with its keys in the pass's event store instead of the settings
// store.
struct MissionPassTimesStore {
    static std::optional<std::string> Read(const std::string& key);
    static void Write(const std::string& key, const std::string& text);
    static std::string LogPrefix() { return "TimeFromEventHelper - "; }
};
using TimeFromEventHelper = EventStoreTimes<MissionPassTimesStore>;

}  // namespace MetaLayer::SupportLib
