#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"

namespace fuzz {
namespace {

struct Run {
    std::filesystem::path folder;
    // Never deleted: an engine torn down during static destruction would run its resets over
    // statics that are already gone. It stays reachable, so it is no leak.
    engine::Engine* engine = nullptr;
};

Run& TheRun() {
    static Run run;
    return run;
}

}  // namespace

void Init() {
    Run& run = TheRun();
    if (run.engine) return;
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    run.folder = base / ("tessera-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(run.folder, ec);
    std::filesystem::create_directories(run.folder);
    engine::Log::SetEnabled(false);
    engine::Files::SetDataFolder(run.folder);
    engine::Random::Shared().Seed(20270101);
    engine::DeviceClock::SetSource(
        [] { return engine::DateTime(2027, 1, 1, 9, 0, 0, engine::DateTimeKind::Utc).Ticks(); });
    run.engine = new engine::Engine();
    // The save store scrambles with the device identifier; the seeds are scrambled with this one.
    engine::Device::SetUniqueIdentifier(kDeviceId);
    // The folder goes with the process; a crash leaves it for the post-mortem.
    std::atexit([] {
        std::error_code e;
        std::filesystem::remove_all(TheRun().folder, e);
    });
}

void Step() { TheRun().engine->Step(1.0f / 60); }

const std::filesystem::path& DataFolder() { return TheRun().folder; }

void PutFile(const std::filesystem::path& name, std::string_view bytes) {
    std::ofstream out(TheRun().folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void RemoveFile(const std::filesystem::path& name) {
    std::error_code ec;
    std::filesystem::remove(TheRun().folder / name, ec);
}

void ClearFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(TheRun().folder, ec)) {
        std::error_code e;
        std::filesystem::remove_all(entry.path(), e);
    }
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz property broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz
