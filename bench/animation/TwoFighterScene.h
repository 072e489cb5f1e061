#pragma once

// The two-fighter scene of the animation bench and the determinism check: two fighters'
// animators, bodies, hit boxes and a ring zone, stepped as the fight scene steps them (one fixed
// physics step and one animation update per 0.02 s frame), with an exchange of strikes and hit
// reactions chosen from the engine's random source.
#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace engine::bench {

struct Fighter {
  GameObject* root = nullptr;
  Animator* animator = nullptr;
};

class TwoFighterScene {
 public:
  // Builds the scene into the current engine; false (with `error`) when the controller fails.
  bool Build(std::string& error);
  // Sets the fighters' inputs for frame `frame` (call before stepping it): strikes, reactions,
  // the guard and a step in or out, drawn from Random.
  void Drive(int frame);

  Fighter player;
  Fighter opponent;
};

// FNV-1a hash of what the fighters show: every transform under both fighters, each animator
// layer's state and time, the events taken and the contacts seen so far.
class SceneHash {
 public:
  void Add(const TwoFighterScene& scene);
  std::uint64_t Value() const { return hash_; }

 private:
  void Bytes(const void* data, std::size_t size);
  void Text(const std::string& text);
  void Float(float value);
  void Int(std::int64_t value);
  void Tree(const Transform& transform);

  std::uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace engine::bench
