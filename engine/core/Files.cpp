/*
 * Reads, writes, moves and deletes files, with a fault seam inside the operations. Relative paths
 * are resolved by InData, which also creates the data folder. Both writers share WriteAtomic, and
 * ReadBytes goes through ReadText, so the text and byte variants behave alike. At its steps an
 * operation calls Reach, which counts the step and may hand back an injected fault. One State
 * behind one non-recursive mutex holds the folder, counts and crash flag, so a helper that locks
 * must not be called with the lock held.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Sized from the last enumerator, so Read must stay last in FileStep; a step added after it would
// index past the end of State::counts.
constexpr size_t kSteps = static_cast<size_t>(FileStep::Read) + 1;

struct Fault {
    FileStep step;
    int at;  // the step count at which it fires
    FileFault kind;
};

struct State {
    std::mutex mutex;
    fs::path explicitFolder;
    fs::path created;  // the folder last made sure of
    std::vector<Fault> faults;
    std::array<int, kSteps> counts{};
    bool crashed = false;
};

State& Get() {
    static State s;
    return s;
}

// Counts the step and gives the fault waiting there, if any.
std::optional<FileFault> Reach(FileStep step) {
    std::lock_guard lock(Get().mutex);
    State& s = Get();
    // n is the count before this call, so the first time a step is reached is number 0. A matching
    // fault is erased as it fires, so it fires once.
    const int n = s.counts[static_cast<size_t>(step)]++;
    for (auto it = s.faults.begin(); it != s.faults.end(); ++it) {
        if (it->step == step && it->at == n) {
            const FileFault kind = it->kind;
            s.faults.erase(it);
            if (kind == FileFault::Crash) {
                s.crashed = true;
            }
            return kind;
        }
    }
    return std::nullopt;
}

bool IsCrashed() {
    std::lock_guard lock(Get().mutex);
    return Get().crashed;
}

// The comma expression registers the reset during static initialisation; the bool exists only to
// give it a place to run.
const bool kFaultsReset = (Engine::RegisterReset([] { Files::ClearFaults(); }), true);

fs::path ResolveFolder() {
    {
        std::lock_guard lock(Get().mutex);
        if (!Get().explicitFolder.empty()) {
            return Get().explicitFolder;
        }
    }
    if (const char* env = std::getenv("TESSERA_DATA_DIR"); env && *env) {
        return env;
    }
    // The XDG base directory rule: only an absolute path counts.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return fs::path(xdg) / "tessera";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "tessera";
    }
    return fs::temp_directory_path() / "tessera";
}

std::string ErrnoText() { return std::strerror(errno); }

// write may store fewer bytes than asked: 10 bytes with a first write of 4 leave 6 for the next
// round. A call interrupted by a signal is retried. On failure errno is left for the caller's
// message. A size of 0 succeeds without touching data.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A rename changes the folder, so it is sure to survive a power loss only once the folder is
// synced too. This is best effort; a failure is not reported.
void SyncFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The order carries the guarantee: all bytes go to a temporary file, which is flushed and closed
// before the rename puts it in place. An error after the file is open ends at the unlink below,
// while an injected Crash returns at once and leaves the temporary file behind, as a dead process
// would.
bool WriteAtomic(const fs::path& rawPath, const char* data, size_t size) {
    if (IsCrashed()) {
        return false;
    }
    const fs::path path = Files::InData(rawPath);
    // A path ending in a slash has no file name, and neither has an empty one once joined to the
    // data folder.
    if (path.filename().empty()) {
        Log::Error("Files - cannot write to a folder path: ", path.string());
        return false;
    }
    std::error_code ec;
    const fs::path dir = path.parent_path();
    if (!dir.empty()) {
        fs::create_directories(dir, ec);
    }
    if (ec) {
        Log::Error("Files - cannot create ", dir.string(), ": ", ec.message());
        return false;
    }
    // The process id and the counter keep concurrent writers off each other's temporary files. The
    // suffix is added to the full path, so the file stays in the target's folder and the rename
    // stays within one file system.
    static std::atomic<unsigned> counter{0};
    fs::path temp = path;
    temp += std::string(Files::kTempMarker) + std::to_string(::getpid()) + "-" +
            std::to_string(counter++);
    int fd = -1;
    if (auto fault = Reach(FileStep::Open)) {
        if (*fault == FileFault::Crash) {
            return false;
        }
        errno = EIO;
    } else {
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    if (fd < 0) {
        Log::Error("Files - cannot create ", temp.string(), ": ", ErrnoText());
        return false;
    }
    bool ok = true;
    if (auto fault = Reach(FileStep::Write)) {
        // The short faults leave half the bytes behind, so 9 bytes store 4. errno is set
        // afterwards, as WriteAll may change it.
        if (*fault != FileFault::Error) {
            WriteAll(fd, data, size / 2);
        }
        if (*fault == FileFault::Crash) {
            ::close(fd);
            return false;
        }
        errno = *fault == FileFault::NoSpace ? ENOSPC : EIO;
        ok = false;
    } else {
        ok = WriteAll(fd, data, size);
    }
    if (!ok) {
        Log::Error("Files - cannot write ", temp.string(), ": ", ErrnoText());
    }
    // Without the flush the rename could reach the disk before the bytes, and a power loss could
    // leave the target empty or partial.
    if (ok) {
        auto fault = Reach(FileStep::Flush);
        if (fault == FileFault::Crash) {
            ::close(fd);
            return false;
        }
        if (fault) {
            errno = EIO;
        }
        if (fault || ::fsync(fd) != 0) {
            Log::Error("Files - cannot flush ", temp.string(), ": ", ErrnoText());
            ok = false;
        }
    }
    {
        // The Close step is counted only when all went well so far, but the descriptor is closed
        // on every path that gets here.
        auto fault = ok ? Reach(FileStep::Close) : std::nullopt;
        const bool closed = ::close(fd) == 0;
        if (fault == FileFault::Crash) {
            return false;
        }
        if (fault) {
            errno = EIO;
        }
        if ((fault || !closed) && ok) {
            Log::Error("Files - cannot close ", temp.string(), ": ", ErrnoText());
            ok = false;
        }
    }
    if (ok) {
        auto fault = Reach(FileStep::Rename);
        if (fault == FileFault::Crash) {
            return false;
        }
        if (fault) {
            errno = EIO;
        }
        if (fault || ::rename(temp.c_str(), path.c_str()) != 0) {
            Log::Error("Files - cannot replace ", path.string(), ": ", ErrnoText());
            ok = false;
        }
    }
    // The old target is still untouched, as the rename is the only step that replaces it.
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(dir.empty() ? fs::path(".") : dir);
    return true;
}

}  // namespace

void Files::SetDataFolder(const fs::path& path) {
    std::lock_guard lock(Get().mutex);
    std::error_code ec;
    fs::path abs = fs::absolute(path, ec);
    Get().explicitFolder = ec ? path : abs;
}

void Files::Reset() {
    std::lock_guard lock(Get().mutex);
    Get().explicitFolder.clear();
    Get().created.clear();
}

fs::path Files::DataFolder() {
    // ResolveFolder takes the mutex itself, so it must finish before the lock below.
    fs::path folder = ResolveFolder();
    std::error_code ec;
    fs::path abs = fs::absolute(folder, ec);
    if (!ec) {
        folder = abs;
    }
    std::lock_guard lock(Get().mutex);
    // Once a folder is made, later calls skip this. A failure leaves created as it was, so the
    // next call tries again.
    if (Get().created != folder) {
        fs::create_directories(folder, ec);
        if (ec) {
            Log::Error("Files - cannot create the data folder ", folder.string(), ": ",
                       ec.message());
        } else {
            Get().created = folder;
        }
    }
    return folder;
}

fs::path Files::InData(const fs::path& path) {
    if (path.is_absolute()) {
        return path;
    }
    return DataFolder() / path;
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(InData(path), ec);
}

std::optional<std::string> Files::ReadText(const fs::path& rawPath) {
    if (IsCrashed()) {
        return std::nullopt;
    }
    const fs::path path = InData(rawPath);
    std::error_code ec;
    // A missing file gives none without a log line; only something there that is not a regular
    // file is reported.
    if (!fs::is_regular_file(path, ec)) {
        if (fs::exists(path, ec)) {
            Log::Error("Files - not a file: ", path.string());
        }
        return std::nullopt;
    }
    if (auto fault = Reach(FileStep::ReadOpen)) {
        if (*fault != FileFault::Crash) {
            Log::Error("Files - cannot open ", path.string(), ": ", std::strerror(EIO));
        }
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Files - cannot open ", path.string(), ": ", ErrnoText());
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reached after the bytes are in memory; an injected fault discards them, so the caller gets
    // no partial text.
    auto fault = Reach(FileStep::Read);
    if (fault == FileFault::Crash) {
        return std::nullopt;
    }
    if (fault || in.bad()) {
        Log::Error("Files - cannot read ", path.string());
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const fs::path& path) {
    auto text = ReadText(path);
    if (!text) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(text->begin(), text->end());
}

bool Files::WriteTextAtomic(const fs::path& path, std::string_view text) {
    return WriteAtomic(path, text.data(), text.size());
}

bool Files::WriteBytesAtomic(const fs::path& path, const std::vector<uint8_t>& bytes) {
    return WriteAtomic(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Files::Move(const fs::path& rawFrom, const fs::path& rawTo) {
    if (IsCrashed()) {
        return false;
    }
    const fs::path from = InData(rawFrom), to = InData(rawTo);
    std::error_code ec;
    if (!fs::exists(from, ec)) {
        Log::Error("Files - cannot move missing ", from.string());
        return false;
    }
    if (to.has_parent_path()) {
        fs::create_directories(to.parent_path(), ec);
    }
    // Shares its count with the rename of atomic writes, so both kinds use up an occurrence given
    // to InjectFault.
    if (auto fault = Reach(FileStep::Rename)) {
        if (*fault != FileFault::Crash) {
            Log::Error("Files - cannot move ", from.string(), " to ", to.string(), ": ",
                       std::strerror(EIO));
        }
        return false;
    }
    fs::rename(from, to, ec);
    if (!ec) {
        return true;
    }
    // A rename cannot cross file systems, so the tree is copied, and the source is removed only
    // once the copy reported no error.
    if (ec == std::errc::cross_device_link) {
        ec.clear();
        fs::copy(from, to, fs::copy_options::overwrite_existing | fs::copy_options::recursive, ec);
        if (!ec) {
            fs::remove_all(from, ec);
            if (!ec) {
                return true;
            }
        }
    }
    Log::Error("Files - cannot move ", from.string(), " to ", to.string(), ": ", ec.message());
    return false;
}

bool Files::Delete(const fs::path& rawPath) {
    // An empty path or "." would resolve to the data folder itself, and remove_all would take
    // everything in it.
    if (rawPath.empty() || rawPath == "." || rawPath == "/") {
        Log::Error("Files - refusing to delete \"", rawPath.string(), "\"");
        return false;
    }
    if (IsCrashed()) {
        return false;
    }
    const fs::path path = InData(rawPath);
    if (auto fault = Reach(FileStep::Remove)) {
        if (*fault != FileFault::Crash) {
            Log::Error("Files - cannot delete ", path.string(), ": ", std::strerror(EIO));
        }
        return false;
    }
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) {
        Log::Error("Files - cannot delete ", path.string(), ": ", ec.message());
        return false;
    }
    return true;
}

bool Files::CreateDirectories(const fs::path& rawPath) {
    const fs::path path = InData(rawPath);
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path, ec)) {
        Log::Error("Files - cannot create ", path.string(), ": ", ec.message());
        return false;
    }
    return true;
}

std::vector<fs::path> Files::ListFiles(const fs::path& rawDir) {
    const fs::path dir = InData(rawDir);
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        return files;
    }
    // The iterator's ++ could throw, so increment(ec) is used; an error ends the loop, and the
    // files found so far are still returned. The separate fec lets one entry that cannot be
    // examined be skipped without ending the loop.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (it->is_regular_file(fec)) {
            files.push_back(it->path());
        }
    }
    if (ec) {
        Log::Error("Files - cannot list ", dir.string(), ": ", ec.message());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void Files::InjectFault(FileStep step, int occurrence, FileFault fault) {
    std::lock_guard lock(Get().mutex);
    State& s = Get();
    // Turns the relative occurrence into an absolute count: with Write reached 3 times, occurrence
    // 1 stores 4, so the next write (n = 3) passes and the one after it fails. A negative
    // occurrence counts as 0.
    s.faults.push_back(
        {step, s.counts[static_cast<size_t>(step)] + std::max(occurrence, 0), fault});
}

void Files::ClearFaults() {
    std::lock_guard lock(Get().mutex);
    State& s = Get();
    // Faults and counts are cleared together, since a waiting fault is stored as an absolute
    // count.
    s.faults.clear();
    s.counts.fill(0);
    s.crashed = false;
}

int Files::StepCount(FileStep step) {
    std::lock_guard lock(Get().mutex);
    return Get().counts[static_cast<size_t>(step)];
}

bool Files::Crashed() { return IsCrashed(); }

}  // namespace engine
