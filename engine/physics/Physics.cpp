#include "engine/physics/Physics.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ShapeMath.h"

namespace engine {

namespace {

constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

struct World {
  std::vector<Collider*> colliders;  // in registration order
  std::vector<Rigidbody*> bodies;
  // Touching pairs from the last step, keyed by the colliders' sequences (smaller first);
  // the value tells whether the pair is a trigger contact.
  std::map<std::pair<std::uint64_t, std::uint64_t>, bool> contacts;
  std::uint64_t nextSequence = 1;
  // Bit b of ignoredLayers[a]: layers a and b do not touch.
  std::array<std::uint32_t, 32> ignoredLayers{};
};

bool ValidLayer(int layer) {
  return layer >= 0 && layer < 32;
}

// The colliders and bodies of the current engine.
World& TheWorld() {
  return Engine::CurrentService<World>();
}

// The physics of one engine: its step in the frame and its gravity.
struct PhysicsPhase {
  PhysicsPhase() {
    Engine::AddPhaseHook(FramePhase::Physics, [] { Physics::Simulate(Time::FixedDeltaTime()); });
  }
  Vector3 gravity = kDefaultGravity;
};

PhysicsPhase* EnsurePhase() {
  return Engine::HasCurrent() ? &Engine::Current().Service<PhysicsPhase>() : nullptr;
}

bool InMask(const Collider& collider, int layerMask) {
  const int layer = collider.GetGameObject().Layer();
  if (layer < 0 || layer > 31) return false;
  return (static_cast<std::uint32_t>(layerMask) & (1u << static_cast<unsigned>(layer))) != 0;
}

bool BoundsTouch(const ColliderShape& a, const ColliderShape& b) {
  return a.boundsMin.x <= b.boundsMax.x && b.boundsMin.x <= a.boundsMax.x && a.boundsMin.y <= b.boundsMax.y &&
         b.boundsMin.y <= a.boundsMax.y && a.boundsMin.z <= b.boundsMax.z && b.boundsMin.z <= a.boundsMax.z;
}

bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b) {
  using Kind = ColliderShape::Kind;
  switch (a.kind) {
    case Kind::Sphere:
      switch (b.kind) {
        case Kind::Sphere:
          return ShapeMath::Overlap(a.sphere, b.sphere);
        case Kind::Capsule:
          return ShapeMath::Overlap(a.sphere, b.capsule);
        case Kind::Box:
          return ShapeMath::Overlap(a.sphere, b.box);
      }
      break;
    case Kind::Capsule:
      switch (b.kind) {
        case Kind::Sphere:
          return ShapeMath::Overlap(b.sphere, a.capsule);
        case Kind::Capsule:
          return ShapeMath::Overlap(a.capsule, b.capsule);
        case Kind::Box:
          return ShapeMath::Overlap(a.capsule, b.box);
      }
      break;
    case Kind::Box:
      switch (b.kind) {
        case Kind::Sphere:
          return ShapeMath::Overlap(b.sphere, a.box);
        case Kind::Capsule:
          return ShapeMath::Overlap(b.capsule, a.box);
        case Kind::Box:
          return ShapeMath::Overlap(a.box, b.box);
      }
      break;
  }
  return false;
}

std::optional<RayHitInfo> RayShape(Vector3 origin, Vector3 direction, float maxDistance, const ColliderShape& shape) {
  switch (shape.kind) {
    case ColliderShape::Kind::Sphere:
      return ShapeMath::Raycast(origin, direction, maxDistance, shape.sphere);
    case ColliderShape::Kind::Capsule:
      return ShapeMath::Raycast(origin, direction, maxDistance, shape.capsule);
    case ColliderShape::Kind::Box:
      return ShapeMath::Raycast(origin, direction, maxDistance, shape.box);
  }
  return std::nullopt;
}

// Sends one contact call to the collider's object and to its body's object.
void Deliver(ContactKind kind, Collider& self, Collider& other) {
  Ref<Collider> selfRef(&self);
  Ref<Collider> otherRef(&other);
  GameObject& own = self.GetGameObject();
  Rigidbody* body = self.AttachedRigidbody();
  Ref<GameObject> bodyObject(body && &body->GetGameObject() != &own ? &body->GetGameObject() : nullptr);
  Engine::SendContact(own, kind, other);
  if (GameObject* target = bodyObject.Get(); target && selfRef.Get() && otherRef.Get()) {
    Engine::SendContact(*target, kind, *otherRef.Get());
  }
}

// Solid shapes of moving bodies that sink into other solid colliders are pushed back out,
// leaving this much overlap so that resting contacts keep touching from step to step.
constexpr float kContactSkin = 1e-3f;

std::optional<PenetrationInfo> Sink(const CapsuleShape& core, const ColliderShape& other) {
  switch (other.kind) {
    case ColliderShape::Kind::Sphere:
      return ShapeMath::Penetration(core, other.sphere);
    case ColliderShape::Kind::Capsule:
      return ShapeMath::Penetration(core, other.capsule);
    case ColliderShape::Kind::Box:
      return ShapeMath::Penetration(core, other.box);
  }
  return std::nullopt;
}

// A collider's body as `Collider::AttachedRigidbody` finds it (the first body on its object or
// the nearest ancestor), read from the registered bodies' objects instead of each ancestor's
// components: the step asks once for every collider.
class BodyLookup {
 public:
  explicit BodyLookup(const std::vector<Rigidbody*>& bodies) {
    objects_.reserve(bodies.size());
    for (Rigidbody* body : bodies) objects_.push_back({&body->GetTransform(), body});
  }
  Rigidbody* Of(const Collider& collider) const {
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
      for (const auto& [owner, body] : objects_) {
        if (owner == t) return body;
      }
    }
    return nullptr;
  }

