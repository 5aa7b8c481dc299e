#include "game/minigames/linking/Serializer.h"

#include <filesystem>
#include <system_error>

bool Pellarin::Serializer::TooLarge(const std::string& fileName) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(engine::Files::InData(fileName), ec);
    return !ec && size > kMaxFileBytes;
}
