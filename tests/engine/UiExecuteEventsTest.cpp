/*
 * Checks that ExecuteEvents::Execute calls only the enabled handlers on the given object, while
 * ExecuteHierarchy climbs to an ancestor that has one. Handlers append their object's name to the
 * fixture's log, so its contents show who ran and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::ui::ExecuteEvents;
using engine::ui::IDragHandler;
using engine::ui::PointerEventData;

class DragLog : public engine::Behaviour, public IDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnDrag(PointerEventData&) override { log->push_back(gameObject().name()); }
};

class UiExecuteEventsTest : public testing_support::EngineFixture {
protected:
    // May be called more than once for an object; each call adds another handler that writes to
    // the same log.
    DragLog* Log(GameObject& go) {
        auto* l = go.AddComponent<DragLog>();
        l->log = &log;
        return l;
    }
    // Returns what Execute reports: true if at least one handler ran.
    bool Send(GameObject* go) {
        PointerEventData e;
        return ExecuteEvents::Execute<IDragHandler>(go, [&](IDragHandler& h) { h.OnDrag(e); });
    }
    std::vector<std::string> log;
};

// A tutorial passes a touch to one chosen object: its own handlers, never its parents'.
TEST_F(UiExecuteEventsTest, ExecuteReachesOnlyTheObjectsOwnEnabledHandlers) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    GameObject* bare = GameObject::Create("Bare", &parent->transform());
    Log(*parent);
    Log(*child);
    // A second handler of the same type on one object. Both must run for a single send, hence
    // "Child" twice.
    DragLog* second = Log(*child);

    EXPECT_TRUE(Send(child));
    EXPECT_EQ(log, (std::vector<std::string>{"Child", "Child"}));
    log.clear();
    EXPECT_FALSE(Send(bare)) << "a parent's handler does not count";
    EXPECT_TRUE(log.empty());

    second->SetEnabled(false);
    EXPECT_TRUE(Send(child));
    EXPECT_EQ(log, (std::vector<std::string>{"Child"}));
    log.clear();
    // The first handler is still enabled, but an inactive object takes no events.
    child->SetActive(false);
    EXPECT_FALSE(Send(child));
    // A null target is a valid argument and simply reports that nothing ran.
    EXPECT_FALSE(Send(nullptr));
    EXPECT_TRUE(log.empty());

    // The bubbling form, for contrast: the nearest ancestor with a handler takes it.
    PointerEventData e;
    EXPECT_EQ(
        ExecuteEvents::ExecuteHierarchy<IDragHandler>(bare, [&](IDragHandler& h) { h.OnDrag(e); }),
        parent);
    EXPECT_EQ(log, (std::vector<std::string>{"Parent"}));
}

}  // namespace
