#pragma once
// The butterfly challenge's main popup and the rules that open it by itself on a home entry: the
// first time, once a day, and when a new checkpoint was reached. It opens inside one event popup
// of the framework ("GE_Popup"), pooled, and closes again; the rules' keys live in the event's
// store.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/challenges/CheckPointManager.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventPrefs.h"

class GameEventPopup;

namespace QVXGameEvent::ButterflyChallenge {

class PopupManager;

// Only the main popup has a template; no rule chooses the others.
enum class PopupID { Null = 0, Main = 1, Offer = 2, Notification = 3 };
const char* PopupIDName(PopupID id);

// A popup the manager opens: its manager and its show and hide events.
class ManagedPopup : public engine::Behaviour {
public:
    engine::ui::UiEvent<> OnShowEvent;
    engine::ui::UiEvent<> OnHideEvent;

    virtual PopupID PopupId() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    void Close();
    void SetManager(PopupManager* manager) { _popupManager = manager; }

protected:
    PopupManager* Manager() const { return _popupManager.get(); }

private:
    engine::Ref<PopupManager> _popupManager;
};

class PopupManager : public engine::Behaviour {
public:
    void Init(QVXGameEvent::GameEvent* gameEvent, const ConfigData* configData,
              CheckPointManager* checkPointManager, int startLevel);
    // The rules of a home entry, in order, given the level to play; remembers the popup chosen.
    bool CheckAutoShow(int32_t currentLevel, int32_t inHomeCount);
    PopupID PopupToAutoShow() const { return _popupToAutoShow; }
    void Show();
    void ShowPopup(PopupID id);
    void ClosePopup(ManagedPopup* popup);
    void CloseAll();
    void SetEnableBannerAds(bool enable);
    bool DidShowAnyNotification() const;
    bool IsOpen(PopupID id) const;
    CheckPointManager* GetCheckPointManager() const { return _checkPointManager.get(); }
    QVXGameEvent::GameEvent* GameEvent() const { return _gameEvent.get(); }

private:
    GameEventPrefs* Prefs() const;
    GPoolManager::Template GetPopupTemplate(PopupID id) const;

    const ConfigData* _configData = nullptr;
    engine::Ref<QVXGameEvent::GameEvent> _gameEvent;
    engine::Ref<CheckPointManager> _checkPointManager;
    int _startLevel = -1;
    PopupID _popupToAutoShow = PopupID::Null;
    int32_t _lastHomeCountCheckHaveReward = -1;
    std::vector<engine::Ref<ManagedPopup>> _currentPopups;
    engine::Ref<GameEventPopup> _currentGameEventPopup;
};

}  // namespace QVXGameEvent::ButterflyChallenge
