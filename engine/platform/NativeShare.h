#pragma once
// The device's native share sheet. There is no share sheet on this machine: the stand-in keeps
// every request (files and text) and answers it on a later frame (at the end of the next frame)
// with the result a test has set, Shared unless told otherwise. A request made while another
// waits is answered too, each in turn. Each engine starts with no request and Shared.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Image;

enum class ShareResult { Unknown, Shared, NotShared, Cancelled };

class NativeShare {
public:
    using Done = std::function<void(ShareResult result, const std::string& target)>;

    struct Request {
        std::vector<std::filesystem::path> files;
        std::string text;
    };

    static void Share(std::vector<std::filesystem::path> files, std::string text, Done done);

    // The picture written as a PNG file of that name in the share folder (under the data
    // folder), for a share request; empty (logged) when it cannot be written or the name is
    // not a plain file name.
    static std::filesystem::path WritePicture(const Image& picture, const std::string& fileName);

    // Test side.
    static void SetAnswer(ShareResult result);
    static const std::vector<Request>& Requests();
    static int Pending();
};

}  // namespace engine
