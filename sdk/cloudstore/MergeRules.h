#pragma once
// The server's access rules of the merge mode's collections in the local document store:
// "UserFlower" (one album document per player, named by the player's user id: only its owner
// reads or writes it, and a "UserId" it carries must be the owner's) and "TotalFlower" (the bred
// flowers shared by all players, "TotalFlower/{genre}/Flowers/{order}": every signed-in player
// reads them; a client may only set "TelegramFileId" of an existing record to a non-empty text
// of at most kMaxFileIdBytes; creating and counting records is the server's) and
// "MergeGameUserOtherInfo" (one merge-state document per player, named by the player's user id:
// only its owner reads or writes it; it is never listed).
#include "sdk/cloudstore/DocumentRules.h"

namespace sdk::backend {

constexpr const char* kUserFlowerCollection = "UserFlower";
constexpr const char* kTotalFlowerCollection = "TotalFlower";
constexpr const char* kMergeOtherInfoCollection = "MergeGameUserOtherInfo";
constexpr size_t kMaxFileIdBytes = 256;

DocumentRule UserFlowerRule();
DocumentRule TotalFlowerRule();
DocumentRule MergeOtherInfoRule();

}  // namespace sdk::backend
