#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Counter {
  int value = 0;
};

class Marker : public Component {};

// Two devices in one process: each engine keeps its own objects, clock and services.
TEST(TwoEnginesTest, EachKeepsItsObjectsClockAndServices) {
  auto first = std::make_unique<Engine>();
  GameObject::Create("OnlyInFirst");
  Engine::CurrentService<Counter>().value = 1;
  first->Step(0.5f);

  Engine second;
  EXPECT_TRUE(second.IsCurrent());
  EXPECT_EQ(GameObject::Find("OnlyInFirst"), nullptr);
  EXPECT_EQ(Engine::CurrentService<Counter>().value, 0);
  EXPECT_EQ(Time::FrameCount(), 0);
  GameObject::Create("OnlyInSecond");
  second.Step(0.25f);
  second.Step(0.25f);

  first->Step(0.5f);  // stepping makes an engine current
  EXPECT_TRUE(first->IsCurrent());
  EXPECT_EQ(Time::FrameCount(), 2);
  EXPECT_FLOAT_EQ(Time::GameTime(), 1.0f);
  EXPECT_NE(GameObject::Find("OnlyInFirst"), nullptr);
  EXPECT_EQ(GameObject::Find("OnlyInSecond"), nullptr);
  EXPECT_EQ(Engine::CurrentService<Counter>().value, 1);

  second.MakeCurrent();
  EXPECT_EQ(Time::FrameCount(), 2);
  EXPECT_FLOAT_EQ(Time::GameTime(), 0.5f);
  EXPECT_NE(GameObject::Find("OnlyInSecond"), nullptr);

  // Destroying the other engine leaves the current one current, with its clock.
  first.reset();
  EXPECT_TRUE(second.IsCurrent());
  EXPECT_FLOAT_EQ(Time::GameTime(), 0.5f);
  EXPECT_NE(GameObject::Find("OnlyInSecond"), nullptr);
}

TEST(TwoEnginesTest, DestroyingTheCurrentEngineResumesTheOneBefore) {
  Engine first;
  first.Step(0.1f);
  {
    Engine second;
    second.Step(0.3f);
    EXPECT_TRUE(second.IsCurrent());
  }
  ASSERT_TRUE(Engine::HasCurrent());
  EXPECT_TRUE(first.IsCurrent());
  EXPECT_FLOAT_EQ(Time::GameTime(), 0.1f);
}

// Touching another engine's object would leave pointers to it in the wrong engine: it stops
// with a message instead.
TEST(TwoEnginesDeathTest, ObjectsAreChangedOnlyThroughTheirOwnEngine) {
  EXPECT_DEATH(
      {
        Engine first;
        GameObject* object = GameObject::Create("Mine");
        Engine second;
        Object::Destroy(object);
      },
      "an object of another engine is destroyed");
  EXPECT_DEATH(
      {
        Engine first;
        GameObject* object = GameObject::Create("Mine");
        Engine second;
        object->AddComponent<Marker>();
      },
      "a component is added to an object of another engine");
}

}  // namespace
}  // namespace engine
