/*
 * Builds the solid geometry of the ring and the empty objects that mark places in the fight,
 * taking its sizes and positions from FightSceneValues. BuildRing hangs everything under one
 * "Ring" object and sizes the colliders so that the walls meet the floor's edges, then hands back
 * the objects and components that later wiring needs. BuildMarks puts its marks under one "Marks"
 * root at world positions. The two share no state and can run in either order.
 */
#include "game/scenes/FightRingParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/fight/MidPosition.h"
#include "game/scenes/FightSceneObjects.h"
#include "game/scenes/FightSceneValues.h"

namespace game {

using engine::GameObject;
using engine::Vector3;
using O = FightSceneObjects;

FightRingParts::Ring FightRingParts::BuildRing(const FightSceneValues& v) {
  GameObject* ring = O::Make("Ring");
  // The box is 1 thick and centred half of that below floorTop, so its upper face lies exactly at
  // floorTop: with 0 it spans -1 to 0.
  GameObject* floor = O::Make("RingFloor", ring, Vector3(0.0f, v.floorTop - 0.5f, 0.0f));
  floor->AddComponent<engine::BoxCollider>()->SetSize(Vector3(v.ringHalfSize * 2.0f, 1.0f, v.ringHalfSize * 2.0f));
  // The ropes: four solid walls along the floor's edges, so that a fighter pushed or walking
  // to the edge stays in the ring instead of stepping off the floor.
  for (int side = 0; side < 4; ++side) {
    // Sides 0 and 1 are the walls at +z and -z, which run along x; sides 2 and 3 stand at +x and
    // -x and run along z.
    const float sign = side % 2 == 0 ? 1.0f : -1.0f;
    const bool alongX = side < 2;
    // Half the thickness is added so that the inner face, not the centre, lies on the floor's
    // edge: 4 + 0.1 = 4.1, with the inner face at 4.0.
    const float offset = sign * (v.ringHalfSize + RopeThickness * 0.5f);
    GameObject* rope = O::Make("Ropes" + std::to_string(side), ring,
                               Vector3(alongX ? 0.0f : offset, v.floorTop + RopeHeight * 0.5f, alongX ? offset : 0.0f));
    // One thickness more at each end closes the corners: 8 + 0.4 = 8.4, as far as the outer faces
    // of the crossing walls.
    const float length = v.ringHalfSize * 2.0f + RopeThickness * 2.0f;
    rope->AddComponent<engine::BoxCollider>()->SetSize(
        Vector3(alongX ? length : RopeThickness, RopeHeight, alongX ? RopeThickness : length));
  }
  Ring r{};
  r.regularRing = O::Make("BoxingRing", ring);
  r.ringMesh = r.regularRing->AddComponent<engine::MeshRenderer>();
  r.brawlingRing = O::Hidden("BrawlingRing", ring);
  r.brawlingRing->AddComponent<engine::MeshRenderer>();
  r.middle = O::Make("RingMiddle", ring, Vector3(0.0f, v.standingRootHeight, 0.0f));
  auto* middleZone = r.middle->AddComponent<engine::BoxCollider>();
  middleZone->SetSize(Vector3(v.middleZoneHalfSize * 2.0f, 2.0f, v.middleZoneHalfSize * 2.0f));
  // As a trigger the zone detects fighters without blocking them; a solid box would fill the
  // middle of the ring.
  middleZone->SetIsTrigger(true);
  r.middleScript = r.middle->AddComponent<MidPosition>();
  return r;
}

FightRingParts::Marks FightRingParts::BuildMarks(const FightSceneValues& v) {
  Marks m{};
  m.root = O::Make("Marks");
  m.introPos = O::Place("IntroPosPlayer", m.root, v.introPosPlayer);
  for (std::size_t i = 0; i < v.greetPos.size(); ++i) {
    // The second spot is turned half round, so with the default places at z -0.6 and 0.6 the two
    // face each other.
    m.greetPos.emplace_back(O::Place("GreetPos" + std::to_string(i), m.root, v.greetPos[i], i == 1 ? 180.0f : 0.0f));
  }
  m.refBreakPos = O::Place("BetweenTheRoundsRefPos", m.root, v.betweenTheRoundsRefPos);
  m.refStartPos = O::Place("AIRefStartPos", m.root, v.aiRefStartPos);
  m.sitting1 = O::Place("Player1SittingPos", m.root, v.player1SittingPos, v.player1SittingYaw);
  m.sitting2 = O::Place("Player2SittingPos", m.root, v.player2SittingPos, v.player2SittingYaw);
  m.zirer1 = O::Place("Zirer1Pos", m.root, v.survivalPlayerPos);
  m.zirer2 = O::Place("Zirer2Pos", m.root, v.survivalOpponentPos, 180.0f);
  return m;
}

}  // namespace game
