#include "game/merge/shell/tutorials/TutorialOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/merge/core/toolkit/ContinuousDisplayText.h"

namespace MergeGame {

namespace {

using engine::GameObject;
using engine::Transform;

GameObject* Holder(const std::string& name, Transform& parent) {
    GameObject* go = GameObject::CreateUI(name, &parent);
    UiLayout::Stretch(*go);
    return go;
}

// Drawn as nothing whatever its colour: the dim and the areas' masks keep their colours (a fade,
// shown or hidden) but the dim's shade pieces draw what is seen.
constexpr engine::Color kUndrawn{1, 1, 1, 0};

// Pieces draw over the dim but never take a touch: every touch lands on the dim.
engine::ui::Image* Look(GameObject& go, const std::string& sprite) {
    engine::ui::Image* image = UiLayout::Picture(go, sprite);
    image->raycastTarget = false;
    return image;
}

GameObject* AreaTemplate(Transform& parent, const std::string& name, const std::string& sprite) {
    GameObject* go = GameObject::CreateUI(name, &parent);
    go->SetActive(false);
    go->rectTransform()->SetSizeDelta({100, 100});
    auto* area = go->AddComponent<TutorialInteractionArea>();
    auto* mask = Look(*go, sprite);
    mask->type = engine::ui::ImageType::Sliced;
    mask->SetTint(kUndrawn);
    area->_maskImage = mask;
    go->AddComponent<TutorialPieceSwitchOff>();
    return go;
}

GameObject* HandTemplate(Transform& parent) {
    GameObject* go = GameObject::CreateUI("TutorialHand", &parent);
    go->SetActive(false);
    go->rectTransform()->SetSizeDelta({0, 0});
    auto* hand = go->AddComponent<TutorialHand>();
    GameObject* root = GameObject::CreateUI("Root", &go->transform());
    root->rectTransform()->SetSizeDelta({0, 0});
    GameObject* sprite = GameObject::CreateUI("Hand", &root->transform());
    // The fingertip is the pivot: the hand hangs below and to the right of the point.
    sprite->rectTransform()->pivot = {0.3f, 0.9f};
    sprite->rectTransform()->SetSizeDelta({150, 150});
    hand->_rootTransform = &root->transform();
    hand->_handSpriteTransform = &sprite->transform();
    hand->_handImage = Look(*sprite, "Sprites/UI/hand");
    go->AddComponent<TutorialPieceSwitchOff>();
    return go;
}

GameObject* TextBoxTemplate(Transform& parent) {
    GameObject* go = GameObject::CreateUI("TutorialTextBox", &parent);
    go->SetActive(false);
    auto* box = go->AddComponent<TutorialTextBox>();
    auto* background = Look(*go, "Sprites/UI/Panel");
    background->type = engine::ui::ImageType::Sliced;
    box->_background = background;
    GameObject* label = GameObject::CreateUI("Text", &go->transform());
    UiLayout::Stretch(*label);
    label->rectTransform()->SetSizeDelta({-40, -30});  // a margin inside the background
    auto* text = label->AddComponent<engine::ui::Text>();
    text->fontSize = 44;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->richText = true;
    text->raycastTarget = false;
    text->color = engine::Color{0.25f, 0.16f, 0.1f, 1};
    auto* typewriter = label->AddComponent<ContinuousDisplayText>();
    typewriter->_text = text;
    box->_continuousDisplayText = typewriter;
    go->AddComponent<TutorialPieceSwitchOff>();
    return go;
}

GameObject* SamplePoint(Transform& parent, const std::string& name, engine::Vec2 corner) {
    GameObject* go = GameObject::CreateUI(name, &parent);
    UiLayout::Place(*go, corner, {0, 0}, {0, 0});
    return go;
}

bool Inside(const engine::Rect& r, float x, float y) {
    return x > r.x && x < r.x + r.width && y > r.y && y < r.y + r.height;
}

// Edges on whole units: two pieces meeting at a fraction would leave a seam of background.
void AddEdges(std::vector<float>& edges, float from, float to, float lo, float hi) {
    edges.push_back(std::clamp(std::round(from), lo, hi));
    edges.push_back(std::clamp(std::round(to), lo, hi));
}

}  // namespace

std::vector<engine::Rect> RectsAround(const engine::Rect& bounds,
                                      const std::vector<engine::Rect>& holes) {
    std::vector<float> xs{bounds.x, bounds.x + bounds.width};
    std::vector<float> ys{bounds.y, bounds.y + bounds.height};
    for (const engine::Rect& h : holes) {
        AddEdges(xs, h.x, h.x + h.width, xs[0], xs[1]);
        AddEdges(ys, h.y, h.y + h.height, ys[0], ys[1]);
    }
    for (auto* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    std::vector<engine::Rect> out;
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        const float cy = (ys[j] + ys[j + 1]) / 2;
        size_t i = 0;
        while (i + 1 < xs.size()) {
            auto covered = [&](size_t k) {
                const float cx = (xs[k] + xs[k + 1]) / 2;
                return std::none_of(holes.begin(), holes.end(),
                                    [&](const engine::Rect& h) { return Inside(h, cx, cy); });
            };
            if (!covered(i)) {
                ++i;
                continue;
            }
            size_t end = i + 1;
            while (end + 1 < xs.size() && covered(end)) ++end;
            out.push_back({xs[i], ys[j], xs[end] - xs[i], ys[j + 1] - ys[j]});
            i = end;
        }
    }
    return out;
}

std::vector<engine::Rect> TutorialDimCutOut::Holes() const {
    std::vector<engine::Rect> holes;
    const engine::Transform* parent = _areaParent.get();
    if (!parent) return holes;
    for (int i = 0; i < parent->childCount(); ++i) {
        const engine::Transform* child = parent->GetChild(i);
        const GameObject& go = child->gameObject();
        const auto* area = go.GetComponent<TutorialInteractionArea>();
        const engine::ui::Image* mask = area ? area->_maskImage.get() : nullptr;
        if (!area || !mask || !go.activeInHierarchy() || !area->enabled() || mask->color.a <= 0)
            continue;
        // Areas and pieces are on one canvas: the area's place in the dim's own units.
        const engine::Rect r = go.rectTransform()->rect();
        const engine::Vec3 at = gameObject().transform().InverseTransformPoint(child->position());
        holes.push_back({at.x + r.x, at.y + r.y, r.width, r.height});
    }
    return holes;
}

void TutorialDimCutOut::LateUpdate() {
    const bool shown = _dim && _dim->enabled();
    if (!shown) {
        if (_shown) Lay({}, _colour);
        _shown = false;
        return;
    }
    std::vector<engine::Rect> holes = Holes();
    const float scale = engine::Screen::DrawnScale();
    const int screenHeight = engine::Screen::Height();
    if (_shown && _dim->color == _colour && holes == _holes && scale == _drawnScale &&
        screenHeight == _screenHeight)
        return;
    _shown = true;
    _colour = _dim->color;
    _holes = std::move(holes);
    _drawnScale = scale;
    _screenHeight = screenHeight;
    Lay(OnDrawnPixels(_dim->gameObject().rectTransform()->rect(), _holes), _colour);
}

// The renderer lands a flat rectangle on the pixels its corner and its size each truncate to.
// Pieces worked out in the dim's own units would share an edge that falls inside a pixel, and
// the one on its left or above could stop a pixel short of the other: a light seam. So every
// edge is rounded to a pixel boundary of the drawn picture once, the holes' and the screen's
// alike, the pieces are cut there, and each piece is handed back to the dim's units a quarter
// pixel past its first pixel and half a pixel over its size: it lands on exactly its pixels
// whatever rounding the transforms add, so neighbours meet and holes keep every pixel whose
// centre they hold.
std::vector<engine::Rect> TutorialDimCutOut::OnDrawnPixels(
    const engine::Rect& bounds, const std::vector<engine::Rect>& holes) const {
    const engine::Transform& dim = gameObject().transform();  // the pieces' parent
    const float scale = _drawnScale;
    const float top = static_cast<float>(_screenHeight);
    // Picture pixels run right and down from its top-left corner; the dim's units run up.
    auto pixelX = [&](float x) { return dim.TransformPoint({x, 0, 0}).x * scale; };
    auto pixelY = [&](float y) { return (top - dim.TransformPoint({0, y, 0}).y) * scale; };
    auto localX = [&](float px) { return dim.InverseTransformPoint({px / scale, 0, 0}).x; };
    auto localY = [&](float py) { return dim.InverseTransformPoint({0, top - py / scale, 0}).y; };
    auto toPixels = [&](const engine::Rect& r) {
        const float x0 = std::round(pixelX(r.x)), x1 = std::round(pixelX(r.x + r.width));
        const float y0 = std::round(pixelY(r.y + r.height)), y1 = std::round(pixelY(r.y));
        return engine::Rect{x0, y0, x1 - x0, y1 - y0};
    };
    std::vector<engine::Rect> pixelHoles;
    pixelHoles.reserve(holes.size());
    for (const engine::Rect& h : holes) pixelHoles.push_back(toPixels(h));
    std::vector<engine::Rect> pieces;
    for (const engine::Rect& p : RectsAround(toPixels(bounds), pixelHoles)) {
        const float left = localX(p.x + 0.25f), right = localX(p.x + p.width + 0.75f);
        const float upper = localY(p.y + 0.25f), lower = localY(p.y + p.height + 0.75f);
        pieces.push_back({left, lower, right - left, upper - lower});
    }
    return pieces;
}

void TutorialDimCutOut::Lay(const std::vector<engine::Rect>& rects, engine::Color colour) {
    while (_pieces.size() < rects.size()) {
        GameObject* go = GameObject::CreateUI("Shade", &gameObject().transform());
        engine::ui::Image* image = UiLayout::Shade(*go, 0);
        image->raycastTarget = false;
        _pieces.emplace_back(image);
    }
    for (size_t i = 0; i < _pieces.size(); ++i) {
        engine::ui::Image* piece = _pieces[i].get();
        if (!piece) continue;
        const bool used = i < rects.size();
        piece->gameObject().SetActive(used);
        if (!used) continue;
        const engine::Rect& r = rects[i];
        piece->color = colour;
        engine::RectTransform* rt = piece->gameObject().rectTransform();
        rt->SetAnchoredPosition({r.x + r.width / 2, r.y + r.height / 2});
        rt->SetSizeDelta({r.width, r.height});
    }
    _laid = rects;
}

void TutorialPieceSwitchOff::Awake() {
    GameObject& go = gameObject();
    auto off = [&go] { go.SetActive(false); };
    if (auto* area = go.GetComponent<TutorialInteractionArea>())
        area->_onDisappeared.AddListener(this, off);
    if (auto* hand = go.GetComponent<TutorialHand>()) hand->_onDisappeared.AddListener(this, off);
    if (auto* box = go.GetComponent<TutorialTextBox>()) box->_onDisappeared.AddListener(this, off);
}

TutorialOverlay::Parts TutorialOverlay::Build(const std::string& name, Transform* parent,
                                              int sortingOrder) {
    Parts parts;
    GameObject* root = GameObject::CreateUI(name, parent);
    UiLayout::Stretch(*root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 1;
    root->AddComponent<engine::ui::GraphicRaycaster>();
    Transform& t = root->transform();

    GameObject* dim = Holder("Blocker", t);
    auto* dimImage = UiLayout::Shade(*dim, 0);
    dimImage->SetEnabled(false);
    dimImage->SetTint(kUndrawn);
    auto* blocker = dim->AddComponent<TutorialBlocker>();
    blocker->_rootCanvas = canvas;
    blocker->_blocker = dimImage;
    blocker->_interactionAreaParent = &Holder("InteractionAreas", t)->transform();
    auto* cutOut = dim->AddComponent<TutorialDimCutOut>();
    cutOut->_dim = dimImage;
    cutOut->_areaParent = blocker->_interactionAreaParent;
    GameObject* hands = Holder("Hands", t);
    GameObject* boxes = Holder("TextBoxes", t);
    blocker->_samplePoint1 = &SamplePoint(t, "SamplePoint1", {0, 0})->transform();
    blocker->_samplePoint2 = &SamplePoint(t, "SamplePoint2", {1, 1})->transform();

    GameObject* templates = Holder("Templates", t);
    blocker->_roundInteractionAreaTemplate =
        AreaTemplate(templates->transform(), "RoundInteractionArea", "Sprites/UI/round_back");
    blocker->_interactionAreaTemplate =
        AreaTemplate(templates->transform(), "InteractionArea", "Sprites/UI/Panel");

    auto* handSpawner = root->AddComponent<TutorialHandSpawner>();
    handSpawner->_handParent = &hands->transform();
    handSpawner->_tutorialHandTemplate = HandTemplate(templates->transform());
    handSpawner->_rootCanvas = canvas;

    auto* textBoxSpawner = root->AddComponent<TutorialTextBoxSpawner>();
    textBoxSpawner->_textBoxParent = &boxes->transform();
    textBoxSpawner->_tutorialTextBoxTemplate = TextBoxTemplate(templates->transform());

    parts.root = root;
    parts.canvas = canvas;
    parts.blocker = blocker;
    parts.handSpawner = handSpawner;
    parts.textBoxSpawner = textBoxSpawner;
    return parts;
}

}  // namespace MergeGame
