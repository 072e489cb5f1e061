#pragma once

#include <string>

namespace engine {

// What an animation event hands to the method it names.
enum class AnimationEventArgument { None, Int, Float, String };

// A named method call placed at a time of a clip.
struct AnimationEvent {
  float time = 0.0f;  // seconds into the clip
  std::string functionName;
  AnimationEventArgument argument = AnimationEventArgument::None;
  int intParameter = 0;
  float floatParameter = 0.0f;
  std::string stringParameter;
};

}  // namespace engine
