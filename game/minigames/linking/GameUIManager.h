#pragma once
// The screen around the linking board: the level title, the move counter, the row of goal
// cards, the praise banners, the board's slide-in, the home and settings buttons, the booster
// shop buttons and the popups it opens by type. The board controller drives it.
//
// The board view maps the board camera's world onto the screen: its local space is that world
// (origin at the camera, one unit = the screen's height over twice the camera's size).
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/minigames/linking/EventDispatcher.h"
#include "game/minigames/linking/InitDataLevel.h"
#include "game/minigames/linking/LinkingPopup.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class HorizontalLayoutGroup;
class InputField;
class Text;
}  // namespace engine::ui
class AnimationUIController;
class BallGoal;
class GameCompliment;
class GamePopup;
class LogicShowPopup;
class UIListView;

class GameUIManager : public engine::Behaviour {
public:
    using PopUpType = LinkingPopup;
    // Every popup but the booster tutorial, which only the popup controller opens.
    static constexpr size_t kPopupCount = 11;
    // Above this aspect (width / height) the card row keeps its own spacing and scale.
    static constexpr float kWideAspect = 0.69f;

    InitDataLevel initDataLevel;
    // The scene objects below are the builder's (Wire); the board and the tests read them.
    engine::Ref<engine::GameObject> backgroundGamePlay;
    engine::Ref<engine::GameObject> boardGamePlay;
    engine::Ref<engine::Transform> boardView;
    engine::Ref<engine::Transform> parentBoardAndDots;
    engine::Ref<engine::ui::HorizontalLayoutGroup> parentHorizontalLayout;
    engine::Ref<engine::RectTransform> goalCardPanel;
    engine::Ref<engine::ui::HorizontalLayoutGroup> goalCardHorizontalLayout;
    engine::Ref<engine::RectTransform> goalCardRectTransform;
    engine::Ref<engine::ui::Text> _moveCountTxt;
    std::array<engine::Ref<GamePopup>, kPopupCount> _listPopup;
    std::vector<engine::Ref<GameCompliment>> _listCompliment;
    engine::Ref<BallGoal> goalRainbow;
    std::vector<engine::Ref<BallGoal>> ballGoals;
    engine::Ref<UIListView> listBallGoals;
    engine::Ref<engine::GameObject> _transparentBg;
    engine::Ref<engine::Transform> _bottomPanel;
    engine::Ref<AnimationUIController> m_AnimationUIController;
    engine::Ref<LogicShowPopup> m_LogicShowPopup;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::InputField> levelCheat;
    engine::Ref<engine::GameObject> cheatPanel;
    bool isFirstShow = true;

    // The screen's objects, as the scene builder made them.
    struct Parts {
        engine::GameObject* background = nullptr;
        engine::Transform* boardView = nullptr;
        engine::Transform* boardAndDots = nullptr;
        engine::GameObject* board = nullptr;
        engine::ui::Text* levelText = nullptr;
        engine::ui::HorizontalLayoutGroup* goalRow = nullptr;
        engine::ui::Text* moveCount = nullptr;
        engine::RectTransform* goalCardPanel = nullptr;
        engine::ui::HorizontalLayoutGroup* goalCards = nullptr;
        engine::RectTransform* goalCard = nullptr;
        UIListView* goals = nullptr;
        LogicShowPopup* logicShowPopup = nullptr;
    };
    void Wire(const Parts& parts);
    // The popup ShowPopUp opens for type; a type past the list is ignored.
    void SetPopup(PopUpType type, GamePopup* popup);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- level start ----
    void InitStartGame();
    void SetActiveBoardAndBG(bool active);
    void SetupBackground() {}
    void SetupContentWithDifficult() {}
    void SetupLevelWithDifficult();
    void PlayAnimBoard();
    void NewStartGameAnimation();
    // Scales the board view so the camera's world fills the screen's height.
    void FitBoardView();

    // ---- counters and goal cards ----
    void UpdateMoveCountUI(int moves);
    engine::Vec3 GetMoveCountTxtPos() const;
    void SetupBallGoal(int id, int goal);
    void UpdateBallCount(int number, float delay);
    void UpdateBallGoal(int ballId, int goal, float delay);
    engine::Transform* getBallGoal(int id) const;
    void ResetAll();
    void SetLayoutBallGoal();

    // ---- popups and buttons ----
    void ShowPopUp(PopUpType type, bool openOrClose);
    void showSettingPopup();
    void onClickCheckShowHammerShopBooster(engine::GameObject* addButton);
    void onClickCheckShowBroomShopBooster(engine::GameObject* addButton);
    void onClickCheckShowShuffleShopBooster(engine::GameObject* addButton);
    void onClickCheckShowFanShopBooster(engine::GameObject* addButton);
    void showHammerShopBooster() { ShowPopUp(PopUpType::ShopHammerBooster, true); }
    void showBroomShopBooster() { ShowPopUp(PopUpType::ShopBroomBooster, true); }
    void showShuffleShopBooster() { ShowPopUp(PopUpType::ShopShuffleBooster, true); }
    void showFanShopBooster() { ShowPopUp(PopUpType::ShopFanBooster, true); }
    void ShowCompliment(int idComp);
    void OnHomeBtnClick();
    void BackToHome();
    void CallRefreshBooster();

    // ---- debug tools ----
    void CheatLevel();
    void addLevel();
    void TestOpenPopup() { ShowPopUp(PopUpType::Win, true); }
    void TestClosePopup() { ShowPopUp(PopUpType::Win, false); }
    bool GetIsFirstShow() const { return isFirstShow; }

private:
    void CheckShopButton(engine::GameObject* addButton, PopUpType type);
    EventDispatcher::ListenerId openPopupListener_ = 0;
};
