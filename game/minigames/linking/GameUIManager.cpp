#include "game/minigames/linking/GameUIManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioSystem.h"
#include "game/minigames/linking/BallGoal.h"
#include "game/minigames/linking/GameCompliment.h"
#include "game/minigames/linking/GamePopup.h"
#include "game/minigames/linking/LevelManager.h"
#include "game/minigames/linking/LogicShowPopup.h"
#include "game/minigames/linking/MechanicFactory.h"
#include "game/minigames/linking/MiniGameHubExit.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/SoundMusicManager.h"
#include "game/minigames/linking/UIListView.h"
#include "game/minigames/linking/config.h"

namespace {
// The board controller of the scene, if there is one (the screen makes none).
PellarinManager* Board() {
    return PellarinManager::IsInstanceValid() ? PellarinManager::I() : nullptr;
}
}  // namespace

void GameUIManager::Wire(const Parts& parts) {
    backgroundGamePlay = parts.background;
    boardView = parts.boardView;
    parentBoardAndDots = parts.boardAndDots;
    boardGamePlay = parts.board;
    levelText = parts.levelText;
    parentHorizontalLayout = parts.goalRow;
    _moveCountTxt = parts.moveCount;
    goalCardPanel = parts.goalCardPanel;
    goalCardHorizontalLayout = parts.goalCards;
    goalCardRectTransform = parts.goalCard;
    listBallGoals = parts.goals;
    m_LogicShowPopup = parts.logicShowPopup;
}

void GameUIManager::SetPopup(PopUpType type, GamePopup* popup) {
    const auto index = static_cast<size_t>(type);
    if (index < _listPopup.size()) _listPopup[index] = popup;
}

void GameUIManager::Awake() {
    openPopupListener_ = EventDispatcher::Instance()->RegisterListener(
        EventDispatcher::EventID::OpenGamePopup, [this](const std::any& param) {
            if (const auto* type = std::any_cast<PopUpType>(&param))
                ShowPopUp(*type, true);
            else if (const auto* index = std::any_cast<int>(&param))
                ShowPopUp(static_cast<PopUpType>(*index), true);
        });
}

void GameUIManager::Start() {
    isFirstShow = false;
    // The screen is the sound facade's scene object: its start refreshes the facade's gates.
    SoundMusicManager::updateSoundStatus();
}

void GameUIManager::OnDisable() { SetActiveBoardAndBG(false); }

void GameUIManager::OnDestroy() {
    if (EventDispatcher::HasInstance())
        EventDispatcher::Instance()->RemoveListener(EventDispatcher::EventID::OpenGamePopup,
                                                    openPopupListener_);
}

// ---- level start ------------------------------------------------------------------------------

void GameUIManager::InitStartGame() {
    SoundMusicManager::playMusicAtGame();
    const int level = Pellarin::CurrentUserData().currentLevel;
    if (LogicShowPopup* logic = m_LogicShowPopup.get()) logic->CheckLevelAndShowPopupInGame(level);
    SetupLevelWithDifficult();
    SetActiveBoardAndBG(true);
    FitBoardView();
    if (!isFirstShow)
        if (PellarinManager* board = Board()) board->RemovePatical();
    if (engine::ui::Text* t = levelText.get()) t->text = "Level " + std::to_string(level);
}

void GameUIManager::SetupLevelWithDifficult() {
    // The difficulty is read; the screen's look stays the same for every difficulty.
    const int level = Pellarin::CurrentUserData().currentLevel;
    engine::Log::Info(
        "GameUIManager - level ", level, " difficulty ",
        LevelDesign::DifficultName(Pellarin::LevelManager::GetLevelData(level).difficult));
}

void GameUIManager::SetActiveBoardAndBG(bool active) {
    if (engine::GameObject* b = boardGamePlay.get()) b->SetActive(active);
    if (engine::GameObject* bg = backgroundGamePlay.get()) bg->SetActive(active);
}

