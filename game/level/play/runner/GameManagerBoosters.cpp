// The level runner's side of the boosters fired during a level (Freeze, Tile Return, Extra Box,
// Hint), the holder variant switch, the booster tutorial mode, and the auto hint.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/FirebaseRemoteConfigMgr.h"
#include "game/core/GameData.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/challenges/ButterflyLogicManager.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/GameModeController.h"
#include "game/level/content/ObjectData.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/boosters/BurstBasketInGame.h"
#include "game/level/play/boosters/BurstStatePanel.h"
#include "game/level/play/boosters/ThunderBooster.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/HolderRules.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level/play/tiles/LinkedObject.h"
#include "game/level/play/tiles/MiniBoosterTypeExtensions.h"
#include "game/level/play/tutorials/LessonOverlays.h"

using NewFeature::ExtraBoxState;

namespace {

// A tile without data, like a null tile, yields an empty kind, so callers can compare kinds
// without checking the tile first.
std::string KindOf(const DragableObject* t) {
    return t && t->ObjectData ? t->ObjectData->UniqueID() : std::string();
}

// Compares by identity, not by kind: two different tiles of the same kind do not match. The
// searches rely on this to pick several tiles of one kind without picking the same one twice.
bool Contains(const GameManager::TileList& list, const DragableObject* tile) {
    return std::any_of(list.begin(), list.end(),
                       [tile](const engine::Ref<DragableObject>& r) { return r.get() == tile; });
}

bool HasExtra(const std::vector<engine::Ref<BaseExtraObject>>& list, ExtraObjectType type) {
    return std::any_of(list.begin(), list.end(), [type](const engine::Ref<BaseExtraObject>& e) {
        return e && e->extraObjectType == type;
    });
}

// The last vine on the tile itself, else the last among the vines it depends on.
BaseExtraObject* LastVine(const DragableObject& tile) {
    // The tile's own list is searched in full before the dependent one, and both from the back, so
    // a vine the tile owns wins over one it merely hangs on.
    for (const auto* list : {&tile.extraObjects, &tile.dependentExtraObjects})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (*it && (*it)->extraObjectType == ExtraObjectType::LinkedObject) return it->get();
    return nullptr;
}

// The fixed order in which both hint searches widen.
constexpr std::array<std::pair<bool, int>, 6> kHintSteps{
    {{false, 2}, {true, 2}, {false, 1}, {true, 1}, {false, 0}, {true, 0}}};

// Turns a starting condition into a position in kHintSteps, from which the searches walk to the
// end. A pair that is not in the table gives the table's size, so the search loop does not run and
// its result is empty.
size_t StepIndex(bool includeLinkedObject, int numberOfPair) {
    for (size_t i = 0; i < kHintSteps.size(); ++i)
        if (kHintSteps[i].first == includeLinkedObject && kHintSteps[i].second == numberOfPair)
            return i;
    return kHintSteps.size();
}

// The current level is counted one lower than the required level: a booster that requires level 5
// opens when GetCurrentLevel() returns 4.
bool Unlocked(BoosterType type) {
    return GameData::GetCurrentLevel() + 1 >= BoosterTypeExtensions::RequiredLevel(type);
}

}  // namespace

// ---- the common gate, Freeze --------------------------------------------------------------------

bool GameManager::CanUseBooster() const { return !isSpawning && pairCount != 0 && !disableTouch; }

// Builds one mini booster tile and registers it in dragableObjects. Null comes back in screenshot
// mode, without data or a pool, or when the spawn fails, so a caller that uses the tile must test
// it.
DragableObject* GameManager::SpawnMiniBoosterTile(MiniBoosterType type) {
    if (_screenshot_Mode) return nullptr;
    DataTable::ObjectDataPtr data = MiniBoosterTypeExtensions::GetObjectData(type);
    if (!data || !GPoolManager::I()) return nullptr;
    engine::GameObject* go =
        GPoolManager::I()->Spawn(GPoolManager::Template(ObjectLoader::LoadObjectTemplate(*data)));
    if (!go) {
        engine::Log::Error("GameManager - no template for ", data->UniqueID());
        return nullptr;
    }
    DragableObject* tile = DragableObject::OfSpawned(*go);
    // The data goes in before the type and the init step, and the tile joins dragableObjects last,
    // so code that walks that list finds a tile whose kind can already be read.
    tile->ObjectData = data;
    tile->SetMiniBoosterType(type);
    tile->InitStep1(0, 0);
    dragableObjects.push_back(tile);
    return tile;
}

