#pragma once
// Small shared operations of the screens and the game logic: colour setters for UI graphics,
// slide, scale and fade transitions of UI elements (all on real time, so they play while the
// game is paused), a few measurements, cell-array helpers for pieces, and the list shuffle.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "game/core/utils/IListExtensions.h"

namespace engine {
class Camera;
namespace ui {
class Graphic;
}
}  // namespace engine

// Where a slid element sits off-screen.
enum class eDirection { Left = 0, Right = 1, Top = 2, Bottom = 3 };

class ExtensionMethods {
public:
    // A slide moves an element by one whole parent size (anchors are fractions of the parent).
    static inline float offset = 1.0f;

    // Left (-offset, 0), Right (+offset, 0), Top (0, +offset), Bottom (0, -offset); else (0, 0).
    static engine::Vec2 DirectionOffset(eDirection direction);

    // Colour; red, green and blue (or alpha) unchanged.
    static void SetAlpha(engine::ui::Graphic& graphic, float alpha);
    static void SetColorWithOutAlpha(engine::ui::Graphic& graphic, engine::Color color);

    static void UpdateAnchorPosY(engine::RectTransform& rect, float y);

    // Slides in from off-screen in direction to the anchors posMin/posMax; callback runs when
    // the anchor-max tween completes. Eased by curve when one is given, else by ease. Kills the
    // element's running tweens first (a running Hide's callback then never runs).
    static void Show(engine::RectTransform& rect, eDirection direction, engine::Vec2 posMin,
                     engine::Vec2 posMax, std::function<void()> callback = {},
                     const engine::AnimationCurve* curve = nullptr,
                     engine::Ease ease = engine::Ease::OutQuad, float duration = 0.3f,
                     float delay = 0);
    // Kills the tweens and puts the anchors off-screen at once.
    static void HideNoAnim(engine::RectTransform& rect, eDirection direction, engine::Vec2 posMin,
                           engine::Vec2 posMax);
    // Slides out from the anchors; callback runs when the anchor-min tween completes. The
    // element stays active.
    static void Hide(engine::RectTransform& rect, eDirection direction, engine::Vec2 posMin,
                     engine::Vec2 posMax, std::function<void()> callback = {},
                     engine::Ease ease = engine::Ease::OutQuad,
                     const engine::AnimationCurve* curve = nullptr, float delay = 0,
                     float duration = 0.3f);
    // Tweens both anchors to the rest anchors moved by off in direction; no kill, no delay.
    static void MoveAlitte(engine::RectTransform& rect, eDirection direction, engine::Vec2 posMin,
                           engine::Vec2 posMax, float duration, engine::Ease ease, float off,
                           const engine::AnimationCurve* curve = nullptr);
    static void GoBack(engine::RectTransform& rect, engine::Vec2 posMin, engine::Vec2 posMax,
                       float duration, engine::Ease ease);

    static void ShowByScale(engine::Transform& element, float delay = 0);
    // Deactivates the element once it has shrunk.
    static void HideByScale(engine::Transform& element, float delay = 0);
    static void ShowByFade(engine::ui::Graphic& graphic, float delay = 0);
    // Deactivates the element once it has faded out.
    static void HideByFade(engine::ui::Graphic& graphic, float delay = 0);

    // Cells are 0 (empty) or 1 (taken). True when no cell is empty.
    static bool CheckComplete(const std::vector<int>& cells);
    // False when some index is taken in both (over the indexes both arrays have).
    static bool CanAdd(const std::vector<int>& cells, const std::vector<int>& piece);
    // A copy of cells with the piece written in when it fits. Arrays of different lengths log
    // a warning and give the cells unchanged.
    static std::vector<int> Add(const std::vector<int>& cells, const std::vector<int>& piece);
    // 6 cells: count consecutive ones from start, wrapping after index 5; at least the start
    // cell is set. A start outside 0..5 wraps too.
    static std::vector<int> V2ToPieceData(int count, int start);

    // World distance between the screen points (0, 0, 0) and (1, 0, 0).
    static float UnitsPerPixel(const engine::Camera& camera);
    static float PixelsPerUnit(const engine::Camera& camera);
    static void CopyToClipboard(const std::string& text);
    // The text without its first 7 characters (empty when shorter).
    static std::string GetNameOfLevel(const std::string& text);

    // The list extensions' shuffle: the same draws from the shared random source.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        AFramework::ExtensionMethods::IListExtensions::Shuffle(list);
    }
};
