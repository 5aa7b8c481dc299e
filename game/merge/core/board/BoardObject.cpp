#include "game/merge/core/board/BoardObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/so/Handler.h"
#include "game/merge/core/board/BoardInteraction.h"
#include "game/merge/core/toolkit/CameraComponents.h"
#include "game/merge/core/toolkit/MultiplePools.h"

namespace MergeGame::Board {

namespace {
const std::string kNoBranch;

// Resumes once the tween has ended (completed or killed).
engine::Routine AwaitTween(engine::TweenHandle tween) {
    auto ended = [tween] { return !tween.IsActive(); };
    if (ended()) co_return;
    co_await engine::Wait::Until(ended);
}

void Raise(const std::shared_ptr<SoSystem::GameEvent>& event, SoSystem::EventArgs args) {
    if (event) event->Raise(std::move(args));
}
}  // namespace

const std::string& BoardObject::BranchName() const {
    return _referencePresenceInfo ? _referencePresenceInfo->branchName : kNoBranch;
}
int32_t BoardObject::Level() const {
    return _referencePresenceInfo ? _referencePresenceInfo->level : 0;
}
BoardCoordinate BoardObject::Coordinate() const {
    return _referencePresenceInfo ? _referencePresenceInfo->coordinate
                                  : BoardCoordinate::InvalidCoordinate();
}
int32_t BoardObject::ActiveFactor() const {
    return _referencePresenceInfo ? _referencePresenceInfo->activeFactor : 0;
}

std::string BoardObject::AliasName() const {
    if (!_upgradeGraph || !_referencePresenceInfo) return {};
    const BoardObjectUpgradeNode* node = _upgradeGraph->GetNode(BranchName(), Level());
    return node ? node->aliasName : std::string();
}

const BoardDescription* BoardObject::CurrentBoard() const {
    if (!_boardDescriptionList || !_userBoardLevel) return nullptr;
    return _boardDescriptionList->GetBoardDescription(_userBoardLevel->Value());
}

engine::Vec3 BoardObject::CellPosition(BoardCoordinate cell) const {
    const BoardDescription* board = CurrentBoard();
    return board ? board->FromCoordinateToPosition(cell) : engine::Vec3{};
}

void BoardObject::Subscribe(bool on) {
    if (!_referencePresenceInfo) return;
    auto handler = SoSystem::Handler<RequirementMatch>::Bind(
        this, &BoardObject::OnRequirementMatchChanged, "RefreshRequirementMatchDisplay");
    auto& event = _referencePresenceInfo->OnRequirementMatchChanged;
    event.Unsubscribe(handler);
    if (on) event.Subscribe(handler);
}

void BoardObject::OnRequirementMatchChanged(RequirementMatch value) {
    RefreshRequirementMatchDisplay(value);
}

void BoardObject::SetUp(const Record& presenceInfo, float delayAppear, bool bigOutBackAppear) {
    if (!presenceInfo) return;
    Subscribe(false);
    _left = false;
    _referencePresenceInfo = presenceInfo;
    presenceInfo->referenceBoardObject = this;
    Subscribe(true);
    // Pools hand objects out inactive; the appearance below needs the object running.
    if (engine::Transform* root = _rootTransform.get()) root->gameObject().SetActive(true);
    // An object can leave while it wakes (a bush whose goal is already met opens at once, and
    // the leaving switches it off): woken again it would leave a second time.
    if (_left) return;
    gameObject().SetActive(true);

    RefreshRequirementMatchDisplay(presenceInfo->GetRequirementMatch());
    SetMatchBgVisible(true);
    RefreshSprite();
    if (engine::SpriteRenderer* image = _spriteRenderer.get()) image->SetEnabled(delayAppear == 0);
    if (const BoardDescription* board = CurrentBoard())
        if (engine::Transform* t = _spriteTransformCorrection.get())
            t->SetLocalScale({board->cellSize.x, board->cellSize.x, board->cellSize.x});
    (bigOutBackAppear ? _onBigOutBackAppear : _onAppear).Invoke();
    StartRoutine(Delay_AppearSpriteIfNeeded(delayAppear));
    if (!_left) StartRoutine(NextFrame_NotifyAppearance());
    RenderSpriteAsDefaultOrder();
}

engine::Routine BoardObject::Delay_AppearSpriteIfNeeded(float delay) {
    engine::SpriteRenderer* image = _spriteRenderer.get();
    if (!image || image->enabled() || delay == 0) co_return;
    co_await engine::Wait::Seconds(delay);
    if (engine::SpriteRenderer* still = _spriteRenderer.get()) still->SetEnabled(true);
}

engine::Routine BoardObject::NextFrame_NotifyAppearance() {
    co_await engine::Wait::NextFrame();
    if (_left) co_return;
    Raise(_onAppeared, {_referencePresenceInfo});
}

void BoardObject::RefreshRequirementMatchDisplay(RequirementMatch newValue) {
    const bool levelEight = Level() == 8;
    for (size_t i = 0; i < _requirementMatchTags.size(); ++i) {
        engine::SpriteRenderer* tag = _requirementMatchTags[i].get();
        if (!tag) continue;
        const bool shown =
            levelEight ? i == 1 : static_cast<int>(newValue) == static_cast<int>(i) + 1;
        tag->gameObject().SetActive(shown);
    }
}

void BoardObject::SetMatchBgVisible(bool visible) {
    if (engine::GameObject* group = _requirementMatchGroup.get()) group->SetActive(visible);
}

void BoardObject::RefreshSprite() {
    engine::SpriteRenderer* image = _spriteRenderer.get();
    if (!image || !_upgradeGraph || !_referencePresenceInfo) return;
    if (const BoardObjectUpgradeNode* node = _upgradeGraph->GetNode(BranchName(), Level()))
        image->sprite = node->sprite;
}

void BoardObject::RenderSpriteToFront() {
    if (engine::SpriteRenderer* image = _spriteRenderer.get())
        image->sortingLayerName = kFrontLayer;
}

void BoardObject::RenderSpriteAsDefaultOrder() {
    if (engine::SpriteRenderer* image = _spriteRenderer.get())
        image->sortingLayerName = kDefaultLayer;
}

void BoardObject::SetSortingOrder(int order) {
    if (engine::SpriteRenderer* image = _spriteRenderer.get()) image->sortingOrder = order;
}

bool BoardObject::CanMerge(const Record& mergeWith) {
    if (!mergeWith || !_referencePresenceInfo || !_upgradeGraph) return false;
    if (mergeWith == _referencePresenceInfo || mergeWith->referenceBoardObject.get() == this)
        return false;
    return _upgradeGraph->CanMerge(BranchName(), Level(), mergeWith->branchName, mergeWith->level);
}

bool BoardObject::TryMerge(const Record& mergeWith) {
    if (!CanMerge(mergeWith)) {
        SwitchOrBackToPotision(mergeWith);
        return false;
    }
    _onMerge.Invoke();
    if (BoardObject* other = mergeWith->referenceBoardObject.get()) other->BeMerged();
    // Kept: the listeners drop both records from the model.
    const Record own = _referencePresenceInfo;
    const BoardCoordinate target = mergeWith->coordinate;
    Raise(_onMergedWithOther, {own, mergeWith});
    MoveTo(target, false);
    return true;
}

void BoardObject::SwitchOrBackToPotision(const Record& switchWith) {
    BoardObject* other = switchWith ? switchWith->referenceBoardObject.get() : nullptr;
    if (!other || !other->gameObject().GetComponent<BoardDraggable>()) {
        BackToPosition();
        return;
    }
    const BoardCoordinate own = Coordinate();
    const BoardCoordinate theirs = switchWith->coordinate;
    // The other's move swaps both records in the model, so this move names one cell twice.
    other->MoveTo(own, true);
    MoveTo(theirs, true);
}

void BoardObject::BackToPosition() { MoveTo(Coordinate(), true); }

void BoardObject::MoveTo(BoardCoordinate coordinate, bool syncPositionData) {
    StartRoutine(MoveToRoutine(coordinate, syncPositionData));
}

engine::Routine BoardObject::MoveToRoutine(BoardCoordinate coordinate, bool syncPositionData) {
    _interactable = false;
    SetSortingOrder(kMovingOrder);
    SetMatchBgVisible(false);
    if (syncPositionData) Raise(_onMoved, {Coordinate(), coordinate});
    if (engine::Transform* root = _rootTransform.get()) {
        engine::TweenHandle move =
            engine::Tweens::MoveTo(*root, CellPosition(coordinate), _moveDuration).Ease(_ease);
        co_await AwaitTween(move);
    }
    SetSortingOrder(kRestOrder);
    _interactable = true;
    SetMatchBgVisible(true);
}

float BoardObject::GeneratorMoveDuration(float distance) const {
    const float shortest = _moveDistanceRange.x;
    const float longest = _moveDistanceRange.y;
    if (!(longest > 0)) return 0.3f;
    const float clamped = std::clamp(distance, std::min(shortest, longest), longest);
    return std::max(0.3f, _moveDuration * clamped / longest);
}

void BoardObject::MoveFromGenerator(BoardCoordinate coordinate) {
    StartRoutine(MoveFromGeneratorRoutine(coordinate));
}

engine::Routine BoardObject::MoveFromGeneratorRoutine(BoardCoordinate coordinate) {
    _interactable = false;
    SetSortingOrder(kMovingOrder);
    Raise(_onMoved, {Coordinate(), coordinate});
    engine::Transform* root = _rootTransform.get();
    if (!root) co_return;
    const engine::Vec3 destination = CellPosition(coordinate);
    const float distance = (destination - root->position()).Length();
    engine::Log::Info("distance: ", distance);
    const BoardDescription* board = CurrentBoard();
    const float lift = 0.25f * (board ? board->cellSize.x : 0.0f);
    engine::TweenHandle up = engine::Tweens::MoveTo(*root, destination + engine::Vec3{0, lift, 0},
                                                    GeneratorMoveDuration(distance))
                                 .Ease(engine::Ease::OutSine);
    co_await AwaitTween(up);
    if (!(root = _rootTransform.get())) co_return;
    engine::Tweens::ScaleTo(*root, 1.1f, 0.2f).Ease(engine::Ease::OutSine);
    engine::TweenHandle down =
        engine::Tweens::MoveTo(*root, destination, 0.2f).Ease(engine::Ease::InSine);
    co_await AwaitTween(down);
    if (engine::GameObject* effect =
            MultiplePools::instance()->SpawnObject(_generatorEffect.get(), 5, false)) {
        effect->transform().SetPosition(destination);
        effect->SetActive(true);
    }
    if (!(root = _rootTransform.get())) co_return;
    engine::TweenHandle settle =
        engine::Tweens::ScaleTo(*root, 1.0f, 0.2f).Ease(engine::Ease::InSine);
    co_await AwaitTween(settle);
    SetSortingOrder(kRestOrder);
    _interactable = true;
}

bool BoardObject::ContainerFull() {
    MaterialFlowerContainer* container = _flowerContainer.get();
    return !container || container->IsFull();
}

bool BoardObject::TryAddToContainer() {
    if (Level() <= kHighestLevelKeptOnBoard) return false;
    engine::Transform* root = _rootTransform.get();
    if (!root || !_containerPosition) return false;
    const engine::Vec3 p = root->position();
    const engine::Vec3 c = _containerPosition->Value();
    if (std::hypot(p.x - c.x, p.y - c.y) >= kContainerReach) return false;
    if (ContainerFull()) {
        Raise(_onContainerFull, {});
        return false;
    }
    Raise(_onDraggedToContainer, {_referencePresenceInfo});
    Disappear();
    return true;
}

void BoardObject::FlyToContainer() { StartRoutine(FlyToContainerRoutine()); }

engine::Routine BoardObject::FlyToContainerRoutine() {
    if (Level() <= kHighestLevelKeptOnBoard) co_return;
    if (ContainerFull()) {
        Raise(_onContainerFull, {});
        co_return;
    }
    Raise(_onDraggedToContainer, {_referencePresenceInfo});
    RenderSpriteToFront();
    SetMatchBgVisible(false);
    if (engine::Transform* root = _rootTransform.get()) {
        const engine::Vec3 target =
            _containerPosition ? _containerPosition->Value() : root->position();
        engine::TweenHandle fly =
            engine::Tweens::MoveTo(*root, target, 0.4f).Ease(engine::Ease::OutSine);
        co_await AwaitTween(fly);
    }
    Disappear();
}

void BoardObject::Disappear() {
    _left = true;
    const BoardCoordinate cell = Coordinate();
    _onDisappear.Invoke();
    Raise(_onDisappeared, {cell});
}

void BoardObject::SellSelected() {
    if (_selectedCell && _selectedCell->Value() == Coordinate()) Disappear();
}

void BoardObject::ServeCustomer() {
    if (!_referencePresenceInfo || !_fullMatchObjects) return;
    if (_referencePresenceInfo->GetRequirementMatch() != RequirementMatch::FullMatch) return;
    auto [customer, records] =
        _fullMatchObjects->ChooseOrderAndPopCorrespondingObjects(_referencePresenceInfo);
    if (!customer || !records) return;
    std::vector<Record> sorted = *records;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Record& a, const Record& b) {
        return (a ? a->level : 0) < (b ? b->level : 0);
    });
    for (size_t i = 0; i < sorted.size(); ++i)
        if (BoardObject* object = sorted[i] ? sorted[i]->referenceBoardObject.get() : nullptr)
            object->Collect(customer->id, static_cast<int32_t>(i));
    Raise(_onServedCustomer, {customer, sorted});
}