void GameManager::SpawnMiniBoosterIntroduction() {
    // The level that introduces a mini booster gets 5 of its tiles.
    const int level = GameData::GetCurrentLevel();
    // From the Palvine Burst level on nothing is introduced here; DeliverBasket starts handing out
    // mini boosters at that same level, so the two sources do not overlap.
    if (level >= MiniBoosterTypeExtensions::RequiredLevelPalvineBurst()) return;
    for (MiniBoosterType type : MiniBoosterTypeExtensions::AllMiniBoosters)
        if (MiniBoosterTypeExtensions::RequiredLevel(type) == level)
            for (int i = 0; i < 5; ++i) SpawnMiniBoosterTile(type);
}

// Gives the basket one tile of each mini booster type per burst point: with 2 points, every type
// in AllMiniBoosters is attempted twice. A tile that could not be spawned is left out and the rest
// still go in.
engine::Routine GameManager::DeliverBasket() {
    const int points = BurstStatePanel::CurrentBurstPoint();
    if (!_burstBasketInGame || points < 1 ||
        GameData::GetCurrentLevel() < MiniBoosterTypeExtensions::RequiredLevelPalvineBurst())
        co_return;
    BurstBasketInGame* basket = _burstBasketInGame.get();
    // The basket is repaired before it is filled, and its animation is awaited only after the last
    // tile has been added.
    basket->Repair();
    for (MiniBoosterType type : MiniBoosterTypeExtensions::AllMiniBoosters)
        for (int i = 0; i < points; ++i)
            if (DragableObject* tile = SpawnMiniBoosterTile(type))
                basket->AddMiniBooster(tile, type);
    co_await basket->IStartAnimation();
}

void GameManager::DoThunderThing() { StartRoutine(ThunderBooster::CDoThunderThing(this)); }

void GameManager::DoMiniLighting() { StartRoutine(ThunderBooster::CDoMiniLighting(this)); }

// Unlike the two thunder effects above, the magnet is a plain call and not a routine started on
// this object.
void GameManager::DoMagnetThing() { ThunderBooster::DoMagnetThing(this); }

void GameManager::OnFreeze() {
    // The tutorial bookkeeping has the same order in all four boosters: mark the lesson as shown,
    // leave the tutorial mode if it is on, then send the tracking event.
    BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::Freeze, true);
    if (isTutorialBooster) EndTutorialBooster(BoosterType::Freeze);
    TrackingManager::TrackEvent("UseFreeze");
    if (ClockController)
        ClockController->StartFreeze();
    else
        engine::Log::Error("GameManager - no level clock to freeze");
}

// ---- Tile Return --------------------------------------------------------------------------------

bool GameManager::CanTileReturnBooster() const {
    // The booster takes three tiles back, so it needs at least three in the holder. The routine
    // tests the count again, because it can change while the routine waits.
    return Unlocked(BoosterType::TileReturn) && holdObjects.size() > 2;
}

void GameManager::OnTileReturn() {
    // Touch is locked before the routine starts and the pressed state is dropped, so a drag in
    // progress does not carry on. From here the routine has to unlock touch on each of its exits.
    disableTouch = true;
    _mouseState = false;
    StartRoutine(WaitingToTileReturnBooster());
}

