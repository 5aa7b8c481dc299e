#pragma once
// How a challenge's screens, popups and small components reach their event without holding it:
// one facade per variant (ActionDelegate) forwards to the implementation the event installs.
// Also the sound trigger of a component with sounds (AudioEvent), the analytics of newly reached
// checkpoints (TrackingEvent), and the challenge's constants.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/UiEvent.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/framework/ui/RewardData.h"

namespace engine::ui {
class Text;
}

namespace QVXGameEvent {

// A theme's assets: the double-collect icon.
class ThemeData {
public:
    std::shared_ptr<engine::Sprite> doubleCollectIcon;
    const engine::Sprite* DoubleCollectIcon() const { return doubleCollectIcon.get(); }
};

// The events' reward type list as the challenge's views ask it.
class GameEventRewardTypeListWrapper {
public:
    explicit GameEventRewardTypeListWrapper(
        const DynamicReward::GameEventRewardTypeList* gameEventRewardTypeList)
        : _gameEventRewardTypeList(gameEventRewardTypeList) {}
    // The picture of the reward kind of that name, or of the kind whose picture has that name.
    const engine::Sprite* GetSpriteByName(const std::string& spriteName) const {
        return _gameEventRewardTypeList ? _gameEventRewardTypeList->GetSpriteByName(spriteName)
                                        : nullptr;
    }
    const engine::Sprite* GetSpriteBySpriteName(const std::string& spriteName) const {
        return _gameEventRewardTypeList
                   ? _gameEventRewardTypeList->GetSpriteBySpriteName(spriteName)
                   : nullptr;
    }

private:
    const DynamicReward::GameEventRewardTypeList* _gameEventRewardTypeList;
};

// What the event gives its components (the event implements it).
class IGameEventActionDelegate {
public:
    virtual ~IGameEventActionDelegate() = default;
    virtual const QVXGameEvent::ThemeData* ThemeData() = 0;
    virtual const ChallengeConfigData* ConfigData() = 0;
    // Wrapped once and reused.
    virtual const GameEventRewardTypeListWrapper* GameEventRewardTypeList() = 0;
    virtual std::string VariantTemplatePath(const std::string& fileName) = 0;
    virtual std::string ConfigFilePath(const std::string& fileName) = 0;
    virtual void UpdateTimeLeft(engine::ui::Text* text) = 0;
    virtual void ShowClaimAllReward(const std::vector<DynamicReward::RewardData>& rewards,
                                    const std::string& description,
                                    std::function<void()> onCompletedAction) = 0;
    virtual void TrackEvent(const std::string& eventName, const nlohmann::json& parameters) = 0;
    virtual void PlayAudio(const std::string& audio, bool isLoop) = 0;
    virtual void StopAudio(const std::string& audio) = 0;
    virtual int32_t ThemeIndex() = 0;
};

// The butterfly challenge's event gives two more.
class IButterflyGameEventActionDelegate : public IGameEventActionDelegate {
public:
    // Brings the saved progress up to date with the checkpoint track.
    virtual void UpdateCheckPointManager() = 0;
    // The analytics of claimed checkpoints.
    virtual void TrackClaimCheckPoint(const std::vector<int32_t>& indexList) = 0;
};

// A challenge's own singleton base: the first object made with T holds Instance; a later copy
// removes its whole object at once. Nothing looks the instance up or makes it.
template <int Variant, class T>
class ChallengeMonoSingleton : public engine::Behaviour {
public:
    static T* Instance() { return Slot().get(); }
    void Awake() override {
        if (!Slot()) {
            Slot() = static_cast<T*>(this);
            return;
        }
        if (Slot().get() != this) engine::GameObject::Destroy(&gameObject());
    }

private:
    static engine::Ref<T>& Slot() {
        struct Held {
            engine::Ref<T> instance;
        };
        return engine::PerEngine<Held>().instance;
    }
};

// The variant's facade (0 weekly, 1 butterfly). The component installs the implementation that
// its actionDelegateObject carries when it starts; the implementation stays installed.
template <int Variant>
class ActionDelegate : public ChallengeMonoSingleton<Variant, ActionDelegate<Variant>> {
public:
    engine::Ref<engine::GameObject> actionDelegateObject;

    void Start() override;
    static void Install(IGameEventActionDelegate* implementation);
    static IGameEventActionDelegate* Installed();

    // None, or nothing done, without an implementation.
    static const QVXGameEvent::ThemeData* ThemeData();
    static const ChallengeConfigData* ConfigData();
    static const GameEventRewardTypeListWrapper* GameEventRewardTypeList();
    static void ShowClaimAllReward(const std::vector<DynamicReward::RewardData>& rewards,
                                   const std::string& description,
                                   std::function<void()> onCompletedAction);
    static std::optional<std::string> GetVariantTemplatePath(const std::string& fileName);
    static std::optional<std::string> GetConfigFilePath(const std::string& fileName);
    static void UpdateTimeLeft(engine::ui::Text* text);
    // Without an implementation these do nothing (logged once), and ThemeIndex answers 0.
    static void TrackEvent(const std::string& eventName, const nlohmann::json& parameters);
    static void PlayAudio(const std::string& audio, bool isLoop);
    static void StopAudio(const std::string& audio);
    static int32_t ThemeIndex();

