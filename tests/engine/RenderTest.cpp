#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr int kW = 360, kH = 640;
constexpr Color kBackground{0.1f, 0.1f, 0.3f, 1};
constexpr Color kPlane{0.5f, 0.5f, 0.5f, 1};

Rgba8 Bytes(Color c) {
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255)); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

::testing::AssertionResult Near(Rgba8 got, Rgba8 want, int tolerance = 3) {
    auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure()
               << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), want ("
               << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ")";
    return ::testing::AssertionSuccess();
}

// A renderer of its own into a picture of its own (the Screen's size unless told), drawing the
// scene the fixture's window draws. `ownPixels`: it is handed the picture, as a headless window's
// renderer is.
struct Offscreen {
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<Renderer> renderer;
    explicit Offscreen(int w = kW, int h = kH, bool ownPixels = false)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
        if (sdl) {
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            renderer = std::make_unique<Renderer>(sdl, ownPixels ? surface : nullptr);
        }
    }
    ~Offscreen() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    std::vector<uint32_t> Pixels() const {
        std::vector<uint32_t> out;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            out.insert(out.end(), row, row + surface->w);
        }
        return out;
    }
};

// A board seen from above: world z runs up the screen, +Y faces the camera.
class RenderTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EngineFixture::SetUp();
        Screen::SetSize(kW, kH);
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform().SetPosition({0, 10, 0});
        camGo->transform().SetEulerAngles({90, 0, 0});
        camera = camGo->AddComponent<Camera>();
        camera->backgroundColor = kBackground;
        window = Window::Open(engine(), {.headless = true, .width = kW, .height = kH});
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        window.reset();
        Screen::ResetForTests();
        EngineFixture::TearDown();
    }

    MeshRenderer* Box(const char* name, Vec3 at, Vec3 size, Color color) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* m = go->AddComponent<MeshRenderer>();
        m->size = size;
        m->color = color;
        return m;
    }
    MeshRenderer* Plane() { return Box("Board", {0, 0, 0}, {5, 0.2f, 14}, kPlane); }

    // The screen rectangle of a box's top face.
    Rect TopFace(const MeshRenderer& m) const {
        Vec3 p = m.transform().position();
        Vec3 h = m.size * 0.5f;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int sx = -1; sx <= 1; sx += 2)
            for (int sz = -1; sz <= 1; sz += 2) {
                Vec3 s = camera->WorldToScreenPoint(p + Vec3{sx * h.x, h.y, sz * h.z});
                x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
                y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
            }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    Rgba8 At(Rect r, float u, float v) const {
        return window->PixelAt({r.x + u * r.width, r.y + v * r.height});
    }

    GameObject* MakeCanvas(const char* name, int sortingOrder = 0) {
        GameObject* go = GameObject::CreateUI(name);
        go->AddComponent<ui::Canvas>()->sortingOrder = sortingOrder;
        return go;
    }
    ui::Image* MakeImage(GameObject* canvas, const char* name, Vec2 at, Vec2 size, Color c) {
        GameObject* go = GameObject::CreateUI(name, &canvas->transform());
        go->rectTransform()->SetAnchoredPosition(at);
        go->rectTransform()->SetSizeDelta(size);
        auto* img = go->AddComponent<ui::Image>();
        img->color = c;
        img->flatColour = true;
        return img;
    }
    Rect ScreenRect(const ui::Graphic& g) const {
        return ui::RectTransformUtility::ScreenRect(*g.rectTransform());
    }

    Camera* camera = nullptr;
    std::unique_ptr<Window> window;
};

TEST_F(RenderTest, BoxesShowTheirColourInsideTheirProjectedRectangles) {
    Plane();
    struct Case {
        const char* name;
        Vec3 at;
        Color color;
    };
    const Case cases[] = {
        {"Red", {-1.5f, 0.4f, 2}, {1, 0, 0, 1}},
        {"Green", {0, 0.4f, 0}, {0, 1, 0, 1}},
        {"Blue", {1.5f, 0.4f, -3}, {0, 0, 1, 1}},
    };
    std::vector<MeshRenderer*> boxes;
    for (const Case& c : cases) boxes.push_back(Box(c.name, c.at, {0.8f, 0.6f, 0.8f}, c.color));
    Step();

    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        Rect r = TopFace(*boxes[i]);
        ASSERT_GT(r.width, 10);
        // A face turned to the light shows the full colour.
        for (auto [u, v] : {std::pair{0.5f, 0.5f}, {0.15f, 0.15f}, {0.85f, 0.2f}, {0.2f, 0.85f}})
            EXPECT_TRUE(Near(At(r, u, v), Bytes(cases[i].color))) << u << ", " << v;
        // Just beside the box lies the board, and off the board the camera's background.
        EXPECT_TRUE(Near(At(r, 0.5f, -0.6f), Bytes(kPlane)));
    }
    EXPECT_TRUE(Near(window->PixelAt({3, kH / 2.0f}), Bytes(kBackground)));
    EXPECT_GT(window->renderer().facesDrawn(), 0);
}

TEST_F(RenderTest, NearerFacesCoverFartherOnesWhateverTheSceneOrder) {
    Plane();
    // Made first, so drawing in scene order would bury it under the lower box.
    MeshRenderer* upper = Box("Upper", {0.2f, 1.1f, 0.2f}, {0.8f, 0.6f, 0.8f}, {1, 0, 0, 1});
    MeshRenderer* lower = Box("Lower", {0, 0.4f, 0}, {1.2f, 0.6f, 1.2f}, {0, 1, 0, 1});
    Step();
    EXPECT_TRUE(Near(At(TopFace(*upper), 0.5f, 0.5f), Bytes({1, 0, 0, 1})));
    // Where the upper box does not reach, the lower one's top shows.
    EXPECT_TRUE(Near(At(TopFace(*lower), 0.08f, 0.08f), Bytes({0, 1, 0, 1})));

    // Seen at a slant, a side turned half from the light is darker than the lit top, but
    // not black.
    camera->transform().SetPosition({0, 8, -6});
    camera->transform().SetEulerAngles({55, 0, 0});
    Step();
    Vec3 front = camera->WorldToScreenPoint({0, 0.3f, -0.6f});
    Rgba8 px = window->PixelAt({front.x, front.y});
    EXPECT_GT(px.g, 60);
    EXPECT_LT(px.g, 250);
    EXPECT_EQ(px.r, 0);
}

TEST_F(RenderTest, SelectedBoxShowsItsOutlineAroundItsEdge) {
    Plane();
    MeshRenderer* plain = Box("Plain", {-1.2f, 0.4f, 0}, {0.8f, 0.6f, 0.8f}, {0, 0, 1, 1});
    MeshRenderer* selected = Box("Selected", {1.2f, 0.4f, 0}, {0.8f, 0.6f, 0.8f}, {0, 0, 1, 1});
    selected->outline = true;
    selected->outlineColor = {1, 0, 1, 1};
    selected->outlineWidth = 0.15f;
    Step();

    for (MeshRenderer* m : {plain, selected}) {
        SCOPED_TRACE(m->name());
        Rect r = TopFace(*m);
        // The face itself keeps its colour...
        EXPECT_TRUE(Near(At(r, 0.5f, 0.5f), Bytes({0, 0, 1, 1})));
        // ...and a few pixels outside each edge shows the outline, or the board.
        Rgba8 want = m->outline ? Bytes({1, 0, 1, 1}) : Bytes(kPlane);
        float dx = 4 / r.width, dy = 4 / r.height;
        EXPECT_TRUE(Near(At(r, -dx, 0.5f), want));
        EXPECT_TRUE(Near(At(r, 1 + dx, 0.5f), want));
        EXPECT_TRUE(Near(At(r, 0.5f, -dy), want));
        EXPECT_TRUE(Near(At(r, 0.5f, 1 + dy), want));
    }
    // Switching it off takes the band away on the next frame.
    selected->outline = false;
    Step();
    Rect r = TopFace(*selected);
    EXPECT_TRUE(Near(At(r, -4 / r.width, 0.5f), Bytes(kPlane)));
}

TEST_F(RenderTest, HiddenBoxesAreNotDrawn) {
    Plane();
    MeshRenderer* off = Box("Switched off", {-1.2f, 0.4f, 0}, {0.8f, 0.6f, 0.8f}, {1, 0, 0, 1});
    MeshRenderer* culled = Box("Culled layer", {1.2f, 0.4f, 0}, {0.8f, 0.6f, 0.8f}, {1, 0, 0, 1});
    off->SetEnabled(false);
    culled->gameObject().SetLayer(5);
    camera->cullingMask = ~(1u << 5);
    Step();
    EXPECT_TRUE(Near(At(TopFace(*off), 0.5f, 0.5f), Bytes(kPlane)));
    EXPECT_TRUE(Near(At(TopFace(*culled), 0.5f, 0.5f), Bytes(kPlane)));
}

