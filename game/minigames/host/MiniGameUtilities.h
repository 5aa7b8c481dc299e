#pragma once
// Small services of the mini-games: the current game's stored-key prefix, its tutorial flag,
// the shared random source with an in-place shuffle, and canvas positions of world points.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace MiniGames {

class MiniGameUtilities {
public:
    // The process's one random source.
    static engine::Random& Rng();
    // The current game's key id ("" until set).
    static const std::string& currentGameId();

    // "mini_" and the id, at least three digits (5 gives "mini_005").
    static void SetGameId(int miniGameId);
    static void SetManualGameId(const std::string& miniGameId);
    // "mini_game_" followed by the current game id.
    static std::string GetPrefsPrefix();
    static bool DidPlayedTutorial();
    static void SetPlayedTutorial();

    // Fisher-Yates from the back: k uniform in [0, n - 1], then n - 1, then swap items k and n.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Rng().Range(0, n);
            --n;
            std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }

    // The point of the canvas rectangle over a world position, from the camera's viewport point.
    static engine::Vec2 WorldToCanvasPosition(const engine::RectTransform& canvas,
                                              const engine::Camera& camera, engine::Vec3 position);
};

}  // namespace MiniGames
