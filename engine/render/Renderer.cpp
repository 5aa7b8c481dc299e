#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraList.h"
#include "engine/render/Coverage.h"
#include "engine/render/DrawnState.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RectFill.h"
#include "engine/render/SpanFill.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Image.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

// std::lround for 0 <= v <= 255, inline: a face's picture is baked a call per channel and texel.
// (v - its truncation is exact there, so halves round up as lround's do.)
uint32_t RoundByte(float v) {
    const int t = static_cast<int>(v);
    return static_cast<uint32_t>(t + (v - static_cast<float>(t) >= 0.5f));
}

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// One face of the unit box: the axis it faces, and the picture's right and up on it, as seen
// from outside (left-handed: right = up x viewing direction).
struct FaceFrame {
    BoxFace face;
    int n[3], right[3], up[3];
};
constexpr FaceFrame kFaces[6] = {
    {BoxFace::PosX, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {BoxFace::NegX, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {BoxFace::PosY, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {BoxFace::NegY, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {BoxFace::PosZ, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {BoxFace::NegZ, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
};
// Picture corners in drawing order: top-left, top-right, bottom-right, bottom-left.
constexpr float kU[4] = {0, 1, 1, 0};
constexpr float kV[4] = {0, 0, 1, 1};

int CornerIndex(int sx, int sy, int sz) { return (sx > 0) | ((sy > 0) << 1) | ((sz > 0) << 2); }

// The main camera's pose and projection, taken once per frame (the same maths as Camera).
struct View {
    Vec3 position;
    Quat inverseRotation;
    Vec3 forward;
    bool orthographic = false;
    float tanHalfFov = 0, orthoSize = 0, aspect = 1, nearClip = 0, farClip = 0;
    float width = 0, height = 0;

    Vec3 ToCamera(Vec3 world) const { return inverseRotation * (world - position); }
    // Target coordinates (top-left origin) of a camera-space point in front of the camera.
    SDL_FPoint Project(Vec3 c) const {
        float halfH = orthographic ? orthoSize : tanHalfFov * c.z;
        float halfW = halfH * aspect;
        float vx = 0.5f + 0.5f * c.x / halfW, vy = 0.5f + 0.5f * c.y / halfH;
        return {vx * width, height - vy * height};
    }
};

struct Face {
    // Farther faces go first: by the farthest corner's distance along the view (so a board
    // under the tiles goes before them), then by the centre's (faces that touch the board).
    float depth;
    float mid;
    uint32_t order;  // keeps equal depths in scene order
    SDL_Texture* texture;
    SDL_Surface* picture = nullptr;  // the texture's pixels, for drawing without SDL
    SDL_Vertex v[4];
    Vec3 cam[4];          // the corners in camera space
    bool opaque = false;  // paints every pixel it covers over whatever was there
    // The parts of it still to draw: a range of cellVerts, four a cell.
    uint32_t firstCell = 0, cells = 0;
};

struct CachedText {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    int64_t lastUsed = 0;
};

// A graphic to draw and where it sorts.
struct UiItem {
    int sortingOrder;
    int group;  // the sorting canvas, in hierarchy order
    int seq;    // hierarchy order
    ui::Graphic* graphic;
    const Camera* camera;  // a screen-space-camera canvas's camera; null: over every camera
    float planeDistance;   // a camera canvas's distance in front of its camera
    bool clipped;          // under a RectMask2D: drawn only inside clip
    SDL_Rect clip;         // target pixels, the intersection of every such mask above
};

}  // namespace

struct Renderer::Impl {
    SDL_Renderer* target;
    SDL_Surface* surface;                                    // what target draws into, when known
    std::unordered_map<std::string, SDL_Surface*> pictures;  // null: not found (asked once)
    std::unordered_map<std::string, bool> opaque;
    std::unordered_map<std::string, SDL_Texture*> textures;
    struct BakedFace {
        SDL_Texture* texture = nullptr;
        SDL_Surface* picture = nullptr;
    };
    std::unordered_map<std::string, BakedFace> baked;
    // Render textures by name, with the size they were made at.
    struct Target {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    std::unordered_map<std::string, Target> targets;
    std::unordered_map<int, TTF_Font*> fonts;
    std::unordered_map<std::string, CachedText> texts;
    // UI pictures scaled once to the target pixels they are drawn at, by path and size.
    struct Scaled {
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
    };
    std::unordered_map<std::string, Scaled> scaled;
    // Run-time pictures copied into textures, by the picture's version (one per state drawn).
    std::unordered_map<uint64_t, Scaled> runtime;
    std::vector<uint32_t> runtimeRows;
    struct WorldSprite {
        const SpriteRenderer* sprite;
        int seq;  // hierarchy order
    };
    std::vector<WorldSprite> worldSprites;
    std::string fontPath;
    bool fontWarned = false;
    bool ttfStarted = false;
    int64_t frame = 0;
    int faces = 0, graphics = 0;
    std::vector<Face> faceList;
    // The main camera's 3D layer as last drawn, and what it was drawn from.
    SDL_Texture* sceneCache = nullptr;
    int sceneCacheW = 0, sceneCacheH = 0;
    uint64_t sceneCacheKey = 0;
    bool sceneCacheValid = false;
    bool sceneCacheStale = false;  // the texture lags layerPixels, which went to the screen itself
    // Whether the cached layer left its empty pixels clear for canvases drawn behind it, and
    // the distance of its farthest face.
    bool sceneCacheBehind = false;
    float sceneCacheFarthest = 0;
    // The farthest face the last DrawScene queued (minus infinity for none).
    float farthestFace = 0;
    // The main camera's layer in our own pixels, and the rows each box drawn into it covered:
    // a frame in which a few boxes changed fills only the rows they covered before and cover
    // now, and the texture takes only those rows.
    std::vector<uint32_t> layerPixels;
    struct DrawnBox {
        const MeshRenderer* mesh;
        uint64_t key;                           // DrawnBoxFingerprint
        int top, bottom;                        // its rows of the layer; none when top > bottom
        int left, right;                        // and its columns
        uint32_t firstFace = 0, faceCount = 0;  // in boxFaces
    };
    // The faces the last fill queued, box by box in scene order, and the view they were queued
    // for: a box whose key did not change in that view queues the same faces again.
    std::vector<Face> boxFaces;
    uint64_t boxFacesView = 0;
    std::vector<DrawnBox> layerBoxes, queuedBoxes;
    // The main camera's boxes this frame (CollectBoxes), which a fill of its layer draws.
    struct SceneBox {
        const MeshRenderer* mesh;
        uint64_t key;  // DrawnBoxFingerprint
    };
    std::vector<SceneBox> sceneBoxes;
    uint64_t layerView = 0;          // DrawnViewFingerprint and how the empty pixels are filled
    bool layerKept = false;          // layerPixels and layerBoxes are the picture last drawn
    uint64_t nextView = 0;           // the view the DrawScene to come fills layerPixels for
    // What the last fill of layerPixels changed: a mask of column blocks a row (SpanLayer).
    std::vector<uint64_t> dirtyRows;
    bool software = false;           // SDL's software renderer draws into the target
    // The canvases behind the main camera's layer as the target showed them, drawn over the
    // camera's background: laid into the layer's empty pixels, so that the layer goes onto the
    // screen as one opaque copy instead of those canvases being drawn and the layer blended
    // over them every frame. Only in software and for a layer whose every pixel is opaque or
    // clear, which SDL's blend puts down as it is or leaves out.
    std::vector<uint32_t> backdrop;
    uint64_t backdropKey = 0;          // what it was drawn from; 0: none kept
    bool backdropProvisional = false;  // a picture in it is drawn otherwise from the next frame
    std::vector<std::string> backdropScaled;  // the scaled pictures it used, kept alive
    bool drawingBackdrop = false;
    bool lastFillBaked = false;    // the last fill of layerPixels laid the backdrop in
    bool sceneCacheBaked = false;  // the cached layer holds the backdrop
    Coverage coverage;
    SpanLayer layer;
    std::vector<SDL_Vertex> cellVerts;
    std::vector<const Camera*> drawnCameras;  // this frame's screen cameras so far
    std::vector<SDL_Vertex> batchVerts;
    std::vector<Vec2> polygonScratch;
    std::vector<int> batchIndices;
    std::vector<UiItem> uiItems;

    Impl(SDL_Renderer* r, SDL_Surface* pixels) : target(r), surface(pixels) {
        if (TTF_Init() == 0)
            ttfStarted = true;
        else
            Log::Error("Renderer - font engine failed: ", TTF_GetError());
        fontPath = DefaultFontPath();
        SDL_RendererInfo info{};
        software = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        int flags = IMG_INIT_PNG;
        if ((IMG_Init(flags) & flags) != flags)
            Log::Error("Renderer - PNG loader: ", IMG_GetError());
    }

    ~Impl() {
        for (auto& [_, t] : textures)
            if (t) SDL_DestroyTexture(t);
        for (auto& [_, t] : baked) {
            if (t.texture) SDL_DestroyTexture(t.texture);
            if (t.picture) SDL_FreeSurface(t.picture);
        }
        for (auto& [_, t] : targets)
            if (t.texture) SDL_DestroyTexture(t.texture);
        if (sceneCache) SDL_DestroyTexture(sceneCache);
        for (auto& [_, p] : pictures)
            if (p) SDL_FreeSurface(p);
        for (auto& [_, t] : texts)
            if (t.texture) SDL_DestroyTexture(t.texture);
        for (auto& [_, t] : scaled)
            if (t.texture) SDL_DestroyTexture(t.texture);
        for (auto& [_, t] : runtime)
            if (t.texture) SDL_DestroyTexture(t.texture);
        for (auto& [_, f] : fonts)
            if (f) TTF_CloseFont(f);
        if (ttfStarted) TTF_Quit();
    }

    // The decoded picture at a resource path (ARGB8888), or null when there is none.
    SDL_Surface* Picture(const std::string& path) {
        if (path.empty()) return nullptr;
        auto it = pictures.find(path);
        if (it != pictures.end()) return it->second;
        fs::path file = path;
        if (!file.is_absolute()) file = Resources::Root() / path;
        if (file.extension() != ".png") file = Resources::Root() / (path + ".png");
        SDL_Surface* pic = nullptr;
        if (SDL_Surface* s = IMG_Load(file.string().c_str())) {
            pic = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
        }
        if (!pic) Log::Warning("Renderer - no picture at ", file.string(), ", drawing its colour");
        pictures.emplace(path, pic);
        return pic;
    }

    SDL_Texture* Texture(const std::string& path) {
        if (path.empty()) return nullptr;
        auto it = textures.find(path);
        if (it != textures.end()) return it->second;
        SDL_Texture* tex = nullptr;
        if (SDL_Surface* pic = Picture(path)) {
            tex = SDL_CreateTextureFromSurface(target, pic);
            if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        }
        textures.emplace(path, tex);
        return tex;
    }

    // The picture laid over an opaque face colour and lit, as an opaque texture. The software
    // renderer maps an opaque, unmodulated texture several times faster than a blended or
    // tinted one, and tiles are most of what a frame draws. Light comes in 32 steps.
    const BakedFace& Baked(const std::string& path, SDL_Color face, float light) {
        int level = std::clamp(static_cast<int>(std::lround(light * 31)), 0, 31);
        std::string key = path;
        key += '\x1f';
        for (uint8_t b : {face.r, face.g, face.b, static_cast<uint8_t>(level)})
            key += static_cast<char>(b);
        auto it = baked.find(key);
        if (it != baked.end()) return it->second;
        BakedFace made;
        if (SDL_Surface* pic = Picture(path)) {
            SDL_Surface* out =
                SDL_CreateRGBSurfaceWithFormat(0, pic->w, pic->h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (out) {
                float k = static_cast<float>(level) / 31.0f;
                // An opaque texel mixes to its own channels and a clear one to the face's, whole
                // numbers both: those light from a table (most of a picture is one or the other).
                uint32_t lit[256];
                for (int i = 0; i < 256; ++i)
                    lit[i] = RoundByte(std::min(255.0f, static_cast<float>(i) * k));
                const uint32_t clear =
                    0xFF000000u | lit[face.r] << 16 | lit[face.g] << 8 | lit[face.b];
                for (int y = 0; y < pic->h; ++y) {
                    auto* src = reinterpret_cast<const uint32_t*>(
                        static_cast<const uint8_t*>(pic->pixels) + y * pic->pitch);
                    auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                                            y * out->pitch);
                    for (int x = 0; x < pic->w; ++x) {
                        uint32_t p = src[x];
                        if (p >> 24 == 0xFF) {
                            dst[x] = 0xFF000000u | lit[(p >> 16) & 0xFF] << 16 |
                                     lit[(p >> 8) & 0xFF] << 8 | lit[p & 0xFF];
                            continue;
                        }
                        if (p >> 24 == 0) {
                            dst[x] = clear;
                            continue;
                        }
                        float a = static_cast<float>(p >> 24) / 255.0f;
                        auto mix = [&](int shift, uint8_t under) {
                            float v = static_cast<float>((p >> shift) & 0xFF) * a +
                                      static_cast<float>(under) * (1 - a);
                            return RoundByte(std::min(255.0f, v * k));
                        };
                        dst[x] = 0xFF000000u | mix(16, face.r) << 16 | mix(8, face.g) << 8 |
                                 mix(0, face.b);
                    }
                }
                made.texture = SDL_CreateTextureFromSurface(target, out);
                made.picture = out;
                if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_NONE);
            }
        }
        return baked.emplace(key, made).first->second;
    }

    TTF_Font* Font(int pixelSize) {
        auto it = fonts.find(pixelSize);
        if (it != fonts.end()) return it->second;
        TTF_Font* f = nullptr;
        if (ttfStarted && !fontPath.empty()) f = TTF_OpenFont(fontPath.c_str(), pixelSize);
        if (!f && !fontWarned) {
            fontWarned = true;
            Log::Error("Renderer - no font (install fonts-dejavu-core); texts are not drawn");
        }
        fonts.emplace(pixelSize, f);
        return f;
    }

    // ---- 3D ----

    void Flush(SDL_Texture* tex) {
        if (batchIndices.empty()) return;
        SDL_RenderGeometry(target, tex, batchVerts.data(), static_cast<int>(batchVerts.size()),
                           batchIndices.data(), static_cast<int>(batchIndices.size()));
        batchVerts.clear();
        batchIndices.clear();
    }

    void AddQuad(const SDL_Vertex v[4]) {
        int base = static_cast<int>(batchVerts.size());
        batchVerts.insert(batchVerts.end(), v, v + 4);
        for (int i : {0, 1, 2, 0, 2, 3}) batchIndices.push_back(base + i);
    }

    float Shade(Vec3 normal, const Renderer& r) const {
        float lambert = std::max(0.0f, Vec3::Dot(normal, -r.lightDirection.Normalized()));
        return std::min(1.0f, r.ambient + r.diffuse * lambert);
    }

    // Queues the faces of one box that face the camera. An outline is a larger shell in the
    // outline colour whose faces sort just behind the box's faces of the same side, so the box
    // covers it and only a band around the box stays in sight.
    void QueueBox(const MeshRenderer& m, const View& view, const Renderer& r, uint32_t& order) {
        Mat4 toWorld = m.transform().localToWorldMatrix();
        Vec3 worldCenter = toWorld.MultiplyPoint({0, 0, 0});
        // Sort keys of the faces queued, per side; depth < 0 for a side not drawn.
        struct Key {
            float depth = -1, mid = -1;
        };
        auto queueShell = [&](Vec3 half, Color color, bool textured, const Key* behind, Key* keys) {
            Vec3 world[8], cam[8];
            for (int sx = -1; sx <= 1; sx += 2)
                for (int sy = -1; sy <= 1; sy += 2)
                    for (int sz = -1; sz <= 1; sz += 2) {
                        int i = CornerIndex(sx, sy, sz);
                        world[i] = toWorld.MultiplyPoint({half.x * static_cast<float>(sx),
                                                          half.y * static_cast<float>(sy),
                                                          half.z * static_cast<float>(sz)});
                        cam[i] = view.ToCamera(world[i]);
                    }
            for (int fi = 0; fi < 6; ++fi) {
                const FaceFrame& f = kFaces[fi];
                int idx[4];
                for (int k = 0; k < 4; ++k) {
                    int s[3];
                    for (int a = 0; a < 3; ++a)
                        s[a] = f.n[a] + f.right[a] * (kU[k] > 0.5f ? 1 : -1) +
                               f.up[a] * (kV[k] > 0.5f ? -1 : 1);
                    idx[k] = CornerIndex(s[0], s[1], s[2]);
                }
                Vec3 center = (world[idx[0]] + world[idx[2]]) * 0.5f;
                Vec3 normal =
                    Vec3::Cross(world[idx[1]] - world[idx[0]], world[idx[3]] - world[idx[0]])
                        .Normalized();
                if (Vec3::Dot(normal, center - worldCenter) < 0) normal = -normal;
                Vec3 toFace = view.orthographic ? view.forward : center - view.position;
                if (Vec3::Dot(normal, toFace) >= 0) continue;  // turned away
                float farthest = -1e30f, mid = 0;
                bool clipped = false;
                for (int k = 0; k < 4; ++k) {
                    float z = cam[idx[k]].z;
                    if (z < view.nearClip || z > view.farClip) clipped = true;
                    farthest = std::max(farthest, z);
                    mid += z * 0.25f;
                }
                if (clipped) continue;
                if (behind && behind[fi].depth >= 0) {
                    farthest = behind[fi].depth + 1e-4f;
                    mid = behind[fi].mid;
                }
                if (keys) keys[fi] = {farthest, mid};
                bool withPicture =
                    textured && (m.faceTextureMask & FaceBit(f.face)) && Picture(m.texture);
                if (textured && m.pictureOnly && !withPicture) continue;
                float light = Shade(normal, r);
                Color lit{color.r * light, color.g * light, color.b * light, color.a};
                Face out{farthest, mid, order++, nullptr, nullptr, {}, {}, color.a >= 1};
                // The picture's window: all of it, or its middle at the face's proportions.
                float u0 = 0, du = 1, v0 = 0, dv = 1;
                if (withPicture && m.cropPictureToFace) {
                    const float w = (world[idx[1]] - world[idx[0]]).Length();
                    const float h = (world[idx[3]] - world[idx[0]]).Length();
                    if (w > h && w > 0) dv = h / w, v0 = (1 - dv) * 0.5f;
                    if (h > w && h > 0) du = w / h, u0 = (1 - du) * 0.5f;
                }
                for (int k = 0; k < 4; ++k) {
                    out.v[k].position = view.Project(cam[idx[k]]);
                    out.v[k].color = ToSdl(lit);
                    out.v[k].tex_coord = {u0 + kU[k] * du, v0 + kV[k] * dv};
                    out.cam[k] = cam[idx[k]];
                }
                if (withPicture && m.pictureOnly) {
                    out.texture = Texture(m.texture);
                    out.picture = Picture(m.texture);
                    out.opaque = false;
                    for (SDL_Vertex& v : out.v) v.color = ToSdl({light, light, light, color.a});
                    faceList.push_back(out);
                } else if (withPicture && color.a >= 1) {
                    // An opaque face: the picture and its light baked onto the colour.
                    const BakedFace& bakedFace = Baked(m.texture, ToSdl(color), light);
                    out.texture = bakedFace.texture;
                    out.picture = bakedFace.picture;
                    for (SDL_Vertex& v : out.v) v.color = {255, 255, 255, 255};
                    faceList.push_back(out);
                } else if (withPicture) {
                    // A see-through face: its colour, then the picture over it, lit the same
                    // way. Same keys, so the picture draws right after the face.
                    out.opaque = false;
                    faceList.push_back(out);
                    out.order = order++;
                    out.texture = Texture(m.texture);
                    out.picture = Picture(m.texture);
                    for (SDL_Vertex& v : out.v) v.color = ToSdl({light, light, light, color.a});
                    faceList.push_back(out);
                } else {
                    faceList.push_back(out);
                }
            }
        };
        Key own[6];
        queueShell(m.size * 0.5f, m.color, true, nullptr, own);
        if (m.outline && m.outlineWidth > 0) {
            float w = m.outlineWidth;
            queueShell(m.size * 0.5f + Vec3{w, w, w}, m.outlineColor, false, own, nullptr);
        }
    }

    // Every enabled camera with a render texture draws the scene into it.
    void DrawTargets(const Renderer& r) {
        for (Camera* cam : SceneCameras()) {
            if (cam->IsDestroyRequested() || !cam->isActiveAndEnabled() ||
                !cam->targetTexture.valid())
                continue;
            const RenderTexture& want = cam->targetTexture;
            Target& t = targets[want.name];
            if (t.texture && (t.width != want.width || t.height != want.height)) {
                SDL_DestroyTexture(t.texture);
                t = {};
            }
            if (!t.texture) {
                t.texture = SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, want.width, want.height);
                if (!t.texture) {
                    Log::Error("Renderer - cannot make render texture ", want.name, ": ",
                               SDL_GetError());
                    continue;
                }
                SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
                t.width = want.width;
                t.height = want.height;
            }
            if (SDL_SetRenderTarget(target, t.texture) != 0) {
                Log::Error("Renderer - cannot draw into ", want.name, ": ", SDL_GetError());
                continue;
            }
            DrawScene(r, cam, static_cast<float>(t.width), static_cast<float>(t.height));
            SDL_SetRenderTarget(target, nullptr);
        }
    }

    // The main camera's 3D layer, drawn into a picture of the target's own pixel size and kept
    // while nothing it shows changed: a frame whose UI alone moved then costs a copy. The
    // picture is filled by our own span filler, not by SDL (see SpanFill.h). Falls back to
    // drawing straight onto the target where the picture cannot be made or written.
    // Answers the distance of the layer's farthest face.
    float DrawCachedScene(const Renderer& r, Camera& cam, float w, float h) {
        float sx = 1, sy = 1;
        SDL_RenderGetScale(target, &sx, &sy);
        const int pw = static_cast<int>(std::lround(w * sx)),
                  ph = static_cast<int>(std::lround(h * sy));
        if (!sceneCache || sceneCacheW != pw || sceneCacheH != ph) {
            if (sceneCache) SDL_DestroyTexture(sceneCache);
            sceneCache = SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, pw, ph);
            sceneCacheW = pw, sceneCacheH = ph;
            sceneCacheValid = false;
            layerKept = false;
            if (sceneCache) SDL_SetTextureBlendMode(sceneCache, SDL_BLENDMODE_NONE);
        }
        if (!sceneCache) {
            DrawScene(r, &cam, w, h);
            return farthestFace;
        }
        const uint64_t key = CollectBoxes(r, cam);
        faces = 0;
        if (!sceneCacheValid || key != sceneCacheKey ||
            HasBehind(&cam, sceneCacheFarthest) != sceneCacheBehind ||
            (sceneCacheBaked && (backdropProvisional ||
                                 BackdropKey(cam, sceneCacheFarthest, pw, ph) != backdropKey))) {
            const size_t size = static_cast<size_t>(pw) * static_cast<size_t>(ph);
            if (layerPixels.size() != size) {
                layerPixels.assign(size, 0);
                layerKept = false;
            }
            if (!sceneCacheValid) layerKept = false;
            const Pixels into{layerPixels.data(), pw, ph, pw};
            nextView = DrawnViewFingerprint(r, cam);
            DrawScene(r, &cam, w, h, true, &into);
            // The texture takes the changed rows now, or all of them once it is next used.
            if (!sceneCacheStale && !UploadRows(pw, false)) {
                DropLayer();
                DrawScene(r, &cam, w, h);
                return farthestFace;
            }
            sceneCacheBaked = lastFillBaked;
            sceneCacheKey = key;
            sceneCacheValid = true;
            sceneCacheFarthest = farthestFace;
            sceneCacheBehind = HasBehind(&cam, farthestFace);
        }
        const SDL_FRect all{0, 0, w, h};
        const bool blendOver = sceneCacheBehind && !sceneCacheBaked;
        if (sceneCacheBaked)
            for (const std::string& k : backdropScaled)
                if (auto it = scaled.find(k); it != scaled.end()) it->second.lastUsed = frame;
        // An opaque layer goes straight from our pixels into the screen's when they are at hand:
        // SDL's copy of the texture would put down the same words.
        if (!blendOver && SurfaceIsTheScreen() && surface->w == pw && surface->h == ph) {
            SDL_RenderFlush(target);
            for (int y = 0; y < ph; ++y)
                std::copy_n(
                    layerPixels.data() + static_cast<size_t>(y) * pw, pw,
                    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                static_cast<ptrdiff_t>(y) * surface->pitch));
            sceneCacheStale = true;
            return sceneCacheFarthest;
        }
        if (sceneCacheStale) {
            if (!UploadRows(pw, true)) {
                DropLayer();
                DrawScene(r, &cam, w, h);
                return farthestFace;
            }
            sceneCacheStale = false;
        }
        if (blendOver) {
            // The camera's background, the canvases behind the world, then the layer over them
            // through its clear pixels.
            const Color bg = cam.backgroundColor;
            SDL_SetRenderDrawColor(target, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
            SDL_RenderClear(target);
            DrawUi(h, &cam, sceneCacheFarthest, true);
        }
        SDL_SetTextureBlendMode(sceneCache, blendOver ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(target, sceneCache, nullptr, &all);
        return sceneCacheFarthest;
    }

    // The enabled boxes on the layers a camera sees, in scene and hierarchy order.
    std::vector<MeshRenderer*> LayerBoxes(const Camera& cam) const {
        std::vector<MeshRenderer*> out;
        for (Scene* s : Engine::Current().scenes().LoadedScenes())
            for (Transform* root : s->roots())
                for (MeshRenderer* m : root->gameObject().GetComponentsInChildren<MeshRenderer>()) {
                    if (!m->enabled()) continue;
                    const int layer = m->gameObject().layer();
                    if (layer >= 0 && layer < 32 && !(cam.cullingMask & (1u << layer))) continue;
                    out.push_back(m);
                }
        return out;
    }

    // Makes sceneBoxes the camera's boxes with their DrawnBoxFingerprint, for the layer's fill
    // this frame, and answers what the layer is drawn from: the view and those fingerprints in
    // order, so that one walk over the scene serves both.
    uint64_t CollectBoxes(const Renderer& r, const Camera& cam) {
        sceneBoxes.clear();
        uint64_t k = DrawnViewFingerprint(r, cam);
        auto mix = [&](uint64_t v) { k = (k ^ v) * 1099511628211ull; };
        for (MeshRenderer* m : LayerBoxes(cam)) {
            sceneBoxes.push_back({m, DrawnBoxFingerprint(*m)});
            mix(sceneBoxes.back().key);
        }
        mix(sceneBoxes.size());
        return k;
    }

    // What the canvases behind the camera's layer are drawn from; 0 when they cannot be kept
    // (a raw image may show a picture drawn anew this frame).
    uint64_t BackdropKey(const Camera& cam, float farthest, int pw, int ph) const {
        uint64_t k = 1469598103934665603ull;
        auto mix = [&](uint64_t v) { k = (k ^ v) * 1099511628211ull; };
        const SDL_Color bg = ToSdl(cam.backgroundColor);
        mix(uint64_t{bg.r} | uint64_t{bg.g} << 8 | uint64_t{bg.b} << 16);
        mix(static_cast<uint64_t>(pw) << 32 | static_cast<uint32_t>(ph));
        mix(static_cast<uint64_t>(Screen::Width()) << 32 | static_cast<uint32_t>(Screen::Height()));
        for (const UiItem& item : uiItems) {
            if (item.camera != &cam || !(item.planeDistance > farthest)) continue;
            if (detail::ComponentCast<ui::RawImage>(item.graphic)) return 0;
            mix(DrawnGraphicFingerprint(*item.graphic));
            mix(item.clipped);
            mix(static_cast<uint64_t>(static_cast<uint32_t>(item.clip.x)) << 32 |
                static_cast<uint32_t>(item.clip.y));
            mix(static_cast<uint64_t>(static_cast<uint32_t>(item.clip.w)) << 32 |
                static_cast<uint32_t>(item.clip.h));
        }
        return k == 0 ? 1 : k;
    }

    // Makes `backdrop` the canvases behind the camera's layer for `key`, drawn on the target
    // and read back; false when they cannot be read back whole.
    bool KeepBackdrop(const Camera& cam, float farthest, float h, uint64_t key, int pw, int ph) {
        const size_t size = static_cast<size_t>(pw) * static_cast<size_t>(ph);
        if (key == backdropKey && backdrop.size() == size && !backdropProvisional) return true;
        backdropKey = 0;
        SDL_Rect vp{};
        SDL_RenderGetViewport(target, &vp);
        int ow = 0, oh = 0;
        if (vp.x != 0 || vp.y != 0 || SDL_GetRendererOutputSize(target, &ow, &oh) != 0 ||
            ow != pw || oh != ph)
            return false;  // letterboxed: the layer does not cover the output
        const Color bg = cam.backgroundColor;
        SDL_SetRenderDrawColor(target, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
        SDL_RenderClear(target);
        drawingBackdrop = true;
        backdropProvisional = false;
        backdropScaled.clear();
        DrawUi(h, &cam, farthest, true);
        drawingBackdrop = false;
        backdrop.resize(size);
        const SDL_Rect all{0, 0, pw, ph};
        if (SDL_RenderReadPixels(target, &all, SDL_PIXELFORMAT_ARGB8888, backdrop.data(),
                                 pw * static_cast<int>(sizeof(uint32_t))) != 0)
            return false;
        backdropKey = key;
        return true;
    }

    // Forgets the kept layer: the next frame fills it whole.
    void DropLayer() {
        layerKept = false;
        sceneCacheValid = false;
        sceneCacheStale = false;
    }

    // The rows of layerPixels its last fill changed (or all of them), into the cached layer's
    // texture.
    bool UploadRows(int pw, bool all) {
        const int rows =
            static_cast<int>(all ? layerPixels.size() / std::max(pw, 1) : dirtyRows.size());
        for (int y = 0; y < rows;) {
            if (!all && !dirtyRows[static_cast<size_t>(y)]) {
                ++y;
                continue;
            }
            int end = y;
            while (end + 1 < rows && (all || dirtyRows[static_cast<size_t>(end + 1)])) ++end;
            const SDL_Rect band{0, y, pw, end - y + 1};
            if (SDL_UpdateTexture(sceneCache, &band,
                                  layerPixels.data() + static_cast<size_t>(y) * pw,
                                  pw * static_cast<int>(sizeof(uint32_t))) != 0)
                return false;
            y = end + 1;
        }
        return true;
    }

    // The pixels of the layer a box's faces, queued from `first` on, cover: their corners'
    // rows and columns and one more on each side. All of them when a corner is not a number.
    DrawnBox RowsOf(const MeshRenderer& m, uint64_t key, size_t first, float sx, float sy) const {
        DrawnBox out{&m,
                     key,
                     1,
                     0,
                     1,
                     0,
                     static_cast<uint32_t>(first),
                     static_cast<uint32_t>(faceList.size() - first)};
        float top = std::numeric_limits<float>::infinity(), bottom = -top, left = top, right = -top;
        for (size_t i = first; i < faceList.size(); ++i)
            for (const SDL_Vertex& v : faceList[i].v) {
                const float x = v.position.x * sx, y = v.position.y * sy;
                if (!std::isfinite(x) || !std::isfinite(y)) {
                    out.top = out.left = 0;
                    out.bottom = out.right = std::numeric_limits<int>::max();
                    return out;
                }
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
        if (top > bottom) return out;
        constexpr float kFar = 1e7f;  // beyond any picture; also keeps the casts in range
        out.top = static_cast<int>(std::floor(std::clamp(top, -kFar, kFar))) - 1;
        out.bottom = static_cast<int>(std::ceil(std::clamp(bottom, -kFar, kFar))) + 1;
        out.left = static_cast<int>(std::floor(std::clamp(left, -kFar, kFar))) - 1;
        out.right = static_cast<int>(std::ceil(std::clamp(right, -kFar, kFar))) + 1;
        return out;
    }

    // Flags the pixels the boxes changed since the layer was last filled, when the same boxes
    // in the same order were drawn from the same view; false when the whole layer must be
    // filled again.
    bool FlagChangedRows(uint64_t view, int width, int height) {
        if (!layerKept || view != layerView || queuedBoxes.size() != layerBoxes.size())
            return false;
        dirtyRows.assign(static_cast<size_t>(std::max(0, height)), 0);
        const int block = ColumnBlock(width);
        auto flag = [&](const DrawnBox& box) {
            const int top = std::max(box.top, 0), bottom = std::min(box.bottom, height - 1);
            const int left = std::max(box.left, 0), right = std::min(box.right, width - 1);
            if (top > bottom || left > right) return;
            const int first = left / block, count = right / block - first + 1;
            const uint64_t blocks =
                (count >= kColumnBlocks ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << first;
            for (int y = top; y <= bottom; ++y) dirtyRows[static_cast<size_t>(y)] |= blocks;
        };
        for (size_t i = 0; i < queuedBoxes.size(); ++i) {
            const DrawnBox &now = queuedBoxes[i], &was = layerBoxes[i];
            if (now.mesh != was.mesh) return false;
            if (now.key == was.key) continue;
            flag(was);
            flag(now);
        }
        return true;
    }

    // Whether a canvas of this camera lies beyond the farthest thing it draws, and so is drawn
    // before its 3D layer, as a depth-tested canvas would show.
    bool HasBehind(const Camera* camera, float farthest) const {
        return std::any_of(uiItems.begin(), uiItems.end(), [&](const UiItem& item) {
            return item.camera == camera && item.planeDistance > farthest;
        });
    }

    // A stacked camera (`clear` false) draws over what the cameras before it left. With `into`,
    // the faces go into that picture (of the target's pixel size) instead of through SDL.
    void DrawScene(const Renderer& r, Camera* cam, float w, float h, bool clear = true,
                   const Pixels* into = nullptr) {
        Color bg = cam ? cam->backgroundColor : Color::Black();
        // A render texture keeps its background's alpha, so a preview can be see-through.
        const bool toTexture = cam && cam->targetTexture.valid();
        if (!into) {
            SDL_SetRenderDrawColor(target, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b),
                                   toTexture ? ToByte(bg.a) : 255);
            if (clear) SDL_RenderClear(target);
        }
        if (!cam) return;
        View view;
        view.position = cam->transform().position();
        Quat rot = cam->transform().rotation();
        view.inverseRotation = rot.Inverse();
        view.forward = rot * Vec3::Forward();
        view.orthographic = cam->orthographic;
        view.tanHalfFov = std::tan(cam->fieldOfView * 0.5f * kDeg2Rad);
        view.orthoSize = cam->orthographicSize;
        view.aspect = h > 0 ? w / h : 1;
        view.nearClip = cam->orthographic ? -1e30f : cam->nearClipPlane;
        view.farClip = cam->farClipPlane;
        view.width = w;
        view.height = h;

        faceList.clear();
        queuedBoxes.clear();
        float scaleX = 1, scaleY = 1;
        if (into) SDL_RenderGetScale(target, &scaleX, &scaleY);
        uint32_t order = 0;
        if (into) {
            for (const SceneBox& box : sceneBoxes) {
                const MeshRenderer* m = box.mesh;
                const size_t first = faceList.size(), n = queuedBoxes.size();
                if (boxFacesView == nextView && n < layerBoxes.size() && layerBoxes[n].mesh == m &&
                    layerBoxes[n].key == box.key) {
                    const DrawnBox& was = layerBoxes[n];
                    for (uint32_t k = 0; k < was.faceCount; ++k) {
                        faceList.push_back(boxFaces[was.firstFace + k]);
                        faceList.back().order = order++;
                    }
                } else {
                    QueueBox(*m, view, r, order);
                }
                queuedBoxes.push_back(RowsOf(*m, box.key, first, scaleX, scaleY));
            }
        } else {
            for (MeshRenderer* m : LayerBoxes(*cam)) QueueBox(*m, view, r, order);
        }
        if (into) {
            boxFaces.assign(faceList.begin(), faceList.end());
            boxFacesView = nextView;
        }
        std::sort(faceList.begin(), faceList.end(), [](const Face& a, const Face& b) {
            if (a.depth != b.depth) return a.depth > b.depth;
            if (a.mid != b.mid) return a.mid > b.mid;
            return a.order < b.order;
        });
        farthestFace =
            faceList.empty() ? -std::numeric_limits<float>::infinity() : faceList.front().depth;
        const bool behind = !toTexture && HasBehind(cam, farthestFace);
        CutHidden(view, into != nullptr);
        if (!into && behind) DrawUi(h, cam, farthestFace, true);
        if (into) {
            float sx = 1, sy = 1;
            SDL_RenderGetScale(target, &sx, &sy);
            bool seeThrough = false;
            for (const Face& f : faceList) seeThrough = seeThrough || (f.cells && !f.opaque);
            uint64_t backKey = 0;
            if (software && behind && !toTexture && !seeThrough)
                backKey = BackdropKey(*cam, farthestFace, into->width, into->height);
            const bool bake =
                backKey && KeepBackdrop(*cam, farthestFace, h, backKey, into->width, into->height);
            lastFillBaked = bake;
            // The empty pixels' fill is part of the view: a change of it fills every row.
            const uint64_t fillView = nextView ^ (toTexture ? 0x51ull
                                                  : bake ? backKey * 0x9E3779B97F4A7C15ull + 0x77ull
                                                  : behind ? 0x3bull
                                                           : 0x1dull);
            const bool some = FlagChangedRows(fillView, into->width, into->height);
            if (!some)
                dirtyRows.assign(static_cast<size_t>(std::max(0, into->height)), ~uint64_t{0});
            layer.Reset(*into, seeThrough, some ? &dirtyRows : nullptr);
            int filled = 0;
            for (size_t i = faceList.size(); i-- > 0;)
                if (faceList[i].cells && faceList[i].opaque)
                    FillCells(faceList[i], static_cast<uint32_t>(i + 1), view, sx, sy), ++filled;
            // The background only where no opaque face is: each pixel is written once. Left
            // clear where canvases are drawn behind the layer.
            if (bake)
                layer.FillBackground(backdrop.data());
            else
                layer.FillBackground(uint32_t{toTexture ? ToByte(bg.a)
                                              : behind  ? uint8_t{0}
                                                        : uint8_t{255}}
                                         << 24 |
                                     uint32_t{ToByte(bg.r)} << 16 | uint32_t{ToByte(bg.g)} << 8 |
                                     ToByte(bg.b));
            for (size_t i = 0; i < faceList.size(); ++i)
                if (faceList[i].cells && !faceList[i].opaque)
                    FillCells(faceList[i], static_cast<uint32_t>(i + 1), view, sx, sy), ++filled;
            faces = (clear ? 0 : faces) + filled;
            layerBoxes.swap(queuedBoxes);
            layerView = fillView;
            layerKept = true;
            return;
        }
        // Opaque colour faces go unblended: the software renderer fills them several times
        // faster than blended ones, to the same pixels.
        SDL_BlendMode was = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(target, &was);
        SDL_Texture* current = nullptr;
        bool currentOpaque = false;
        int drawn = 0;
        for (const Face& f : faceList) {
            if (!f.cells) continue;
            if (f.texture != current || (!f.texture && f.opaque != currentOpaque)) {
                Flush(current);
                current = f.texture;
                currentOpaque = f.opaque;
                if (!current)
                    SDL_SetRenderDrawBlendMode(target,
                                               f.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            }
            for (uint32_t c = 0; c < f.cells; ++c) AddQuad(&cellVerts[(f.firstCell + c) * 4]);
            ++drawn;
        }
        Flush(current);
        SDL_SetRenderDrawBlendMode(target, was);
        faces = (clear ? 0 : faces) + drawn;
    }

    // The cells of a face, two triangles each as SDL would be given them; `number` is its
    // place in the far-to-near order, from 1.
    void FillCells(const Face& f, uint32_t number, const View& view, float sx, float sy) {
        SpanStyle style;
        const SDL_Color c = f.v[0].color;
        style.r = c.r, style.g = c.g, style.b = c.b, style.a = c.a;
        if (f.picture) {
            style.paint = f.opaque ? SpanPaint::Copy : SpanPaint::ModulateBlend;
            style.picture = {static_cast<const uint32_t*>(f.picture->pixels), f.picture->w,
                             f.picture->h, f.picture->pitch / static_cast<int>(sizeof(uint32_t))};
        } else {
            style.paint = f.opaque ? SpanPaint::Solid : SpanPaint::Blend;
        }
        for (uint32_t cell = 0; cell < f.cells; ++cell) {
            const SDL_Vertex* q = &cellVerts[(f.firstCell + cell) * 4];
            SpanVertex at[4];
            // Uncut, a face's cell is the face itself, whose corners' distances are known.
            for (int k = 0; k < 4; ++k)
                at[k] = {q[k].position.x * sx, q[k].position.y * sy, q[k].tex_coord.x,
                         q[k].tex_coord.y, view.orthographic || f.cells != 1 ? 1.0f : f.cam[k].z};
            for (const auto& [b, c] : {std::pair{1, 2}, std::pair{2, 3}}) {
                if (f.opaque)
                    layer.FillOpaque(at[0], at[b], at[c], style, number);
                else
                    layer.FillOver(at[0], at[b], at[c], style, number);
            }
        }
    }

    // Cuts each face into cells of about kCell pixels and keeps the cells that nearer opaque
    // faces do not paint over entirely and that lie on the picture: the software renderer's
    // cost is in the pixels it fills, and a pile hides most of its lower tiles. Walks near to
    // far, so only faces drawn later count as cover. Cells also keep each face's picture
    // closer to its perspective than two triangles would.
    // Our own filler (`ownFill`) needs no cells: it has no seams, fills hidden parts of a face
    // at the cost of their rows, and keeps a picture's perspective itself.
    void CutHidden(const View& view, bool ownFill) {
        constexpr float kCell = 24;  // pixels
        float sx = 1, sy = 1;
        SDL_RenderGetScale(target, &sx, &sy);
        coverage.Reset(static_cast<int>(std::lround(view.width * sx)),
                       static_cast<int>(std::lround(view.height * sy)));
        cellVerts.clear();
        auto pixels = [&](SDL_FPoint p) { return Vec2{p.x * sx, p.y * sy}; };
        for (auto f = faceList.rbegin(); f != faceList.rend(); ++f) {
            Vec2 corners[4];
            for (int k = 0; k < 4; ++k) corners[k] = pixels(f->v[k].position);
            f->firstCell = static_cast<uint32_t>(cellVerts.size() / 4);
            f->cells = 0;
            if (coverage.Hidden(corners)) continue;
            auto length = [](Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); };
            const float wide = std::max(length(corners[0], corners[1]),
                                        length(corners[3], corners[2])),
                        tall = std::max(length(corners[1], corners[2]),
                                        length(corners[0], corners[3]));
            // Only opaque faces are cut: SDL's software renderer can leave a line of pixels
            // between two triangles that meet on a long edge, so cells overlap by a pixel,
            // which a see-through face would show as a darker line.
            const bool cut = !ownFill && f->opaque;
            const int across =
                cut ? std::clamp(static_cast<int>(std::ceil(wide / kCell)), 1, 32) : 1;
            const int down = cut ? std::clamp(static_cast<int>(std::ceil(tall / kCell)), 1, 32) : 1;
            const float overlapU =
                            across > 1 ? static_cast<float>(across) / std::max(wide, 1.0f) : 0,
                        overlapV = down > 1 ? static_cast<float>(down) / std::max(tall, 1.0f) : 0;
            // Corners 0..3 sit at (u, v) = (0,0) (1,0) (1,1) (0,1); a face is a parallelogram.
            // (i, j) is a grid point in cells, widened by a pixel's overlap.
            auto point = [&](float i, float j) {
                const float u = std::clamp(i / static_cast<float>(across), 0.0f, 1.0f),
                            v = std::clamp(j / static_cast<float>(down), 0.0f, 1.0f);
                SDL_Vertex out = f->v[0];
                const Vec3 c =
                    f->cam[0] + (f->cam[1] - f->cam[0]) * u + (f->cam[3] - f->cam[0]) * v;
                // On whole pixels: SDL draws a cell that happens to be an exact upright
                // rectangle as a rect, truncating its corner and size apart, and its
                // neighbours as triangles; only on whole pixels do the two agree, so the
                // face's edge stays straight where cells meet.
                const SDL_FPoint p = view.Project(c);
                out.position = {std::round(p.x * sx) / sx, std::round(p.y * sy) / sy};
                // The face's own picture window (all of it unless cropped) spans the cells.
                const SDL_FPoint t0 = f->v[0].tex_coord, t1 = f->v[1].tex_coord,
                                 t3 = f->v[3].tex_coord;
                out.tex_coord = {t0.x + (t1.x - t0.x) * u + (t3.x - t0.x) * v,
                                 t0.y + (t1.y - t0.y) * u + (t3.y - t0.y) * v};
                return out;
            };
            for (int j = 0; j < down; ++j)
                for (int i = 0; i < across; ++i) {
                    SDL_Vertex cell[4];
                    if (across == 1 && down == 1)
                        std::copy(f->v, f->v + 4, cell);
                    else {
                        const float i0 = static_cast<float>(i) - overlapU,
                                    i1 = static_cast<float>(i + 1) + overlapU,
                                    j0 = static_cast<float>(j) - overlapV,
                                    j1 = static_cast<float>(j + 1) + overlapV;
                        cell[0] = point(i0, j0), cell[1] = point(i1, j0);
                        cell[2] = point(i1, j1), cell[3] = point(i0, j1);
                    }
                    Vec2 at[4];
                    for (int k = 0; k < 4; ++k) at[k] = pixels(cell[k].position);
                    if (coverage.Hidden(at)) continue;
                    cellVerts.insert(cellVerts.end(), cell, cell + 4);
                    ++f->cells;
                }
            if (f->opaque) coverage.Cover(corners);
        }
    }

    // ---- UI ----

    // The rect's bounds in target pixels (top-left origin), rounded outwards.
    static SDL_Rect TargetBounds(const RectTransform& rt, float h) {
        Vec3 c[4];
        rt.GetWorldCorners(c);
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (const Vec3& p : c)
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
            y1 = std::max(y1, p.y);
        const int left = static_cast<int>(std::floor(x0)),
                  top = static_cast<int>(std::floor(h - y1));
        return {left, top, static_cast<int>(std::ceil(x1)) - left,
                static_cast<int>(std::ceil(h - y0)) - top};
    }

    void Collect(const GameObject& go, int sortingOrder, int group, int& groups,
                 const Camera* camera, float plane, bool clipped, SDL_Rect clip, float h) {
        if (!go.activeSelf()) return;
        if (auto* canvas = go.GetComponent<ui::Canvas>()) {
            if (!canvas->enabled()) return;  // a switched-off canvas hides all under it
            if (canvas->isRootCanvas() || canvas->overrideSorting) {
                sortingOrder = canvas->sortingOrder;
                group = groups++;
            }
            // A camera-space canvas is drawn by its camera, so cameras stacked on that one
            // draw over it and everything under it.
            if (canvas->renderMode == ui::RenderMode::ScreenSpaceCamera) {
                camera = canvas->worldCamera ? canvas->worldCamera.get() : Camera::main();
                plane = canvas->planeDistance;
            }
        }
        if (auto* mask = go.GetComponent<ui::RectMask2D>();
            mask && mask->enabled() && go.rectTransform()) {
            const SDL_Rect own = TargetBounds(*go.rectTransform(), h);
            if (!clipped)
                clip = own;
            else if (!SDL_IntersectRect(&clip, &own, &clip))
                clip = {0, 0, 0, 0};
            clipped = true;
        }
        if (clipped && (clip.w <= 0 || clip.h <= 0)) return;  // nothing under it can show
        if (group >= 0)
            for (ui::Graphic* g : go.GetComponents<ui::Graphic>())
                if (g->enabled())
                    uiItems.push_back({sortingOrder, group, static_cast<int>(uiItems.size()), g,
                                       camera, plane, clipped, clip});
        for (Transform* child : go.children())
            Collect(child->gameObject(), sortingOrder, group, groups, camera, plane, clipped, clip,
                    h);
    }

    // Screen point (bottom-left origin) to target coordinates.
    static SDL_FPoint ToTarget(Vec3 p, float h) { return {p.x, h - p.y}; }

    // A point of the rect at (u, v), 0..1 from its bottom-left corner.
    static Vec3 At(const Vec3 c[4], float u, float v) {
        return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
    }

    void DrawPolygon(const Vec3 corners[4], const std::vector<Vec2>& uv, SDL_Texture* tex,
                     SDL_Color color, Rect uvRect, float h) {
        // uv[0] is the fan's centre when the polygon is a radial fill, else a plain polygon.
        // A quad goes as a fan round its centre: SDL's software renderer takes two triangles
        // that make a screen-aligned rectangle for a copy, and one turned a quarter comes out
        // mirrored that way.
        std::vector<Vec2>& points = polygonScratch;
        points.assign(uv.begin(), uv.end());
        if (points.size() == 4) {
            points.insert(points.begin(), (uv[0] + uv[1] + uv[2] + uv[3]) * 0.25f);
            points.push_back(uv[0]);
        }
        batchVerts.clear();
        batchIndices.clear();
        for (Vec2 p : points) {
            SDL_Vertex v;
            v.position = ToTarget(At(corners, p.x, p.y), h);
            v.color = color;
            v.tex_coord = {uvRect.x + p.x * uvRect.width, 1 - (uvRect.y + p.y * uvRect.height)};
            batchVerts.push_back(v);
        }
        for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
            batchIndices.push_back(0);
            batchIndices.push_back(i);
            batchIndices.push_back(i + 1);
        }
        Flush(tex);
    }

    static std::vector<Vec2> FillShape(const ui::Image& img) {
        std::vector<Vec2> quad{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        if (img.type != ui::ImageType::Filled) return quad;
        float f = img.fillAmount();
        if (f <= 0) return {};
        if (f >= 1) return quad;
        switch (img.fillMethod) {
            case ui::FillMethod::Horizontal: {
                float a = img.fillOrigin == 1 ? 1 - f : 0, b = img.fillOrigin == 1 ? 1 : f;
                return {{a, 0}, {a, 1}, {b, 1}, {b, 0}};
            }
            case ui::FillMethod::Vertical: {
                float a = img.fillOrigin == 1 ? 1 - f : 0, b = img.fillOrigin == 1 ? 1 : f;
                return {{0, a}, {0, b}, {1, b}, {1, a}};
            }
            default: break;
        }
        // Radial fills (all three kinds drawn as the full circle): a fan from the centre,
        // starting at the origin side (bottom, right, top, left) and sweeping fill x 360°.
        static constexpr float kStart[4] = {-90, 0, 90, 180};
        float start = kStart[std::clamp(img.fillOrigin, 0, 3)];
        float dir = img.fillClockwise ? -1.0f : 1.0f;
        float sweep = f * 360.0f;
        std::vector<float> angles{0};
        // The square's corners lie at 45° + k x 90°; between them the edge is straight.
        for (int k = 0; k < 8; ++k) {
            float corner = 45.0f + 90.0f * static_cast<float>(k);
            float rel = std::fmod((corner - start) * dir + 720.0f, 360.0f);
            if (rel > 0 && rel < sweep) angles.push_back(rel);
        }
        angles.push_back(sweep);
        std::sort(angles.begin(), angles.end());
        angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
        std::vector<Vec2> fan{{0.5f, 0.5f}};
        for (float rel : angles) {
            float a = (start + dir * rel) * kDeg2Rad;
            float c = std::cos(a), s = std::sin(a);
            float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
            fan.push_back({0.5f + c * t, 0.5f + s * t});
        }
        return fan;
    }

    void DrawImage(const ui::Image& img, Color color, float h) {
        RectTransform* rt = img.rectTransform();
        if (!rt) return;
        Vec3 c[4];
        rt->GetWorldCorners(c);
        if (img.type == ui::ImageType::Sliced && !img.sprite.path.empty()) {
            SDL_Texture* tex = Texture(img.sprite.path);
            const Rect r = rt->rect();
            for (const ui::SlicePatch& p :
                 ui::SlicedPatches({r.width, r.height}, img.sprite.size, img.border,
                                   img.pixelsPerUnitMultiplier)) {
                const float x0 = p.at.x, y0 = p.at.y, x1 = x0 + p.at.width, y1 = y0 + p.at.height;
                const Vec3 piece[4] = {At(c, x0, y0), At(c, x0, y1), At(c, x1, y1), At(c, x1, y0)};
                DrawPolygon(piece, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, tex, ToSdl(color), p.uv, h);
            }
            ++graphics;
            return;
        }
        std::vector<Vec2> shape = FillShape(img);
        if (shape.size() < 3) return;
        // No sprite and no flat-colour mark is an authoring slip: nothing, rather than a white box.
        if (img.sprite.path.empty() && !img.flatColour) return;
        SDL_Texture* tex = img.sprite.path.empty() ? nullptr : Texture(img.sprite.path);
        const bool whole = shape.size() == 4 && shape[0] == Vec2{0, 0} && shape[1] == Vec2{0, 1} &&
                           shape[2] == Vec2{1, 1} && shape[3] == Vec2{1, 0};
        if (!whole || !DrawUpright(c, tex, img.sprite.path, ToSdl(color), h))
            DrawPolygon(c, shape, tex, ToSdl(color), {0, 0, 1, 1}, h);
        ++graphics;
    }

    // A whole picture (or a flat colour) upright on the screen and not mirrored: a copy into its
    // rectangle, which the software renderer does many times faster than the same two triangles,
    // and without blending when neither the picture nor the colour lets anything through.
    // False (nothing drawn) for anything else.
    bool DrawUpright(const Vec3 c[4], SDL_Texture* tex, const std::string& path, SDL_Color color,
                     float h) {
        const SDL_FPoint bl = ToTarget(c[0], h), tl = ToTarget(c[1], h), tr = ToTarget(c[2], h),
                         br = ToTarget(c[3], h);
        auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
        if (!same(bl.x, tl.x) || !same(tr.x, br.x) || !same(tl.y, tr.y) || !same(bl.y, br.y) ||
            !(tr.x > tl.x) || !(bl.y > tl.y))
            return false;
        const SDL_FRect dst{tl.x, tl.y, tr.x - tl.x, bl.y - tl.y};
        if (!tex) {
            if (color.a < 255 && BlendIntoSurface(dst, color)) return true;
            SDL_BlendMode was = SDL_BLENDMODE_NONE;
            SDL_GetRenderDrawBlendMode(target, &was);
            SDL_SetRenderDrawBlendMode(target,
                                       color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(target, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(target, &dst);
            SDL_SetRenderDrawBlendMode(target, was);
            return true;
        }
        const bool opaque = color.a == 255 && Opaque(path);
        SDL_FRect at = dst;
        float sx = 1, sy = 1;
        SDL_RenderGetScale(target, &sx, &sy);
        // The pixels SDL's software renderer lands the copy on: it truncates the scaled
        // corner and size apart. A copy pre-scaled to that size lands on the same pixels
        // when its own rect maps back exactly (always at the scales of a half or a whole).
        auto land = [](float v, float scale) { return static_cast<int>(v * scale); };
        const int px = land(dst.x, sx), py = land(dst.y, sy), pw = land(dst.w, sx),
                  ph = land(dst.h, sy);
        const SDL_FRect exact{static_cast<float>(px) / sx, static_cast<float>(py) / sy,
                              static_cast<float>(pw) / sx, static_cast<float>(ph) / sy};
        const bool mapsBack = land(exact.x, sx) == px && land(exact.y, sy) == py &&
                              land(exact.w, sx) == pw && land(exact.h, sy) == ph;
        if (SDL_Texture* ready = mapsBack ? ScaledTexture(path, pw, ph) : nullptr) {
            // Already the size it lands at: SDL copies it without scaling.
            tex = ready;
            at = exact;
        }
        SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(tex, color.a);
        SDL_RenderCopyF(target, tex, nullptr, &at);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        return true;
    }

    // Whether SDL draws into `surface` now, whole and unclipped: no render texture, no clip, a
    // viewport covering it from its corner.
    bool SurfaceIsTheScreen() const {
        if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 ||
            SDL_MUSTLOCK(surface) || SDL_GetRenderTarget(target) || SDL_RenderIsClipEnabled(target))
            return false;
        float sx = 1, sy = 1;
        SDL_RenderGetScale(target, &sx, &sy);
        SDL_Rect vp{};
        SDL_RenderGetViewport(target, &vp);
        return SdlFillPixels(static_cast<float>(vp.x), static_cast<float>(vp.y),
                             static_cast<float>(vp.w), static_cast<float>(vp.h), sx,
                             sy) == PixelRect{0, 0, surface->w, surface->h};
    }

    // A see-through flat colour blended straight into the target's pixels where SDL would fill
    // exactly the same ones: the picture the target draws into, without a clip, under a
    // viewport that covers it from its corner. False (nothing drawn) otherwise.
    bool BlendIntoSurface(const SDL_FRect& dst, SDL_Color color) {
        if (!SurfaceIsTheScreen()) return false;
        float sx = 1, sy = 1;
        SDL_RenderGetScale(target, &sx, &sy);
        const PixelRect all{0, 0, surface->w, surface->h};
        SDL_RenderFlush(target);  // what SDL still holds lands first
        BlendFillRect({static_cast<uint32_t*>(surface->pixels), surface->w, surface->h,
                       surface->pitch / static_cast<int>(sizeof(uint32_t))},
                      SdlFillPixels(dst.x, dst.y, dst.w, dst.h, sx, sy), all, color.r, color.g,
                      color.b, color.a);
        return true;
    }

    // The picture at a path scaled to w x h target pixels, made the second frame it is drawn
    // at that size (an image whose size animates is scaled as it is drawn, as before) and
    // dropped two frames after its last use; null where SDL would not scale it anyway.
    SDL_Texture* ScaledTexture(const std::string& path, int w, int h) {
        SDL_Surface* pic = Picture(path);
        if (!pic || w <= 0 || h <= 0 || w > 4096 || h > 4096 || (w == pic->w && h == pic->h))
            return nullptr;
        std::string key = path;
        key += '\x1f';
        key += std::to_string(w) + 'x' + std::to_string(h);
        auto [it, fresh] = scaled.try_emplace(key);
        Scaled& s = it->second;
        const bool again = !fresh && s.lastUsed < frame;
        s.lastUsed = frame;
        if (drawingBackdrop) {
            backdropScaled.push_back(key);
            // Drawn otherwise from the next frame on: the kept backdrop is drawn again then.
            if (!s.texture && !again) backdropProvisional = true;
        }
        if (s.texture || !again) return s.texture;
        if (SDL_Surface* out =
                SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
            SDL_BlendMode was = SDL_BLENDMODE_BLEND;
            SDL_GetSurfaceBlendMode(pic, &was);
            SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_NONE);  // the texels as they are
            if (SDL_BlitScaled(pic, nullptr, out, nullptr) == 0)
                s.texture = SDL_CreateTextureFromSurface(target, out);
            SDL_SetSurfaceBlendMode(pic, was);
            SDL_FreeSurface(out);
        }
        return s.texture;
    }

    // Whether every pixel of the picture at a path is fully opaque (worked out once).
    bool Opaque(const std::string& path) {
        auto it = opaque.find(path);
        if (it != opaque.end()) return it->second;
        bool all = false;
        if (SDL_Surface* pic = Picture(path)) {
            all = true;
            for (int y = 0; y < pic->h && all; ++y) {
                auto* row = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(pic->pixels) + y * pic->pitch);
                for (int x = 0; x < pic->w && all; ++x) all = (row[x] >> 24) == 0xFF;
            }
        }
        opaque.emplace(path, all);
        return all;
    }

    void DrawRawImage(const ui::RawImage& img, Color color, float h) {
        RectTransform* rt = img.rectTransform();
        if (!rt) return;
        Vec3 c[4];
        rt->GetWorldCorners(c);
        SDL_Texture* tex = nullptr;
        if (const engine::Image* picture = img.RuntimePicture(); picture || img.runtimeOnly) {
            if (!picture || picture->width() <= 0 || !(tex = RuntimeTexture(*picture))) return;
            // Upright and whole, a copy: SDL's triangles sample a small picture unevenly.
            const bool whole = img.uvRect.x == 0 && img.uvRect.y == 0 && img.uvRect.width == 1 &&
                               img.uvRect.height == 1;
            if (whole && DrawUpright(c, tex, "", ToSdl(color), h)) {
                ++graphics;
                return;
            }
        } else if (auto target = targets.find(img.texture); target != targets.end())
            tex = target->second.texture;
        else if (!img.texture.empty())
            tex = Texture(img.texture);
        DrawPolygon(c, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, tex, ToSdl(color), img.uvRect, h);
        ++graphics;
    }

    // A texture of a run-time picture's pixels as they are now; null when SDL cannot make it.
    SDL_Texture* RuntimeTexture(const engine::Image& picture) {
        auto [it, fresh] = runtime.try_emplace(picture.version());
        Scaled& t = it->second;
        t.lastUsed = frame;
        if (!fresh) return t.texture;
        const int w = picture.width(), h = picture.height();
        t.texture =
            SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!t.texture) {
            Log::Error("Renderer - cannot make a texture of a run-time picture: ", SDL_GetError());
            return nullptr;
        }
        // The picture's row 0 is its bottom row; a texture's is its top one.
        const std::span<const Color32> px = picture.GetPixels32();
        runtimeRows.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Color32 c = px[static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) +
                                     static_cast<size_t>(x)];
                runtimeRows[static_cast<size_t>(y) * static_cast<size_t>(w) +
                            static_cast<size_t>(x)] =
                    uint32_t{c.a} << 24 | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
            }
        SDL_UpdateTexture(t.texture, nullptr, runtimeRows.data(),
                          w * static_cast<int>(sizeof(uint32_t)));
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        return t.texture;
    }

    // The camera's world pictures over its 3D layer (see SpriteRenderer.h for their order).
    void DrawSprites(const Camera& cam, float w, float h) {
        worldSprites.clear();
        if (SpriteRenderer::EnabledCount() <= 0) return;
        int seq = 0;
        for (Scene* s : Engine::Current().scenes().LoadedScenes())
            for (Transform* root : s->roots())
                for (SpriteRenderer* sr :
                     root->gameObject().GetComponentsInChildren<SpriteRenderer>()) {
                    const int layer = sr->gameObject().layer();
                    if (!sr->isActiveAndEnabled() || sr->sprite.path.empty() ||
                        (layer >= 0 && layer < 32 && !(cam.cullingMask & (1u << layer))))
                        continue;
                    worldSprites.push_back({sr, seq++});
                }
        if (worldSprites.empty()) return;
        auto rank = [](const std::string& layer) { return layer != SpriteRenderer::kDefaultLayer; };
        std::sort(worldSprites.begin(), worldSprites.end(),
                  [&](const WorldSprite& a, const WorldSprite& b) {
                      const SpriteRenderer &x = *a.sprite, &y = *b.sprite;
                      if (rank(x.sortingLayerName) != rank(y.sortingLayerName))
                          return rank(x.sortingLayerName) < rank(y.sortingLayerName);
                      if (x.sortingLayerName != y.sortingLayerName)
                          return x.sortingLayerName < y.sortingLayerName;
                      if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
                      return a.seq < b.seq;
                  });
        View view;
        view.position = cam.transform().position();
        const Quat rot = cam.transform().rotation();
        view.inverseRotation = rot.Inverse();
        view.orthographic = cam.orthographic;
        view.tanHalfFov = std::tan(cam.fieldOfView * 0.5f * kDeg2Rad);
        view.orthoSize = cam.orthographicSize;
        view.aspect = h > 0 ? w / h : 1;
        view.width = w;
        view.height = h;
        for (const WorldSprite& ws : worldSprites) DrawSprite(*ws.sprite, view, cam, h);
    }

    void DrawSprite(const SpriteRenderer& sr, const View& view, const Camera& cam, float h) {
        SDL_Texture* tex = Texture(sr.sprite.path);
        if (!tex) return;
        Vec2 size = sr.size;
        if (size.x == 0 && size.y == 0) {
            int pw = sr.sprite.width, ph = sr.sprite.height;
            if (pw <= 0 || ph <= 0)
                if (SDL_Surface* pic = Picture(sr.sprite.path)) pw = pic->w, ph = pic->h;
            size = {static_cast<float>(pw) / SpriteRenderer::kPixelsPerUnit,
                    static_cast<float>(ph) / SpriteRenderer::kPixelsPerUnit};
        }
        // Bottom-left, top-left, top-right, bottom-right, as screen points (y up).
        const Mat4 m = sr.transform().localToWorldMatrix();
        const float hx = size.x * 0.5f, hy = size.y * 0.5f;
        const Vec3 local[4] = {{-hx, -hy, 0}, {-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}};
        Vec3 c[4];
        for (int i = 0; i < 4; ++i) {
            const Vec3 at = view.ToCamera(m.MultiplyPoint(local[i]));
            if (!view.orthographic && at.z <= cam.nearClipPlane) return;
            const SDL_FPoint p = view.Project(at);
            c[i] = {p.x, h - p.y, 0};
        }
        const SDL_Color color = ToSdl(sr.color);
        if (!DrawUpright(c, tex, sr.sprite.path, color, h))
            DrawPolygon(c, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, tex, color, {0, 0, 1, 1}, h);
        ++graphics;
    }

    CachedText* Line(TTF_Font* font, int size, const std::string& line) {
        std::string key = std::to_string(size) + '\x1f' + line;
        auto it = texts.find(key);
        if (it == texts.end()) {
            CachedText t;
            if (SDL_Surface* s =
                    TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
                t.texture = SDL_CreateTextureFromSurface(target, s);
                t.w = s->w;
                t.h = s->h;
                SDL_FreeSurface(s);
                if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            }
            it = texts.emplace(key, t).first;
        }
        it->second.lastUsed = frame;
        return it->second.texture ? &it->second : nullptr;
    }

    // Breaks text[begin, end) into pieces no wider than maxWidth, at spaces where it can: the
    // pieces as [begin, end) offsets into text. `width` (begin, end) measures a stretch.
    template <class Width>
    static std::vector<std::pair<size_t, size_t>> Wrap(const std::string& text, size_t begin,
                                                       size_t end, int maxWidth,
                                                       const Width& width) {
        std::vector<std::pair<size_t, size_t>> out;
        size_t lineStart = begin, lineEnd = begin;  // the piece so far
        bool empty = true;
        size_t i = begin;
        while (i <= end) {
            size_t sp = text.find(' ', i);
            if (sp == std::string::npos || sp > end) sp = end;
            const size_t attemptStart = empty ? i : lineStart;
            if (width(attemptStart, sp) > maxWidth && !empty) {
                out.emplace_back(lineStart, lineEnd);
                lineStart = i;
            } else if (empty) {
                lineStart = i;
            }
            lineEnd = sp;
            empty = false;
            i = sp + 1;
        }
        out.emplace_back(lineStart, lineEnd);
        return out;
    }

    // `color` is the label's colour with its tint and fading, `tint` the tint and fading alone;
    // `letters` are the colours of its mesh's characters, which replace the label's and the
    // runs' colours when there are as many as it lays out.
    void DrawText(const ui::Text& text, Color color, Color tint,
                  const std::vector<ui::TextMesh::DrawnCharacter>& letters, float h) {
        RectTransform* rt = text.rectTransform();
        if (!rt) return;
        // Stands for an inline icon in what is laid out: a control character no text draws.
        constexpr char kIcon = '\x1a';
        // What is seen, and for each of its bytes the run that colours it and the character
        // (code point or icon) it belongs to.
        const std::vector<ui::Text::Run> runs = text.visibleRuns();
        std::string visible;
        std::vector<uint16_t> runOf;
        std::vector<size_t> charOf;
        size_t characters = 0;
        for (size_t r = 0; r < runs.size(); ++r) {
            const std::string& bytes = runs[r].icon.empty() ? runs[r].text : std::string(1, kIcon);
            for (const char b : bytes) {
                if (!runs[r].icon.empty() || (static_cast<unsigned char>(b) & 0xC0) != 0x80)
                    ++characters;
                charOf.push_back(characters - 1);
            }
            visible += bytes;
            runOf.insert(runOf.end(), bytes.size(), static_cast<uint16_t>(r));
        }
        if (visible.empty()) return;
        const bool ownColours = !letters.empty() && letters.size() == characters;
        auto sameColour = [&](size_t p, size_t q) {
            return !ownColours || letters[charOf[p]].color == letters[charOf[q]].color;
        };
        auto letterColour = [&](size_t p) {
            const Color32 c = letters[charOf[p]].color;
            return Multiply({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}, tint);
        };
        Vec3 c[4];
        rt->GetWorldCorners(c);
        Rect local = rt->rect();
        float scale = local.height > 0 ? (c[1] - c[0]).Length() / local.height : 1;
        // A label shrunk to nothing (a tab's hidden caption at scale 0) draws nothing, rather
        // than its letters at the smallest font as a speck.
        if (static_cast<float>(text.fontSize) * scale < 0.5f) return;
        int size = std::clamp(
            static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)), 1, 400);
        TTF_Font* font = Font(size);
        if (!font) return;
        // Icons stand as high as the font's letters, as wide as their pictures' shape.
        const float iconHeight = static_cast<float>(TTF_FontHeight(font));
        auto iconWidth = [&](const ui::Sprite& icon) {
            ui::Sprite sized = icon;
            if (sized.size.x <= 0 || sized.size.y <= 0)
                if (SDL_Surface* pic = Picture(icon.path))
                    sized.size = {static_cast<float>(pic->w), static_cast<float>(pic->h)};
            return ui::Text::IconWidth(sized, iconHeight);
        };
        auto width = [&](size_t begin, size_t end) {
            float w = 0;
            for (size_t p = begin; p < end;) {
                size_t q = std::min(visible.find(kIcon, p), end);
                if (q > p) {
                    int tw = 0, th = 0;
                    TTF_SizeUTF8(font, visible.substr(p, q - p).c_str(), &tw, &th);
                    w += static_cast<float>(tw);
                }
                if (q < end) w += iconWidth(runs[runOf[q++]].icon);
                p = q;
            }
            return static_cast<int>(std::lround(w));
        };
        float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
              x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
        float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
              y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
        std::vector<std::pair<size_t, size_t>> lines;
        size_t start = 0;
        while (true) {
            size_t nl = visible.find('\n', start);
            const size_t stop = nl == std::string::npos ? visible.size() : nl;
            for (auto piece : Wrap(visible, start, stop, static_cast<int>(x1 - x0), width))
                lines.push_back(piece);
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
        float skip = static_cast<float>(TTF_FontLineSkip(font));
        float blockH = skip * static_cast<float>(lines.size());
        int a = static_cast<int>(text.alignment);
        int col = a % 3, row = a / 3;  // 0 upper/left, 1 middle/centre, 2 lower/right
        // Target coordinates: top of the rect is h - y1.
        float top = row == 0   ? h - y1
                    : row == 1 ? h - (y0 + y1) * 0.5f - blockH * 0.5f
                               : h - y0 - blockH;
        struct Piece {
            SDL_Texture* texture;
            float w, h;
            SDL_Color color;
        };
        std::vector<Piece> pieces;
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto [begin, end] = lines[i];
            if (begin >= end) continue;
            // The line in stretches of one colour and its icons, side by side.
            pieces.clear();
            float w = 0;
            for (size_t p = begin; p < end;) {
                size_t q = p;
                while (q < end && runOf[q] == runOf[p] && sameColour(p, q)) ++q;
                const ui::Text::Run& run = runs[runOf[p]];
                if (!run.icon.empty()) {
                    // Icons keep their own colours; only the label's fading reaches them.
                    const float iw = iconWidth(run.icon);
                    const float alpha = ownColours ? letterColour(p).a : color.a;
                    if (SDL_Texture* tex = Texture(run.icon.path))
                        pieces.push_back({tex, iw, iconHeight, ToSdl({1, 1, 1, alpha})});
                    w += iw;
                    p = q;
                    continue;
                }
                Color own = color;
                if (ownColours)
                    own = letterColour(p);
                else if (run.coloured)
                    own = {run.color.r, run.color.g, run.color.b, run.color.a * color.a};
                if (CachedText* t = Line(font, size, visible.substr(p, q - p))) {
                    pieces.push_back({t->texture, static_cast<float>(t->w),
                                      static_cast<float>(t->h), ToSdl(own)});
                    w += static_cast<float>(t->w);
                }
                p = q;
            }
            float left = col == 0 ? x0 : col == 1 ? (x0 + x1) * 0.5f - w * 0.5f : x1 - w;
            for (const Piece& piece : pieces) {
                SDL_FRect dst{left, top + skip * static_cast<float>(i), piece.w, piece.h};
                SDL_SetTextureColorMod(piece.texture, piece.color.r, piece.color.g, piece.color.b);
                SDL_SetTextureAlphaMod(piece.texture, piece.color.a);
                SDL_RenderCopyF(target, piece.texture, nullptr, &dst);
                left += piece.w;
            }
        }
        ++graphics;
    }

    void CollectUi(float h) {
        uiItems.clear();
        drawnCameras.clear();
        int groups = 0;
        for (Scene* s : Engine::Current().scenes().LoadedScenes())
            for (Transform* root : s->roots())
                Collect(root->gameObject(), 0, -1, groups, nullptr, 0, false, {}, h);
        std::stable_sort(uiItems.begin(), uiItems.end(), [](const UiItem& a, const UiItem& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.group != b.group) return a.group < b.group;
            return a.seq < b.seq;
        });
    }

    // The collected graphics of one camera's canvases, those beyond its farthest face
    // (`behind`, drawn before the faces) or the others; null: the overlay canvases and those
    // whose camera drew nothing this frame.
    void DrawUi(float h, const Camera* camera, float farthest = 0, bool behind = false) {
        if (camera && !behind) drawnCameras.push_back(camera);
        for (const UiItem& item : uiItems) {
            const Camera* own = item.camera;
            if (!camera && own &&
                std::find(drawnCameras.begin(), drawnCameras.end(), own) == drawnCameras.end())
                own = nullptr;
            if (own != camera) continue;
            if (camera && (item.planeDistance > farthest) != behind) continue;
            ui::Graphic* g = item.graphic;
            Color tint = g->tint();
            tint.a *= ui::CanvasGroup::EffectiveAlpha(g->gameObject());
            const Color color = Multiply(g->color, tint);
            auto* text = detail::ComponentCast<ui::Text>(g);
            // A label's mesh colours its characters itself: letters a typewriter has revealed
            // show while the label's own alpha is still 0.
            const std::vector<ui::TextMesh::DrawnCharacter> letters =
                text ? ui::TextMesh::DrawnOf(*text) : std::vector<ui::TextMesh::DrawnCharacter>{};
            if ((letters.empty() ? color.a : tint.a) <= 0) continue;
            SDL_RenderSetClipRect(target, item.clipped ? &item.clip : nullptr);
            if (auto* img = detail::ComponentCast<ui::Image>(g))
                DrawImage(*img, color, h);
            else if (auto* raw = detail::ComponentCast<ui::RawImage>(g))
                DrawRawImage(*raw, color, h);
            else if (text)
                DrawText(*text, color, tint, letters, h);
        }
        SDL_RenderSetClipRect(target, nullptr);
    }

    // Drops the textures of a cache (texts, scaled pictures) not used in the last two frames.
    template <class Cache>
    void DropUnused(Cache& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->second.lastUsed + 2 < frame) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    }
};

