/*
 * Steps the physics of the current engine and answers ray and overlap queries. Colliders and
 * bodies register here, and the first registration also makes sure the step is hooked into the
 * frame. Simulate moves the bodies, pushes overlapping solids apart, collects the touching pairs,
 * compares them with the previous step's and then sends exit, enter and stay calls. Queries do not
 * use that contact list: they test each registered collider's current shape. Pairs are keyed by
 * registration sequence, and several binary searches depend on lists staying in that order.
 */
#include "engine/physics/Physics.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <array>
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

// A touching pair, keyed by its colliders' sequences (smaller first); `trigger` tells whether it
// is a trigger contact.
struct Contact {
  std::pair<std::uint64_t, std::uint64_t> key;
  bool trigger;
};

// The contact of this key in a sorted list, or null.
const Contact* FindContact(const std::vector<Contact>& contacts, const std::pair<std::uint64_t, std::uint64_t>& key) {
  // The binary search needs the list sorted by key, as Simulate leaves it.
  auto it =
      std::lower_bound(contacts.begin(), contacts.end(), key,
                       [](const Contact& c, const std::pair<std::uint64_t, std::uint64_t>& k) { return c.key < k; });
  return it != contacts.end() && it->key == key ? &*it : nullptr;
}

// The pointers are not owned: a collider has to leave through RemoveCollider before it dies, which
// its destructor sees to.
struct World {
  std::vector<Collider*> colliders;  // in registration order
  std::vector<Rigidbody*> bodies;
  // Touching pairs from the last step, sorted by their colliders' sequences (smaller first).
  std::vector<Contact> contacts;
  // Counts up and is not reset when colliders leave, so a number is not handed out twice in one
  // world.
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
    // Building this object is what puts the step into the frame.
    Engine::AddPhaseHook(FramePhase::Physics, [] { Physics::Simulate(Time::FixedDeltaTime()); });
  }
  Vector3 gravity = kDefaultGravity;
};

// Null without an engine. AddCollider and AddRigidbody call this for its side effect alone, so
// that the step is hooked up as soon as there is something to simulate.
PhysicsPhase* EnsurePhase() {
  return Engine::HasCurrent() ? &Engine::Current().Service<PhysicsPhase>() : nullptr;
}

// Layer 3 passes a mask of 8, since 1 << 3 is 8. An object whose layer is out of range fails every
// mask, even -1, and the range test also keeps the shift defined.
bool InMask(const Collider& collider, int layerMask) {
  const int layer = collider.GetGameObject().Layer();
  if (layer < 0 || layer > 31) return false;
  return (static_cast<std::uint32_t>(layerMask) & (1u << static_cast<unsigned>(layer))) != 0;
}

// The boxes must meet on all three axes. The comparisons include equality, so boxes that share
// just a face count as touching.
bool BoundsTouch(const ColliderShape& a, const ColliderShape& b) {
  return a.boundsMin.x <= b.boundsMax.x && b.boundsMin.x <= a.boundsMax.x && a.boundsMin.y <= b.boundsMax.y &&
         b.boundsMin.y <= a.boundsMax.y && a.boundsMin.z <= b.boundsMax.z && b.boundsMin.z <= a.boundsMax.z;
}

// Mixed pairs go to ShapeMath in the order sphere, capsule, box, whichever way round they arrive,
// so swapping a and b calls the same overload. A new shape kind needs a case here, in RayShape and
// in Sink.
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
  // A handler run by the first send may destroy either collider or the body's object, so all are
  // held through Ref and looked up again before the second send.
  Ref<Collider> selfRef(&self);
  Ref<Collider> otherRef(&other);
  GameObject& own = self.GetGameObject();
  Rigidbody* body = self.AttachedRigidbody();
  // Left null when the body sits on the collider's own object, which would otherwise get the same
  // call twice.
  Ref<GameObject> bodyObject(body && &body->GetGameObject() != &own ? &body->GetGameObject() : nullptr);
  Engine::SendContact(own, kind, other);
  if (GameObject* target = bodyObject.Get(); target && selfRef.Get() && otherRef.Get()) {
    Engine::SendContact(*target, kind, *otherRef.Get());
  }
}

// Solid shapes of moving bodies that sink into other solid colliders are pushed back out,
// leaving this much overlap so that resting contacts keep touching from step to step.
constexpr float kContactSkin = 1e-3f;

