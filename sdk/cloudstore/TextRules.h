#pragma once
// The server's rules on the texts players write for other players to read: chat and mail texts,
// display names and team names are valid UTF-8 and kept to a size, so one player's text can
// neither break another's device nor grow what it keeps.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sdk::backend {

// In bytes of UTF-8.
constexpr size_t kMaxChatTextBytes = 1024;
constexpr size_t kMaxMailTextBytes = 1024;
constexpr size_t kMaxDisplayNameBytes = 128;
constexpr size_t kMaxTeamNameBytes = 64;
// A whole chat message or mail document, as the database stores it.
constexpr size_t kMaxChatDocumentBytes = 4096;
constexpr size_t kMaxMailDocumentBytes = 8192;

// None when fields has no member key, or a text member of valid UTF-8 and at most maxBytes;
// else the refusal.
std::optional<std::string> CheckTextField(const nlohmann::json& fields, const char* key,
                                          size_t maxBytes);
// None when every text and key of the document is valid UTF-8 and its stored form is at most
// maxBytes; else the refusal.
std::optional<std::string> CheckDocument(const nlohmann::json& doc, size_t maxBytes);

// A team's name as the server keeps it: trimmed of white space at both ends; none when that is
// blank, longer than kMaxTeamNameBytes, not valid UTF-8, or holds a control character or a
// bidirectional formatting character (which would reorder the names around it).
std::optional<std::string> TeamName(std::string_view raw);
// Whether two kept team names count as the same name (letters of any case alike).
bool SameTeamName(std::string_view a, std::string_view b);

}  // namespace sdk::backend
