#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Scalar helpers in single precision.
class Mathf {
 public:
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static float Abs(float v) { return std::fabs(v); }
  static int Abs(int v) { return v < 0 ? -v : v; }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  // 1 for zero and positive values, -1 for negative ones.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Pow(float v, float p) { return std::pow(v, p); }
  static float Sin(float v) { return std::sin(v); }
  static float Cos(float v) { return std::cos(v); }
  static float Tan(float v) { return std::tan(v); }
  static float Asin(float v) { return std::asin(v); }
  static float Acos(float v) { return std::acos(v); }
  static float Atan(float v) { return std::atan(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }
  // Whole-number results outside the int range saturate; NaN gives 0.
  static int FloorToInt(float v);
  static int CeilToInt(float v);

  static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
  static int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

  // Interpolation with t clamped to 0..1.
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float InverseLerp(float a, float b, float v);
  static float LerpAngle(float a, float b, float t);
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  static float Repeat(float t, float length);
  static float PingPong(float t, float length);
  // Shortest signed difference between two angles in degrees (-180..180].
  static float DeltaAngle(float current, float target);
  static bool Approximately(float a, float b);

  // Critically damped smoothing toward target; velocity carries between calls.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                          float maxSpeed = Infinity);

  // Rounding to a whole number: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
  static float Round(float v);
  static int RoundToInt(float v);
  // Halves go away from zero (2.5 -> 3, -2.5 -> -3): for display formats only.
  static double RoundHalfAwayFromZero(double v, int decimals = 0);
};

}  // namespace engine
