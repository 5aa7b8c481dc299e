#pragma once
// One text file kept the way the settings store keeps its own, for stores that hold their data
// in a format of their own: Save writes the new text whole as "<name>.new", then moves the old
// file to "<name>.bak" and the new one into place, so a kill at any moment leaves a complete
// main file or a complete ".new" that the next Load finishes moving. Load hands back the text of
// the main file when the caller's check accepts it; a file the check refuses is kept aside as
// "<name>.corrupt-<n>" (the first free n, so an earlier kept copy is never overwritten) and the
// backup is tried instead, with one error line on stderr saying what happened. A file that is
// there but cannot be read (after a few attempts) is left in place: Load answers none and Save
// refuses to replace it, so a read error never turns into lost data. Something other than a file
// in its place (a folder) is left in place likewise, or, for a store that asks for it, moved aside
// whole as "<name>.corrupt-<n>" so that the backup loads and the next save puts a file there
// again. Main thread only.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class BackedUpFile {
public:
    // True when the text is usable; otherwise false with the reason in error.
    using Check = std::function<bool(const std::string& text, std::string& error)>;

    // How a store wants its file handled and told.
    struct Options {
        // Something other than a file in the main file's place is moved aside (else left).
        bool moveAsideNotAFile = false;
        // A missing main file with a backup is told on stderr (else as a developer warning).
        bool reportMissing = true;
        // How a file the check refuses is told: "<file> <damaged> (<why>)", and its backup's.
        const char* damaged = "is damaged";
        const char* backupDamaged = "is damaged too";
    };

    // `file` relative to the data folder unless absolute; `logName` starts the log lines.
    BackedUpFile(const std::filesystem::path& file, std::string logName);
    BackedUpFile(const std::filesystem::path& file, std::string logName, Options options);

    // The usable text of the main file, else of the backup; none when neither is there or usable
    // (see Unreadable for a file left in place). Also finishes a save cut short after its new file
    // was complete and removes the temporary files of writes that never reached their rename.
    std::optional<std::string> Load(const Check& check);
    // Replaces the file (see the top); false when the write failed or the file is unreadable.
    bool Save(std::string_view text);

    // Whether the last Load met a main file it could not read; Save then fails.
    bool Unreadable() const { return unreadable_; }
    // Whether the last Load answered the backup's text (the main file missing or refused).
    bool FromBackup() const { return fromBackup_; }
    // Whether the last Load kept a refused file aside.
    bool KeptAside() const { return keptAside_; }
    // The copy the last Load kept aside (empty when none).
    const std::filesystem::path& Aside() const { return aside_; }
    // Copies the main file aside as "<file>.corrupt-<n>" and leaves it in place, for text the
    // store reads only in part; the copy's name, or none when the copy failed.
    std::optional<std::filesystem::path> CopyAside();

    const std::filesystem::path& File() const { return file_; }
    const std::filesystem::path& Backup() const { return backup_; }
    // "<file>.corrupt-<n>" with the first free n.
    static std::filesystem::path CorruptName(const std::filesystem::path& file);

private:
    bool Rotate();
    std::optional<std::string> LoadBackup(const Check& check, std::string& said);
    void RemoveUnfinishedWrites();

    std::filesystem::path file_;
    std::filesystem::path backup_;
    std::filesystem::path pending_;
    std::string logName_;
    Options options_;
    bool unreadable_ = false;
    bool fromBackup_ = false;
    bool keptAside_ = false;
    std::filesystem::path aside_;
    static constexpr int kReadAttempts = 3;
};

}  // namespace engine
