/*
 * Checks that UseOwnMaterial gives an Image a separate copy of the Material it shares with
 * another, so that later writes reach that image alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "support/EngineFixture.h"

namespace {

class UiMaterialTest : public testing_support::EngineFixture {};

TEST_F(UiMaterialTest, AnImageThatTakesItsOwnCopyChangesItsEffectAlone) {
    auto shared = std::make_shared<engine::ui::Material>();
    shared->name = "GrayScale";
    shared->SetFloat("_EffectAmount", 0.25f);
    auto* a = engine::GameObject::CreateUI("A")->AddComponent<engine::ui::Image>();
    auto* b = engine::GameObject::CreateUI("B")->AddComponent<engine::ui::Image>();
    a->material = shared;
    b->material = shared;

    a->UseOwnMaterial();
    ASSERT_NE(a->material, shared);
    EXPECT_EQ(a->material->name, "GrayScale");
    EXPECT_FLOAT_EQ(a->material->GetFloat("_EffectAmount"), 0.25f) << "the copy keeps the values";
    a->material->SetFloat("_EffectAmount", 1);
    // b still points at shared, so 0.25 here shows that the write of 1 went to the copy.
    EXPECT_FLOAT_EQ(b->material->GetFloat("_EffectAmount"), 0.25f);

    // An image without a material gets an empty one.
    auto* c = engine::GameObject::CreateUI("C")->AddComponent<engine::ui::Image>();
    c->UseOwnMaterial();
    ASSERT_NE(c->material, nullptr);
    // HasProperty tells a property that was never set from one set to 0, since GetFloat gives 0
    // for both.
    EXPECT_FALSE(c->material->HasProperty("_EffectAmount"));
    EXPECT_FLOAT_EQ(c->material->GetFloat("_EffectAmount"), 0);
}

}  // namespace