engine::Routine GameManager::WaitingToTileReturnBooster() {
    while (isWaitingToHolderTime) co_await engine::Wait::NextFrame();
    // The wait above may span many frames, in which the holder can shrink. With fewer than three
    // tiles left, touch is given back and nothing is marked as used or tracked.
    if (holdObjects.size() <= 2) {
        disableTouch = false;
        co_return;
    }
    BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::TileReturn, true);
    if (isTutorialBooster) EndTutorialBooster(BoosterType::TileReturn);
    TrackingManager::TrackEvent("UseTileReturn");

    // Single kinds first, then anything; the rightmost slot first in both passes.
    TileList chosen;
    // Single tiles go first because they are furthest from a match. With a, a, b, c in the holder
    // this pass takes c and b; the next pass fills the third place with the right-hand a.
    for (size_t i = holdObjects.size(); i-- > 0 && chosen.size() < 3;) {
        const DragableObject* t = holdObjects[i].get();
        if (t && SameUniqueIDInHoldObjects(KindOf(t)) == 1) chosen.push_back(holdObjects[i]);
    }
    for (size_t i = holdObjects.size(); i-- > 0 && chosen.size() < 3;)
        if (holdObjects[i] && !Contains(chosen, holdObjects[i].get()))
            chosen.push_back(holdObjects[i]);

    // The chosen list has its own references, so erasing from holdObjects does not disturb this
    // loop. Each tile leaves the holder before OnContinue runs on it.
    for (auto& tile : chosen) {
        holdObjects.erase(std::remove(holdObjects.begin(), holdObjects.end(), tile),
                          holdObjects.end());
        if (tile) tile->OnContinue();
    }
    engine::Tweens::DelayedCall(0.2f, [] { AudioSystem::playEffect("Bright Pop 1", 0.7f); });
    // The holder closes its gaps half a second after the tiles have left. Touch returns only then,
    // and listeners are told after the layout call, so they see the shortened holder.
    engine::Tweens::DelayedCall(this, 0.5f, [this] {
        OganizeHoldObjects(0.3f);
        disableTouch = false;
        HolderObjectsChanged().Invoke();
    });
}

// ---- Extra Box and the holder variants ----------------------------------------------------------

bool GameManager::CanExtraBox() const {
    return Unlocked(BoosterType::ExtraBox) && !_isExtraBoxActive;
}

// The level lock is tested first, so an active flag on a level below the requirement still reports
// Lock. CanHint and CheckValidHint use this state to choose the holder's capacity.
ExtraBoxState GameManager::GetExtraBoxState() const {
    if (!Unlocked(BoosterType::ExtraBox)) return ExtraBoxState::Lock;
    return _isExtraBoxActive ? ExtraBoxState::Actived : ExtraBoxState::Unlocked;
}

void GameManager::OnExtraBox() {
    BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::ExtraBox, true);
    if (isTutorialBooster) EndTutorialBooster(BoosterType::ExtraBox);
    TrackingManager::TrackEvent("UseExtraBox");
    // Both flags are true here: the wider holder is switched on, and the particle, pulse and sound
    // that mark a purchase of space are played. Passing false as the second one switches without
    // effects.
    UpdateExtraBoxStatus(true, true);
}

void GameManager::SetActiveBoxManager(bool isActive) {
    // Leaves at most one holder variant active. With isActive false the shown pointer is null, no
    // box matches it, and all of them are switched off.
    BoxManager* shown = isActive ? GetBoxManager() : nullptr;
    for (auto& box : BoxManagers)
        if (box) box->gameObject().SetActive(box.get() == shown);
    if (!shown) return;
    if (ComboBarTransform) {
        engine::Vec3 p = ComboBarTransform->position();
        // The combo bar moves only along z and keeps its x and y. The first entry of BoxManagers
        // uses the 7 position, any other variant the 8 position.
        p.z =
            shown == BoxManagers[0].get() ? _triCalculatorComboBarPos7 : _triCalculatorComboBarPos8;
        ComboBarTransform->SetPosition(p);
    }
    // The tiles take their slot spacing from the holder's slots, which follow the variant.
}

// The order matters: the flag changes first, then the visible box, and only then are the
// butterflies and held tiles placed, since both take their positions from the active box's slots.
void GameManager::UpdateExtraBoxStatus(bool active, bool withAnim) {
    _isExtraBoxActive = active;
    SetActiveBoxManager(true);
    if (ButterflyLogicManager* butterflies = ButterflyLogicManager::instance()) {
        // A butterfly sits a little above and in front of its box.
        std::vector<engine::Vec3> points;
        if (BoxManager* box = GetBoxManager())
            for (const auto& slot : box->BoxesList())
                if (slot) points.push_back(slot->position() + engine::Vec3{0, 0.2f, 0.15f});
        butterflies->SetBoxPosition(std::move(points));
    }
    OganizeHoldObjects(0.3f);
    // Switching off, or switching on without animation, ends here with the layout already right;
    // what follows is decoration.
    if (!active || !withAnim) return;
    if (ExtraBoxParticle) ExtraBoxParticle->Play();
    if (BoxManager* box = GetBoxManager()) {
        engine::Transform& t = box->transform();
        // The pulse is measured from the box's stored original scale and not its current one, so a
        // second pulse during the first cannot make the box grow. An x of 1 goes to 1.05 in 0.1 s
        // and back to 1 in 0.3 s; y stays as it is.
        const engine::Vec3 origin = box->OriginScale();
        engine::Sequence& seq = engine::Tweens::Sequence();
        seq.Append(engine::Tweens::ScaleTo(
                       t, engine::Vec3{origin.x * 1.05f, origin.y, origin.z * 1.05f}, 0.1f)
                       .Ease(engine::Ease::OutQuad));
        seq.Append(engine::Tweens::ScaleTo(t, origin, 0.3f).Ease(engine::Ease::InOutQuad));
    }
    engine::Tweens::DelayedCall(0.2f, [] { AudioSystem::playEffect("Collecting Points 1", 0.8f); });
}

