#pragma once
// The two small views of a theme's pieces. ThemePieceUI lays nine covers over a theme's
// picture, one per piece, each hiding the part whose piece is still missing. ThemePieceRewardUI
// shows one piece: its frame over its own part of the picture, clipped to the piece.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace engine {
class RectTransform;
}

class ThemePieceUI : public engine::Behaviour {
public:
    // Cover i shows exactly when bit i of the mask is clear.
    void InitUI(int pieceMask);
    void TurnOffAllPieces();

    // Nine covers filling `picture` (a 3 x 3 grid of its size).
    static ThemePieceUI* Build(engine::GameObject& picture);
    const std::array<engine::Ref<engine::ui::Image>, 9>& UiPieces() const { return uiPiecesList; }

private:
    // Row-major from the top left, index = piece index.
    std::array<engine::Ref<engine::ui::Image>, 9> uiPiecesList;
};

class ThemePieceRewardUI : public engine::Behaviour {
public:
    // The piece pictures are cut from: a third of it each way is one piece.
    static constexpr engine::Vec2 kPictureSize{540, 960};

    engine::Ref<engine::ui::Image> pieceImg, backgroundImg;
    std::array<engine::ui::Sprite, 9> pieceSprites;
    // Where the picture's centre sits from the piece's centre, at scale 1, per piece.
    std::array<engine::Vec2, 9> backgroundPositions{};

    // Piece `piece` of theme `theme`: the piece frame at half its sprite's size times scale,
    // and the theme's picture behind it at the same scale, placed so the piece shows its part.
    void InitUI(int theme, int piece, float scale);

    // The view as a child of `parent`: a clipping root with the picture and the frame.
    static ThemePieceRewardUI* Build(engine::Transform& parent, const std::string& name,
                                     engine::Vec2 position);
};
