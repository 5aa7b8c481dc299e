#pragma once
// The merge board model: every object of the board in the order it was added, with an index by
// cell. At most one object stands on a cell. The index is derived from the list and rebuilt
// before use whenever its size no longer matches the list. Main thread only.
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/core/so/DataAsset.h"
#include "game/merge/core/board/BoardCoordinate.h"
#include "game/merge/shell/BoardObjectPresence.h"

namespace MergeGame::Board {

class BoardObjectPresenceList : public SoSystem::DataAsset {
public:
    using Record = std::shared_ptr<BoardObjectPresence>;
    using Map = std::unordered_map<BoardCoordinate, Record, BoardCoordinateHash>;

    // Set when the board has been generated: the board is then restored from this list.
    bool IsDirty() const { return _isDirty; }
    int BoardObjectCount() const { return static_cast<int>(_boardObjects.size()); }
    // A copy in list order: changing it changes nothing here.
    std::vector<Record> CurrentObjectsPresence() const { return _boardObjects; }
    int BushCount() const;
    const Map& BoardMap();

    // Replaces the content in the given order. A record on a cell already taken by an earlier
    // one (damaged data) is left out with a merge log line, so the one-per-cell rule holds.
    void Init(const std::vector<Record>& boardObjects, bool isDirty);
    void FirstTimeInit() { Init({}, false); }

    bool IsCellOccupied(int x, int y);
    // The record on the cell, or none ("There no object at coordinate x: X y: Y" logged).
    Record GetBoardObjectPresenceAt(BoardCoordinate coordinate);
    // Moves the record on `from` to `to`, swapping with a record there. Nothing when `from` is
    // empty or `to` is invalid.
    void UpdateObjectCoordinate(BoardCoordinate from, BoardCoordinate to);
    void SwitchObjectCoordinate(const Record& bo1, const Record& bo2);
    // A record already on the cell takes presence's coordinate, branch and level (its type,
    // active factor, match and view stay; presence is not stored); otherwise presence is added.
    void AddOrUpdateObjectAt(BoardCoordinate coordinate, const Record& presence);
    // Also drops promises on the cell.
    void RemoveObjectAt(BoardCoordinate coordinate);
    // A record spawned but not yet in the model (objects join a frame after their set-up): its
    // cell counts as taken for new objects until the record is in the list, or nobody holds
    // it any more, so two objects made in one frame never get the same cell.
    void Promise(const Record& presence);
    // Occupied in the model or promised to a record on its way.
    bool IsCellTaken(int x, int y);
    // Records on their way that are not in the list yet.
    int PromisedCount();

    // Empties the list; the dirty flag stays.
    void Clear() { _boardObjects.clear(); }

private:
    void RefreshMap();
    Record Find(BoardCoordinate coordinate);

    bool _isDirty = false;
    void PrunePromises();

    std::vector<Record> _boardObjects;
    Map _boardMap;
    std::vector<std::weak_ptr<BoardObjectPresence>> _promised;
};

}  // namespace MergeGame::Board
