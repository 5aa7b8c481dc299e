#pragma once
// The game scene with its theme collection at hand; no chest rolls a piece by the debug switch.
#include <gtest/gtest.h>

#include "../screens_end/EndScreensFixture.h"
#include "game/shop/themes/ThemeCollectionManager.h"

namespace shop_test {

class ThemeCollectionFixture : public screens_end_test::EndScreensFixture {
protected:
    void SetUp() override {
        EndScreensFixture::SetUp();
        themes = ThemeCollectionManager::I();
        ASSERT_NE(themes, nullptr);
        ThemeCollectionManager::CheatGenThemePiece = false;
    }
    void TearDown() override {
        ThemeCollectionManager::CheatGenThemePiece = false;
        EndScreensFixture::TearDown();
    }
    ThemeCollectionManager* themes = nullptr;
};

}  // namespace shop_test
