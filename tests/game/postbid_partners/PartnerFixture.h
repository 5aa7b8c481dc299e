#pragma once
// The fixture of the post-bid partner tests: a fresh engine whose host slots the test fills (the
// "Postbid" remote record it sets, a recorder of the analytics events, and the main-thread queue
// it drains), with a manager holding one partner of type P.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/postbid/core/PostBidListener.h"
#include "game/postbid/core/PostBidManager.h"
#include "support/EngineFixture.h"

namespace postbid_partner_test {

namespace PB = QvxSDK::PostBidSDK;

struct Event {
    std::string name;
    PB::Parameters params;
};

template <class P>
class PartnerFixture : public testing_support::EngineFixture {
protected:
    // Fills the host slots and makes the manager with its partner; the test then hands the
    // partner to the manager and loads the settings.
    void MakeManager(const std::string& postbid) {
        remote = postbid;
        PB::PostBidListener::RemoteConfig::GetStringValue().Add(
            [this](const std::string&, const std::string&) { return remote; });
        PB::PostBidListener::Analytics::Firebase::OnTriggerEvent().Add(
            [this](const std::string& n, const PB::Parameters& p) {
                events.push_back({n, p});
            });
        // The host's main-thread queue: any thread may add, the test drains it.
        PB::PostBidListener::ThreadSafe::EnqueueAction().Add([this](std::function<void()> a) {
            std::lock_guard<std::mutex> lock(queueMutex);
            queue.push_back(std::move(a));
        });
        manager = engine::GameObject::Create("PostBidManager")->AddComponent<PB::PostBidManager>();
        partner = manager->gameObject().AddComponent<P>();
    }
    // Each answer the partner gives, by format: "int", "rv" or "ban".
    void RecordAnswers() {
        partner->SetBidReturnedCallbacks([this](PB::PostBidPartner*) { answers.push_back("int"); },
                                         [this](PB::PostBidPartner*) { answers.push_back("rv"); },
                                         [this](PB::PostBidPartner*) { answers.push_back("ban"); });
    }
    size_t Queued() {
        std::lock_guard<std::mutex> lock(queueMutex);
        return queue.size();
    }
    // Runs what the queue holds now.
    void Drain() {
        std::vector<std::function<void()>> now;
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            now.swap(queue);
        }
        for (auto& a : now) a();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.name);
        return out;
    }
    const Event* Last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name;
        return n;
    }

    std::string remote;
    std::vector<Event> events;
    std::vector<std::string> answers;
    std::mutex queueMutex;
    std::vector<std::function<void()>> queue;
    PB::PostBidManager* manager = nullptr;
    P* partner = nullptr;
};

}  // namespace postbid_partner_test
