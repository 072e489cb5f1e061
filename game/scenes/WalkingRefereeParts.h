#pragma once

#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The walking referees' kit in the fight scene: each walking referee walks, wanders and reacts
// to the ring's zones; under "AI_Paths" (shown by the director at the first bell) lie the four
// path points at the ring's corners, the direction zones, and each walking referee's own four
// blocking cubes, one on each path point.
class WalkingRefereeParts {
 public:
  // Half the side of the square the path points stand on; each cube's side.
  static constexpr float PathHalfSide = 3.0f;
  static constexpr float CubeSide = 1.0f;
  // The walker's layer meets only the zones' and the cubes'; the zones and path points meet
  // only the walker, so the fighters never touch them; the cubes meet everyone.
  static constexpr int WalkerLayer = 12;
  static constexpr int ZoneLayer = 13;
  static constexpr int CubeLayer = 14;

  struct Scene {
    std::vector<engine::GameObject*> walkers;  // Ref_AI, Ref_AI_Brawling, Ref_AI_Xmas
    engine::GameObject* aiPaths;
    float ringHalfSize;
    float standingRootHeight;  // the referee's root above the ring floor
  };
  static void Build(const Scene& s);
};

}  // namespace game
