#pragma once
// The butterfly challenge's main popup and the rules that open it by itself on a home entry: the
// first time, once a day, and when a new checkpoint was reached; the rules' keys live in the
// event's store.
#include <cstdint>

#include "engine/core/Object.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/challenges/CheckPointManager.h"
#include "game/events/challenges/ui/ChallengePopupManager.h"

namespace QVXGameEvent::ButterflyChallenge {

class PopupManager;

// Only the main popup has a template; no rule chooses the others.
using Challenge::PopupID;
using Challenge::PopupIDName;

// A popup the manager opens, which reaches the butterfly's own manager.
class ManagedPopup : public Challenge::ManagedPopup {
protected:
    PopupManager* Manager() const;
};

class PopupManager : public Challenge::PopupManagerBase {
public:
    PopupManager() : PopupManagerBase(1) {}
    void Init(QVXGameEvent::GameEvent* gameEvent, const ConfigData* configData,
              CheckPointManager* checkPointManager, int startLevel);
    bool CheckAutoShow(int32_t currentLevel, int32_t inHomeCount) override;
    bool DidShowAnyNotification() const override;
    CheckPointManager* GetCheckPointManager() const { return _checkPointManager.get(); }

protected:
    void OnClosedAll() override;

private:
    const ConfigData* _configData = nullptr;
    engine::Ref<CheckPointManager> _checkPointManager;
    int _startLevel = -1;
    int32_t _lastHomeCountCheckHaveReward = -1;
};

}  // namespace QVXGameEvent::ButterflyChallenge
