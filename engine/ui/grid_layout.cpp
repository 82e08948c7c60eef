#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_pass.h"

namespace engine {

int GridLayout::ColumnCount(float width) const {
  if (columns > 0) return columns;
  const float inner = width - padding.left - padding.right;
  return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
}

Vec2 GridLayout::CellPosition(int index, int count, Vec2 size, Vec2 pivot) const {
  const int cols = ColumnCount(size.x);
  const int usedCols = std::min(cols, std::max(1, count));
  const int rows = (count + cols - 1) / cols;
  const float gridW = static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x;
  const float gridH = static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing.y;
  const float freeW = size.x - padding.left - padding.right - gridW;
  const float freeH = size.y - padding.top - padding.bottom - gridH;
  const int a = static_cast<int>(childAlignment);
  const float fx = (a % 3) * 0.5f;  // left, centre, right
  const float fy = (a / 3) * 0.5f;  // upper, middle, lower
  const int col = index % cols;
  const int row = index / cols;
  const float x = padding.left + freeW * fx + static_cast<float>(col) * (cellSize.x + spacing.x);
  const float y = padding.top + freeH * fy + static_cast<float>(row) * (cellSize.y + spacing.y);
  return {x + pivot.x * cellSize.x, -(y + (1.0f - pivot.y) * cellSize.y)};
}

float GridLayout::FittedHeight(int count, float width) const {
  const int cols = ColumnCount(width);
  const int rows = (count + cols - 1) / cols;
  return padding.top + padding.bottom + static_cast<float>(rows) * cellSize.y +
         static_cast<float>(std::max(0, rows - 1)) * spacing.y;
}

void GridLayout::Arrange(GameObject& object) {
  int count = 0;
  for (const auto& child : object.Children()) count += child->IsActiveInHierarchy() ? 1 : 0;
  if (fitHeight && object.Parent() != nullptr) {
    // Resized before the children are placed, so they lay out against the new height
    // in this same pass.
    RectTransform& rt = object.Rect();
    const ComputedRect& parent = object.Parent()->Computed();
    const float span = (rt.anchorMax.y - rt.anchorMin.y) * parent.localSize.y;
    const float height = FittedHeight(count, object.Computed().localSize.x);
    if (span + rt.sizeDelta.y != height) {
      rt.sizeDelta.y = height - span;
      object.MutableComputed() = CanvasPass::ChildRect(parent, rt);
    }
  }
  const Vec2 size = object.Computed().localSize;
  int index = 0;
  for (const auto& child : object.Children()) {
    if (!child->IsActiveInHierarchy()) continue;
    RectTransform& rt = child->Rect();
    rt.SetAnchors({0.0f, 1.0f});
    rt.sizeDelta = cellSize;
    rt.anchoredPosition = CellPosition(index++, count, size, rt.pivot);
  }
}

}  // namespace engine
