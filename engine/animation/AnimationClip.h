#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace engine {

// One key of a three-component track: a time and x, y, z.
struct ClipKey {
  float time = 0.0f;
  std::array<float, 3> value{};
};

enum class ClipTrackProperty { LocalPosition, LocalEulerAngles };

// Keys for one property of one named descendant of the animated object. Values between keys
// are interpolated linearly; before the first and after the last key the end value holds.
struct ClipTrack {
  std::string path;  // descendant name; empty means the animated object itself
  ClipTrackProperty property = ClipTrackProperty::LocalPosition;
  std::vector<ClipKey> keys;  // sorted by time

  std::array<float, 3> Sample(float time) const;
};

// A clip: length, loop flag, events sorted by time, bone tracks and an optional root-motion
// track (the root's displacement in the object's own space over the clip).
class AnimationClip {
 public:
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationEvent> events;
  std::vector<ClipTrack> tracks;
  std::vector<ClipKey> rootMotion;

  bool HasRootMotion() const { return !rootMotion.empty(); }
  std::array<float, 3> SampleRoot(float time) const;
};

}  // namespace engine
