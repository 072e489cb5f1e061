/*
 * Drives physics through engine frames and checks the contact calls, body motion and query hits
 * that come out, along with the world shapes and bodies that colliders keep between reads. The
 * fixture's Object helper gives each object a ContactLog, whose handlers add one line per call to
 * a shared list. The fixture's Step runs one fixed step and returns only that step's lines, so
 * tests change the scene and then compare a list, often in exact order. Two tests make long runs
 * of seeded random changes and compare kept values with fresh ones. The engine tests check that
 * worlds do not mix.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// One list for all logs, so that the order of calls across different objects can be checked. It
// outlives each test and is cleared in SetUp.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Notes every contact call as "<own object>.<Call>(<other tag>/<other object>)".
class ContactLog : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(Collider& other) override { Note("CollisionEnter", other); }
  void OnCollisionStay(Collider& other) override { Note("CollisionStay", other); }
  void OnCollisionExit(Collider& other) override { Note("CollisionExit", other); }

 private:
  void Note(const char* call, Collider& other) {
    Calls().push_back(GetGameObject().Name() + "." + call + "(" + other.GetGameObject().Tag() + "/" +
                      other.GetGameObject().Name() + ")");
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override { Calls().clear(); }

  // One frame of exactly one fixed step.
  std::vector<std::string> Step() {
    // The frame is as long as the fixed step. Engine.Step called directly leaves its lines in the
    // list, and they would appear in the next result of this helper.
    engine.Step(0.02f);
    std::vector<std::string> out;
    out.swap(Calls());
    return out;
  }

  GameObject* Object(const std::string& name, Vector3 position, const std::string& tag = "Untagged") {
    GameObject* object = GameObject::Create(name);
    object->SetTag(tag);
    object->GetTransform().SetPosition(position);
    // Added before the caller adds a body, a collider or another handler, so the log is the first
    // of the object's own handlers to hear a contact.
    object->AddComponent<ContactLog>();
    return object;
  }

  Engine engine;
};

TEST_F(PhysicsTest, TriggerEntersStaysAndExitsWithTheOtherCollidersTagAndName) {
  GameObject* hand = Object("Hand", {0, 1, 0});
  auto* handBody = hand->AddComponent<Rigidbody>();
  handBody->SetIsKinematic(true);
  auto* handCollider = hand->AddComponent<SphereCollider>();
  // The hand's radius of 0.1 and the capsule's 0.3 make them touch when their centres are less
  // than 0.4 apart. With the body at z = 2, a hand at 1.65 is 0.35 away and touches; at 1.5 it is
  // 0.5 away and has left.
  handCollider->SetRadius(0.1f);
  handCollider->SetIsTrigger(true);
  GameObject* body = Object("Body", {0, 1, 2}, "BodyP2");
  auto* capsule = body->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.3f);

  EXPECT_TRUE(Step().empty());
  hand->GetTransform().SetPosition({0, 1, 1.65f});
  // The hand hears first because its collider was enabled first. Each side is told about the
  // other, which is why the tags differ.
  EXPECT_EQ(Step(), (std::vector<std::string>{"Hand.TriggerEnter(BodyP2/Body)", "Body.TriggerEnter(Untagged/Hand)"}));
  EXPECT_EQ(Step(), (std::vector<std::string>{"Hand.TriggerStay(BodyP2/Body)", "Body.TriggerStay(Untagged/Hand)"}));
  hand->GetTransform().SetPosition({0, 1, 1.5f});
  EXPECT_EQ(Step(), (std::vector<std::string>{"Hand.TriggerExit(BodyP2/Body)", "Body.TriggerExit(Untagged/Hand)"}));
  EXPECT_TRUE(Step().empty());
}

TEST_F(PhysicsTest, HiddenColliderLeavesSilentlyAndEntersAgainWhenShown) {
  GameObject* zone = Object("Middle", {0, 0, 0});
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize({4, 2, 4});
  box->SetIsTrigger(true);
  GameObject* fighter = Object("Fighter", {0.5f, 0, 0}, "Player1");
  fighter->AddComponent<Rigidbody>()->SetIsKinematic(true);
  fighter->AddComponent<CapsuleCollider>();

  // One enter call for each of the two sides.
  EXPECT_EQ(Step().size(), 2u);
  zone->SetActive(false);
  EXPECT_TRUE(Step().empty()) << "no exit for a hidden zone";
  EXPECT_EQ(Physics::ContactCount(), 0u);
  zone->SetActive(true);
  // Shown again, the zone counts as enabled after the fighter, so the fighter hears first.
  EXPECT_EQ(Step(), (std::vector<std::string>{"Fighter.TriggerEnter(Untagged/Middle)",
                                              "Middle.TriggerEnter(Player1/Fighter)"}));

  // Turning off the collider alone acts like hiding its object: the contact is dropped with no
  // exit, so the two sides can enter again later.
  box->SetEnabled(false);
  EXPECT_TRUE(Step().empty());
  box->SetEnabled(true);
  EXPECT_EQ(Step().size(), 2u) << "a re-enabled collider enters again";
}

TEST_F(PhysicsTest, PairRulesFollowTheBodies) {
  // Two static triggers overlapping: nothing (no body on either side).
  GameObject* zoneA = Object("ZoneA", {0, 0, 0});
  zoneA->AddComponent<BoxCollider>()->SetIsTrigger(true);
  GameObject* zoneB = Object("ZoneB", {0.5f, 0, 0});
  zoneB->AddComponent<BoxCollider>()->SetIsTrigger(true);
  // A fighter whose hand hitbox overlaps its own body: same body, nothing.
  GameObject* fighter = Object("Fighter", {10, 0, 0}, "BodyP1");
  fighter->AddComponent<Rigidbody>()->SetIsKinematic(true);
  fighter->AddComponent<CapsuleCollider>();
  GameObject* hand = Object("Hand", {10, 0.5f, 0});
  // With `true` the hand keeps its world position at x = 10. Were that position taken as local,
  // the hand would land at x = 20, inside the post placed below, and the empty result would fail.
  hand->GetTransform().SetParent(&fighter->GetTransform(), true);
  hand->AddComponent<SphereCollider>()->SetIsTrigger(true);
  // A kinematic solid body against a static solid: no collision calls.
  GameObject* post = Object("Post", {20, 0, 0});
  post->AddComponent<BoxCollider>();
  GameObject* pusher = Object("Pusher", {20.5f, 0, 0});
  pusher->AddComponent<Rigidbody>()->SetIsKinematic(true);
  pusher->AddComponent<SphereCollider>();
  EXPECT_TRUE(Step().empty());

  // A moving (non-kinematic) body against the static post: collision calls.
  auto* body = pusher->GetComponent<Rigidbody>();
  // Nothing else about the pair changes, so the calls below come from this flag. Gravity is turned
  // off to keep the pusher beside the post.
  body->SetIsKinematic(false);
  body->SetUseGravity(false);
  EXPECT_EQ(Step(),
            (std::vector<std::string>{"Post.CollisionEnter(Untagged/Pusher)", "Pusher.CollisionEnter(Untagged/Post)"}));
  // A stay call in the second step shows that being pushed out of the post leaves the pusher in
  // touch with it.
  EXPECT_EQ(Step(),
            (std::vector<std::string>{"Post.CollisionStay(Untagged/Pusher)", "Pusher.CollisionStay(Untagged/Post)"}));
}

// In a step each collider belongs to the nearest body up its parents, as AttachedRigidbody says:
// colliders of one body never touch, those of different bodies do, however deep they sit.
TEST_F(PhysicsTest, EachColliderBelongsToTheNearestBodyUpItsParents) {
  std::vector<GameObject*> chain;
  for (const char* name : {"Root", "Arm", "Hand", "Finger", "Nail"}) {
    GameObject* part = Object(name, {0, 0, 0});
    // The parts all sit at the origin, so each pair overlaps and only the body rule can keep two
    // of them apart.
    if (!chain.empty()) part->GetTransform().SetParent(&chain.back()->GetTransform(), false);
    part->AddComponent<SphereCollider>()->SetIsTrigger(true);
    chain.push_back(part);
  }
  // Bodies added leaf first, so that registration order differs from the hierarchy's.
  chain[3]->AddComponent<Rigidbody>()->SetIsKinematic(true);  // Finger and Nail
  chain[2]->AddComponent<Rigidbody>()->SetIsKinematic(true);  // Hand
  chain[0]->AddComponent<Rigidbody>()->SetIsKinematic(true);  // Root and Arm
  // For each part, the index in `chain` of the object whose body it belongs to: Arm (1) maps to
  // Root (0), and Nail (4) maps to Finger (3). Five colliders make 10 pairs, and the two pairs
  // that share a body, Root-Arm and Finger-Nail, leave 8.
  const std::vector<int> bodyOf = {0, 0, 2, 3, 3};
  for (std::size_t i = 0; i < chain.size(); ++i) {
    EXPECT_EQ(chain[static_cast<std::size_t>(bodyOf[i])]->GetComponent<Rigidbody>(),
              chain[i]->GetComponent<Collider>()->AttachedRigidbody())
        << chain[i]->Name();
  }
  (void)Step();
  // Pairs across bodies: Root-Hand, Root-Finger, Root-Nail, Arm-Hand, Arm-Finger, Arm-Nail,
  // Hand-Finger, Hand-Nail.
  EXPECT_EQ(8u, Physics::ContactCount());
}

TEST_F(PhysicsTest, TurningATouchingColliderIntoATriggerSwapsTheKindOfContact) {
  GameObject* fighter = Object("Fighter", {0, 0, 0});
  auto* body = fighter->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  auto* capsule = fighter->AddComponent<CapsuleCollider>();
  GameObject* other = Object("Other", {0.5f, 0, 0});
  other->AddComponent<Rigidbody>()->SetIsKinematic(true);
  other->AddComponent<CapsuleCollider>();
  // Solid pair: the moving body is pushed out but keeps touching.
  EXPECT_EQ(Step(), (std::vector<std::string>{"Fighter.CollisionEnter(Untagged/Other)",
                                              "Other.CollisionEnter(Untagged/Fighter)"}));
  // The colliders still overlap, but a contact has one kind for its whole life. The step therefore
  // ends the collision for both sides and only then begins the trigger contact, so handlers see
  // the exit before the enter.
  capsule->SetIsTrigger(true);
  EXPECT_EQ(Step(),
            (std::vector<std::string>{"Fighter.CollisionExit(Untagged/Other)", "Other.CollisionExit(Untagged/Fighter)",
                                      "Fighter.TriggerEnter(Untagged/Other)", "Other.TriggerEnter(Untagged/Fighter)"}));
}

// Layers set apart never touch, whichever side carries the body; a layer set apart from itself
// keeps its own colliders apart; setting them back lets them meet again.
TEST_F(PhysicsTest, IgnoredLayerPairsNeverTouch) {
  GameObject* walker = Object("Walker", {0, 0, 0});
  walker->SetLayer(12);
  walker->AddComponent<Rigidbody>()->SetIsKinematic(true);
  walker->AddComponent<SphereCollider>()->SetIsTrigger(true);
  GameObject* zone = Object("Zone", {0.9f, 0, 0});  // out of the fighter's reach
  zone->SetLayer(13);
  zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
  GameObject* fighter = Object("Fighter", {-0.5f, 0, 0});
  fighter->AddComponent<Rigidbody>()->SetIsKinematic(true);
  fighter->AddComponent<SphereCollider>();

  // The fighter is on layer 0, having been given no other. A pair of layers has no order: it is
  // set here as 12 and 0 and read back as 0 and 12.
  Physics::IgnoreLayerCollision(12, 0);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 12));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(12, 13));
  EXPECT_EQ(Step(),
            (std::vector<std::string>{"Walker.TriggerEnter(Untagged/Zone)", "Zone.TriggerEnter(Untagged/Walker)"}));
  // Setting the layers apart during a contact ends it with exit calls, unlike hiding or disabling
  // a collider, which drops the contact silently.
  Physics::IgnoreLayerCollision(13, 12);
  EXPECT_EQ(Step(),
            (std::vector<std::string>{"Walker.TriggerExit(Untagged/Zone)", "Zone.TriggerExit(Untagged/Walker)"}));
  // The third argument lifts the rule for this pair only. The walker now meets the fighter, while
  // the zone on layer 13 stays apart from it.
  Physics::IgnoreLayerCollision(12, 0, false);
  EXPECT_EQ(Step(), (std::vector<std::string>{"Walker.TriggerEnter(Untagged/Fighter)",
                                              "Fighter.TriggerEnter(Untagged/Walker)"}));
  // Both objects are now on layer 12, so it takes the rule of a layer with itself to part them.
  fighter->SetLayer(12);
  Physics::IgnoreLayerCollision(12, 12);
  EXPECT_EQ(Step(),
            (std::vector<std::string>{"Walker.TriggerExit(Untagged/Fighter)", "Fighter.TriggerExit(Untagged/Walker)"}));
  LogCapture log;
  // Layers run from 0 to 31. Setting a pair outside that range logs a warning, and asking about
  // one answers false.
  Physics::IgnoreLayerCollision(32, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "0 to 31"));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 0));
}

TEST_F(PhysicsTest, ChildColliderContactsAlsoReachTheBodyObject) {
  GameObject* fighter = Object("Fighter", {0, 0, 0});
  fighter->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* hand = Object("Hand", {0, 0, 0});
  hand->GetTransform().SetParent(&fighter->GetTransform(), true);
  hand->AddComponent<SphereCollider>()->SetIsTrigger(true);
  GameObject* target = Object("Target", {0.5f, 0, 0}, "BodyP2");
  target->AddComponent<SphereCollider>();
  // The object with the collider hears first, then the object with its body, then the other side.
  // The target is told of the hand, whose collider it touched, and not of the fighter.
  EXPECT_EQ(Step(), (std::vector<std::string>{"Hand.TriggerEnter(BodyP2/Target)", "Fighter.TriggerEnter(BodyP2/Target)",
                                              "Target.TriggerEnter(Untagged/Hand)"}));
}

TEST_F(PhysicsTest, ContactsReachDisabledComponentsOfActiveObjects) {
  GameObject* zone = Object("Zone", {0, 0, 0});
  zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
  // Disabling a component does not silence its contact calls while its object stays active.
  zone->GetComponent<ContactLog>()->SetEnabled(false);
  GameObject* walker = Object("Walker", {0, 0, 0});
  walker->AddComponent<Rigidbody>()->SetUseGravity(false);
  walker->AddComponent<SphereCollider>();
  const auto calls = Step();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Zone.TriggerEnter(Untagged/Walker)"), calls.end());
}

TEST_F(PhysicsTest, RadiusAndCentreSetAtRunTimeMoveTheContact) {
  GameObject* hand = Object("Hand", {0, 1, 0});
  hand->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* hit = hand->AddComponent<CapsuleCollider>();
  hit->SetIsTrigger(true);
  // At this radius and the target's 0.2 the two reach 0.3, while their centres are 1 apart.
  hit->SetRadius(0.1f);
  hit->SetHeight(0.2f);
  GameObject* target = Object("Target", {0, 1, 1}, "BodyP2");
  target->AddComponent<SphereCollider>()->SetRadius(0.2f);
  EXPECT_TRUE(Step().empty());
  // Only the collider's centre moves, not its object. It is now 0.25 from the target, within the
  // reach of 0.3, so the contact begins.
  hit->SetCenter({0, 0, 0.75f});
  EXPECT_EQ(Step().size(), 2u);
  EXPECT_EQ(Step().size(), 2u);  // stays
  hit->SetCenter({0, 0, 0});
  hit->SetRadius(0.75f);
  EXPECT_EQ(Step(), (std::vector<std::string>{"Hand.TriggerExit(BodyP2/Target)", "Target.TriggerExit(Untagged/Hand)"}))
      << "a capsule no longer than its width is a sphere: 0.75 + 0.2 falls short of 1";
  EXPECT_EQ(Physics::ContactCount(), 0u);
}

bool SameVector(Vector3 a, Vector3 b) {
  // Compared exactly: with a tolerance, a kept shape that is slightly out of date would pass as
  // equal.
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool SameShape(const ColliderShape& a, const ColliderShape& b) {
  // The kind and the bounds hold for any shape. After that only the member that belongs to the
  // kind is compared, since the others say nothing about this collider.
  if (a.kind != b.kind || !SameVector(a.boundsMin, b.boundsMin) || !SameVector(a.boundsMax, b.boundsMax)) return false;
  switch (a.kind) {
    case ColliderShape::Kind::Sphere:
      return SameVector(a.sphere.center, b.sphere.center) && a.sphere.radius == b.sphere.radius;
    case ColliderShape::Kind::Capsule:
      return SameVector(a.capsule.a, b.capsule.a) && SameVector(a.capsule.b, b.capsule.b) &&
             a.capsule.radius == b.capsule.radius;
    case ColliderShape::Kind::Box:
      return SameVector(a.box.center, b.box.center) && SameVector(a.box.halfExtents, b.box.halfExtents) &&
             SameVector(a.box.axes[0], b.box.axes[0]) && SameVector(a.box.axes[1], b.box.axes[1]) &&
             SameVector(a.box.axes[2], b.box.axes[2]);
  }
  return false;
}

// A collider's kept world shape is, bit for bit, the one composed afresh: after moves, turns and
// scales of its object or of any object above it, re-parenting, its own values set, and copies.
TEST_F(PhysicsTest, KeptWorldShapesEqualFreshlyComposedOnes) {
  // Objects 1, 4 and 6 get no collider. They take part as parents and children, so a change to a
  // plain object above a collider is covered too.
  std::vector<GameObject*> objects;
  for (int i = 0; i < 9; ++i) objects.push_back(GameObject::Create("O" + std::to_string(i)));
  objects[0]->AddComponent<BoxCollider>();
  objects[2]->AddComponent<SphereCollider>();
  objects[3]->AddComponent<CapsuleCollider>();
  objects[5]->AddComponent<BoxCollider>()->SetCenter({0, 1, 0});
  objects[7]->AddComponent<CapsuleCollider>()->SetDirection(2);
  objects[8]->AddComponent<SphereCollider>();
  unsigned seed = 3;
  // A fixed seed gives the same sequence on each run, so a failure reported at some step can be
  // repeated. The unsigned arithmetic may wrap, and the upper bits are used because the low bits
  // of such a generator repeat quickly. The result lies from 0 to n - 1.
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % n);
  };
  auto pick = [&]() { return objects[static_cast<std::size_t>(next(static_cast<unsigned>(objects.size())))]; };
  // From -2 to 2 in quarters: 0 gives -2, 8 gives 0 and 16 gives 2.
  auto value = [&]() { return static_cast<float>(next(17)) * 0.25f - 2.0f; };
  auto vector = [&]() { return Vector3{value(), value(), value()}; };
  for (int step = 0; step < 500; ++step) {
    GameObject* object = pick();
    Transform& t = object->GetTransform();
    switch (next(9)) {
      case 0:
        t.SetLocalPosition(vector());
        break;
      case 1:
        t.SetLocalRotation(Quaternion::Euler(vector() * 20.0f));
        break;
      case 2:
        // The scales differ by axis and are never zero: x is 1, 1.5 or 2, y is 1, and z is 0.5 or
        // 1.5.
        t.SetLocalScale({1.0f + 0.5f * static_cast<float>(next(3)), 1.0f, 0.5f + static_cast<float>(next(2))});
        break;
      case 3: {
        LogCapture quiet;  // a parent inside the object's own subtree is refused
        // One time in four the object is moved to the top level. The second argument varies as
        // well, so the object is re-parented both with its world position kept and without.
        t.SetParent(next(4) == 0 ? nullptr : &pick()->GetTransform(), next(2) == 0);
        break;
      }
      case 4:
        if (auto* collider = object->GetComponent<Collider>()) collider->SetCenter(vector());
        break;
      case 5:
        // Sizes may come out zero or negative, and a capsule's height may be less than twice its
        // radius; the kept shape must match the fresh one even then. The added 2 and 3 keep radii
        // from 0 to 4 and heights from 1 to 5.
        if (auto* box = object->GetComponent<BoxCollider>()) box->SetSize(vector());
        if (auto* sphere = object->GetComponent<SphereCollider>()) sphere->SetRadius(value() + 2.0f);
        if (auto* capsule = object->GetComponent<CapsuleCollider>()) {
          capsule->SetRadius(value() + 2.0f);
          capsule->SetHeight(value() + 3.0f);
          capsule->SetDirection(next(3));
        }
        break;
      case 6:
        // The limit stops copies of copies from growing without end. The copy's children are added
        // along with it, inactive ones included, so later steps can change and check them too.
        if (objects.size() < 30) {
          GameObject* copy = Object::Instantiate(object, next(2) == 0 ? nullptr : &pick()->GetTransform());
          for (Transform* c : copy->GetComponentsInChildren<Transform>(true)) objects.push_back(&c->GetGameObject());
        }
        break;
      case 7:
        engine.Step(0.02f);  // the physics step reads every shape
        break;
      default:
        t.Rotate(Vector3::Up(), value() * 30.0f, Space::World);
        break;
    }
    // Each collider is checked after each change, because moving one object also moves the
    // colliders below it. Reading the kept shapes here also means that the next change has
    // something to put out of date.
    for (GameObject* o : objects) {
      for (Collider* collider : o->GetComponents<Collider>()) {
        ASSERT_TRUE(SameShape(collider->ComposeWorldShape(), collider->WorldShape()))
            << o->Name() << " at step " << step;
      }
    }
  }
}

// A collider's kept body is the one its plain definition (the first body on the nearest active
// object up the parents) finds: after bodies are added and destroyed, objects re-parented,
// turned off and on, copied and destroyed, and frames stepped, on the colliders and around them.
TEST_F(PhysicsTest, KeptBodiesEqualTheNearestBodyUpTheParents) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 10; ++i) objects.push_back(GameObject::Create("O" + std::to_string(i)));
  // Builds a binary tree: 1 and 2 under 0, 3 and 4 under 1, 5 and 6 under 2, 7 and 8 under 3, and
  // 9 under 4.
  for (int i = 1; i < 10; ++i) objects[i]->GetTransform().SetParent(&objects[(i - 1) / 2]->GetTransform());
  for (int i : {0, 3, 4, 7, 9}) objects[i]->AddComponent<SphereCollider>();
  objects[8]->AddComponent<BoxCollider>();
  // At the start the colliders on 3, 4, 7, 8 and 9 find this body above them, while the one on 0
  // finds none.
  objects[1]->AddComponent<Rigidbody>();
  unsigned seed = 11;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % n);
  };
  auto pick = [&]() { return objects[static_cast<std::size_t>(next(static_cast<unsigned>(objects.size())))]; };
  auto check = [&](int step) {
    for (GameObject* o : objects) {
      // Twice: the first read may find the body, the second reads the kept one.
      for (int read = 0; read < 2; ++read) {
        for (Collider* collider : o->GetComponents<Collider>()) {
          // The left side searches the parents afresh and serves as the reference; the right side
          // may return what an earlier read found.
          ASSERT_EQ(collider->GetComponentInParent<Rigidbody>(), collider->AttachedRigidbody())
              << o->Name() << " at step " << step;
        }
      }
    }
  };
  for (int step = 0; step < 600; ++step) {
    check(step);
    // An ASSERT that fails inside the lambda returns from the lambda only, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    GameObject* object = pick();
    switch (next(9)) {
      case 0:
        // The check keeps this step from giving an object a second body.
        if (object->GetComponent<Rigidbody>() == nullptr) object->AddComponent<Rigidbody>()->SetUseGravity(false);
        break;
      case 1:
        // Destroyed at once, so the next check already requires the colliders below to find
        // another body or none.
        if (auto* body = object->GetComponent<Rigidbody>()) Object::DestroyImmediate(body);
        break;
      case 2: {
        LogCapture quiet;  // a parent inside the object's own subtree is refused
        object->GetTransform().SetParent(next(4) == 0 ? nullptr : &pick()->GetTransform(), next(2) == 0);
        break;
      }
      case 3:
        object->SetActive(!object->ActiveSelf());
        break;
      case 4:
        if (objects.size() < 40) {
          GameObject* copy = Object::Instantiate(object, next(2) == 0 ? nullptr : &pick()->GetTransform());
          for (Transform* c : copy->GetComponentsInChildren<Transform>(true)) objects.push_back(&c->GetGameObject());
        }
        break;
      case 5:
        // The pointers of the whole subtree are collected before it is destroyed, because it
        // cannot be walked afterwards. Without removing them from `objects`, later steps would use
        // destroyed objects.
        if (std::vector<GameObject*> gone; objects.size() > 6) {
          for (Transform* c : object->GetComponentsInChildren<Transform>(true)) gone.push_back(&c->GetGameObject());
          // Stops unless at least three objects would remain: with 10 objects, a subtree of 7 may
          // go, but one of 8 may not. The break leaves the switch.
          if (objects.size() < gone.size() + 3) break;  // keep a few to go on with
          Object::DestroyImmediate(object);
          // Compares pointer values only and does not touch the destroyed objects.
          std::erase_if(objects, [&](GameObject* o) { return std::find(gone.begin(), gone.end(), o) != gone.end(); });
        }
        break;
      case 6:
        if (object->GetComponent<Collider>() == nullptr) object->AddComponent<CapsuleCollider>();
        break;
      case 7:
        engine.Step(0.02f);  // the step asks every collider for its body
        break;
      default:
        object->GetTransform().SetLocalPosition({static_cast<float>(next(5)), 0, 0});
        break;
    }
  }
  // The loop checks before each change, so the last change still needs a check of its own.
  check(600);
}

TEST_F(PhysicsTest, ContactCallsThatDestroyObjectsAreSafe) {
  struct Destroyer : Component {
    // Removes the other object while the step is still handing out the calls for this very
    // contact.
    void OnTriggerEnter(Collider& other) override { Object::DestroyImmediate(&other.GetGameObject()); }
  };
  GameObject* a = Object("A", {0, 0, 0});
  a->AddComponent<Rigidbody>()->SetIsKinematic(true);
  a->AddComponent<SphereCollider>()->SetIsTrigger(true);
  // Added after the log, so A's line is written before B is destroyed. B's own enter call is then
  // dropped, which leaves a single line, and A hears no exit later.
  a->AddComponent<Destroyer>();
  GameObject* b = Object("B", {0.2f, 0, 0});
  b->AddComponent<SphereCollider>();
  const auto calls = Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"A.TriggerEnter(Untagged/B)"}));
  EXPECT_EQ(Physics::ContactCount(), 0u);
  EXPECT_TRUE(Step().empty());
}

TEST_F(PhysicsTest, InjectedContactCallsTheHandlersDirectly) {
  GameObject* hand = Object("Hand", {0, 0, 0});
  auto* handCollider = hand->AddComponent<CapsuleCollider>();
  GameObject* body = Object("Body", {50, 0, 0}, "BodyP1");
  auto* bodyCollider = body->AddComponent<CapsuleCollider>();
  engine.Step(0.0f);
  // Drops whatever the frame logged, so the list holds only what SendContact causes.
  Calls().clear();
  // The objects are 50 apart, so no real contact is needed for this. Only the first collider's
  // object is called; telling the other side would take a second call with the arguments swapped.
  Physics::SendContact(ContactKind::TriggerEnter, *handCollider, *bodyCollider);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Hand.TriggerEnter(BodyP1/Body)"}));
}

TEST_F(PhysicsTest, RaysAndLinesHitTheNearestColliderInTheMask) {
  GameObject* near = Object("Near", {0, 0, 5});
  near->AddComponent<SphereCollider>();
  GameObject* far = Object("Far", {0, 0, 10});
  far->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
  far->SetLayer(8);
  GameObject* zone = Object("Zone", {0, 0, 2});
  zone->AddComponent<SphereCollider>()->SetIsTrigger(true);
  engine.Step(0.0f);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(&hit.collider->GetGameObject(), zone) << "triggers are hit unless told";
  // The direction has length 2, yet the distance below is 4.5 in world units: the near sphere's
  // centre at 5 less its radius of 0.5. The direction's length does not scale the result.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, Mathf::Infinity, Physics::kAllLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(&hit.collider->GetGameObject(), near);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
  EXPECT_TRUE(hit.point == Vector3(0, 0, 4.5f));
  // The mask has only bit 8 set, so the ray passes through the zone and the near sphere. The box
  // is 2 deep around z = 10, which puts the face it hits at z = 9, with a normal that points back
  // along the ray.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1 << 8));
  EXPECT_EQ(&hit.collider->GetGameObject(), far);
  EXPECT_NEAR(hit.distance, 9.0f, 1e-5f);
  EXPECT_TRUE(hit.normal == Vector3(0, 0, -1));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, 1 << 3));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f)) << "no direction";

  // Coming from z = 12, the line meets the opposite face of the same box, at z = 11.
  ASSERT_TRUE(Physics::Linecast({0, 0, 12}, {0, 0, 0}, hit, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(&hit.collider->GetGameObject(), far) << "from behind the far box";
  EXPECT_TRUE(hit.point == Vector3(0, 0, 11));
  // At y = 3 the line runs above all three colliders, the tallest of which reaches y = 1.
  EXPECT_FALSE(Physics::Linecast({0, 3, 0}, {0, 3, 12}));
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 1.4f}, Physics::kAllLayers, QueryTriggerInteraction::Ignore))
      << "the line ends before the first solid collider";

  far->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, 1 << 8)) << "hidden colliders are not hit";
}

TEST_F(PhysicsTest, OverlapSphereListsTouchingCollidersInEnableOrder) {
  GameObject* a = Object("A", {0, 0, 1});
  a->AddComponent<SphereCollider>();
  GameObject* b = Object("B", {3, 0, 0});
  b->AddComponent<CapsuleCollider>();
  GameObject* c = Object("C", {0, 0, -6.4f});
  c->AddComponent<BoxCollider>();
  c->SetTag("Player");
  GameObject* d = Object("D", {0, 0, 9});
  d->AddComponent<SphereCollider>();
  engine.Step(0.0f);
  std::vector<std::string> names;
  // The test is by touch, within 7 of the origin. The sphere at z = 9 comes no nearer than 8.5, so
  // D is left out.
  for (Collider* collider : Physics::OverlapSphere({0, 0, 0}, 7.0f)) names.push_back(collider->GetGameObject().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
  // The new layer counts in the next query, with no engine step in between. The mask below has
  // each bit set except bit 4, so B alone drops out.
  b->SetLayer(4);
  names.clear();
  for (Collider* collider : Physics::OverlapSphere({0, 0, 0}, 7.0f, ~(1 << 4))) {
    names.push_back(collider->GetGameObject().Name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A", "C"}));
}

TEST_F(PhysicsTest, BodiesFallWithGravityUnlessKinematicOrFrozen) {
  GameObject* falling = Object("Falling", {0, 10, 0});
  auto* body = falling->AddComponent<Rigidbody>();
  GameObject* held = Object("Held", {0, 10, 0});
  held->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* frozen = Object("Frozen", {0, 10, 0});
  auto* frozenBody = frozen->AddComponent<Rigidbody>();
  // Freezing y cancels both gravity and the upward speed of 5, while the sideways speed of 1 still
  // carries the object 1 unit in a second.
  frozenBody->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  frozenBody->SetVelocity({1, 5, 0});
  GameObject* floating = Object("Floating", {0, 10, 0});
  auto* floatingBody = floating->AddComponent<Rigidbody>();
  floatingBody->SetUseGravity(false);
  floatingBody->SetVelocity({0, 0, 2});
  GameObject* locked = Object("Locked", {0, 10, 0});
  auto* lockedBody = locked->AddComponent<Rigidbody>();
  lockedBody->SetConstraints(RigidbodyConstraints::FreezeAll);
  // With all axes frozen this spin must not turn the object, and gravity must not move it.
  lockedBody->SetAngularVelocity({0, 3, 0});

  // After 50 steps the falling body has dropped 9.81 * 0.0004 * 1275, about 5.003. A continuous
  // fall would give 4.905, which is far outside the tolerance, so the check depends on the order
  // of the integration. The bodies have no colliders and cannot disturb each other although they
  // start at the same point.
  for (int i = 0; i < 50; ++i) engine.Step(0.02f);  // one second
  EXPECT_TRUE(Physics::Gravity() == Vector3(0, -9.81f, 0));
  // Semi-implicit steps: v grows first, then moves; after n steps y = 10 - g dt^2 n(n+1)/2.
  EXPECT_NEAR(falling->GetTransform().Position().y, 10.0f - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
  // 50 steps of 0.02 s add 9.81 in all, so no drag acts on a body by default.
  EXPECT_NEAR(body->Velocity().y, -9.81f, 1e-3f);
  EXPECT_FLOAT_EQ(held->GetTransform().Position().y, 10.0f);
  EXPECT_NEAR(frozen->GetTransform().Position().y, 10.0f, 1e-6f);
  EXPECT_NEAR(frozen->GetTransform().Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(floating->GetTransform().Position().z, 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(floating->GetTransform().Position().y, 10.0f);
  EXPECT_TRUE(locked->GetTransform().Position() == Vector3(0, 10, 0));
  EXPECT_TRUE(locked->GetTransform().Rotation() == Quaternion::Identity());
}

TEST_F(PhysicsTest, RagdollPartsCanBeFoundAndStrippedFromAHierarchy) {
  GameObject* model = Object("Model", {0, 0, 0});
  auto* hips = model->AddComponent<Rigidbody>();
  model->AddComponent<CapsuleCollider>();
  GameObject* arm = Object("Arm", {0, 1, 0});
  arm->GetTransform().SetParent(&model->GetTransform(), true);
  arm->AddComponent<Rigidbody>();
  arm->AddComponent<CapsuleCollider>();
  arm->AddComponent<CharacterJoint>()->SetConnectedBody(hips);
  arm->AddComponent<HingeJoint>();
  arm->SetActive(false);
  engine.Step(0.0f);

  // Both joints are on the inactive arm, so they are found only when inactive objects are
  // included.
  EXPECT_EQ(model->GetComponentsInChildren<Joint>(true).size(), 2u);
  EXPECT_EQ(model->GetComponentsInChildren<Joint>(false).size(), 0u);
  EXPECT_EQ(arm->GetComponent<CharacterJoint>()->ConnectedBody(), hips);
  // Joints go before bodies, so that no joint is left connected to a destroyed body: the arm's
  // character joint refers to `hips`. Each loop walks a list made beforehand, so destroying
  // components does not disturb it.
  for (Joint* joint : model->GetComponentsInChildren<Joint>(true)) Object::DestroyImmediate(joint);
  for (Rigidbody* body : model->GetComponentsInChildren<Rigidbody>(true)) Object::DestroyImmediate(body);
  for (Collider* collider : model->GetComponentsInChildren<Collider>(true)) Object::DestroyImmediate(collider);
  // Stripping removes only the physics parts; the objects and their other components, such as the
  // logs, remain.
  EXPECT_TRUE(model->GetComponentsInChildren<Component>(true).size() > 0);
  EXPECT_TRUE(model->GetComponentsInChildren<Collider>(true).empty());
  EXPECT_EQ(Physics::ColliderCount(), 0u);
  engine.Step(0.02f);  // the step runs on without them
}

TEST(PhysicsGravity, BelongsToTheEngineAndIsSetBeforeAnyBody) {
  {
    Engine engine;
    Physics::SetGravity({0, -1, 0});
    GameObject* stone = GameObject::Create("Stone");
    auto* body = stone->AddComponent<Rigidbody>();
    engine.Step(0.02f);
    // One step of 0.02 s under a gravity of 1 gives a speed of 0.02. Gravity set before the body
    // existed applies to it all the same.
    EXPECT_NEAR(body->Velocity().y, -0.02f, 1e-6f);
  }
  Engine next;
  EXPECT_TRUE(Physics::Gravity() == Vector3(0, -9.81f, 0)) << "a new engine starts with the default";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(PhysicsTest, MovingBodiesRestOnTheFloorAndPushEachOtherApart) {
  GameObject* floor = Object("Floor", {0, -0.5f, 0}, "Ring");
  // A height of 1 around y = -0.5 puts the top of the floor at y = 0.
  floor->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
  GameObject* fighter = Object("Fighter", {0, 0.5f, 0}, "BodyP1");
  auto* body = fighter->AddComponent<Rigidbody>();
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  auto* capsule = fighter->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.8f);
  // Half the height of 1.8 puts the capsule's lowest point at the object's own position, so a
  // standing fighter has y = 0. It starts 0.5 above the floor.
  capsule->SetCenter({0, 0.9f, 0});

  std::vector<std::string> calls;
  // The fall of 0.5 takes about 16 of these 100 steps, since 9.81 * 0.0004 * 16 * 17 / 2 is about
  // 0.53. That leaves more than 80 steps at rest, well over the 50 stay calls asked for below.
  for (int i = 0; i < 100; ++i) {
    for (const std::string& call : Step()) calls.push_back(call);
  }
  EXPECT_NEAR(fighter->GetTransform().Position().y, 0.0f, 2e-3f) << "stands on the floor";
  EXPECT_NEAR(body->Velocity().y, 0.0f, 1e-6f);
  // Exactly one enter and no exit: a resting body must not lose and regain its contact from step
  // to step.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Fighter.CollisionEnter(Ring/Floor)"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Fighter.CollisionExit(Ring/Floor)"), 0) << "resting stays in touch";
  EXPECT_GT(std::count(calls.begin(), calls.end(), "Fighter.CollisionStay(Ring/Floor)"), 50);

  // A second fighter overlapping the first: both move apart by half, along x only.
  GameObject* other = Object("Other", {0.4f, 0, 0}, "BodyP2");
  auto* otherBody = other->AddComponent<Rigidbody>();
  otherBody->SetUseGravity(false);
  auto* otherCapsule = other->AddComponent<CapsuleCollider>();
  otherCapsule->SetRadius(0.3f);
  otherCapsule->SetHeight(1.8f);
  otherCapsule->SetCenter({0, 0.9f, 0});
  // The radii add up to 0.6 but the centres are 0.4 apart, an overlap of 0.2. Each body moves by
  // 0.1, the fighter to -0.1 and the other to 0.5.
  Step();
  const float gap = other->GetTransform().Position().x - fighter->GetTransform().Position().x;
  EXPECT_NEAR(gap, 0.6f, 2e-3f);
  EXPECT_NEAR(fighter->GetTransform().Position().x, -0.1f, 2e-3f);
  EXPECT_NEAR(other->GetTransform().Position().z, 0.0f, 1e-5f);

  // A kinematic body is never pushed; a frozen axis is not pushed along.
  const float held = fighter->GetTransform().Position().x;
  // From here neither body can give way along x: one is kinematic and the other has x frozen. The
  // new position at 0.2 leaves the centres only about 0.3 apart, so the overlap is real and yet
  // both must stay where they are.
  otherBody->SetIsKinematic(true);
  body->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX);
  other->GetTransform().SetPosition({0.2f, 0, 0});
  Step();
  EXPECT_NEAR(other->GetTransform().Position().x, 0.2f, 1e-6f);
  EXPECT_FLOAT_EQ(fighter->GetTransform().Position().x, held);
}

// Two engines in one process: each queries, steps and touches only its own colliders.
TEST(PhysicsTwoEnginesTest, EachEngineSeesOnlyItsOwnColliders) {
  // Objects belong to the engine that is current when this is called, so the same helper fills
  // both worlds.
  auto sphereAt = [](const char* name, Vector3 position) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->AddComponent<SphereCollider>()->SetRadius(0.5f);
    return object;
  };
  Engine first;
  GameObject* near = sphereAt("Near", {0, 0, 0});
  GameObject* touching = sphereAt("Touching", {0.5f, 0, 0});
  // This body allows the overlapping pair to make a contact; two colliders without one would be
  // ignored.
  touching->AddComponent<Rigidbody>()->SetIsKinematic(true);
  touching->GetComponent<SphereCollider>()->SetIsTrigger(true);
  Physics::SetGravity({0, -1, 0});
  first.Step(0.02f);

  // Becomes the current engine, so the static Physics calls below answer for it. It has one
  // collider, no contact and the default gravity, whatever was set up in the first.
  Engine second;
  GameObject* far = sphereAt("Far", {0, 0, 5});
  second.Step(0.02f);
  RaycastHit hit;
  EXPECT_EQ(Physics::ColliderCount(), 1u);
  EXPECT_EQ(Physics::ContactCount(), 0u);
  EXPECT_EQ(Physics::Gravity().y, -9.81f);
  ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
  EXPECT_EQ(&hit.collider->GetGameObject(), far);
  // The first engine has two spheres at this place, and neither may show up here.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f).size(), 0u);

  // Stepping an engine also makes it current, so the same calls now answer for the first world,
  // whose contact and gravity have outlasted the second engine's frame.
  first.Step(0.02f);
  EXPECT_EQ(Physics::ColliderCount(), 2u);
  EXPECT_EQ(Physics::ContactCount(), 1u);
  EXPECT_EQ(Physics::Gravity().y, -1.0f);
  // The same ray that hit the far sphere in the other world now meets the sphere at the origin
  // first.
  ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
  EXPECT_EQ(&hit.collider->GetGameObject(), near);
  // The second engine is destroyed first, being declared last, and this makes it current again
  // before that happens.
  second.MakeCurrent();
}

}  // namespace
}  // namespace engine
