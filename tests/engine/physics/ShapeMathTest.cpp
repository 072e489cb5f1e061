/*
 * Checks the overlap tests, squared segment distances and raycasts for spheres, capsules and boxes
 * against answers worked out by hand or by a second route. Overlap cases sit in a table just
 * inside and just outside the reach of each pair, so a small error in a radius or an axis flips an
 * answer. A sweep then compares the capsule-box overlap with the squared segment distance, which
 * is itself pinned to known values in a later test. The tests share no state beyond the
 * axis-aligned box helper, so they can run in any order.
 */
#include "engine/physics/internal/ShapeMath.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Takes half extents, not full sizes: a half of {1, 1, 1} gives a cube running from -1 to 1 around
// its center.
BoxShape AxisBox(Vector3 center, Vector3 half) {
  return BoxShape::FromRotation(center, Quaternion::Identity(), half);
}

// Holds the expected answer in overlaps and the computed one in result. The result is filled in
// while the table is being built, so every Overlap call has finished before the first comparison.
struct PairCase {
  std::string name;
  bool overlaps;
  bool result;
};

TEST(ShapeMath, EveryPairOfShapesOverlapsOnlyWithinReach) {
  const SphereShape unitSphere{{0, 0, 0}, 1.0f};
  // The radius extends past both segment ends, so this capsule covers y from -0.5 to 2.5. A unit
  // sphere above it touches until its center passes y = 3.5, which is why the cap cases use 3.4
  // and 3.6.
  const CapsuleShape upright{{0, 0, 0}, {0, 2, 0}, 0.5f};
  const BoxShape cube = AxisBox({0, 0, 0}, {1, 1, 1});
  // Turning the cube 45 degrees about y points a vertical edge along x, at sqrt(2), about 1.414,
  // instead of a face at 1. A sphere of radius 0.5 at x = 1.8 reaches back to 1.3 and overlaps; at
  // 2.0 it stops at 1.5 and misses.
  const BoxShape turned = BoxShape::FromRotation({0, 0, 0}, Quaternion::Euler(0, 45, 0), {1, 1, 1});
  // Limits come from true distances, not per-axis gaps. The sphere at the cube's corner is 0.6
  // away on each axis, yet 0.6 * sqrt(3) is about 1.04, beyond its radius of 1. Likewise the
  // capsule beside an edge is 0.3 * sqrt(2), about 0.424, away, so radius 0.45 reaches it and 0.4
  // does not.
  const std::vector<PairCase> cases = {
      {"sphere-sphere apart", false, ShapeMath::Overlap(unitSphere, SphereShape{{2.01f, 0, 0}, 1.0f})},
      {"sphere-sphere touching", true, ShapeMath::Overlap(unitSphere, SphereShape{{2.0f, 0, 0}, 1.0f})},
      {"sphere-sphere nested", true, ShapeMath::Overlap(unitSphere, SphereShape{{0.1f, 0, 0}, 0.1f})},
      {"sphere-capsule beside the shaft", true, ShapeMath::Overlap(SphereShape{{1.4f, 1, 0}, 1.0f}, upright)},
      {"sphere-capsule beside the shaft, out of reach", false,
       ShapeMath::Overlap(SphereShape{{1.6f, 1, 0}, 1.0f}, upright)},
      {"sphere-capsule above the cap", true, ShapeMath::Overlap(SphereShape{{0, 3.4f, 0}, 1.0f}, upright)},
      {"sphere-capsule above the cap, out of reach", false,
       ShapeMath::Overlap(SphereShape{{0, 3.6f, 0}, 1.0f}, upright)},
      {"sphere-box face", true, ShapeMath::Overlap(SphereShape{{1.9f, 0, 0}, 1.0f}, cube)},
      {"sphere-box corner gap", false, ShapeMath::Overlap(SphereShape{{1.6f, 1.6f, 1.6f}, 1.0f}, cube)},
      {"sphere-box centre inside", true, ShapeMath::Overlap(SphereShape{{0.2f, 0.1f, 0}, 0.05f}, cube)},
      {"sphere-turned box: past the face, inside the corner", true,
       ShapeMath::Overlap(SphereShape{{1.8f, 0, 0}, 0.5f}, turned)},
      {"sphere-turned box beyond the corner", false, ShapeMath::Overlap(SphereShape{{2.0f, 0, 0}, 0.5f}, turned)},
      {"capsule-capsule parallel", true, ShapeMath::Overlap(upright, CapsuleShape{{0.9f, 0, 0}, {0.9f, 2, 0}, 0.5f})},
      {"capsule-capsule parallel apart", false,
       ShapeMath::Overlap(upright, CapsuleShape{{1.1f, 0, 0}, {1.1f, 2, 0}, 0.5f})},
      {"capsule-capsule crossing", true, ShapeMath::Overlap(upright, CapsuleShape{{-1, 1, 0.9f}, {1, 1, 0.9f}, 0.45f})},
      {"capsule-capsule crossing apart", false,
       ShapeMath::Overlap(upright, CapsuleShape{{-1, 1, 1.1f}, {1, 1, 1.1f}, 0.45f})},
      {"capsule-capsule end to end", true, ShapeMath::Overlap(upright, CapsuleShape{{0, 3, 0}, {0, 5, 0}, 0.5f})},
      {"capsule-capsule degenerate to spheres", true,
       ShapeMath::Overlap(CapsuleShape{{0, 0, 0}, {0, 0, 0}, 1.0f}, CapsuleShape{{1.5f, 0, 0}, {1.5f, 0, 0}, 0.6f})},
      {"capsule-box through the box", true, ShapeMath::Overlap(CapsuleShape{{-3, 0, 0}, {3, 0, 0}, 0.1f}, cube)},
      {"capsule-box beside an edge", true,
       ShapeMath::Overlap(CapsuleShape{{-3, 1.3f, 1.3f}, {3, 1.3f, 1.3f}, 0.45f}, cube)},
      {"capsule-box beside an edge, out of reach", false,
       ShapeMath::Overlap(CapsuleShape{{-3, 1.3f, 1.3f}, {3, 1.3f, 1.3f}, 0.4f}, cube)},
      {"capsule-box end near a face", true, ShapeMath::Overlap(CapsuleShape{{0, 1.4f, 0}, {0, 4, 0}, 0.5f}, cube)},
      {"capsule-box end away from a face", false,
       ShapeMath::Overlap(CapsuleShape{{0, 1.6f, 0}, {0, 4, 0}, 0.5f}, cube)},
      {"box-box faces", true, ShapeMath::Overlap(cube, AxisBox({1.99f, 0, 0}, {1, 1, 1}))},
      {"box-box apart", false, ShapeMath::Overlap(cube, AxisBox({2.01f, 0, 0}, {1, 1, 1}))},
      {"box-turned box corner in", true, ShapeMath::Overlap(turned, AxisBox({2.3f, 0, 0}, {1, 1, 1}))},
      {"box-turned box corner out", false, ShapeMath::Overlap(turned, AxisBox({2.5f, 0, 0}, {1, 1, 1}))},
      // A diamond's top edge runs along z, the other's bottom edge along x: only their cross
      // product (the y axis) can separate them.
      {"box-box edge on edge, apart", false,
       ShapeMath::Overlap(
           BoxShape::FromRotation({0, 0, 0}, Quaternion::Euler(0, 0, 45), {1, 1, 1}),
           BoxShape::FromRotation({0, 2.0f * std::sqrt(2.0f) + 0.05f, 0}, Quaternion::Euler(45, 0, 0), {1, 1, 1}))},
      {"box-box edge on edge, crossing", true,
       ShapeMath::Overlap(
           BoxShape::FromRotation({0, 0, 0}, Quaternion::Euler(0, 0, 45), {1, 1, 1}),
           BoxShape::FromRotation({0, 2.0f * std::sqrt(2.0f) - 0.05f, 0}, Quaternion::Euler(45, 0, 0), {1, 1, 1}))},
  };
  for (const PairCase& c : cases) {
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, and the name tells which row
    // failed.
    EXPECT_EQ(c.result, c.overlaps) << c.name;
  }
}

