/*
 * Pins the numeric rules of the engine's math types: rounding, saturation, interpolation, damping,
 * rotation conventions, curves and colour conversion. The tests share no state, only a helper that
 * compares vectors axis by axis. Exact equality is asked where the result should be exact, a
 * tolerance where float error builds up. Rotations are mostly compared as quaternions and not as
 * angles, because several sets of Euler angles can name one rotation.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color32.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

namespace engine {
namespace {

// The tolerance bounds each axis, not the distance between the points. EXPECT_NEAR does not stop
// the test, so one call can report all three axes.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance);
  EXPECT_NEAR(expected.y, actual.y, tolerance);
  EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(Mathf, RoundingRules) {
  struct Case {
    float value;
    // Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2.
    int halfEven;
    // The same ties go outward here: 2.5 gives 3 and -0.5 gives -1.
    double awayFromZero;
  };
  const Case cases[] = {{0.5f, 0, 1},    {1.5f, 2, 2}, {2.5f, 2, 3}, {3.5f, 4, 4},   {-0.5f, 0, -1},
                        {-2.5f, -2, -3}, {2.4f, 2, 2}, {2.6f, 3, 3}, {-2.6f, -3, -3}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.halfEven, Mathf::RoundToInt(c.value)) << c.value;
    // Rounding -0.5 to negative zero would pass as well, since -0.0f equals 0.0f.
    EXPECT_EQ(static_cast<float>(c.halfEven), Mathf::Round(c.value)) << c.value;
    EXPECT_EQ(c.awayFromZero, Mathf::RoundHalfAwayFromZero(c.value)) << c.value;
  }
  // 1.25 is exact in binary, so this is a real tie at one decimal and not a near miss.
  EXPECT_DOUBLE_EQ(1.3, Mathf::RoundHalfAwayFromZero(1.25, 1));
  EXPECT_DOUBLE_EQ(-1.3, Mathf::RoundHalfAwayFromZero(-1.25, 1));
}

TEST(Mathf, WholeNumbersOutsideTheIntRangeSaturate) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const int maxInt = std::numeric_limits<int>::max();
  const int minInt = std::numeric_limits<int>::min();
  struct Case {
    float value;
    int expected;
  };
  // Casting a float outside the int range, or a NaN, is undefined in C++, so the range has to be
  // settled before the cast. 2147483648 is 2^31, one past the largest int.
  const Case cases[] = {{nan, 0},       {inf, maxInt},   {-inf, minInt},
                        {3e9f, maxInt}, {-3e9f, minInt}, {2147483648.0f, maxInt}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, Mathf::RoundToInt(c.value)) << c.value;
    EXPECT_EQ(c.expected, Mathf::FloorToInt(c.value)) << c.value;
    EXPECT_EQ(c.expected, Mathf::CeilToInt(c.value)) << c.value;
  }
  // Negative halves tell floor from truncation: a plain cast would give -2 for both calls.
  EXPECT_EQ(-3, Mathf::FloorToInt(-2.5f));
  EXPECT_EQ(-2, Mathf::CeilToInt(-2.5f));
  EXPECT_EQ(Color32(0, 0, 0, 0), Color32::FromColor(Color(nan, nan, nan, nan)));
}

TEST(Mathf, ClampLerpMoveTowards) {
  EXPECT_EQ(1.0f, Mathf::Clamp(5.0f, -1.0f, 1.0f));
  EXPECT_EQ(-1, Mathf::Clamp(-5, -1, 1));
  // A t of 2 is held at 1 by Lerp, while LerpUnclamped runs on to 20.
  EXPECT_EQ(10.0f, Mathf::Lerp(0.0f, 10.0f, 2.0f));
  EXPECT_EQ(20.0f, Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f));
  EXPECT_EQ(0.25f, Mathf::InverseLerp(0.0f, 4.0f, 1.0f));
  EXPECT_EQ(3.0f, Mathf::MoveTowards(1.0f, 10.0f, 2.0f));
  // Only 0.5 is left, less than the step of 2, so the value lands on the target and not on 11.5.
  EXPECT_EQ(10.0f, Mathf::MoveTowards(9.5f, 10.0f, 2.0f));
  // 350 - 10 = 340, and the shorter way round is 340 - 360 = -20.
  EXPECT_EQ(-20.0f, Mathf::DeltaAngle(10.0f, 350.0f));
  EXPECT_EQ(1.0f, Mathf::Sign(0.0f));
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
  float value = 0.0f;
  float velocity = 0.0f;
  float previous = value;
  for (int i = 0; i < 120; ++i) {
    // velocity is read and written by every call, so the same variable must be passed on from step
    // to step. 120 steps of 1/60 make two seconds, well beyond the smoothing time of 0.3.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
    ASSERT_GE(value, previous);
    previous = value;
  }
  EXPECT_NEAR(10.0f, value, 0.05f);
  // One step from rest: the spring's first move.
  float v = 0.0f;
  // With a smoothing time of 1, omega is 2 and x = 2 * 0.1 = 0.2. The decay 1 / (1 + x + 0.48x^2 +
  // 0.235x^3) is 0.818947, so the value is 1 - 1.2 * 0.818947 = 0.017263 and the velocity 0.4 *
  // 0.818947 = 0.32758. The true exp(-0.2) would give 0.017523, outside the tolerance.
  EXPECT_NEAR(0.017263f, Mathf::SmoothDamp(0.0f, 1.0f, v, 1.0f, 0.1f), 1e-5f);
  EXPECT_NEAR(0.32758f, v, 1e-4f);

  Vector3 velocity3;
  Vector3 p;
  for (int i = 0; i < 240; ++i) p = Vector3::SmoothDamp(p, Vector3(0, 0, 5), velocity3, 0.2f, 1.0f / 60.0f);
  ExpectNear(Vector3(0, 0, 5), p, 1e-3f);
}

TEST(Vector, NormalizeAngleAndMoveTowards) {
  ExpectNear(Vector3(0.6f, 0.8f, 0), Vector3(3, 4, 0).Normalized());
  // A vector this short becomes zero instead of being stretched to length 1.
  ExpectNear(Vector3::Zero(), Vector3(1e-6f, 0, 0).Normalized());
  EXPECT_NEAR(90.0f, Vector3::Angle(Vector3::Forward(), Vector3::Right()), 1e-4f);
  EXPECT_NEAR(5.0f, Vector3::Distance(Vector3(0, 0, 0), Vector3(3, 0, 4)), 1e-6f);
  ExpectNear(Vector3(0, 0, 1), Vector3::MoveTowards(Vector3::Zero(), Vector3(0, 0, 5), 1.0f));
  // Fixes the handedness: swapping the operands would give left.
  ExpectNear(Vector3::Right(), Vector3::Cross(Vector3::Up(), Vector3::Forward()));
  EXPECT_EQ(Vector2(1, 0), Vector2(5, 0).Normalized());
  EXPECT_EQ(Vector4(0.5f, 0.5f, 0.5f, 0.5f), Vector4::Lerp(Vector4::Zero(), Vector4::One(), 0.5f));
}

TEST(Quaternion, EulerFollowsYawPitchRollConvention) {
  ExpectNear(Vector3::Right(), Quaternion::Euler(0, 90, 0) * Vector3::Forward());
  ExpectNear(Vector3::Down(), Quaternion::Euler(90, 0, 0) * Vector3::Forward());
  ExpectNear(Vector3::Left(), Quaternion::Euler(0, 0, 90) * Vector3::Up());
  // Roll first, then pitch, then yaw.
  Quaternion composed = Quaternion::Euler(0, 30, 0) * Quaternion::Euler(20, 0, 0) * Quaternion::Euler(0, 0, 10);
  // The rightmost factor of a product acts first, which is why roll stands last in it.
  EXPECT_TRUE(composed == Quaternion::Euler(20, 30, 10));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{10, 20, 30}, {0, 179, 0}, {0, 180.5f, 0}, {350, 45, 5}, {80, 270, 0}, {0, 0, 0}};
  for (Vector3 e : cases) {
    Vector3 back = Quaternion::Euler(e).EulerAngles();
    EXPECT_TRUE(Quaternion::Euler(back) == Quaternion::Euler(e)) << e.ToString() << " -> " << back.ToString();
    // Yaw is read back in the range from 0 up to, but not including, 360, so -90 returns as 270.
    EXPECT_GE(back.y, 0.0f);
    EXPECT_LT(back.y, 360.0f);
  }
  ExpectNear(Vector3(0, 270, 0), Quaternion::Euler(0, -90, 0).EulerAngles(), 1e-3f);
  // Straight down: pitch 90, roll folded into yaw.
  Vector3 gimbal = Quaternion::Euler(90, 30, 0).EulerAngles();
  EXPECT_NEAR(90.0f, gimbal.x, 1e-2f);
  // At pitch 90 yaw and roll turn about the same line, so only the whole rotation can be compared.
  EXPECT_TRUE(Quaternion::Euler(gimbal) == Quaternion::Euler(90, 30, 0));
}

TEST(Quaternion, LookRotationAngleAxisSlerp) {
  Quaternion look = Quaternion::LookRotation(Vector3(1, 0, 1));
  ExpectNear(Vector3(1, 0, 1).Normalized(), look * Vector3::Forward());
  ExpectNear(Vector3::Up(), look * Vector3::Up());
  EXPECT_NEAR(45.0f, look.EulerAngles().y, 1e-3f);
  // Up parallel to forward still faces forward.
  ExpectNear(Vector3::Up(), Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward());
  // A zero direction has nothing to face and gives the identity.
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()) == Quaternion::Identity());

  EXPECT_TRUE(Quaternion::AngleAxis(90, Vector3::Up()) == Quaternion::Euler(0, 90, 0));
  Quaternion half = Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(45.0f, half.EulerAngles().y, 1e-3f);
  // The shorter way: 350 degrees of yaw is -10.
  Quaternion shortWay = Quaternion::Lerp(Quaternion::Identity(), Quaternion::Euler(0, 350, 0), 0.5f);
  // Half of -10 is -5, read back as 355; the long way round would give 175.
  EXPECT_NEAR(355.0f, shortWay.EulerAngles().y, 1e-2f);
  EXPECT_NEAR(90.0f, Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 1e-2f);
  Quaternion inv = Quaternion::Inverse(Quaternion::Euler(10, 20, 30));
  EXPECT_TRUE(inv * Quaternion::Euler(10, 20, 30) == Quaternion::Identity());
}

TEST(AnimationCurve, EvaluatesKeysAndClampsOutside) {
  AnimationCurve empty;
  EXPECT_EQ(0.0f, empty.Evaluate(1.0f));
  AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
  EXPECT_NEAR(5.0f, line.Evaluate(1.0f), 1e-5f);
  EXPECT_EQ(0.0f, line.Evaluate(-1.0f));
  EXPECT_EQ(10.0f, line.Evaluate(3.0f));
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(0.5f, ease.Evaluate(0.5f), 1e-5f);
  // The ease starts slower than a straight line, which would be at 0.1 here.
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
  // The keys are given out of order and must be sorted by time, so the one at 0 comes first.
  // AddKey returns the index where the new key lands: 0.5 falls between 0 and 1, hence 1.
  AnimationCurve steps({{1, 5}, {0, 1}});
  EXPECT_EQ(1.0f, steps.Keys().front().value);
  EXPECT_EQ(1, steps.AddKey(0.5f, 3.0f));
  EXPECT_NEAR(3.0f, steps.Evaluate(0.5f), 1e-5f);
  // A NaN time (a 0/0 upstream) holds the first value instead of reading past the keys.
  EXPECT_EQ(0.0f, line.Evaluate(std::numeric_limits<float>::quiet_NaN()));
}

TEST(Color32, ConvertsWithRounding) {
  // 0.5 * 255 = 127.5 goes up to 128 where truncation would give 127, and the alpha of 2 is held
  // at 255.
  Color32 c = Color32::FromColor(Color(1.0f, 25.0f / 255.0f, 0.5f, 2.0f));
  EXPECT_EQ(Color32(255, 25, 128, 255), c);
  EXPECT_FLOAT_EQ(25.0f / 255.0f, c.ToColor().g);
}

}  // namespace
}  // namespace engine
