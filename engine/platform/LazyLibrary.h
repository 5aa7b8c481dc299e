#pragma once
// A shared library opened the first time one of its functions is called. The window, sound,
// font, image and network libraries pull in some ninety others; a headless run, a tool or
// `--help` that never draws or downloads does not pay the dynamic loader for them.
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class LazyLibrary {
public:
    // `fileNames` are tried in order; the first that opens is the library.
    explicit LazyLibrary(std::vector<std::string> fileNames);
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // The address of `symbol`, the library opened first if it is not yet; null when the library
    // or the symbol is missing, with error() saying which.
    void* Find(const char* symbol);
    // As Find, but a missing library or symbol ends the program with that message: the
    // installation is broken and the caller has no value to go on with.
    void* Require(const char* symbol);

    bool IsOpen() const;
    std::string error() const;

private:
    void Open();

    std::vector<std::string> fileNames_;
    std::once_flag opened_;
    mutable std::mutex mutex_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace engine

// Defines the C function `name` of a library's header as a call through `library()` (a
// function returning its LazyLibrary): the address is looked up on the first call. The
// declaration in the header must agree, or the definition does not compile.
#define TESSERA_LAZY_FUNCTION(library, ret, name, params, args)                                 \
    extern "C" ret(name) params {                                                               \
        static const auto real = reinterpret_cast<decltype(&(name))>(library().Require(#name)); \
        return real args;                                                                       \
    }