 private:
  std::vector<std::pair<const Transform*, Rigidbody*>> objects_;
};

void ResolvePenetrations(const std::vector<Collider*>& colliders, const BodyLookup& bodyOf) {
  struct Solid {
    Collider* collider;
    Rigidbody* body;
    ColliderShape shape;
  };
  std::vector<Solid> solids;
  for (Collider* collider : colliders) {
    if (!collider->IsTrigger()) solids.push_back({collider, bodyOf.Of(*collider), collider->WorldShape()});
  }
  struct Push {
    Rigidbody* body;
    Vector3 move;
    std::vector<Vector3> normals;
  };
  std::vector<Push> pushes;
  for (const Solid& mover : solids) {
    if (!mover.body || mover.body->IsKinematic() || mover.shape.kind == ColliderShape::Kind::Box) continue;
    const CapsuleShape core =
        mover.shape.kind == ColliderShape::Kind::Sphere
            ? CapsuleShape{mover.shape.sphere.center, mover.shape.sphere.center, mover.shape.sphere.radius}
            : mover.shape.capsule;
    for (const Solid& other : solids) {
      if (other.collider == mover.collider || other.body == mover.body) continue;
      if (!BoundsTouch(mover.shape, other.shape)) continue;
      std::optional<PenetrationInfo> sink = Sink(core, other.shape);
      if (!sink || sink->depth <= kContactSkin) continue;
      const float share = other.body && !other.body->IsKinematic() ? 0.5f : 1.0f;
      auto it = std::find_if(pushes.begin(), pushes.end(), [&](const Push& p) { return p.body == mover.body; });
      if (it == pushes.end()) {
        pushes.push_back({mover.body, {}, {}});
        it = pushes.end() - 1;
      }
      it->move += sink->normal * ((sink->depth - kContactSkin) * share);
      it->normals.push_back(sink->normal);
    }
  }
  for (const Push& push : pushes) push.body->ResolveContact(push.move, push.normals);
}