void BoardObject::Collect(int32_t forCustomer, int32_t orderItemIndex) {
    StartRoutine(RunServedAnimation(forCustomer, orderItemIndex));
}

engine::Routine BoardObject::RunServedAnimation(int32_t forCustomer, int32_t orderItemIndex) {
    SetMatchBgVisible(false);
    engine::Ref<engine::Transform> item(OrderItemTarget(forCustomer, orderItemIndex));
    engine::Transform* root = _rootTransform.get();
    if (item && root) {
        RenderSpriteToFront();
        CameraGetter* cameras = CameraGetter::instance();
        engine::Ref<engine::Camera> world = cameras ? cameras->MainCamera() : nullptr;
        engine::Ref<engine::Camera> uiCam = cameras ? cameras->UICamera() : nullptr;
        const engine::Vec3 start = root->position();
        engine::Ref<engine::Transform> rootRef(root);
        // Shared with the tween: it may be ended (at its end value) after this routine stops.
        auto t = std::make_shared<float>(0.0f);
        engine::TweenHandle follow =
            engine::Tweens::To(
                root, [t] { return *t; },
                [t, item, world, uiCam, start, rootRef](float v) {
                    *t = v;
                    const float share = std::clamp(v, 0.0f, 1.0f);
                    if (!item || !rootRef) return;
                    engine::Vec3 target = item->position();
                    if (world && uiCam)
                        target = world->ScreenToWorldPoint(uiCam->WorldToScreenPoint(target));
                    target.z = 0;
                    rootRef->SetPosition(start + (target - start) * share);
                },
                1.0f, 0.5f)
                .Ease(engine::Ease::OutSine);
        co_await AwaitTween(follow);
        if (engine::SpriteRenderer* image = _spriteRenderer.get()) {
            const engine::Color colour = image->color;
            engine::Ref<engine::SpriteRenderer> imageRef(image);
            auto alpha = std::make_shared<float>(1.0f);
            engine::TweenHandle fade =
                engine::Tweens::To(
                    image, [alpha] { return *alpha; },
                    [alpha, imageRef, colour](float a) {
                        *alpha = a;
                        if (imageRef) imageRef->color = {colour.r, colour.g, colour.b, a};
                    },
                    0.0f, 0.1f)
                    .Ease(engine::Ease::OutSine);
            co_await AwaitTween(fade);
            if (engine::SpriteRenderer* still = _spriteRenderer.get()) {
                RenderSpriteAsDefaultOrder();
                still->color = colour;
            }
        }
    }
    // An order item that is not on screen still sends the object back to its pool: its record
    // has left the model with the served event.
    if (engine::Transform* r = _rootTransform.get()) r->gameObject().SetActive(false);
}

