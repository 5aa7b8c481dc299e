#pragma once
// The parent of every event popup on screen: makes or reuses a popup from its resource path or
// its template, presents it once its event has initialised it (tracking "ges_show" and pausing
// the game's music for events that ask), and dismisses and removes popups. Events reach it
// through GameEventExtensions::Show, HidePopup, HideAllPopups and Hide.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/ui/GameEventPopup.h"

class GameEventPopupManager : public engine::Behaviour {
public:
    // Raised each time a popup is set up for showing.
    engine::ui::UiEvent<> ShowGameEventPopup;
    // Raised when the last popup on screen is dismissed, and when a hide request finds nothing.
    engine::ui::UiEvent<> HideGameEventPopup;

    // The current manager; none before one is created.
    static GameEventPopupManager* I();
    // The scene's manager: a full-screen object on its own canvas at the sorting order.
    static GameEventPopupManager* Create(engine::Transform* parent, int sortingOrder);

    GameEventPopup* Show(QVXGameEvent::GameEvent* gameEvent, const std::string& resourcePath);
    GameEventPopup* Show(QVXGameEvent::GameEvent* gameEvent, GameEventPopup* templatePopup);
    // The instance for the path (made, remade or reused), active and on screen; none (logged)
    // when the path holds no popup template.
    GameEventPopup* Init(const std::string& resourcePath);
    GameEventPopup* Init(GameEventPopup* templatePopup);
    void SetupCurrentGameEventPopup(QVXGameEvent::GameEvent* gameEvent, GameEventPopup* popup);
    // The event's most recently shown popup.
    void Hide(QVXGameEvent::GameEvent* gameEvent);
    void Hide(GameEventPopup* popup);
    void HideAllPopups(QVXGameEvent::GameEvent* gameEvent);
    void HidePopups(const std::vector<GameEventPopup*>& popups);

    const std::vector<engine::Ref<GameEventPopup>>& CurrentPopups() const {
        return _currentGameEventPopups;
    }

    void Awake() override;

private:
    GameEventPopup* AddOnScreen(engine::GameObject* instance);
    engine::Routine PresentWhenReady(engine::Ref<GameEventPopup> popup);
    engine::Routine RemoveLater(engine::Ref<GameEventPopup> popup,
                                engine::Ref<QVXGameEvent::GameEvent> owner);

    std::map<std::string, engine::Ref<GameEventPopup>> _gameEventPopupsCached;
    std::map<const GameEventPopup*, engine::Ref<GameEventPopup>> _gameEventPopupsCached2;
    std::vector<engine::Ref<GameEventPopup>> _currentGameEventPopups;
};
