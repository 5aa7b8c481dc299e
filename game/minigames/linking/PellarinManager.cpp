#include "game/minigames/linking/PellarinManager.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/utils/ExtensionMethods.h"
#include "game/minigames/linking/BallPackScriptable.h"
#include "game/minigames/linking/CollectibleObject.h"
#include "game/minigames/linking/DefaultBall.h"
#include "game/minigames/linking/GameUIManager.h"
#include "game/minigames/linking/LevelManager.h"
#include "game/minigames/linking/LogicLevelManager.h"
#include "game/minigames/linking/MechanicFactory.h"
#include "game/minigames/linking/NewUIListBooster.h"
#include "game/minigames/linking/RandomFairly.h"
#include "game/minigames/linking/RandomWithProb.h"
#include "game/minigames/linking/SaveGameManager.h"

using PellarinMatch3Kit::GoalType;
using PellarinMatch3Kit::TileType;

int BoardScaleIndex(int width, int height) {
    const int m = std::max(width, height);
    if (m <= 5) return 0;
    if (m >= 9) return 4;
    return m - 5;
}

BallPackScriptable& PellarinManager::ballPack() const {
    return m_BallPackScriptable ? *m_BallPackScriptable : BallPackScriptable::BuiltIn();
}

// ---- level start, restart and close ---------------------------------------------------------

void PellarinManager::StartGame() {
    if (!isInit) {
        m_ListBall.clear();
        m_ListLine.clear();
        m_ListBallHolder.clear();
        m_ListVector2Dots.clear();
        isAction = false;
        m_BoosterState = BoosterState::None;
        m_Count = -1;
        mouseState = MouseState::NONE;
        m_CurrentID = -1;
        CountDownToHint = kStartHintSeconds;
        ReturnLines();
        m_ListBallHolder.clear();
        if (m_LineTemplate && m_ParentBall) {
            if (engine::GameObject* line = m_LineTemplate.Instantiate()) {
                line->transform().SetParent(m_ParentBall.get(), false);
                // As thick as the path's lines; a drag frame sets only its length.
                line->transform().SetLocalScale(lineVector);
                line->SetActive(false);
                lineNotDot = line;
            }
        }
        if (engine::Camera* cam = mainCamera.get()) {
            const float s = kVisibleWidth * 0.5f / cam->aspect();
            if (s > 7.5f) cam->orthographicSize = s;
        }
        // The layer belongs to the board's scene: name it here, where its first user starts.
        if (engine::LayerMask::NameToLayer(kDragableLayerName) < 0)
            engine::Physics::SetLayerName(kDragableLayer, kDragableLayerName);
        rayCastMask = engine::LayerMask::GetMask({kDragableLayerName});
        isInit = true;
    }
    StartNextLevelSteps();
}

void PellarinManager::StartNextLevelSteps() {
    SetUpGoalsFromHome(
        Pellarin::LevelManager::GetLevelData(Pellarin::CurrentUserData().currentLevel));
    initLevel(m_DefaultLevelDesign);
    if (GameUIManager* ui = m_GameUIManager.get()) ui->InitStartGame();
    // Next level starts here with the scene left open, so the bar has not read its locks since
    // the level rose; the booster this level unlocks must be there before its tutorial.
    if (NewUIListBooster* bar = m_NewUIListBooster.get()) bar->checkLockAllBooster();
    CheckBoosterTutorial(Pellarin::CurrentUserData().currentLevel);
}

void PellarinManager::StartNextLevel() {
    CloseGame();
    StartNextLevelSteps();
}

void PellarinManager::CloseGame() {
    // The controller schedules no plain invocations; its timed steps (a removal under way) run
    // on, and the next board is built over what they leave.
    if (GameUIManager* ui = m_GameUIManager.get()) ui->ResetAll();
    for (auto& dot : m_ListBall)
        if (dot) dot->turnOffHint();
    CloseBoosterTutorial();
}

void PellarinManager::restartGame() {
    CloseGame();
    initLevelRestart(m_DefaultLevelDesign);
}

void PellarinManager::SetUpGoalsFromHome(const LevelDesign& levelDesign) {
    if (GameUIManager* ui = m_GameUIManager.get()) ui->ResetAll();
    SetUpLevelDesign(levelDesign);
    SetupGoalsOkel(m_DefaultLevelDesign);
}

void PellarinManager::SetUpLevelDesign(const LevelDesign& levelDesign) {
    m_CurrentLevelDesign = levelDesign;
    m_DefaultLevelDesign = levelDesign;
}

