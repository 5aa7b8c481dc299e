/*
 * Turns board events into changes of the presence list and carries that list to and from local
 * JSON files. Enabling loads the light-weight file, if local data is switched on, and then
 * subscribes the handlers; losing focus writes that file again. The handlers take their arguments
 * by position and type, then change the list through its own methods, which keep its cell index
 * right. Both loads gather every record before a single Init call, so an entry that fails to read
 * leaves the current board as it was.
 */
#include "game/merge/shell/BoardObjectPresenceSynchronizer.h"

#include <vector>

#include "engine/core/Json.h"
#include "game/merge/core/save/BoardObjectPresenceForTrimming.h"
#include "game/merge/core/save/DataConverter.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/LocalSaveBoardObjectPresence.h"
#include "game/merge/shell/MergeGameLogger.h"
#include "game/merge/shell/SynchronizerSteps.h"

namespace MergeGame::Board {

namespace {
using Sync::Arg;
using Args = Sync::Args;
using Record = BoardObjectPresenceList::Record;
}  // namespace

void BoardObjectPresenceSynchronizer::OnEnable() {
    // The load comes before subscribing, so later events apply to the restored board. Init
    // replaces the whole content, so loading after an event would drop what that event had added.
    if (_useLocalData && _useLocalData->Value()) LocalLoadBoardObjectPresceneFromTrimString();
    Subscribe(true);
}

void BoardObjectPresenceSynchronizer::OnDisable() { Subscribe(false); }

void BoardObjectPresenceSynchronizer::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) LocalSaveBoardObjectPresenceAsTrimString();
}

void BoardObjectPresenceSynchronizer::Subscribe(bool on) {
    using Self = BoardObjectPresenceSynchronizer;
    // One table serves both directions, so the handlers that are subscribed and those that are
    // unsubscribed cannot drift apart. A new event needs its line here only.
    const Sync::Wire wiring[] = {
        {_onBoardObjectAppeared.get(),
         SoSystem::GameEvent::Action::Bind(this, &Self::SyncBoardObjectAppeared,
                                           "SyncBoardObjectAppeared")},
        {_onBoardObjectMoved.get(), SoSystem::GameEvent::Action::Bind(
                                        this, &Self::SyncBoardObjectMoved, "SyncBoardObjectMoved")},
        {_onBoardObjectDisappeared.get(),
         SoSystem::GameEvent::Action::Bind(this, &Self::SyncBoardObjectDisappeared,
                                           "SyncBoardObjectDisappeared")},
        {_onTwoObjectMerged.get(),
         SoSystem::GameEvent::Action::Bind(this, &Self::SyncObjectsMerged, "SyncObjectsMerged")},
        {_onCustomerServed.get(),
         SoSystem::GameEvent::Action::Bind(this, &Self::SyncServedObjects, "SyncServedObjects")},
    };
    Sync::Subscribe(wiring, on);
}

void BoardObjectPresenceSynchronizer::SyncBoardObjectAppeared(const Args& args) {
    const Record* record = Arg<Record>(args, 0);
    // Two things can be absent: the argument itself, and the record inside the shared pointer it
    // holds.
    if (!record || !*record || !_boardObjectPresenceList) return;
    // The cell passed is the record's own, so a record already standing there keeps its place and
    // takes only the new branch and level.
    _boardObjectPresenceList->AddOrUpdateObjectAt((*record)->coordinate, *record);
}

void BoardObjectPresenceSynchronizer::SyncBoardObjectMoved(const Args& args) {
    const auto* from = Arg<BoardCoordinate>(args, 0);
    const auto* to = Arg<BoardCoordinate>(args, 1);
    if (!from || !to || !_boardObjectPresenceList) return;
    // With objects on both cells they trade places: a move from (0,0) to (1,0) also puts the other
    // object on (0,0).
    _boardObjectPresenceList->UpdateObjectCoordinate(*from, *to);
}

