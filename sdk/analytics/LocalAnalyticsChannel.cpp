/*
 * Stands between callers and the journal: Deliver writes straight through only when the channel is
 * started, online and holds nothing back, and otherwise queues the event. StartChannel settles
 * success or failure in a later frame. That callback, or going back online, empties the queue
 * through Flush before OnReady runs.
 */
#include "sdk/analytics/LocalAnalyticsChannel.h"

#include <memory>

#include "engine/core/Log.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/analytics/NextFrame.h"

namespace sdk {

void LocalAnalyticsChannel::SetOffline(bool offline) {
    offline_ = offline;
    if (!offline_ && started_) {
        Flush();
        OnReady();
    }
}

void LocalAnalyticsChannel::StartChannel(std::function<void(bool)> done) {
    if (started_ || starting_) {
        // A second start answers like the first without setting up again.
        NextFrame::Post([weak = weak_from_this(), done] {
            auto self = weak.lock();
            if (self && done) done(self->started_);
        });
        return;
    }
    starting_ = true;
    NextFrame::Post([weak = weak_from_this(), done] {
        auto self = weak.lock();
        if (!self) return;
        self->starting_ = false;
        // A failed start leaves started_ false, so a later StartChannel can try again and clear
        // failed_.
        if (self->failStart_) {
            self->failed_ = true;
            engine::Log::Warning("Analytics - ", self->backend_, " failed to start; dropping ",
                                 self->pending_.size(), " held events");
            self->pending_.clear();
        } else {
            self->failed_ = false;
            self->started_ = true;
            self->Flush();
            if (!self->offline_) self->OnReady();
        }
        if (done) done(self->started_);
    });
}

void LocalAnalyticsChannel::Deliver(const std::string& name, const AnalyticsParams& params) {
    if (failed_) {
        engine::Log::Warning("Analytics - ", backend_, " is not running; dropped ", name);
        return;
    }
    // A non-empty queue also forces queuing, so a new event cannot overtake older ones.
    if (!started_ || offline_ || !pending_.empty()) {
        pending_.push_back({name, params});
        Flush();
        return;
    }
    AnalyticsJournal::Append(backend_, name, params);
}

void LocalAnalyticsChannel::Flush() {
    if (!started_ || offline_) return;
    std::vector<Held> held;
    // Swapping first empties the member, so the loop walks a list that no new event can be added
    // to.
    held.swap(pending_);
    for (const auto& h : held) AnalyticsJournal::Append(backend_, h.name, h.params);
}

}  // namespace sdk
