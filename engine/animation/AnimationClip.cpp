/*
 * Turns a sorted key list and a time into x, y, z by finding the surrounding pair of keys; bone
 * tracks and root motion share one sampler.
 */
#include "engine/animation/AnimationClip.h"

namespace engine {

namespace {

std::array<float, 3> SampleKeys(const std::vector<ClipKey>& keys, float time) {
  if (keys.empty()) {
    return {0.0f, 0.0f, 0.0f};
  }
  if (time <= keys.front().time) {
    return keys.front().value;
  }
  if (time >= keys.back().time) {
    return keys.back().value;
  }
  std::size_t hi = 1;
  while (hi < keys.size() && keys[hi].time < time) {
    ++hi;
  }
  const ClipKey& a = keys[hi - 1];
  const ClipKey& b = keys[hi];
  const float span = b.time - a.time;
  // Keys at 1 s and 3 s sampled at 1.5 s give 0.25; a zero span takes the later key.
  const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
  std::array<float, 3> out{};
  for (std::size_t i = 0; i < 3; ++i) {
    out[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
  }
  return out;
}

}  // namespace

std::array<float, 3> ClipTrack::Sample(float time) const {
  return SampleKeys(keys, time);
}

std::array<float, 3> AnimationClip::SampleRoot(float time) const {
  return SampleKeys(rootMotion, time);
}

}  // namespace engine