// The normal in the result is the direction that moves `core` out of `other`; ResolvePenetrations
// adds it to the push unnegated.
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
  // Keeps plain pointers taken from the list as it is now, so a lookup must not outlive a change
  // to the bodies.
  explicit BodyLookup(const std::vector<Rigidbody*>& bodies) {
    objects_.reserve(bodies.size());
    for (Rigidbody* body : bodies) objects_.push_back({&body->GetTransform(), body});
  }
  Rigidbody* Of(const Collider& collider) const {
    // The outer loop climbs from the collider's own transform, so the nearest object with a body
    // wins; among bodies on one object the first registered wins.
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

// One registered collider in a step: its body, its shape in the world and its layer's bits.
struct Entry {
  Collider* collider;
  Rigidbody* body;
  ColliderShape shape;
  std::uint32_t layerBit;  // 0 for a layer outside 0 to 31
  std::uint32_t ignored;   // the layers this one does not touch
};

// Pushes moving bodies out of solid colliders; returns the bodies it pushed.
std::vector<Rigidbody*> ResolvePenetrations(const std::vector<Entry>& entries) {
  struct Solid {
    Collider* collider;
    Rigidbody* body;
    ColliderShape shape;
  };
  std::vector<Solid> solids;
  for (const Entry& entry : entries) {
    // Triggers neither push nor get pushed.
    if (!entry.collider->IsTrigger()) solids.push_back({entry.collider, entry.body, entry.shape});
  }
  struct Push {
    Rigidbody* body;
    Vector3 move;
    std::vector<Vector3> normals;
  };
  std::vector<Push> pushes;
  for (const Solid& mover : solids) {
    // Only spheres and capsules of non-kinematic bodies are moved; boxes take part as obstacles.
    if (!mover.body || mover.body->IsKinematic() || mover.shape.kind == ColliderShape::Kind::Box) continue;
    // A sphere is a capsule whose two ends coincide, so one Sink serves both kinds.
    const CapsuleShape core =
        mover.shape.kind == ColliderShape::Kind::Sphere
            ? CapsuleShape{mover.shape.sphere.center, mover.shape.sphere.center, mover.shape.sphere.radius}
            : mover.shape.capsule;
    for (const Solid& other : solids) {
      // Colliders of one body do not push each other. The mover has a body, so an obstacle without
      // one is not skipped here.
      if (other.collider == mover.collider || other.body == mover.body) continue;
      if (!BoundsTouch(mover.shape, other.shape)) continue;
      std::optional<PenetrationInfo> sink = Sink(core, other.shape);
      if (!sink || sink->depth <= kContactSkin) continue;
      // Between two non-kinematic bodies this one takes half; the other half is added when a
      // sphere or capsule of the other body has its turn as mover. Fixed and kinematic obstacles
      // do not give way, so the mover takes it all.
      const float share = other.body && !other.body->IsKinematic() ? 0.5f : 1.0f;
      auto it = std::find_if(pushes.begin(), pushes.end(), [&](const Push& p) { return p.body == mover.body; });
      if (it == pushes.end()) {
        pushes.push_back({mover.body, {}, {}});
        // The push_back may have moved the elements, so the iterator is taken anew.
        it = pushes.end() - 1;
      }
      // A depth of 0.011 moves the body 0.01 out of a fixed obstacle, or 0.005 when the push is
      // shared.
      it->move += sink->normal * ((sink->depth - kContactSkin) * share);
      it->normals.push_back(sink->normal);
    }
  }
  std::vector<Rigidbody*> pushed;
  for (const Push& push : pushes) {
    // Bodies move only after every pair has been measured, so all depths come from the same set of
    // poses and do not depend on the order of the solids.
    push.body->ResolveContact(push.move, push.normals);
    pushed.push_back(push.body);
  }
  return pushed;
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

// Without an engine this is the default gravity.
Vector3 Physics::Gravity() {
  const PhysicsPhase* phase = EnsurePhase();
  return phase ? phase->gravity : kDefaultGravity;
}

void Physics::SetGravity(Vector3 gravity) {
  // Without an engine there is nowhere to keep the value, and the call has no effect.
  if (PhysicsPhase* phase = EnsurePhase()) phase->gravity = gravity;
}

// The list and the sequence grow together, which keeps the colliders sorted by sequence;
// Simulate's lookup by sequence relies on it. The caller must store the returned number, because
// RemoveCollider reads it back through Sequence().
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
  // Dropping the pairs here is why a removed collider gets no exit call: the next step finds no
  // earlier contact to end. It also means the collider's sequence must not change before this
  // runs.
  std::erase_if(world.contacts,
                [sequence](const Contact& c) { return c.key.first == sequence || c.key.second == sequence; });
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

// Sets the bit in both layers' masks, so the rule is the same from either side and Simulate need
// check only one. A bad layer number is logged and changes nothing.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
    Log::Warning("Physics.IgnoreLayerCollision: layers {0} and {1}: a layer is 0 to 31", layer1, layer2);
    return;
  }
  World& world = TheWorld();
  const auto set = [&](int a, int b) {
    // Ignoring layers 2 and 5 sets bit 5 of entry 2 and bit 2 of entry 5.
    const std::uint32_t bit = 1u << static_cast<unsigned>(b);
    world.ignoredLayers[static_cast<std::size_t>(a)] = ignore ? world.ignoredLayers[static_cast<std::size_t>(a)] | bit
                                                              : world.ignoredLayers[static_cast<std::size_t>(a)] & ~bit;
  };
  set(layer1, layer2);
  set(layer2, layer1);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
  // The shift binds tighter than the &, so layer2's bit is moved to the lowest place and then
  // tested.
  return (TheWorld().ignoredLayers[static_cast<std::size_t>(layer1)] >> static_cast<unsigned>(layer2) & 1u) != 0;
}