ContactKind EnterKind(bool trigger) {
  return trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter;
}
ContactKind StayKind(bool trigger) {
  return trigger ? ContactKind::TriggerStay : ContactKind::CollisionStay;
}
ContactKind ExitKind(bool trigger) {
  return trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit;
}

}  // namespace

Vector3 Physics::Gravity() {
  const PhysicsPhase* phase = EnsurePhase();
  return phase ? phase->gravity : kDefaultGravity;
}

void Physics::SetGravity(Vector3 gravity) {
  if (PhysicsPhase* phase = EnsurePhase()) phase->gravity = gravity;
}

std::uint64_t Physics::AddCollider(Collider& collider) {
  EnsurePhase();
  World& world = TheWorld();
  world.colliders.push_back(&collider);
  return world.nextSequence++;
}

void Physics::RemoveCollider(Collider& collider) {
  World& world = TheWorld();
  world.colliders.erase(std::remove(world.colliders.begin(), world.colliders.end(), &collider), world.colliders.end());
  const std::uint64_t sequence = collider.Sequence();
  for (auto it = world.contacts.begin(); it != world.contacts.end();) {
    if (it->first.first == sequence || it->first.second == sequence) {
      it = world.contacts.erase(it);
    } else {
      ++it;
    }
  }
}

void Physics::AddRigidbody(Rigidbody& body) {
  EnsurePhase();
  TheWorld().bodies.push_back(&body);
}

void Physics::RemoveRigidbody(Rigidbody& body) {
  auto& bodies = TheWorld().bodies;
  bodies.erase(std::remove(bodies.begin(), bodies.end(), &body), bodies.end());
}

std::size_t Physics::ColliderCount() {
  return TheWorld().colliders.size();
}

std::size_t Physics::ContactCount() {
  return TheWorld().contacts.size();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
    Log::Warning("Physics.IgnoreLayerCollision: layers {0} and {1}: a layer is 0 to 31", layer1, layer2);
    return;
  }
  World& world = TheWorld();
  const auto set = [&](int a, int b) {
    const std::uint32_t bit = 1u << static_cast<unsigned>(b);
    world.ignoredLayers[static_cast<std::size_t>(a)] = ignore ? world.ignoredLayers[static_cast<std::size_t>(a)] | bit
                                                              : world.ignoredLayers[static_cast<std::size_t>(a)] & ~bit;
  };
  set(layer1, layer2);
  set(layer2, layer1);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
  return (TheWorld().ignoredLayers[static_cast<std::size_t>(layer1)] >> static_cast<unsigned>(layer2) & 1u) != 0;
}

bool Physics::Overlaps(const Collider& a, const Collider& b) {
  return ShapesOverlap(a.WorldShape(), b.WorldShape());
}

