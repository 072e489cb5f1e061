/*
 * Finds handlers by exact name with a linear walk and calls each match in registration order, so a
 * name registered twice runs twice; the result tells whether a handler was found, not what it did.
 */
#include "engine/animation/AnimationEventReceiver.h"

namespace engine {

bool AnimationEventReceiver::AnswersAnimationEvent(std::string_view name) const {
  for (const auto& handler : handlers_) {
    if (handler.first == name) return true;
  }
  return false;
}

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& animationEvent) {
  bool answered = false;
  // Copy the matches first: a handler may register further events.
  std::vector<Invoker> matches;
  for (const auto& handler : handlers_) {
    if (handler.first == animationEvent.functionName) matches.push_back(handler.second);
  }
  for (const Invoker& invoker : matches) {
    invoker(*this, animationEvent);
    answered = true;
  }
  return answered;
}

}  // namespace engine
