// A sprite atlas: the sprites of one folder by exact name, taken when it is loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Sprites come in two ways here: Png writes a file under root, and RegisterSprite adds one with no
// file. Resources is pointed at the same root, so both use paths like "Icons/Icon_1".
class SpriteAtlasTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = dataFolder / "assets";
        Resources::SetRoot(root);
    }
    // A PNG header is all a sprite reads headless.
    void Png(const std::string& rel, uint32_t w, uint32_t h) {
        auto p = root / (rel + ".png");
        std::filesystem::create_directories(p.parent_path());
        // PNG stores its numbers with the high byte first: be(13) gives the bytes 0, 0, 0, 13.
        auto be = [](uint32_t v) {
            return std::string{char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF),
                               char(v & 0xFF)};
        };
        // The lengths 8 and 5 are given because a string made from a bare literal ends at its
        // first zero byte. The unnamed stream closes at the end of the statement, so the file is
        // complete before an atlas is loaded.
        std::ofstream(p, std::ios::binary)
            << std::string("\x89PNG\r\n\x1a\n", 8) << be(13) << "IHDR" << be(w) << be(h)
            << std::string("\x08\x06\x00\x00\x00", 5) << be(0);
    }
    std::filesystem::path root;
};

TEST_F(SpriteAtlasTest, GivesTheSpritesOfItsFolderByExactName) {
    Png("Icons/Icon_1", 10, 12);
    Png("Icons/Icon_12", 20, 22);
    Png("Icons/Sub/Icon_2", 30, 32);
    Png("Other/Icon_3", 40, 42);
    Resources::RegisterSprite("Icons/Icon_4", Sprite{"", "", 50, 52});
    auto atlas = SpriteAtlas::Load("Icons");
    ASSERT_TRUE(atlas);
    // Icon_1, Icon_12, Icon_2 from the subfolder and the registered Icon_4; Icon_3 lies under
    // Other.
    EXPECT_EQ(atlas->spriteCount(), 4);
    struct Case {
        const char* name;
        int width;  // 0: none
    };
    // The names with width 0 rule out matching by prefix ("Icon_"), without regard to case
    // ("icon_1") or across folders ("Icon_3").
    for (const Case c :
         {Case{"Icon_1", 10}, Case{"Icon_12", 20}, Case{"Icon_2", 30}, Case{"Icon_4", 50},
          Case{"Icon_3", 0}, Case{"icon_1", 0}, Case{"Icon_", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.name);
        auto sprite = atlas->GetSprite(c.name);
        ASSERT_EQ(static_cast<bool>(sprite), c.width != 0);
        if (sprite) {
            EXPECT_EQ(sprite->width, c.width);
        }
    }
    // What is added to the folder afterwards is not packed.
    Resources::RegisterSprite("Icons/Icon_5", Sprite{"", "", 60, 62});
    EXPECT_FALSE(atlas->GetSprite("Icon_5"));
    // A second Load sees Icon_5, so it doesn't hand back the first atlas's list.
    EXPECT_TRUE(SpriteAtlas::Load("Icons")->GetSprite("Icon_5"));
}

TEST_F(SpriteAtlasTest, OfTwoSpritesWithOneNameTheFirstByPathWins) {
    // B is written before A, so A can't win merely by being created first.
    Png("Glass/B/Glass_1", 2, 2);
    Png("Glass/A/Glass_1", 1, 1);
    auto atlas = SpriteAtlas::Load("Glass");
    // Both sprites are counted, though the name reaches only one.
    ASSERT_EQ(atlas->spriteCount(), 2);
    EXPECT_EQ(atlas->GetSprite("Glass_1")->path, "Glass/A/Glass_1");
}

TEST_F(SpriteAtlasTest, AnEmptyFolderGivesAnEmptyAtlasAndSaysSo) {
    auto atlas = SpriteAtlas::Load("Nothing");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 0);
    EXPECT_FALSE(atlas->GetSprite("x"));
    EXPECT_TRUE(Logged("SpriteAtlas - no sprite under Nothing"));
}

}  // namespace
