/*
 * Prepares the ring for referees who walk by themselves. It first settles which physics layers
 * meet, then lays out the shared path points and direction zones, and last gives each walker his
 * components and his own cubes. Path points, cubes and the names in BlockAIPath::CubeNames go by
 * the same index, 0 to 3, so each Wonder gets two lists that match entry by entry.
 */
#include "game/scenes/WalkingRefereeParts.h"

#include <iterator>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/fight_controls/AIRefScript.h"
#include "game/fight_controls/BehaviourSetup.h"
#include "game/fight_controls/BlockAIPath.h"
#include "game/fight_controls/NavigationHandler.h"
#include "game/fight_controls/Wonder.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector3;

GameObject* Make(const std::string& name, GameObject* parent, Vector3 position = Vector3::Zero()) {
  GameObject* object = GameObject::Create(name);
  object->GetTransform().SetParent(&parent->GetTransform(), false);
  object->GetTransform().SetPosition(position);
  return object;
}

// As a trigger the box reports who enters it and pushes nobody away.
void Trigger(GameObject* object, Vector3 size) {
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(true);
}

}  // namespace

void WalkingRefereeParts::Build(const Scene& s) {
  // The loop includes the walkers' own layer, so two walkers pass through each other, and zones
  // ignore zones. The second test also parts zones from cubes. The cubes' pairs with the remaining
  // layers are left as they are.
  for (int layer = 0; layer < 32; ++layer) {
    if (layer != ZoneLayer && layer != CubeLayer) engine::Physics::IgnoreLayerCollision(WalkerLayer, layer);
    if (layer != WalkerLayer) engine::Physics::IgnoreLayerCollision(ZoneLayer, layer);
  }
  const float y = s.standingRootHeight;
  const float c = PathHalfSide;
  const float h = s.ringHalfSize;
  const float height = 2.2f;

  // The path points, round the ring from the corner on the right and far side.
  const Vector3 corners[] = {{c, y, c}, {-c, y, c}, {-c, y, -c}, {c, y, -c}};
  std::vector<engine::Ref<GameObject>> points;
  for (std::size_t i = 0; i < std::size(corners); ++i) {
    GameObject* point = Make("Path " + std::to_string(i), s.aiPaths, corners[i]);
    point->SetTag(std::string(Wonder::PathTag));
    point->SetLayer(ZoneLayer);
    auto* sphere = point->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.25f);
    sphere->SetIsTrigger(true);
    points.emplace_back(point);
  }

  // The direction zones: the middle square, and a strip along each side out to the ropes.
  GameObject* zones = Make("Zones", s.aiPaths);
  // With PathHalfSide at 3 the middle square reaches 2 from the centre. For a ring half size of 4,
  // say, each strip is 2 wide with its centre line at 3, so it runs from 2 to 4. The strips are as
  // long as the middle square's side, which leaves the corners, where the path points stand,
  // outside the zones.
  const float inner = c - 1.0f;          // half the middle square's side
  const float mid = (inner + h) / 2.0f;  // a strip's centre line
  const float width = h - inner;         // a strip's width
  struct Zone {
    const char* tag;
    Vector3 centre;
    Vector3 size;
  };
  const Zone layout[] = {{"AI_CENTER", {0.0f, y, 0.0f}, {2.0f * inner, height, 2.0f * inner}},
                         {"AI_LEFT", {-mid, y, 0.0f}, {width, height, 2.0f * inner}},
                         {"AI_RIGHT", {mid, y, 0.0f}, {width, height, 2.0f * inner}},
                         {"AI_FRONT", {0.0f, y, -mid}, {2.0f * inner, height, width}},
                         {"AI_BACK", {0.0f, y, mid}, {2.0f * inner, height, width}}};
  for (const Zone& zone : layout) {
    GameObject* object = Make(zone.tag, zones, zone.centre);
    object->SetTag(zone.tag);
    object->SetLayer(ZoneLayer);
    Trigger(object, zone.size);
  }

  for (GameObject* walker : s.walkers) {
    // The walker: a trigger body (a solid one would shove the fighters) on an agent.
    auto* body = walker->AddComponent<engine::SphereCollider>();
    body->SetRadius(0.4f);
    body->SetIsTrigger(true);
    walker->SetLayer(WalkerLayer);
    walker->AddComponent<engine::NavMeshAgent>();
    walker->AddComponent<NavigationHandler>();
    walker->AddComponent<BehaviourSetup>();
    auto* wonder = walker->AddComponent<Wonder>();
    walker->AddComponent<AIRefScript>()->aiAnim = walker->GetComponent<engine::Animator>();
    // The walkers share one set of path points; the cubes below are made anew for each, because a
    // cube refers to a single Wonder.
    wonder->aiPaths = points;

    // His own cubes, one on each path point.
    GameObject* cubes = Make(walker->Name() + " Cubes", s.aiPaths);
    for (std::size_t i = 0; i < points.size(); ++i) {
      GameObject* cube = Make(std::string(BlockAIPath::CubeNames[i]), cubes, corners[i]);
      cube->SetLayer(CubeLayer);
      Trigger(cube, Vector3(CubeSide, height, CubeSide));
      cube->AddComponent<BlockAIPath>()->refAI_WonderS = wonder;
      wonder->walls.emplace_back(cube);
    }
  }
}

}  // namespace game