// Faces that nearer opaque faces paint over, or that lie off the picture, are left out; what
// shows stays the same.
TEST_F(RenderTest, FacesPaintedOverOrOffThePictureAreLeftOut) {
    const Color kCover{1, 0, 0, 1}, kLower{0, 1, 0, 1}, kBoth{0.5f, 0.5f, 0, 1};
    struct Seen {
        Vec2 uv;  // on the lower box's top face
        Color color;
    };
    const struct {
        const char* name;
        Vec3 lowerAt;
        float coverAlpha;
        bool lowerDrawn;
        std::vector<Seen> seen;
    } cases[] = {
        {"under an opaque box", {0, 0.4f, 0}, 1, false, {{{0.5f, 0.5f}, kCover}}},
        {"half out from under it",
         {1.0f, 0.4f, 0},
         1,
         true,
         {{{0.9f, 0.5f}, kLower}, {{0.1f, 0.5f}, kCover}}},
        {"under a see-through box", {0, 0.4f, 0}, 0.5f, true, {{{0.5f, 0.5f}, kBoth}}},
        {"off the picture", {40, 0.4f, 0}, 1, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshRenderer* board = Plane();
        MeshRenderer* cover =
            Box("Cover", {0, 1.5f, 0}, {2, 0.6f, 2}, {kCover.r, kCover.g, kCover.b, c.coverAlpha});
        Step();
        const int without = window->renderer().facesDrawn();
        MeshRenderer* lower = Box("Lower", c.lowerAt, {0.8f, 0.6f, 0.8f}, kLower);
        Step();
        const int with = window->renderer().facesDrawn();
        EXPECT_EQ(with > without, c.lowerDrawn) << without << " faces, then " << with;
        const Rect r = TopFace(*lower);
        for (const Seen& s : c.seen)
            EXPECT_TRUE(Near(At(r, s.uv.x, s.uv.y), Bytes(s.color))) << s.uv.x << ", " << s.uv.y;
        for (MeshRenderer* m : {board, cover, lower})
            GameObject::DestroyImmediate(&m->gameObject());
    }
}

// The 3D layer is drawn again only when something it shows changed; a frame whose UI alone
// changed copies the last one.
TEST_F(RenderTest, SceneLayerIsRedrawnOnlyWhenItChanged) {
    Plane();
    MeshRenderer* box = Box("Box", {0, 0.4f, 0}, {1, 0.6f, 1}, {1, 0, 0, 1});
    GameObject* canvas = MakeCanvas("Canvas");
    ui::Image* img = MakeImage(canvas, "Panel", {-120, -250}, {60, 60}, {0, 1, 0, 1});
    window->Draw();
    const struct {
        const char* change;
        std::function<void()> apply;
        bool redrawn;
        Color boxSeen;  // where the box first stood
    } cases[] = {
        {"a UI colour",
         [&] {
             img->color = {0, 0, 1, 1};
         },
         false,
         {1, 0, 0, 1}},
        {"nothing", {}, false, {1, 0, 0, 1}},
        {"a box's colour",
         [&] {
             box->color = {1, 1, 0, 1};
         },
         true,
         {1, 1, 0, 1}},
        {"a box moved",
         [&] {
             box->transform().SetPosition({1.5f, 0.4f, 0});
         },
         true, kPlane},
        {"the box moved back",
         [&] {
             box->transform().SetPosition({0, 0.4f, 0});
         },
         true,
         {1, 1, 0, 1}},
        {"the box switched off", [&] { box->SetEnabled(false); }, true, kPlane},
        // The board's top then gets 0.2 + 0.7 x 0.92 of its grey.
        {"the light", [&] { window->renderer().ambient = 0.2f; }, true, {0.42f, 0.42f, 0.42f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        if (c.apply) c.apply();
        window->Draw();
        EXPECT_EQ(window->renderer().facesDrawn() > 0, c.redrawn);
        const Vec3 at = camera->WorldToScreenPoint({0, 0.7f, 0});
        EXPECT_TRUE(Near(window->PixelAt({at.x, at.y}), Bytes(c.boxSeen)));
        EXPECT_TRUE(Near(At(ScreenRect(*img), 0.5f, 0.5f), Bytes(img->color)));
    }
}

// A renderer kept from frame to frame refills only the rows of its 3D layer that changed boxes
// cover; every frame must come out as a renderer drawing it for the first time draws it, pixel
// for pixel, with a picture canvas behind the boxes or without one, and whether the kept one
// puts its layer into its picture itself (as a headless window's does) or through SDL.
TEST_F(RenderTest, AKeptLayerDrawsEveryFrameAsAFreshRendererDoes) {
    for (const auto& [backdrop, ownPixels] :
         {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(backdrop ? "a picture canvas behind the boxes" : "the camera's background");
        SCOPED_TRACE(ownPixels ? "handed its picture" : "through SDL alone");
        GameObject* back = nullptr;
        if (backdrop) {
            back = MakeCanvas("Back", -10);
            auto* backCanvas = back->GetComponent<ui::Canvas>();
            backCanvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
            backCanvas->worldCamera = camera;
            backCanvas->planeDistance = 100;
            // Flat colours: a picture drawn at another size than its own is scaled once from
            // its second frame on, which a fresh renderer would not have done yet.
            MakeImage(back, "Backdrop", {0, 0}, {kW, kH}, {0.8f, 0.5f, 0.2f, 1});
            MakeImage(back, "Glaze", {30, -60}, {200, 300}, {0.1f, 0.3f, 0.9f, 0.5f});
        }
        // A heap of turned, pictured tiles in three layers on a board.
        MeshRenderer* board = Plane();
        std::vector<MeshRenderer*> tiles;
        for (int i = 0; i < 36; ++i) {
            const int layer = i / 12, cell = i % 12;
            MeshRenderer* t = Box("Tile",
                                  {-1.6f + 1.05f * static_cast<float>(cell % 4) + 0.3f * layer,
                                   0.35f + 0.45f * static_cast<float>(layer),
                                   -2.2f + 1.6f * static_cast<float>(cell / 4) + 0.25f * layer},
                                  {1, 0.4f, 1}, {0.9f, 0.85f, 0.7f, 1});
            t->transform().SetEulerAngles({0, static_cast<float>((i * 37) % 40) - 20, 0});
            t->texture = "Sprites/UI/Panel";
            tiles.push_back(t);
        }
        Offscreen kept(kW, kH, ownPixels);
        ASSERT_TRUE(kept.renderer);
        const Vec3 start = tiles[5]->transform().position();
        const struct {
            const char* change;
            std::function<void()> apply;
        } cases[] = {
            {"the first frame", {}},
            {"a tile nudged inside the heap",
             [&] {
                 tiles[5]->transform().SetPosition(start + Vec3{0.013f, 0, 0.007f});
             }},
            {"the same tile lifted and turned",
             [&] {
                 tiles[5]->transform().SetPosition(start + Vec3{0.2f, 1.1f, 0.1f});
                 tiles[5]->transform().SetEulerAngles({10, 33, 5});
             }},
            {"it flies far down the screen",
             [&] {
                 tiles[5]->transform().SetPosition({0.4f, 2, 5});
             }},
            {"two tiles at once, one under the other",
             [&] {
                 tiles[30]->transform().SetPosition(tiles[30]->transform().position() +
                                                    Vec3{0, -0.3f, 0});
                 tiles[2]->transform().SetPosition(tiles[2]->transform().position() +
                                                   Vec3{-0.05f, 0, 0.4f});
             }},
            {"a tile's colour",
             [&] {
                 tiles[14]->color = {0.3f, 0.6f, 0.9f, 1};
             }},
            {"a tile selected", [&] { tiles[20]->outline = true; }},
            {"a see-through tile moves",
             [&] {
                 tiles[33]->color.a = 0.5f;
                 tiles[33]->transform().SetPosition(tiles[33]->transform().position() +
                                                    Vec3{0.3f, 0, 0});
             }},
            {"it is solid again", [&] { tiles[33]->color.a = 1; }},
            {"a tile switched off", [&] { tiles[8]->SetEnabled(false); }},
            {"a tile nudged after that",
             [&] {
                 tiles[9]->transform().SetPosition(tiles[9]->transform().position() +
                                                   Vec3{0.02f, 0, 0});
             }},
            {"the board's colour",
             [&] {
                 board->color = {0.4f, 0.3f, 0.3f, 1};
             }},
            {"the camera moves",
             [&] {
                 camera->transform().SetPosition(camera->transform().position() + Vec3{0.1f, 0, 0});
             }},
            {"a tile moved after the camera",
             [&] {
                 tiles[0]->transform().SetPosition(tiles[0]->transform().position() +
                                                   Vec3{0, 0, 0.5f});
             }},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.change);
            if (c.apply) c.apply();
            kept.renderer->DrawFrame();
            Offscreen fresh;
            ASSERT_TRUE(fresh.renderer);
            fresh.renderer->DrawFrame();
            EXPECT_EQ(kept.renderer->facesDrawn(), fresh.renderer->facesDrawn());
            const std::vector<uint32_t> a = kept.Pixels(), b = fresh.Pixels();
            size_t differ = 0;
            for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
            EXPECT_EQ(differ, 0u);
        }
        camera->transform().SetPosition({0, 10, 0});
        for (MeshRenderer* t : tiles) GameObject::DestroyImmediate(&t->gameObject());
        GameObject::DestroyImmediate(&board->gameObject());
        if (back) GameObject::DestroyImmediate(back);
    }
}

// The kept layer with the canvases behind it laid in goes onto the screen as a plain copy where
// it was blended over them: the same only because SDL's blend puts an opaque pixel down as it is
// and leaves a clear one out, at the scale a headless picture is drawn at.
TEST(SdlBlendTest, PutsOpaquePixelsDownAsTheyAreAndLeavesClearOnesOut) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    constexpr int w = 270, h = 480;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl);
    SDL_RenderSetLogicalSize(sdl, 2 * w, 2 * h);
    SDL_Texture* layer =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    ASSERT_TRUE(layer);
    std::vector<uint32_t> under(static_cast<size_t>(w) * h), over(under.size());
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (size_t i = 0; i < under.size(); ++i) {
        under[i] = 0xFF000000u | (next() >> 8);
        over[i] = (next() & 1 ? 0xFF000000u : 0u) | (next() >> 8);
    }
    SDL_UpdateTexture(layer, nullptr, over.data(), w * 4);
    // What lies under: written straight into the picture, then the layer blended over it.
    for (int y = 0; y < h; ++y)
        std::copy_n(under.data() + static_cast<size_t>(y) * w, w,
                    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                y * surface->pitch));
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
    const SDL_FRect all{0, 0, 2.0f * w, 2.0f * h};
    SDL_RenderCopyF(sdl, layer, nullptr, &all);
    SDL_RenderFlush(sdl);
    size_t differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            const uint32_t want = (over[i] >> 24) ? over[i] : under[i];
            const uint32_t got = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch)[x];
            differ += got != want;
        }
    EXPECT_EQ(differ, 0u);
    SDL_DestroyTexture(layer);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A renderer handed its picture blends see-through flat colours into it itself: the frame must be
