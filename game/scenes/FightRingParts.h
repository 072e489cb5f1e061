#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace game {

class MidPosition;
struct FightSceneValues;

// The fight scene's ring and its spots: the solid floor whose top carries the fighters, the
// rope walls, the regular and brawling rings, the middle zone that counts the fighters inside,
// and the marks where the intro, the greeting, the breaks and the survival waves place people.
class FightRingParts {
 public:
  static constexpr float RopeHeight = 3.0f;
  static constexpr float RopeThickness = 0.2f;

  struct Ring {
    engine::GameObject* regularRing;
    engine::MeshRenderer* ringMesh;
    engine::GameObject* brawlingRing;
    engine::GameObject* middle;
    MidPosition* middleScript;
  };
  static Ring BuildRing(const FightSceneValues& v);

  struct Marks {
    engine::GameObject* root;  // "Marks", which also holds the knock-down's places
    engine::GameObject* introPos;
    std::vector<engine::Ref<engine::GameObject>> greetPos;
    engine::GameObject* refBreakPos;
    engine::GameObject* refStartPos;
    engine::GameObject* sitting1;
    engine::GameObject* sitting2;
    engine::GameObject* zirer1;
    engine::GameObject* zirer2;
  };
  static Marks BuildMarks(const FightSceneValues& v);
};

}  // namespace game