// ---- the booster tutorial mode ------------------------------------------------------------------

void GameManager::OnTutorialBooster() {
    AudioSystem::playEffect("Correct", 1);
    isTutorialBooster = true;
}

void GameManager::EndTutorialBooster(::BoosterType boosterType) {
    // The highlight can be dimmed only while a lesson overlay exists, but the mode is left either
    // way, so a missing overlay cannot keep the tutorial flag set.
    if (LessonOverlays* game = LessonOverlays::Current()) game->LowLightOnBooster(boosterType);
    isTutorialBooster = false;
}

// Fills the holder up to three tiles so that Tile Return has something to take back. It does
// nothing when three are already held, and leaves the holder untouched when the board cannot
// supply enough suitable tiles.
void GameManager::CheatForTileReturnBooster() {
    if (holdObjects.size() > 2) return;
    TileList chosen;
    for (auto& tile : dragableObjects) {
        if (holdObjects.size() + chosen.size() >= 3) break;
        if (!tile || IsHeld(tile.get()) || Contains(chosen, tile.get())) continue;
        // Tiles with a vine or any other extra object are passed over, since they would bring a
        // partner or a cover into the holder.
        if (!tile->extraObjects.empty() || !tile->dependentExtraObjects.empty()) continue;
        const std::string kind = KindOf(tile.get());
        const auto sameKind = [&kind](const engine::Ref<DragableObject>& r) {
            return KindOf(r.get()) == kind;
        };
        const auto already = std::count_if(holdObjects.begin(), holdObjects.end(), sameKind) +
                             std::count_if(chosen.begin(), chosen.end(), sameKind);
        // At most two of a kind may come together, counting held and chosen tiles, so the fill
        // does not produce a triple. With a, a held, a third a is refused and the next other kind
        // is taken.
        if (already < 2) chosen.push_back(tile);
    }
    if (holdObjects.size() + chosen.size() < 3) return;
    holdObjects.insert(holdObjects.end(), chosen.begin(), chosen.end());
    {
        // Equal kinds are moved side by side in order of first appearance: a, b, a becomes a, a,
        // b. The sort returns positions, which are used to rebuild the list of references.
        const HolderRules::Kinds kinds = KindsOf(holdObjects);
        TileList sorted;
        for (size_t i : HolderRules::SortByKind(kinds, HolderRules::KindOrder(kinds)))
            sorted.push_back(holdObjects[i]);
        holdObjects = std::move(sorted);
    }
    BoxManager* box = GetBoxManager();
    for (size_t i = 0; i < holdObjects.size(); ++i) {
        DragableObject* t = holdObjects[i].get();
        if (!t) continue;
        // The tile starts at zero scale, a little above and in front of its slot, so it seems to
        // grow there and not to fly in from the board. Without a box it keeps its old position.
        t->transform().SetLocalScale({0, 0, 0});
        if (box)
            t->transform().SetPosition(box->GetPosition(static_cast<int>(i)) +
                                       engine::Vec3{0, 0.3f, 0.1f});
        t->transform().SetEulerAngles({0, 180, 0});
    }
    OganizeHoldObjects(1.0f);
}

// ---- tile classes -------------------------------------------------------------------------------

int GameManager::SameUniqueIDInHoldObjects(const std::string& uniqueID) const {
    // Null slots are not counted. The count includes the tile whose kind is being asked about, so
    // a result of 1 means that tile is the only one of its kind.
    return static_cast<int>(std::count_if(holdObjects.begin(), holdObjects.end(),
                                          [&uniqueID](const engine::Ref<DragableObject>& r) {
                                              return r && KindOf(r.get()) == uniqueID;
                                          }));
}

bool GameManager::IsHiddenObject(const DragableObject* tile) {
    return tile && HasExtra(tile->extraObjects, ExtraObjectType::HiddenObject);
}

