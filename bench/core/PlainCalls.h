#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace corebench {

// The baseline's objects: plain heap objects with the three frame calls, laid out as a
// component is (a base of Component's size, then the derived fields), so that the baseline walks
// as much memory as the frame.
class PlainBase {
 public:
  virtual ~PlainBase() = default;
  virtual void FixedUpdate() = 0;
  virtual void Update() = 0;
  virtual void LateUpdate() = 0;

 private:
  unsigned char componentPart_[sizeof(engine::Component) - sizeof(void*)] = {};
};

// One frame of the baseline: the fixed steps that fall due, then the update and late passes.
// Its loop lives in its own file, as the engine's does, so that the calls stay virtual.
class Baseline {
 public:
  explicit Baseline(std::vector<std::unique_ptr<PlainBase>> objects) : objects_(std::move(objects)) {}
  void Frame(double deltaTime);

 private:
  std::vector<std::unique_ptr<PlainBase>> objects_;
  double time_ = 0.0;
  long fixedSteps_ = 0;
};

}  // namespace corebench
