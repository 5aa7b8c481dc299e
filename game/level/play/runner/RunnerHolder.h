#pragma once
// The holder and its slots: tiles sent from the board queue up and drop into the 7 (or, with the
// Extra Box, 8) slots, a triple of one kind is matched, and what follows a match (strays back on
// the field, the triples recounted, the ad rule or the win). The runner owns one and keeps the
// level's flow; the holder acts on the runner's board and holder lists.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"
#include "game/level/play/boosters/ExtraBoxState.h"
#include "game/level/play/runner/HolderRules.h"

namespace DataTable {
class ObjectData;
}
class BoxManager;
class DragableObject;
class GameManager;

class RunnerHolder {
public:
    explicit RunnerHolder(GameManager& runner) : r_(runner) {}
    RunnerHolder(const RunnerHolder&) = delete;
    RunnerHolder& operator=(const RunnerHolder&) = delete;

    using TileList = std::vector<engine::Ref<DragableObject>>;
    // A taken tile on its way to the holder: (tile, came from a hint, vibrate on arrival).
    struct HolderEntry {
        engine::Ref<DragableObject> tile;
        bool isHint = false;
        bool vibrate = false;
    };
    // A triple being matched: the holder index where it starts, and its three tiles.
    using RemoveEntry = std::pair<int, TileList>;

    // Raised whenever the holder's tiles change (one event per engine); the in-level screen
    // refreshes its booster buttons on it.
    static engine::ui::UiEvent<>& HolderObjectsChanged();

    const TileList& HoldObjects() const;
    // The tiles taken and still flying to the holder, in order of taking.
    const std::vector<HolderEntry>& TilesFlyingToHolder() const;
    // Whether the tile is taken and still flying to the holder.
    bool IsQueued(const DragableObject* tile) const;
    // The 8th slot counts only once the Extra Box is unlocked.
    bool IsExtraBoxActive() const;
    int HolderCapacity() const;
    // The holder shown (the 7-slot one, or the 8-slot one while the Extra Box is open).
    BoxManager* GetBoxManager() const;
    // Element 0: the 7-slot holder; element 1: the 8-slot holder.
    BoxManager* HolderBox(int index) const;

    // Sends a board tile to the holder, with the tile linked to it; a hinted tile is lifted
    // first. A tile that may not enter (held, queued, off the board, holder full) stays.
    void CheckThenAddObjectToHolder(DragableObject* dobj, bool isHint, bool vibrate, bool restore);
    // Queues the tile and, unless a drainer runs, drops the queue into the holder one by one.
    engine::Routine AddObjectToHolder(engine::Ref<DragableObject> dobj, bool isHint1, bool vibrate);
    void OganizeHoldObjects(float duration);
    // The holder is full and holds no triple.
    bool CheckFull() const;
    // The holder tiles of that kind, in holder order.
    TileList Check(const DataTable::ObjectData* objectData) const;
    // Flies the triple (in holder order) together onto its middle tile and runs the checks.
    void Match(TileList objects);
    // After a match: strays back on the field, triples recounted, the ad rule or the win.
    void OnDragableObjectsRemove();

    // The kind of each tile (empty for a tile without data), for the holder's rules.
    static HolderRules::Kinds KindsOf(const TileList& tiles);

private:
    friend class GameManager;

    std::vector<std::string>& GetIdObjArray(const TileList& holdObjs);
    int HeldAndQueuedOfKind(const DataTable::ObjectData* data) const;
    // Whether a tile may go to the holder: not held nor on its way, on the board, and the
    // holder not full.
    bool MayEnterHolder(const DragableObject* tile) const;
    void SendToHolder(DragableObject* tile, bool isHint, bool vibrate, bool restore);
    void OnOutOfSpace();
    // Matching a triple that formed in the holder.
    engine::Routine Match3WithOutWaitingTime(engine::Ref<DragableObject> t, bool isHint,
                                             TileList same);

    GameManager& r_;
};
