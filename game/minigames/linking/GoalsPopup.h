#pragma once
// A preview of a level's goals, themed by its difficulty. Nothing in the game opens it; opening
// it hands a fixed sample design to the board controller when the controller has no level yet
// or after a return home (IsReset).
#include "engine/core/Object.h"
#include "game/minigames/linking/GamePopup.h"
#include "game/minigames/linking/InitDataLevel.h"

namespace engine::ui {
class HorizontalLayoutGroup;
class Image;
class Text;
}  // namespace engine::ui
class LevelDesign;
class UIListView;

class GoalsPopup : public GamePopup {
public:
    static constexpr float yFull = -17;
    static constexpr float yShort = 10;

    InitDataLevel initDataLevel;
    engine::Ref<UIListView> listGoals;
    engine::Ref<engine::ui::Image> imgPopupBG;
    engine::Ref<engine::ui::Image> imgBoardGoal;
    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::ui::Text> txtDetail;
    engine::Ref<engine::ui::Image> imgClose;
    engine::Ref<engine::ui::HorizontalLayoutGroup> goalsBoard;
    engine::Ref<engine::RectTransform> rectDifficult;
    engine::Ref<engine::GameObject> exclamationMarkLeft;
    engine::Ref<engine::GameObject> exclamationMarkRight;
    int levelWhenSetupGoals = 0;
    int bonusLevelWhenSetupGoals = 0;
    bool checkBonusLevel = false;

    // Set whenever the player leaves a level for the hub; cleared by the next goal set-up here.
    static bool& IsReset();
    static GoalsPopup* Ins();

    void Awake() override;
    void OnDestroy() override;
    void Open(bool isAnim, TypePopup typePopup) override;
    void SetDetail();
    void SetupWithLevelDesign(const LevelDesign& design);
    void SetupMiniGame();
    void SetupBallGoal(int id, int goal);
    void SetupBallGoalBonusGame(int id, int goal);
    static int CountTypeGoalsMiniGame(int n) { return n < 5 ? n : 5; }
    void SetGoalsMiniGame() {}
    void PlayGame() { Close(false); }
    bool CheckBonusLevel() const { return checkBonusLevel; }
    int GetLevelWhenSetupGoals() const { return levelWhenSetupGoals; }
    int GetBonusLevelWhenSetupGoals() const { return bonusLevelWhenSetupGoals; }

private:
    void SetBoardHeight(float y);
    void ApplyTheme(const InitDataLevel::DifficultTheme& theme);
};
