#include "engine/render/DrawnState.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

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

// `groups`: with the alpha of the canvas groups above it (the whole walk takes each group where
// it stands instead).
void AddGraphic(Fingerprint& f, const ui::Graphic& g, bool groups) {
    f.Add(g.color);
    f.Add(g.tint());
    if (groups) f.Add(ui::CanvasGroup::EffectiveAlpha(g.gameObject()));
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

// What the walk reads of a component, by its type.
enum class Kind : uint8_t { Other, Box, Graphic, Sprite, Canvas, Mask, Camera, Group };

Kind KindByCasts(Component* c) {
    if (detail::ComponentCast<MeshRenderer>(c)) return Kind::Box;
    if (detail::ComponentCast<ui::Graphic>(c)) return Kind::Graphic;
    if (detail::ComponentCast<SpriteRenderer>(c)) return Kind::Sprite;
    if (detail::ComponentCast<ui::Canvas>(c)) return Kind::Canvas;
    if (detail::ComponentCast<ui::RectMask2D>(c)) return Kind::Mask;
    if (detail::ComponentCast<Camera>(c)) return Kind::Camera;
    if (detail::ComponentCast<ui::CanvasGroup>(c)) return Kind::Group;
    return Kind::Other;
}

// Worked out once a type: most components of a scene are none of the six, and asking each
// object's components for every one of them in turn was most of the walk's cost.
Kind KindOf(Component* c) {
    struct Slot {
        const std::type_info* type = nullptr;
        Kind kind = Kind::Other;
    };
    static std::vector<Slot> slots(256);  // a power of two, kept under half full
    static size_t used = 0;
    const std::type_info* type = &typeid(*c);
    auto slotOf = [](const std::type_info* t, size_t mask) {
        const auto a = reinterpret_cast<std::uintptr_t>(t);
        return ((a >> 3) ^ (a >> 11)) & mask;
    };
    size_t mask = slots.size() - 1;
    for (size_t i = slotOf(type, mask); slots[i].type; i = (i + 1) & mask)
        if (slots[i].type == type) return slots[i].kind;
    const Kind kind = KindByCasts(c);
    if ((used + 1) * 2 > slots.size()) {
        std::vector<Slot> grown(slots.size() * 2);
        mask = grown.size() - 1;
        for (const Slot& s : slots) {
            if (!s.type) continue;
            size_t i = slotOf(s.type, mask);
            while (grown[i].type) i = (i + 1) & mask;
            grown[i] = s;
        }
        slots.swap(grown);
    }
    size_t i = slotOf(type, mask);
    while (slots[i].type) i = (i + 1) & mask;
    slots[i] = {type, kind};
    ++used;
    return kind;
}

// One pass over the object's components: the first canvas, mask and camera (what the renderer
// looks up by type), and every enabled box and graphic and every canvas group, each tagged with
// its kind.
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
        switch (KindOf(c)) {
            case Kind::Box:
                if (auto* m = detail::ComponentCast<MeshRenderer>(c); m->enabled())
                    f.Add('M'), AddBox(f, *m);
                break;
            case Kind::Graphic:
                if (auto* g = detail::ComponentCast<ui::Graphic>(c); g->enabled())
                    f.Add('G'), AddGraphic(f, *g, false);
                break;
            case Kind::Sprite:
                if (auto* sr = detail::ComponentCast<SpriteRenderer>(c); sr->enabled())
                    f.Add('S'), AddSprite(f, *sr);
                break;
            case Kind::Canvas:
                if (canvas) break;
                canvas = true;
                f.Add('C'), AddCanvas(f, *detail::ComponentCast<ui::Canvas>(c));
                break;
            case Kind::Mask:
                if (mask) break;
                mask = true;
                f.Add('R'), f.Add(detail::ComponentCast<ui::RectMask2D>(c)->enabled());
                break;
            case Kind::Camera:
                if (camera) break;
                camera = true;
                f.Add('K'), AddOtherCamera(f, *detail::ComponentCast<Camera>(c));
                break;
            case Kind::Group: {
                // What a graphic under it takes from it: every graphic's groups lie above it,
                // and so come before it in the walk.
                const auto* group = detail::ComponentCast<ui::CanvasGroup>(c);
                f.Add('A'), f.Add(group->enabled());
                if (group->enabled()) f.Add(group->alpha), f.Add(group->ignoreParentGroups);
                break;
            }
            case Kind::Other: break;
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

uint64_t DrawnViewFingerprint(const Renderer& renderer, const Camera& camera) {
    Fingerprint f;
    AddView(f, renderer, camera);
    return f.h;
}

uint64_t DrawnGraphicFingerprint(const ui::Graphic& graphic) {
    Fingerprint f;
    AddGraphic(f, graphic, true);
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
