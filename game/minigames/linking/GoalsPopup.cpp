#include "game/minigames/linking/GoalsPopup.h"
#include "engine/render/Camera.h"

#include <memory>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "game/minigames/linking/BallGoal.h"
#include "game/minigames/linking/LevelDesign.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/UIListView.h"

namespace {
struct Shared {
    bool isReset = false;
    engine::Ref<GoalsPopup> ins;
};
Shared& S() { return engine::PerEngine<Shared>(); }

PellarinManager* Board() {
    return PellarinManager::IsInstanceValid() ? PellarinManager::I() : nullptr;
}
// A controller that has been given no level yet holds the empty record.
bool HasLevelDesign(const PellarinManager* board) {
    return board && (board->m_DefaultLevelDesign.totalDots > 0 ||
                     !board->m_DefaultLevelDesign.typeBall.empty());
}
}  // namespace

bool& GoalsPopup::IsReset() { return S().isReset; }
GoalsPopup* GoalsPopup::Ins() {
    // The popup waits closed, so it wakes only when first opened: until then it is looked for.
    if (!S().ins) S().ins = engine::FindObjectOfType<GoalsPopup>(true);
    return S().ins.get();
}

void GoalsPopup::Awake() {
    if (S().ins && S().ins.get() != this) {
        engine::GameObject::Destroy(this);
        return;
    }
    S().ins = this;
}

void GoalsPopup::OnDestroy() {
    if (S().ins.get() == this) S().ins = nullptr;
}

void GoalsPopup::Open(bool isAnim, TypePopup typePopup) {
    GamePopup::Open(isAnim, typePopup);
    SetDetail();
}

void GoalsPopup::SetDetail() {
    levelWhenSetupGoals = Pellarin::CurrentUserData().currentLevel;
    SetBoardHeight(yFull);
    LevelDesign sample(4, 42, 80, std::make_shared<std::vector<int>>(std::vector<int>{14, 14, 14}),
                       0, 15, LevelDesign::Difficult::Normal);
    SetupWithLevelDesign(sample);
}

void GoalsPopup::SetBoardHeight(float y) {
    if (!goalsBoard) return;
    if (engine::RectTransform* rt = goalsBoard->gameObject().rectTransform())
        rt->SetAnchoredPosition({rt->anchoredPosition.x, y});
}

void GoalsPopup::ApplyTheme(const InitDataLevel::DifficultTheme& theme) {
    if (imgPopupBG) imgPopupBG->sprite = theme.SpriteGoalPopup;
    if (imgBoardGoal) imgBoardGoal->sprite = theme.SpriteBoardGoalPopup;
    if (imgClose) imgClose->sprite = theme.SpriteXClose;
}

void GoalsPopup::SetupWithLevelDesign(const LevelDesign& design) {
    if (txtTitle)
        txtTitle->text = "Level " + std::to_string(Pellarin::CurrentUserData().currentLevel);
    auto show = [](engine::Ref<engine::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    using D = LevelDesign::Difficult;
    if (design.difficult == D::UltraHard || design.difficult == D::SuperHard) {
        const bool ultra = design.difficult == D::UltraHard;
        if (txtDetail) {
            txtDetail->text = ultra ? "Ultra Hard" : "Super Hard";
            txtDetail->gameObject().SetActive(true);
        }
        ApplyTheme(ultra ? initDataLevel.Theme_UltraHard : initDataLevel.Theme_SuperHard);
        show(exclamationMarkLeft, ultra);
        show(exclamationMarkRight, true);
        if (rectDifficult) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rectDifficult);
    } else {
        ApplyTheme(initDataLevel.Theme_Normal);
        SetBoardHeight(yShort);
        if (txtDetail) txtDetail->gameObject().SetActive(false);
        show(exclamationMarkLeft, false);
        show(exclamationMarkRight, false);
    }
    PellarinManager* board = Board();
    if (board && (!HasLevelDesign(board) || IsReset())) {
        board->SetUpGoalsFromHome(design);
        IsReset() = false;
    }
    UIListView* list = listGoals.get();
    if (list) list->clearAll();
    if (!HasLevelDesign(board)) return;
    for (const auto& goal : board->m_DefaultLevelDesign.typeBall)
        SetupBallGoal(goal.id, goal.count);
    if (design.allBallNeed > 0) SetupBallGoal(-1, design.allBallNeed);
    if (goalsBoard) {
        const bool two = list && list->Count() == 2;
        goalsBoard->padding.left = goalsBoard->padding.right = two ? 70 : 0;
    }
}

void GoalsPopup::SetupMiniGame() {
    if (txtTitle) txtTitle->text = "Bonus Level";
    ApplyTheme(initDataLevel.Theme_Normal);
    SetBoardHeight(yShort);
    if (txtDetail) txtDetail->gameObject().SetActive(false);
    if (exclamationMarkLeft) exclamationMarkLeft->SetActive(false);
    if (exclamationMarkRight) exclamationMarkRight->SetActive(false);
    if (listGoals) listGoals->clearAll();
}

void GoalsPopup::SetupBallGoal(int id, int goal) {
    if (listGoals) listGoals->addItem(BallGoal::DataBallGoal{id, goal});
}

void GoalsPopup::SetupBallGoalBonusGame(int id, int goal) {
    if (!listGoals) return;
    auto* card = dynamic_cast<BallGoal*>(listGoals->addItem(BallGoal::DataBallGoal{id, goal}));
    if (!card) return;
    if (card->_goalTxt) card->_goalTxt->gameObject().SetActive(false);
    if (card->_checkUI) card->_checkUI->SetActive(false);
    if (card->_xIconUI) card->_xIconUI->SetActive(false);
}
