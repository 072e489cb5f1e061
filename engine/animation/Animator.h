#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateMachine.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Transform;

// Plays a controller on its object: parameters, layers of states with transitions, clip events
// sent to the object's components, state behaviours, bone curves on named descendants and root
// motion. A clip event calls, on every component of the animator's object (disabled ones too),
// the method registered under its name in the component's MethodTable; the method's parameter
// kind picks the event's int, float or string value; a routine method is started. Every enabled animator on an active
// object advances once per frame in the animation phase; Advance() steps one by hand.
class Animator : public Component, private AnimatorStateMachineListener {
 public:
  enum class UpdateMode { Normal, UnscaledTime };
  enum class CullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

  Animator();
  // A copy plays the same controller with the same settings, from its defaults.
  Animator(const Animator& other);
  Animator& operator=(const Animator&) = delete;
  ~Animator() override;

  void OnEnable() override;
  void OnDisable() override;

  // The controller; setting one (or none) starts it from its defaults.
  const AnimatorControllerPtr& Controller() const { return machine_.Controller(); }
  void SetController(AnimatorControllerPtr controller);
  // Loads the controller at a resource path; on failure logs and keeps the current one.
  bool LoadController(std::string_view resourcePath);

  // Parameters. A missing name or a parameter of another kind is logged once and skipped;
  // getters then return the zero value.
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const { return machine_.FindParameter(name) >= 0; }

  // Jumps to a state by name (layer -1: the first layer that has it). Without a normalized
  // time a layer already in that state keeps playing it.
  void Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = std::nullopt);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const { return machine_.GetCurrentStateInfo(layer); }
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const { return machine_.GetNextStateInfo(layer); }
  bool IsInTransition(int layer) const { return machine_.IsInTransition(layer); }
  int LayerCount() const { return machine_.LayerCount(); }
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view layerName) const { return machine_.GetLayerIndex(layerName); }
  float GetLayerWeight(int layer) const { return machine_.GetLayerWeight(layer); }
  void SetLayerWeight(int layer, float weight);

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  bool ApplyRootMotion() const { return applyRootMotion_; }
  void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
  bool FireEvents() const { return machine_.FireEvents(); }
  void SetFireEvents(bool fire) { machine_.SetFireEvents(fire); }
  UpdateMode GetUpdateMode() const { return updateMode_; }
  void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }
  // Kept for the game's settings; a headless animator always animates.
  CullingMode GetCullingMode() const { return cullingMode_; }
  void SetCullingMode(CullingMode mode) { cullingMode_ = mode; }
  // When false (the default) an animator disabled or deactivated starts from its defaults
  // when it comes back.
  bool KeepStateOnDisable() const { return keepStateOnDisable_; }
  void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

  // Parameters and states back to their defaults, bones back to their rest pose, and the bones
  // bound again by name under the object (for a new body).
  void Rebind();

  // The skeleton the clips drive, named after its model ("" for none given). Taking another
  // model's avatar binds the bones again by name (parameters and states go on).
  const std::string& Avatar() const { return avatar_; }
  void SetAvatar(std::string avatar);

  // Steps this animator by deltaTime seconds (times its speed): states, transitions, events,
  // state callbacks, bone curves and root motion.
  void Advance(float deltaTime);

  // Delivers one event to the object's receivers as a clip would (tools and tests).
  void FireEvent(const AnimationEvent& animationEvent);

  // The animation phase: advances every enabled animator on an active object, in enable order.
  static void UpdateAll(float deltaTime, float unscaledDeltaTime);

  const AnimatorStateMachine& StateMachine() const { return machine_; }

  // Look-at settings for the inverse-kinematics pass (kept for the pose; a headless animator
  // moves no bones by them).
  struct LookAtWeights {
    float weight = 0.0f;
    float body = 0.0f;
    float head = 1.0f;
    float eyes = 0.0f;
    float clamp = 0.5f;
  };
  void SetLookAtWeight(float weight, float body = 0.0f, float head = 1.0f, float eyes = 0.0f, float clamp = 0.5f);
  const LookAtWeights& GetLookAtWeights() const { return lookAt_; }
  void SetLookAtPosition(Vector3 position) { lookAtPosition_ = position; }
  Vector3 LookAtPosition() const { return lookAtPosition_; }
  // The body's centre and turn: the object's world position and rotation.
  Vector3 BodyPosition() const;
  Quaternion BodyRotation() const;

 private:
  struct Binding {
    Ref<Transform> transform;
    ClipTrackProperty property = ClipTrackProperty::LocalPosition;
    std::string path;
    Vector3 restPosition;
    Quaternion restRotation;
  };

  void OnStateEnter(int layer, const AnimatorStateInfo& state) override;
  void OnStateExit(int layer, const AnimatorStateInfo& state) override;
  void OnAnimationEvent(int layer, const AnimationEvent& animationEvent) override;
  void CallStateCallbacks(int layer, const AnimatorStateInfo& state, bool enter);

  void BuildBehaviours();
  void Bind();
  void RestorePose();
  void ApplyPose();
  void ApplyRootMotionDelta();
  void RunIKPass();
  void Warn(std::string_view name, ParameterAccess access, const char* kind) const;
  // Every parameter accessor's outcome: warns on a missing name or a kind mismatch.
  void Checked(std::string_view name, const char* kind, ParameterAccess access) const;
  Transform* FindBone(const std::string& path) const;

  AnimatorStateMachine machine_;
  float speed_ = 1.0f;
  bool applyRootMotion_ = false;
  bool keepStateOnDisable_ = false;
  bool wasDisabled_ = false;
  bool registered_ = false;
  bool bound_ = false;
  UpdateMode updateMode_ = UpdateMode::Normal;
  CullingMode cullingMode_ = CullingMode::AlwaysAnimate;
  // behaviours_[layer][state]
  std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> behaviours_;
  std::vector<std::unique_ptr<StateMachineBehaviour>> retiredBehaviours_;
  std::uint64_t behavioursBuilt_ = 0;
  std::vector<Binding> bindings_;
  // trackBindings_[clip][track]: index into bindings_, or -1
  std::vector<std::vector<int>> trackBindings_;
  struct SampledBone {
    bool has = false;
    Vector3 position;
    Quaternion rotation;
  };
  std::vector<SampledBone> sampledFirst_;
  std::vector<SampledBone> sampledSecond_;
  std::vector<Vector3> posePositions_;
  std::vector<Quaternion> poseRotations_;
  std::string avatar_;
  LookAtWeights lookAt_;
  Vector3 lookAtPosition_;
};

}  // namespace engine
