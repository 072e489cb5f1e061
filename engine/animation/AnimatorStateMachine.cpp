/*
 * Plays a controller: each layer has a playhead in a current state and, during a cross-fade, a
 * second one in the next state. Update sends queued notices, moves the playheads, fires clip
 * events and then either carries a fade on or looks for a transition to start. Listener calls run
 * in the middle of this and may call back in, so two counters guard it: generation_ changes when
 * everything is reset, a layer's epoch when its state or fade changes. Code that has called the
 * listener must compare them before it goes on with what it held. Parameter values are shared by
 * the layers.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace engine {

namespace {

// A huge step over a tiny looping clip fires each event at most this many times.
constexpr double kMaxLoopsPerUpdate = 1000.0;

}  // namespace

AnimatorStateMachine::AnimatorStateMachine(AnimatorControllerPtr controller) {
  SetController(std::move(controller));
}

// Builds the lookup tables before the reset. transitions_ runs parallel to the controller's
// layers, and its states lists to their states, so the same indices serve both. A null controller
// leaves the machine empty.
void AnimatorStateMachine::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  transitions_.clear();
  parameterIndex_.clear();
  if (controller_) {
    const auto& parameters = controller_->parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      parameterIndex_.emplace(parameters[i].name, static_cast<int>(i));  // the first of a name wins
    }
    for (const AnimatorLayerData& layer : controller_->layers) {
      LayerTransitions& indexed = transitions_.emplace_back();
      indexed.anyState = AnimatorTransitionIndex(layer.anyStateTransitions);
      for (const AnimatorStateData& state : layer.states) indexed.states.emplace_back(state.transitions);
    }
  }
  Reset();
}

void AnimatorStateMachine::Reset() {
  // Tells an Update or Notify further up the stack that the layers it was working on are gone.
  ++generation_;
  rootDelta_ = {0.0f, 0.0f, 0.0f};
  values_.clear();
  layers_.clear();
  if (!controller_) {
    return;
  }
  values_.resize(controller_->parameters.size());
  for (std::size_t i = 0; i < values_.size(); ++i) {
    const AnimatorParameter& parameter = controller_->parameters[i];
    // The slots are filled whatever the type is; the accessors later pick the slot that fits the
    // parameter's type.
    values_[i].i = parameter.intValue;
    values_[i].f = parameter.floatValue;
    // Triggers start unset even if the parameter data carries a true value.
    values_[i].b = parameter.type == AnimatorParameterType::Trigger ? false : parameter.boolValue;
  }
  layers_.resize(controller_->layers.size());
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const AnimatorLayerData& data = controller_->layers[i];
    LayerRuntime& layer = layers_[i];
    // The base layer ignores its weight in the data; the others are held between 0 and 1.
    layer.weight = i == 0 ? 1.0f : std::clamp(data.defaultWeight, 0.0f, 1.0f);
    layer.current = Playback{};
    layer.current.state = data.defaultState;
  }
  // Entry notices are queued, not sent, so a listener attached after the reset still hears them at
  // the next Update. This comes last because MakeInfo reads the parameter values and the layers
  // set up above.
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    layers_[i].pending.push_back({true, MakeInfo(static_cast<int>(i), layers_[i].current)});
  }
}

int AnimatorStateMachine::FindParameter(std::string_view name) const {
  if (!controller_) {
    return -1;
  }
  const auto it = parameterIndex_.find(name);
  return it == parameterIndex_.end() ? -1 : it->second;
}

namespace {

// An index of 0 or more came from parameterIndex_, which is empty without a controller, so the
// controller can be dereferenced once the negative case is out of the way.
template <typename Check>
ParameterAccess Access(const AnimatorControllerPtr& controller, int index, Check fits) {
  if (index < 0) {
    return ParameterAccess::Missing;
  }
  return fits(controller->parameters[static_cast<std::size_t>(index)].type) ? ParameterAccess::Ok
                                                                            : ParameterAccess::WrongType;
}

bool IsInt(AnimatorParameterType type) {
  return type == AnimatorParameterType::Int;
}
bool IsFloat(AnimatorParameterType type) {
  return type == AnimatorParameterType::Float;
}
bool IsBool(AnimatorParameterType type) {
  return type == AnimatorParameterType::Bool;
}
bool IsTrigger(AnimatorParameterType type) {
  return type == AnimatorParameterType::Trigger;
}
bool IsBoolOrTrigger(AnimatorParameterType type) {
  return IsBool(type) || IsTrigger(type);
}

// The slot of a parameter value that holds a T.
template <class T, class V>
auto& Slot(V& value) {
  // Chosen at compile time, so a type without a slot fails to compile instead of reading the wrong
  // field. A const value gives a const reference, which the reading side relies on.
  if constexpr (std::is_same_v<T, int>) {
    return value.i;
  } else if constexpr (std::is_same_v<T, float>) {
    return value.f;
  } else {
    static_assert(std::is_same_v<T, bool>);
    return value.b;
  }
}

}  // namespace

// Stores the value only if the name exists and its type fits; otherwise nothing changes and the
// result tells which of the two failed.
template <class T>
ParameterAccess AnimatorStateMachine::WriteParameter(std::string_view name, bool (*fits)(AnimatorParameterType),
                                                     T value) {
  const int index = FindParameter(name);
  const ParameterAccess access = Access(controller_, index, fits);
  if (access == ParameterAccess::Ok) Slot<T>(values_[static_cast<std::size_t>(index)]) = value;
  return access;
}

template <class T>
ParameterAccess AnimatorStateMachine::ReadParameter(std::string_view name, bool (*fits)(AnimatorParameterType),
                                                    T& out) const {
  const int index = FindParameter(name);
  const ParameterAccess access = Access(controller_, index, fits);
  // The output is written on failure too, with 0 or false, so the caller does not go on with an
  // old value.
  out = access == ParameterAccess::Ok ? Slot<T>(values_[static_cast<std::size_t>(index)]) : T{};
  return access;
}

ParameterAccess AnimatorStateMachine::SetInteger(std::string_view name, int value) {
  return WriteParameter(name, IsInt, value);
}
ParameterAccess AnimatorStateMachine::SetFloat(std::string_view name, float value) {
  return WriteParameter(name, IsFloat, value);
}
ParameterAccess AnimatorStateMachine::SetBool(std::string_view name, bool value) {
  return WriteParameter(name, IsBool, value);
}
// The trigger stays set until a transition that has it as a condition starts, or until
// ResetTrigger or a reset clears it.
ParameterAccess AnimatorStateMachine::SetTrigger(std::string_view name) {
  return WriteParameter(name, IsTrigger, true);
}
ParameterAccess AnimatorStateMachine::ResetTrigger(std::string_view name) {
  return WriteParameter(name, IsTrigger, false);
}
ParameterAccess AnimatorStateMachine::GetInteger(std::string_view name, int& out) const {
  return ReadParameter(name, IsInt, out);
}
ParameterAccess AnimatorStateMachine::GetFloat(std::string_view name, float& out) const {
  return ReadParameter(name, IsFloat, out);
}
// Reading accepts triggers as well as bools, since both live in the bool slot. SetBool is stricter
// and refuses a trigger.
ParameterAccess AnimatorStateMachine::GetBool(std::string_view name, bool& out) const {
  return ReadParameter(name, IsBoolOrTrigger, out);
}

int AnimatorStateMachine::GetLayerIndex(std::string_view layerName) const {
  if (!controller_) {
    return -1;
  }
  for (std::size_t i = 0; i < controller_->layers.size(); ++i) {
    if (controller_->layers[i].name == layerName) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

float AnimatorStateMachine::GetLayerWeight(int layer) const {
  const LayerRuntime* runtime = Layer(layer);
  return runtime ? runtime->weight : 0.0f;
}

// NaN is turned away because it fails the comparisons inside clamp and would come out unchanged as
// the weight.
void AnimatorStateMachine::SetLayerWeight(int layer, float weight) {
  // The base layer always plays at full weight.
  if (layer <= 0 || layer >= LayerCount() || std::isnan(weight)) {
    return;
  }
  layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// The pointer leads into layers_ and must not be kept across a listener call, which may reset the
// machine and replace the layers.
const AnimatorStateMachine::LayerRuntime* AnimatorStateMachine::Layer(int layer) const {
  if (layer < 0 || layer >= LayerCount()) {
    return nullptr;
  }
  return &layers_[static_cast<std::size_t>(layer)];
}

// Null for an index outside the controller, including the -1 of a layer without a state. Callers
// treat null as nothing to play.
const AnimatorStateData* AnimatorStateMachine::StateData(int layer, int state) const {
  if (!controller_ || layer < 0 || layer >= LayerCount()) {
    return nullptr;
  }
  const auto& states = controller_->layers[static_cast<std::size_t>(layer)].states;
  if (state < 0 || static_cast<std::size_t>(state) >= states.size()) {
    return nullptr;
  }
  return &states[static_cast<std::size_t>(state)];
}

// A state without a clip counts as one second long, so its normalized time equals its seconds and
// exit times still work.
float AnimatorStateMachine::StateLength(const AnimatorStateData& state) const {
  const AnimationClip* clip = controller_->ClipOf(state);
  return clip ? clip->length : 1.0f;
}

// The parameter multiplies the state's own speed: speed 2 with a parameter of 0.5 plays at 1. It
// is read afresh at each call, so a change takes effect on the next step.
float AnimatorStateMachine::StateSpeed(const AnimatorStateData& state) const {
  float speed = state.speed;
  if (state.speedParameterIndex >= 0 && static_cast<std::size_t>(state.speedParameterIndex) < values_.size()) {
    speed *= values_[static_cast<std::size_t>(state.speedParameterIndex)].f;
  }
  return speed;
}

// Changes the state at once but only queues the notices, which go out when Update reaches the
// layer. Returns false, with nothing changed, when the state is not found.
bool AnimatorStateMachine::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
  if (!controller_) {
    return false;
  }
  int state = -1;
  // A negative layer means a search from the base layer up, and the first layer with such a state
  // wins. The layer index is set along with the state, so both stay negative if nothing matches.
  if (layer < 0) {
    for (int i = 0; i < LayerCount() && state < 0; ++i) {
      state = controller_->layers[static_cast<std::size_t>(i)].FindState(std::string(stateName));
      layer = state >= 0 ? i : -1;
    }
  } else if (layer < LayerCount()) {
    state = controller_->layers[static_cast<std::size_t>(layer)].FindState(std::string(stateName));
  }
  if (state < 0 || layer < 0) {
    return false;
  }
  LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
  // Without a start time, asking for the state that already plays is a success that leaves it
  // running, so it can be called every frame. A given time restarts it, and a running fade is cut
  // short in either case.
  if (!normalizedTime && runtime.current.state == state && !runtime.inTransition) {
    return true;
  }
  const AnimatorStateData& data = *StateData(layer, state);
  // Negative and non-finite times become 0. Values above 1 are kept: 1.5 on a clip of 2 seconds
  // starts at 3 seconds, halfway through the second pass.
  const float start = normalizedTime && std::isfinite(*normalizedTime) ? std::max(0.0f, *normalizedTime) : 0.0f;
  if (runtime.inTransition) {
    // The cross-fade is dropped: its destination had entered, so it exits now too.
    runtime.pending.push_back({false, MakeInfo(layer, runtime.next)});
  }
  // The snapshot must be taken before the playback is overwritten below. With a dropped fade, the
  // queue reads: destination exits, old state exits, new state enters.
  runtime.pending.push_back({false, MakeInfo(layer, runtime.current)});
  runtime.current = Playback{};
  runtime.current.state = state;
  runtime.current.time = static_cast<double>(start) * StateLength(data);
  runtime.current.previousTime = runtime.current.time;
  runtime.inTransition = false;
  runtime.next = Playback{};
  runtime.pending.push_back({true, MakeInfo(layer, runtime.current)});
  // Lets an Update that called the handler behind this call see that the layer has moved.
  ++runtime.epoch;
  return true;
}

// False means the listener reset the machine during the call. The caller must then return without
// touching its layer again.
bool AnimatorStateMachine::Notify(bool enter, int layer, const AnimatorStateInfo& state) {
  if (!listener_) {
    return true;
  }
  const std::uint64_t generation = generation_;
  if (enter) {
    listener_->OnStateEnter(layer, state);
  } else {
    listener_->OnStateExit(layer, state);
  }
  return generation == generation_;
}

bool AnimatorStateMachine::FlushPending(int layer) {
  // Notices queued by Play and Reset are sent before the layer moves on.
  while (true) {
    LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    if (runtime.pending.empty()) {
      return true;
    }
    // Taken out of the queue before the call, because the listener may call Play, which appends to
    // the same vector and can move its elements. Notices added that way are sent by the same loop.
    const LayerRuntime::Notice notice = std::move(runtime.pending.front());
    runtime.pending.erase(runtime.pending.begin());
    if (!Notify(notice.enter, layer, notice.state)) {
      return false;
    }
  }
}

// Moves one playhead, works out the root motion of the step if asked to, then fires the events it
// passed. Returns false only if an event handler reset the machine. A fade calls it twice, for the
// current and the next state.
bool AnimatorStateMachine::Advance(int layer, Playback& playback, float deltaTime, std::array<float, 3>* root) {
  const AnimatorStateData* state = StateData(layer, playback.state);
  if (!state) {
    return true;
  }
  const AnimationClip* clip = controller_->ClipOf(*state);
  const double length = clip ? clip->length : 1.0;
  const double previous = playback.time;
  // Playback does not run backwards: a negative speed gives a step of 0 and holds the pose. A step
  // that is infinite or NaN also adds nothing, so the time stays finite.
  const double step = std::max(0.0, static_cast<double>(deltaTime) * static_cast<double>(StateSpeed(*state)));
  const double current = previous + (std::isfinite(step) ? step : 0.0);
  // Steps cover the time after previous up to and including current. An event exactly at the
  // starting point would fall through, so a playback marked fresh includes its start, once.
  const bool includeStart = playback.fresh;
  playback.previousTime = previous;
  playback.time = current;
  playback.fresh = false;
  if (!clip) {
    return true;
  }

  if (root && clip->HasRootMotion()) {
    std::array<float, 3> from{};
    std::array<float, 3> to{};
    double wraps = 0.0;
    // Whole passes are added to the difference within a pass. Say a clip of 1 second moves 2
    // units: from 0.75 to 1.25 the samples are 1.5 and 0.5, one wrap adds 2, and the result is 1,
    // as expected for half a second.
    if (state->loop) {
      const double firstLoop = std::floor(previous / length);
      const double lastLoop = std::floor(current / length);
      wraps = lastLoop - firstLoop;
      from = clip->SampleRoot(static_cast<float>(previous - firstLoop * length));
      to = clip->SampleRoot(static_cast<float>(current - lastLoop * length));
    } else {
      // Past its end a one-shot state samples the last position twice, so the root stops moving.
      from = clip->SampleRoot(static_cast<float>(std::min(previous, length)));
      to = clip->SampleRoot(static_cast<float>(std::min(current, length)));
    }
    const std::array<float, 3> start = clip->SampleRoot(0.0f);
    const std::array<float, 3> end = clip->SampleRoot(clip->length);
    for (std::size_t i = 0; i < 3; ++i) {
      (*root)[i] = static_cast<float>(to[i] - from[i] + wraps * (end[i] - start[i]));
    }
  }

  // A layer faded out to weight 0 keeps its time running but fires no events; the base layer is
  // exempt.
  const bool layerFires = layer == 0 || layers_[static_cast<std::size_t>(layer)].weight > 0.0f;
  if (!fireEvents_ || !layerFires || clip->events.empty()) {
    return true;
  }
  // Events are gathered before a handler runs, so the window is judged on one consistent step. The
  // pointers lead into the controller's clips, which Update keeps alive.
  std::vector<const AnimationEvent*> due;
  auto inWindow = [&](double t) { return (t > previous || (includeStart && t >= previous)) && t <= current; };
  if (state->loop) {
    // Starts with the pass that previous lies in, since it may have events left. In a clip of
    // length 1 with an event at 0.2, a step from 0.9 to 2.3 tries 0.2, 1.2 and 2.2 and fires the
    // last two.
    double firstLoop = std::floor(previous / length);
    const double lastLoop = std::floor(current / length);
    firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerUpdate);
    for (double k = firstLoop; k <= lastLoop; k += 1.0) {
      for (const AnimationEvent& animationEvent : clip->events) {
        if (inWindow(k * length + animationEvent.time)) {
          due.push_back(&animationEvent);
        }
      }
    }
  } else {
    // Both ends are held at the length, so an event at the very end fires when playback gets
    // there; on later steps the window is empty.
    const double clampedPrevious = std::min(previous, length);
    const double clampedCurrent = std::min(current, length);
    for (const AnimationEvent& animationEvent : clip->events) {
      const double t = animationEvent.time;
      if ((t > clampedPrevious || (includeStart && t >= clampedPrevious)) && t <= clampedCurrent) {
        due.push_back(&animationEvent);
      }
    }
  }
  if (!listener_) {
    return true;
  }
  const std::uint64_t generation = generation_;
  const std::uint64_t epoch = layers_[static_cast<std::size_t>(layer)].epoch;
  for (const AnimationEvent* animationEvent : due) {
    listener_->OnAnimationEvent(layer, *animationEvent);
    // Must come before the epoch test: after a reset this layer may no longer exist, and indexing
    // layers_ would run out of range.
    if (generation != generation_) {
      return false;
    }
    if (layers_[static_cast<std::size_t>(layer)].epoch != epoch) {
      break;  // a handler moved the layer to another state: the rest of this clip is not played
    }
  }
  return true;
}

// Works in passes of the state, from the playhead's last step. The step must therefore already
// have been taken when this is called.
bool AnimatorStateMachine::ExitTimeReached(const AnimatorTransition& transition, int layer,
                                           const Playback& playback) const {
  if (!transition.hasExitTime) {
    return true;
  }
  const AnimatorStateData* state = StateData(layer, playback.state);
  if (!state) {
    return false;
  }
  const double length = StateLength(*state);
  const double current = playback.time / length;
  const double previous = playback.previousTime / length;
  const double exitTime = transition.exitTime;
  // Here the exit time counts from the start of the state and stays reached once passed. On a
  // loop, 2.5 means after two and a half passes.
  if (!state->loop || exitTime >= 1.0) {
    return current >= exitTime;
  }
  // Below 1 the exit point comes back on every pass of a looping state.
  const double pass = std::floor(current);
  if (current - pass >= exitTime) {
    return true;
  }
  // Catches a step that jumped over the point and wrapped. With exit time 0.75, going from 0.7 to
  // 1.1 gives a last point of 0.75, which lies after 0.7, so it counts; from 0.8 it does not. In
  // the first pass the point is negative and is ignored.
  const double lastPoint = pass - 1.0 + exitTime;
  return lastPoint >= 0.0 && previous < lastPoint;
}

bool AnimatorStateMachine::StartTransition(int layer, const AnimatorTransition& transition) {
  // Uses up the triggers among the conditions, so that one setting starts one transition. As the
  // values are shared and layers run in order, a lower layer can take a trigger before a higher
  // one sees it.
  for (const AnimatorCondition& condition : transition.conditions) {
    if (controller_->parameters[static_cast<std::size_t>(condition.parameterIndex)].type ==
        AnimatorParameterType::Trigger) {
      values_[static_cast<std::size_t>(condition.parameterIndex)].b = false;
    }
  }
  LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
  const AnimatorStateData& destination = *StateData(layer, transition.destination);
  Playback next;
  next.state = transition.destination;
  // The offset is a fraction of the destination's length: 0.25 on a clip of 2 seconds starts at
  // 0.5 seconds.
  next.time = static_cast<double>(std::max(0.0f, transition.offset)) * StateLength(destination);
  next.previousTime = next.time;
  ++runtime.epoch;
  // Without a duration the states swap at once, exit first and then entry. The old state is
  // captured before it is overwritten.
  if (transition.duration <= 0.0f) {
    const AnimatorStateInfo previous = MakeInfo(layer, runtime.current);
    runtime.current = next;
    if (!Notify(false, layer, previous)) {
      return false;
    }
    // Built from the local copy, so it still describes the destination if the exit listener has
    // called Play in between.
    return Notify(true, layer, MakeInfo(layer, next));
  }
  // In a fade the destination enters now, while the exit of the current state is held back until
  // Update finishes the fade.
  runtime.next = next;
  runtime.inTransition = true;
  runtime.transitionElapsed = 0.0f;
  runtime.transitionDuration = transition.duration;
  return Notify(true, layer, MakeInfo(layer, next));
}

// Any-state transitions go first and so win over the state's own. They are tried even when the
// layer has no valid state, which lets such a layer get started. At most one transition starts per
// call.
bool AnimatorStateMachine::EvaluateTransitions(int layer) {
  const AnimatorLayerData& data = controller_->layers[static_cast<std::size_t>(layer)];
  const LayerTransitions& indexed = transitions_[static_cast<std::size_t>(layer)];
  const Playback& current = layers_[static_cast<std::size_t>(layer)].current;
  if (const AnimatorTransition* transition =
          FirstToStart(data.anyStateTransitions, indexed.anyState, layer, current, true)) {
    return StartTransition(layer, *transition);
  }
  const AnimatorStateData* state = StateData(layer, current.state);
  if (!state) {
    return true;
  }
  if (const AnimatorTransition* transition = FirstToStart(
          state->transitions, indexed.states[static_cast<std::size_t>(current.state)], layer, current, false)) {
    return StartTransition(layer, *transition);
  }
  return true;
}

const AnimatorTransition* AnimatorStateMachine::FirstToStart(const std::vector<AnimatorTransition>& transitions,
                                                             const AnimatorTransitionIndex& index, int layer,
                                                             const Playback& current, bool anyState) {
  // The index only narrows the choice; conditions are still tested in full below. The first
  // candidate that passes wins, so the order of the candidates is the priority. The list is a
  // member and is filled anew for each search.
  index.Candidates(values_, candidates_);
  for (const int position : candidates_) {
    const AnimatorTransition& transition = transitions[static_cast<std::size_t>(position)];
    // Stops an any-state transition whose conditions stay true from restarting its own destination
    // on each update. A state's own transition back to itself is not held back.
    if (anyState && transition.destination == current.state && !transition.canTransitionToSelf) {
      continue;
    }
    if (ConditionsHold(transition, controller_->parameters, values_) && ExitTimeReached(transition, layer, current)) {
      return &transition;
    }
  }
  return nullptr;
}

void AnimatorStateMachine::Update(float deltaTime) {
  // Cleared first, so an update that ends early does not report the movement of the one before.
  rootDelta_ = {0.0f, 0.0f, 0.0f};
  if (!controller_) {
    return;
  }
  // A listener may call SetController, which drops the machine's own reference while functions
  // below still hold pointers into the old controller.
  const AnimatorControllerPtr keepAlive = controller_;
  const std::uint64_t generation = generation_;
  // A bad time step counts as 0 instead of skipping the update, so queued notices still go out and
  // transitions are still tested.
  if (!std::isfinite(deltaTime) || deltaTime < 0.0f) {
    deltaTime = 0.0f;
  }
  for (int layer = 0; layer < LayerCount(); ++layer) {
    if (!FlushPending(layer) || generation != generation_) {
      return;
    }
    LayerRuntime* runtime = &layers_[static_cast<std::size_t>(layer)];
    // Taken after the notices are sent, because a listener may have called Play in answer to one,
    // which also changes the epoch.
    const std::uint64_t epoch = runtime->epoch;
    std::array<float, 3> currentRoot{};
    std::array<float, 3>* rootOut = layer == 0 ? &currentRoot : nullptr;
    // Both playheads move during a fade and no transitions are looked for, so a fade runs to its
    // end unless Play cuts it off.
    if (runtime->inTransition) {
      std::array<float, 3> nextRoot{};
      const float blendBefore = TransitionBlend(layer);
      if (!Advance(layer, runtime->current, deltaTime, rootOut)) {
        return;
      }
      runtime = &layers_[static_cast<std::size_t>(layer)];
      // A handler of the current state's events has called Play: the fade is gone, and next must
      // not be advanced.
      if (runtime->epoch != epoch || !runtime->inTransition) {
        continue;
      }
      if (!Advance(layer, runtime->next, deltaTime, layer == 0 ? &nextRoot : nullptr)) {
        return;
      }
      runtime = &layers_[static_cast<std::size_t>(layer)];
      if (runtime->epoch != epoch || !runtime->inTransition) {
        continue;
      }
      runtime->transitionElapsed += deltaTime;
      if (layer == 0) {
        // The weight changes during the step, so the mean of its start and end is used. With a
        // duration of 0.4, going from 0.1 to 0.2 seconds takes the blend from 0.25 to 0.5, and
        // next's root motion counts with 0.375.
        const float blend = 0.5f * (blendBefore + TransitionBlend(layer));
        for (std::size_t i = 0; i < 3; ++i) {
          rootDelta_[i] = currentRoot[i] * (1.0f - blend) + nextRoot[i] * blend;
        }
      }
      // The next playback becomes the current one with the time it has reached, so it does not
      // jump. Its entry was reported when the fade began, which leaves only the old state's exit
      // to send. Its own transitions are first tested at the next update.
      if (runtime->transitionElapsed >= runtime->transitionDuration) {
        const AnimatorStateInfo finished = MakeInfo(layer, runtime->current);
        runtime->current = runtime->next;
        runtime->next = Playback{};
        runtime->inTransition = false;
        ++runtime->epoch;
        if (!Notify(false, layer, finished)) {
          return;
        }
      }
      continue;
    }
    if (!Advance(layer, runtime->current, deltaTime, rootOut)) {
      return;
    }
    if (layer == 0) {
      // Stored before the epoch test, so the movement of this step counts even if an event handler
      // has changed the state.
      rootDelta_ = currentRoot;
    }
    runtime = &layers_[static_cast<std::size_t>(layer)];
    if (runtime->epoch != epoch) {
      continue;  // an event handler played another state
    }
    // Comes after the playhead has moved, because exit times are judged on the step just taken.
    if (!EvaluateTransitions(layer)) {
      return;
    }
  }
}

// Weight of the next state, 0 outside a fade. The last step usually overshoots the duration, hence
// the clamp to 1.
float AnimatorStateMachine::TransitionBlend(int layer) const {
  const LayerRuntime* runtime = Layer(layer);
  if (!runtime || !runtime->inTransition || runtime->transitionDuration <= 0.0f) {
    return 0.0f;
  }
  return std::clamp(runtime->transitionElapsed / runtime->transitionDuration, 0.0f, 1.0f);
}

// Copies names and numbers, so the snapshot stays valid when the layer moves on or the controller
// is replaced. Without a valid state it holds just the layer index and an empty name, which IsName
// does not match.
AnimatorStateInfo AnimatorStateMachine::MakeInfo(int layer, const Playback& playback) const {
  AnimatorStateInfo info;
  info.layer = layer;
  const AnimatorStateData* state = StateData(layer, playback.state);
  if (!state) {
    return info;
  }
  info.layerName = controller_->layers[static_cast<std::size_t>(layer)].name;
  info.name = state->name;
  info.stateIndex = playback.state;
  info.length = StateLength(*state);
  // Passes are counted in the whole part: 3 seconds into a clip of 2 seconds gives 1.5. A one-shot
  // state also goes on past 1, as its time is not stopped at the end.
  info.normalizedTime = static_cast<float>(playback.time / info.length);
  info.speed = StateSpeed(*state);
  info.loop = state->loop;
  return info;
}

// During a fade this is still the state being left; it changes to the destination when the fade
// ends. An unknown layer gives an empty snapshot that carries the index asked for.
AnimatorStateInfo AnimatorStateMachine::GetCurrentStateInfo(int layer) const {
  const LayerRuntime* runtime = Layer(layer);
  if (!runtime) {
    AnimatorStateInfo info;
    info.layer = layer;
    return info;
  }
  return MakeInfo(layer, runtime->current);
}

// Outside a fade the snapshot is empty, so a caller can test the name without asking
// IsInTransition first.
AnimatorStateInfo AnimatorStateMachine::GetNextStateInfo(int layer) const {
  const LayerRuntime* runtime = Layer(layer);
  if (!runtime || !runtime->inTransition) {
    AnimatorStateInfo info;
    info.layer = layer;
    return info;
  }
  return MakeInfo(layer, runtime->next);
}

bool AnimatorStateMachine::IsInTransition(int layer) const {
  const LayerRuntime* runtime = Layer(layer);
  return runtime && runtime->inTransition;
}

}  // namespace engine
