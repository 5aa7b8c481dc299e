#pragma once
// Shared set-up of the fuzz targets: one engine for the whole run over a private data folder
// (in /dev/shm when there is one, so the atomic writes of the stores stay cheap), logging off.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// The device identifier of every run (scripts/fuzz_seeds.py scrambles the save seeds with it).
inline constexpr const char* kDeviceId = "fuzz-device";

// Creates the engine and the data folder on the first call; later calls return at once.
void Init();
// Runs one frame of the engine (queued main-thread work, routines).
void Step();
// The data folder of this run.
const std::filesystem::path& DataFolder();
// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
// Writes bytes to a file of the data folder with a plain write (no atomic replace).
void PutFile(const std::filesystem::path& name, std::string_view bytes);
void RemoveFile(const std::filesystem::path& name);
// Empties the data folder (the stores keep damaged files aside there).
void ClearFolder();

// A broken property: prints what differs and aborts, so libFuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);
inline void Check(bool ok, const char* what) {
    if (!ok) Fail(what);
}

}  // namespace fuzz
