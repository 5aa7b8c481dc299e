// The settings store file: any bytes load without a crash; what loaded saves to a text that
// loads back and saves to the very same text (floats, keys and escapes survive the trip).
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Files.h"
#include "engine/core/SettingsStore.h"

namespace {
constexpr const char* kFile = "fz_settings.json";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearFolder();
    fuzz::PutFile(kFile, fuzz::Text(data, size));

    engine::SettingsStore first(kFile);
    // A write forces the save even when nothing was read.
    first.SetInt("\x01fuzz", 1);
    fuzz::Check(first.Save(), "the store could not save what it loaded");
    const std::optional<std::string> written = engine::Files::ReadText(kFile);
    fuzz::Check(written.has_value(), "the saved file cannot be read");

    engine::SettingsStore second(kFile);
    fuzz::Check(second.Count() == first.Count(), "a saved store loads a different number of keys");
    second.SetInt("\x01fuzz", 1);
    fuzz::Check(second.Save(), "the reloaded store could not save");
    const std::optional<std::string> rewritten = engine::Files::ReadText(kFile);
    fuzz::Check(rewritten == written, "save, load, save changes the file");
    return 0;
}
