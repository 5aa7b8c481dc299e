#pragma once
// The server's rules of the bred flowers shared by all players ("TotalFlower/{genre}" with its
// Count, "TotalFlower/{genre}/Flowers/{order}" one per order):
// - in a transaction (TotalFlowerCommitRule), a client creates order Count + 1 as a new flower
//   document {Genre, Order, ImageAvailable false, no file id} and then raises the genre's Count
//   by exactly one to that order; nothing else;
// - in a plain write (TotalFlowerBreedingRule), a client may set "TelegramFileId" of an existing
//   flower to a short UTF-8 text, or turn its "ImageAvailable" true (the other fields as stored)
//   once its picture "/MergedFlowers/{genre}_{order}.jpg" is in the default bucket; every
//   signed-in player reads them.
// Genre documents are named by their genre, which holds exactly one "_" between two branch
// names without "_" or "#".
#include <optional>
#include <string>

#include "sdk/cloudstore/DocumentRules.h"
#include "sdk/cloudstore/DocumentTransaction.h"
#include "sdk/cloudstore/MergeRules.h"

namespace sdk::backend {

constexpr const char* kFlowersSubCollection = "Flowers";
constexpr const char* kMergedFlowersFolder = "MergedFlowers";

// A genre of two branch names ("A_B"): no other "_" and no "#", at most 128 bytes of UTF-8.
bool ValidGenre(const std::string& genre);
// The order's decimal id ("1" and up, no sign, no leading zero), or none.
std::optional<int> OrderOfId(const std::string& id);

CommitRule TotalFlowerCommitRule();
DocumentRule TotalFlowerBreedingRule();

}  // namespace sdk::backend
