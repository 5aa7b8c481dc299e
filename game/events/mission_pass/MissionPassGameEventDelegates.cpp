/*
 * Connects the pass module's static fronts to the live components when these wake. One component's
 * Awake builds a single EventBinding and installs it behind the event, reward type, pool,
 * vibration, sound and no-internet fronts; the other's builds a PopupBinding for analytics and
 * reward popups. A call on a front then runs through the binding to the event, the shared pool or
 * a framework helper. Reward lookups go back through the owner component, which caches the list,
 * and a tracked checkpoint claim also fans out to the registered handlers.
 */
#include "game/events/mission_pass/MissionPassGameEventDelegates.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/events/framework/GameEventAudioManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/GameEventObjectPool.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"
#include "game/events/framework/ui/RewardData.h"
#include "game/events/mission_pass/MissionPassButton.h"
#include "game/events/mission_pass/MissionPassGameEvent.h"
#include "game/events/mission_pass/MissionPassServices.h"

namespace {

using QVXGameEvent::DynamicReward::GameEventDynamicReward;
using QVXGameEvent::DynamicReward::GameEventRewardTypeList;

// Translates a framework reward kind into the pass's own pair of sprite name and reward name. An
// unknown kind gives no value, while a known kind without a sprite still gives one, with an empty
// sprite name.
std::optional<MetaLayer::MissionPass::RewardType> PassType(const GameEventDynamicReward* kind) {
    if (!kind) return std::nullopt;
    return MetaLayer::MissionPass::RewardType{kind->Sprite ? kind->Sprite->name : std::string(),
                                              kind->RewardName};
}

// The pass event's side of every front; it holds the components by reference so that a
// destroyed component leaves the fronts answering nothing.
class EventBinding : public IMissionPassGameEvent,
                     public IRewardTypeManager,
                     public MetaLayer::MissionPass::IObjectPool,
                     public IVibrateSystem,
                     public IAudioSystem,
                     public IPanelNoInternet {
public:
    // The event reference is taken once here, so the owner must have resolved its event before it
    // builds the binding.
    EventBinding(engine::Ref<MissionPassGameEvent> event,
                 engine::Ref<MissionPassGameEventDelegates> owner)
        : _event(std::move(event)), _owner(std::move(owner)) {}

    QVXGameEvent::GameEvent* GetGameEvent() override { return _event.get(); }
    void CheckAvailable() override {
        if (_event) _event->CheckAvailable();
    }
    bool CheckAutoShow(int inHomeCount) override {
        return _event && _event->CheckAutoShow(inHomeCount);
    }
    void RefreshData() override {
        if (_event) _event->RefreshData();
    }
    bool Initialized() override { return _event && _event->Initialized(); }
    // The index is the event's test selector, 1 to 4, and not a checkpoint position; 2, for
    // example, asks whether the first claimable checkpoint lies beyond the first one.
    bool AnyClaimableGift(int index) override { return _event && _event->AnyClaimableGift(index); }
    void IncreaseProgress(int progressToAdd) override {
        if (_event) _event->IncreaseProgress(progressToAdd);
    }
    void UpdateUIButtonMissionPass() override {
        if (_event) _event->UpdateUIButtonMissionPass();
    }
    void SetActiveButtonMissionPass(bool isActive) override {
        if (_event) _event->SetActiveButtonMissionPass(isActive);
    }
    // The path depends on the event object, so without it the result is an empty string, which
    // callers have to treat as no path.
    std::string GetVariantTemplatePath(const std::string& templateName) override {
        return _event ? FolderPathExtensions::GetVariantTemplatePath(*_event, templateName)
                      : std::string();
    }
    std::string GetConfigFilePath(const std::string& name) override {
        return _event ? FolderPathExtensions::GetConfigFilePath(*_event, name) : std::string();
    }
    // Lends the event's own config object; null means the event is gone.
    const MissionPassConfigData* GetConfigData() override {
        return _event ? &_event->ConfigData() : nullptr;
    }
    int GetOpenCount() override { return _event ? _event->OpenCount() : 0; }
    void IncreaseOpenCount() override {
        if (_event) _event->IncreaseOpenCount();
    }

    std::optional<MetaLayer::MissionPass::RewardType> GetRewardTypeByName(
        const std::string& abbreviationName) override {
        const GameEventRewardTypeList* list = List();
        return list ? PassType(list->GetRewardByName(abbreviationName)) : std::nullopt;
    }
    std::optional<MetaLayer::MissionPass::RewardType> GetRewardTypeBySpriteName(
        const std::string& spriteName) override {
        const GameEventRewardTypeList* list = List();
        return list ? PassType(list->GetRewardBySpriteName(spriteName)) : std::nullopt;
    }
    // Keyed by reward name, so if two kinds share a name the later one in the list wins. The
    // sprite pointers are borrowed from the list, and a kind without a sprite is still present
    // with null.
    std::map<std::string, const engine::Sprite*> GetRewardTypes() override {
        std::map<std::string, const engine::Sprite*> out;
        if (const GameEventRewardTypeList* list = List())
            for (const auto& kind : list->DynamicRewards) out[kind.RewardName] = kind.Sprite.get();
        return out;
    }
    std::string GetSign(const std::string& abbreviationName) override {
        const GameEventRewardTypeList* list = List();
        return list ? list->GetRewardPrefixByName(abbreviationName) : std::string();
    }
    const engine::Sprite* GetSprite(const std::string& abbreviationName) override {
        const GameEventRewardTypeList* list = List();
        return list ? list->GetSpriteByName(abbreviationName) : nullptr;
    }

    // Spawn and Despawn use the shared pool directly and do not look at the event, so objects can
    // still be returned after it is destroyed.
    engine::GameObject* Spawn(engine::GameObject* objectTemplate) override {
        return GameEventObjectPool::Instance()->Spawn(objectTemplate);
    }
    void Despawn(engine::GameObject* object) override {
        GameEventObjectPool::Instance()->Despawn(object);
    }

    void LightImpact() override { QVXGameEvent::GameEventVibrateManager::TriggerLightImpact(); }
    void MediumImpact() override { QVXGameEvent::GameEventVibrateManager::TriggerMediumImpact(); }
    void HeavyImpact() override { QVXGameEvent::GameEventVibrateManager::TriggerHeavyImpact(); }

    void PlaySound(const std::string& sound, bool loop) override {
        // The audio system is asked for on each call, not stored; with no event or no audio system
        // the request is dropped silently.
        if (auto* audio = _event ? _event->AudioSystem() : nullptr) audio->PlaySound(sound, loop);
    }
    void StopSound(const std::string& sound) override {
        if (auto* audio = _event ? _event->AudioSystem() : nullptr) audio->StopSound(sound);
    }

    void Show(const std::string& message, float showDuration) override {
        if (_event) GameEventExtensions::ShowLoadingPanel(_event.get(), message, showDuration);
    }
    void Hide() override {
        if (_event) GameEventExtensions::HideLoadingPanel(_event.get());
    }

private:
    // Goes through the owner on each lookup because the list may not be loadable yet when the
    // binding is made. Every reward lookup above has to handle null from here.
    const GameEventRewardTypeList* List() { return _owner ? _owner->RewardTypeManager() : nullptr; }

    engine::Ref<MissionPassGameEvent> _event;
    engine::Ref<MissionPassGameEventDelegates> _owner;
};

class PopupBinding : public IAnalyticService, public IFloatingRewardAndClaimAllReward {
public:
    explicit PopupBinding(engine::Ref<MissionPassDelegates> owner) : _owner(std::move(owner)) {}

