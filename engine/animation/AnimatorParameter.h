#pragma once

#include <string>

namespace engine {

enum class AnimatorParameterType { Int, Float, Bool, Trigger };

// A parameter of a controller with its default value. Bools and triggers use boolValue.
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  int intValue = 0;
  float floatValue = 0.0f;
  bool boolValue = false;
};

const char* ToString(AnimatorParameterType type);

}  // namespace engine
