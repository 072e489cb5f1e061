/*
 * Builds two fighters from one generated animator controller, drives them with seeded random
 * strikes, hits and steps, and folds their state into a running hash. Build must succeed first;
 * then each frame calls Drive, steps the engine and, where the result is compared, calls
 * SceneHash::Add. Clip events land in EventSink and trigger contacts in ContactSink, whose totals
 * the hash reads back. The hash depends on the order of random draws, of children and of hashed
 * values, so reordering any of these changes it even if the fight looks the same.
 */
#include "bench/animation/TwoFighterScene.h"

#include <bit>

#include "engine/animation/AnimatorControllerJson.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::bench {

namespace {

// A fighter-sized controller: five layers, a dozen strikes chosen by "Attack", hit reactions
// chosen by "Passiv", guard and steps, each strike with events and two bone curves.
std::string FighterController() {
  std::string clips = R"({"name": "Idle", "length": 1.2, "loop": true,
    "events": [{"time": 0.6, "function": "CheckDistance", "float": 1.85}],
    "curves": [{"path": "RightHand", "property": "localPosition", "keys": [[0, 0.2, 1.4, 0.2], [0.6, 0.2, 1.45, 0.2], [1.2, 0.2, 1.4, 0.2]]}]})";
  // The idle state's transition list is left open here; the loop adds one entry per strike, and
  // the brackets are closed after it.
  std::string states = R"({"name": "idle", "clip": "Idle", "speedParameter": "Speed", "transitions": [)";
  std::string strikeStates;
  // The number ties the parts of a strike together: 3 gives clip and state Strike3, moves LeftHand
  // as 3 is odd, sends AttackFunction with 3, and is entered from idle when "Attack" equals 3.
  for (int id = 1; id <= 12; ++id) {
    const std::string name = "Strike" + std::to_string(id);
    const std::string hand = id % 2 ? "LeftHand" : "RightHand";
    clips +=
        R"(, {"name": ")" + name + R"(", "length": 0.6,
      "events": [{"time": 0.1, "function": "SendDodge", "int": 1}, {"time": 0.25, "function": "AttackFunction", "int": )" +
        std::to_string(id) + R"(}, {"time": 0.6, "function": "EndOfAttack"}],
      "curves": [{"path": ")" +
        hand +
        R"(", "property": "localPosition", "keys": [[0, 0.2, 1.4, 0.2], [0.25, 0.2, 1.4, 0.9], [0.6, 0.2, 1.4, 0.2]]},
                 {"path": ")" +
        hand + R"(", "property": "localEulerAngles", "keys": [[0, 0, 0, 0], [0.25, 0, 20, 0], [0.6, 0, 0, 0]]}]})";
    states += std::string(id > 1 ? ", " : "") + R"({"to": ")" + name +
              R"(", "conditions": [{"parameter": "Attack", "mode": "equals", "threshold": )" + std::to_string(id) +
              R"(}], "duration": 0.05})";
    strikeStates += R"(, {"name": ")" + name + R"(", "clip": ")" + name + R"(", "speedParameter": "Speed",
      "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 0.95, "duration": 0.1}]})";
  }
  states += "]}" + strikeStates;
  // The resting state of the hits layer, to which each hit state returns by exit time.
  std::string hits = R"({"name": "New State"})";
  for (int passive = 1; passive <= 6; ++passive) {
    hits += R"(, {"name": "Hit)" + std::to_string(passive) +
            R"(", "transitions": [{"to": "New State", "hasExitTime": true}]})";
  }
  std::string hitEntries;
  // Kept apart from the states because these entries go into the layer's "anyState" list: "Passiv"
  // 4 leads to Hit4 whatever state the layer is in.
  for (int passive = 1; passive <= 6; ++passive) {
    hitEntries += std::string(passive > 1 ? ", " : "") + R"({"to": "Hit)" + std::to_string(passive) +
                  R"(", "conditions": [{"parameter": "Passiv", "mode": "equals", "threshold": )" +
                  std::to_string(passive) + "}]}";
  }
  return R"({"name": "BenchFighter",
    "parameters": [{"name": "Attack", "type": "int"}, {"name": "Passiv", "type": "int"}, {"name": "Speed", "type": "float", "default": 1},
                   {"name": "BlockUp", "type": "bool"}, {"name": "StepForward", "type": "bool"}, {"name": "Dodge1", "type": "trigger"}],
    "clips": [)" +
         clips + R"(],
    "layers": [
      {"name": "Base Layer", "defaultState": "idle", "states": [)" +
         states + R"(]},
      {"name": "Hits", "weight": 0.5, "anyState": [)" +
         hitEntries + R"(], "states": [)" + hits + R"(]},
      {"name": "Steps", "weight": 1, "states": [{"name": "Stand", "transitions": [{"to": "Step", "conditions": [{"parameter": "StepForward", "mode": "if"}]}]},
                                          {"name": "Step", "transitions": [{"to": "Stand", "conditions": [{"parameter": "StepForward", "mode": "ifNot"}]}]}]},
      {"name": "Clinch", "weight": 0, "states": [{"name": "New State"}]},
      {"name": "Block", "weight": 1, "defaultState": "NoBlock", "states": [
        {"name": "NoBlock", "transitions": [{"to": "Block", "conditions": [{"parameter": "BlockUp", "mode": "if"}]}]},
        {"name": "Block", "transitions": [{"to": "NoBlock", "conditions": [{"parameter": "BlockUp", "mode": "ifNot"}]}]}]}
    ]})";
}

