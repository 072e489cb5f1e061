#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

enum class QueryTriggerInteraction { Collide, Ignore };

// The physics of the running engine: each fixed step (the physics phase) moves the rigid
// bodies, finds which colliders overlap and sends the contact calls; queries test rays, lines
// and spheres against the colliders.
//
// Moving bodies: a non-kinematic body's sphere and capsule colliders do not sink into other
// solid colliders (the floor, the ring posts, the other fighter): each step pushes them back out
// along the shortest way (half each between two moving bodies) and stops their motion into the
// surface. There is no bounce, friction or turning.
//
// Contacts: a pair counts only when at least one side belongs to a rigid body, and never when
// both belong to the same body. A pair with a trigger gets OnTriggerEnter/Stay/Exit; a pair of
// solid colliders gets OnCollisionEnter/Stay/Exit when one body is not kinematic (colliders
// are not pushed apart). Each side's object, and its body's object when that is another one,
// gets the call with the other collider. In one step exits go first, then entries, then stays,
// each in the order the colliders were enabled. Pairs of layers set apart with
// IgnoreLayerCollision never touch (layers 0 to 31; every pair meets by default).
class Physics {
 public:
  static constexpr int kAllLayers = -1;

  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);

  // One physics step of `step` seconds (the engine calls it each fixed step).
  static void Simulate(float step);

  // Hits the nearest collider whose layer is in layerMask and that the ray enters from outside.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int layerMask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  // The segment from start to end.
  static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = kAllLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  static bool Linecast(Vector3 start, Vector3 end, int layerMask = kAllLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  // Every collider touching the sphere, in the order they were enabled.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

  // Delivers one contact call to `self`'s object (and its body's object) as a step would,
  // without changing what the step tracks. For tests and tools.
  static void SendContact(ContactKind kind, Collider& self, Collider& other);

  // Colliders on these two layers (0 to 31; the same one twice for a layer with itself) no
  // longer touch, or touch again; other layers are refused with a warning.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Tests two colliders in their current world poses.
  static bool Overlaps(const Collider& a, const Collider& b);

  // Colliders and bodies taking part now.
  static std::size_t ColliderCount();
  static std::size_t ContactCount();

  // Registration by the components themselves.
  static std::uint64_t AddCollider(Collider& collider);
  static void RemoveCollider(Collider& collider);
  static void AddRigidbody(Rigidbody& body);
  static void RemoveRigidbody(Rigidbody& body);
};

}  // namespace engine
