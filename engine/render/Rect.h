#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// An axis-aligned rectangle: position of the lower-left corner and size (y grows upwards).
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float xPos, float yPos, float w, float h) : x(xPos), y(yPos), width(w), height(h) {}

  static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
    return Rect(xMin, yMin, xMax - xMin, yMax - yMin);
  }

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  Vector2 Min() const { return Vector2(x, y); }
  Vector2 Max() const { return Vector2(x + width, y + height); }
  Vector2 Size() const { return Vector2(width, height); }
  Vector2 Center() const { return Vector2(x + width * 0.5f, y + height * 0.5f); }

  // Lower and left edges are inside, upper and right edges are outside.
  bool Contains(Vector2 point) const {
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
  }

  constexpr bool Overlaps(const Rect& other) const {
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
  }

  constexpr bool operator==(const Rect& other) const = default;
};

}  // namespace engine