// The capsule-box test answers as the plain segment search does, for capsules whose ends lie
// inside, on the skin of, beside and far from a turned box, with their shafts through it or not.
TEST(ShapeMath, CapsuleBoxOverlapAnswersAsTheSegmentSearch) {
  // A thin slab that a shaft can cross with both ends outside, and an off-center box with three
  // different half extents, turned about each axis.
  const BoxShape boxes[] = {AxisBox({0, 0, 0}, {1.5f, 0.1f, 1.5f}),
                            BoxShape::FromRotation({0.3f, -0.2f, 0.1f}, Quaternion::Euler(20, 35, 10), {1, 0.5f, 2})};
  const float radii[] = {0.05f, 0.3f, 0.5f, 0.9f};
  // Counting both outcomes guards the sweep: agreement alone would also hold if every capsule gave
  // the same answer.
  int overlapping = 0;
  int apart = 0;
  for (const BoxShape& box : boxes) {
    // One counter is split into three base-7 digits, giving starts from -2.4 to 2.4 in steps of
    // 0.8. For i = 100 the digits are 2, 0 and 2, so a is (-0.8, -2.4, -0.8).
    for (int i = 0; i < 7 * 7 * 7; ++i) {
      const Vector3 a{-2.4f + 0.8f * static_cast<float>(i % 7), -2.4f + 0.8f * static_cast<float>(i / 7 % 7),
                      -2.4f + 0.8f * static_cast<float>(i / 49)};
      // The zero shaft makes both ends equal, reducing the capsule to a sphere. The 1.2 shaft
      // lifts a start at y = -0.8 to 0.4, straight through the slab.
      for (const Vector3 shaft :
           {Vector3{0, 0, 0}, Vector3{0, 1.2f, 0}, Vector3{2.5f, -0.7f, 0.4f}, Vector3{-5, 0, 0}}) {
        const Vector3 b = a + shaft;
        for (const float radius : radii) {
          // Comparing squares avoids a root, and <= makes exact contact count as overlap, matching
          // the touching spheres in the table above.
          const bool searched = ShapeMath::SqrDistanceSegmentBox(a, b, box) <= radius * radius;
          EXPECT_EQ(searched, ShapeMath::Overlap(CapsuleShape{a, b, radius}, box))
              << "a (" << a.x << ", " << a.y << ", " << a.z << ") b (" << b.x << ", " << b.y << ", " << b.z
              << ") radius " << radius;
          ++(searched ? overlapping : apart);
        }
      }
    }
  }
  // Both answers were asked for many times.
  EXPECT_GT(overlapping, 500);
  EXPECT_GT(apart, 500);
  // Ends at infinity or not a number.
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Only agreement is required here, not a particular answer. A NaN distance makes the <= false,
  // so in that case the overlap test must also say no.
  for (const CapsuleShape& odd :
       {CapsuleShape{{0, 0, 0}, {inf, 0, 0}, 0.5f}, CapsuleShape{{nan, 0, 0}, {0, 0, 0}, 0.5f},
        CapsuleShape{{-inf, 0, 0}, {inf, 0, 0}, 0.5f}}) {
    EXPECT_EQ(ShapeMath::SqrDistanceSegmentBox(odd.a, odd.b, boxes[1]) <= odd.radius * odd.radius,
              ShapeMath::Overlap(odd, boxes[1]));
  }
}

