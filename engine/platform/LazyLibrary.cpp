/*
 * Opens a shared library on the first symbol lookup and resolves names in it. Find runs Open
 * through the once flag and Require builds on Find, while the mutex guards the handle and error
 * text they share. The handle is not closed on destruction, so addresses already handed out stay
 * usable.
 */
#include "engine/platform/LazyLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {

LazyLibrary::LazyLibrary(std::vector<std::string> fileNames) : fileNames_(std::move(fileNames)) {}

void LazyLibrary::Open() {
    std::string tried;
    for (const auto& name : fileNames_) {
        // Local: the stand-ins that call through here are the program's only way in, so the
        // library's names never shadow anything else loaded later.
        if (void* h = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            const std::lock_guard lock(mutex_);
            handle_ = h;
            return;
        }
        const char* why = dlerror();
        tried += (tried.empty() ? "" : "; ") + std::string(why ? why : name.c_str());
    }
    // Reached only when no name opened. The once flag is spent all the same, so later lookups
    // return null without trying again.
    const std::lock_guard lock(mutex_);
    error_ = "cannot load " + (fileNames_.empty() ? std::string("(no library)") : fileNames_[0]) +
             (tried.empty() ? "" : ": " + tried);
}

void* LazyLibrary::Find(const char* symbol) {
    // Must come before the lock: Open takes the same non-recursive mutex and would deadlock under
    // it.
    std::call_once(opened_, [this] { Open(); });
    const std::lock_guard lock(mutex_);
    if (!handle_) return nullptr;
    dlerror();
    void* address = dlsym(handle_, symbol);
    if (!address) error_ = std::string("no ") + symbol + " in " + fileNames_[0];
    return address;
}

void* LazyLibrary::Require(const char* symbol) {
    void* address = Find(symbol);
    if (!address) {
        std::fprintf(stderr, "tessera: %s\n", error().c_str());
        std::abort();
    }
    return address;
}

bool LazyLibrary::IsOpen() const {
    const std::lock_guard lock(mutex_);
    return handle_ != nullptr;
}

std::string LazyLibrary::error() const {
    const std::lock_guard lock(mutex_);
    return error_;
}

}  // namespace engine