void PellarinManager::SetupGoalsOkel(const LevelDesign& levelDesign) {
    m_OkelLevelDegisn = levelDesign;
    const int droppingPercent = m_OkelLevelDegisn.droppingPercent;
    const int totalDots = m_OkelLevelDegisn.totalDots;
    const int totalTypeDots = m_OkelLevelDegisn.totalTypeDots;
    const int allBallNeed = m_OkelLevelDegisn.allBallNeed;
    if (droppingPercent <= 0)
        randomStrategy = std::make_unique<RandomFairly>();
    else
        randomStrategy = std::make_unique<::RandomWithProb>();
    int colourGoals = allBallNeed != 0 ? totalTypeDots - 1 : totalTypeDots;
    const bool noTrueGoal = !m_OkelLevelDegisn.trueGoal || m_OkelLevelDegisn.trueGoal->empty();
    std::vector<TypeBallCount> goals;
    if (colourGoals > 0 || !noTrueGoal) {
        std::vector<int> counts;
        if (noTrueGoal) {
            counts = LogicLevelManager::randomDot(totalDots, colourGoals, 6);
        } else {
            counts = *m_OkelLevelDegisn.trueGoal;
            colourGoals = static_cast<int>(counts.size());
        }
        const std::vector<int> ids = LogicLevelManager::randomBall(5, colourGoals);
        // randomBall gives at most five ids: a longer count list is cut to what has a colour.
        const size_t n = std::min(counts.size(), ids.size());
        for (size_t i = 0; i < n; ++i) goals.push_back({ids[i], counts[i]});
    }
    if (const auto& asset = m_OkelLevelDegisn.levelData) {
        for (const auto& goal : asset->Goals) {
            if (goal.Type == GoalType::CollectSlots || goal.Type == GoalType::CollectBlockers ||
                goal.Type == GoalType::CollectCollectibles)
                goals.push_back({MechanicFactory::GetMechanicId(goal), goal.Amount});
        }
    }
    for (const auto& g : goals) engine::Log::Info("PellarinManager - goal ", g.id, " x", g.count);
    m_OkelLevelDegisn.SetupTypeBall(goals);
    m_CurrentLevelDesign = m_OkelLevelDegisn;
    m_DefaultLevelDesign = m_OkelLevelDegisn;
    engine::Log::Info("PellarinManager - level ", m_DefaultLevelDesign.printMe());
}

void PellarinManager::initLevel(const LevelDesign& levelDesign) {
    isGameOver = false;
    gameObject().SetActive(true);
    moveCount = levelDesign.moveCount;
    SetUpGoals();
    createMap(levelDesign);
    CountDownToHint = kStartHintSeconds;
    RefreshBooster();
}

void PellarinManager::SetUpGoals() {
    ShowGoals();
    if (GameUIManager* ui = m_GameUIManager.get()) ui->SetLayoutBallGoal();
}

void PellarinManager::ShowGoals() {
    GameUIManager* ui = m_GameUIManager.get();
    if (ui) ui->ResetAll();
    for (const auto& goal : m_DefaultLevelDesign.typeBall)
        if (ui) ui->SetupBallGoal(goal.id, goal.count);
    AddMoveCount(0);
    if (m_DefaultLevelDesign.allBallNeed > 0) AddBallCount(0, 0);
}

void PellarinManager::initLevelRestart(const LevelDesign& levelDesign) {
    isGameOver = false;
    gameObject().SetActive(true);
    m_CurrentLevelDesign = levelDesign;
    moveCount = m_CurrentLevelDesign.moveCount;
    ShowGoals();
    createMap(levelDesign);
    if (GameUIManager* ui = m_GameUIManager.get()) ui->PlayAnimBoard();
    CountDownToHint = kStartHintSeconds;
    RefreshBooster();
}

void PellarinManager::ApplyBoardScale(int index) {
    index = std::clamp(index, 0, static_cast<int>(boardScale.size()) - 1);
    gameTileScale = boardScale[static_cast<size_t>(index)];
    if (m_ParentBall) m_ParentBall->SetLocalScale({gameTileScale, gameTileScale, gameTileScale});
}