bool GameManager::IsLinkedObject(const DragableObject* tile) {
    // A vine joins two tiles and is listed as extra on its owner and as dependent on the other, so
    // both lists must be searched to recognise either end.
    return tile && (HasExtra(tile->extraObjects, ExtraObjectType::LinkedObject) ||
                    HasExtra(tile->dependentExtraObjects, ExtraObjectType::LinkedObject));
}

bool GameManager::IsSpecialObject(const DragableObject* tile) {
    return tile && (HasExtra(tile->extraObjects, ExtraObjectType::LinkedObject) ||
                    HasExtra(tile->extraObjects, ExtraObjectType::HiddenObject) ||
                    HasExtra(tile->dependentExtraObjects, ExtraObjectType::LinkedObject));
}

// ---- Hint ---------------------------------------------------------------------------------------

bool GameManager::CanHint() const {
    // The normal holder has 7 places, the extended one 8, and room is two less. At up to 5 of 7
    // held the hint is allowed outright; at 6 it needs a pair that one tile completes; at 7 it
    // needs a triple already present.
    if (!Unlocked(BoosterType::Hint)) return false;
    const int room = GetExtraBoxState() == ExtraBoxState::Actived ? 6 : 5;
    const int held = static_cast<int>(holdObjects.size());
    if (held <= room) return true;
    int most = 0;
    for (auto& t : holdObjects)
        if (t) most = std::max(most, SameUniqueIDInHoldObjects(KindOf(t.get())));
    return (held == room + 1 && most >= 2) || (held == room + 2 && most >= 3);
}

DragableObject* GameManager::FindAvailableObject(const TileList& exceptDragableObjects,
                                                 bool includeLinkedObject,
                                                 const std::string& objectUniqueID) const {
    // The first match in dragableObjects order wins. The except list carries the partners found so
    // far, so repeated calls return different tiles; null means the kind has run out under these
    // conditions.
    for (auto& t : dragableObjects) {
        // A tile already flying to the holder cannot be sent again.
        if (!t || KindOf(t.get()) != objectUniqueID || IsHeld(t.get()) || IsQueued(t.get()))
            continue;
        if (!includeLinkedObject && IsLinkedObject(t.get())) continue;
        if (Contains(exceptDragableObjects, t.get())) continue;
        return t.get();
    }
    return nullptr;
}

// Walks the steps from the given start until one yields a full triple. Only the tiles still to be
// sent are returned: one for a held pair, two for a held single, three when all come from the
// board. An empty list means that no step worked.
GameManager::TileList GameManager::FindObjectsForHint(bool includeLinkedObject,
                                                      int numberOfPair) const {
    for (size_t step = StepIndex(includeLinkedObject, numberOfPair); step < kHintSteps.size();
         ++step) {
        const auto [include, pairs] = kHintSteps[step];
        TileList found;
        if (pairs > 0) {
            for (auto& held : holdObjects) {
                if (!held) continue;
                const std::string kind = KindOf(held.get());
                // Exactly this many must be held. A kind with two in the holder belongs to the
                // pairs step and is not considered again in the singles step.
                if (SameUniqueIDInHoldObjects(kind) != pairs) continue;
                found.clear();
                while (pairs + static_cast<int>(found.size()) < 3) {
                    DragableObject* partner = FindAvailableObject(found, include, kind);
                    if (!partner) break;
                    found.push_back(partner);
                }
                if (pairs + static_cast<int>(found.size()) == 3) return found;
            }
        } else {
            for (auto& first : dragableObjects) {
                // Mini booster tiles cannot start a triple from the board.
                if (!first || first->MiniBoosterType() != MiniBoosterType::Nope) continue;
                const std::string kind = KindOf(first.get());
                found.clear();
                for (auto& t : dragableObjects) {
                    if (!t || KindOf(t.get()) != kind || IsHeld(t.get()) || IsQueued(t.get()))
                        continue;
                    found.push_back(t);
                    if (found.size() == 3) return found;
                }
            }
        }
    }
    return {};
}

