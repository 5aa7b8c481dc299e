/*
 * Checks that an Animator's bool parameters can be reached by name or by hash, and that setting an
 * undeclared one only logs a message.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fx/Animator.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class FxAnimatorTest : public testing_support::EngineFixture {};

TEST_F(FxAnimatorTest, BoolParametersBySameNameOrHashAndUndeclaredOnesChangeNothing) {
    auto* animator = GameObject::Create("Splash")->AddComponent<Animator>();
    animator->AddBool("waterSplash");
    const int id = Animator::StringToHash("waterSplash");
    // The second string is put together at run time, so equal hashes must come from the characters
    // and not from the address of a shared literal.
    EXPECT_EQ(id, Animator::StringToHash(std::string("water") + "Splash"));
    EXPECT_NE(id, Animator::StringToHash("WaterSplash"));

    EXPECT_FALSE(animator->GetBool(id));
    animator->SetBool(id, true);
    EXPECT_TRUE(animator->GetBool("waterSplash"));
    animator->SetBool("waterSplash", false);
    EXPECT_FALSE(animator->GetBool(id));
    // Reading and writing a declared parameter must log nothing; this has to be checked before the
    // undeclared name below causes a message.
    EXPECT_FALSE(Logged("Animator - "));

    // Declaring again sets the value; it stays one parameter.
    animator->AddBool("waterSplash", true);
    EXPECT_TRUE(animator->GetBool(id));

    animator->SetBool("splash", true);
    EXPECT_TRUE(Logged("Animator - Splash: no bool parameter"));
    EXPECT_FALSE(animator->HasParameter("splash"));
    EXPECT_FALSE(animator->GetBool("splash"));
    EXPECT_TRUE(animator->GetBool(id));
}

}  // namespace
