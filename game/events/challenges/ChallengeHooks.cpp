/*
 * Forwards a challenge variant's static calls to the delegate its event installed, and holds the
 * events its components listen to. The shared state is one Hooks object per variant, so variants 0
 * and 1 stay apart. Start or Install fills the delegate pointer; calls made earlier do nothing or
 * return null, an empty optional or 0. Sounds go from an audio user through AudioEvent, which
 * builds the name, to the delegate. Reached checkpoints go from the notification through
 * TrackingEvent to the delegate's TrackEvent.
 */
#include "game/events/challenges/ChallengeHooks.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/events/challenges/ChallengeProgress.h"

namespace QVXGameEvent {
namespace {

// Kept outside the component so the static calls work without an instance. The delegate pointer is
// not owned: the delegate has to outlive the calls made through it, or be replaced with Install.
template <int V>
struct Hooks {
    IGameEventActionDelegate* installed = nullptr;
    bool saidMissing = false;
    std::optional<std::string> themeSuffix;
    engine::ui::UiEvent<int32_t, int32_t> newCheckPointReach;
    engine::ui::UiEvent<> enterHome;
    engine::ui::UiEvent<> playGame;
    engine::ui::UiEvent<> playButtonClick;
};
template <int V>
Hooks<V>& H() {
    return engine::PerEngine<Hooks<V>>();
}

// The calls that need the event; before it installs its hooks they do nothing.
template <int V>
IGameEventActionDelegate* Required(const char* what) {
    Hooks<V>& h = H<V>();
    // One flag serves all callers: after a warning for "PlayAudio", an early "TrackEvent" is
    // dropped without a log line.
    if (!h.installed && !h.saidMissing) {
        h.saidMissing = true;
        engine::Log::Warning(ChallengeDetail::LogPrefix(V), "no action delegate for ", what);
    }
    return h.installed;
}

}  // namespace

template <int V>
void ActionDelegate<V>::Start() {
    if (!actionDelegateObject) return;
    // The delegate interface does not derive from Behaviour, hence the cross cast on each
    // component. The first match wins; without one, an earlier delegate stays installed.
    for (engine::Behaviour* b : actionDelegateObject->GetComponents<engine::Behaviour>()) {
        if (auto* implementation = dynamic_cast<IGameEventActionDelegate*>(b)) {
            Install(implementation);
            return;
        }
    }
}

// Null takes the delegate out, and the calls fall back as before installation. saidMissing is not
// reset, so the warning is not repeated.
template <int V>
void ActionDelegate<V>::Install(IGameEventActionDelegate* implementation) {
    H<V>().installed = implementation;
}

template <int V>
IGameEventActionDelegate* ActionDelegate<V>::Installed() {
    return H<V>().installed;
}

// Reads the pointer directly, not through Required, so a view may ask early and get null without
// using up the one warning.
template <int V>
const ThemeData* ActionDelegate<V>::ThemeData() {
    return H<V>().installed ? H<V>().installed->ThemeData() : nullptr;
}

template <int V>
const ChallengeConfigData* ActionDelegate<V>::ConfigData() {
    return H<V>().installed ? H<V>().installed->ConfigData() : nullptr;
}

template <int V>
const GameEventRewardTypeListWrapper* ActionDelegate<V>::GameEventRewardTypeList() {
    return H<V>().installed ? H<V>().installed->GameEventRewardTypeList() : nullptr;
}

// Without a delegate the completion callback is dropped uncalled, so a caller must not wait for
// it.
template <int V>
void ActionDelegate<V>::ShowClaimAllReward(const std::vector<DynamicReward::RewardData>& rewards,
                                           const std::string& description,
                                           std::function<void()> onCompletedAction) {
    if (H<V>().installed)
        H<V>().installed->ShowClaimAllReward(rewards, description, std::move(onCompletedAction));
}

template <int V>
std::optional<std::string> ActionDelegate<V>::GetVariantTemplatePath(const std::string& fileName) {
    if (!H<V>().installed) return std::nullopt;
    return H<V>().installed->VariantTemplatePath(fileName);
}

template <int V>
std::optional<std::string> ActionDelegate<V>::GetConfigFilePath(const std::string& fileName) {
    if (!H<V>().installed) return std::nullopt;
    return H<V>().installed->ConfigFilePath(fileName);
}

template <int V>
void ActionDelegate<V>::UpdateTimeLeft(engine::ui::Text* text) {
    if (H<V>().installed) H<V>().installed->UpdateTimeLeft(text);
}

template <int V>
void ActionDelegate<V>::TrackEvent(const std::string& eventName, const nlohmann::json& parameters) {
    if (auto* d = Required<V>("TrackEvent")) d->TrackEvent(eventName, parameters);
}

template <int V>
void ActionDelegate<V>::PlayAudio(const std::string& audio, bool isLoop) {
    if (auto* d = Required<V>("PlayAudio")) d->PlayAudio(audio, isLoop);
}

template <int V>
void ActionDelegate<V>::StopAudio(const std::string& audio) {
    if (auto* d = Required<V>("StopAudio")) d->StopAudio(audio);
}

template <int V>
int32_t ActionDelegate<V>::ThemeIndex() {
    auto* d = Required<V>("ThemeIndex");
    return d ? d->ThemeIndex() : 0;
}

// The cast gives null for a missing delegate and for one without the butterfly interface; either
// way nothing happens, and only the first case can be logged.
template <int V>
void ActionDelegate<V>::UpdateCheckPointManager() {
    if (auto* d = dynamic_cast<IButterflyGameEventActionDelegate*>(
            Required<V>("UpdateCheckPointManager")))
        d->UpdateCheckPointManager();
}

template <int V>
void ActionDelegate<V>::TrackClaimCheckPoint(const std::vector<int32_t>& indexList) {
    if (auto* d =
            dynamic_cast<IButterflyGameEventActionDelegate*>(Required<V>("TrackClaimCheckPoint")))
        d->TrackClaimCheckPoint(indexList);
}

template <int V>
engine::ui::UiEvent<>& ActionDelegate<V>::PlayButtonClickAction() {
    return H<V>().playButtonClick;
}

// The result points into audioItems, so it must not be kept across a change to the list.
const AudioItem* AudioList::GetAudioItem(const std::string& itemName) const {
    for (const AudioItem& item : audioItems)
        if (item.AudioName == itemName) return &item;
    return nullptr;
}

// These strings begin the sound names handed to the delegate, so a changed spelling asks for
// another sound. A value outside the enum gives "".
const char* AudioIDName(AudioID id) {
    switch (id) {
        case AudioID::StartMainPopup: return "StartMainPopup";
        case AudioID::StartNotificationPopup: return "StartNotificationPopup";
        case AudioID::StartOfferPopup: return "StartOfferPopup";
        case AudioID::GamePlayIconHit: return "GamePlayIconHit";
        case AudioID::ButtonEnabled: return "ButtonEnabled";
        case AudioID::ButtonDisabled: return "ButtonDisabled";
        case AudioID::ObjectCollectedInHomeAppear: return "ObjectCollectedInHomeAppear";
        case AudioID::ObjectCollectedInHomeDisappear: return "ObjectCollectedInHomeDisappear";
        case AudioID::HomeProgressAnimationBar: return "HomeProgressAnimationBar";
        case AudioID::HomeProgressAnimationHitIcon: return "HomeProgressAnimationHitIcon";
        case AudioID::StartInfoPopup: return "StartInfoPopup";
    }
    return "";
}

template <int V>
const std::string& Constant<V>::ThemeSuffix() {
    Hooks<V>& h = H<V>();
    // Index 2 gives "_Theme2", kept for all later calls. The delegate has to be installed before
    // the first one, because the fallback index 0 would be kept as "_Theme0".
    if (!h.themeSuffix) h.themeSuffix = "_Theme" + std::to_string(ActionDelegate<V>::ThemeIndex());
    return *h.themeSuffix;
}

template <int V>
void AudioEvent<V>::OnEnable() {
    if (!_audioUser) {
        for (engine::Behaviour* b : gameObject().template GetComponents<engine::Behaviour>()) {
            if (auto* user = dynamic_cast<IAudioUser*>(b)) {
                _audioUser = user;
                break;
            }
        }
    }
    if (!_audioUser) return;
    // The callbacks capture this, so OnDisable has to remove both; the same pointer is the owner
    // key that finds them.
    _audioUser->SubscribeToPlayAudio(this, [this] { PlayAudio(); });
    _audioUser->SubscribeToStopAudio(this, [this] { StopAudio(); });
}

template <int V>
void AudioEvent<V>::OnDisable() {
    if (!_audioUser) return;
    _audioUser->UnSubscribeToPlayAudio(this);
    _audioUser->UnSubscribeToStopAudio(this);
}

// With theme index 2, GamePlayIconHit becomes "GamePlayIconHit_Theme2", or stays "GamePlayIconHit"
// when isThemeDependent is false.
template <int V>
std::string AudioEvent<V>::SoundName() const {
    std::string name = AudioIDName(audioID);
    if (isThemeDependent) name += Constant<V>::ThemeSuffix();
    return name;
}

template <int V>
void AudioEvent<V>::PlayAudio() {
    engine::Log::Info(ChallengeDetail::LogPrefix(V), "Try To Play Music ", AudioIDName(audioID),
                      Constant<V>::ThemeSuffix());
    ActionDelegate<V>::PlayAudio(SoundName(), isLoop);
}

// Stopping has to name the sound as playing did. Both use SoundName and the cached suffix, so a
// theme index that changes in between does not matter.
template <int V>
void AudioEvent<V>::StopAudio() {
    engine::Log::Info(ChallengeDetail::LogPrefix(V), "Try To Stop Music ", AudioIDName(audioID),
                      Constant<V>::ThemeSuffix());
    ActionDelegate<V>::StopAudio(SoundName());
}

template <int V>
engine::ui::UiEvent<int32_t, int32_t>& ChallengeNotifications<V>::OnNewCheckPointReach() {
    return H<V>().newCheckPointReach;
}

template <int V>
engine::ui::UiEvent<>& ChallengeNotifications<V>::OnEnterHome() {
    return H<V>().enterHome;
}

template <int V>
engine::ui::UiEvent<>& ChallengeNotifications<V>::OnPlayGame() {
    return H<V>().playGame;
}

template <int V>
void TrackingEvent<V>::OnEnable() {
    _subscription = ChallengeNotifications<V>::OnNewCheckPointReach().AddListener(
        this, [this](int32_t previous, int32_t current) {
            TrackNewCheckPointProgress(previous, current);
        });
}

template <int V>
void TrackingEvent<V>::OnDisable() {
    ChallengeNotifications<V>::OnNewCheckPointReach().RemoveListener(_subscription);
    _subscription = -1;
}

template <int V>
void TrackingEvent<V>::TrackNewCheckPointProgress(int32_t previousCheckPoint,
                                                  int32_t currentCheckPoint) {
    const char* name = V == 0 ? "weeklychallenge" : "gowComplete";
    // Starts after the previous checkpoint, so passing several at once reports each: from 2 to 5
    // sends 3, 4 and 5. Equal or falling numbers send nothing.
    for (int32_t n = previousCheckPoint + 1; n <= currentCheckPoint; ++n) {
        engine::Log::Info(ChallengeDetail::LogPrefix(V), "Track checkpoint ", n);
        ActionDelegate<V>::TrackEvent(name, {{"checkpoint", n}});
    }
}

// The template bodies are visible only here, so a further variant needs its own lines in this
// list.
template class ActionDelegate<0>;
template class ActionDelegate<1>;
template struct Constant<0>;
template struct Constant<1>;
template class AudioEvent<0>;
template class AudioEvent<1>;
template class TrackingEvent<0>;
template class TrackingEvent<1>;
template struct ChallengeNotifications<0>;
template struct ChallengeNotifications<1>;

}  // namespace QVXGameEvent