bool GameManager::OnHint() {
    // The search begins at the cheapest step: complete a held pair without touching a linked tile.
    TileList chosen = FindObjectsForHint(false, 2);
    // Nothing can go: keep the booster and give touch back.
    const bool sendable =
        !CheckFull() && std::any_of(chosen.begin(), chosen.end(), [this](const auto& t) {
            return t && IsOnBoard(t.get()) && !IsHeld(t.get()) && !IsQueued(t.get());
        });
    // This exit comes before the lesson, tracking and routine, so a hint that fails leaves no
    // trace. False tells the caller that the booster was not used.
    if (!sendable) {
        engine::Log::Info("GameManager - Hint found no tile to send");
        disableTouch = false;
        return false;
    }
    disableTouch = true;
    _mouseState = false;
    BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::Hint, true);
    if (isTutorialBooster) EndTutorialBooster(BoosterType::Hint);
    TrackingManager::TrackEvent("UseHint");
    // The list is moved into the routine's own parameter, so it outlives this call while the
    // routine waits between tiles.
    StartRoutine(IOnHint(std::move(chosen)));
    return true;
}

engine::Routine GameManager::IOnHint(TileList chosen) {
    bool first = true;
    for (auto& tile : chosen) {
        if (!tile) continue;
        if (BaseExtraObject* vine = LastVine(*tile)) {
            engine::Ref<BaseExtraObject> vineRef(vine);
            // The partner is whichever end of the vine is not this tile. It is read before the
            // unlock is awaited, because the vine may be gone afterwards.
            DragableObject* partnerRaw =
                vine->Owner() == tile.get() ? vine->DependentObject() : vine->Owner();
            engine::Ref<DragableObject> partner(partnerRaw);
            if (auto* link = dynamic_cast<LinkedObject*>(vine))
                co_await link->UnlockLinkedObject(0.1f, {});
            else
                co_await engine::Wait::NextFrame();
            // Time has passed since the tile was tested, so it, the partner and the vine are all
            // tested again. The partner is left on the board and the vine removed before the tile
            // goes to the holder alone.
            if (!tile) continue;
            if (partner) LinkedObject::LeaveOnBoard(*partner);
            if (vineRef) vineRef->Despawn();
        }
        CheckThenAddObjectToHolder(tile.get(), true, first, false);
        first = false;
    }
}

// ---- auto hint ----------------------------------------------------------------------------------

void GameManager::CheckAndInitAutoHintConfig() {
    // The remote text is parsed once per GameManager, while the level test below runs on each
    // call. For example, 12|30 gives start level 12 and a count-down of 30.
    if (!_autoHintConfigRead) {
        _autoHintConfigRead = true;
        // Start level and count-down are the first two parts; anything after them is ignored.
        const auto parts = engine::Text::Split(FirebaseRemoteConfigMgr::AutoHintConfig, '|');
        int start = 0;
        int countDown = 0;
        if (parts.size() >= 2 && engine::Text::ParseInt(parts[0], start) &&
            engine::Text::ParseInt(parts[1], countDown)) {
            _autoHintConfigClass = AutoHintConfigClass(start, countDown);
        } else {
            engine::Log::Error("AutoHint - Auto hint config in wrong format!");
            _enableAutoHint = false;
            _autoHintConfigClass = AutoHintConfigClass(-1, 0);
        }
    }
    _enableAutoHint = _autoHintConfigClass.IsOnForLevel(GameData::GetCurrentLevel());
    // Resetting the counter rearms the hint, which otherwise fires once.
    if (_enableAutoHint) autoHintTimeCount = 0;
}

// Adds up frame time until the count-down is crossed. With 30 set, 29.99 plus 0.02 fires the hint,
// and later calls return at once because the counter stays above 30. A count-down of 0 does not
// fire at all.
void GameManager::AutoHintStep(float deltaTime) {
    const float countDown = static_cast<float>(_autoHintConfigClass.CountDown);
    if (!_enableAutoHint || autoHintTimeCount >= countDown) return;
    // While the weekly challenge tutorial is required, the counter stands still but is not reset.
    if (GameModeController && GameModeController->RequiredWCTutorial.first) return;
    autoHintTimeCount += deltaTime;
    if (autoHintTimeCount >= countDown) AutoHintRoutine();
}