void GameUIManager::FitBoardView() {
    engine::Transform* view = boardView.get();
    PellarinManager* board = Board();
    engine::Camera* camera = board ? board->MainCamera() : nullptr;
    if (!view || !camera || camera->orthographicSize <= 0) return;
    const auto* canvas = gameObject().GetComponent<engine::ui::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    const float unit =
        static_cast<float>(engine::Screen::Height()) / scale / (2 * camera->orthographicSize);
    view->SetLocalScale({unit, unit, 1});
}

void GameUIManager::PlayAnimBoard() {
    engine::Transform* board = parentBoardAndDots.get();
    if (!board) return;
    auto& slide = engine::Tweens::Sequence();
    slide.AppendInterval(0.5f)
        .AppendCallback([board] {
            board->SetLocalPosition({11, 0, 0});
        })
        .AppendInterval(0.1f)
        .Append(engine::Tweens::LocalMoveTo(*board, {-2, 0, 0}, 0.3f))
        .AppendInterval(0.05f)
        .Append(engine::Tweens::LocalMoveTo(*board, {0, 0, 0}, 0.3f));
}

void GameUIManager::NewStartGameAnimation() {
    if (engine::GameObject* bg = _transparentBg.get()) bg->SetActive(false);
    engine::Transform* panel = _bottomPanel.get();
    if (!panel) return;
    panel->SetLocalScale({0, 0, 0});
    engine::Tweens::ScaleTo(*panel, 1.f, 0.6f).Ease(engine::Ease::OutBack).Delay(0.8f);
}

// ---- counters and goal cards ------------------------------------------------------------------

void GameUIManager::UpdateMoveCountUI(int moves) {
    if (engine::ui::Text* t = _moveCountTxt.get()) t->text = std::to_string(moves);
}

engine::Vec3 GameUIManager::GetMoveCountTxtPos() const {
    const engine::ui::Text* t = _moveCountTxt.get();
    return t ? t->transform().position() : engine::Vec3{};
}

void GameUIManager::SetupBallGoal(int id, int goal) {
    UIListView* list = listBallGoals.get();
    if (!list) return;
    auto* card = dynamic_cast<BallGoal*>(list->addItem(BallGoal::DataBallGoal{id, goal}));
    if (!card) return;
    ballGoals.emplace_back(card);
    if (id == -1) goalRainbow = card;
}

void GameUIManager::UpdateBallCount(int number, float delay) {
    bool listed = false;
    for (const auto& card : ballGoals)
        if (card && card.get() == goalRainbow.get()) listed = true;
    if (!listed) SetupBallGoal(-1, number);
    if (BallGoal* card = goalRainbow.get()) card->UpdateUIGoal(number, delay);
}

void GameUIManager::UpdateBallGoal(int ballId, int goal, float delay) {
    for (const auto& card : ballGoals)
        if (card && card->Data.id == ballId) card->UpdateUIGoal(goal, delay);
}

engine::Transform* GameUIManager::getBallGoal(int id) const {
    for (const auto& card : ballGoals)
        if (card && card->Data.id == id) return &card->transform();
    return nullptr;
}

void GameUIManager::ResetAll() {
    ballGoals.clear();
    if (UIListView* list = listBallGoals.get()) list->clearAll();
}

void GameUIManager::SetLayoutBallGoal() {
    engine::RectTransform* panel = goalCardPanel.get();
    engine::ui::HorizontalLayoutGroup* cards = goalCardHorizontalLayout.get();
    if (!panel || !cards) return;
    const int n = static_cast<int>(ballGoals.size());
    const float w = goalCardRectTransform ? goalCardRectTransform->rect().width : 0;
    const float l = cards->padding.left;
    const float r = cards->padding.right;
    auto widthFor = [&](float s) { return w * n + s * (n - 1) + l + r; };
    PellarinManager* board = Board();
    const engine::Camera* camera = board ? board->MainCamera() : nullptr;
    const float aspect = camera ? camera->aspect()
                                : static_cast<float>(engine::Screen::Width()) /
                                      static_cast<float>(std::max(1, engine::Screen::Height()));
    engine::Vec2 size = panel->sizeDelta;
    if (aspect > kWideAspect) {
        size.x = widthFor(cards->spacing);
        panel->SetSizeDelta(size);
        return;
    }
    float rowSpacing = -1, cardSpacing = cards->spacing, scale = -1, c = 1;
    if (n >= 1 && n <= 4) {
        rowSpacing = 30, cardSpacing = 10, scale = 1, c = 1;
    } else if (n == 5) {
        rowSpacing = 20, cardSpacing = 5, scale = 0.9f, c = 0.9f;
    } else if (n == 6) {
        rowSpacing = 10, cardSpacing = 4, scale = 0.8f, c = 0.8f;
    }
    if (rowSpacing >= 0) {
        if (auto* row = parentHorizontalLayout.get()) row->spacing = rowSpacing;
        cards->spacing = cardSpacing;
        cards->transform().SetLocalScale({scale, scale, scale});
    }
    const float width = n == 1 ? 175.f : widthFor(cards->spacing);
    size.x = c * width;
    panel->SetSizeDelta(size);
}

