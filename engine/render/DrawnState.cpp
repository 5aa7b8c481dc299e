#include "engine/render/DrawnState.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace engine {
namespace {

// FNV-1a over the values, one at a time, eight bytes a step (a matrix is eight steps, not 64).
// Each step is one-to-one in what came before, so a change of any one value changes the result.
struct Fingerprint {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (; n >= 8; b += 8, n -= 8) {
            uint64_t w;
            std::memcpy(&w, b, 8);
            h = (h ^ w) * 1099511628211ull;
        }
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&v, sizeof v);
    }
    void Add(const std::string& s) {
        Add(s.size());
        Bytes(s.data(), s.size());
    }
    void Add(Color c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(Vec3 v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(Rect r) { Add(r.x), Add(r.y), Add(r.width), Add(r.height); }
    void Add(const Mat4& m) { Bytes(&m, sizeof m); }
};

void AddBox(Fingerprint& f, const MeshRenderer& m) {
    f.Add(m.size), f.Add(m.color), f.Add(m.texture), f.Add(m.faceTextureMask);
    f.Add(m.pictureOnly), f.Add(m.cropPictureToFace);
    f.Add(m.outline), f.Add(m.outlineColor), f.Add(m.outlineWidth);
}

void AddCamera(Fingerprint& f, const Camera& cam) {
    f.Add(cam.transform().localToWorldMatrix());
    f.Add(cam.orthographic), f.Add(cam.fieldOfView), f.Add(cam.orthographicSize);
    f.Add(cam.nearClipPlane), f.Add(cam.farClipPlane), f.Add(cam.cullingMask);
    f.Add(cam.backgroundColor);
}

void AddGraphic(Fingerprint& f, const ui::Graphic& g) {
    f.Add(g.color);
    f.Add(g.tint());
    f.Add(ui::CanvasGroup::EffectiveAlpha(g.gameObject()));
    ui::Graphic* any = const_cast<ui::Graphic*>(&g);
    if (const auto* img = detail::ComponentCast<ui::Image>(any)) {
        f.Add(1);
        f.Add(img->sprite.path), f.Add(img->flatColour);
        f.Add(img->type), f.Add(img->fillMethod), f.Add(img->fillOrigin);
        f.Add(img->fillClockwise), f.Add(img->fillAmount());
        // A sliced picture's patches.
        f.Add(img->sprite.size), f.Add(img->border), f.Add(img->pixelsPerUnitMultiplier);
    } else if (const auto* raw = detail::ComponentCast<ui::RawImage>(any)) {
        f.Add(2);
        f.Add(raw->texture);
        f.Add(raw->uvRect);
        const engine::Image* picture = raw->RuntimePicture();
        f.Add(picture ? picture->version() : uint64_t{0}), f.Add(raw->runtimeOnly);
    } else if (const auto* text = detail::ComponentCast<ui::Text>(any)) {
        f.Add(3);
        f.Add(text->text);
        f.Add(text->fontSize), f.Add(text->alignment), f.Add(text->richText);
        // Another icon asset draws other icons for the same tags.
        f.Add(reinterpret_cast<uintptr_t>(text->usedSpriteAsset()));
        // Pushed character colours (a typewriter's reveal) draw without any other change.
        for (const ui::TextMesh::DrawnCharacter& c : ui::TextMesh::DrawnOf(*text)) f.Add(c.color);
    }
}

void AddSprite(Fingerprint& f, const SpriteRenderer& s) {
    f.Add(s.sprite.path), f.Add(s.sprite.width), f.Add(s.sprite.height);
    f.Add(s.color), f.Add(s.sortingLayerName), f.Add(s.sortingOrder);
    f.Add(s.size.x), f.Add(s.size.y);
}

void AddCanvas(Fingerprint& f, const ui::Canvas& canvas) {
    f.Add(canvas.enabled()), f.Add(canvas.isRootCanvas());
    f.Add(canvas.overrideSorting), f.Add(canvas.sortingOrder);
    f.Add(static_cast<int>(canvas.renderMode)), f.Add(canvas.worldCamera.get() != nullptr);
    f.Add(canvas.planeDistance);
    // A root canvas's rect covers the screen at this scale: its children's matrices follow it.
    f.Add(canvas.scaleFactor());
}

// A camera drawing into a render texture changes the picture a RawImage shows; one stacked on
// the main camera draws over the screen.
void AddOtherCamera(Fingerprint& f, const Camera& cam) {
    f.Add(cam.enabled()), f.Add(cam.depth), f.Add(cam.targetTexture.name);
    f.Add(cam.targetTexture.width), f.Add(cam.targetTexture.height);
    f.Add(cam.orthographic), f.Add(cam.fieldOfView), f.Add(cam.orthographicSize);
    f.Add(cam.cullingMask), f.Add(cam.backgroundColor);
}

// One pass over the object's components: the first canvas, mask and camera (what the renderer
// looks up by type), and every enabled box and graphic, each tagged with its kind.
// A transform by what places it, not by the matrix that comes of it: the walk takes every
// parent before its children, so the same values all the way down (with the screen and the
// canvases' scales) give the same matrices and rects, and none is worked out here.
void AddObject(Fingerprint& f, const GameObject& go) {
    if (!go.activeSelf()) return;
    const Transform& t = go.transform();
    f.Add(t.localPosition()), f.Add(t.localRotation()), f.Add(t.localScale());
    f.Add(go.layer());
    if (const RectTransform* rt = go.rectTransform()) {
        f.Add('T');
        f.Add(rt->anchorMin), f.Add(rt->anchorMax), f.Add(rt->anchoredPosition);
        f.Add(rt->sizeDelta), f.Add(rt->pivot);
    }
    bool canvas = false, mask = false, camera = false;
    for (const auto& owned : go.components()) {
        Component* c = owned.get();
        if (c->IsDestroyRequested()) continue;
        if (auto* m = detail::ComponentCast<MeshRenderer>(c)) {
            if (m->enabled()) f.Add('M'), AddBox(f, *m);
        } else if (auto* g = detail::ComponentCast<ui::Graphic>(c)) {
            if (g->enabled()) f.Add('G'), AddGraphic(f, *g);
        } else if (auto* sr = detail::ComponentCast<SpriteRenderer>(c)) {
            if (sr->enabled()) f.Add('S'), AddSprite(f, *sr);
        } else if (auto* cv = detail::ComponentCast<ui::Canvas>(c); cv && !canvas) {
            canvas = true;
            f.Add('C'), AddCanvas(f, *cv);
        } else if (auto* rm = detail::ComponentCast<ui::RectMask2D>(c); rm && !mask) {
            mask = true;
            f.Add('R'), f.Add(rm->enabled());
        } else if (auto* cam = detail::ComponentCast<Camera>(c); cam && !camera) {
            camera = true;
            f.Add('K'), AddOtherCamera(f, *cam);
        }
    }
    const int children = t.childCount();
    f.Add(children);
    for (int i = 0; i < children; ++i) AddObject(f, t.GetChild(i)->gameObject());
}

}  // namespace

