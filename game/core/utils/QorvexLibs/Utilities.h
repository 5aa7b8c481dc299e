#pragma once
// General operations the game can call: text and colour conversions, matrix rotations and tween
// restarts by target. Main thread only.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace QorvexLibs {

class Utilities {
public:
    // The last result of ConvertToGrayScale; white at start.
    static engine::Color& tempColor;  // per engine

    // Form-style URL escaping (a space becomes "+", every byte but letters, digits and "-._*"
    // becomes "%XX"), then every "+" replaced by "%20"; a "+" of the text itself stays "%2B".
    static std::string MyEscapeURL(std::string_view text);
    static engine::Color InvertColor(engine::Color color);
    // Red, green and blue each random in [0, 1], alpha 1, from the shared random source.
    static engine::Color CreateRandomColor();
    // Spreadsheet column letters: 1 -> "A", 26 -> "Z", 27 -> "AA"; 0 or less -> "".
    static std::string IntToLetters(int value);

    // rotate 0: the grid itself, nothing logged; 1: half turn; 2: quarter turn counter-clockwise;
    // 3: quarter turn clockwise. For 1 to 3 every row of the result is logged as a line of "1"
    // (a cell equal to 1) and "0" (any other cell). Any other rotate value, or a grid whose rows
    // differ in length, gives the grid unchanged with a log line.
    static std::vector<std::vector<int>> GetRotatedMatrix(
        int rotate, const std::vector<std::vector<int>>& grid);

    template <class T>
    static std::vector<std::vector<T>> RotateMatrix(const std::vector<std::vector<T>>& grid,
                                                    bool clockwise) {
        return clockwise ? RotateMatrixClockwise(grid) : RotateMatrixCounterClockwise(grid);
    }
    // r x c -> c x r, cell (i, j) = grid (r - 1 - j, i).
    template <class T>
    static std::vector<std::vector<T>> RotateMatrixClockwise(
        const std::vector<std::vector<T>>& grid) {
        const size_t r = grid.size(), c = r ? grid[0].size() : 0;
        std::vector<std::vector<T>> out(c, std::vector<T>(r));
        for (size_t i = 0; i < c; ++i)
            for (size_t j = 0; j < r; ++j) out[i][j] = grid[r - 1 - j].at(i);
        return out;
    }
    // r x c -> c x r, cell (i, j) = grid (j, c - 1 - i).
    template <class T>
    static std::vector<std::vector<T>> RotateMatrixCounterClockwise(
        const std::vector<std::vector<T>>& grid) {
        const size_t r = grid.size(), c = r ? grid[0].size() : 0;
        std::vector<std::vector<T>> out(c, std::vector<T>(r));
        for (size_t i = 0; i < c; ++i)
            for (size_t j = 0; j < r; ++j) out[i][j] = grid[j].at(c - 1 - i);
        return out;
    }

    // Grey of luminance 0.299 r + 0.587 g + 0.114 b, alpha kept; also stored in tempColor.
    static engine::Color ConvertToGrayScale(engine::Color color);

    // Restart (delays included) or pause every tween whose target is the component, or whose id
    // is the text.
    static void PlayAnimation(const engine::Component* target);
    static void PlayAnimation(const std::string& tweenId);
    static void StopAnimation(const engine::Component* target);
    static void StopAnimation(const std::string& tweenId);
};

}  // namespace QorvexLibs