void BoardObject::DoHint(BoardObject* hintTo) {
    SetSortingOrder(kMovingOrder);
    StopRoutine(_hintRoutine);
    _hintRoutine = StartRoutine(HintLoop(hintTo));
}

engine::Routine BoardObject::HintLoop(engine::Ref<BoardObject> hintTo) {
    auto ready = [this] { return _interactable; };
    if (!ready()) co_await engine::Wait::Until(ready);
    engine::Transform* image = _spriteTransformCorrection.get();
    if (!image || !hintTo) co_return;
    const engine::Vec3 from = image->position();
    const engine::Vec3 towards = hintTo->transform().position() - from;
    const float length = towards.Length();
    const engine::Vec3 direction = length < 0.00001f ? engine::Vec3{} : towards * (1.0f / length);
    const BoardDescription* board = CurrentBoard();
    const engine::Vec3 hintPosition =
        from + direction * (0.2f * (board ? board->cellSize.x : 0.0f));
    while (true) {
        if (!(image = _spriteTransformCorrection.get())) co_return;
        engine::Tweens::ScaleTo(*image, 1.1f, 2).Ease(engine::Ease::OutBack);
        engine::TweenHandle out =
            engine::Tweens::MoveTo(*image, hintPosition, 2).Ease(engine::Ease::OutBack);
        co_await AwaitTween(out);
        if (!(image = _spriteTransformCorrection.get())) co_return;
        engine::Tweens::ScaleTo(*image, 1.0f, 1).Ease(engine::Ease::InBack);
        engine::TweenHandle back =
            engine::Tweens::LocalMoveTo(*image, engine::Vec3{}, 1).Ease(engine::Ease::InBack);
        co_await AwaitTween(back);
    }
}