// Stands in for the fighter's attack component: takes the strike events.
class EventSink : public Component {
 public:
  // These names must match the "function" values in the clips. SendDodge shares a handler with
  // AttackFunction, so a full run of Strike5 adds 1 and then 5 to `last`.
  static void RegisterMethods(MethodTable& table) {
    table.Add("AttackFunction", &EventSink::Attack);
    table.Add("SendDodge", &EventSink::Attack);
    table.Add("EndOfAttack", &EventSink::End);
    table.Add("CheckDistance", &EventSink::Distance);
  }
  void Attack(int id) { last += id; }
  void End() { ++ends; }
  // The cast drops the fraction, so the idle clip's 1.85 adds 1.
  void Distance(float needed) { last += static_cast<int>(needed); }
  int last = 0;
  int ends = 0;
};

// Notes the trigger contacts of a fighter's body, in order.
class ContactSink : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { Note("enter ", other); }
  void OnTriggerExit(Collider& other) override { Note("exit ", other); }
  std::string seen;

 private:
  // The text is never cleared, so each frame's hash covers the whole contact history, order
  // included.
  void Note(const char* what, Collider& other) { seen += what + other.GetGameObject().Name() + ";"; }
};

Fighter MakeFighter(const AnimatorControllerPtr& controller, const std::string& tag, float z, float yaw) {
  Fighter fighter;
  fighter.root = GameObject::Create(tag);
  fighter.root->GetTransform().SetPosition({0, 0, z});
  fighter.root->GetTransform().SetRotation(Quaternion::Euler(0, yaw, 0));
  // Kinematic, as Drive places the fighter through its transform rather than by forces.
  fighter.root->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* body = GameObject::Create("Body");
  body->SetTag(tag);
  body->GetTransform().SetParent(&fighter.root->GetTransform(), false);
  auto* capsule = body->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.8f);
  // Half the height of 1.8, so the capsule stands on the root's origin.
  capsule->SetCenter({0, 0.9f, 0});
  // The two hand names must match the "path" of the clips' curves, which find the object to move
  // by it.
  for (const char* name : {"RightHand", "LeftHand", "RightLegLow", "LeftLegLow"}) {
    GameObject* hitbox = GameObject::Create(name);
    hitbox->GetTransform().SetParent(&fighter.root->GetTransform(), false);
    // The same point as the first key of the strike curves, so a hand starts a strike from where
    // it rests.
    hitbox->GetTransform().SetLocalPosition({0.2f, 1.4f, 0.2f});
    auto* collider = hitbox->AddComponent<CapsuleCollider>();
    collider->SetIsTrigger(true);
    collider->SetRadius(0.06f);
    collider->SetHeight(0.2f);
  }
  GameObject* head = GameObject::Create("Head");
  head->GetTransform().SetParent(&fighter.root->GetTransform(), false);
  head->AddComponent<BoxCollider>()->SetSize({0.25f, 0.3f, 0.25f});
  fighter.animator = fighter.root->AddComponent<Animator>();
  fighter.animator->SetController(controller);
  // Sits on the root beside the animator, where SceneHash::Add looks for it; the contact sink sits
  // on the body, below the root.
  fighter.root->AddComponent<EventSink>();
  body->AddComponent<ContactSink>();
  return fighter;
}

}  // namespace

