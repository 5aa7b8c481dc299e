#pragma once
// Where the device keeps its chat histories: one file per channel, "ChatHistory/<channel>.json"
// under the data folder, kept like the settings store's file (engine::BackedUpFile), apart from
// the player's main save so that a teammate's traffic never grows or slows it. A stored history
// is bounded: a message whose record is larger than kMaxMessageBytes is not kept, and the oldest
// messages go until the text fits kMaxBytes. Histories of earlier versions sat in the settings
// store under "SocialServices_ChatHistory_" + channel; the first load moves one into its file.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/BackedUpFile.h"

namespace ChatHistoryStore {

inline constexpr size_t kMaxMessageBytes = 16 * 1024;
inline constexpr size_t kMaxBytes = 256 * 1024;
// A file larger than a bounded history can be is not read (kept aside as damaged).
inline constexpr size_t kMaxFileBytes = 2 * kMaxBytes;
inline constexpr const char* kFolder = "ChatHistory";

// "ChatHistory/<name>.json": the channel name with every byte outside [A-Za-z0-9_-] as "%XX";
// a long name is cut and told apart by a hash of the whole.
std::filesystem::path FileOf(const std::string& channel);
// The text of the channel's file, or none (a missing, damaged or unreadable file).
std::optional<std::string> Load(engine::BackedUpFile& file);
// The history an earlier version kept in the settings store, if any.
std::optional<std::string> OldHistory(const std::string& settingsKey);
// Deletes the settings-store copy once the file holds it.
void ForgetOldHistory(const std::string& settingsKey);
// Deletes the channel's file and its backup.
void Delete(const engine::BackedUpFile& file);

}  // namespace ChatHistoryStore