// the one SDL alone draws, with what lies under and over each fill in its place, at the Screen's
// own size and at the half size a headless window draws at.
TEST_F(RenderTest, SeeThroughFlatColoursBlendedIntoThePictureLookAsSdlDrawsThem) {
    MeshRenderer* board = Plane();
    board->texture = "Sprites/UI/Panel";
    Box("Tile", {0.5f, 0.5f, 1}, {1.5f, 0.6f, 1.5f}, {0.9f, 0.8f, 0.3f, 1});
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage(canvas, "Under", {-60, 120}, {150, 90}, {0.2f, 0.9f, 0.4f, 1});
    MakeImage(canvas, "Dim", {0, 0}, {kW, kH}, {0, 0, 0, 0.7f});
    ui::Image* pictured = MakeImage(canvas, "Over the dim", {40, -100}, {96, 64}, {1, 1, 1, 1});
    pictured->sprite.path = "Sprites/UI/Panel";
    pictured->flatColour = false;
    MakeImage(canvas, "Off the left edge", {-170.3f, 33.7f}, {81.5f, 47.25f},
              {0.9f, 0.2f, 0.1f, 0.35f});
    MakeImage(canvas, "Thinner than a pixel", {90.2f, -20}, {0.4f, 200}, {1, 1, 1, 0.5f});
    MakeImage(canvas, "Turned", {-80, -200}, {70, 40}, {0.3f, 0.3f, 1, 0.6f})
        ->transform()
        .SetLocalEulerAngles({0, 0, 30});
    ui::Image* view = MakeImage(canvas, "Masked", {100, 220}, {80, 80}, {1, 1, 0, 0.4f});
    view->gameObject().AddComponent<ui::RectMask2D>();
    MakeImage(canvas, "Clipped", {0, 0}, {200, 30}, {0, 1, 1, 0.5f})
        ->transform()
        .SetParent(&view->transform(), false);
    GameObject* label = GameObject::CreateUI("Label", &canvas->transform());
    label->rectTransform()->SetSizeDelta({300, 60});
    label->AddComponent<ui::Text>()->text = "Over the dim";
    Step();
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale == 1 ? "at the Screen's size" : "at half size");
        const int w = static_cast<int>(kW * scale), h = static_cast<int>(kH * scale);
        Offscreen sdlAlone(w, h), own(w, h, true);
        ASSERT_TRUE(sdlAlone.renderer && own.renderer);
        for (int frame = 0; frame < 2; ++frame) {  // the second with the pictures scaled once
            sdlAlone.renderer->DrawFrame();
            own.renderer->DrawFrame();
            const std::vector<uint32_t> a = sdlAlone.Pixels(), b = own.Pixels();
            size_t differ = 0;
            for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
            EXPECT_EQ(differ, 0u) << "frame " << frame;
        }
    }
}

// A large face goes to the renderer in cells; they meet without a line of other pixels.
TEST_F(RenderTest, LargeFaceShowsNoSeamsBetweenItsCells) {
    MeshRenderer* board = Box("Board", {0, 0, 0}, {4, 0.2f, 4}, kPlane);
    Step();
    const Rect r = TopFace(*board);
    ASSERT_GT(r.width, 100);
    const Rgba8 middle = At(r, 0.5f, 0.5f);
    int off = 0;
    for (float u = 0.3f; u <= 0.7f; u += 0.5f / r.width)
        for (float v : {0.4f, 0.5f, 0.6f}) off += !Near(At(r, u, v), middle, 4);
    for (float v = 0.3f; v <= 0.7f; v += 0.5f / r.height)
        for (float u : {0.4f, 0.5f, 0.6f}) off += !Near(At(r, u, v), middle, 4);
    EXPECT_EQ(off, 0);
}

// Cells of a face seen square-on meet its edges on the same pixel rows and columns as the
// whole face would: no steps where cells join. The offsets move the corners through fractions
// of a pixel, where drawing one cell as a rectangle and the next as triangles rounds apart.
TEST_F(RenderTest, CellsOfAFaceKeepItsEdgesStraight) {
    const Color kTile{0.9f, 0.85f, 0.7f, 1};
    for (int step = 0; step < 24; ++step) {
        const float shift = 0.013f * static_cast<float>(step);
        SCOPED_TRACE(shift);
        MeshRenderer* tile =
            Box("Tile", {-0.4f + shift, 0.4f, 0.3f - shift}, {1.9f + shift, 0.6f, 1.7f}, kTile);
        Step();
        const Rect r = TopFace(*tile);
        ASSERT_GT(r.width, 60);
        ASSERT_GT(r.height, 60);
        const Rgba8 face = At(r, 0.5f, 0.5f);
        auto on = [&](int x, int y) {
            return Near(window->PixelAt({x + 0.5f, y + 0.5f}), face, 4) ? 1 : 0;
        };
        const int x0 = static_cast<int>(r.x), x1 = static_cast<int>(r.x + r.width);
        const int y0 = static_cast<int>(r.y), y1 = static_cast<int>(r.y + r.height);
        // The run of face pixels in every column and every row away from the corners.
        std::set<int> tall, wide;
        for (int x = x0 + 3; x < x1 - 3; ++x) {
            int n = 0;
            for (int y = y0 - 3; y <= y1 + 3; ++y) n += on(x, y);
            tall.insert(n);
        }
        for (int y = y0 + 3; y < y1 - 3; ++y) {
            int n = 0;
            for (int x = x0 - 3; x <= x1 + 3; ++x) n += on(x, y);
            wide.insert(n);
        }
        EXPECT_EQ(tall.size(), 1u) << *tall.begin() << " to " << *tall.rbegin() << " rows";
        EXPECT_EQ(wide.size(), 1u) << *wide.begin() << " to " << *wide.rbegin() << " columns";
        EXPECT_NEAR(*tall.begin(), r.height, 1.0f);
        EXPECT_NEAR(*wide.begin(), r.width, 1.0f);
        GameObject::DestroyImmediate(&tile->gameObject());
    }
}

TEST_F(RenderTest, BoxFaceShowsItsPictureOverItsColour) {
    // The generated panel: near-white, with transparent rounded corners.
    MeshRenderer* pictured = Box("Pictured", {-1.1f, 0.4f, 0}, {2, 0.6f, 2}, {0, 1, 0, 1});
    pictured->texture = "Sprites/UI/Panel";
    MeshRenderer* missing = Box("Missing", {1.1f, 0.4f, 0}, {2, 0.6f, 2}, {0, 1, 0, 1});
    missing->texture = "Sprites/UI/NoSuchPicture";
    Step();
    Rgba8 centre = At(TopFace(*pictured), 0.5f, 0.5f);
    EXPECT_GT(centre.r, 230);
    EXPECT_GT(centre.b, 230);
    // Where the picture is transparent the box's colour shows.
    EXPECT_TRUE(Near(At(TopFace(*pictured), 0.03f, 0.03f), Bytes({0, 1, 0, 1})));
    EXPECT_TRUE(Near(At(TopFace(*missing), 0.5f, 0.5f), Bytes({0, 1, 0, 1})));
    EXPECT_TRUE(Logged("no picture at"));

    // A see-through box lets the background show through its colour.
    pictured->color.a = 0.5f;
    Step();
    Rgba8 half =
        Bytes({kBackground.r * 0.5f, 0.5f + kBackground.g * 0.5f, kBackground.b * 0.5f, 1});
    EXPECT_TRUE(Near(At(TopFace(*pictured), 0.03f, 0.03f), half));

    // A picture-only box draws no colour at all: the background shows through the picture's
    // transparent corner and around it, where its side faces would be.
    pictured->color = {0, 1, 0, 1};
    pictured->pictureOnly = true;
    Step();
    EXPECT_TRUE(Near(At(TopFace(*pictured), 0.03f, 0.03f), Bytes(kBackground)));
    centre = At(TopFace(*pictured), 0.5f, 0.5f);
    EXPECT_GT(centre.r, 230);
    EXPECT_GT(centre.b, 230);

    // Its untextured faces are not drawn either: a tall one off the middle shows its side.
    MeshRenderer* stand = Box("Stand", {-1.5f, 1.5f, 3}, {0.6f, 3, 0.6f}, {0, 1, 0, 1});
    stand->texture = "Sprites/UI/Panel";
    Step();
    const Vec3 side = camera->WorldToScreenPoint({-1.2f, 1.5f, 3});
    const Rgba8 shaded = window->PixelAt({side.x, side.y});  // green, in the side's shade
    EXPECT_GT(shaded.g, 60);
    EXPECT_LT(shaded.r + shaded.b, 20);
    stand->pictureOnly = true;
    Step();
    EXPECT_TRUE(Near(window->PixelAt({side.x, side.y}), Bytes(kBackground)));
}

