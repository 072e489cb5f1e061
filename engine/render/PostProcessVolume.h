#pragma once

#include "engine/core/Component.h"

namespace engine {

// A post-processing volume: headless, only whether it is on and how much it weighs.
class PostProcessVolume : public Component {
 public:
  bool IsGlobal() const { return global_; }
  void SetIsGlobal(bool value) { global_ = value; }
  float Weight() const { return weight_; }
  void SetWeight(float weight) { weight_ = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight); }

 private:
  bool global_ = true;
  float weight_ = 1.0f;
};

}  // namespace engine
