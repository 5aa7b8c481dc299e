/*
 * Records share requests per engine and answers them from a frame-end hook. Share stamps each
 * callback with the current frame and queues it; AnswerDue later takes from the front those
 * stamped with an earlier frame. WritePicture stands apart from that queue and only prepares a
 * file that a request can carry.
 */
#include "engine/platform/NativeShare.h"

#include <deque>
#include <system_error>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/resources/ImageCodec.h"

namespace engine {

namespace {

struct Waiting {
    int64_t frame;
    NativeShare::Done done;
};

struct ShareState {
    ShareResult answer = ShareResult::Shared;
    std::vector<NativeShare::Request> requests;
    std::deque<Waiting> waiting;
    bool hooked = false;
};

ShareState& State() { return PerEngine<ShareState>(); }

// Answers what was asked in an earlier frame; a callback may ask again (answered later).
void AnswerDue() {
    ShareState& s = State();
    const int64_t now = Time::frameCount();
    // A request made in frame 10 is passed over at the end of frame 10 and answered at the end of
    // frame 11. One made inside a callback carries the current frame, so it ends this loop instead
    // of prolonging it.
    while (!s.waiting.empty() && s.waiting.front().frame < now) {
        Waiting w = std::move(s.waiting.front());
        s.waiting.pop_front();
        // Read when answering, not when asking, so SetAnswer still affects requests already
        // waiting.
        const ShareResult result = s.answer;
        if (w.done) w.done(result, result == ShareResult::Shared ? "stand-in" : "");
    }
}

}  // namespace

void NativeShare::Share(std::vector<std::filesystem::path> files, std::string text, Done done) {
    ShareState& s = State();
    s.requests.push_back({std::move(files), std::move(text)});
    s.waiting.push_back({Time::frameCount(), std::move(done)});
    // One hook serves all of an engine's requests. With no current engine the flag stays false, so
    // a later Share can still add it.
    if (!s.hooked && Engine::HasCurrent()) {
        s.hooked = true;
        Engine::Current().AddHook(FramePhase::FrameEnd, AnswerDue);
    }
}

std::filesystem::path NativeShare::WritePicture(const Image& picture, const std::string& fileName) {
    const std::filesystem::path name(fileName);
    // Keeps the file inside the share folder: "a/b.png" has a parent path, while "." and ".."
    // count as file names of their own and need the explicit tests.
    if (fileName.empty() || name.has_parent_path() || name != name.filename() || fileName == "." ||
        fileName == "..") {
        Log::Warning("NativeShare - not a plain file name: ", fileName);
        return {};
    }
    const std::filesystem::path folder = Files::DataFolder() / "Share";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / name;
    if (error || !ImageCodec::SavePng(picture, path)) {
        Log::Warning("NativeShare - the picture could not be written: ", path.string());
        return {};
    }
    return path;
}

void NativeShare::SetAnswer(ShareResult result) { State().answer = result; }
const std::vector<NativeShare::Request>& NativeShare::Requests() { return State().requests; }
int NativeShare::Pending() { return static_cast<int>(State().waiting.size()); }

}  // namespace engine