void BoardObjectPresenceSynchronizer::SyncBoardObjectDisappeared(const Args& args) {
    if (const auto* cell = Arg<BoardCoordinate>(args, 0)) RemoveObjectAt(*cell);
}

void BoardObjectPresenceSynchronizer::SyncObjectsMerged(const Args& args) {
    const Record* first = Arg<Record>(args, 0);
    const Record* second = Arg<Record>(args, 1);
    if (!first || !second || !*first || !*second) return;
    // Both cells are read before either removal: the two records may be the model's own.
    const BoardCoordinate a = (*first)->coordinate;
    const BoardCoordinate b = (*second)->coordinate;
    // Removal goes by cell, so it takes whatever record the list holds there, even if the event
    // carried a different instance. Should both cells be equal, the second call finds nothing and
    // returns. No record for the result of the merge is added here.
    RemoveObjectAt(a);
    RemoveObjectAt(b);
}

void BoardObjectPresenceSynchronizer::SyncServedObjects(const Args& args) {
    // The records are the second argument; the customer in front of them is not used.
    if (!args || args->size() < 2) return;
    const auto* served = Arg<std::vector<Record>>(args, 1);
    if (!served) return;
    // The cells are copied out first, so the removals work from plain values and no longer depend
    // on the event's records. Null records are skipped.
    std::vector<BoardCoordinate> cells;
    for (const auto& r : *served)
        if (r) cells.push_back(r->coordinate);
    for (const auto& c : cells) RemoveObjectAt(c);
}

void BoardObjectPresenceSynchronizer::RemoveObjectAt(BoardCoordinate cell) {
    if (_boardObjectPresenceList) _boardObjectPresenceList->RemoveObjectAt(cell);
}

void BoardObjectPresenceSynchronizer::LocalSaveBoardObjectPresenceAsTrimString() {
    if (!_boardObjectPresenceList) return;
    // The ordered form keeps keys as inserted, so isDirty is written ahead of the objects.
    nlohmann::ordered_json file;
    file["isDirty"] = _boardObjectPresenceList->IsDirty();
    file["trimBoardObjects"] = nlohmann::ordered_json::array();
    for (const auto& record : _boardObjectPresenceList->CurrentObjectsPresence()) {
        std::string error;
        const auto text = DataConverter::ToStringWithTrimFieldNames(
            BoardObjectPresenceForTrimming(*record), &error);
        if (!text) {
            MergeGameLogger::LogError("LightWeightBoard - " + error, this);
            // Leaving before the write keeps the earlier file in place, rather than replacing it
            // with a board that lacks this object.
            return;
        }
        // The text goes in as a JSON string, not as a nested object, and the load accepts only
        // strings as entries.
        file["trimBoardObjects"].push_back(*text);
    }
    FileIO::WriteText(kLightWeightBoardFile, file.dump());
}

void BoardObjectPresenceSynchronizer::LocalLoadBoardObjectPresceneFromTrimString() {
    if (!_boardObjectPresenceList) return;
    const auto read =
        Sync::ReadLocalJson(kLightWeightBoardFile, "LightWeightBoard", this, kMaxFileBytes);
    if (read.missing) {
        // No file means no saved board: the list is emptied and its flag cleared, so the board
        // does not count as generated.
        _boardObjectPresenceList->Init({}, false);
        return;
    }
    // The file exists but gave no usable object, so the list keeps what it has.
    if (!read.object) return;
    const auto& file = *read.object;
    bool isDirty = false;
    // A flag that is absent or not a boolean reads as false, without failing the load.
    if (auto it = file.find("isDirty"); it != file.end() && it->is_boolean()) isDirty = *it;
    std::vector<Record> records;
    if (auto list = file.find("trimBoardObjects"); list != file.end() && list->is_array()) {
        for (const auto& entry : *list) {
            std::string error;
            // An entry that is not a string becomes an empty optional and takes the same failure
            // path as a text that does not convert.
            const auto trimmed =
                entry.is_string()
                    ? DataConverter::FromTrimFieldNameString<BoardObjectPresenceForTrimming>(
                          entry.get_ref<const std::string&>(), &error)
                    : std::nullopt;
            if (!trimmed) {
                // The load fails whole: a board half read would lose the other objects.
                MergeGameLogger::LogError("LightWeightBoard - " + error, this);
                return;
            }
            records.push_back(std::make_shared<BoardObjectPresence>(*trimmed));
        }
    }
    // Init still drops a record whose cell an earlier one holds, so a file with two objects on
    // (2,3) loads with the first of them.
    _boardObjectPresenceList->Init(records, isDirty);
}

