#pragma once
// The system clipboard. Headless it lives inside the process: what was set is what is got.
#include <string>

namespace engine {

class Clipboard {
public:
    static void Set(std::string text);
    static const std::string& Get();  // empty until something is set
    static void ResetForTests();
};

}  // namespace engine
