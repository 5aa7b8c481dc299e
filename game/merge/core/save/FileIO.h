#pragma once
// The merge mode's files in the app's data folder. A relative path is taken under the data
// folder (joined with "/"); with relativePath set, a path that is absolute or holds a ".." part
// is refused (logged), so data read from a save can never reach outside the folder. Every write
// replaces its file atomically (engine::Files): a torn or full-disk write leaves the old file
// whole. A missing file is no error. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MergeGame {

class FileIO {
public:
    // The full path by the path rule, or none for a refused relative path.
    static std::optional<std::string> CreateFullPath(std::string_view path, bool relativePath);
    static bool FileExists(std::string_view filePath, bool relativePath = true);
    // Creates missing folders; the file then holds exactly these bytes. False on failure.
    static bool WriteByte(std::string_view filePath, const std::vector<uint8_t>& content,
                          bool relativePath = true);
    // None when the file does not exist (or cannot be read, logged).
    static std::optional<std::vector<uint8_t>> ReadByte(std::string_view filePath,
                                                        bool relativePath = true);
    static bool DeleteFile(std::string_view filePath, bool relativePath = true);
    // Replaces the text (append false) or adds it after the old text (append true).
    static bool WriteText(std::string_view filePath, std::string_view content,
                          bool relativePath = true, bool append = false);
    // The whole text without a byte-order mark; empty when the file does not exist.
    static std::string ReadText(std::string_view filePath, bool relativePath = true);
    // Names of the files directly in the folder (made when missing), all of them for an empty
    // pattern, else those matching it ("*" any run, "?" one character).
    static std::vector<std::string> GetAllFiles(std::string_view folderPath,
                                                std::string_view searchPat,
                                                bool relativePath = true);
};

}  // namespace MergeGame
