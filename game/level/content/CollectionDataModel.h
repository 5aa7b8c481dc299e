#pragma once
// The puzzle collections and their milestone rewards, built once from the collection tables.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/level/content/CollectionData.h"

namespace DataTable {

class CollectionDataModel {
public:
    void Init();
    // The collection of that Idx; throws std::out_of_range when there is none.
    const CollectionData& GetCollectionData(const std::string& idx) const;
    // Every collection in table order.
    std::vector<CollectionData> GetCollectionDatas() const;
    int NumOfCollectionAvailable() const { return static_cast<int>(_order.size()); }
    // The greatest milestone below m, or 0.
    int GetPreviousMileStone(int m) const;
    // The smallest milestone above m, or 0.
    int GetNextRewardMileStone(int m) const;
    // The rewards of the milestone; throws std::out_of_range when there is none.
    const std::vector<std::string>& GetCollectionReward(int milestone) const;

private:
    std::map<std::string, CollectionData> _collectionDict;
    std::vector<std::string> _order;  // Idx in table order
    std::map<int, std::vector<std::string>> _collectReward;
    std::set<int> _sortedKeys;
    bool _initialize = false;
};

}  // namespace DataTable
