#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ref.h"

namespace engine {

// While one lives, every Ref copied or assigned is noted; Apply() then points the noted
// references at the copies of the originals they named (used by Instantiate).
class CloneRemap {
 public:
  CloneRemap();
  ~CloneRemap();
  CloneRemap(const CloneRemap&) = delete;
  CloneRemap& operator=(const CloneRemap&) = delete;

  void Map(const Object& original, const Object& copy);
  void Apply();

  // While one lives, nothing is noted: the engine's own queues grow during a copy, and the
  // references they move are not part of the copied components.
  class Pause {
   public:
    Pause() : paused_(active_) { active_ = nullptr; }
    ~Pause() { active_ = paused_; }
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

   private:
    CloneRemap* paused_;
  };

  static CloneRemap* Active() { return active_; }
  void Track(RefBase* ref) { tracked_.insert(ref); }
  void Untrack(RefBase* ref) { tracked_.erase(ref); }

 private:
  static std::uint64_t Key(std::uint32_t slot, std::uint32_t generation) {
    return (static_cast<std::uint64_t>(slot) << 32) | generation;
  }
  static inline CloneRemap* active_ = nullptr;
  CloneRemap* previous_ = nullptr;
  std::unordered_set<RefBase*> tracked_;
  std::unordered_map<std::uint64_t, const Object*> map_;
};

}  // namespace engine
