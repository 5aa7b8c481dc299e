#pragma once
// The flower-sort game's HUD: the time and basket counters sliding in at each level start, the
// mission panel shown for 2 s at the start of a level without a first-play tutorial, and the
// title panel the tutorial writes into.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/minigames/flower_sort/GameConfigDataClamp.h"
#include "game/minigames/flower_sort/Singleton.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace MiniGames::M02FS {

class BasketCountSlot;
class TimeCountSlot;

class GlobalUIManager : public Singleton<GlobalUIManager> {
public:
    struct Parts {
        TimeCountSlot* timeCountSlot = nullptr;
        engine::RectTransform* timeCountPnlRect = nullptr;
        engine::RectTransform* timePnlInitPosRect = nullptr;
        BasketCountSlot* basketCountSlot = nullptr;
        engine::RectTransform* basketCountPnlRect = nullptr;
        engine::RectTransform* missionPnlInitPosRect = nullptr;
        engine::GameObject* missionBackgroundPnl = nullptr;
        engine::ui::CanvasGroup* missionPnlCanvasGroup = nullptr;
        engine::RectTransform* missionTextPnlRect = nullptr;
        engine::ui::Text* missionBasketTMP = nullptr;
        engine::ui::Text* missionDescriptionTMP = nullptr;
        engine::ui::Text* tutorTileTMP = nullptr;
        engine::GameObject* tutorTilePnl = nullptr;
        engine::ui::CanvasGroup* tutorTileCanvasGroup = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    using Callback = std::function<void()>;
    // "Fill up <color=yellow>N flower baskets</color>", N the goal.
    static std::string MissionText(int goal);

    void Init();
    void ResetAll();
    void OnDisable() override;
    void UpdateBasketCountShow(int count);
    void UpdateTimeShow(int seconds);
    void ShowMissionPnl(Callback done = nullptr);
    void CloseMissionPnl(Callback done = nullptr);
    // The text at once; the fade in (and then the callback) only when the title is hidden.
    void ShowTutorialTitlePnl(const std::string& text, Callback done = nullptr);
    void CloseTutorTitlePnl(Callback done = nullptr);
    void CloseTutorialTilePnlAtEndTutor();

private:
    engine::Routine ShowMissionPnlAtBegin();
    void Fade(engine::ui::CanvasGroup* group, float to, Callback done);

    int _currentBasketCount = 0;
    engine::Vec3 _timePnlOriginPos{}, _basketPnlOriginPos{};
    bool _originsNoted = false;
    std::vector<int> _tapSubscriptions;  // on the tutorial's closing tap
    GameConfigDataClamp _gameConfig;
    Parts _parts;
};

}  // namespace MiniGames::M02FS