// Compares the shapes alone; layers, trigger flags and ignored pairs play no part.
bool Physics::Overlaps(const Collider& a, const Collider& b) {
  return ShapesOverlap(a.WorldShape(), b.WorldShape());
}

void Physics::Simulate(float step) {
  World& world = TheWorld();
  const Vector3 gravity = Gravity();
  {
    // Works on a copy held through Ref, so a change to the body list during Integrate cannot upset
    // the loop, and a body destroyed meanwhile is skipped.
    const std::vector<Ref<Rigidbody>> bodies(world.bodies.begin(), world.bodies.end());
    for (const Ref<Rigidbody>& ref : bodies) {
      if (Rigidbody* body = ref.Get(); body && body->GetGameObject().ActiveInHierarchy()) {
        body->Integrate(step, gravity);
      }
    }
  }

  // Built after the bodies have moved, from the list as it stands then.
  const BodyLookup bodyOf(world.bodies);
  std::vector<Entry> entries;
  entries.reserve(world.colliders.size());
  for (Collider* collider : world.colliders) {
    const int layer = collider->GetGameObject().Layer();
    const bool valid = ValidLayer(layer);
    // Shapes are copied here, after integration, so they show the new poses. A layer outside 0 to
    // 31 gets zero for both masks and is therefore not ignored by any other layer.
    entries.push_back({collider, bodyOf.Of(*collider), collider->WorldShape(),
                       valid ? 1u << static_cast<unsigned>(layer) : 0u,
                       valid ? world.ignoredLayers[static_cast<std::size_t>(layer)] : 0u});
  }
  // With kinematic bodies only, nothing could be pushed, so the pass is skipped.
  if (std::any_of(world.bodies.begin(), world.bodies.end(), [](Rigidbody* body) { return !body->IsKinematic(); })) {
    const std::vector<Rigidbody*> pushed = ResolvePenetrations(entries);
    // The colliders under a pushed body moved with it: their shapes are taken again.
    for (Entry& entry : entries) {
      const Transform& t = entry.collider->GetTransform();
      if (std::any_of(pushed.begin(), pushed.end(),
                      [&t](Rigidbody* body) { return t.IsChildOf(body->GetTransform()); })) {
        // The entry holds a copy, which would otherwise still show the place before the push.
        entry.shape = entry.collider->WorldShape();
      }
    }
  }

  // In collider order, and colliders register in sequence order: the pairs come sorted.
  std::vector<Contact> touching;
  // Starting j after i visits each pair once.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& a = entries[i];
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      const Entry& b = entries[j];
      // At least one side needs a body, and two colliders of the same body make no contact.
      if (!a.body && !b.body) continue;
      if (a.body == b.body) continue;
      if ((a.ignored & b.layerBit) != 0) continue;
      const bool trigger = a.collider->IsTrigger() || b.collider->IsTrigger();
      // A solid contact needs a non-kinematic body on one side; a trigger contact is also made by
      // kinematic bodies.
      if (!trigger && !((a.body && !a.body->IsKinematic()) || (b.body && !b.body->IsKinematic()))) continue;
      // The cheap bounds test runs first and spares most distant pairs the exact one.
      if (!BoundsTouch(a.shape, b.shape) || !ShapesOverlap(a.shape, b.shape)) continue;
      const std::uint64_t sa = a.collider->Sequence();
      const std::uint64_t sb = b.collider->Sequence();
      touching.push_back({{std::min(sa, sb), std::max(sa, sb)}, trigger});
    }
  }
  // FindContact searches this list now and again as the earlier list in the next step.
  std::sort(touching.begin(), touching.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });
  // Finds a collider by binary search, as the entries follow the registration order; null if it is
  // not among them.
  const auto bySequence = [&entries](std::uint64_t sequence) -> Collider* {
    auto it = std::lower_bound(entries.begin(), entries.end(), sequence,
                               [](const Entry& e, std::uint64_t s) { return e.collider->Sequence() < s; });
    return it != entries.end() && it->collider->Sequence() == sequence ? it->collider : nullptr;
  };

  // Calls are gathered first and sent later, so they hold Refs: a handler may destroy a collider
  // that a later call names.
  struct Call {
    ContactKind kind;
    Ref<Collider> a;
    Ref<Collider> b;
  };
  std::vector<Call> exits;
  std::vector<Call> enters;
  std::vector<Call> stays;
  for (const Contact& before : world.contacts) {
    const Contact* now = FindContact(touching, before.key);
    // A pair that still touches but whose trigger state changed also ends: a solid contact turned
    // trigger gets CollisionExit here and TriggerEnter below, not a stay.
    if (now == nullptr || now->trigger != before.trigger) {
      exits.push_back({ExitKind(before.trigger), bySequence(before.key.first), bySequence(before.key.second)});
    }
  }
  for (const Contact& now : touching) {
    const Contact* before = FindContact(world.contacts, now.key);
    const Call call{
        before == nullptr || before->trigger != now.trigger ? EnterKind(now.trigger) : StayKind(now.trigger),
        bySequence(now.key.first), bySequence(now.key.second)};
    (before == nullptr || before->trigger != now.trigger ? enters : stays).push_back(call);
  }
  // Stored before any call goes out. A handler that disables a collider then removes its pairs
  // from the new list; stored afterwards, those pairs would come back.
  world.contacts = std::move(touching);

  // All exits go out before the enters, and those before the stays, each group in key order.
  for (const std::vector<Call>* calls : {&exits, &enters, &stays}) {
    for (const Call& call : *calls) {
      // Both sides are told, and both Refs are checked again before each, since the call just made
      // may have destroyed one of them.
      if (Collider* a = call.a.Get(); a && call.b.Get()) Deliver(call.kind, *a, *call.b.Get());
      if (Collider* b = call.b.Get(); b && call.a.Get()) Deliver(call.kind, *b, *call.a.Get());
    }
  }
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  const float length = direction.Magnitude();
  // Written as negated comparisons so that NaN is refused as well. A distance of 0 is allowed.
  if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return false;
  // With a unit direction, maxDistance and the hit distance are in world units however long the
  // caller's vector was.
  const Vector3 unit = direction / length;
  bool found = false;
  for (Collider* collider : TheWorld().colliders) {
    if (!InMask(*collider, layerMask)) continue;
    if (triggers == QueryTriggerInteraction::Ignore && collider->IsTrigger()) continue;
    auto candidate = RayShape(origin, unit, maxDistance, collider->WorldShape());
    // Keeps the nearest hit; at equal distance the collider registered earlier stays. `hit` is
    // written only on a find, so a miss leaves the caller's value alone.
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
  // The segment's own length is the limit, so nothing beyond `end` is hit. From x = 0 to x = 4 the
  // ray runs along x for 4 units.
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
  // A negative radius counts as 0. The probe's bounds stay unset, which is fine for ShapesOverlap
  // but rules out BoundsTouch.
  probe.sphere = {center, radius < 0.0f ? 0.0f : radius};
  // The result follows registration order, not distance.
  for (Collider* collider : TheWorld().colliders) {
    if (!InMask(*collider, layerMask)) continue;
    if (triggers == QueryTriggerInteraction::Ignore && collider->IsTrigger()) continue;
    if (ShapesOverlap(probe, collider->WorldShape())) out.push_back(collider);
  }
  return out;
}

// Tells only the side of `self`; for both sides, call it again with the colliders swapped.
void Physics::SendContact(ContactKind kind, Collider& self, Collider& other) {
  Deliver(kind, self, other);
}

}  // namespace engine
