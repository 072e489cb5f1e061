/*
 * Checks the seeded random source: equal seeds replay equal draws, integer ranges leave out their
 * upper end, float ranges stay within both ends, and list picks reach every entry. Each test
 * builds an Engine and then seeds with a fixed number, so the statistical checks see the same
 * draws on every run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Random, SameSeedSameSequence) {
  Engine engine;  // the source lives with it
  Random::InitState(77);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
  Random::InitState(77);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(first[static_cast<std::size_t>(i)], Random::Range(0, 1000));
}

TEST(Random, IntRangeExcludesUpperBound) {
  Engine engine;  // the source lives with it
  Random::InitState(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ((std::set<int>{1, 2, 3}), seen);
  // An empty or reversed range gives back its first argument instead of failing.
  EXPECT_EQ(5, Random::Range(5, 5));
  EXPECT_EQ(5, Random::Range(5, 2));
  for (int i = 0; i < 100; ++i) {
    int v = Random::Range(1499, 20498);
    ASSERT_GE(v, 1499);
    ASSERT_LT(v, 20498);
  }
  // With a 32-bit int this span is 4294967295, too wide for a signed int, so a plain max - min
  // would overflow.
  int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatRangeIncludesBothEnds) {
  Engine engine;  // the source lives with it
  Random::InitState(3);
  float lo = 1.0f;
  float hi = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    float v = Random::Range(0.0f, 100.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 100.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // Uniform draws put about 20 of the 20000 below 0.1 and 20 above 99.9, so no exact hit on an end
  // is needed.
  EXPECT_LT(lo, 0.1f);
  EXPECT_GT(hi, 99.9f);
  for (int i = 0; i < 1000; ++i) {
    double d = Random::NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
}

TEST(Random, PickCoversTheListAndInsideSphereStaysInside) {
  Engine engine;  // the source lives with it
  Random::InitState(9);
  const std::vector<std::string> sounds{"One", "Two", "Three"};
  std::set<std::string> picked;
  for (int i = 0; i < 200; ++i) picked.insert(Random::Pick(sounds));
  EXPECT_EQ(3u, picked.size());
  for (int i = 0; i < 200; ++i) EXPECT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
}

}  // namespace
}  // namespace engine