    void TrackEventFinishMissionPass() override { Track("Finish_Mission_Pass", nullptr); }
    void TrackEventCompleteCheckPoint(int checkPointIndex) override {
        const nlohmann::json parameters = {{"index", std::to_string(checkPointIndex)}};
        // Handlers hear of a claim only if the event was there to track it. Index 3, for example,
        // is sent as the text "3" and then passed to the handlers as the number 3. Track succeeds
        // only after finding the owner, which is why the owner is used next without a test.
        if (!Track("Claim_Mission_Pass", &parameters)) return;
        _owner->OnTrackCompleteCheckPoint(checkPointIndex);
    }
    void TrackOpenDeepLink() override { Track("Open_DeepLink_MP", nullptr); }

    void PlayAnimationClaim(const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards,
                            engine::Vec3 position, bool hasOverlay, int bonus,
                            bool useLocalPosition) override {
        // Without a live event the animation is skipped and the caller gets no signal, so granting
        // a reward must not depend on it.
        if (QVXGameEvent::GameEvent* event = Event())
            GameEventExtensions::PlayAnimationClaim(event, rewards, position, hasOverlay, bonus,
                                                    useLocalPosition, true);
    }
    void ShowClaimAllReward(
        const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards) override {
        if (QVXGameEvent::GameEvent* event = Event())
            GameEventExtensions::ShowClaimAllReward(event, rewards, "", nullptr);
    }

private:
    QVXGameEvent::GameEvent* Event() const {
        // Reads the event from the owner at each call, unlike EventBinding, so an event assigned
        // to the owner later is picked up.
        return _owner && _owner->missionPassGameEvent ? _owner->missionPassGameEvent.get()
                                                      : nullptr;
    }
    // Returns false when no event could be reached and nothing was sent; true means only that the
    // call was made.
    bool Track(const char* name, const nlohmann::json* parameters) {
        QVXGameEvent::GameEvent* event = Event();
        if (!event) return false;
        // Events without parameters send an empty object, so the tracking call gets a valid
        // pointer in both cases.
        const nlohmann::json none = nlohmann::json::object();
        GameEventExtensions::TrackEvent(event, name, parameters ? parameters : &none);
        return true;
    }

