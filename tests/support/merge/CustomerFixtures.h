#pragma once
// Customers and board records for the merge tests: a customer from its orders, a board record
// of a kind on a cell, and reward settings with a non-zero coin range on every level.
#include <memory>
#include <string>
#include <vector>

#include "game/merge/core/customers/CustomerDescription.h"
#include "game/merge/core/customers/RewardConfigs.h"
#include "game/merge/shell/BoardObjectPresence.h"

namespace merge_support {

inline std::shared_ptr<MergeGame::CustomerDescription> Customer(
    int id, std::vector<MergeGame::CustomerOrder> orders, std::vector<int32_t> quantities = {10}) {
    auto c = std::make_shared<MergeGame::CustomerDescription>();
    c->id = id;
    c->orders = std::move(orders);
    c->rewardQuantities = std::move(quantities);
    return c;
}

inline std::shared_ptr<MergeGame::Board::BoardObjectPresence> Object(
    const std::string& branch, int level, int x, int y,
    MergeGame::Board::BoardObjectType type = MergeGame::Board::BoardObjectType::Standard) {
    auto r = std::make_shared<MergeGame::Board::BoardObjectPresence>();
    r->branchName = branch;
    r->level = level;
    r->coordinate = {x, y};
    r->type = type;
    return r;
}

// Coins [level, level + 1) for levels 0 to top (so every level qualifies but 0 does not
// decide the lower end), the grand reward [200, 10, 30] and the cap.
inline std::shared_ptr<MergeGame::RewardConfigs> Rewards(int cap, int top = 7) {
    auto configs = std::make_shared<MergeGame::RewardConfigs>();
    std::vector<MergeGame::RewardConfigs::MissionReward> rewards;
    for (int level = 0; level <= top; ++level) rewards.push_back({{}, {{level, level + 1}}});
    configs->Init(rewards, {}, {200, 10, 30}, cap);
    return configs;
}

}  // namespace merge_support
