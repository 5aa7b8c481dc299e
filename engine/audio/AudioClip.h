#pragma once
// A sound known by name and length. Headless there are no samples: the numbers come from the
// WAV or Ogg Vorbis header, or from the record registered in code.
#include <string>

namespace engine {

struct AudioClip {
    std::string name;   // the file name without folder and extension
    float length = 0;   // seconds; 0 when unknown
    int frequency = 0;  // samples per second; 0 when unknown
    int channels = 0;   // 0 when unknown
};

}  // namespace engine
