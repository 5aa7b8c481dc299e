/*
 * Keeps the clipboard as one string inside the process, created empty on first use and shared by
 * all callers.
 */
#include "engine/platform/Clipboard.h"

#include <utility>

namespace engine {

namespace {

std::string& Text() {
    static std::string text;
    return text;
}

}  // namespace

void Clipboard::Set(std::string text) { Text() = std::move(text); }
const std::string& Clipboard::Get() { return Text(); }
void Clipboard::ResetForTests() { Text().clear(); }

}  // namespace engine
