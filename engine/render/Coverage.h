#pragma once
// Which parts of a picture are already painted over by opaque quads drawn later, so a quad
// drawn before them (far to near) can be left out without changing a pixel. The picture is
// kept in square blocks; a block counts as covered only when it lies wholly inside one opaque
// quad at least a pixel from its edges, and a quad counts as hidden only when every block its
// bounds touch is covered or off the picture. Both sides err towards drawing.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Coverage {
public:
    static constexpr int kBlock = 4;  // pixels

    // An empty picture of width x height pixels.
    void Reset(int width, int height);
    // Corners in order round a convex quad (either way round), in pixels, top-left origin.
    bool Hidden(const Vec2 corners[4]) const;
    void Cover(const Vec2 corners[4]);

private:
    int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
    std::vector<unsigned char> covered_;
};

}  // namespace engine
