/*
 * Steps every enabled animator once a frame and writes the resulting pose to its bones. UpdateAll
 * hands each animator its delta; Advance binds clip tracks to bones when needed, moves the state
 * machine, mixes the layers into a pose, adds root motion and lets components adjust the result.
 * During the state machine's step it calls back here with state changes and events, which reach
 * behaviours, listeners and component methods. Such a callback may replace the controller, so code
 * that runs after one checks for that. The bindings hold each bone's rest pose, which must be put
 * back before they are dropped.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/animation/AnimatorIKReceiver.h"
#include "engine/animation/AnimatorStateListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// The current engine's enabled animators, in the order they were enabled.
struct AnimatorRegistry {
  std::vector<Animator*> animators;
};

// The list is a service of the current engine, so animators enabled under one engine are not
// stepped by another made later in the same process.
std::vector<Animator*>& Registry() {
  return Engine::CurrentService<AnimatorRegistry>().animators;
}

// Installs the animators' frame step into the running engine once.
struct AnimationPhase {
  AnimationPhase() {
    Engine::AddPhaseHook(FramePhase::Animation,
                         [] { Animator::UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
  }
};

Vector3 ToVector(const std::array<float, 3>& value) {
  return {value[0], value[1], value[2]};
}

// With a 2 s clip, time 5 loops to 1 and -0.5 to 1.5, as fmod keeps the sign of its input; without
// looping, 5 is held at 2.
float ClipLocalTime(const AnimationClip& clip, bool loop, double time) {
  if (loop) {
    const double wrapped = std::fmod(time, static_cast<double>(clip.length));
    return static_cast<float>(wrapped < 0.0 ? wrapped + clip.length : wrapped);
  }
  return static_cast<float>(std::min(time, static_cast<double>(clip.length)));
}

// Runs foreign code inside the frame: an exception is logged and ends there, so the remaining
// callbacks and the rest of the animator's step still run.
template <class Call>
void Guarded(const std::string& what, Call call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Error("{0} threw: {1}", what, error.what());
  } catch (...) {
    Log::Error("{0} threw", what);
  }
}

}  // namespace

Animator::Animator() {
  machine_.SetListener(this);
}

// Copies the settings and the controller, not the playback or the bindings: those point at the
// source's bones, and the copy must find its own. The machine is told to report to this object,
// and BuildBehaviours makes separate behaviour instances, so the two animators share none.
Animator::Animator(const Animator& other)
    : Component(other),
      AnimatorStateMachineListener(other),
      speed_(other.speed_),
      applyRootMotion_(other.applyRootMotion_),
      keepStateOnDisable_(other.keepStateOnDisable_),
      updateMode_(other.updateMode_),
      cullingMode_(other.cullingMode_),
      avatar_(other.avatar_) {
  machine_.SetListener(this);
  machine_.SetFireEvents(other.machine_.FireEvents());
  machine_.SetController(other.machine_.Controller());
  BuildBehaviours();
}

Animator::~Animator() {
  auto& registry = Registry();
  registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
}

void Animator::OnEnable() {
  // Only a return from OnDisable resets the machine; a first enable keeps whatever was set on it
  // before.
  if (wasDisabled_ && !keepStateOnDisable_) {
    machine_.Reset();
  }
  wasDisabled_ = false;
  if (!registered_) {
    // Asking for the service constructs it on first use, and its constructor adds the frame hook;
    // later animators find it already there, so UpdateAll is not hooked twice.
    if (Engine::HasCurrent()) Engine::Current().Service<AnimationPhase>();
    Registry().push_back(this);
    registered_ = true;
  }
}

// Leaves the bones in their last pose; leaving the registry is what stops the stepping. The flag
// lets the next OnEnable decide on a reset.
void Animator::OnDisable() {
  wasDisabled_ = true;
  auto& registry = Registry();
  registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
  registered_ = false;
}

// RestorePose has to come first, while the old bindings still know the rest pose. Otherwise the
// next Bind would record the old controller's last pose as the new rest. Binding itself waits for
// the next Advance.
void Animator::SetController(AnimatorControllerPtr controller) {
  RestorePose();
  machine_.SetController(std::move(controller));
  BuildBehaviours();
  bindings_.clear();
  trackBindings_.clear();
  bound_ = false;
}

// A failed load returns before anything is touched, so the present controller keeps playing.
bool Animator::LoadController(std::string_view resourcePath) {
  AnimatorControllerPtr controller = AnimatorControllerAsset::Load(resourcePath);
  if (!controller) return false;
  SetController(std::move(controller));
  return true;
}

void Animator::BuildBehaviours() {
  // A behaviour may be the caller (a state callback swapping the controller): keep the old
  // ones alive until the next update.
  for (auto& layer : behaviours_) {
    for (auto& state : layer) {
      for (auto& behaviour : state) retiredBehaviours_.push_back(std::move(behaviour));
    }
  }
  behaviours_.clear();
  // Counted even when there is no controller to build from, since CallStateCallbacks compares this
  // number to notice that its list was replaced during a call.
  ++behavioursBuilt_;
  const AnimatorControllerPtr& controller = machine_.Controller();
  if (!controller) return;
  // The lists mirror the controller's layers and states, empty ones included, so that a layer
  // number and a state index address them directly.
  behaviours_.resize(controller->layers.size());
  for (std::size_t layer = 0; layer < controller->layers.size(); ++layer) {
    const auto& states = controller->layers[layer].states;
    behaviours_[layer].resize(states.size());
    for (std::size_t state = 0; state < states.size(); ++state) {
      for (const StateBehaviourData& data : states[state].behaviours) {
        std::unique_ptr<StateMachineBehaviour> behaviour = StateMachineBehaviour::Create(data);
        if (!behaviour) {
          Log::WarningOnce("Animator.behaviour." + controller->name + "." + data.type,
                           Log::Format("Animator controller \"{0}\": unknown state behaviour \"{1}\" on state \"{2}\"",
                                       controller->name, data.type, states[state].name));
          // An unknown type costs only this behaviour; the state keeps its others.
          continue;
        }
        behaviours_[layer][state].push_back(std::move(behaviour));
      }
    }
  }
}

void Animator::Warn(std::string_view name, ParameterAccess access, const char* kind) const {
  const std::string objectName = GetGameObject().Name();
  if (!Controller()) {
    Log::WarningOnce("Animator.nocontroller." + objectName,
                     Log::Format("Animator on \"{0}\" has no controller", objectName));
    return;
  }
  // The key holds the controller's name and not the object's, so many fighters on one controller
  // share a single warning, worded for the first of them.
  const std::string key = "Animator.parameter." + Controller()->name + "." + std::string(name) + "." + kind;
  if (access == ParameterAccess::Missing) {
    Log::WarningOnce(key, Log::Format("Animator on \"{0}\": parameter \"{1}\" does not exist", objectName, name));
  } else if (access == ParameterAccess::WrongType) {
    Log::WarningOnce(
        key, Log::Format("Animator on \"{0}\": parameter \"{1}\" is not a {2} parameter", objectName, name, kind));
  }
}

void Animator::SetInteger(std::string_view name, int value) {
  Checked(name, "int", machine_.SetInteger(name, value));
}
void Animator::SetFloat(std::string_view name, float value) {
  Checked(name, "float", machine_.SetFloat(name, value));
}
void Animator::SetBool(std::string_view name, bool value) {
  Checked(name, "bool", machine_.SetBool(name, value));
}
void Animator::SetTrigger(std::string_view name) {
  Checked(name, "trigger", machine_.SetTrigger(name));
}
void Animator::ResetTrigger(std::string_view name) {
  Checked(name, "trigger", machine_.ResetTrigger(name));
}
int Animator::GetInteger(std::string_view name) const {
  // This 0 is the answer when the machine finds no such int parameter and leaves value unwritten;
  // the other getters work the same way.
  int value = 0;
  Checked(name, "int", machine_.GetInteger(name, value));
  return value;
}
float Animator::GetFloat(std::string_view name) const {
  float value = 0.0f;
  Checked(name, "float", machine_.GetFloat(name, value));
  return value;
}
bool Animator::GetBool(std::string_view name) const {
  bool value = false;
  Checked(name, "bool", machine_.GetBool(name, value));
  return value;
}

void Animator::Checked(std::string_view name, const char* kind, ParameterAccess access) const {
  if (access != ParameterAccess::Ok) Warn(name, access, kind);
}

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
  if (!Controller()) {
    // With no controller Warn takes its first branch and reports that, whatever access and kind
    // are passed.
    Warn(stateName, ParameterAccess::Missing, "state");
    return;
  }
  if (!machine_.Play(stateName, layer, normalizedTime)) {
    const std::string objectName = GetGameObject().Name();
    Log::WarningOnce("Animator.play." + Controller()->name + "." + std::string(stateName) + "." + std::to_string(layer),
                     Log::Format("Animator on \"{0}\": no state \"{1}\" on layer {2}", objectName, stateName, layer));
  }
}

// A layer out of range gives an empty name without a warning, unlike SetLayerWeight.
std::string Animator::GetLayerName(int layer) const {
  if (!Controller() || layer < 0 || layer >= LayerCount()) return {};
  return Controller()->layers[static_cast<std::size_t>(layer)].name;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= LayerCount()) {
    const std::string objectName = GetGameObject().Name();
    Log::WarningOnce("Animator.layer." + objectName + "." + std::to_string(layer),
                     Log::Format("Animator on \"{0}\": no layer {1}", objectName, layer));
    return;
  }
  // A weight set on layer 0 reaches the machine but does not change the pose, as ApplyPose counts
  // that layer as 1.
  machine_.SetLayerWeight(layer, weight);
}

// Needed after bones are added, removed or renamed, since bindings are otherwise kept. The pose is
// restored before Bind reads the bones, so that the rest values are the true ones and not an
// animated frame.
void Animator::Rebind() {
  RestorePose();
  machine_.Reset();
  bindings_.clear();
  trackBindings_.clear();
  bound_ = false;
  Bind();
}

void Animator::SetAvatar(std::string avatar) {
  avatar_ = std::move(avatar);
  RestorePose();
  bindings_.clear();
  trackBindings_.clear();
  bound_ = false;
}

// An empty path is the object itself, a path with a slash goes to Transform::Find, and a plain
// name is searched at any depth. With duplicate names the first in depth-first order wins, so the
// order of children matters.
Transform* Animator::FindBone(const std::string& path) const {
  Transform& root = GetTransform();
  if (path.empty()) return &root;
  if (path.find('/') != std::string::npos) return root.Find(path);
  // Depth first through the descendants, inactive ones included.
  std::vector<Transform*> stack(root.Children().rbegin(), root.Children().rend());
  while (!stack.empty()) {
    Transform* current = stack.back();
    stack.pop_back();
    if (current->GetGameObject().Name() == path) return current;
    // Children go on in reverse, so the first child is popped first and its whole subtree is
    // searched before its next sibling.
    stack.insert(stack.end(), current->Children().rbegin(), current->Children().rend());
  }
  return nullptr;
}

// Gives each pair of path and property one slot, shared by all clips, and maps every clip's tracks
// to slots. If clip 0 moves Hips and turns Arm, and clip 1 turns Arm, the slots are Hips 0 and Arm
// 1 and the maps are {0, 1} and {1}. The bones must be at rest here, since their present values
// are stored as the rest pose.
void Animator::Bind() {
  bound_ = true;
  bindings_.clear();
  trackBindings_.clear();
  const AnimatorControllerPtr& controller = Controller();
  if (!controller) return;
  trackBindings_.resize(controller->clips.size());
  for (std::size_t clip = 0; clip < controller->clips.size(); ++clip) {
    for (const ClipTrack& track : controller->clips[clip].tracks) {
      int index = -1;
      for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].path == track.path && bindings_[i].property == track.property) {
          index = static_cast<int>(i);
          break;
        }
      }
      if (index < 0) {
        Transform* bone = FindBone(track.path);
        if (bone) {
          Binding binding;
          binding.transform = bone;
          binding.property = track.property;
          binding.path = track.path;
          binding.restPosition = bone->LocalPosition();
          binding.restRotation = bone->LocalRotation();
          bindings_.push_back(std::move(binding));
          index = static_cast<int>(bindings_.size()) - 1;
        } else {
          Log::WarningOnce("Animator.bone." + GetGameObject().Name() + "." + track.path,
                           Log::Format("Animator on \"{0}\": clip \"{1}\" animates \"{2}\", which is not below it",
                                       GetGameObject().Name(), controller->clips[clip].name, track.path));
        }
      }
      // A missing bone is entered as -1, which keeps the map in step with the clip's tracks;
      // ApplyPose skips it.
      trackBindings_[clip].push_back(index);
    }
  }
  posePositions_.resize(bindings_.size());
  poseRotations_.resize(bindings_.size());
}

// Writes back only the property a binding animates, so a position set by other code on a bone that
// is merely rotated survives. Bones destroyed since binding are passed over.
void Animator::RestorePose() {
  for (const Binding& binding : bindings_) {
    Transform* bone = binding.transform.Get();
    if (!bone) continue;
    if (binding.property == ClipTrackProperty::LocalPosition) {
      bone->SetLocalPosition(binding.restPosition);
    } else {
      bone->SetLocalRotation(binding.restRotation);
    }
  }
}

void Animator::ApplyPose() {
  const AnimatorControllerPtr& controller = Controller();
  // A callback that changed the avatar or set the same controller again leaves the bindings empty;
  // the pose then waits for the next Advance to bind.
  if (!controller || bindings_.empty()) return;
  const std::size_t count = bindings_.size();
  // Each frame starts from rest, so a bone the current states do not animate returns there and
  // does not keep the last frame's value.
  for (std::size_t i = 0; i < count; ++i) {
    posePositions_[i] = bindings_[i].restPosition;
    poseRotations_[i] = bindings_[i].restRotation;
  }
  std::vector<SampledBone>& first = sampledFirst_;
  std::vector<SampledBone>& second = sampledSecond_;
  first.resize(count);
  second.resize(count);
  // Fills one buffer with a playback's samples. The buffers are reused between layers and frames,
  // so the flags are cleared before any early return; a state without a clip thus contributes
  // nothing.
  auto sample = [&](int layer, const AnimatorStateMachine::Playback& playback, std::vector<SampledBone>& out) {
    for (SampledBone& s : out) s.has = false;
    const auto& states = controller->layers[static_cast<std::size_t>(layer)].states;
    if (playback.state < 0 || static_cast<std::size_t>(playback.state) >= states.size()) return;
    const AnimatorStateData& state = states[static_cast<std::size_t>(playback.state)];
    if (state.clip < 0) return;
    const AnimationClip& clip = controller->clips[static_cast<std::size_t>(state.clip)];
    const float time = ClipLocalTime(clip, state.loop, playback.time);
    const auto& map = trackBindings_[static_cast<std::size_t>(state.clip)];
    for (std::size_t t = 0; t < clip.tracks.size(); ++t) {
      const int index = map[t];
      if (index < 0) continue;
      SampledBone& s = out[static_cast<std::size_t>(index)];
      s.has = true;
      const Vector3 value = ToVector(clip.tracks[t].Sample(time));
      if (clip.tracks[t].property == ClipTrackProperty::LocalPosition) {
        s.position = value;
      } else {
        s.rotation = Quaternion::Euler(value);
      }
    }
  };
  for (int layer = 0; layer < LayerCount(); ++layer) {
    // The base layer always counts fully; a layer at weight 0 or below is not sampled at all.
    const float weight = layer == 0 ? 1.0f : machine_.GetLayerWeight(layer);
    if (weight <= 0.0f) continue;
    const AnimatorStateMachine::LayerRuntime* runtime = machine_.Layer(layer);
    sample(layer, runtime->current, first);
    const bool fading = runtime->inTransition;
    const float blend = machine_.TransitionBlend(layer);
    if (fading) sample(layer, runtime->next, second);
    for (std::size_t i = 0; i < count; ++i) {
      const bool fromFirst = first[i].has;
      const bool fromSecond = fading && second[i].has;
      // Neither state moves this bone, so the value from the layers below stays.
      if (!fromFirst && !fromSecond) continue;
      const bool isPosition = bindings_[i].property == ClipTrackProperty::LocalPosition;
      if (isPosition) {
        const Vector3 a = fromFirst ? first[i].position : posePositions_[i];
        // The side of a fade that lacks a track uses the pose built so far. From 2 to 6 at blend
        // 0.25 gives 3; a layer weight of 0.5 over a lower value of 1 then gives 2.
        const Vector3 value =
            fading ? Vector3::LerpUnclamped(a, fromSecond ? second[i].position : posePositions_[i], blend) : a;
        posePositions_[i] = Vector3::LerpUnclamped(posePositions_[i], value, weight);
      } else {
        const Quaternion a = fromFirst ? first[i].rotation : poseRotations_[i];
        const Quaternion value =
            fading ? Quaternion::Slerp(a, fromSecond ? second[i].rotation : poseRotations_[i], blend) : a;
        poseRotations_[i] = Quaternion::Slerp(poseRotations_[i], value, weight);
      }
    }
  }
  // Bones are written after all layers are mixed, so no half-blended value reaches the transforms.
  for (std::size_t i = 0; i < count; ++i) {
    Transform* bone = bindings_[i].transform.Get();
    if (!bone) continue;
    if (bindings_[i].property == ClipTrackProperty::LocalPosition) {
      bone->SetLocalPosition(posePositions_[i]);
    } else {
      bone->SetLocalRotation(poseRotations_[i]);
    }
  }
}

void Animator::ApplyRootMotionDelta() {
  if (!applyRootMotion_) return;
  const std::array<float, 3>& delta = machine_.RootMotionDelta();
  if (delta[0] == 0.0f && delta[1] == 0.0f && delta[2] == 0.0f) return;
  Transform& transform = GetTransform();
  // The delta is in the object's own space and is turned into world space by its rotation: for an
  // object turned half round about y, a delta of 1 along z moves it by -1 along world z.
  transform.SetPosition(transform.Position() + transform.Rotation() * ToVector(delta));
}

void Animator::Advance(float deltaTime) {
  // Frees behaviours replaced since the last step. One of them may have asked for the swap, so
  // Advance must not be called from inside a behaviour's callback.
  retiredBehaviours_.clear();
  if (!Controller()) return;
  if (!bound_) Bind();
  // Taken by value, so that it still names the controller from before the update when the two are
  // compared.
  const AnimatorControllerPtr controller = Controller();
  float step = deltaTime * speed_;
  // Playback does not run backwards: a negative or non-finite step becomes 0, and the machine is
  // still updated with it.
  if (!std::isfinite(step) || step < 0.0f) step = 0.0f;
  machine_.Update(step);
  if (Controller() != controller) return;  // swapped by a callback; the new one starts next frame
  ApplyPose();
  ApplyRootMotionDelta();
  RunIKPass();
}

// Runs last so that receivers see this frame's finished pose and position and can adjust them. It
// goes through the layers that ask for the pass, and ends after a layer during which the
// controller was swapped.
void Animator::RunIKPass() {
  const AnimatorControllerPtr controller = Controller();
  if (!controller) return;
  for (int layer = 0; layer < LayerCount(); ++layer) {
    if (!controller->layers[static_cast<std::size_t>(layer)].ikPass) continue;
    // Collected before the first call because a receiver may add, remove or disable components;
    // the Ref and the enabled check below then skip those that are gone or off.
    std::vector<Ref<Component>> receivers;
    for (Component* component : GetGameObject().Components()) {
      if (ComponentCast<AnimatorIKReceiver>(component)) receivers.emplace_back(component);
    }
    for (const Ref<Component>& ref : receivers) {
      Component* component = ref.Get();
      if (!component || !component->IsActiveAndEnabled()) continue;
      Guarded(component->TypeName() + ".OnAnimatorIK",
              [&] { ComponentCast<AnimatorIKReceiver>(component)->OnAnimatorIK(layer); });
    }
    if (Controller() != controller) return;
  }
}

void Animator::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
  // Each weight is held to 0 to 1, so 1.4 is stored as 1.
  lookAt_ = {Mathf::Clamp01(weight), Mathf::Clamp01(body), Mathf::Clamp01(head), Mathf::Clamp01(eyes),
             Mathf::Clamp01(clamp)};
}

Vector3 Animator::BodyPosition() const {
  return GetTransform().Position();
}

Quaternion Animator::BodyRotation() const {
  return GetTransform().Rotation();
}

void Animator::UpdateAll(float deltaTime, float unscaledDeltaTime) {
  // Works on a copy, as callbacks may enable, disable or destroy animators and so change the
  // registry. One enabled during the walk waits for the next frame; one disabled or destroyed is
  // skipped.
  std::vector<Ref<Animator>> animators(Registry().begin(), Registry().end());
  for (const Ref<Animator>& ref : animators) {
    Animator* animator = ref.Get();
    if (!animator || !animator->registered_ || !animator->IsActiveAndEnabled()) continue;
    animator->Advance(animator->updateMode_ == UpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
  }
}

// Calls the state's behaviours, then the object's state listeners. A behaviour may swap the
// controller, which rebuilds (and retires) the behaviour lists: the walk stops there.
void Animator::CallStateCallbacks(int layer, const AnimatorStateInfo& state, bool enter) {
  // The indices are checked against the lists as they are now, because an earlier callback in the
  // same machine update may have replaced them.
  if (layer >= 0 && static_cast<std::size_t>(layer) < behaviours_.size() && state.stateIndex >= 0 &&
      static_cast<std::size_t>(state.stateIndex) < behaviours_[static_cast<std::size_t>(layer)].size()) {
    // Plain pointers stay valid through a rebuild, which moves the owning pointers to the retired
    // list and leaves the behaviours in place.
    std::vector<StateMachineBehaviour*> called;
    for (auto& behaviour : behaviours_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state.stateIndex)]) {
      called.push_back(behaviour.get());
    }
    const std::uint64_t built = behavioursBuilt_;
    for (StateMachineBehaviour* behaviour : called) {
      if (behavioursBuilt_ != built) break;
      Guarded("State behaviour on \"" + state.name + "\"", [&] {
        if (enter) {
          behaviour->OnStateEnter(*this, state, layer);
        } else {
          behaviour->OnStateExit(*this, state, layer);
        }
      });
    }
  }
  // Listeners belong to the object and not to the controller, so they are told even when a
  // behaviour has just swapped it.
  for (AnimatorStateListener* listener : GetGameObject().GetComponents<AnimatorStateListener>()) {
    Guarded("Animator state listener", [&] {
      if (enter) {
        listener->OnAnimatorStateEnter(*this, state, layer);
      } else {
        listener->OnAnimatorStateExit(*this, state, layer);
      }
    });
  }
}

void Animator::OnStateEnter(int layer, const AnimatorStateInfo& state) {
  CallStateCallbacks(layer, state, true);
}

void Animator::OnStateExit(int layer, const AnimatorStateInfo& state) {
  CallStateCallbacks(layer, state, false);
}

void Animator::OnAnimationEvent(int /*layer*/, const AnimationEvent& animationEvent) {
  FireEvent(animationEvent);
}

