/*
 * A plain pair of floats with value semantics: the functions and binary operators return new
 * vectors, and only the compound operators change the object they are called on. Normalized(),
 * Distance() and MoveTowards() build on Magnitude() and its square root, while equality compares
 * squared lengths and needs no root.
 */
#pragma once

#include <string>

#include "engine/core/Mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  float Magnitude() const { return Mathf::Sqrt(x * x + y * y); }
  float SqrMagnitude() const { return x * x + y * y; }
  // Unit vector, or zero when the length is below 1e-5.
  Vector2 Normalized() const {
    // A length that is not a number also fails the comparison and gives zero.
    float m = Magnitude();
    return m > 1e-5f ? Vector2(x / m, y / m) : Zero();
  }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Clamping stops the result at an end point: from (0, 0) to (10, 0), a t of 1.5 gives (10, 0).
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    Vector2 delta(target.x - current.x, target.y - current.y);
    float distance = delta.Magnitude();
    // Returning target itself lands exactly on it, with no rounding left over. The zero test
    // matters for a negative maxDistance, where the division below would be 0 / 0. Otherwise (0,
    // 0) towards (3, 4) by 2 has distance 5 and gives (1.2, 1.6).
    if (distance <= maxDistance || distance == 0.0f) return target;
    return {current.x + delta.x / distance * maxDistance, current.y + delta.y / distance * maxDistance};
  }

  std::string ToString() const;

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }
  // Equal when closer than 1e-5.
  friend bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
};

}  // namespace engine
