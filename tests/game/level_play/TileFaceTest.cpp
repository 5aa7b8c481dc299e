// A shipped tile template drawn on the board: its face picture shows upright, whether the tile
// was poured from a pile head or laid on a layered board.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelScene.h"
#include "game/level/play/tiles/DragableObject.h"
#include "support/level/GameSceneFixture.h"

namespace {

// A white face with a red square in its top-left quarter: any turn or mirror moves the mark.
std::string WriteMarkedFace(const std::filesystem::path& folder) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    const SDL_Rect mark{4, 4, 24, 24};
    SDL_FillRect(s, &mark, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    const std::string path = (folder / "marked.png").string();
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

class TileFaceTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        GameSceneFixture::SetUp();
        DataTable::LocalModelManager::Instance().Init();  // registers the tile templates
        window = engine::Window::Open(engine(), {.headless = true,
                                                 .width = engine::Screen::Width(),
                                                 .height = engine::Screen::Height()});
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        window.reset();
        GameSceneFixture::TearDown();
    }
    // A tile of the first shipped type, placed as a spawner places it.
    DragableObject* Place(engine::Vec3 at, engine::Transform* pileHead) {
        const auto& all = DataTable::LocalModelManager::Instance().ObjectDataModel().AllObjects();
        engine::GameObject* go =
            GPoolManager::I()->Spawn(ObjectLoader::LoadObjectTemplate(*all.front()));
        DragableObject* tile = DragableObject::OfSpawned(*go);
        tile->ObjectData = all.front();
        tile->InitStep1(0, 0);
        tile->InitStep2(at, tile->OriginRotate, pileHead, 1);
        return tile;
    }
    // Red in the face's top-left quarter and none in the other three, as the player sees it.
    testing::AssertionResult MarkUpright(const DragableObject& tile) {
        const engine::Vec3 c = tile.transform().position();
        const auto red = [&](float dx, float dz) {
            const engine::Vec3 s = camera->WorldToScreenPoint(c + engine::Vec3{dx, 0.2f, dz});
            const engine::Rgba8 p = window->PixelAt({s.x, s.y});
            return p.r > 150 && p.g < 90 && p.b < 90;
        };
        const bool tl = red(-0.25f, 0.25f), tr = red(0.25f, 0.25f), bl = red(-0.25f, -0.25f),
                   br = red(0.25f, -0.25f);
        if (tl && !tr && !bl && !br) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "red at top-left " << tl << ", top-right " << tr
                                           << ", bottom-left " << bl << ", bottom-right " << br;
    }
    // Whether any of the face's four quarters shows the red mark, as the player sees it.
    bool AnyMark(const DragableObject& tile) {
        const engine::Vec3 c = tile.transform().position();
        for (float dx : {-0.25f, 0.25f})
            for (float dz : {-0.25f, 0.25f}) {
                const engine::Vec3 s = camera->WorldToScreenPoint(c + engine::Vec3{dx, 0.2f, dz});
                const engine::Rgba8 p = window->PixelAt({s.x, s.y});
                if (p.r > 150 && p.g < 90 && p.b < 90) return true;
            }
        return false;
    }
    std::unique_ptr<engine::Window> window;
};

TEST_F(TileFaceTest, AFaceShowsUprightPouredOrLaid) {
    const std::string face = WriteMarkedFace(engine::Files::DataFolder());
    auto* head = engine::GameObject::Create("Head");
    head->transform().SetPosition({-2, 3, 2});
    DragableObject* poured = Place({-2, 3, 2}, &head->transform());
    DragableObject* laid = Place({2, 0.2f, 2}, nullptr);
    for (DragableObject* t : {poured, laid}) LevelScene::LookOf(*t)->texture = face;
    StepSeconds(3);  // the poured tile lands and lies flat
    window->Draw();
    EXPECT_TRUE(MarkUpright(*poured)) << "poured";
    EXPECT_TRUE(MarkUpright(*laid)) << "laid";
}

// A tile that settles upside down still shows its picture, not a blank side.
TEST_F(TileFaceTest, ATileLyingFaceDownShowsItsPicture) {
    const std::string face = WriteMarkedFace(engine::Files::DataFolder());
    DragableObject* tile = Place({0, 0.2f, 0}, nullptr);
    LevelScene::LookOf(*tile)->texture = face;
    tile->Rig()->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    tile->transform().SetLocalEulerAngles({180, 180, 0});
    Step();
    window->Draw();
    EXPECT_TRUE(AnyMark(*tile));
}

// A tile that settles on its edge shows its picture on the rim it turns up, not a blank side.
TEST_F(TileFaceTest, ATileStandingOnItsEdgeShowsItsPictureOnTheRim) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    const std::string face = (engine::Files::DataFolder() / "red.png").string();
    ASSERT_EQ(IMG_SavePNG(s, face.c_str()), 0);
    SDL_FreeSurface(s);
    for (const engine::Vec3 turn : {engine::Vec3{90, 180, 0}, engine::Vec3{0, 180, 90}}) {
        SCOPED_TRACE(testing::Message() << "turned " << turn.x << ", " << turn.z);
        DragableObject* tile = Place({0, 0.6f, 0}, nullptr);
        LevelScene::LookOf(*tile)->texture = face;
        tile->Rig()->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        tile->transform().SetLocalEulerAngles(turn);
        Step();
        window->Draw();
        // The rim on top is the nearest thing to the camera at its middle.
        const engine::Vec3 top =
            camera->WorldToScreenPoint(tile->transform().position() + engine::Vec3{0, 0.5f, 0});
        const engine::Rgba8 p = window->PixelAt({top.x, top.y});
        EXPECT_TRUE(p.r > 150 && p.g < 90 && p.b < 90)
            << "the rim shows (" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ")";
        engine::GameObject::DestroyImmediate(&tile->gameObject());
    }
}

}  // namespace
