#pragma once
// The implementation a challenge's ActionDelegate forwards to: a component beside the facade's
// object, wired to the event on the home screen. One template serves both variants; the event
// type gives ThemeData(), ConfigData(), GameEventRewardTypeList(), UpdateTimeLeft(text) and
// ThemeIndex(), and is a live event (folders, audio, panels and analytics come from there).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventAudioManager.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"

namespace QVXGameEvent {

template <class Event, class Interface = IGameEventActionDelegate>
class ChallengeGameEventActionDelegate : public engine::Behaviour, public Interface {
public:
    engine::Ref<Event> gameEvent;

    const QVXGameEvent::ThemeData* ThemeData() override {
        return gameEvent ? gameEvent->ThemeData() : nullptr;
    }
    const ChallengeConfigData* ConfigData() override {
        return gameEvent ? gameEvent->ConfigData() : nullptr;
    }
    // Made on the first call, so every caller holds the same wrapper.
    const GameEventRewardTypeListWrapper* GameEventRewardTypeList() override {
        if (!_gameEventRewardTypeListWrapper)
            _gameEventRewardTypeListWrapper = std::make_unique<GameEventRewardTypeListWrapper>(
                gameEvent ? gameEvent->GameEventRewardTypeList() : nullptr);
        return _gameEventRewardTypeListWrapper.get();
    }
    std::string VariantTemplatePath(const std::string& fileName) override {
        return gameEvent ? FolderPathExtensions::GetVariantTemplatePath(*gameEvent, fileName)
                         : std::string();
    }
    std::string ConfigFilePath(const std::string& fileName) override {
        return gameEvent ? FolderPathExtensions::GetConfigFilePath(*gameEvent, fileName)
                         : std::string();
    }
    void UpdateTimeLeft(engine::ui::Text* text) override {
        if (gameEvent) gameEvent->UpdateTimeLeft(text);
    }
    void ShowClaimAllReward(const std::vector<DynamicReward::RewardData>& rewards,
                            const std::string& description,
                            std::function<void()> onCompletedAction) override {
        GameEventExtensions::ShowClaimAllReward(gameEvent.get(), rewards, description,
                                                std::move(onCompletedAction));
    }
    void TrackEvent(const std::string& eventName, const nlohmann::json& parameters) override {
        GameEventExtensions::TrackEvent(gameEvent.get(), eventName, &parameters);
    }
    // An event without a sound list plays nothing.
    void PlayAudio(const std::string& audio, bool isLoop) override {
        if (auto* audioSystem = gameEvent ? gameEvent->AudioSystem() : nullptr)
            audioSystem->PlaySound(audio, isLoop);
    }
    void StopAudio(const std::string& audio) override {
        if (auto* audioSystem = gameEvent ? gameEvent->AudioSystem() : nullptr)
            audioSystem->StopSound(audio);
    }
    int32_t ThemeIndex() override { return gameEvent ? gameEvent->ThemeIndex() : 0; }

private:
    std::unique_ptr<GameEventRewardTypeListWrapper> _gameEventRewardTypeListWrapper;
};

}  // namespace QVXGameEvent
