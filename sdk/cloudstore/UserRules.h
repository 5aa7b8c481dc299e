#pragma once
// The server's access rules of the "User" collection in the local document store: only the
// owner writes its document, never its team and only its own user ids, with an expiry at most
// 30 days ahead and a display name within the text rules (TextRules.h); other players read it
// without its progress ("gameData").
#include "sdk/cloudstore/DocumentRules.h"

namespace sdk::backend {

constexpr const char* kUserCollection = "User";
// An empty account's expiry may lie at most this far ahead of the server's clock (30 days, and
// five minutes for a device clock that runs ahead).
constexpr long long kMaxTtlAheadSeconds = 2592000 + 300;

DocumentRule UserDocumentRule();

}  // namespace sdk::backend
