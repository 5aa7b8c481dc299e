#pragma once
// A picture that a camera draws into instead of the screen (Camera::targetTexture). A RawImage
// whose texture is the same name shows it, so a screen can hold a live 3D preview; the picture
// keeps its last frame while its camera is off.
#include <string>

namespace engine {

struct RenderTexture {
    std::string name;
    int width = 256;
    int height = 256;

    bool valid() const { return !name.empty() && width > 0 && height > 0; }
};

}  // namespace engine