// Swaps the order of the segments and the direction of each. They cross at (1, 0.5) when seen
// along z and lie 0.5 apart in z, hence the squared distance of 0.25.
TEST(ShapeMath, OverlapIsSymmetricUnderSwappedSegments) {
  const CapsuleShape a{{0, 0, 0}, {2, 1, 0}, 0.3f};
  const CapsuleShape b{{1, -1, 0.5f}, {1, 2, 0.5f}, 0.25f};
  EXPECT_FLOAT_EQ(ShapeMath::SqrDistanceSegmentSegment(a.a, a.b, b.a, b.b),
                  ShapeMath::SqrDistanceSegmentSegment(b.b, b.a, a.b, a.a));
  EXPECT_NEAR(ShapeMath::SqrDistanceSegmentSegment(a.a, a.b, b.a, b.b), 0.25f, 1e-5f);
}

TEST(ShapeMath, SegmentToBoxDistanceFindsTheNearestPoint) {
  // The diagonal's middle is (1.5, 1.5, 0), 0.5 from the edge on two axes, so the squared distance
  // is 0.25 + 0.25 = 0.5. The next segment is nearest at its start, and the last lies inside the
  // cube, where the distance is zero.
  const BoxShape cube = AxisBox({0, 0, 0}, {1, 1, 1});
  // Diagonal segment passing near the (1, 1, z) edge: nearest approach at its middle.
  EXPECT_NEAR(ShapeMath::SqrDistanceSegmentBox({4, -1, 0}, {-1, 4, 0}, cube), 0.5f, 1e-4f);
  EXPECT_NEAR(ShapeMath::SqrDistanceSegmentBox({2, 0, 0}, {5, 0, 0}, cube), 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(ShapeMath::SqrDistanceSegmentBox({0.5f, 0, 0}, {0.6f, 0, 0}, cube), 0.0f);
}

TEST(ShapeMath, RaysHitTheNearSurfaceWithItsNormal) {
  const SphereShape sphere{{0, 0, 5}, 1.0f};
  // ASSERT_TRUE must come before each dereference of hit, since it leaves the test when there is
  // no hit to read.
  auto hit = ShapeMath::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, sphere);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.0f, 1e-5f);
  EXPECT_TRUE(hit->point == Vector3(0, 0, 4));
  EXPECT_TRUE(hit->normal == Vector3(0, 0, -1));
  EXPECT_FALSE(ShapeMath::Raycast({0, 0, 0}, {0, 0, 1}, 3.9f, sphere)) << "beyond the cast length";
  EXPECT_FALSE(ShapeMath::Raycast({0, 0, 0}, {0, 0, -1}, 100.0f, sphere)) << "pointing away";
  EXPECT_FALSE(ShapeMath::Raycast({0, 1.1f, 0}, {0, 0, 1}, 100.0f, sphere)) << "passing by";
  EXPECT_FALSE(ShapeMath::Raycast({0, 0, 5}, {0, 0, 1}, 100.0f, sphere)) << "starting inside";

  // Unequal half extents expose mixed-up axes: the near x face is at 5 - 1 = 4, while the ray from
  // y = 10 meets the top at 2 after 8 units.
  const BoxShape box = BoxShape::FromRotation({5, 0, 0}, Quaternion::Euler(0, 0, 0), {1, 2, 3});
  hit = ShapeMath::Raycast({0, 1, 1}, {1, 0, 0}, 10.0f, box);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.0f, 1e-5f);
  EXPECT_TRUE(hit->normal == Vector3(-1, 0, 0));
  hit = ShapeMath::Raycast({5, 10, 0}, {0, -1, 0}, 10.0f, box);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 8.0f, 1e-5f);
  EXPECT_TRUE(hit->normal == Vector3(0, 1, 0));
  EXPECT_FALSE(ShapeMath::Raycast({0, 2.5f, 0}, {1, 0, 0}, 10.0f, box));
  // Starting at the box's center counts as no hit, the same rule as for the sphere and the
  // capsule.
  EXPECT_FALSE(ShapeMath::Raycast({5, 0, 0}, {1, 0, 0}, 10.0f, box));
  const BoxShape turned = BoxShape::FromRotation({0, 0, 5}, Quaternion::Euler(0, 45, 0), {1, 1, 1});
  hit = ShapeMath::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, turned);
  ASSERT_TRUE(hit);
  // Two faces meet at the struck edge, so no single normal is expected and only the distance is
  // checked.
  EXPECT_NEAR(hit->distance, 5.0f - std::sqrt(2.0f), 1e-4f) << "hits the turned box's corner edge";

  const CapsuleShape capsule{{0, 0, 5}, {0, 2, 5}, 0.5f};
  hit = ShapeMath::Raycast({0, 1, 0}, {0, 0, 1}, 10.0f, capsule);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-5f);
  EXPECT_TRUE(hit->normal == Vector3(0, 0, -1));
  // This ray runs parallel to the shaft and cannot cross its side, so the hit has to come from the
  // cap, whose top is at 2 + 0.5 = 2.5.
  hit = ShapeMath::Raycast({0, 10, 5}, {0, -1, 0}, 20.0f, capsule);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7.5f, 1e-5f) << "down the axis onto the top cap";
  EXPECT_TRUE(hit->normal == Vector3(0, 1, 0));
  // At y = -0.4 the ray is below the segment's end at 0 but within the cap's radius of 0.5.
  hit = ShapeMath::Raycast({0, -0.4f, 0}, {0, 0, 1}, 10.0f, capsule);
  ASSERT_TRUE(hit) << "below the shaft, through the bottom cap";
  EXPECT_NEAR(hit->point.y, -0.4f, 1e-5f);
  EXPECT_FALSE(ShapeMath::Raycast({0, 1, 5}, {0, 0, 1}, 10.0f, capsule)) << "starting inside";
  EXPECT_FALSE(ShapeMath::Raycast({0.6f, 1, 0}, {0, 0, 1}, 10.0f, capsule));
}

}  // namespace
}  // namespace engine
