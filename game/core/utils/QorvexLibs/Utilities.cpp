#include "game/core/utils/QorvexLibs/Utilities.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace QorvexLibs {

namespace {
struct Temp {
    engine::Color color = engine::Color::White();
};
}  // namespace

engine::Color& Utilities::tempColor = engine::PerEngine<Temp>().color;

namespace {

bool KeptInForm(unsigned char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
           ch == '-' || ch == '_' || ch == '.' || ch == '*';
}

bool Rectangular(const std::vector<std::vector<int>>& grid) {
    for (const auto& row : grid)
        if (row.size() != grid.front().size()) return false;
    return true;
}
}  // namespace

std::string Utilities::MyEscapeURL(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char ch : text) {
        if (ch == ' ') {
            out += "%20";  // the form escape's "+" for a space, turned into "%20"
        } else if (KeptInForm(ch)) {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += kHex[ch >> 4];
            out += kHex[ch & 0x0F];
        }
    }
    return out;
}

engine::Color Utilities::InvertColor(engine::Color color) {
    return {1 - color.r, 1 - color.g, 1 - color.b, color.a};
}

engine::Color Utilities::CreateRandomColor() {
    auto& random = engine::Random::Shared();
    const float r = random.Range(0.0f, 1.0f);
    const float g = random.Range(0.0f, 1.0f);
    const float b = random.Range(0.0f, 1.0f);
    return {r, g, b, 1};
}

std::string Utilities::IntToLetters(int value) {
    std::string result;
    // In 64 bits, so that the largest int does not overflow on the way.
    int64_t v = static_cast<int64_t>(value) - 1;
    if (v < 0) return result;
    while (true) {
        result.insert(result.begin(), static_cast<char>('A' + v % 26));
        if (v <= 25) break;
        v = v / 26 - 1;
    }
    return result;
}

std::vector<std::vector<int>> Utilities::GetRotatedMatrix(
    int rotate, const std::vector<std::vector<int>>& grid) {
    if (rotate == 0) return grid;
    if (rotate < 0 || rotate > 3) {
        engine::Log::Warning("Utilities - GetRotatedMatrix: unknown rotation ", rotate,
                             ", grid unchanged");
        return grid;
    }
    if (!Rectangular(grid)) {
        engine::Log::Warning(
            "Utilities - GetRotatedMatrix: rows of different lengths, grid "
            "unchanged");
        return grid;
    }
    std::vector<std::vector<int>> out;
    if (rotate == 1) {
        const size_t r = grid.size(), c = r ? grid[0].size() : 0;
        out.assign(r, std::vector<int>(c));
        for (size_t i = 0; i < r; ++i)
            for (size_t j = 0; j < c; ++j) out[i][j] = grid[r - 1 - i][c - 1 - j];
    } else if (rotate == 2) {
        out = RotateMatrixCounterClockwise(grid);
    } else {
        out = RotateMatrixClockwise(grid);
    }
    for (const auto& row : out) {
        std::string line;
        for (int cell : row) line += cell == 1 ? '1' : '0';
        engine::Log::Info(line);
    }
    return out;
}

engine::Color Utilities::ConvertToGrayScale(engine::Color color) {
    const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    tempColor = {grey, grey, grey, color.a};
    return tempColor;
}

// Restart (delays included) or pause every tween whose target or id this is.
void Utilities::PlayAnimation(const engine::Component* target) {
    if (target) engine::Tweens::Restart(target);
}

void Utilities::PlayAnimation(const std::string& tweenId) { engine::Tweens::RestartById(tweenId); }

void Utilities::StopAnimation(const engine::Component* target) {
    if (target) engine::Tweens::Pause(target);
}

void Utilities::StopAnimation(const std::string& tweenId) { engine::Tweens::PauseById(tweenId); }

}  // namespace QorvexLibs
