#pragma once

#include "engine/core/Component.h"

namespace engine {

enum class ParticleStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle effect's state. Headless there are no particles, only the effect's clock: a
// non-looping effect stops by itself once its duration and the particles' lifetime are over
// (scaled time). "With children" means every particle system on active descendants too.
class ParticleSystem : public Component {
 public:
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Simulate(float seconds, bool withChildren = true);

  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && !paused_; }
  bool IsEmitting() const { return playing_ && (loop_ || time_ < duration_); }
  // Live particles, as far as headless play tracks them: 1 while emitting or lingering, else 0.
  int ParticleCount() const { return alive_ ? 1 : 0; }
  float Time() const { return time_; }
  int PlayCount() const { return playCount_; }

  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds > 0.05f ? seconds : 0.05f; }
  float StartLifetime() const { return startLifetime_; }
  void SetStartLifetime(float seconds) { startLifetime_ = seconds > 0.0f ? seconds : 0.0f; }

  void OnEnable() override;
  void Update() override;

 private:
  template <class F>
  void ForEach(bool withChildren, F&& fn);
  void Advance(float seconds);

  bool playing_ = false;
  bool paused_ = false;
  bool alive_ = false;
  bool loop_ = true;
  bool playOnAwake_ = true;
  float duration_ = 5.0f;
  float startLifetime_ = 5.0f;
  float time_ = 0.0f;
  int playCount_ = 0;
  float lingering_ = 0.0f;
};

}  // namespace engine
