/*
 * Wraps the blocker and the two spawners so that whatever a lesson puts on screen is also recorded
 * for dismissal. Each Add helper requests an object, sets it up, stores it in the matching list
 * and returns it, or returns null when the spawner, blocker or object is missing. The clean-up
 * methods empty those lists, hands and areas first and text boxes after them.
 */
#include "game/merge/shell/tutorials/MergeTutorialBase.h"

#include <cmath>

namespace MergeGame {

engine::Vec2 MergeTutorialBase::RectSize(const engine::GameObject& element) {
    const engine::RectTransform* rt = element.rectTransform();
    if (!rt) return {};
    const engine::Rect r = rt->rect();
    return {r.width, r.height};
}

// The returned pointer may be ignored, since the area is already kept for clean-up.
TutorialInteractionArea* MergeTutorialBase::AddArea(TutorialBlocker* blocker, engine::Vec3 position,
                                                    engine::Vec2 size, engine::GameObject* passTo,
                                                    bool isWorldObject,
                                                    const engine::Camera* camera) {
    if (!blocker) return nullptr;
    TutorialInteractionArea* area = blocker->RequestInteractionArea(
        position, size, passTo, isWorldObject, camera, HighlighterShape::RectRound);
    if (area) _highlighters.emplace_back(area);
    return area;
}

// A 200 x 80 button gets a 220 x 88 area around the same position.
TutorialInteractionArea* MergeTutorialBase::AddAreaOverElement(TutorialBlocker* blocker,
                                                               const engine::GameObject& element,
                                                               engine::GameObject* passTo) {
    const engine::Vec2 size = RectSize(element);
    return AddArea(blocker, element.transform().position(), {size.x * kEnlarge, size.y * kEnlarge},
                   passTo, false, nullptr);
}

// With 100 canvas units per world unit, 0.1 becomes 10. While the blocker cannot work out its
// factor it reports 0, and the offset becomes 0 too.
float MergeTutorialBase::UiUnits(float worldUnits) const {
    TutorialBlocker* blocker = _uiUnitsFrom.get();
    return blocker ? worldUnits * blocker->GetPixelPerWorldUnit() : worldUnits;
}

// The point's space decides who converts the offsets. A canvas point needs them in canvas units
// here; a world point keeps them raw, as converting twice would misplace the hand.
TutorialHand* MergeTutorialBase::AddPointingHand(engine::Vec3 at, bool worldSpace) {
    if (!_handSpawner) return nullptr;
    // A world-space point is converted by the spawner, offsets and all.
    const float near = worldSpace ? 0.1f : UiUnits(0.1f);
    const float far = worldSpace ? 0.3f : UiUnits(0.3f);
    TutorialHand* hand =
        _handSpawner->RequestTutorialHand({at.x + near, at.y, at.z}, {at.x + far, at.y, at.z},
                                          worldSpace, 80, TutorialHand::MoveType::PingPong);
    if (!hand) return nullptr;
    // The default set-up comes before the movement starts, so the stroke runs with it. AddDragHand
    // leaves this call out.
    hand->UseDefaultSetUp();
    hand->DoMoveInstructAction();
    _tutorialHands.emplace_back(hand);
    return hand;
}

// Both ends are world points. Without a hide event the hand stays until a clean-up dismisses it.
TutorialHand* MergeTutorialBase::AddDragHand(
    engine::Vec3 from, engine::Vec3 to, const std::shared_ptr<SoSystem::GameEvent>& hideHandEvent) {
    if (!_handSpawner) return nullptr;
    TutorialHand* hand =
        _handSpawner->RequestTutorialHand(from, to, true, 0, TutorialHand::MoveType::Wrap);
    if (!hand) return nullptr;
    hand->DoMoveInstructAction();
    if (hideHandEvent) hand->HideHandWhen(hideHandEvent);
    _tutorialHands.emplace_back(hand);
    return hand;
}

TutorialTextBox* MergeTutorialBase::AddTextBox(const std::string& content, engine::Vec3 position,
                                               engine::Vec2 size, bool background) {
    if (!_textBoxSpawner) return nullptr;
    TutorialTextBox* box = _textBoxSpawner->RequestTutorialTextBox(content, position, size);
    if (!box) return nullptr;
    box->SetBgVisible(background);
    // Switched on last, after the content and background are settled.
    box->gameObject().SetActive(true);
    _textBoxes.emplace_back(box);
    return box;
}

void MergeTutorialBase::AddDragToContainer(
    TutorialBlocker* blocker, engine::Vec3 p, engine::Vec3 c, engine::GameObject* boardInput,
    const engine::Camera* camera, const std::shared_ptr<SoSystem::GameEvent>& hideHandEvent) {
    // For p (0, 0) and c (3, -2) the centre is (1.5, -1) and the area 4 x 3, leaving half a unit
    // of margin beyond each end.
    const engine::Vec3 centre{(p.x + c.x) / 2, (p.y + c.y) / 2, (p.z + c.z) / 2};
    AddArea(blocker, centre, {std::abs(p.x - c.x) + 1, std::abs(p.y - c.y) + 1}, boardInput, true,
            camera);
    AddDragHand(p, c, hideHandEvent);
}

void MergeTutorialBase::ShowTutorialTextBox(const std::string& content, float posX, float posY,
                                            float width, float height) {
    AddTextBox(content, {posX, posY, 0}, {width, height});
}

void MergeTutorialBase::CleanUpHandsAndHighlighter() {
    // Moved out first: a dismissal may call back into this tutorial.
    auto areas = std::move(_highlighters);
    // Both lists are empty before the first Disappear, so anything a callback adds goes into the
    // new lists and is not dismissed by this pass.
    auto hands = std::move(_tutorialHands);
    _highlighters.clear();
    _tutorialHands.clear();
    for (const auto& area : areas)
        if (area) area->Disappear();
    // References are tested because an object may be gone by now, for instance through an earlier
    // dismissal.
    for (const auto& hand : hands)
        if (hand) hand->Disappear();
}

// Boxes use the same move-then-dismiss order, so a callback can safely add a new one.
void MergeTutorialBase::CleanUp() {
    CleanUpHandsAndHighlighter();
    auto boxes = std::move(_textBoxes);
    _textBoxes.clear();
    for (const auto& box : boxes)
        if (box) box->Disappear();
}

}  // namespace MergeGame