// ---- popups and buttons -----------------------------------------------------------------------

void GameUIManager::ShowPopUp(PopUpType type, bool openOrClose) {
    const auto index = static_cast<size_t>(type);
    GamePopup* popup = index < _listPopup.size() ? _listPopup[index].get() : nullptr;
    // A flag raised for a popup that never shows would shut the board for good.
    if (!popup) return;
    config::IsPopup = openOrClose;
    if (openOrClose)
        popup->Open(true, GamePopup::TypePopup::Only);
    else
        popup->Close(true);
}

void GameUIManager::showSettingPopup() {
    if (config::Tutorial || config::NoAction) return;
    engine::Log::Info("GameUIManager - settings");
    AudioSystem::PauseMusic();
    ShowPopUp(PopUpType::Setting, true);
}

void GameUIManager::CheckShopButton(engine::GameObject* addButton, PopUpType type) {
    PellarinManager* board = Board();
    if ((board && board->isAction) || !addButton || !addButton->activeInHierarchy()) return;
    SoundMusicManager::playTapButton();
    ShowPopUp(type, true);
}

void GameUIManager::onClickCheckShowHammerShopBooster(engine::GameObject* addButton) {
    CheckShopButton(addButton, PopUpType::ShopHammerBooster);
}
void GameUIManager::onClickCheckShowBroomShopBooster(engine::GameObject* addButton) {
    CheckShopButton(addButton, PopUpType::ShopBroomBooster);
}
void GameUIManager::onClickCheckShowShuffleShopBooster(engine::GameObject* addButton) {
    CheckShopButton(addButton, PopUpType::ShopShuffleBooster);
}
void GameUIManager::onClickCheckShowFanShopBooster(engine::GameObject* addButton) {
    CheckShopButton(addButton, PopUpType::ShopFanBooster);
}

void GameUIManager::ShowCompliment(int idComp) {
    for (auto& banner : _listCompliment)
        if (banner) banner->gameObject().SetActive(false);
    if (idComp < 0 || idComp >= static_cast<int>(_listCompliment.size())) return;
    if (GameCompliment* banner = _listCompliment[static_cast<size_t>(idComp)].get()) {
        banner->gameObject().SetActive(true);
        banner->Open(true, GamePopup::TypePopup::Only);
    }
}

void GameUIManager::OnHomeBtnClick() {
    PellarinManager* board = Board();
    if (board) {
        board->ResetGoals();
        board->CloseGame();
    }
    BackToHome();
}

void GameUIManager::BackToHome() {
    // The hub's transition covers the screen before the scene goes back to the pool.
    engine::Ref<PellarinManager> board(Board());
    MiniGameHubExit::Leave([board] {
        if (board) board->KillGameScene();
    });
}

void GameUIManager::CallRefreshBooster() {
    if (PellarinManager* board = Board()) board->RefreshBooster();
}

// ---- debug tools ------------------------------------------------------------------------------

void GameUIManager::CheatLevel() {
    const engine::ui::InputField* field = levelCheat.get();
    if (!field) return;
    try {
        const int level = std::stoi(field->text());
        if (level < 1) return;
        Pellarin::CurrentUserData().currentLevel = level;
    } catch (...) {
        return;  // not a number: nothing to start
    }
    if (PellarinManager* board = Board()) board->StartNextLevel();
}

void GameUIManager::addLevel() { Pellarin::CurrentUserData().currentLevel += 1; }
