/*
 * Produces the engine's random numbers from four 32-bit words of state. Every draw goes through
 * NextUInt and moves the one sequence on, so an added or removed call changes all later results.
 * Integer ranges and the sphere and circle samplers reject unsuitable draws, so they use up a
 * varying number of them.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct RandomState;
void Seed(RandomState& state, std::uint32_t seed);

// Each engine draws from its own source, seeded alike until InitState: two engines in one
// process (tests, tools) do not share one sequence.
struct RandomState {
  RandomState() { Seed(*this, 0x5EED1234u); }
  std::uint32_t s[4];
};

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// SplitMix advances x and maps distinct values to distinct results, so a and b cannot both be
// zero. An all-zero state would yield zeros forever.
void Seed(RandomState& state, std::uint32_t seed) {
  std::uint64_t x = seed;
  std::uint64_t a = SplitMix(x);
  std::uint64_t b = SplitMix(x);
  state.s[0] = static_cast<std::uint32_t>(a);
  state.s[1] = static_cast<std::uint32_t>(a >> 32);
  state.s[2] = static_cast<std::uint32_t>(b);
  state.s[3] = static_cast<std::uint32_t>(b >> 32);
}

RandomState& State() {
  return Engine::CurrentService<RandomState>();
}

// k must be 1..31, since a shift by 32 is undefined.
std::uint32_t Rotl(std::uint32_t v, int k) {
  return (v << k) | (v >> (32 - k));
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
  Seed(State(), seed);
}

std::uint32_t Random::NextUInt() {
  std::uint32_t* s = State().s;
  std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
  std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The 64-bit type holds even the full int range. For Range(1, 7) the span is 6 and the top 4 of
  // the 2^32 values are redrawn; a draw of 10 gives 1 + 4 = 5.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Reject the biased tail so that every value is equally likely.
  std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t draw = 0;
  do {
    draw = NextUInt();
  } while (draw >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  float t = Value();
  float v = min + (max - min) * t;
  // Guard the ends against rounding.
  if (t == 1.0f) return max;
  return v;
}

double Random::NextDouble() {
  // 27 high bits and 26 low ones make 53, so dividing by 2^53 stays below 1.
  std::uint64_t hi = NextUInt() >> 5;
  std::uint64_t lo = NextUInt() >> 6;
  return static_cast<double>((hi << 26) | lo) / 9007199254740992.0;
}

Vector3 Random::InsideUnitSphere() {
  for (;;) {
    Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (v.SqrMagnitude() <= 1.0f) return v;
  }
}

Vector3 Random::OnUnitSphere() {
  for (;;) {
    Vector3 v = InsideUnitSphere();
    float m = v.Magnitude();
    // Very short vectors are redrawn because dividing by their length would magnify rounding.
    if (m > 1e-3f) return v / m;
  }
}

Vector2 Random::InsideUnitCircle() {
  for (;;) {
    Vector2 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    // Points in the square's corners are redrawn, not scaled in, which keeps the density even.
    if (v.SqrMagnitude() <= 1.0f) return v;
  }
}

}  // namespace engine
