#include "engine/core/BackedUpFile.h"

#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
// A failed read says nothing about the content: try again before giving up.
std::optional<std::string> ReadWithRetries(const fs::path& file, int attempts) {
    std::optional<std::string> text;
    for (int attempt = 0; attempt < attempts && !text; ++attempt) text = Files::ReadText(file);
    return text;
}
}  // namespace

BackedUpFile::BackedUpFile(const fs::path& file, std::string logName)
    : BackedUpFile(file, std::move(logName), Options{}) {}

BackedUpFile::BackedUpFile(const fs::path& file, std::string logName, Options options)
    : file_(Files::InData(file)),
      backup_(file_.string() + ".bak"),
      pending_(file_.string() + ".new"),
      logName_(std::move(logName)),
      options_(options) {}

std::optional<fs::path> BackedUpFile::CopyAside() {
    const fs::path aside = CorruptName(file_);
    std::error_code ec;
    if (!fs::copy_file(file_, aside, ec)) return std::nullopt;
    return aside;
}

fs::path BackedUpFile::CorruptName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path p = file;
        p += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(p, ec)) return p;
    }
}

bool BackedUpFile::Rotate() {
    const bool hadMain = Files::Exists(file_);
    std::error_code ec;
    if (hadMain && !fs::is_regular_file(file_, ec)) return false;  // not ours to move
    if (hadMain && !Files::Move(file_, backup_)) return false;
    if (!Files::Move(pending_, file_)) {
        // Put the old file back: the backup slot then holds it too, which is still a good file.
        if (hadMain) Files::Move(backup_, file_);
        return false;
    }
    return true;
}

void BackedUpFile::RemoveUnfinishedWrites() {
    const std::string tempPrefix = file_.filename().string() + std::string(Files::kTempMarker);
    const std::string pendingTempPrefix =
        pending_.filename().string() + std::string(Files::kTempMarker);
    for (const fs::path& f : Files::ListFiles(file_.parent_path())) {
        const std::string name = f.filename().string();
        if (Text::StartsWith(name, tempPrefix) || Text::StartsWith(name, pendingTempPrefix))
            Files::Delete(f);
    }
}

std::optional<std::string> BackedUpFile::LoadBackup(const Check& check, std::string& said) {
    if (!Files::Exists(backup_)) {
        said = "no backup, starting empty";
        return std::nullopt;
    }
    std::optional<std::string> text = ReadWithRetries(backup_, kReadAttempts);
    if (!text) {
        said = "the backup cannot be read, starting empty";
        return std::nullopt;
    }
    std::string error;
    if (!check(*text, error)) {
        const fs::path aside = CorruptName(file_);
        Files::Move(backup_, aside);
        said = std::string("the backup ") + options_.backupDamaged + " (" + error + ", kept as " +
               aside.string() + "), starting empty";
        return std::nullopt;
    }
    fromBackup_ = true;
    said = "loaded the backup " + backup_.string();
    return text;
}

std::optional<std::string> BackedUpFile::Load(const Check& check) {
    unreadable_ = fromBackup_ = keptAside_ = false;
    aside_.clear();
    RemoveUnfinishedWrites();
    std::error_code ec;
    std::string said;
    // A folder (or anything else but a file) in the file's place holds nothing of the store's:
    // moved aside whole, so the backup or an interrupted save loads and a save can write again.
    bool movedAside = false;
    if (options_.moveAsideNotAFile && fs::exists(file_, ec) && !fs::is_regular_file(file_, ec)) {
        const fs::path aside = CorruptName(file_);
        if (!Files::Move(file_, aside)) {
            unreadable_ = true;
            auto text = LoadBackup(check, said);
            Log::Report(logName_, " - ", file_.string(),
                        " is not a file and cannot be moved aside; ", said, ", not saved over");
            return text;
        }
        movedAside = keptAside_ = true;
        aside_ = aside;
    }
    // A save that died after its new file was complete: finish it.
    if (Files::Exists(pending_) && !Rotate())
        Log::Error(logName_, " - could not finish the interrupted save of ", file_.string());
    if (movedAside) {
        const bool finished = fs::exists(file_, ec);
        std::optional<std::string> text;
        if (!finished) text = LoadBackup(check, said);
        Log::Report(logName_, " - ", file_.string(), " is not a file; moved to ", aside_.string(),
                    ", ", finished ? std::string("loading the interrupted save") : said);
        if (!finished) return text;
    }

    if (!fs::exists(file_, ec)) {
        // Only the backup left (lost, or kept aside as damaged before): one save older.
        if (!Files::Exists(backup_)) return std::nullopt;
        auto text = LoadBackup(check, said);
        if (options_.reportMissing)
            Log::Report(logName_, " - ", file_.string(), " is missing; ", said);
        else
            Log::Warning(logName_, " - ", file_.string(), " is missing; ", said);
        return text;
    }
    if (!fs::is_regular_file(file_, ec)) {
        unreadable_ = true;
        auto text = LoadBackup(check, said);
        Log::Report(logName_, " - ", file_.string(), " is not a file and is left as it is; ", said);
        return text;
    }
    std::optional<std::string> text = ReadWithRetries(file_, kReadAttempts);
    if (!text) {
        // The file may hold good data: keep it where it is and never save over it.
        unreadable_ = true;
        Log::Report(logName_, " - cannot read ", file_.string(),
                    "; the file is kept and not saved over");
        return std::nullopt;
    }
    std::string error;
    if (check(*text, error)) return text;
    const fs::path aside = CorruptName(file_);
    keptAside_ = Files::Move(file_, aside);
    if (keptAside_) aside_ = aside;
    auto backup = LoadBackup(check, said);
    if (!keptAside_) unreadable_ = true;  // still in place: never replace it
    Log::Report(logName_, " - ", file_.string(), " ", options_.damaged, " (", error, "); ",
                keptAside_ ? "kept as " + aside.string() : std::string("could not be kept aside"),
                ", ", said);
    return backup;
}

bool BackedUpFile::Save(std::string_view text) {
    if (unreadable_) {
        Log::Error(logName_, " - not saving over ", file_.string(), ", which could not be read");
        return false;
    }
    // The new file is written whole before the old one moves to the backup slot.
    if (!Files::WriteTextAtomic(pending_, text)) {
        Log::Error(logName_, " - could not save ", file_.string());
        return false;
    }
    if (!Rotate()) {
        Files::Delete(pending_);
        Log::Error(logName_, " - could not replace ", file_.string());
        return false;
    }
    return true;
}

}  // namespace engine
