#pragma once
// A picture known by its resource path and size. Headless there are no pixels: the size comes
// from the PNG header, or from the record registered in code.
#include <string>

namespace engine {

struct Sprite {
    std::string name;  // the last part of the path
    std::string path;  // the resource path, without extension
    int width = 0;
    int height = 0;
};

}  // namespace engine