void Physics::Simulate(float step) {
  World& world = TheWorld();
  const Vector3 gravity = Gravity();
  {
    const std::vector<Ref<Rigidbody>> bodies(world.bodies.begin(), world.bodies.end());
    for (const Ref<Rigidbody>& ref : bodies) {
      if (Rigidbody* body = ref.Get(); body && body->GetGameObject().ActiveInHierarchy()) {
        body->Integrate(step, gravity);
      }
    }
  }

  const BodyLookup bodyOf(world.bodies);
  if (std::any_of(world.bodies.begin(), world.bodies.end(), [](Rigidbody* body) { return !body->IsKinematic(); })) {
    ResolvePenetrations(world.colliders, bodyOf);
  }

  struct Entry {
    Collider* collider;
    Rigidbody* body;
    ColliderShape shape;
    std::uint32_t layerBit;  // 0 for a layer outside 0 to 31
    std::uint32_t ignored;   // the layers this one does not touch
  };
  std::vector<Entry> entries;
  entries.reserve(world.colliders.size());
  for (Collider* collider : world.colliders) {
    const int layer = collider->GetGameObject().Layer();
    const bool valid = ValidLayer(layer);
    entries.push_back({collider, bodyOf.Of(*collider), collider->WorldShape(),
                       valid ? 1u << static_cast<unsigned>(layer) : 0u,
                       valid ? world.ignoredLayers[static_cast<std::size_t>(layer)] : 0u});
  }
  std::map<std::pair<std::uint64_t, std::uint64_t>, bool> touching;
  std::map<std::uint64_t, Collider*> bySequence;
  for (const Entry& entry : entries) bySequence[entry.collider->Sequence()] = entry.collider;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& a = entries[i];
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      const Entry& b = entries[j];
      if (!a.body && !b.body) continue;
      if (a.body == b.body) continue;
      if ((a.ignored & b.layerBit) != 0) continue;
      const bool trigger = a.collider->IsTrigger() || b.collider->IsTrigger();
      if (!trigger && !((a.body && !a.body->IsKinematic()) || (b.body && !b.body->IsKinematic()))) continue;
      if (!BoundsTouch(a.shape, b.shape) || !ShapesOverlap(a.shape, b.shape)) continue;
      const std::uint64_t sa = a.collider->Sequence();
      const std::uint64_t sb = b.collider->Sequence();
      touching[{std::min(sa, sb), std::max(sa, sb)}] = trigger;
    }
  }

  struct Call {
    ContactKind kind;
    Ref<Collider> a;
    Ref<Collider> b;
  };
  std::vector<Call> exits;
  std::vector<Call> enters;
  std::vector<Call> stays;
  for (const auto& [key, trigger] : world.contacts) {
    auto now = touching.find(key);
    if (now == touching.end() || now->second != trigger) {
      exits.push_back({ExitKind(trigger), bySequence[key.first], bySequence[key.second]});
    }
  }
  for (const auto& [key, trigger] : touching) {
    auto before = world.contacts.find(key);
    if (before == world.contacts.end() || before->second != trigger) {
      enters.push_back({EnterKind(trigger), bySequence[key.first], bySequence[key.second]});
    } else {
      stays.push_back({StayKind(trigger), bySequence[key.first], bySequence[key.second]});
    }
  }
  world.contacts = std::move(touching);

  for (const std::vector<Call>* calls : {&exits, &enters, &stays}) {
    for (const Call& call : *calls) {
      if (Collider* a = call.a.Get(); a && call.b.Get()) Deliver(call.kind, *a, *call.b.Get());
      if (Collider* b = call.b.Get(); b && call.a.Get()) Deliver(call.kind, *b, *call.a.Get());
    }
  }
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  const float length = direction.Magnitude();
  if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return false;
  const Vector3 unit = direction / length;
  bool found = false;
  for (Collider* collider : TheWorld().colliders) {
    if (!InMask(*collider, layerMask)) continue;
    if (triggers == QueryTriggerInteraction::Ignore && collider->IsTrigger()) continue;
    auto candidate = RayShape(origin, unit, maxDistance, collider->WorldShape());
    if (!candidate || (found && candidate->distance >= hit.distance)) continue;
    found = true;
    hit.collider = collider;
    hit.point = candidate->point;
    hit.normal = candidate->normal;
    hit.distance = candidate->distance;
  }
  return found;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask, QueryTriggerInteraction triggers) {
  const Vector3 delta = end - start;
  const float length = delta.Magnitude();
  if (!(length > 0.0f)) return false;
  return Raycast(start, delta / length, hit, length, layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Linecast(start, end, hit, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  ColliderShape probe;
  probe.kind = ColliderShape::Kind::Sphere;
  probe.sphere = {center, radius < 0.0f ? 0.0f : radius};
  for (Collider* collider : TheWorld().colliders) {
    if (!InMask(*collider, layerMask)) continue;
    if (triggers == QueryTriggerInteraction::Ignore && collider->IsTrigger()) continue;
    if (ShapesOverlap(probe, collider->WorldShape())) out.push_back(collider);
  }
  return out;
}

void Physics::SendContact(ContactKind kind, Collider& self, Collider& other) {
  Deliver(kind, self, other);
}

}  // namespace engine
