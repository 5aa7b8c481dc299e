/*
 * Keeps the board's records in a list, which is the authority, and answers cell lookups from a map
 * derived from it. Lookups pass through RefreshMap, which compares sizes only, so code here that
 * changes a coordinate must also correct or empty the map. Promises stand beside both: weak
 * references to records that are made but not listed yet, pruned when they are read.
 * IsCellOccupied looks at the list's records alone, while IsCellTaken counts promises too.
 */
#include "game/merge/shell/BoardObjectPresenceList.h"

#include <algorithm>
#include <string>

#include "game/merge/shell/MergeGameLogger.h"

namespace MergeGame::Board {

int BoardObjectPresenceList::BushCount() const {
    return static_cast<int>(std::count_if(_boardObjects.begin(), _boardObjects.end(), [](auto& r) {
        return r->type == BoardObjectType::LevelBlocker;
    }));
}

const BoardObjectPresenceList::Map& BoardObjectPresenceList::BoardMap() {
    RefreshMap();
    return _boardMap;
}

void BoardObjectPresenceList::RefreshMap() {
    // Equal sizes count as up to date, so a coordinate written straight into a record goes
    // unnoticed: with 5 records and 5 entries, one changed from (1,1) to (2,1) that way is still
    // found under (1,1).
    if (_boardMap.size() == _boardObjects.size()) return;
    _boardMap.clear();
    for (const auto& r : _boardObjects) _boardMap.emplace(r->coordinate, r);
}

BoardObjectPresenceList::Record BoardObjectPresenceList::Find(BoardCoordinate coordinate) {
    RefreshMap();
    auto it = _boardMap.find(coordinate);
    return it == _boardMap.end() ? nullptr : it->second;
}

void BoardObjectPresenceList::Init(const std::vector<Record>& boardObjects, bool isDirty) {
    _boardObjects.clear();
    _boardMap.clear();
    _isDirty = isDirty;
    for (const auto& r : boardObjects) {
        if (!r) continue;
        // emplace leaves an existing entry alone and reports false, so the first record keeps the
        // cell. Map and list grow together here and need no rebuild afterwards.
        if (!_boardMap.emplace(r->coordinate, r).second) {
            MergeGameLogger::LogError("Two objects on cell x: " + std::to_string(r->coordinate.x) +
                                          " y: " + std::to_string(r->coordinate.y) +
                                          ", the later one is left out",
                                      this);
            continue;
        }
        _boardObjects.push_back(r);
    }
}

void BoardObjectPresenceList::Promise(const Record& presence) {
    if (presence) _promised.push_back(presence);
}

void BoardObjectPresenceList::PrunePromises() {
    // A promise ends when its record is destroyed or has joined the list, which is judged by
    // pointer and not by cell.
    std::erase_if(_promised, [this](const std::weak_ptr<BoardObjectPresence>& w) {
        Record r = w.lock();
        return !r ||
               std::find(_boardObjects.begin(), _boardObjects.end(), r) != _boardObjects.end();
    });
}

int BoardObjectPresenceList::PromisedCount() {
    PrunePromises();
    return static_cast<int>(_promised.size());
}

bool BoardObjectPresenceList::IsCellTaken(int x, int y) {
    if (IsCellOccupied(x, y)) return true;
    PrunePromises();
    const BoardCoordinate cell{x, y};
    for (const auto& w : _promised)
        if (Record r = w.lock(); r && r->coordinate == cell) return true;
    return false;
}

bool BoardObjectPresenceList::IsCellOccupied(int x, int y) {
    RefreshMap();
    return _boardMap.contains(BoardCoordinate{x, y});
}

BoardObjectPresenceList::Record BoardObjectPresenceList::GetBoardObjectPresenceAt(
    BoardCoordinate coordinate) {
    Record r = Find(coordinate);
    if (!r)
        MergeGameLogger::LogError(
            "There no object at coordinate x: " + std::to_string(coordinate.x) +
                " y: " + std::to_string(coordinate.y),
            this);
    return r;
}

void BoardObjectPresenceList::UpdateObjectCoordinate(BoardCoordinate from, BoardCoordinate to) {
    Record bo1 = Find(from);
    if (!bo1 || to.IsInvalidCooridate()) return;
    // When both cells are the same, this finds bo1 again and the switch returns without a change.
    if (Record bo2 = Find(to)) {
        SwitchObjectCoordinate(bo1, bo2);
        return;
    }
    bo1->coordinate = to;
    // The entry is moved by hand because the sizes stay equal and RefreshMap would not rebuild.
    _boardMap.erase(from);
    _boardMap[to] = bo1;
}

void BoardObjectPresenceList::SwitchObjectCoordinate(const Record& bo1, const Record& bo2) {
    if (!bo1 || !bo2 || bo1->coordinate == bo2->coordinate) return;
    RefreshMap();
    std::swap(bo1->coordinate, bo2->coordinate);
    _boardMap[bo1->coordinate] = bo1;
    _boardMap[bo2->coordinate] = bo2;
}

void BoardObjectPresenceList::AddOrUpdateObjectAt(BoardCoordinate coordinate,
                                                  const Record& presence) {
    if (!presence) return;
    Record existing = Find(coordinate);
    // Set for an update as well as for an addition; moves and removals leave the flag alone.
    _isDirty = true;
    if (existing) {
        if (existing->coordinate != presence->coordinate) {
            _boardMap.erase(existing->coordinate);
            existing->coordinate = presence->coordinate;
            // The cell it moves to may hold another record: the index is rebuilt from the
            // list rather than letting one entry hide the other.
            _boardMap.clear();
        }
        existing->branchName = presence->branchName;
        existing->level = presence->level;
        return;
    }
    // The key is the argument, while a rebuild uses the record's own coordinate, so callers pass
    // the same cell in both.
    _boardMap[coordinate] = presence;
    _boardObjects.push_back(presence);
}

void BoardObjectPresenceList::RemoveObjectAt(BoardCoordinate coordinate) {
    // An object that leaves before it joined (a blocker opening as it is set up) gives up the
    // cell it was promised.
    std::erase_if(_promised, [coordinate](const std::weak_ptr<BoardObjectPresence>& w) {
        Record p = w.lock();
        return !p || p->coordinate == coordinate;
    });
    Record r = Find(coordinate);
    // A record that was only promised is not in the list, which is why the promises are dropped
    // before this return.
    if (!r) return;
    _boardMap.erase(coordinate);
    _boardObjects.erase(std::find(_boardObjects.begin(), _boardObjects.end(), r));
}

}  // namespace MergeGame::Board
