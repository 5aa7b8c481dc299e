#include "engine/core/Bound.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using BoundTest = testing_support::EngineFixture;

TEST_F(BoundTest, CallsOnlyWhileTheOwnerLives) {
    struct Case {
        const char* name;
        bool nullOwner;
        bool destroyOwner;
        bool called;
    };
    const Case cases[] = {
        {"live owner", false, false, true},
        {"destroyed owner", false, true, false},
        {"no owner", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* owner = engine::GameObject::Create("Owner");
        int calls = 0;
        int seen = 0;
        std::function<bool(int)> fn =
            engine::Bound(c.nullOwner ? nullptr : owner, [&calls, &seen](int v) {
                ++calls;
                seen = v;
                return true;
            });
        if (c.destroyOwner) engine::GameObject::DestroyImmediate(owner);
        // A dropped call answers the result type's default.
        EXPECT_EQ(fn(7), c.called);
        EXPECT_EQ(calls, c.called ? 1 : 0);
        EXPECT_EQ(seen, c.called ? 7 : 0);
        if (!c.destroyOwner) engine::GameObject::DestroyImmediate(owner);
    }
}

TEST_F(BoundTest, AVoidCallbackIsDroppedAfterTheOwnerGoes) {
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    int calls = 0;
    std::function<void()> fn = engine::Bound(owner, [&calls] { ++calls; });
    fn();
    engine::GameObject::Destroy(owner);
    Step();  // a destroy takes effect at the end of the frame
    fn();
    EXPECT_EQ(calls, 1);
}

}  // namespace
