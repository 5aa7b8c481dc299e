#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {
namespace {
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

int GridLayoutGroup::ColumnsFor(int n, bool preferred) const {
    int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: return count;
        case Constraint::FixedRowCount: return CeilDiv(n, count);
        case Constraint::Flexible: break;
    }
    return preferred ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))) : 1;
}

float GridLayoutGroup::GetMinSize(int axis) const {
    int n = static_cast<int>(LayoutChildren().size());
    if (axis == 0) {
        int cols = ColumnsFor(n, false);
        return padding.horizontal() + (cellSize.x + spacing.x) * cols - spacing.x;
    }
    return GetPreferredSize(1);
}

float GridLayoutGroup::GetPreferredSize(int axis) const {
    int n = static_cast<int>(LayoutChildren().size());
    if (axis == 0) {
        int cols = ColumnsFor(n, true);
        return padding.horizontal() + (cellSize.x + spacing.x) * cols - spacing.x;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, std::max(1, constraintCount));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
    } else {
        // As many columns as fit the current width.
        float width = self().rect().width;
        float step = cellSize.x + spacing.x;
        int cols =
            step <= 0
                ? std::max(1, n)
                : std::max(1, static_cast<int>(std::floor(
                                  (width - padding.horizontal() + spacing.x + 0.001f) / step)));
        rows = CeilDiv(n, cols);
    }
    return padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
}

void GridLayoutGroup::SetLayout() {
    if (!gameObject().rectTransform()) return;
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    Rect r = self().rect();
    int cellsX = 1, cellsY = 1;
    auto fit = [](float space, float pad, float cell, float gap) {
        float step = cell + gap;
        if (step <= 0) return INT_MAX;
        return std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / step)));
    };
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = std::max(1, constraintCount);
        cellsY = std::max(1, CeilDiv(n, cellsX));
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = std::max(1, constraintCount);
        cellsX = std::max(1, CeilDiv(n, cellsY));
    } else {
        cellsX = fit(r.width, padding.horizontal(), cellSize.x, spacing.x);
        cellsY = fit(r.height, padding.vertical(), cellSize.y, spacing.y);
    }
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMain));
    }
    Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                  actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perMain;
            y = i / perMain;
        } else {
            x = i / perMain;
            y = i % perMain;
        }
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace engine::ui