    engine::Ref<MissionPassDelegates> _owner;
};

}  // namespace

void MissionPassGameEventDelegates::Awake() {
    // An event already assigned is kept; otherwise it is looked up on the same object. This has to
    // come before the binding is built, since the binding copies the reference.
    if (!missionPassGameEvent)
        missionPassGameEvent = gameObject().GetComponent<MissionPassGameEvent>();
    auto binding = std::make_shared<EventBinding>(missionPassGameEvent,
                                                  engine::Ref<MissionPassGameEventDelegates>(this));
    // All six fronts share this one binding object, so they see the same event and the same reward
    // list.
    MissionPassObjectPool::Init(binding);
    MissionPassVibrateSystem::Init(binding);
    MissionPassAudioSystem::Init(binding);
    // The checkpoint data carry free and VIP rewards.
    MissionPassConfig::RewardListType() = MissionPassEnums::RewardListType::Both;
    MissionPassRewardTypeManager::Init(binding);
    PanelNoInternetManager::SetDelegate(binding);
    // Installed last, so the other fronts are already in place once the event can be reached
    // through this manager.
    MissionPassGameEventManager::Init(binding);
}

const GameEventRewardTypeList* MissionPassGameEventDelegates::RewardTypeManager() {
    // Only a successful load is remembered. While the manager or its element is missing the result
    // is null and the next call tries again; after a success the same list is returned from then
    // on.
    if (_rewardTypeManager) return _rewardTypeManager;
    GameEventElement* element = GameEventManager::IsInstanceValid()
                                    ? GameEventManager::I()->GetGameEventElement()
                                    : nullptr;
    if (element) _rewardTypeManager = GameEventRewardTypeList::Load(*element);
    return _rewardTypeManager;
}

void MissionPassDelegates::Awake() {
    if (!missionPassGameEvent)
        missionPassGameEvent = gameObject().GetComponent<MissionPassGameEvent>();
    auto binding = std::make_shared<PopupBinding>(engine::Ref<MissionPassDelegates>(this));
    AnalyticServiceManager::Init(binding);
    FloatingRewardAndClaimAllRewardManager::SetDelegate(binding);
}

// Returns the id the caller must keep to remove the handler later. Ids count upwards and are not
// reused after a removal, so an old id cannot remove a newer handler.
int MissionPassDelegates::AddTrackCompleteCheckPointHandler(std::function<void(int)> handler) {
    const int id = _nextHandler++;
    _onTrackCompleteCheckPoint.emplace(id, std::move(handler));
    return id;
}

void MissionPassDelegates::RemoveTrackCompleteCheckPointHandler(int id) {
    _onTrackCompleteCheckPoint.erase(id);
}

void MissionPassDelegates::OnTrackCompleteCheckPoint(int checkPointIndex) {
    // A copy: a handler may remove itself.
    const auto handlers = _onTrackCompleteCheckPoint;
    // Changes made during the round count from the next one: if the first handler removes the
    // second, the second is still called this time, so what it captured must stay alive until the
    // round ends.
    for (const auto& [id, handler] : handlers) handler(checkPointIndex);
}
