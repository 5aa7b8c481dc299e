#include "game/merge/shell/tutorials/TutorialOverlay.h"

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

}  // namespace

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
    auto* blocker = dim->AddComponent<TutorialBlocker>();
    blocker->_rootCanvas = canvas;
    blocker->_blocker = dimImage;
    blocker->_interactionAreaParent = &Holder("InteractionAreas", t)->transform();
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
