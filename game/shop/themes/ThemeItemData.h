#pragma once
// One background theme of the collection: a picture in 9 pieces, its unlock level, its completion
// rewards, and the one-integer form it is saved in (pieces in bits 0-8, rewards claimed in bit 9,
// unlock sent to analytics in bit 10).
#include <cstdint>
#include <string>
#include <vector>

#include "game/shop/YorpRewardData.h"

namespace Collection {

struct ThemeItemData {
    static constexpr int32_t kAllPieces = 511;
    static constexpr const char* DefaultSaveData = "2047";

    std::string ThemeTitle;
    int32_t LevelUnlock = 0;  // displayed level
    std::vector<YorpRewardData::YorpRewardData> RewardData;
    bool IsClaimReward = false;
    int32_t PieceMask = 0;
    std::string BackgroundName;
    bool IsTrackUnlock = false;

    int32_t ToSaveDataInt() const {
        return PieceMask | (IsClaimReward ? 1 << 9 : 0) | (IsTrackUnlock ? 1 << 10 : 0);
    }
    std::string ToSaveData() const { return std::to_string(ToSaveDataInt()); }
    void LoadSaveData(int32_t value) {
        PieceMask = value & kAllPieces;
        IsClaimReward = (value >> 9 & 1) != 0;
        IsTrackUnlock = (value >> 10 & 1) != 0;
    }
    void ClearData() { LoadSaveData(0); }
    int GetTotalCollectedPieces() const;
    bool HasPiece(int piece) const { return (PieceMask >> piece & 1) != 0; }
    bool IsComplete() const { return PieceMask == kAllPieces; }
};

struct ListThemeData {
    std::vector<ThemeItemData> itemDataList;
    // The game's built-in themes.
    static const ListThemeData& BuiltIn();
};

}  // namespace Collection