// A face whose sides differ, asked to, shows the middle of its picture at the picture's own
// proportions, where it would otherwise show the whole picture squashed into it. The picture has
// blue top and bottom rows and a red band across its middle.
TEST_F(RenderTest, ANarrowFaceShowsThePicturesMiddleUnsquashedWhenAskedTo) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    for (const SDL_Rect& blue : {SDL_Rect{0, 0, 64, 8}, SDL_Rect{0, 56, 64, 8}})
        SDL_FillRect(s, &blue, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    const SDL_Rect band{0, 28, 64, 8};
    SDL_FillRect(s, &band, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    const std::string path = (std::filesystem::path(Files::DataFolder()) / "bands.png").string();
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);

    // The top face is three units wide and 0.9 deep, as a tile's rim.
    MeshRenderer* rim = Box("Rim", {0, 0.4f, 0}, {3, 0.5f, 0.9f}, {0, 1, 0, 1});
    rim->texture = path;
    const auto blue = [](Rgba8 p) { return p.b > 200 && p.r < 60 && p.g < 60; };
    const auto red = [](Rgba8 p) { return p.r > 200 && p.g < 60 && p.b < 60; };
    for (bool crop : {false, true}) {
        SCOPED_TRACE(crop ? "cropped" : "squashed");
        rim->cropPictureToFace = crop;
        Step();
        const Rect face = TopFace(*rim);
        EXPECT_TRUE(red(At(face, 0.5f, 0.5f))) << "the middle band is not in the middle";
        for (float u : {0.1f, 0.5f, 0.9f})
            for (float v : {0.04f, 0.96f})
                EXPECT_EQ(blue(At(face, u, v)), !crop) << "at " << u << ", " << v;
    }
}

TEST_F(RenderTest, UiImagesDrawOverTheSceneInCanvasOrder) {
    Plane();
    GameObject* front = MakeCanvas("Front", 5);  // made first, drawn last
    GameObject* back = MakeCanvas("Back", 0);
    ui::Image* top = MakeImage(front, "Top", {0, 0}, {100, 100}, {1, 0.5f, 0, 1});
    ui::Image* under = MakeImage(back, "Under", {40, 0}, {100, 100}, {0, 1, 1, 1});
    ui::Image* later = MakeImage(back, "Later", {-120, 200}, {60, 60}, {1, 1, 0, 1});
    ui::Image* earlier = MakeImage(back, "Earlier", {-100, 200}, {60, 60}, {0, 0, 0, 1});
    // Hierarchy order within a canvas: the later sibling is drawn over the earlier.
    earlier->transform().SetAsFirstSibling();
    Step();

    Rect t = ScreenRect(*top), u = ScreenRect(*under);
    EXPECT_TRUE(Near(window->PixelAt({t.x + 70, t.y + 50}), Bytes(top->color)));
    EXPECT_TRUE(Near(window->PixelAt({u.x + 90, u.y + 50}), Bytes(under->color)));
    Rect l = ScreenRect(*later);
    EXPECT_TRUE(Near(window->PixelAt({l.x + 50, l.y + 30}), Bytes(later->color)));

    // A canvas switched off hides everything under it.
    front->GetComponent<ui::Canvas>()->SetEnabled(false);
    Step();
    EXPECT_TRUE(Near(window->PixelAt({t.x + 70, t.y + 50}), Bytes(under->color)));

    // An image with neither a sprite nor the flat-colour mark draws nothing over what is behind.
    top->flatColour = false;
    front->GetComponent<ui::Canvas>()->SetEnabled(true);
    Step();
    EXPECT_TRUE(Near(window->PixelAt({t.x + 70, t.y + 50}), Bytes(under->color)));
}

// A lesson darkens the level behind a camera-space canvas and shows one box over it through a
// camera stacked on the main one that sees only that box's layer; overlay canvases stay on top.
TEST_F(RenderTest, StackedCameraDrawsItsLayerOverTheMainCamerasCanvases) {
    constexpr int kLessonLayer = 8;
    constexpr Color kShade{0, 0, 0, 1}, kTop{1, 1, 0, 1};
    Plane();
    MeshRenderer* lifted = Box("Lifted", {0, 1, 0}, {1, 0.6f, 1}, {1, 0, 0, 1});
    lifted->gameObject().SetLayer(kLessonLayer);
    MeshRenderer* other = Box("Other", {0, 0.4f, 3}, {1, 0.6f, 1}, {0, 1, 0, 1});
    GameObject* level = MakeCanvas("Level");
    auto* levelCanvas = level->GetComponent<ui::Canvas>();
    levelCanvas->planeDistance = 5;  // nearer than the board
    MakeImage(level, "Shade", {0, 0}, {float(kW), float(kH)}, kShade);
    GameObject* front = MakeCanvas("Front", -5);  // overlay: over every camera, whatever its order
    const ui::Image* top = MakeImage(front, "Top", {0, -150}, {80, 80}, kTop);
    GameObject* lessonGo = GameObject::Create("Lesson Camera", &camera->transform());
    auto* lesson = lessonGo->AddComponent<Camera>();
    lesson->depth = camera->depth + 1;
    lesson->cullingMask = 1u << kLessonLayer;

    const Rect l = TopFace(*lifted), o = TopFace(*other);
    const Rect t = ScreenRect(*top);
    const struct {
        const char* name;
        ui::RenderMode mode;
        bool lessonOn;
        float lessonDepth;
        Color lifted;
    } cases[] = {
        {"camera-space shade under the stacked camera",
         ui::RenderMode::ScreenSpaceCamera,
         true,
         1,
         {1, 0, 0, 1}},
        {"stacked camera off", ui::RenderMode::ScreenSpaceCamera, false, 1, kShade},
        {"a camera below the main one stacks nothing", ui::RenderMode::ScreenSpaceCamera, true, -1,
         kShade},
        {"overlay shade over every camera", ui::RenderMode::ScreenSpaceOverlay, true, 1, kShade},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        levelCanvas->renderMode = c.mode;
        lesson->SetEnabled(c.lessonOn);
        lesson->depth = camera->depth + c.lessonDepth;
        Step();
        EXPECT_TRUE(Near(At(l, 0.5f, 0.5f), Bytes(c.lifted)));
        EXPECT_TRUE(Near(At(o, 0.5f, 0.5f), Bytes(kShade)));
        // Overlay canvases sort among themselves: the shade's higher order covers the top one.
        EXPECT_TRUE(Near(At(t, 0.5f, 0.5f),
                         Bytes(c.mode == ui::RenderMode::ScreenSpaceCamera ? kTop : kShade)));
    }
}