// Rebuilds the sorted list the auto hint searches, so plain tiles are offered before linked or
// hidden ones. Walking from the back, the plain tiles fill the front in reverse and the special
// ones fill the end in their old order: a, S1, b, S2 becomes b, a, S1, S2.
void GameManager::AutoHintRoutine() {
    const size_t n = dragableObjects.size();
    sortedDraggableObjects.assign(n, {});
    size_t front = 0, back = n;
    for (size_t i = n; i-- > 0;) {
        if (IsSpecialObject(dragableObjects[i].get()))
            sortedDraggableObjects[--back] = dragableObjects[i];
        else
            sortedDraggableObjects[front++] = dragableObjects[i];
    }
    autoHintObjectList = FindObjectsForAutoHint(false, 2);
    for (auto& tile : autoHintObjectList) {
        if (!tile) continue;
        tile->OnSelected(true, true, false, 1.2f, 0.3f);
        tile->EnableAutoHintAnim(true);
    }
}

DragableObject* GameManager::FindAvailableObjectForAutoHint(
    const TileList& exceptDragableObjects, bool includeLinkedObject,
    const std::string& objectUniqueID) const {
    for (auto& t : sortedDraggableObjects) {
        if (!t || KindOf(t.get()) != objectUniqueID || IsHeld(t.get()) || IsQueued(t.get()))
            continue;
        // Hidden tiles are refused here even when linked ones are allowed, unlike in the booster's
        // search: the auto hint only points at tiles and should not reveal a covered one.
        if (IsHiddenObject(t.get())) continue;
        if (!includeLinkedObject && IsLinkedObject(t.get())) continue;
        if (Contains(exceptDragableObjects, t.get())) continue;
        return t.get();
    }
    return nullptr;
}

GameManager::TileList GameManager::FindObjectsForAutoHint(bool includeLinkedObject,
                                                          int numberOfPair) {
    for (size_t step = StepIndex(includeLinkedObject, numberOfPair); step < kHintSteps.size();
         ++step) {
        const auto [include, pairs] = kHintSteps[step];
        // With pairs above zero the search starts from kinds in the holder, otherwise from the
        // board in sorted order. The copy keeps the loop independent of both lists.
        const TileList starts = pairs > 0 ? holdObjects : sortedDraggableObjects;
        for (auto& start : starts) {
            if (!start || start->MiniBoosterType() != MiniBoosterType::Nope ||
                IsHiddenObject(start.get()))
                continue;
            const std::string kind = KindOf(start.get());
            // For the zero step this means no tile of the kind may be held, so the three partners
            // all come from the board.
            if (SameUniqueIDInHoldObjects(kind) != pairs) continue;
            TileList found;
            bool complete = true;
            while (pairs + static_cast<int>(found.size()) < 3) {
                DragableObject* partner = FindAvailableObjectForAutoHint(found, include, kind);
                if (!partner) {
                    complete = false;
                    break;
                }
                found.push_back(partner);
            }
            // A complete triple is still turned down when sending it would fill the holder on the
            // way; the search then goes on with the next start.
            if (complete && CheckValidHint(found)) return found;
        }
    }
    return {};
}

// Plays the hint through on a copy of the holder, tile by tile in list order. With a, b, c, d, e
// held and 7 places, a hinted a, a reaches 6, then 7 less the matched 3, and passes. If the first
// a is linked to f, both enter at once, the count is 7 without a triple, and the hint is refused.
bool GameManager::CheckValidHint(const TileList& listForHint) const {
    int count = static_cast<int>(holdObjects.size());
    TileList simulated = holdObjects;
    const int full = GetExtraBoxState() == ExtraBoxState::Actived ? 8 : 7;
    for (auto& tile : listForHint) {
        // A tile that already came in as the partner of an earlier one takes no second place.
        if (!tile || Contains(simulated, tile.get())) continue;
        simulated.push_back(tile);
        ++count;
        // A linked tile takes its partner into the holder with it.
        for (auto& e : tile->extraObjects)
            if (e && e->extraObjectType == ExtraObjectType::LinkedObject) {
                simulated.push_back(e->dependentObject);
                ++count;
            }
        for (auto& e : tile->dependentExtraObjects)
            if (e && e->extraObjectType == ExtraObjectType::LinkedObject) {
                simulated.push_back(e->owner);
                ++count;
            }
        for (size_t i = 0; i < simulated.size(); ++i) {
            const std::string kind = KindOf(simulated[i].get());
            int later = 0;
            for (size_t j = i + 1; j < simulated.size(); ++j)
                if (KindOf(simulated[j].get()) == kind) ++later;
            if (later >= 2) count -= 3;
        }
        // Tested after each tile, not just at the end, because a holder that fills halfway through
        // cannot be rescued by a later match.
        if (count >= full) return false;
    }
    return true;
}
