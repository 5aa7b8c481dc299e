#include "game/level/content/CollectionDataModel.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/level/content/ConfigManager.h"
#include "game/level/content/ConfigObjects.h"

namespace DataTable {

void CollectionDataModel::Init() {
    if (_initialize) return;
    auto& config = ConfigManager::I();
    for (const auto& row : config.ConfigCollection().GetAllConfig()) {
        CollectionData data;
        data.Idx = row->Idx;
        data.PuzzleName = row->PuzzleName;
        data.LabelColor = row->LabelColor;
        data.LevelToUnlock = row->UnlockLevel;
        data.TotalPiece = row->TotalPiece;
        for (const auto& piece :
             engine::Text::Split(ConfigObjectsRecord::GetValue(row->Keys), ';')) {
            int key = 0;
            // A key that is no whole number counts as 0 (no key needed), and is reported.
            if (!engine::Text::ParseInt(piece, key))
                engine::Log::Error("CollectionDataModel - ", row->Idx,
                                   " key is not a number: ", piece);
            data.Keys.push_back(key);
        }
        data.Rewards = engine::Text::Split(ConfigObjectsRecord::GetValue(row->Rewards), ';');
        // The first row of an Idx wins; later duplicates are reported and left out.
        if (_collectionDict.count(data.Idx)) {
            engine::Log::Error("CollectionDataModel - duplicate collection ", data.Idx);
            continue;
        }
        _order.push_back(data.Idx);
        _collectionDict.emplace(data.Idx, std::move(data));
    }
    for (const auto& row : config.ConfigCollectionReward().GetAllConfig()) {
        if (_collectReward.count(row->MileStone)) {
            engine::Log::Error("CollectionDataModel - duplicate milestone ", row->MileStone);
            continue;
        }
        _collectReward[row->MileStone] =
            engine::Text::Split(ConfigObjectsRecord::GetValue(row->Rewards), ';');
        _sortedKeys.insert(row->MileStone);
    }
    _initialize = true;
}

const CollectionData& CollectionDataModel::GetCollectionData(const std::string& idx) const {
    return _collectionDict.at(idx);
}

std::vector<CollectionData> CollectionDataModel::GetCollectionDatas() const {
    std::vector<CollectionData> out;
    for (const auto& idx : _order) out.push_back(_collectionDict.at(idx));
    return out;
}

int CollectionDataModel::GetPreviousMileStone(int m) const {
    auto it = _sortedKeys.lower_bound(m);
    if (it == _sortedKeys.begin()) return 0;
    return *std::prev(it);
}

int CollectionDataModel::GetNextRewardMileStone(int m) const {
    auto it = _sortedKeys.upper_bound(m);
    return it == _sortedKeys.end() ? 0 : *it;
}

const std::vector<std::string>& CollectionDataModel::GetCollectionReward(int milestone) const {
    return _collectReward.at(milestone);
}

}  // namespace DataTable