bool TwoFighterScene::Build(std::string& error) {
  auto parsed = AnimatorControllerJson::Parse(FighterController());
  // A parse failure returns before any object is made, so the two fighters are not set and the
  // scene must not be driven or hashed.
  if (!parsed) {
    error = parsed.error;
    return false;
  }
  player = MakeFighter(parsed.controller, "BodyP1", 0.0f, 0.0f);
  // One unit away and turned by 180 degrees, so that the two face each other. Both animators share
  // the one parsed controller.
  opponent = MakeFighter(parsed.controller, "BodyP2", 1.0f, 180.0f);
  GameObject* ring = GameObject::Create("MidPosition");
  auto* zone = ring->AddComponent<BoxCollider>();
  zone->SetIsTrigger(true);
  zone->SetSize({4, 2, 4});
  return true;
}

void TwoFighterScene::Drive(int frame) {
  // Keep both fighters striking and reacting, as in an exchange.
  if (frame % 20 == 0) {
    // The bounds follow the 12 strikes and 6 hits built in FighterController; change them
    // together. The strike is drawn before the hit, and swapping the draws would give another
    // fight from the same seed.
    player.animator->SetInteger("Attack", Random::Range(1, 13));
    opponent.animator->SetInteger("Passiv", Random::Range(1, 7));
  }
  // Two frames are enough to start the strike and the hit. Zero matches no transition; left at its
  // number, "Attack" would start the same strike again as soon as the animator was back in idle.
  if (frame % 20 == 2) {
    player.animator->SetInteger("Attack", 0);
    opponent.animator->SetInteger("Passiv", 0);
  }
  // Guard up for frames 0 to 24 of each 50, down for 25 to 49.
  opponent.animator->SetBool("BlockUp", frame % 50 < 25);
  if (frame % 10 == 0) {
    // A step in or out along the line between them, kept inside the ring.
    Transform& t = opponent.root->GetTransform();
    Vector3 position = t.Position();
    // From 1.35 a step of 0.1 gives 1.45, which is cut to 1.4. The near limit of 0.6 is two body
    // radii of 0.3, so the bodies can touch but not overlap.
    position.z = Mathf::Clamp(position.z + Random::Range(-0.1f, 0.1f), 0.6f, 1.4f);
    t.SetPosition(position);
  }
}

void SceneHash::Bytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    // The FNV-1a step: xor first, then multiply by the 64-bit prime. The unsigned product wraps,
    // which the hash relies on.
    hash_ ^= bytes[i];
    hash_ *= 1099511628211ull;
  }
}

void SceneHash::Text(const std::string& text) {
  // The length goes in first, so "ab" then "c" hashes differently from "a" then "bc".
  Int(static_cast<std::int64_t>(text.size()));
  Bytes(text.data(), text.size());
}

void SceneHash::Float(float value) {
  // Hashes the exact bits, with no tolerance: a last-digit rounding difference, or -0.0 in place
  // of 0.0, changes the result.
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  Bytes(&bits, sizeof bits);
}

void SceneHash::Int(std::int64_t value) {
  Bytes(&value, sizeof value);
}

// Hashes a parent before its children and goes down in child order, so the same objects attached
// in another order hash differently.
void SceneHash::Tree(const Transform& transform) {
  const Vector3 p = transform.Position();
  const Quaternion q = transform.Rotation();
  for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) Float(v);
  for (const Transform* child : transform.Children()) Tree(*child);
}

// Adds to the hash of the earlier frames instead of starting over, so one differing frame shows in
// the final value. Needs a built scene, as the roots, animators and event sinks are used without a
// null check.
void SceneHash::Add(const TwoFighterScene& scene) {
  for (const Fighter* fighter : {&scene.player, &scene.opponent}) {
    Tree(fighter->root->GetTransform());
    for (int layer = 0; layer < fighter->animator->LayerCount(); ++layer) {
      const AnimatorStateInfo info = fighter->animator->GetCurrentAnimatorStateInfo(layer);
      Text(info.name);
      Float(info.normalizedTime);
      Int(fighter->animator->IsInTransition(layer) ? 1 : 0);
    }
    const auto* events = fighter->root->GetComponent<EventSink>();
    Int(events->last);
    Int(events->ends);
    for (const ContactSink* contacts : fighter->root->GetComponentsInChildren<ContactSink>(true)) {
      Text(contacts->seen);
    }
  }
}

}  // namespace engine::bench