void BoardObjectPresenceSynchronizer::LocalSaveBoardObjectPresences() {
    if (!_boardObjectPresenceList) return;
    nlohmann::ordered_json file;
    file["isDirty"] = _boardObjectPresenceList->IsDirty();
    file["boardObjects"] = nlohmann::ordered_json::array();
    for (const auto& record : _boardObjectPresenceList->CurrentObjectsPresence()) {
        // The enumerations are stored as numbers. On loading, the record's constructor checks
        // their range: a type of 9 becomes Standard, and a match of 5 is left at NoMatch.
        file["boardObjects"].push_back({
            {"branch", record->branchName},
            {"level", record->level},
            {"x", record->coordinate.x},
            {"y", record->coordinate.y},
            {"type", static_cast<int32_t>(record->type)},
            {"activeFactor", record->activeFactor},
            {"requirementMatch", static_cast<int32_t>(record->GetRequirementMatch())},
        });
    }
    // A branch name that is not UTF-8 (damaged data) is written with replacement characters
    // rather than stopping the write.
    FileIO::WriteText(kBoardPresenceFile,
                      file.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void BoardObjectPresenceSynchronizer::LocalLoadBoardObjectPresences() {
    if (!_boardObjectPresenceList) return;
    const auto read = Sync::ReadLocalJson(kBoardPresenceFile, "BoardPresence", this, kMaxFileBytes);
    if (read.missing) {
        _boardObjectPresenceList->Init({}, false);
        return;
    }
    if (!read.object) return;
    const auto& file = *read.object;
    LocalSaveBoardObjectPresenceList list;
    if (auto it = file.find("isDirty"); it != file.end() && it->is_boolean()) list.isDirty = *it;
    if (auto objects = file.find("boardObjects"); objects != file.end() && objects->is_array()) {
        for (const auto& entry : *objects) {
            LocalSaveBoardObjectPresence local;
            bool ok = entry.is_object();
            if (ok) {
                // A missing branch is accepted and leaves the default; a branch that is not a
                // string fails the entry.
                if (auto b = entry.find("branch"); b != entry.end()) {
                    ok = b->is_string();
                    if (ok) local.branch = b->get<std::string>();
                }
                // Having ok first in the chain keeps a bad branch from being covered by good
                // numbers, and the first member that fails ends the reading.
                ok = ok && engine::ReadIntMember(entry, "level", local.level) &&
                     engine::ReadIntMember(entry, "x", local.x) &&
                     engine::ReadIntMember(entry, "y", local.y) &&
                     engine::ReadIntMember(entry, "type", local.type) &&
                     engine::ReadIntMember(entry, "activeFactor", local.activeFactor) &&
                     engine::ReadIntMember(entry, "requirementMatch", local.requirementMatch);
            }
            if (!ok) {
                // The load fails whole: a board half read would lose the other objects.
                MergeGameLogger::LogError("BoardPresence - an entry does not read", this);
                return;
            }
            list.boardObjects.push_back(std::move(local));
        }
    }
    std::vector<Record> records;
    // Records are made only once every entry has passed, so a failed load creates none.
    for (const auto& local : list.boardObjects)
        records.push_back(std::make_shared<BoardObjectPresence>(local));
    _boardObjectPresenceList->Init(records, list.isDirty);
}

}  // namespace MergeGame::Board
