/*
 * Runs an effect's clock through three flags: playing, paused and alive. The public controls
 * change them through ForEach, on this system alone or with its children, and Update then moves
 * time on each frame. While playing, Advance moves the clock; after a plain stop, a second timer
 * counts the lifetime before the effect stops being alive.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  fn(*this);
  for (ParticleSystem* child : GetGameObject().GetComponentsInChildren<ParticleSystem>(false)) {
    // If the search also returns this system, the check keeps it from being handled twice;
    // Simulate would otherwise advance its clock double.
    if (child != this) {
      fn(*child);
    }
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (!p.playing_) {
      // Resuming from a pause keeps the clock, while a start from stopped begins at zero. Both
      // count as a play; calling Play on a running system does not.
      if (!p.paused_) {
        p.time_ = 0.0f;
      }
      ++p.playCount_;
      p.lingering_ = 0.0f;
    }
    p.playing_ = true;
    p.paused_ = false;
    p.alive_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& p) {
    p.playing_ = false;
    p.paused_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
      p.alive_ = false;
    }
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.playing_) {
      p.playing_ = false;
      p.paused_ = true;
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.alive_ = false; });
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
  ForEach(withChildren, [seconds](ParticleSystem& p) {
    p.alive_ = true;
    p.Advance(seconds);
  });
}

void ParticleSystem::Advance(float seconds) {
  time_ += seconds;
  if (loop_) {
    // Wraps instead of resetting, so the overshoot carries over: with a duration of 5, a time of
    // 5.2 becomes 0.2.
    time_ = std::fmod(time_, duration_);
    return;
  }
  // With duration 5 and lifetime 5, emission ends at 5 but the system keeps playing until 10, then
  // its clock is set back to 5.
  if (time_ >= duration_ + startLifetime_) {
    time_ = duration_;
    playing_ = false;
    alive_ = false;
  }
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_ && !playing_) {
    Play(false);
  }
}

void ParticleSystem::Update() {
  if (playing_) {
    Advance(Time::DeltaTime());
  } else if (alive_ && !paused_) {
    // Stopped while emitting: the last particles fade out over their lifetime.
    lingering_ += Time::DeltaTime();
    if (lingering_ >= startLifetime_) {
      alive_ = false;
      lingering_ = 0.0f;
    }
  }
}

}  // namespace engine
