#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "support/EngineFixture.h"

using engine::Color32;
using engine::ui::Text;
using engine::ui::TextMesh;

namespace {

class UiTextMeshTest : public testing_support::EngineFixture {
protected:
    static std::vector<float> Alphas(TextMesh& mesh) {
        std::vector<float> out;
        for (const TextMesh::DrawnCharacter& c : mesh.drawnCharacters()) out.push_back(c.alpha);
        return out;
    }
};

TEST_F(UiTextMeshTest, LaidOutCharactersTakeVertexColoursThatShowOncePushed) {
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    auto* text = engine::GameObject::CreateUI("Label", &canvas->transform())->AddComponent<Text>();
    text->text = "<color=#00ff0080>h\xC3\xA9</color> y";
    text->color = {1, 0, 0, 1};
    TextMesh& mesh = TextMesh::Of(*text);
    EXPECT_EQ(&TextMesh::Of(*text), &mesh);  // one per label
    TextMesh::TextInfo& info = mesh.textInfo();
    ASSERT_EQ(info.characterCount(), 4);  // h, é (two bytes), blank, y
    EXPECT_EQ(info.characters[1].character, "\xC3\xA9");
    EXPECT_FALSE(info.characters[2].isVisible);
    EXPECT_TRUE(info.characters[3].isVisible);
    EXPECT_EQ(info.characters[3].vertexIndex, 12);
    ASSERT_EQ(info.colors[0].size(), 16u);
    EXPECT_EQ(info.colors[0][0], (Color32{0, 255, 0, 128}));   // the tag's colour
    EXPECT_EQ(info.colors[0][12], (Color32{255, 0, 0, 255}));  // the label's

    // Edits are drawn only once pushed.
    std::fill_n(info.colors[0].begin() + 12, 4, Color32{255, 0, 0, 0});
    const float tag = 128 / 255.0f;
    EXPECT_EQ(Alphas(mesh), (std::vector<float>{tag, tag, 1, 1}));
    mesh.UpdateVertexColors();
    EXPECT_EQ(Alphas(mesh), (std::vector<float>{tag, tag, 1, 0}));

    // A new colour lays the text out again, edits dropped; the label's alpha caps a tag's.
    text->color.a = 0;
    EXPECT_EQ(Alphas(mesh), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(mesh.textInfo().colors[0][0], (Color32{0, 255, 0, 0}));
    text->color.a = 1;
    text->text = "ab";
    EXPECT_EQ(Alphas(mesh), (std::vector<float>{1, 1}));

    // An inline icon is a character of its own material.
    auto icons = std::make_shared<engine::ui::SpriteAsset>();
    icons->sprites["C"] = {"ui/coin", {}};
    text->spriteAsset = icons;
    text->text = "a<sprite name=C>b";
    const TextMesh::TextInfo& withIcon = mesh.textInfo();
    ASSERT_EQ(withIcon.characterCount(), 3);
    EXPECT_EQ(withIcon.characters[1].materialIndex, 1);
    EXPECT_EQ(withIcon.characters[2].vertexIndex, 4);
    EXPECT_EQ(withIcon.colors[1].size(), 4u);
}

}  // namespace
