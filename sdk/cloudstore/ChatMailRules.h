#pragma once
// The server's access rules of the chat and mail collections in the local document store.
//
// "UserChat": a message is read, listed and created only on the caller's own team channel (the
// "guild" of the caller's user document), created with the caller as sender and an expiry at
// most a week ahead, and changed only by its sender, in its text and change time.
// "UserMail": a mail is created with the caller as sender; only its recipient ("uid") lists,
// reads and deletes it; nobody rewrites it. A mail's gifts ("gifts") never go to its sender and
// are few; one sender writes a bounded number of mails an hour.
// Texts and sizes keep to sdk/cloudstore/TextRules.h; a message is changed only while its sender
// is still on its channel.
#include "sdk/cloudstore/DocumentRules.h"

namespace sdk::backend {

constexpr const char* kChatCollection = "UserChat";
constexpr const char* kMailCollection = "UserMail";
// A message's expiry may lie at most a week ahead of the server's clock, and five minutes more
// for a device clock that runs ahead.
constexpr long long kMaxChatTtlAheadSeconds = 604800 + 300;
constexpr size_t kMaxGiftsPerMail = 10;
constexpr int kMaxMailsPerHour = 30;
constexpr long long kMailRateWindowSeconds = 3600;

DocumentRule ChatDocumentRule();
DocumentRule MailDocumentRule();

}  // namespace sdk::backend
