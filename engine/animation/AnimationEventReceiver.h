#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace engine {

// Mixed into a component that takes animation events: it registers the event names it answers
// with its member functions. The animator calls, for each event, every component of its own
// object that registered the name (disabled ones too), in component order. Handlers bind the
// component only when called, so copies made by Instantiate call their own copy.
class AnimationEventReceiver {
 public:
  using Invoker = std::function<void(AnimationEventReceiver&, const AnimationEvent&)>;

  virtual ~AnimationEventReceiver() = default;

  template <class T>
  void RegisterAnimationEvent(std::string name, void (T::*method)()) {
    Add(std::move(name),
        [method](AnimationEventReceiver& self, const AnimationEvent&) { (dynamic_cast<T&>(self).*method)(); });
  }
  template <class T>
  void RegisterAnimationEvent(std::string name, void (T::*method)(int)) {
    Add(std::move(name), [method](AnimationEventReceiver& self, const AnimationEvent& e) {
      (dynamic_cast<T&>(self).*method)(e.intParameter);
    });
  }
  template <class T>
  void RegisterAnimationEvent(std::string name, void (T::*method)(float)) {
    Add(std::move(name), [method](AnimationEventReceiver& self, const AnimationEvent& e) {
      (dynamic_cast<T&>(self).*method)(e.floatParameter);
    });
  }
  template <class T>
  void RegisterAnimationEvent(std::string name, void (T::*method)(const std::string&)) {
    Add(std::move(name), [method](AnimationEventReceiver& self, const AnimationEvent& e) {
      (dynamic_cast<T&>(self).*method)(e.stringParameter);
    });
  }
  template <class T>
  void RegisterAnimationEvent(std::string name, void (T::*method)(const AnimationEvent&)) {
    Add(std::move(name),
        [method](AnimationEventReceiver& self, const AnimationEvent& e) { (dynamic_cast<T&>(self).*method)(e); });
  }

  bool AnswersAnimationEvent(std::string_view name) const;
  // Calls every handler registered under the event's name; false when there is none.
  bool ReceiveAnimationEvent(const AnimationEvent& animationEvent);

 protected:
  AnimationEventReceiver() = default;
  AnimationEventReceiver(const AnimationEventReceiver&) = default;
  AnimationEventReceiver& operator=(const AnimationEventReceiver&) = default;

 private:
  void Add(std::string name, Invoker invoker) { handlers_.emplace_back(std::move(name), std::move(invoker)); }

  std::vector<std::pair<std::string, Invoker>> handlers_;
};

}  // namespace engine