void BoardObject::StopHint() {
    StopRoutine(_hintRoutine);
    _hintRoutine = {};
    engine::Transform* image = _spriteTransformCorrection.get();
    if (!image) return;
    engine::Tweens::Kill(image);
    engine::Tweens::LocalMoveTo(*image, engine::Vec3{}, 0.2f).Ease(engine::Ease::OutSine);
    engine::Ref<BoardObject> self(this);
    engine::Tweens::ScaleTo(*image, 1.0f, 0.2f).Ease(engine::Ease::OutSine).OnComplete([self] {
        if (self) self->SetSortingOrder(kRestOrder);
    });
}

void BoardObject::OnDisable() {
    Subscribe(false);
    if (engine::Transform* root = _rootTransform.get()) engine::Tweens::Kill(root, true);
    if (engine::Transform* image = _spriteTransformCorrection.get())
        engine::Tweens::Kill(image, true);
    StopRoutine(_hintRoutine);
    _hintRoutine = {};
}

void BoardObject::RemapCopiedReferences(const engine::CopyMap& copies) {
    copies.Remap(_rootTransform);
    copies.Remap(_spriteRenderer);
    copies.Remap(_spriteTransformCorrection);
    copies.Remap(_requirementMatchGroup);
    for (auto& tag : _requirementMatchTags) copies.Remap(tag);
}

}  // namespace MergeGame::Board