    // Butterfly only: the two operations of its event, and the play button's notification.
    static void UpdateCheckPointManager();
    static void TrackClaimCheckPoint(const std::vector<int32_t>& indexList);
    static engine::ui::UiEvent<>& PlayButtonClickAction();
    static void OnPlayButtonClick() { PlayButtonClickAction().Invoke(); }
};

// A sound of the challenge's audio asset: the key events use, the sound's name and its volume.
struct AudioItem {
    std::string AudioName;
    std::string RealName;
    float Volumn = 1;
};

class AudioList {
public:
    std::vector<AudioItem> audioItems;
    const std::vector<AudioItem>& AudioItems() const { return audioItems; }
    // The first item of that name (exact), or none.
    const AudioItem* GetAudioItem(const std::string& itemName) const;
    void Clear() { audioItems.clear(); }
};

// The challenge's audio asset (the event plays through the framework's list instead).
class AudioData {
public:
    QVXGameEvent::AudioList audioList;
    const QVXGameEvent::AudioList& AudioList() const { return audioList; }
};

enum class AudioID {
    StartMainPopup = 1,
    StartNotificationPopup = 2,
    StartOfferPopup = 3,
    GamePlayIconHit = 4,
    ButtonEnabled = 5,
    ButtonDisabled = 6,
    ObjectCollectedInHomeAppear = 7,
    ObjectCollectedInHomeDisappear = 8,
    HomeProgressAnimationBar = 9,
    HomeProgressAnimationHitIcon = 10,
    StartInfoPopup = 11,  // butterfly only
};
const char* AudioIDName(AudioID id);

// A component whose sounds start and stop at its own moments (a popup opening and closing).
class IAudioUser {
public:
    virtual ~IAudioUser() = default;
    // Callbacks are told apart by their owner.
    virtual void SubscribeToPlayAudio(const void* owner, std::function<void()> callback) = 0;
    virtual void UnSubscribeToPlayAudio(const void* owner) = 0;
    virtual void SubscribeToStopAudio(const void* owner, std::function<void()> callback) = 0;
    virtual void UnSubscribeToStopAudio(const void* owner) = 0;
};

// The variant's constants. The theme suffix is taken once, at first use.
template <int Variant>
struct Constant {
    static const std::string& ThemeSuffix();
    static constexpr const char* EventOutOfTime = "CHALLENGE ENDED";
    static constexpr const char* EventCompleted = "CHALLENGE COMPLETED";
    static constexpr const char* NoInternet = "NO INTERNET";
    static constexpr engine::Color HomeProgressUiOfflineColor{0x74 / 255.0f, 0x74 / 255.0f,
                                                              0x74 / 255.0f, 1.0f};
};

// Plays and stops its sound when the user beside it says so.
template <int Variant>
class AudioEvent : public engine::Behaviour {
public:
    AudioID audioID = AudioID::StartMainPopup;
    bool isLoop = false;
    bool isThemeDependent = true;
    IAudioUser* _audioUser = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    // The identity's name, with the theme suffix when the sound depends on the theme.
    std::string SoundName() const;
    void PlayAudio();
    void StopAudio();
};

// The variant's notifications, raised by its event.
template <int Variant>
struct ChallengeNotifications {
    // Newly reached checkpoints: the previous and the current number, from 1.
    static engine::ui::UiEvent<int32_t, int32_t>& OnNewCheckPointReach();
    static engine::ui::UiEvent<>& OnEnterHome();
    static engine::ui::UiEvent<>& OnPlayGame();
};

// Sends "weeklychallenge" (butterfly: "gowComplete") with "checkpoint" for every newly reached
// checkpoint while enabled.
template <int Variant>
class TrackingEvent : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void TrackNewCheckPointProgress(int32_t previousCheckPoint, int32_t currentCheckPoint);

private:
    int _subscription = -1;
};

namespace WeeklyChallenge {
using ActionDelegate = QVXGameEvent::ActionDelegate<0>;
using Constant = QVXGameEvent::Constant<0>;
using AudioEvent = QVXGameEvent::AudioEvent<0>;
using TrackingEvent = QVXGameEvent::TrackingEvent<0>;
using Notifications = ChallengeNotifications<0>;
}  // namespace WeeklyChallenge
namespace ButterflyChallenge {
using ActionDelegate = QVXGameEvent::ActionDelegate<1>;
using Constant = QVXGameEvent::Constant<1>;
using AudioEvent = QVXGameEvent::AudioEvent<1>;
using TrackingEvent = QVXGameEvent::TrackingEvent<1>;
using Notifications = ChallengeNotifications<1>;
}  // namespace ButterflyChallenge

}  // namespace QVXGameEvent
