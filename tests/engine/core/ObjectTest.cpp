/*
 * Exercises the engine's object model: transforms, look-ups, activation, copying, destruction,
 * contacts, references and per-engine services. All but the service test run in a fixture that
 * owns an Engine, and the objects made by static calls live in that engine. The longer tests apply
 * a fixed pseudo-random series of changes and compare the engine's answers with a plain
 * recomputation or walk written here. Destruction has two stages that several tests tell apart:
 * look-ups skip a destroyed object at once, and the next engine.Step drops it from the lists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"

namespace engine {

// Stand-in for the physics module's collider.
class Collider : public Component {};

namespace {

void ExpectNear(Vector3 expected, Vector3 actual) {
  EXPECT_NEAR(expected.x, actual.x, 1e-4f);
  EXPECT_NEAR(expected.y, actual.y, 1e-4f);
  EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}

// Does not derive from Component, so a look-up or a Ref by this type has to reach a base unrelated
// to Component. The tests get back to Target with dynamic_cast.
class IHittable {
 public:
  virtual ~IHittable() = default;
  virtual int Hits() const = 0;
};

// hits is a plain field, which lets the copying test tell that values travel with a clone.
class Target : public Component, public IHittable {
 public:
  int hits = 0;
  int Hits() const override { return hits; }
};

// Holds one reference of each kind that copying must sort out: an object and a component inside
// the copied hierarchy, a component outside it, and a vector of references. The plain value beside
// them must simply be carried over.
class Linker : public Component {
 public:
  Ref<GameObject> child;
  Ref<Target> target;
  Ref<Target> outside;
  std::vector<Ref<Transform>> bones;
  int value = 0;
};

// gtest builds a new fixture for each test, so the engine exists before the body runs and goes
// after it. The raw pointers in the tests are borrowed from the engine: nothing here deletes them,
// and none may be kept beyond the test.
class ObjectTest : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(ObjectTest, WorldAndLocalPoseThroughTheHierarchy) {
  GameObject* parent = GameObject::Create("Parent");
  Transform& p = parent->GetTransform();
  p.SetPosition({10, 0, 0});
  p.SetRotation(Quaternion::Euler(0, 90, 0));
  p.SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("Child");
  Transform& c = child->GetTransform();
  c.SetParent(&p, false);
  c.SetLocalPosition({0, 0, 1});
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0) and moved by
  // the parent's (10, 0, 0), which gives (12, 0, 0).
  ExpectNear({12, 0, 0}, c.Position());
  ExpectNear(Vector3::Right(), c.Forward());
  ExpectNear({2, 2, 2}, c.LossyScale());

  c.SetPosition({10, 0, 4});
  // The same path backwards: (10, 0, 4) less the parent's position is (0, 0, 4), turning it back
  // by 90 gives (-4, 0, 0), and dividing by the scale of 2 gives (-2, 0, 0).
  ExpectNear({-2, 0, 0}, c.LocalPosition());

  // Keeping the world pose when detaching; not keeping it keeps the local values.
  c.SetParent(nullptr, true);
  ExpectNear({10, 0, 4}, c.Position());
  EXPECT_NEAR(90.0f, c.EulerAngles().y, 1e-3f);
  // With the parent gone, its scale of 2 has to move into the child's own local scale for the
  // world size to stay.
  ExpectNear({2, 2, 2}, c.LocalScale());
  c.SetParent(&p, false);
  // The local values are the former world ones, taken over as they are, so this time the object
  // moves in the world.
  ExpectNear({10, 0, 4}, c.LocalPosition());

  Transform& t = GameObject::Create("Looker")->GetTransform();
  t.LookAt(Vector3(5, 0, 5));
  ExpectNear(Vector3(1, 0, 1).Normalized(), t.Forward());
  t.Rotate({0, 45, 0});
  // LookAt left a yaw of 45, and another 45 makes the 90 that faces right.
  ExpectNear(Vector3::Right(), t.Forward());
}

// World values composed from the local ones up the parents, as a fresh read would.
Quaternion ComposedRotation(const Transform& t) {
  // The recursion ends at the root, where local and world are the same. The parent's rotation
  // stands on the left, so the child's own turn acts first; swapping the factors would turn the
  // child about the wrong axes.
  return t.Parent() == nullptr ? t.LocalRotation() : ComposedRotation(*t.Parent()) * t.LocalRotation();
}
// Multiplies the scales axis by axis and leaves rotation out, so under a turned parent with uneven
// scale the result is not the true world size. LossyScale is held to this same definition.
Vector3 ComposedScale(const Transform& t) {
  return t.Parent() == nullptr ? t.LocalScale() : Vector3::Scale(ComposedScale(*t.Parent()), t.LocalScale());
}
// Scales the local position by the parent's composed scale, then turns it, then adds the parent's
// position. Only local values are read, so a stale world value kept by the engine cannot slip into
// the expected result. Later tests compare without tolerance, so reordering the arithmetic here
// can break them.
Vector3 ComposedPosition(const Transform& t) {
  if (t.Parent() == nullptr) return t.LocalPosition();
  const Transform& p = *t.Parent();
  return ComposedPosition(p) + ComposedRotation(p) * Vector3::Scale(ComposedScale(p), t.LocalPosition());
}

// World values read after any change up the hierarchy are those of the new poses.
TEST_F(ObjectTest, WorldValuesFollowEveryChangeUpTheHierarchy) {
  Transform& root = GameObject::Create("Root")->GetTransform();
  Transform& mid = GameObject::Create("Mid")->GetTransform();
  Transform& leaf = GameObject::Create("Leaf")->GetTransform();
  Transform& other = GameObject::Create("Other")->GetTransform();
  mid.SetParent(&root, false);
  leaf.SetParent(&mid, false);
  leaf.SetLocalPosition({1, 2, 3});
  other.SetLocalPosition({-4, 0, 1});
  // The changes build on one another, so their order matters: turning other affects the leaf only
  // after mid has moved under it. Each one alters a transform above the leaf and not the leaf
  // itself, so a leaf that misses the news shows a stale value.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"root local position",
       [&] {
         root.SetLocalPosition({5, 0, 0});
       }},
      {"root local rotation",
       [&] {
         root.SetLocalRotation(Quaternion::Euler({0, 90, 0}));
       }},
      {"root local scale",
       [&] {
         root.SetLocalScale({2, 2, 2});
       }},
      {"mid euler angles",
       [&] {
         mid.SetLocalEulerAngles({30, 0, 10});
       }},
      {"mid world position",
       [&] {
         mid.SetPosition({0, 1, 0});
       }},
      {"mid world rotation",
       [&] {
         mid.SetRotation(Quaternion::Euler({0, 0, 45}));
       }},
      {"mid rotated",
       [&] {
         mid.Rotate({10, 20, 30});
       }},
      {"mid rotated about an axis",
       [&] {
         mid.Rotate({0, 1, 0}, 15.0f);
       }},
      {"root translated",
       [&] {
         root.Translate({1, 1, 1});
       }},
      {"mid moved under other", [&] { mid.SetParent(&other, false); }},
      {"other turned",
       [&] {
         other.LookAt(Vector3{3, 0, 3});
       }},
      {"mid back to the root", [&] { mid.SetParent(nullptr, false); }},
  };
  for (const auto& [label, change] : changes) {
    (void)leaf.Position();  // read (and kept) before the change
    change();
    ExpectNear(ComposedPosition(leaf), leaf.Position());
    ExpectNear(ComposedScale(leaf), leaf.LossyScale());
    const Quaternion expected = ComposedRotation(leaf);
    const Quaternion actual = leaf.Rotation();
    // q and -q are the same rotation, so the size of the dot product is compared with 1 and its
    // sign is ignored.
    EXPECT_NEAR(1.0f, std::abs(Quaternion::Dot(expected, actual)), 1e-5f) << label;
  }
}

// The world values a transform keeps are, bit for bit, those composed afresh from the local
// values up the parents, whatever was read before: after every kind of pose change, re-parenting
// (keeping the world pose or the local one), reordering and copying, anywhere in a forest.
TEST_F(ObjectTest, KeptWorldValuesEqualTheComposedOnesAfterEveryChange) {
  // Grows as copies are made. Nothing is destroyed in this test, so the pointers stay valid
  // throughout.
  std::vector<Transform*> all;
  for (int i = 0; i < 14; ++i) all.push_back(&GameObject::Create("T" + std::to_string(i))->GetTransform());
  // A fixed seed makes the run repeat within one build, so a step number in a failure leads back
  // to the same change. Some calls below draw several numbers in one argument list, whose order of
  // evaluation is left to the compiler, so another compiler may see a different series.
  unsigned seed = 11;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    // The low bits of a generator of this form repeat after short periods, so the draw is taken
    // from bit 16 upward. n must not be zero.
    return (seed >> 16) % n;
  };
  auto pick = [&]() -> Transform& { return *all[next(static_cast<unsigned>(all.size()))]; };
  // Gives -5 to 5 in quarter steps, which floats hold exactly.
  auto value = [&]() { return static_cast<float>(next(41)) * 0.25f - 5.0f; };
  auto vector = [&]() { return Vector3{value(), value(), value()}; };
  // x runs from 0.5 to 2, y stays 1 and z is 1, 1.5 or 2. No axis is ever zero, because setting a
  // world position under a parent has to undo the parent's scale.
  auto scale = [&]() {
    return Vector3{0.5f + 0.25f * static_cast<float>(next(7)), 1.0f, 2.0f - 0.5f * static_cast<float>(next(3))};
  };
  auto turn = [&]() { return Quaternion::Euler(vector() * 9.0f); };
  // Each entry draws its own random arguments, so adding, removing or reordering entries changes
  // the whole series that follows.
  const std::vector<std::function<void(Transform&)>> changes = {
      [&](Transform& t) { t.SetLocalPosition(vector()); },
      [&](Transform& t) { t.SetLocalRotation(turn()); },
      [&](Transform& t) { t.SetLocalScale(scale()); },
      [&](Transform& t) { t.SetLocalEulerAngles(vector() * 7.0f); },
      [&](Transform& t) { t.SetPosition(vector()); },
      [&](Transform& t) { t.SetRotation(turn()); },
      [&](Transform& t) { t.SetPositionAndRotation(vector(), turn()); },
      [&](Transform& t) { t.Translate(vector(), next(2) == 0 ? Space::Self : Space::World); },
      [&](Transform& t) { t.Rotate(vector() * 5.0f, next(2) == 0 ? Space::Self : Space::World); },
      [&](Transform& t) { t.Rotate(Vector3::Up(), value() * 10.0f, next(2) == 0 ? Space::Self : Space::World); },
      [&](Transform& t) { t.RotateAround(vector(), Vector3::Forward(), value() * 10.0f); },
      [&](Transform& t) { t.LookAt(pick()); },
      [&](Transform& t) {
        LogCapture quiet;  // a parent inside the transform's own subtree is refused
        t.SetParent(&pick(), next(2) == 0);
      },
      [&](Transform& t) { t.SetParent(nullptr, next(2) == 0); },
      [&](Transform& t) { t.SetSiblingIndex(0); },
      [&](Transform& t) {
        // Bounds the growth. A copy brings its whole subtree, so one taken at 40 transforms can
        // still add up to 40 more.
        if (all.size() > 40) return;
        Transform* under = next(2) == 0 ? nullptr : &pick();
        GameObject* copy = Object::Instantiate(&t.GetGameObject(), under);
        // The search starts at the copy itself, so its root joins the list too, and true takes in
        // the inactive ones.
        for (Transform* c : copy->GetComponentsInChildren<Transform>(true)) all.push_back(c);
      },
  };
  for (int step = 0; step < 600; ++step) {
    // Read some values first, so that what is kept differs from transform to transform.
    for (int reads = static_cast<int>(next(6)); reads > 0; --reads) {
      Transform& t = pick();
      switch (next(3)) {
        case 0:
          (void)t.Position();
          break;
        case 1:
          (void)t.Rotation();
          break;
        default:
          (void)t.LossyScale();
          break;
      }
    }
    changes[next(static_cast<unsigned>(changes.size()))](pick());
    for (const Transform* t : all) {
      const Vector3 position = ComposedPosition(*t);
      const Vector3 composedScale = ComposedScale(*t);
      const Quaternion rotation = ComposedRotation(*t);
      const Vector3 keptPosition = t->Position();
      const Vector3 keptScale = t->LossyScale();
      const Quaternion keptRotation = t->Rotation();
      // Compared with == and no tolerance: the kept values must come from the same operations in
      // the same order as the Composed functions. A NaN on either side would fail as well.
      ASSERT_TRUE(position.x == keptPosition.x && position.y == keptPosition.y && position.z == keptPosition.z)
          << t->Name() << " position at step " << step;
      ASSERT_TRUE(composedScale.x == keptScale.x && composedScale.y == keptScale.y && composedScale.z == keptScale.z)
          << t->Name() << " scale at step " << step;
      ASSERT_TRUE(rotation.x == keptRotation.x && rotation.y == keptRotation.y && rotation.z == keptRotation.z &&
                  rotation.w == keptRotation.w)
          << t->Name() << " rotation at step " << step;
      // Reading a transform can refresh what it keeps. If all were read after each step, a value
      // left stale over several changes in a row would never be met.
      if (next(3) == 0) break;  // leave the rest unread now and then
    }
  }
}

TEST_F(ObjectTest, ChildrenInOrderFindByPathAndRefuseCycles) {
  Transform& root = GameObject::Create("Canvas")->GetTransform();
  Transform& board = GameObject::Create("WinBoard")->GetTransform();
  Transform& points = GameObject::Create("TotalPoints")->GetTransform();
  Transform& other = GameObject::Create("Other")->GetTransform();
  board.SetParent(&root);
  other.SetParent(&root);
  points.SetParent(&board);
  EXPECT_EQ(&board, root.GetChild(0));
  EXPECT_EQ(&other, root.GetChild(1));
  // An index past the last child gives null.
  EXPECT_EQ(nullptr, root.GetChild(2));
  EXPECT_EQ(&points, root.Find("WinBoard/TotalPoints"));
  EXPECT_EQ(nullptr, root.Find("TotalPoints"));  // direct children only
  other.SetAsFirstSibling();
  EXPECT_EQ(0, other.GetSiblingIndex());
  points.GetGameObject().SetActive(false);
  EXPECT_EQ(&points, root.Find("WinBoard/TotalPoints"));  // inactive found by path
  // The global search skips inactive objects, unlike Find on a transform, so the same path fails
  // here until the object is switched on again.
  EXPECT_EQ(nullptr, GameObject::Find("Canvas/WinBoard/TotalPoints"));
  points.GetGameObject().SetActive(true);
  EXPECT_EQ(&points.GetGameObject(), GameObject::Find("Canvas/WinBoard/TotalPoints"));

  LogCapture capture;
  // points lies two levels below root. Taking it as the parent would close a loop, and a walk up
  // the parents would never end, so the call must log an error and leave the parent as it was.
  root.SetParent(&points);
  EXPECT_EQ(nullptr, root.Parent());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "descendant"));
}

TEST_F(ObjectTest, GlobalFindsSkipInactiveAndTemplates) {
  GameObject* a = GameObject::Create("Controller");
  a->SetTag("Player");
  GameObject* b = GameObject::Create("P2");
  b->SetTag("Player");
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetTag("Player");
  hidden->SetActive(false);
  hidden->AddComponent<Target>();
  EXPECT_EQ(a, GameObject::Find("Controller"));
  EXPECT_EQ(nullptr, GameObject::Find("Hidden"));
  EXPECT_EQ(a, GameObject::FindWithTag("Player"));
  EXPECT_EQ(2u, GameObject::FindGameObjectsWithTag("Player").size());
  // The only Target sits on the hidden object, so it turns up only when inactive ones are asked
  // for.
  EXPECT_EQ(nullptr, Object::FindObjectOfType<Target>());
  EXPECT_EQ(1u, Object::FindObjectsOfType<Target>(true).size());
}

TEST_F(ObjectTest, ComponentLookupsByTypeInterfaceChildrenParents) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid");
  GameObject* leaf = GameObject::Create("Leaf");
  mid->GetTransform().SetParent(&root->GetTransform());
  leaf->GetTransform().SetParent(&mid->GetTransform());
  Target* onLeaf = leaf->AddComponent<Target>();
  Target* onRoot = root->AddComponent<Target>();
  EXPECT_EQ(onRoot, root->GetComponent<Target>());
  EXPECT_EQ(onRoot, dynamic_cast<Target*>(root->GetComponent<IHittable>()));
  EXPECT_EQ(&root->GetTransform(), root->GetComponent<Transform>());
  // The search down starts with the object itself, so root answers before its leaf. The search up
  // does the same, as onLeaf shows below.
  EXPECT_EQ(onRoot, root->GetComponentInChildren<Target>());
  EXPECT_EQ(onLeaf, mid->GetComponentInChildren<Target>());
  EXPECT_EQ(2u, root->GetComponentsInChildren<IHittable>().size());
  EXPECT_EQ(onRoot, mid->GetComponentInParent<Target>());
  EXPECT_EQ(onLeaf, onLeaf->GetComponentInParent<Target>());
  mid->SetActive(false);
  // Starting from an inactive object finds nothing below it unless inactive ones are asked for.
  EXPECT_EQ(nullptr, mid->GetComponentInChildren<Target>());
  EXPECT_EQ(onLeaf, mid->GetComponentInChildren<Target>(true));
  // Switching mid off hides the leaf as well, which leaves only the Target on root.
  EXPECT_EQ(1u, root->GetComponentsInChildren<Target>().size());
  EXPECT_EQ(2u, root->GetComponentsInChildren<Target>(true).size());
  // The Target and the transform, which counts as a component.
  EXPECT_EQ(2u, root->Components().size());
}

// Look-ups by type answer for the class asked and every class derived from it, whichever class
// was asked about first; siblings and unrelated classes never match.
class Shape : public Component {};
class Round : public Shape {};
// Answers to five types: its own, Round, Shape, Component and, on a separate branch, the
// interface.
class Ball : public Round, public IHittable {
 public:
  int Hits() const override { return 3; }
};
class Box : public Shape {};

TEST_F(ObjectTest, LookupsByTypeMatchTheClassAndItsSubclassesOnly) {
  GameObject* object = GameObject::Create("Shapes");
  Box* box = object->AddComponent<Box>();
  Ball* ball = object->AddComponent<Ball>();
  Round* round = object->AddComponent<Round>();
  Target* target = object->AddComponent<Target>();
  // The argument is a null pointer that serves only to carry the type, as a lambda's template
  // parameter cannot be named in an ordinary call.
  auto all = [&]<class T>(T*) { return object->GetComponents<T>(); };
  // Asked twice: the second answer comes from what the first one learnt.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    // Matches come in the order the components were added, not grouped by class.
    EXPECT_EQ((std::vector<Shape*>{box, ball, round}), all(static_cast<Shape*>(nullptr)));
    EXPECT_EQ((std::vector<Round*>{ball, round}), all(static_cast<Round*>(nullptr)));
    EXPECT_EQ((std::vector<Ball*>{ball}), all(static_cast<Ball*>(nullptr)));
    EXPECT_EQ((std::vector<Box*>{box}), all(static_cast<Box*>(nullptr)));
    // Ball and Target share no component base below Component and are matched through the
    // interface alone.
    EXPECT_EQ((std::vector<IHittable*>{ball, target}), all(static_cast<IHittable*>(nullptr)));
    EXPECT_EQ(3, object->GetComponent<IHittable>()->Hits());
    EXPECT_EQ(nullptr, object->GetComponent<Collider>());
    EXPECT_EQ(5u, object->GetComponents<Component>().size());  // the transform too
  }
  // Takes effect at once: the next match in adding order moves up, round for Round and target for
  // the interface.
  Object::DestroyImmediate(ball);
  EXPECT_EQ(round, object->GetComponent<Round>());
  EXPECT_EQ(target, dynamic_cast<Target*>(object->GetComponent<IHittable>()));
}

// Whether an object is active in the hierarchy, from the flags up its parents.
bool ActiveUpTheParents(const GameObject& object) {
  // Starts at the object itself and stops at the first flag that is off, since one inactive parent
  // is enough. It works from the flags each time, to give the kept answer of ActiveInHierarchy
  // something independent to match.
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    if (!t->GetGameObject().ActiveSelf()) return false;
  }
  return true;
}

TEST_F(ObjectTest, ActiveInHierarchyFollowsFlagsParentsCopiesAndDestroys) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 12; ++i) objects.push_back(GameObject::Create("O" + std::to_string(i)));
  // ASSERT_EQ returns from the lambda only, so after a failure the loop below goes on to its next
  // step.
  auto check = [&](int step) {
    for (GameObject* object : objects) {
      ASSERT_EQ(ActiveUpTheParents(*object), object->ActiveInHierarchy()) << object->Name() << " at step " << step;
    }
  };
  // A fixed shuffle of flag flips, re-parentings (to the root too) and copies.
  unsigned seed = 7;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int step = 0; step < 300; ++step) {
    GameObject* object = objects[next(static_cast<unsigned>(objects.size()))];
    switch (next(4)) {
      case 0:
        object->SetActive(!object->ActiveSelf());
        break;
      case 1: {
        // May pick the object itself or one below it. Such a request has to be refused, and the
        // check afterwards must still hold.
        GameObject* parent = objects[next(static_cast<unsigned>(objects.size()))];
        LogCapture quiet;  // a parent inside the object's own subtree is refused
        object->GetTransform().SetParent(&parent->GetTransform());
        break;
      }
      case 2:
        object->GetTransform().SetParent(nullptr);
        break;
      default:
        // Keeps the list small: a copy is made only below 40 objects, though it brings its whole
        // subtree.
        if (objects.size() < 40) {
          Transform* under =
              next(2) == 0 ? nullptr : &objects[next(static_cast<unsigned>(objects.size()))]->GetTransform();
          GameObject* copy = Object::Instantiate(object, under);
          std::vector<GameObject*> added;
          for (Transform* t : copy->GetComponentsInChildren<Transform>(true)) added.push_back(&t->GetGameObject());
          // The children of the copy go in too, so that later steps can change them and every
          // check covers them.
          objects.insert(objects.end(), added.begin(), added.end());
        }
        break;
    }
    check(step);
  }
  // A child under an inactive parent is inactive, and active again once moved out.
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  child->GetTransform().SetParent(&parent->GetTransform());
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  child->GetTransform().SetParent(nullptr);
  EXPECT_TRUE(child->ActiveInHierarchy());
}

// Global look-ups answer in creation order: objects as they were made, and on one object its
// components as they were added, whatever the class, a later rename or retag, or a copy.
TEST_F(ObjectTest, GlobalLookupsKeepCreationOrder) {
  GameObject* first = GameObject::Create("First");
  GameObject* second = GameObject::Create("Second");
  Round* secondRound = second->AddComponent<Round>();
  Box* firstBox = first->AddComponent<Box>();  // added later, to the older object
  Ball* secondBall = second->AddComponent<Ball>();
  Round* firstRound = first->AddComponent<Round>();
  // The age of the object decides first, and the order of adding only within one object. So
  // firstBox comes before secondRound although it was added after it.
  EXPECT_EQ((std::vector<Shape*>{firstBox, firstRound, secondRound, secondBall}), Object::FindObjectsOfType<Shape>());
  EXPECT_EQ((std::vector<Round*>{firstRound, secondRound, secondBall}), Object::FindObjectsOfType<Round>());
  EXPECT_EQ(firstBox, Object::FindObjectOfType<Shape>());
  // On one object the order of adding decides: the Round went on before the Ball.
  EXPECT_EQ(secondRound, second->GetComponent<Shape>());

  // The copy is the youngest object, so its Box and Round rank behind those of first and second.
  GameObject* copy = Object::Instantiate(first);
  const std::vector<Box*> boxes = Object::FindObjectsOfType<Box>();
  ASSERT_EQ(2u, boxes.size());
  EXPECT_EQ(firstBox, boxes[0]);
  EXPECT_EQ(copy, &boxes[1]->GetGameObject());
  first->SetActive(false);
  // With first hidden, the oldest active object is second, and its Round was added before its
  // Ball.
  EXPECT_EQ(secondRound, Object::FindObjectOfType<Shape>());
  // Two shapes each on first, second and the copy; first is hidden but counted here.
  EXPECT_EQ(6u, Object::FindObjectsOfType<Shape>(true).size());

  // Tags and names: the older object comes first even when it took the tag or name later.
  GameObject* third = GameObject::Create("Third");
  third->SetTag("Player");
  second->SetTag("Player");
  third->SetName("Second");
  EXPECT_EQ((std::vector<GameObject*>{second, third}), GameObject::FindGameObjectsWithTag("Player"));
  EXPECT_EQ(second, GameObject::FindWithTag("Player"));
  EXPECT_EQ(second, GameObject::Find("Second"));
  second->SetTag("Untagged");
  second->SetName("Renamed");
  // Once second gives up the tag and the name, third must move up in both look-ups.
  EXPECT_EQ(third, GameObject::FindWithTag("Player"));
  EXPECT_EQ(third, GameObject::Find("Second"));
  EXPECT_EQ(second, GameObject::Find("Renamed"));
  Object::DestroyImmediate(third);
  // No Step has run since the destroy, so the look-ups themselves must already pass over the
  // object.
  EXPECT_EQ(nullptr, GameObject::FindWithTag("Player"));
  EXPECT_EQ(nullptr, GameObject::Find("Second"));
  // first is still inactive, so its Round is missing and the list begins with the components of
  // second.
  EXPECT_EQ((std::vector<Round*>{secondRound, secondBall, copy->GetComponent<Round>()}),
            Object::FindObjectsOfType<Round>());
  engine.Step(1.0f / 60.0f);  // the destroyed leave the lists
  EXPECT_EQ(nullptr, GameObject::Find("Second"));
  EXPECT_EQ(copy, GameObject::Find("First(Clone)"));
}

// Components of class T as a walk over the objects (in creation order) meets them.
template <class T>
std::vector<T*> TypeWalk(const std::vector<GameObject*>& objects, bool includeInactive) {
  // Expects objects in creation order and takes each object's components in the order they were
  // added, which together is the order the global look-ups promise. Inactive means inactive in the
  // hierarchy, so a parent that is off counts too.
  std::vector<T*> out;
  for (GameObject* object : objects) {
    if (!includeInactive && !object->ActiveInHierarchy()) continue;
    for (T* component : object->GetComponents<T>()) out.push_back(component);
  }
  return out;
}

// A class no other test adds, so that its list takes its first entry in the middle of this one.
class Corner : public Box {};

// Type look-ups answer as a walk over every object, while components of classes old and new
// (one first added halfway) come and go, their objects are hidden and shown, and lists empty.
TEST_F(ObjectTest, TypeLookupsAnswerAsAWalkOverEveryObject) {
  std::vector<GameObject*> objects;  // every live object, in creation order
  unsigned seed = 19;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  // Checks every class with and without inactive objects. The single look-up must give the first
  // of the list, or null when the list is empty.
  auto check = [&](int step) {
    for (const bool inactive : {false, true}) {
      ASSERT_EQ(TypeWalk<Shape>(objects, inactive), Object::FindObjectsOfType<Shape>(inactive)) << "step " << step;
      ASSERT_EQ(TypeWalk<Round>(objects, inactive), Object::FindObjectsOfType<Round>(inactive)) << "step " << step;
      ASSERT_EQ(TypeWalk<Box>(objects, inactive), Object::FindObjectsOfType<Box>(inactive)) << "step " << step;
      ASSERT_EQ(TypeWalk<Corner>(objects, inactive), Object::FindObjectsOfType<Corner>(inactive)) << "step " << step;
      const std::vector<Shape*> shapes = TypeWalk<Shape>(objects, inactive);
      ASSERT_EQ(shapes.empty() ? nullptr : shapes.front(), Object::FindObjectOfType<Shape>(inactive))
          << "step " << step;
    }
  };
  for (int step = 0; step < 400; ++step) {
    // With no objects left the only possible step is to create one, so case 0 is forced. That is
    // also what keeps object from being null in the cases that use it.
    const unsigned what = objects.empty() ? 0 : next(8);
    GameObject* object = objects.empty() ? nullptr : objects[next(static_cast<unsigned>(objects.size()))];
    switch (what) {
      case 0:
        objects.push_back(GameObject::Create("O" + std::to_string(step)));
        break;
      case 1:
        object->AddComponent<Round>();
        break;
      case 2:
        object->AddComponent<Ball>();
        break;
      case 3:
        // From step 200 on, Corner replaces Box. Its first instance thus arrives when look-ups for
        // Box and Shape have long been answered, and it must join their results as well as its
        // own.
        if (step < 200) {
          object->AddComponent<Box>();
        } else {
          object->AddComponent<Corner>();
        }
        break;
      case 4:
        object->SetActive(!object->ActiveSelf());
        break;
      case 5:
        // Takes the first shape in adding order, whatever its class, and does nothing when the
        // object has none.
        if (Shape* shape = object->GetComponent<Shape>()) Object::DestroyImmediate(shape);
        break;
      case 6:
        Object::DestroyImmediate(object);
        // Drops the pointer before the check, which would otherwise walk over a destroyed object.
        // std::erase compares pointer values and does not read the object.
        std::erase(objects, object);
        break;
      default:
        engine.Step(1.0f / 60.0f);  // the destroyed leave the lists
        break;
    }
    check(step);
  }
  // Everything goes, and the lists come back from empty.
  for (GameObject* object : objects) Object::DestroyImmediate(object);
  objects.clear();
  engine.Step(1.0f / 60.0f);
  // 400 is only a label, one past the last step. No objects remain, so both sides must be empty.
  check(400);
  GameObject* last = GameObject::Create("Last");
  Box* box = last->AddComponent<Box>();
  // A list that has been emptied must take new entries again, here found through the base class.
  EXPECT_EQ((std::vector<Shape*>{box}), Object::FindObjectsOfType<Shape>());
}

// The first active object, in creation order, whose full path ends with `path` at a "/": the
// definition FindByPathEnd answers from its name lists, as a walk over every object.
GameObject* FirstByPathWalk(std::string_view path) {
  return GameObject::FindFirst(
      [](const GameObject& object, std::string_view wanted) {
        const std::string full = object.GetTransform().HierarchyPath();
        // The length is tested first, because the sizes are unsigned and the subtraction would
        // wrap for a longer path. The last clause wants the whole path or a "/" just before the
        // match: "anel/Go" ends "Canvas/Panel/Go", but a P stands before it, so it does not count.
        return full.size() >= wanted.size() && full.compare(full.size() - wanted.size(), wanted.size(), wanted) == 0 &&
               (full.size() == wanted.size() || full[full.size() - wanted.size() - 1] == '/');
      },
      path);
}

TEST_F(ObjectTest, PathEndLookupsAnswerAsAWalkOverEveryObject) {
  // Objects age in the order of these calls. Where make is nested in an argument, the parent is
  // made first and is the older one.
  const auto make = [](const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name);
    if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform());
    return object;
  };
  GameObject* canvas = make("Canvas", nullptr);
  GameObject* panel = make("Panel", canvas);
  GameObject* go = make("Go", panel);
  GameObject* slashed = make("Panel/Go", canvas);  // a name holding a "/"
  GameObject* rootGo = make("Go", nullptr);
  GameObject* deep = make("x/Go/y", make("Holder", nullptr));
  make("", panel);
  GameObject* hidden = make("Hidden", make("Off", canvas));
  // Only the parent is switched off. Hidden keeps its own flag, so a look-up that tested that flag
  // alone would wrongly find it.
  hidden->GetTransform().Parent()->GetGameObject().SetActive(false);

  // Whole names, longer path ends, ends that cut a name short such as "anel/Go" and "o/y", and
  // slashes at either end. A few match nothing, where both sides must give null.
  const std::vector<std::string_view> paths = {
      "Go",     "Panel/Go",        "Canvas/Panel/Go", "/Go",    "Go/",     "anel/Go", "y",    "Go/y",
      "x/Go/y", "Hidden",          "Off/Hidden",      "Canvas", "Canvas/", "Panel/",  "Nope", "Holder/x/Go/y",
      "o/y",    "Canvas/Panel/Go/"};
  const auto check = [&](const char* when) {
    for (std::string_view path : paths) {
      EXPECT_EQ(FirstByPathWalk(path), GameObject::FindByPathEnd(path)) << when << ": " << path;
    }
  };
  check("as built");
  EXPECT_EQ(go, GameObject::FindByPathEnd("Go"));
  // go and slashed have the same full path, "Canvas/Panel/Go", so age alone decides between them.
  EXPECT_EQ(go, GameObject::FindByPathEnd("Panel/Go"));  // older than the object named so
  // The match starts inside a name: the object is itself called "x/Go/y", and a "/" stands before
  // the "Go".
  EXPECT_EQ(deep, GameObject::FindByPathEnd("Go/y"));
  EXPECT_EQ(nullptr, GameObject::FindByPathEnd("Hidden"));

  go->SetActive(false);
  check("the first Go hidden");
  EXPECT_EQ(slashed, GameObject::FindByPathEnd("Panel/Go"));
  EXPECT_EQ(slashed, GameObject::FindByPathEnd("Go"));  // "Canvas/Panel/Go" ends so too
  slashed->SetName("Plain");
  rootGo->SetName("Canvas/Go");
  check("renamed into and out of a slash");
  // go is inactive and slashed is now called "Plain", so the renamed root is the only one left
  // whose path ends in "Go".
  EXPECT_EQ(rootGo, GameObject::FindByPathEnd("Go"));
  Object::DestroyImmediate(rootGo);
  // Runs before the Step, while the destroyed object may still be in the lists, so it shows that
  // the look-up skips it.
  check("destroyed");
  engine.Step(1.0f / 60.0f);  // the destroyed leave the lists
  check("after the frame");
}

TEST_F(ObjectTest, InstantiateNamesCloneAndRemapsReferencesIntoTheCopy) {
  GameObject* outsider = GameObject::Create("Outsider");
  Target* outsideTarget = outsider->AddComponent<Target>();
  GameObject* original = GameObject::Create("Fighter");
  GameObject* hand = GameObject::Create("Hand");
  hand->GetTransform().SetParent(&original->GetTransform());
  hand->GetTransform().SetLocalPosition({0, 1, 0});
  Target* handTarget = hand->AddComponent<Target>();
  handTarget->hits = 3;
  Linker* linker = original->AddComponent<Linker>();
  linker->child = hand;
  linker->target = handTarget;
  linker->outside = outsideTarget;
  // One entry points to a child and one to the original's own transform, so the remapping has to
  // cover the root of the copy as well.
  linker->bones = {&hand->GetTransform(), &original->GetTransform()};
  linker->value = 42;

  GameObject* copy = Object::Instantiate(original, Vector3(5, 0, 0), Quaternion::Euler(0, 90, 0));
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ("Fighter(Clone)", copy->Name());
  // Only the root of the copy gets "(Clone)" added to its name. Children keep theirs, so finding
  // them by path works in the copy as in the original.
  Transform* copyHand = copy->GetTransform().Find("Hand");
  ASSERT_NE(nullptr, copyHand);
  EXPECT_EQ("Hand", copyHand->Name());
  // The hand's local (0, 1, 0) lies on the yaw axis, so the turn of 90 leaves it alone, and adding
  // (5, 0, 0) gives (5, 1, 0).
  ExpectNear({5, 1, 0}, copyHand->Position());
  Linker* copyLinker = copy->GetComponent<Linker>();
  ASSERT_NE(nullptr, copyLinker);
  EXPECT_EQ(42, copyLinker->value);
  // The reference must lead to the hand of the copy. A plain copy of the field would still lead to
  // the original's hand.
  EXPECT_EQ(&copyHand->GetGameObject(), copyLinker->child.Get());
  EXPECT_EQ(copyHand->GetGameObject().GetComponent<Target>(), copyLinker->target.Get());
  EXPECT_EQ(3, copyLinker->target->hits);
  EXPECT_EQ(outsideTarget, copyLinker->outside.Get());  // outside the copied hierarchy: unchanged
  ASSERT_EQ(2u, copyLinker->bones.size());
  EXPECT_EQ(copyHand, copyLinker->bones[0].Get());
  EXPECT_EQ(&copy->GetTransform(), copyLinker->bones[1].Get());
  // The original keeps its own references.
  EXPECT_EQ(hand, linker->child.Get());

  // Copying a component copies its whole object and returns the matching component of the copy,
  // whose name is that of the object.
  Target* viaComponent = Object::Instantiate(handTarget);
  ASSERT_NE(nullptr, viaComponent);
  EXPECT_EQ("Hand(Clone)", viaComponent->Name());
  // The cast only chooses the overload. A null original gives null.
  EXPECT_EQ(nullptr, Object::Instantiate(static_cast<const GameObject*>(nullptr)));
}

TEST_F(ObjectTest, InstantiatedCopyAwakesWithCopiedFields) {
  class Awakened : public Component {
   public:
    int value = 0;
    // -1 means that no Awake has run, which a copied value of 0 could not tell apart.
    int seenAtAwake = -1;
    void Awake() override { seenAtAwake = value; }
  };
  GameObject* original = GameObject::Create("T");
  // Switched off before the component is added, so the original never awakes and the copy takes
  // over the -1.
  original->SetActive(false);
  original->AddComponent<Awakened>()->value = 7;
  GameObject* parent = GameObject::Create("Parent");
  GameObject* copy = Object::Instantiate(original, &parent->GetTransform());
  EXPECT_EQ(-1, copy->GetComponent<Awakened>()->seenAtAwake);  // inactive copy: no awake yet
  copy->SetActive(true);
  // 7 and not 0 shows that the fields were copied before Awake ran.
  EXPECT_EQ(7, copy->GetComponent<Awakened>()->seenAtAwake);
  EXPECT_EQ(&parent->GetTransform(), copy->GetTransform().Parent());
}

TEST_F(ObjectTest, ContactsReachAwakeComponentsInsideTheFaultGuard) {
  class Zone : public Component {
   public:
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter(Collider& other) override {
      // Counted before the throw, so enters shows that the call arrived even when it ends in an
      // exception.
      ++enters;
      if (other.CompareTag("Bad")) throw std::runtime_error("bad contact");
    }
    void OnTriggerExit(Collider&) override { ++exits; }
  };
  GameObject* zoneObject = GameObject::Create("Middle");
  Zone* zone = zoneObject->AddComponent<Zone>();
  GameObject* player = GameObject::Create("Player");
  Collider* collider = player->AddComponent<Collider>();
  // A disabled component on an active object still gets its contacts, as the count of 1 below
  // shows.
  zone->SetEnabled(false);
  Engine::SendContact(*zoneObject, ContactKind::TriggerEnter, *collider);
  EXPECT_EQ(1, zone->enters);
  player->SetTag("Bad");
  LogCapture capture;
  // The exception must stop inside SendContact and become an error naming the class, the method
  // and the object. If it came through, it would end the test here, and the exit contact after it
  // would never be sent.
  Engine::SendContact(*zoneObject, ContactKind::TriggerEnter, *collider);
  Engine::SendContact(*zoneObject, ContactKind::TriggerExit, *collider);
  EXPECT_EQ(2, zone->enters);
  EXPECT_EQ(1, zone->exits);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Zone.OnTriggerEnter on \"Middle\" threw: bad contact"));
  zoneObject->SetActive(false);
  // An inactive object gets no contacts, so exits stays at 1.
  Engine::SendContact(*zoneObject, ContactKind::TriggerExit, *collider);
  EXPECT_EQ(1, zone->exits);
}

TEST_F(ObjectTest, CopiesUnderAnInactiveHolderWaitForActivation) {
  class Awakened : public Component {
   public:
    int awakes = 0;
    void Awake() override { ++awakes; }
  };
  GameObject* original = GameObject::Create("Fighter");
  // The object is active, so Awake runs here and leaves the count at 1 before the copy is made.
  original->AddComponent<Awakened>();
  GameObject* holder = GameObject::Create("Holder");
  holder->SetActive(false);
  GameObject* copy = Object::Instantiate(original, &holder->GetTransform());
  // The count was copied from the awake original: 1, and no awake of its own yet.
  EXPECT_EQ(1, copy->GetComponent<Awakened>()->awakes);
  // The copy's own flag is on. Only the holder keeps it inactive, so switching on the holder is
  // enough to awake it.
  EXPECT_TRUE(copy->ActiveSelf());
  holder->SetActive(true);
  // The 1 copied from the original plus the copy's own awake.
  EXPECT_EQ(2, copy->GetComponent<Awakened>()->awakes);
}

TEST_F(ObjectTest, InstantiateInsideABuildScopeKeepsTheOriginalsQueuedAwake) {
  class Awakened : public Component {
   public:
    int awakes = 0;
    void Awake() override { ++awakes; }
  };
  // Declared outside the block because the counts can be checked only after the scope has closed.
  Awakened* original = nullptr;
  Awakened* copy = nullptr;
  {
    // A scene builder that makes a row and copies it: the row's awake is still queued while
    // the copy is made.
    Engine::BuildScope scope;
    GameObject* row = GameObject::Create("Row");
    original = row->AddComponent<Awakened>();
    copy = Object::Instantiate(row)->GetComponent<Awakened>();
  }
  EXPECT_EQ(1, original->awakes);
  // The row had not awoken when it was copied, so the copy began at 0 and its own awake makes 1.
  // Had the awake run first, the copy would have taken over a 1 and ended at 2.
  EXPECT_EQ(1, copy->awakes);
}

TEST_F(ObjectTest, InstantiateUnderItsOwnHierarchyCopiesItOnce) {
  GameObject* original = GameObject::Create("Panel");
  GameObject* child = GameObject::Create("Item");
  child->GetTransform().SetParent(&original->GetTransform());
  // What is copied must be settled before the copy joins the hierarchy. A copy that met itself
  // among the children would go on without end.
  GameObject* underSelf = Object::Instantiate(original, &original->GetTransform());
  ASSERT_NE(nullptr, underSelf);
  EXPECT_EQ(&original->GetTransform(), underSelf->GetTransform().Parent());
  // Just the copied Item, while the original now holds its own Item and the copy.
  EXPECT_EQ(1, underSelf->GetTransform().ChildCount());
  EXPECT_EQ(2, original->GetTransform().ChildCount());
  GameObject* underChild = Object::Instantiate(original, &child->GetTransform());
  ASSERT_NE(nullptr, underChild);
  EXPECT_EQ(2, underChild->GetTransform().ChildCount());  // Item and the first copy
  // Panel and Item make 2 and the first copy adds 2. The second copies all 4 of them, which gives
  // 8.
  EXPECT_EQ(8u, engine.ObjectCount());
}

// A Ref converts to a base class and to an interface alike, and compares equal to the raw pointer
// it was made from.
TEST_F(ObjectTest, RefsToInterfacesUpcastsAndEquality) {
  Target* target = GameObject::Create("T")->AddComponent<Target>();
  target->hits = 4;
  Ref<IHittable> asInterface = target;
  Ref<Component> asBase = Ref<Target>(target);
  EXPECT_EQ(4, asInterface->Hits());
  EXPECT_EQ(target, asBase.Get());
  EXPECT_TRUE(Ref<Target>(target) == target);
  Ref<Target> empty;
  EXPECT_FALSE(empty);
  Object::DestroyImmediate(target);
  // Both references were made before the destroy and never touched since. They must notice that
  // the object is gone and read as null, whichever type they go by.
  EXPECT_EQ(nullptr, asInterface.Get());
  EXPECT_FALSE(asBase);
}

// The list is made on the first call and lasts until the program ends, so destructors running at
// the end of an engine can still write to it. It also keeps its entries between runs, which is why
// the test clears it first: its last engine adds one more after the final check.
std::vector<std::string>& TeardownOrder() {
  static std::vector<std::string> order;
  return order;
}

// Writes its value on destruction, so the number tells which engine's service has gone: 5 for the
// first, 7 for the second.
struct NotedService {
  int value = 0;
  ~NotedService() { TeardownOrder().push_back("service " + std::to_string(value)); }
};

// Marks the moment an engine tears down its objects, to set it against the moment its services go.
class NotesDestroy : public Component {
 public:
  void OnDestroy() override { TeardownOrder().push_back("object"); }
};

// A service is made on first use, one per engine, and goes with its engine after its objects.
TEST(EngineServiceTest, ServicesLiveWithTheEngine) {
  TeardownOrder().clear();
  {
    Engine first;
    GameObject::Create("Keeper")->AddComponent<NotesDestroy>();
    first.Service<NotedService>().value = 5;
    // With one engine alive, the static access and the member access must lead to the same
    // instance.
    EXPECT_EQ(&Engine::CurrentService<NotedService>(), &first.Service<NotedService>());
    {
      Engine second;
      EXPECT_EQ(second.Service<NotedService>().value, 0) << "another engine has its own";
      second.Service<NotedService>().value = 7;
    }
    // The end of the second engine takes its own service and nothing of the first.
    EXPECT_EQ(TeardownOrder(), std::vector<std::string>{"service 7"});
    EXPECT_EQ(first.Service<NotedService>().value, 5) << "untouched by the other engine";
  }
  // The object comes before the first engine's service, so an OnDestroy can still use the services
  // of its engine.
  EXPECT_EQ(TeardownOrder(), (std::vector<std::string>{"service 7", "object", "service 5"}));
  Engine next;
  EXPECT_EQ(next.Service<NotedService>().value, 0) << "a new engine starts from a fresh service";
}

}  // namespace
}  // namespace engine

// A component of a game built on the engine.
namespace gameside {
// Declared outside namespace engine, so its type must not carry the engine's mark.
class Script : public engine::Component {};
}  // namespace gameside

namespace engine {
namespace {

class Body : public Component {};
// Not named in any requirement, it has to satisfy the one for Body through its base class.
class HeavyBody : public Body {};
// States its needs as a member type. Member types are inherited, so a subclass has the same needs
// unless it declares a list of its own.
class Mover : public Component {
 public:
  using RequiredComponents = RequireComponents<Body, Collider>;
};
// Declares nothing, so looking up RequiredComponents in it finds the one in Mover.
class FastMover : public Mover {};

// A class's declared required types, inherited by a class that declares none, are matched by
// instance: a derived component counts as its base type. Engine classes carry the engine's mark.
TEST_F(ObjectTest, RequiredComponentTypesAndTheEngineMark) {
  GameObject* object = GameObject::Create("Mover");
  auto* heavy = object->AddComponent<HeavyBody>();
  auto* collider = object->AddComponent<Collider>();
  auto* fast = object->AddComponent<FastMover>();
  auto* target = object->AddComponent<Target>();
  EXPECT_TRUE(ComponentType::Of<Mover>().Requires(*heavy)) << "a HeavyBody is a Body";
  EXPECT_TRUE(fast->Type().Requires(*collider)) << "inherited from Mover";
  EXPECT_FALSE(fast->Type().Requires(*target));
  // A class without a list must refuse every component and not accept all of them.
  EXPECT_FALSE(target->Type().Requires(*heavy)) << "Target requires nothing";
  // Body and Collider, as declared; the HeavyBody on the object does not add to the list.
  EXPECT_EQ(ComponentType::Of<Mover>().requiredTypes.size(), 2u);
  EXPECT_TRUE(object->GetTransform().Type().engineDefined);
  EXPECT_TRUE(ComponentType::Of<Collider>().engineDefined) << "declared in namespace engine";
  EXPECT_FALSE(ComponentType::Of<gameside::Script>().engineDefined);
}

}  // namespace
}  // namespace engine
