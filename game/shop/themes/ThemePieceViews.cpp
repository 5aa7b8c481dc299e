#include "game/shop/themes/ThemePieceViews.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "game/core/ui/UiLayout.h"
#include "game/shop/themes/ThemeCollectionManager.h"

namespace {

constexpr engine::Vec2 kPieceSpriteSize{360, 640};

engine::RectTransform* RectOf(engine::ui::Image* image) {
    return image ? image->gameObject().rectTransform() : nullptr;
}

}  // namespace

void ThemePieceUI::InitUI(int pieceMask) {
    for (size_t i = 0; i < uiPiecesList.size(); ++i)
        if (uiPiecesList[i]) uiPiecesList[i]->gameObject().SetActive((pieceMask >> i & 1) == 0);
}

void ThemePieceUI::TurnOffAllPieces() {
    for (auto& cover : uiPiecesList)
        if (cover) cover->gameObject().SetActive(false);
}

ThemePieceUI* ThemePieceUI::Build(engine::GameObject& picture) {
    auto* view = picture.AddComponent<ThemePieceUI>();
    const engine::Vec2 size = picture.rectTransform()->sizeDelta;
    const engine::Vec2 cell{size.x / 3, size.y / 3};
    for (int i = 0; i < 9; ++i) {
        const int col = i % 3, row = i / 3;
        engine::GameObject* cover =
            UiLayout::Create("Cover" + std::to_string(i), picture.transform(), {0.5f, 0.5f},
                             {(col - 1) * cell.x, (1 - row) * cell.y}, cell);
        view->uiPiecesList[static_cast<size_t>(i)] =
            UiLayout::Picture(*cover, "Sprites/Theme/cover");
    }
    return view;
}

void ThemePieceRewardUI::InitUI(int theme, int piece, float scale) {
    if (piece < 0 || piece >= 9) return;
    const auto p = static_cast<size_t>(piece);
    const engine::Vec2 pieceSize{pieceSprites[p].size.x / 2 * scale,
                                 pieceSprites[p].size.y / 2 * scale};
    if (pieceImg) {
        pieceImg->sprite = pieceSprites[p];
        if (auto* rt = RectOf(pieceImg.get())) rt->SetSizeDelta(pieceSize);
    }
    // The clipping root is the piece's own rectangle.
    if (auto* root = gameObject().rectTransform()) root->SetSizeDelta(pieceSize);
    if (!backgroundImg) return;
    const ThemeCollectionManager* themes = ThemeCollectionManager::I();
    const Collection::ThemeItemUIData* ui = themes ? themes->UIData(theme) : nullptr;
    backgroundImg->sprite = ui ? ui->Background : engine::ui::Sprite{};
    if (auto* rt = RectOf(backgroundImg.get())) {
        rt->SetSizeDelta({kPictureSize.x * scale, kPictureSize.y * scale});
        rt->SetAnchoredPosition(
            {backgroundPositions[p].x * scale, backgroundPositions[p].y * scale});
    }
}

ThemePieceRewardUI* ThemePieceRewardUI::Build(engine::Transform& parent, const std::string& name,
                                              engine::Vec2 position) {
    engine::GameObject* root =
        UiLayout::Create(name, parent, {0.5f, 0.5f}, position, kPieceSpriteSize);
    root->AddComponent<engine::ui::RectMask2D>();
    auto* view = root->AddComponent<ThemePieceRewardUI>();
    engine::GameObject* picture =
        UiLayout::Create("Background", root->transform(), {0.5f, 0.5f}, {}, kPictureSize);
    view->backgroundImg = UiLayout::Picture(*picture, "");
    engine::GameObject* frame =
        UiLayout::Create("Piece", root->transform(), {0.5f, 0.5f}, {}, kPieceSpriteSize);
    view->pieceImg = UiLayout::Picture(*frame, "Sprites/Theme/piece_0");
    const engine::Vec2 cell{kPictureSize.x / 3, kPictureSize.y / 3};
    for (int i = 0; i < 9; ++i) {
        const int col = i % 3, row = i / 3;
        view->pieceSprites[static_cast<size_t>(i)] = {"Sprites/Theme/piece_" + std::to_string(i),
                                                      kPieceSpriteSize};
        view->backgroundPositions[static_cast<size_t>(i)] = {(1 - col) * cell.x,
                                                             (row - 1) * cell.y};
    }
    return view;
}