// A whole-screen picture on a camera canvas beyond the board shows where no box is and the
// boxes cover it; a see-through box lets it through; one nearer than the boxes covers them.
TEST_F(RenderTest, CameraCanvasBeyondTheSceneShowsBehindIt) {
    constexpr Color kPicture{0.9f, 0.6f, 0.1f, 1}, kBoxColor{0, 0.8f, 0, 1};
    const MeshRenderer* solid = Box("Solid", {-1.5f, 0.4f, 0}, {1, 0.6f, 1}, kBoxColor);
    const MeshRenderer* glass = Box("Glass", {1.5f, 0.4f, 0}, {1, 0.6f, 1}, {0, 0, 1, 0.5f});
    GameObject* back = MakeCanvas("Back", -10);
    auto* backCanvas = back->GetComponent<ui::Canvas>();
    backCanvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
    backCanvas->worldCamera = camera;
    MakeImage(back, "Picture", {0, 0}, {float(kW), float(kH)}, kPicture);
    const Rect s = TopFace(*solid), g = TopFace(*glass);
    // Top faces are lit fully, so they show their own colours; half the glass's blue over the
    // picture.
    const Rgba8 glassOverPicture{static_cast<uint8_t>(std::lround(0.9f * 255 * 0.5f)),
                                 static_cast<uint8_t>(std::lround(0.6f * 255 * 0.5f)),
                                 static_cast<uint8_t>(std::lround((0.1f * 0.5f + 0.5f) * 255)),
                                 255};
    const struct {
        const char* name;
        float planeDistance;
        bool behind;
    } cases[] = {
        {"beyond the boxes", 100, true},
        {"nearer than the boxes", 5, false},
        {"beyond again: the kept 3D layer is drawn anew", 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backCanvas->planeDistance = c.planeDistance;
        Step();
        EXPECT_TRUE(Near(window->PixelAt({10, 10}), Bytes(kPicture)));
        EXPECT_TRUE(Near(At(s, 0.5f, 0.5f), c.behind ? Bytes(kBoxColor) : Bytes(kPicture)));
        EXPECT_TRUE(Near(At(g, 0.5f, 0.5f), c.behind ? glassOverPicture : Bytes(kPicture), 6));
    }
    // Without the canvas the camera's background shows again.
    back->SetActive(false);
    Step();
    EXPECT_TRUE(Near(window->PixelAt({10, 10}), Bytes(kBackground)));
    EXPECT_TRUE(Near(At(s, 0.5f, 0.5f), Bytes(kBoxColor)));
}

TEST_F(RenderTest, RectMaskClipsWhatIsUnderItToItsRect) {
    GameObject* canvas = MakeCanvas("Canvas");
    ui::Image* view = MakeImage(canvas, "View", {0, 0}, {200, 200}, {0, 0, 1, 1});
    auto* viewMask = view->gameObject().AddComponent<ui::RectMask2D>();
    // A tall child that runs out of the view above and below it.
    ui::Image* tall = MakeImage(canvas, "Tall", {-20, 0}, {160, 600}, {1, 0, 0, 1});
    tall->transform().SetParent(&view->transform(), false);
    // A wide one under a second mask over the view's right half: clipped by both.
    GameObject* inner = GameObject::CreateUI("Inner", &view->transform());
    inner->rectTransform()->SetSizeDelta({100, 600});
    inner->rectTransform()->SetAnchoredPosition({50, 0});
    auto* innerMask = inner->AddComponent<ui::RectMask2D>();
    ui::Image* wide = MakeImage(canvas, "Wide", {0, 0}, {400, 100}, {0, 1, 0, 1});
    wide->transform().SetParent(&inner->transform(), false);
    Step();

    const Rect v = ScreenRect(*view);
    const float midY = v.y + 100;
    EXPECT_TRUE(Near(window->PixelAt({v.x + 30, midY + 80}), Bytes(tall->color)))
        << "inside the view";
    EXPECT_TRUE(Near(window->PixelAt({v.x + 30, v.y + 230}), Bytes(kBackground)))
        << "above the view";
    EXPECT_TRUE(Near(window->PixelAt({v.x + 30, v.y - 30}), Bytes(kBackground)))
        << "below the view";
    EXPECT_TRUE(Near(window->PixelAt({v.x + 150, midY}), Bytes(wide->color)));
    EXPECT_TRUE(Near(window->PixelAt({v.x + 60, midY}), Bytes(tall->color)))
        << "left of the inner mask";
    EXPECT_TRUE(Near(window->PixelAt({v.x + 230, midY}), Bytes(kBackground)))
        << "right of the view";

    // Switched-off masks clip nothing, and the next frame shows it.
    viewMask->SetEnabled(false);
    innerMask->SetEnabled(false);
    Step();
    EXPECT_TRUE(Near(window->PixelAt({v.x + 30, v.y + 230}), Bytes(tall->color)));
    EXPECT_TRUE(Near(window->PixelAt({v.x + 230, midY}), Bytes(wide->color)));
}

TEST_F(RenderTest, UiColourFollowsCanvasGroupAlphaTintAndFill) {
    camera->gameObject().SetActive(false);  // UI alone over black
    GameObject* canvas = MakeCanvas("Canvas");
    struct Case {
        const char* what;
        Vec2 uv;
        bool filled;
    };

    // Alpha: the group's alpha times the colour's, over black.
    GameObject* group = GameObject::CreateUI("Group", &canvas->transform());
    group->AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
    GameObject* faded = GameObject::CreateUI("Faded", &group->transform());
    faded->rectTransform()->SetAnchoredPosition({-100, 200});
    faded->rectTransform()->SetSizeDelta({80, 80});
    faded->AddComponent<ui::Image>()->color = {1, 1, 1, 0.5f};
    faded->GetComponent<ui::Image>()->flatColour = true;

    // Tint: a disabled button shows its disabled colour.
    ui::Image* face = MakeImage(canvas, "Button", {100, 200}, {80, 80}, {1, 1, 1, 1});
    auto* button = face->gameObject().AddComponent<ui::Button>();
    button->SetInteractable(false);

    ui::Image* bar = MakeImage(canvas, "Bar", {-100, 0}, {100, 100}, {1, 0, 0, 1});
    bar->type = ui::ImageType::Filled;
    bar->fillMethod = ui::FillMethod::Horizontal;
    bar->SetFillAmount(0.5f);
    ui::Image* column = MakeImage(canvas, "Column", {100, 0}, {100, 100}, {1, 0, 0, 1});
    column->type = ui::ImageType::Filled;
    column->fillMethod = ui::FillMethod::Vertical;
    column->fillOrigin = 1;  // from the top
    column->SetFillAmount(0.3f);
    ui::Image* dial = MakeImage(canvas, "Dial", {0, -200}, {100, 100}, {1, 0, 0, 1});
    dial->type = ui::ImageType::Filled;
    dial->fillMethod = ui::FillMethod::Radial360;
    dial->fillOrigin = 0;  // from the bottom, clockwise: first the bottom-left quarter
    dial->SetFillAmount(0.25f);
    Step(2);

    Rect f = ScreenRect(*faded->GetComponent<ui::Image>());
    EXPECT_TRUE(Near(window->PixelAt({f.x + 40, f.y + 40}), Bytes({0.25f, 0.25f, 0.25f, 1})));
    Rect b = ScreenRect(*face);
    EXPECT_TRUE(Near(window->PixelAt({b.x + 40, b.y + 40}), Bytes({0.39f, 0.39f, 0.39f, 1})));

    auto check = [&](ui::Image* img, std::initializer_list<Case> cases) {
        Rect r = ScreenRect(*img);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(img->name()) + ": " + c.what);
            Rgba8 px = window->PixelAt({r.x + c.uv.x * r.width, r.y + c.uv.y * r.height});
            EXPECT_TRUE(Near(px, c.filled ? Bytes({1, 0, 0, 1}) : Bytes(Color::Black())));
        }
    };
    check(bar, {{"left", {0.25f, 0.5f}, true}, {"right", {0.75f, 0.5f}, false}});
    check(column, {{"top", {0.5f, 0.85f}, true}, {"bottom", {0.5f, 0.4f}, false}});
    check(dial, {{"bottom left", {0.3f, 0.2f}, true},
                 {"bottom right", {0.7f, 0.2f}, false},
                 {"top left", {0.3f, 0.8f}, false},
                 {"top right", {0.7f, 0.8f}, false}});
    dial->SetFillAmount(0.6f);
    Step();
    check(dial, {{"top left", {0.3f, 0.8f}, true},
                 {"top right past half", {0.6f, 0.9f}, true},
                 {"bottom right", {0.7f, 0.2f}, false}});
}

// A picture of four quarters drawn as a UI image: upright, faded, tinted and mirrored either
// way, each quarter must land where the picture has it (a copy that lost a mirroring, or
// blended an opaque picture, shows the wrong colour there).
TEST_F(RenderTest, UiPictureKeepsItsQuartersWhereverAndHoweverItIsDrawn) {
    camera->gameObject().SetActive(false);  // UI alone over black
    const auto file = std::filesystem::path(::testing::TempDir()) / "tessera_quarters.png";
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(s);
        const uint32_t quarter[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                     0xFFFFFFFF};  // TL TR BL BR
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                    quarter[(y >= 4) * 2 + (x >= 4)];
        ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
    GameObject* canvas = MakeCanvas("Canvas");
    ui::Image* img = MakeImage(canvas, "Picture", {0, 0}, {200, 200}, white);
    img->flatColour = false;
    img->sprite.path = file.string();
    auto scaled = [](Color c, float k) { return Color{c.r * k, c.g * k, c.b * k, 1}; };
    struct Case {
        const char* what;
        Color color;
        Vec3 scale;
        Color tl, tr, bl, br;  // on the screen
        float turn = 0;        // degrees about the screen's normal, anticlockwise
    };
    const Case cases[] = {
        {"upright", white, {1, 1, 1}, red, green, blue, white},
        {"half faded over black",
         {1, 1, 1, 0.5f},
         {1, 1, 1},
         scaled(red, 0.5f),
         scaled(green, 0.5f),
         scaled(blue, 0.5f),
         scaled(white, 0.5f)},
        {"tinted",
         {1, 0.5f, 0.5f, 1},
         {1, 1, 1},
         red,
         scaled(green, 0.5f),
         scaled(blue, 0.5f),
         {1, 0.5f, 0.5f, 1}},
        {"mirrored left to right", white, {-1, 1, 1}, green, red, white, blue},
        {"upside down", white, {1, -1, 1}, blue, white, red, green},
        {"turned a quarter anticlockwise", white, {1, 1, 1}, green, white, red, blue, 90},
        {"turned a quarter clockwise", white, {1, 1, 1}, blue, red, white, green, -90},
        {"turned half round", white, {1, 1, 1}, white, blue, green, red, 180},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        img->color = k.color;
        img->transform().SetLocalScale(k.scale);
        img->transform().SetLocalEulerAngles({0, 0, k.turn});
        Step();
        const Vec2 centre{kW / 2.0f, kH / 2.0f};
        // PixelAt takes screen points, y up.
        EXPECT_TRUE(Near(window->PixelAt({centre.x - 50, centre.y + 50}), Bytes(k.tl)));
        EXPECT_TRUE(Near(window->PixelAt({centre.x + 50, centre.y + 50}), Bytes(k.tr)));
        EXPECT_TRUE(Near(window->PixelAt({centre.x - 50, centre.y - 50}), Bytes(k.bl)));
        EXPECT_TRUE(Near(window->PixelAt({centre.x + 50, centre.y - 50}), Bytes(k.br)));
    }
    std::filesystem::remove(file);
}

// Pixels of a PNG, for scanning larger areas than PixelAt is meant for.
struct Picture {
    explicit Picture(const std::string& path) {
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            surface = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(s);
        }
    }
    ~Picture() {
        if (surface) SDL_FreeSurface(surface);
    }
    // Top-left origin, like the file.
    Rgba8 At(int x, int y) const {
        auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    SDL_Surface* surface = nullptr;
};