// Offers the event to each component of the object whose type has a method of that name. Enabled
// or not makes no difference here, and several components may answer one event. The list is taken
// beforehand, as a handler may destroy or add components.
void Animator::FireEvent(const AnimationEvent& animationEvent) {
  bool answered = false;
  std::vector<Ref<Component>> components;
  for (Component* component : GetGameObject().Components()) components.emplace_back(component);
  for (const Ref<Component>& ref : components) {
    Component* component = ref.Get();
    if (!component) continue;
    const MethodTable::Entry* entry = component->Type().methods.Find(animationEvent.functionName);
    if (!entry) continue;
    // Finding the name is enough to count as answered; the warning below is for events no
    // component knows.
    answered = true;
    // The method's own parameter kind picks which of the event's values it gets.
    MethodArg argument;
    switch (entry->argIndex) {
      case 1:
        argument = animationEvent.intParameter;
        break;
      case 2:
        argument = animationEvent.floatParameter;
        break;
      case 3:
        argument = animationEvent.stringParameter;
        break;
      // A method without one of these parameter kinds gets the default argument, and the event's
      // values are ignored.
      default:
        break;
    }
    // A plain method is called at once; one that is a routine is started on its component and may
    // outlast this frame.
    if (entry->call) {
      component->SendMessage(animationEvent.functionName, argument);
    } else if (entry->routine) {
      component->StartRoutine(animationEvent.functionName, argument);
    }
  }
  if (!answered) {
    const std::string objectName = GetGameObject().Name();
    Log::WarningOnce(
        "Animator.event." + objectName + "." + animationEvent.functionName,
        Log::Format("Animation event \"{0}\" on \"{1}\" has no receiver", animationEvent.functionName, objectName));
  }
}

}  // namespace engine
