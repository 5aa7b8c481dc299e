/*
 * Turns a caller's path into a full one and passes the file work to engine::Files. Each public
 * call goes through CreateFullPath first and gives up with its failure value (false, none, or an
 * empty result) when the path is refused. No state is kept between calls, so each one looks at the
 * disk afresh.
 */
#include "game/merge/core/save/FileIO.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace MergeGame {

namespace {
// True for a path that may not be joined to the data folder. The root checks go beyond is_absolute
// because on Windows "C:x" and "\x" are not absolute yet still carry a root. Only a whole ".."
// part counts: "a/../b" is refused, "a..b" passes.
bool Refused(std::string_view path) {
    const std::filesystem::path p{std::string(path)};
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return true;
    for (const auto& part : p)
        if (part == "..") return true;
    return false;
}

// On a mismatch the last "*" takes one more character and matching resumes after it. For "abb"
// against "*b", the star first takes "a", then "ab" because the pattern ended with a "b" left
// over, and the final "b" matches.
bool Matches(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match with one backtrack point for the last "*".
    size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}
}  // namespace

std::optional<std::string> FileIO::CreateFullPath(std::string_view path, bool relativePath) {
    // The refusal rule covers relative paths only; any other path comes back unchanged and
    // unchecked.
    if (!relativePath) return std::string(path);
    if (Refused(path)) {
        engine::Log::Error("FileIO - refused path outside the data folder: ", std::string(path));
        return std::nullopt;
    }
    return engine::Files::DataFolder().string() + "/" + std::string(path);
}

bool FileIO::FileExists(std::string_view filePath, bool relativePath) {
    const auto full = CreateFullPath(filePath, relativePath);
    return full && std::filesystem::is_regular_file(*full);
}

bool FileIO::WriteByte(std::string_view filePath, const std::vector<uint8_t>& content,
                       bool relativePath) {
    const auto full = CreateFullPath(filePath, relativePath);
    return full && engine::Files::WriteBytesAtomic(*full, content);
}

std::optional<std::vector<uint8_t>> FileIO::ReadByte(std::string_view filePath, bool relativePath) {
    const auto full = CreateFullPath(filePath, relativePath);
    if (!full || !engine::Files::Exists(*full)) return std::nullopt;
    return engine::Files::ReadBytes(*full);
}

bool FileIO::DeleteFile(std::string_view filePath, bool relativePath) {
    const auto full = CreateFullPath(filePath, relativePath);
    if (!full) return false;
    // Nothing to delete counts as success, so false means a refused path or a failed delete.
    if (!std::filesystem::is_regular_file(*full)) return true;
    return engine::Files::Delete(*full);
}

bool FileIO::WriteText(std::string_view filePath, std::string_view content, bool relativePath,
                       bool append) {
    const auto full = CreateFullPath(filePath, relativePath);
    if (!full) return false;
    if (!append || !engine::Files::Exists(*full))
        return engine::Files::WriteTextAtomic(*full, content);
    // Appending reads the whole old text and rewrites the file in one atomic step. If that read
    // fails the call stops, since writing on would replace the old text with the new part alone.
    auto old = engine::Files::ReadText(*full);
    if (!old) return false;
    return engine::Files::WriteTextAtomic(*full, *old + std::string(content));
}

std::string FileIO::ReadText(std::string_view filePath, bool relativePath) {
    const auto full = CreateFullPath(filePath, relativePath);
    if (!full || !engine::Files::Exists(*full)) return {};
    auto text = engine::Files::ReadText(*full);
    if (!text) return {};
    // Only one leading mark is dropped, and a text shorter than three bytes simply compares
    // unequal.
    if (text->compare(0, 3, "\xEF\xBB\xBF") == 0) text->erase(0, 3);
    return *text;
}

std::vector<std::string> FileIO::GetAllFiles(std::string_view folderPath,
                                             std::string_view searchPat, bool relativePath) {
    std::vector<std::string> names;
    const auto full = CreateFullPath(folderPath, relativePath);
    if (!full || !engine::Files::CreateDirectories(*full)) return names;
    for (const auto& file : engine::Files::ListFiles(*full)) {
        const std::string name = file.filename().string();
        if (searchPat.empty() || Matches(name, searchPat)) names.push_back(name);
    }
    return names;
}

}  // namespace MergeGame
