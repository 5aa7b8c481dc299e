#pragma once
// The theme piece's flight from the middle of the screen to the collection button: the piece
// shows over its part of the picture, waits a moment, then flies in and shrinks. Its callback
// comes 1 s after the start (real time), whether or not the flight has landed.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class ThemePieceRewardUI;

class ThemePieceAnimController : public engine::Behaviour {
public:
    engine::Ref<ThemePieceRewardUI> pieceRewardUI;
    // The flying piece.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> collectionButton;
    engine::Ref<engine::GameObject> icon;

    void Play(int themeIndex, int pieceIndex, std::function<void()> callback);
};