void PellarinManager::createMap(const LevelDesign& levelDesign) {
    // The hint's dots go back to the pool below; a hint list left pointing at them would later
    // stop the pulse of whatever dot the pool hands out next.
    stopHint();
    miniDotsInFlight_ = 0;
    endCheckWaits_ = false;
    for (auto& dot : m_ListBall) {
        if (!dot) continue;
        if (dot->collectObject) {
            GPoolManager::instance()->Despawn(dot->collectObject.get());
            dot->collectObject = nullptr;
        }
        GPoolManager::instance()->Despawn(&dot->gameObject());
    }
    m_ListBall.clear();
    turnOffListHolder(m_ListBallHolder);
    const int W = levelDesign.width;
    const int H = levelDesign.height;
    boardWidth = W;
    boardHeight = H;
    boardAsset = levelDesign.levelData;
    widthDistance = (W - 1) * 0.5f;
    heightDistance = (H - 1) * 0.5f;
    widthDistanceScaleRatio = 1.25f;
    heightDistanceScaleRatio = 1.45f;
    auto place = [&](DefaultBall* dot, int row, int col) {
        if (!dot) return;
        dot->gameObject().SetActive(false);
        m_ListBall.emplace_back(dot);
        PlaceDot(*dot, col, H - 1 - row);
        dot->gameObject().SetActive(true);
        dot->SetPosition(col, H - 1 - row);
    };
    const auto& asset = levelDesign.levelData;
    if (asset && !asset->Tiles.empty()) {
        ApplyBoardScale(BoardScaleIndex(asset->Width, asset->Height));
        spawnedCollectibleQuantity = 0;
        goalCollectibleQuantity = 0;
        for (const auto& goal : asset->Goals)
            if (goal.Type == GoalType::CollectCollectibles) goalCollectibleQuantity = goal.Amount;
        // One random colour per random-colour kind on this board.
        std::vector<PellarinMatch3Kit::ColorTileType> shuffled = asset->AvailableColors;
        ExtensionMethods::Shuffle(shuffled);
        std::map<int, int> colourOf;
        for (size_t i = 0; i < asset->AvailableColors.size(); ++i)
            colourOf[static_cast<int>(asset->AvailableColors[i])] = static_cast<int>(shuffled[i]);
        for (int row = 0; row < H; ++row) {
            for (int col = 0; col < W; ++col) {
                const size_t index = static_cast<size_t>(row * W + col);
                // The reader makes Tiles fill the board; a short list still gives a full board.
                const PellarinMatch3Kit::LevelTileData tile =
                    index < asset->Tiles.size() ? asset->Tiles[index]
                                                : PellarinMatch3Kit::LevelTileData{TileType::Empty};
                DefaultBall* dot = nullptr;
                switch (tile.TileType) {
                    case TileType::Color:
                        dot = CreateBall(static_cast<int>(tile.colorTileType));
                        break;
                    case TileType::RandomColor: {
                        auto it = colourOf.find(static_cast<int>(tile.randomColorTileType));
                        dot = it != colourOf.end() ? CreateBall(it->second) : randomBall();
                        break;
                    }
                    case TileType::Collectible:
                        if (MechanicFactory* f = mechanicFactory.get()) {
                            dot = f->CreateCollectibleObj(tile.collectibleType, m_ParentBall.get());
                            if (dot) ++spawnedCollectibleQuantity;
                        }
                        if (!dot) dot = randomBall();
                        break;
                    default: dot = randomBall(); break;
                }
                place(dot, row, col);
            }
        }
    } else {
        ApplyBoardScale(1);
        for (int row = 0; row < H; ++row)
            for (int col = 0; col < W; ++col) place(randomBall(), row, col);
    }
}

void PellarinManager::PlaceDot(DefaultBall& dot, int x, int y) {
    dot.transform().SetLocalPosition({(x - widthDistance) * widthDistanceScaleRatio,
                                      (y - heightDistance) * heightDistanceScaleRatio, 0});
}

void PellarinManager::AddMoveCount(int value) {
    if (value >= 0 || moveCount > 0) {
        moveCount += value;
        if (GameUIManager* ui = m_GameUIManager.get()) ui->UpdateMoveCountUI(moveCount);
    }
}

void PellarinManager::AddBallCount(int value, float delay) {
    m_CurrentLevelDesign.allBallNeed += value;
    const int result = m_CurrentLevelDesign.allBallNeed;
    if (result >= 0)
        if (GameUIManager* ui = m_GameUIManager.get()) ui->UpdateBallCount(result, delay);
}

void PellarinManager::KillGameScene() {
    if (engine::GameObject* scene = sceneTemplate.get()) GPoolManager::instance()->Despawn(scene);
}

void PellarinManager::RemovePatical() {
    if (engine::GameObject* c = clone.get()) GPoolManager::instance()->Despawn(c);
    clone = nullptr;
}

void PellarinManager::particalFireWorkAction(engine::Transform* parent) {
    engine::GameObject* go = GPoolManager::instance()->Spawn(templateParticalWinConfer, parent);
    if (!go) return;
    go->transform().SetPosition(transform().position());
    clone = go;
}

DefaultBall* PellarinManager::getBallCenter() const {
    return m_ListBall.size() > 20 ? m_ListBall[20].get() : nullptr;
}

// ---- dots -----------------------------------------------------------------------------------

DefaultBall* PellarinManager::SpawnDot(int id) {
    engine::GameObject* go = GPoolManager::instance()->Spawn(m_DefaultBall, m_ParentBall.get());
    if (!go) return nullptr;
    auto* dot = go->GetComponent<DefaultBall>();
    if (!dot) return nullptr;
    BallPackScriptable& pack = ballPack();
    dot->Init(id, pack.getSprite(id), pack.getColor(id));
    const float s = dot->scaleFactor;
    go->transform().SetLocalScale({s, s, s});
    return dot;
}

DefaultBall* PellarinManager::CreateBall(int index) { return SpawnDot(index); }

DefaultBall* PellarinManager::randomBall() {
    const int colours = std::max(1, static_cast<int>(ballPack().sprites.size()));
    return SpawnDot(engine::Random::Shared().Range(0, colours));
}

DefaultBall* PellarinManager::RandomWithProb() {
    const int colours = std::max(1, static_cast<int>(ballPack().sprites.size()));
    if (!randomStrategy) randomStrategy = std::make_unique<RandomFairly>();
    return SpawnDot(randomStrategy->RandomIndex(m_CurrentLevelDesign, colours));
}