uint64_t DrawnStateFingerprint(const Renderer& renderer) {
    Fingerprint f;
    f.Add(Screen::Width()), f.Add(Screen::Height());
    f.Add(renderer.lightDirection), f.Add(renderer.ambient), f.Add(renderer.diffuse);
    if (const Camera* cam = Camera::main()) AddCamera(f, *cam);
    if (!Engine::HasCurrent()) return f.h;
    for (const Scene* s : Engine::Current().scenes().LoadedScenes()) {
        const std::vector<GameObject*> roots = s->GetRootGameObjects();
        f.Add(roots.size());
        for (const GameObject* root : roots) AddObject(f, *root);
    }
    return f.h;
}

namespace {
void AddView(Fingerprint& f, const Renderer& renderer, const Camera& camera) {
    f.Add(Screen::Width()), f.Add(Screen::Height());
    f.Add(renderer.lightDirection), f.Add(renderer.ambient), f.Add(renderer.diffuse);
    AddCamera(f, camera);
}
}  // namespace

uint64_t DrawnSceneFingerprint(const Renderer& renderer, const Camera& camera) {
    Fingerprint f;
    AddView(f, renderer, camera);
    if (!Engine::HasCurrent()) return f.h;
    for (const Scene* s : Engine::Current().scenes().LoadedScenes())
        for (const GameObject* root : s->GetRootGameObjects())
            for (const MeshRenderer* m : root->GetComponentsInChildren<MeshRenderer>()) {
                if (!m->enabled()) continue;
                const int layer = m->gameObject().layer();
                if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1u << layer))) continue;
                f.Add(m->transform().localToWorldMatrix());
                AddBox(f, *m);
            }
    return f.h;
}

uint64_t DrawnViewFingerprint(const Renderer& renderer, const Camera& camera) {
    Fingerprint f;
    AddView(f, renderer, camera);
    return f.h;
}

uint64_t DrawnGraphicFingerprint(const ui::Graphic& graphic) {
    Fingerprint f;
    AddGraphic(f, graphic);
    f.Add(graphic.transform().localToWorldMatrix());
    if (const RectTransform* rt = graphic.gameObject().rectTransform()) f.Add(rt->rect());
    return f.h;
}

uint64_t DrawnBoxFingerprint(const MeshRenderer& box) {
    Fingerprint f;
    f.Add(box.transform().localToWorldMatrix());
    AddBox(f, box);
    return f.h;
}

}  // namespace engine
