/*
 * Wraps, moves, compares and rounds scalars without keeping state; SmoothDamp's velocity lives
 * with the caller. The angle helpers build on DeltaAngle, and that on Repeat, so a change to the
 * wrapping reaches them all.
 */
#include "engine/core/Mathf.h"

namespace engine {

namespace {

// A float cast to int outside the int range (or NaN) is undefined: saturate instead.
int ToInt(float whole) {
  if (std::isnan(whole)) return 0;
  // The largest int has no exact float, so the test is against 2^31, the first value out of range.
  if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

}  // namespace

int Mathf::FloorToInt(float v) {
  return ToInt(std::floor(v));
}

int Mathf::CeilToInt(float v) {
  return ToInt(std::ceil(v));
}

float Mathf::InverseLerp(float a, float b, float v) {
  if (a == b) return 0.0f;
  return Clamp01((v - a) / (b - a));
}

float Mathf::Repeat(float t, float length) {
  // Floor, unlike truncation, wraps negatives upward: -30 over 360 gives 330. The clamp absorbs
  // rounding error at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // For t 5 and length 3, the fold gives 3 - |5 - 3| = 1.
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  // Returns target as given: from 350 to 10 with maxDelta 30 the result is 10, not 370.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

bool Mathf::Approximately(float a, float b) {
  float scale = Max(std::fabs(a), std::fabs(b));
  // The Epsilon term keeps the strict comparison true for two zeros.
  return std::fabs(b - a) < Max(1e-6f * scale, Epsilon * 8.0f);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
  // Critically damped spring, integrated with a rational approximation of exp(-omega * dt).
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // Aims at the limited distance; originalTarget keeps the real goal for the overshoot test.
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
  }
  return output;
}

float Mathf::Round(float v) {
  return std::nearbyint(v);
}

int Mathf::RoundToInt(float v) {
  return ToInt(std::nearbyint(v));
}

double Mathf::RoundHalfAwayFromZero(double v, int decimals) {
  double scale = std::pow(10.0, decimals);
  // With one decimal, 1.25 becomes 12.5, then 13, then 1.3.
  return std::round(v * scale) / scale;
}

}  // namespace engine
