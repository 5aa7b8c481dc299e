#pragma once
// Files under the per-app data folder. The folder is, in this order: the one set with
// SetDataFolder (the command line's --data), else $TESSERA_DATA_DIR, else
// $XDG_DATA_HOME/tessera, else $HOME/.local/share/tessera; it is created on first use.
//
// Every path argument that is relative is taken under the data folder (InData); absolute paths
// are used as given. Errors are logged ("Files - ...") and returned as false / none; nothing
// throws. Writes are atomic: a temporary file in the same folder, flushed to disk, renamed over
// the target; a failed or torn write leaves the old file as it was.
//
// Tests can make any step of a write or a read fail (InjectFault): the seam sits inside the
// operations, so every caller above them meets the fault as it would meet the real one.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The steps of file input and output at which a fault can be injected.
enum class FileStep {
    Open,      // creating the temporary file of an atomic write
    Write,     // storing its bytes
    Flush,     // flushing them to the disk
    Close,     // closing it
    Rename,    // the rename of an atomic write, and Move
    Remove,    // Delete
    ReadOpen,  // opening a file to read
    Read,      // reading its bytes
};

enum class FileFault {
    Error,       // the step fails (EIO); the operation cleans up and reports the failure
    ShortWrite,  // Write: part of the bytes reach the file, then the write fails (EIO)
    NoSpace,     // Write: part of the bytes reach the file, then the disk is full (ENOSPC)
    Crash,       // the process dies at the step: nothing after it reaches the disk, no clean-up,
                 // and every later operation fails untouched until ClearFaults (a relaunch)
};

class Files {
public:
    // Uses `path` as the data folder from now on (not created until used).
    static void SetDataFolder(const std::filesystem::path& path);
    // Forgets a folder set explicitly, so the environment decides again (tests).
    static void Reset();
    // The data folder (absolute), created when missing.
    static std::filesystem::path DataFolder();
    // `path` under the data folder when relative; unchanged when absolute.
    static std::filesystem::path InData(const std::filesystem::path& path);

    static bool Exists(const std::filesystem::path& path);
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path);
    // Atomic replace (see the top); missing parent folders are created.
    static bool WriteTextAtomic(const std::filesystem::path& path, std::string_view text);
    static bool WriteBytesAtomic(const std::filesystem::path& path,
                                 const std::vector<uint8_t>& bytes);
    // Renames (or copies and deletes, across devices), replacing an existing target file.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
    // Removes a file (or a folder with its contents); true when nothing is left there,
    // including when nothing was there.
    static bool Delete(const std::filesystem::path& path);
    static bool CreateDirectories(const std::filesystem::path& path);
    // The regular files directly in `dir`, full paths sorted by name; empty when none or missing.
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& dir);

    // Fault seam (tests). The step fails the (occurrence + 1)-th time it is reached from now on,
    // once; several faults may wait at once. A fresh engine clears them.
    static void InjectFault(FileStep step, int occurrence = 0, FileFault fault = FileFault::Error);
    // Forgets the waiting faults, the crash and the step counts.
    static void ClearFaults();
    // How often the step was reached since the last ClearFaults (to walk every step of a save).
    static int StepCount(FileStep step);
    // True after an injected Crash, until ClearFaults.
    static bool Crashed();

    // The marker in the names of the temporary files of atomic writes: "<name>.tmp-...".
    static constexpr std::string_view kTempMarker = ".tmp-";
};

}  // namespace engine