Renderer::Renderer(SDL_Renderer* target, SDL_Surface* pixels)
    : impl_(std::make_unique<Impl>(target, pixels)) {}
Renderer::~Renderer() = default;

int Renderer::facesDrawn() const { return impl_->faces; }
int Renderer::graphicsDrawn() const { return impl_->graphics; }

std::string Renderer::DefaultFontPath() {
    for (const char* p :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
          "/usr/share/fonts/dejavu/DejaVuSans.ttf"}) {
        std::error_code ec;
        if (fs::exists(p, ec)) return p;
    }
    return "";
}

void Renderer::DrawFrame() {
    Impl& d = *impl_;
    ++d.frame;
    d.faces = d.graphics = 0;
    int w = Screen::Width(), h = Screen::Height();
    if (w <= 0 || h <= 0 || !Engine::HasCurrent()) return;
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(d.target, &lw, &lh);
    d.DrawTargets(*this);
    if (lw != w || lh != h) SDL_RenderSetLogicalSize(d.target, w, h);
    Camera* screenCamera = Camera::main();
    if (screenCamera && screenCamera->targetTexture.valid()) screenCamera = nullptr;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    d.CollectUi(fh);
    float farthest = 0;
    if (screenCamera)
        farthest = d.DrawCachedScene(*this, *screenCamera, fw, fh);
    else
        d.DrawScene(*this, screenCamera, fw, fh);
    if (screenCamera) {
        d.DrawSprites(*screenCamera, fw, fh);
        d.DrawUi(fh, screenCamera, farthest);
        // Cameras of a higher depth stack on the main one, each over the last with its canvases.
        std::vector<Camera*> stacked;
        for (Camera* cam : SceneCameras())
            if (cam != screenCamera && !cam->IsDestroyRequested() && cam->isActiveAndEnabled() &&
                !cam->targetTexture.valid() && cam->depth > screenCamera->depth)
                stacked.push_back(cam);
        std::stable_sort(stacked.begin(), stacked.end(),
                         [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        for (Camera* cam : stacked) {
            d.DrawScene(*this, cam, fw, fh, false);
            d.DrawUi(fh, cam, d.farthestFace);
        }
    }
    d.DrawUi(fh, nullptr);
    d.DropUnused(d.texts);
    d.DropUnused(d.scaled);
    d.DropUnused(d.runtime);
}

}  // namespace engine