// The Screen knows the scale its picture is drawn at, as SDL fits it into the window: the
// screen drawn whole (white over the dark background) spans that many pixels across and down,
// whichever side of the window is the tight one. Without a window the scale is 1.
TEST_F(RenderTest, TheScreenKnowsTheScaleItsPictureIsDrawnAt) {
    camera->gameObject().SetActive(false);
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage(canvas, "Whole", {0, 0}, {kW, kH}, {1, 1, 1, 1});
    struct Case {
        int width, height;
        float scale;
    };
    const auto dir = std::filesystem::path(::testing::TempDir());
    for (const Case& c : {Case{kW, kH, 1}, Case{kW / 2, kH / 2, 0.5f}, Case{300, 640, 300.0f / kW},
                          Case{360, 500, 500.0f / kH}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        window = Window::Open(engine(), {.headless = true, .width = c.width, .height = c.height});
        ASSERT_TRUE(window);
        EXPECT_FLOAT_EQ(Screen::DrawnScale(), c.scale);
        window->Draw();
        const std::string shot = (dir / "tessera_drawn_scale.png").string();
        ASSERT_TRUE(window->Screenshot(shot));
        const Picture pic(shot);
        ASSERT_TRUE(pic.surface);
        int across = 0, down = 0;
        for (int x = 0; x < pic.surface->w; ++x) across += pic.At(x, pic.surface->h / 2).r > 200;
        for (int y = 0; y < pic.surface->h; ++y) down += pic.At(pic.surface->w / 2, y).r > 200;
        EXPECT_NEAR(across, kW * c.scale, 1);
        EXPECT_NEAR(down, kH * c.scale, 1);
    }
    window.reset();
    EXPECT_EQ(Screen::DrawnScale(), 1) << "nothing draws the screen";
}

// A UI picture drawn at the same size frame after frame is scaled once and then copied: the
// copies must land on the same pixels as the first frame's scaled drawing, on a window of half
// the Screen's size (as the front end's) and at a position off the pixel grid. (SDL's scaling
// and plain copies round a blend apart by one.)
TEST_F(RenderTest, UiPictureScaledOnceLooksTheSameEveryFrame) {
    camera->gameObject().SetActive(false);
    window = Window::Open(engine(), {.headless = true, .width = kW / 2, .height = kH / 2});
    ASSERT_TRUE(window);
    const auto dir = std::filesystem::path(::testing::TempDir());
    const auto file = dir / "tessera_texels.png";
    {
        // Every texel its own colour, half of them half see-through, so a shift shows.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(s);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                    ((x + y) % 2 ? 0x80000000u : 0xFF000000u) | uint32_t(x * 36) << 16 |
                    uint32_t(y * 60) << 8 | uint32_t((x * y * 9) & 0xFF);
        ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage(canvas, "Under", {0, 0}, {300, 300}, {0.2f, 0.6f, 0.3f, 1});
    ui::Image* img = MakeImage(canvas, "Picture", {-13.3f, 21.7f}, {171, 117}, {1, 1, 1, 1});
    img->flatColour = false;
    img->sprite.path = file.string();
    std::vector<std::string> shots;
    for (int frame = 0; frame < 3; ++frame) {
        shots.push_back((dir / ("tessera_scaled_" + std::to_string(frame) + ".png")).string());
        window->Draw();
        ASSERT_TRUE(window->Screenshot(shots.back()));
    }
    const Picture first(shots[0]);
    ASSERT_TRUE(first.surface);
    for (size_t k = 1; k < shots.size(); ++k) {
        SCOPED_TRACE(k);
        const Picture later(shots[k]);
        ASSERT_TRUE(later.surface);
        int differ = 0;
        for (int y = 0; y < first.surface->h; ++y)
            for (int x = 0; x < first.surface->w; ++x)
                differ += !Near(first.At(x, y), later.At(x, y), 2);
        EXPECT_EQ(differ, 0);
    }
    if (!HasFailure())
        for (const std::string& shot : shots) std::filesystem::remove(shot);
    std::filesystem::remove(file);
}

TEST_F(RenderTest, TextIsDrawnAlignedWithItsTagsStrippedAndColouredByThem) {
    camera->gameObject().SetActive(false);
    GameObject* canvas = MakeCanvas("Canvas");
    auto makeText = [&](const char* name, float y, const char* s, ui::TextAnchor a) {
        GameObject* go = GameObject::CreateUI(name, &canvas->transform());
        go->rectTransform()->SetAnchoredPosition({0, y});
        go->rectTransform()->SetSizeDelta({300, 60});
        auto* t = go->AddComponent<ui::Text>();
        t->text = s;
        t->fontSize = 40;
        t->alignment = a;
        t->color = {1, 1, 0, 1};
        return t;
    };
    std::vector<ui::Text*> texts{
        makeText("Plain", 200, "Hi", ui::TextAnchor::MiddleCenter),
        makeText("Tagged", 100, "<b><color=#ff0000>Hi</color></b>", ui::TextAnchor::MiddleCenter),
        makeText("Left", 0, "Hi", ui::TextAnchor::MiddleLeft),
        makeText("Right", -100, "Hi", ui::TextAnchor::MiddleRight),
        makeText("Mixed", -200, "Hi <color=#FF0000>Hi</color> Hi", ui::TextAnchor::MiddleCenter),
    };
    Step();
    auto path = (dataFolder / "text.png").string();
    ASSERT_TRUE(window->Screenshot(path));
    Picture pic(path);
    ASSERT_NE(pic.surface, nullptr);

    // The horizontal extents of the label's own yellow, of red and of either, inside each
    // text's rect.
    struct Extent {
        int x0 = 1 << 30, x1 = -1;
        void Add(int x) { x0 = std::min(x0, x), x1 = std::max(x1, x); }
        bool Empty() const { return x1 < x0; }
    };
    struct Ink {
        Extent yellow, red, any;
    };
    std::vector<Ink> ink;
    for (ui::Text* t : texts) {
        Rect r = ScreenRect(*t);
        Ink e;
        for (int y = int(kH - r.y - r.height); y < int(kH - r.y); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x) {
                Rgba8 p = pic.At(x, y);
                const bool yellow = p.r > 200 && p.g > 200 && p.b < 60;
                const bool red = p.r > 200 && p.g < 60 && p.b < 60;
                if (yellow) e.yellow.Add(x);
                if (red) e.red.Add(x);
                if (yellow || red) e.any.Add(x);
            }
        ASSERT_FALSE(e.any.Empty()) << t->name() << " drew nothing";
        ink.push_back(e);
    }
    std::vector<Extent> ext;
    for (const Ink& e : ink) ext.push_back(e.any);
    // Tags are not drawn: the tagged text is exactly as wide as the plain one, at the same place,
    // and its colour tag colours it.
    EXPECT_EQ(ext[1].x0, ext[0].x0);
    EXPECT_EQ(ext[1].x1, ext[0].x1);
    EXPECT_TRUE(ink[1].yellow.Empty()) << "the colour tag's text kept the label's colour";
    EXPECT_FALSE(ink[1].red.Empty());
    // Only the tagged middle word is red; the words either side keep the label's colour.
    ASSERT_FALSE(ink[4].red.Empty()) << "the tagged word is not red";
    EXPECT_LT(ink[4].yellow.x0, ink[4].red.x0);
    EXPECT_GT(ink[4].yellow.x1, ink[4].red.x1);
    const Rect mixed = ScreenRect(*texts[4]);
    EXPECT_NEAR((ink[4].red.x0 + ink[4].red.x1) / 2.0f, mixed.x + mixed.width / 2, 3)
        << "the line is centred as a whole";
    for (int x = ink[4].red.x0; x <= ink[4].red.x1; ++x)
        for (int y = int(kH - mixed.y - mixed.height); y < int(kH - mixed.y); ++y) {
            const Rgba8 p = pic.At(x, y);
            ASSERT_FALSE(p.r > 200 && p.g > 200 && p.b < 60) << "yellow inside the red word";
        }
    Rect box = ScreenRect(*texts[0]);
    float mid = box.x + box.width / 2;
    EXPECT_NEAR((ext[0].x0 + ext[0].x1) / 2.0f, mid, 3);
    EXPECT_LT(ext[2].x1, mid);  // left aligned
    EXPECT_LT(ext[2].x0, box.x + 10);
    EXPECT_GT(ext[3].x0, mid);  // right aligned
    EXPECT_GT(ext[3].x1, box.x + box.width - 10);
}

TEST_F(RenderTest, ALabelShrunkToNothingDrawsNoSpeck) {
    camera->gameObject().SetActive(false);
    GameObject* canvas = MakeCanvas("Canvas");
    struct Case {
        float scale;
        bool drawn;
    } cases[] = {{1, true}, {0.5f, true}, {0.001f, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        GameObject* go = GameObject::CreateUI("Caption", &canvas->transform());
        go->rectTransform()->SetSizeDelta({200, 60});
        go->transform().SetLocalScale({c.scale, c.scale, 1});
        auto* t = go->AddComponent<ui::Text>();
        t->text = "Home";
        t->fontSize = 40;
        t->alignment = ui::TextAnchor::MiddleCenter;
        t->color = {1, 1, 0, 1};
        Step();
        auto path = (dataFolder / "shrunk.png").string();
        ASSERT_TRUE(window->Screenshot(path));
        Picture pic(path);
        ASSERT_NE(pic.surface, nullptr);
        // The label's full-size box around the screen's middle, where its letters would be.
        int inked = 0;
        for (int y = kH / 2 - 30; y < kH / 2 + 30; ++y)
            for (int x = kW / 2 - 100; x < kW / 2 + 100; ++x) {
                const Rgba8 p = pic.At(x, y);
                inked += p.r > 120 && p.g > 120 && p.b < 100;
            }
        EXPECT_EQ(inked > 0, c.drawn) << inked << " yellow pixels";
        GameObject::Destroy(go);
        Step();
    }
}

// A typewriter hides its label (alpha 0) and reveals the letters one by one through the mesh's
// colours; only pushed colours show.
TEST_F(RenderTest, TextMeshColoursDrawTheRevealedLettersOfAHiddenLabel) {
    camera->gameObject().SetActive(false);
    GameObject* canvas = MakeCanvas("Canvas");
    auto makeText = [&](const char* name, float y, float alpha) {
        GameObject* go = GameObject::CreateUI(name, &canvas->transform());
        go->rectTransform()->SetAnchoredPosition({0, y});
        go->rectTransform()->SetSizeDelta({300, 60});
        auto* t = go->AddComponent<ui::Text>();
        t->text = "HHHH";
        t->fontSize = 40;
        t->alignment = ui::TextAnchor::MiddleLeft;
        t->color = {1, 1, 0, alpha};
        return t;
    };
    const std::vector<ui::Text*> texts{
        makeText("Plain", 200, 1),
        makeText("Half", 100, 0),
        makeText("Untouched", 0, 1),
        makeText("Unpushed", -100, 0),
    };
    auto paint = [](ui::Text& label, int characters, Color32 c, bool push) {
        ui::TextMesh& mesh = ui::TextMesh::Of(label);
        ui::TextMesh::TextInfo& info = mesh.textInfo();
        for (int i = 0; i < characters; ++i) {
            const auto& ch = info.characters[static_cast<size_t>(i)];
            auto& buffer = info.colors[static_cast<size_t>(ch.materialIndex)];
            std::fill_n(buffer.begin() + ch.vertexIndex, 4, c);
        }
        if (push) mesh.UpdateVertexColors();
    };
    const Color32 red{255, 0, 0, 255};
    paint(*texts[1], 2, red, true);
    paint(*texts[2], 0, red, true);
    paint(*texts[3], 4, red, false);
    Step();
    auto path = (dataFolder / "text_mesh.png").string();
    ASSERT_TRUE(window->Screenshot(path));
    Picture pic(path);
    ASSERT_NE(pic.surface, nullptr);

    struct Extent {
        int x0 = 1 << 30, x1 = -1;
        void Add(int x) { x0 = std::min(x0, x), x1 = std::max(x1, x); }
        bool Empty() const { return x1 < x0; }
    };
    struct Ink {
        Extent yellow, red, any;
    };
    std::vector<Ink> ink;
    for (ui::Text* t : texts) {
        Rect r = ScreenRect(*t);
        Ink e;
        for (int y = int(kH - r.y - r.height); y < int(kH - r.y); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x) {
                Rgba8 p = pic.At(x, y);
                if (p.r > 200 && p.g > 200 && p.b < 60) e.yellow.Add(x), e.any.Add(x);
                if (p.r > 200 && p.g < 60 && p.b < 60) e.red.Add(x), e.any.Add(x);
            }
        ink.push_back(e);
    }
    const Extent plain = ink[0].yellow;
    ASSERT_FALSE(plain.Empty());
    // The two revealed letters, red, where the label's first two letters stand; the rest hidden.
    ASSERT_FALSE(ink[1].red.Empty()) << "the revealed letters are not drawn";
    EXPECT_TRUE(ink[1].yellow.Empty());
    EXPECT_NEAR(ink[1].red.x0, plain.x0, 1);
    const int mid = (plain.x0 + plain.x1) / 2;
    EXPECT_LT(ink[1].red.x1, mid + 2) << "a hidden letter is drawn";
    EXPECT_GT(ink[1].red.x1, (plain.x0 + mid) / 2);
    // A mesh left as laid out draws the label as it is.
    EXPECT_TRUE(ink[2].red.Empty());
    EXPECT_NEAR(ink[2].yellow.x0, plain.x0, 1);
    EXPECT_NEAR(ink[2].yellow.x1, plain.x1, 1);
    // Colours edited but not pushed are not drawn yet.
    EXPECT_TRUE(ink[3].any.Empty());
}

TEST_F(RenderTest, TextDrawsItsIconsInlineAtTheLineHeightAndWrapsThemLikeLetters) {
    camera->gameObject().SetActive(false);
    const auto icon = std::filesystem::path(::testing::TempDir()) / "tessera_inline_icon.png";
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(s);
        SDL_FillRect(s, nullptr, 0xFF00FF00);
        ASSERT_EQ(IMG_SavePNG(s, icon.string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    auto icons = std::make_shared<ui::SpriteAsset>();
    icons->sprites["G"] = {icon.string(), {}};
    GameObject* canvas = MakeCanvas("Canvas");
    auto makeText = [&](const char* name, Vec2 at, Vec2 size, const char* s, ui::TextAnchor a) {
        GameObject* go = GameObject::CreateUI(name, &canvas->transform());
        go->rectTransform()->SetAnchoredPosition(at);
        go->rectTransform()->SetSizeDelta(size);
        auto* t = go->AddComponent<ui::Text>();
        t->text = s;
        t->fontSize = 40;
        t->alignment = a;
        t->color = {1, 1, 0, 1};
        t->spriteAsset = icons;
        return t;
    };
    const auto centre = ui::TextAnchor::MiddleCenter;
    std::vector<ui::Text*> texts{
        makeText("Icon", {0, 220}, {300, 60}, "Hi <sprite name=G> Hi", centre),
        makeText("Unknown", {0, 120}, {300, 60}, "Hi <sprite name=Nope> Hi", centre),
        makeText("Bare", {0, 20}, {300, 60}, "Hi  Hi", centre),
        makeText("Narrow", {0, -120}, {80, 140}, "Hi <sprite name=G>", ui::TextAnchor::UpperLeft),
        makeText("Alone", {0, -250}, {300, 60}, "<sprite name=G>", centre),
    };
    Step();
    const auto path = (dataFolder / "inline_icons.png").string();
    ASSERT_TRUE(window->Screenshot(path));
    Picture pic(path);
    ASSERT_NE(pic.surface, nullptr);

    // What each text drew in yellow (its letters) and green (the icon), on the picture's rows.
    struct Box {
        int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
        void Add(int x, int y) {
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        bool Empty() const { return x1 < x0; }
    };
    struct Ink {
        Box yellow, green;
    };
    std::vector<Ink> ink;
    for (ui::Text* t : texts) {
        const Rect r = ScreenRect(*t);
        Ink e;
        for (int y = int(kH - r.y - r.height); y < int(kH - r.y); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x) {
                const Rgba8 p = pic.At(x, y);
                if (p.r > 200 && p.g > 200 && p.b < 60) e.yellow.Add(x, y);
                if (p.r < 60 && p.g > 200 && p.b < 60) e.green.Add(x, y);
            }
        ink.push_back(e);
    }
    // Between the words, as high as the line, square as its picture.
    const Ink& inline_ = ink[0];
    ASSERT_FALSE(inline_.green.Empty()) << "the icon is not drawn";
    EXPECT_LT(inline_.yellow.x0, inline_.green.x0);
    EXPECT_GT(inline_.yellow.x1, inline_.green.x1);
    EXPECT_LE(inline_.green.y0, inline_.yellow.y0);
    EXPECT_GE(inline_.green.y1, inline_.yellow.y1);
    const int side = inline_.green.y1 - inline_.green.y0 + 1;
    EXPECT_GE(side, 40);
    EXPECT_LE(side, 60);
    EXPECT_NEAR(inline_.green.x1 - inline_.green.x0 + 1, side, 1);
    // An unknown name leaves nothing of its tag: the line is the bare one.
    EXPECT_TRUE(ink[1].green.Empty());
    EXPECT_EQ(ink[1].yellow.x0, ink[2].yellow.x0);
    EXPECT_EQ(ink[1].yellow.x1, ink[2].yellow.x1);
    // Too wide beside the word, the icon goes to the next line, at its start.
    ASSERT_FALSE(ink[3].green.Empty()) << "the wrapped icon is not drawn";
    EXPECT_GT(ink[3].green.y0, ink[3].yellow.y1);
    EXPECT_LE(ink[3].green.x0, ink[3].yellow.x0 + 3);
    // An icon alone is centred like a word.
    ASSERT_FALSE(ink[4].green.Empty());
    const Rect alone = ScreenRect(*texts[4]);
    EXPECT_NEAR((ink[4].green.x0 + ink[4].green.x1) / 2.0f, alone.x + alone.width / 2, 2);
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheLastFrame) {
    Plane();
    MeshRenderer* box = Box("Box", {0, 0.4f, 0}, {1, 0.6f, 1}, {1, 0, 0, 1});
    GameObject* canvas = MakeCanvas("Canvas");
    ui::Image* img = MakeImage(canvas, "Badge", {0, 250}, {80, 40}, {0, 1, 0, 1});
    Step();
    auto path = (dataFolder / "shot.png").string();
    ASSERT_TRUE(window->Screenshot(path));
    Picture pic(path);
    ASSERT_NE(pic.surface, nullptr);
    EXPECT_EQ(pic.surface->w, kW);
    EXPECT_EQ(pic.surface->h, kH);
    Vec3 c = camera->WorldToScreenPoint(box->transform().position() + Vec3{0, 0.3f, 0});
    EXPECT_TRUE(Near(pic.At(int(c.x), int(kH - c.y)), Bytes({1, 0, 0, 1})));
    Vec2 b = ui::RectTransformUtility::ScreenCenter(*img->rectTransform());
    EXPECT_TRUE(Near(pic.At(int(b.x), int(kH - b.y)), Bytes({0, 1, 0, 1})));
    EXPECT_EQ(pic.At(0, 0).a, 255);

    EXPECT_FALSE(window->Screenshot((dataFolder / "no such folder" / "x.png").string()));
    EXPECT_TRUE(Logged("cannot write the screenshot"));
}

TEST_F(RenderTest, WindowEventsBecomePointerKeysAndQuit) {
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); };
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 40;  // window rows count down from the top
    push(down);
    window->PumpEvents();
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vec3{100, kH - 40, 0}));

    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.x = 120;
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    push(up);
    push(esc);
    window->PumpEvents();
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition().x, 120);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(engine().quitRequested());
    window->PumpEvents();
    EXPECT_TRUE(engine().quitRequested());
}

// Every change the renderer would show draws the frame again; a still picture is drawn once.
TEST_F(RenderTest, OnlyFramesWhosePictureChangedAreDrawn) {
    MeshRenderer* box = Box("Box", {0, 0.4f, 0}, {1, 0.6f, 1}, {1, 0, 0, 1});
    GameObject* canvas = MakeCanvas("Canvas");
    ui::Image* img = MakeImage(canvas, "Panel", {0, 0}, {100, 100}, {0, 1, 0, 1});
    GameObject* label = GameObject::CreateUI("Label", &canvas->transform());
    auto* text = label->AddComponent<ui::Text>();
    text->text = "1";
    GameObject* stackedGo = GameObject::Create("Stacked");
    stackedGo->transform().SetPosition({2, 10, 0});
    stackedGo->transform().SetEulerAngles({90, 0, 0});
    auto* stacked = stackedGo->AddComponent<Camera>();
    stacked->depth = 1;
    stacked->SetEnabled(false);
    ui::TextMesh::Of(*text);
    // A box carried by a parent, and a picture that stretches over its frame: they move with
    // what is above them, with no change of their own.
    GameObject* rig = GameObject::Create("Rig");
    Box("Carried", {1, 0.4f, 1}, {0.5f, 0.5f, 0.5f}, {0, 1, 0, 1})
        ->transform()
        .SetParent(&rig->transform());
    GameObject* frame = GameObject::CreateUI("Frame", &canvas->transform());
    frame->rectTransform()->SetSizeDelta({120, 80});
    auto* frameGroup = frame->AddComponent<ui::CanvasGroup>();
    ui::Image* stretched = MakeImage(frame, "Fill", {0, 0}, {0, 0}, {1, 1, 0, 1});
    stretched->rectTransform()->anchorMin = {0, 0};
    stretched->rectTransform()->anchorMax = {1, 1};
    auto* scaler = canvas->AddComponent<ui::CanvasScaler>();
    Step();
    const struct {
        const char* change;
        std::function<void()> apply;  // empty: nothing changes
        bool drawn;
    } cases[] = {
        {"nothing", {}, false},
        {"a box's colour",
         [&] {
             box->color = {0, 0, 1, 1};
         },
         true},
        {"a box moved",
         [&] {
             box->transform().SetPosition({0.5f, 0.4f, 0});
         },
         true},
        {"a box switched off", [&] { box->SetEnabled(false); }, true},
        {"the camera moved",
         [&] {
             camera->transform().SetPosition({0, 11, 0});
         },
         true},
        {"a picture's fill", [&] { img->SetFillAmount(0.5f); }, true},
        {"a picture's flat-colour mark", [&] { img->flatColour = !img->flatColour; }, true},
        {"a text", [&] { text->text = "2"; }, true},
        {"a letter's colour edited, not pushed",
         [&] {
             auto& colors = ui::TextMesh::Of(*text).textInfo().colors[0];
             std::fill_n(colors.begin(), 4, Color32{255, 0, 0, 255});
         },
         false},
        {"a letter's colour pushed", [&] { ui::TextMesh::Of(*text).UpdateVertexColors(); }, true},
        {"an object hidden", [&] { label->SetActive(false); }, true},
        {"a canvas group faded", [&] { canvas->AddComponent<ui::CanvasGroup>()->alpha = 0.5f; },
         true},
        {"a group under it ignores it", [&] { frameGroup->ignoreParentGroups = true; }, true},
        {"that group switched off", [&] { frameGroup->SetEnabled(false); }, true},
        {"a camera stacked on the main one", [&] { stacked->SetEnabled(true); }, true},
        {"a box's parent moved",
         [&] {
             rig->transform().SetPosition({0.3f, 0, 0});
         },
         true},
        {"a frame's size written straight into its field",
         [&] {
             frame->rectTransform()->sizeDelta = {200, 90};
         },
         true},
        {"a frame's pivot written straight into its field",
         [&] {
             frame->rectTransform()->pivot = {0, 0};
         },
         true},
        {"the canvas's scale", [&] { scaler->scaleFactor = 0.5f; }, true},
        {"nothing again", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const int before = window->framesDrawn();
        if (c.apply) c.apply();
        Step();
        EXPECT_EQ(window->framesDrawn(), before + (c.drawn ? 1 : 0));
    }
    // An uncovered window draws its picture again.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    ASSERT_EQ(SDL_PushEvent(&exposed), 1);
    const int before = window->framesDrawn();
    window->PumpEvents();
    Step();
    EXPECT_EQ(window->framesDrawn(), before + 1);
}

// What a component of the game hears as the window is minimised, left, restored and closed.
TEST_F(RenderTest, WindowEventsSendTheAppToTheBackgroundBeforeAnythingElse) {
    struct Witness : Behaviour {
        std::vector<std::string>* seen = nullptr;
        void OnApplicationPause(bool p) override { seen->push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen->push_back(f ? "focus" : "unfocus"); }
        void OnApplicationQuit() override { seen->push_back("quit"); }
    };
    auto windowEvent = [](uint8_t event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const struct {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<std::string> heard;
        std::vector<bool> told;  // onBackground's calls
    } cases[] = {
        {"minimised and restored",
         {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)},
         {"pause", "unfocus", "resume", "focus"},
         {true, false}},
        {"left and back",
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {"pause", "unfocus", "resume", "focus"},
         {true, false}},
        {"minimised, which also takes the focus: one pause",
         {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
         {"pause", "unfocus"},
         {true}},
        {"restored while another window keeps the focus: still away",
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          windowEvent(SDL_WINDOWEVENT_RESTORED)},
         {"pause", "unfocus"},
         {true}},
        {"closed",
         {windowEvent(SDL_WINDOWEVENT_CLOSE), quit},
         {"pause", "unfocus", "quit"},
         {true}},
        {"quit", {quit}, {"pause", "unfocus", "quit"}, {true}},
        {"closed while minimised",
         {windowEvent(SDL_WINDOWEVENT_MINIMIZED), quit},
         {"pause", "unfocus", "quit"},
         {true}},
    };
    // A window on the screen that has had the focus; SDL hides and shows it while it sets up.
    const std::vector<SDL_Event> shown = {
        windowEvent(SDL_WINDOWEVENT_SHOWN), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
        windowEvent(SDL_WINDOWEVENT_HIDDEN), windowEvent(SDL_WINDOWEVENT_SHOWN),
        windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine and window: each starts in the foreground.
        window.reset();
        EngineFixture::TearDown();
        EngineFixture::SetUp();
        window = Window::Open(engine(), {.headless = true, .width = kW, .height = kH});
        ASSERT_TRUE(window);
        std::vector<std::string> heard;
        GameObject::Create("Witness")->AddComponent<Witness>()->seen = &heard;
        std::vector<bool> told;
        window->onBackground = [&told](bool away) { told.push_back(away); };
        for (SDL_Event e : shown) ASSERT_EQ(SDL_PushEvent(&e), 1);
        window->PumpEvents();
        EXPECT_TRUE(heard.empty()) << "the mapping sends the app nowhere";
        for (SDL_Event e : c.events) ASSERT_EQ(SDL_PushEvent(&e), 1);
        window->PumpEvents();
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(Application::InBackground(), c.told.back());
    }
}

TEST_F(RenderTest, HeadlessRunStepsFramesAndWritesThePicture) {
    window.reset();  // RunHeadless opens its own
    Box("Box", {0, 0.4f, 0}, {1, 0.6f, 1}, {1, 0, 0, 1});
    auto path = (dataFolder / "run.png").string();
    int64_t before = engine().clock.frame;
    EXPECT_EQ(RunHeadless(engine(), 3, path), 0);
    EXPECT_EQ(engine().clock.frame, before + 3);
    Picture pic(path);
    ASSERT_NE(pic.surface, nullptr);
    // The picture has the front end's own size, with the Screen scaled to fit.
    EXPECT_EQ(pic.surface->w, WindowOptions::kHeadlessWidth);
    EXPECT_EQ(pic.surface->h, WindowOptions::kHeadlessHeight);
    EXPECT_TRUE(Near(pic.At(pic.surface->w / 2, pic.surface->h / 2), Bytes({1, 0, 0, 1})));
    EXPECT_EQ(RunHeadless(engine(), 1, (dataFolder / "missing" / "x.png").string()), 1);
}

}  // namespace
