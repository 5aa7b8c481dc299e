#pragma once
// The linking game's scene as the hub opens it, on a phone-shaped screen, with boards laid out
// from rows of colour letters and a pointer that drags from cell to cell.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Screen.h"
#include "game/core/pool/GPoolManager.h"
#include "game/minigames/linking/DefaultBall.h"
#include "game/minigames/linking/GameUIManager.h"
#include "game/minigames/linking/LevelData.h"
#include "game/minigames/linking/LevelDesign.h"
#include "game/minigames/linking/LinkingGameScene.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "support/EngineFixture.h"

class LinkingBoardFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
        scene = GPoolManager::instance()->Spawn(LinkingGameScene::Scene());
        board = scene->GetComponentInChildren<PellarinManager>();
        PellarinManager::SetInstance(board);
        screen = board->m_GameUIManager.get();
    }

    // A level asset of colour tiles: rows from the top, R O G B P a colour, 'r' a random
    // colour of kind red, 'b' of kind blue, 'c' a collectible.
    static std::shared_ptr<PellarinMatch3Kit::LevelData> Asset(
        const std::vector<std::string>& rows,
        std::vector<PellarinMatch3Kit::ColorTileType> available = {}) {
        using namespace PellarinMatch3Kit;
        auto asset = std::make_shared<LevelData>();
        asset->Height = static_cast<int>(rows.size());
        asset->Width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
        asset->AvailableColors = std::move(available);
        const std::string colours = "ROGBP";
        for (const std::string& row : rows) {
            for (char c : row) {
                LevelTileData tile;
                if (auto i = colours.find(c); i != std::string::npos) {
                    tile.colorTileType = static_cast<ColorTileType>(i);
                } else if (c == 'r' || c == 'b') {
                    tile.TileType = TileType::RandomColor;
                    tile.randomColorTileType = c == 'r' ? RandomColorTileType::RandomColorRed
                                                        : RandomColorTileType::RandomColorBlue;
                } else {
                    tile.TileType = c == 'c' ? TileType::Collectible : TileType::Empty;
                }
                asset->Tiles.push_back(tile);
            }
        }
        return asset;
    }
    static LevelDesign Design(std::shared_ptr<PellarinMatch3Kit::LevelData> asset, int moves = 10) {
        LevelDesign d(2, 20, 0, moves, LevelDesign::Difficult::Normal);
        if (asset) {
            d.width = asset->Width;
            d.height = asset->Height;
        }
        d.levelData = std::move(asset);
        return d;
    }
    // The level started from the hub, then the given board built in its place.
    void Play(const std::vector<std::string>& rows, int moves = 10) {
        board->StartGame();
        const LevelDesign d = Design(Asset(rows), moves);
        board->moveCount = moves;
        board->createMap(d);
        Step();
    }

    // Level 1's match tutorial counts as shown: on a first play it opens 0.6 s after the start
    // and covers the board, which a test that plays on for longer does not want.
    static void MatchTutorialShown() { Pellarin::SaveGameManager::instance()->addLevelTutorial(1); }

    // The same with an asset made by the test (drops, collectible goals).
    void PlayAsset(std::shared_ptr<PellarinMatch3Kit::LevelData> asset, int moves = 10) {
        board->StartGame();
        board->moveCount = moves;
        board->createMap(Design(std::move(asset), moves));
        Step();
        board->resetTimer();
    }
    // The live goals (and their cards): entries and the all-dots count.
    void Goals(const std::vector<TypeBallCount>& goals, int allBallNeed = 0) {
        for (LevelDesign* d : {&board->m_CurrentLevelDesign, &board->m_DefaultLevelDesign}) {
            d->typeBall = goals;
            d->allBallNeed = allBallNeed;
        }
        board->SetUpGoals();
    }
    // Steps frames for s seconds, calling probe after each with the seconds since the call.
    void Watch(double s, const std::function<void(double)>& probe) {
        const double start = engine().clock.unscaledTime;
        while (engine().clock.unscaledTime - start < s - 1e-9) {
            Step();
            probe(engine().clock.unscaledTime - start);
        }
    }
    // How many dots of m_ListBall stand on each cell.
    std::map<std::pair<int, int>, int> CellCounts() const {
        std::map<std::pair<int, int>, int> out;
        for (const auto& dot : board->m_ListBall)
            if (dot) ++out[{dot->x, dot->y}];
        return out;
    }
    void ExpectFullBoard(int w, int h) const {
        const auto counts = CellCounts();
        EXPECT_EQ(board->m_ListBall.size(), static_cast<size_t>(w * h));
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                auto it = counts.find({x, y});
                EXPECT_TRUE(it != counts.end() && it->second == 1) << "cell " << x << ", " << y;
            }
    }
    // Presses a path through the cells and lets go.
    void Drag(const std::vector<std::pair<int, int>>& cells) {
        Down(cells[0].first, cells[0].second);
        for (size_t i = 1; i < cells.size(); ++i) MoveTo(cells[i].first, cells[i].second);
        Up();
    }

    DefaultBall* At(int x, int y) const {
        for (const auto& dot : board->m_ListBall)
            if (dot && dot->x == x && dot->y == y) return dot.get();
        return nullptr;
    }
    engine::Vec2 ScreenOf(int x, int y) const {
        const engine::Vec3 p = At(x, y)->transform().position();
        return {p.x, p.y};
    }
    void Down(int x, int y) {
        engine::InputInjector::PointerDown(ScreenOf(x, y));
        Step();
    }
    void MoveTo(int x, int y) {
        engine::InputInjector::PointerMove(ScreenOf(x, y));
        Step();
    }
    void Up() {
        engine::InputInjector::PointerUp();
        Step();
    }
    std::vector<std::pair<int, int>> Path() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& dot : board->m_ListBallHolder)
            if (dot) out.emplace_back(dot->x, dot->y);
        return out;
    }

    engine::GameObject* scene = nullptr;
    PellarinManager* board = nullptr;
    GameUIManager* screen = nullptr;
};
