/*
 * Checks the tween engine: easing curves, progress, completion, killing and links. Tweening::To()
 * takes a getter, a setter, an end value and a duration, and Tweening::Update() moves the running
 * tweens on. Its first argument is scaled time and its second unscaled time; a tween uses the
 * first unless told otherwise. Finished, killed and unlinked tweens drop out of ActiveCount().
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/services/Tweening.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  Engine engine;  // the tweens live with it
};

TEST_F(TweenTest, EaseTable) {
  struct Case {
    Ease ease;
    float t;
    float value;
  };
  // The InOut curves join two mirrored halves: InOutQuad gives 2 * 0.25^2 = 0.125 at 0.25 and 1 -
  // 0.125 = 0.875 at 0.75. The last two rows check that t is limited to 0..1; without that,
  // OutQuad would give -3 at -1 and 0 at 2.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutQuad, -1.0f, 0.0f},
      {Ease::OutQuad, 2.0f, 1.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(EaseValue(c.ease, c.t), c.value);
}

TEST_F(TweenTest, ValueTweenRunsOnScaledTimeWithTheDefaultEase) {
  Tweening::Init();
  EXPECT_TRUE(Tweening::Initialized());
  float value = 2.0f;
  int completions = 0;
  Tweening::To([&] { return value; }, [&](float v) { value = v; }, 6.0f, 2.0f)->OnComplete([&] { ++completions; });
  Tweening::Update(0.0f, 1.0f);  // paused game time: no progress
  EXPECT_FLOAT_EQ(value, 2.0f);
  Tweening::Update(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(value, 2.0f + 4.0f * 0.75f);  // OutQuad at half time
  Tweening::Update(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(value, 6.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweening::ActiveCount(), 0u);
  // The tween is already gone, so a further update must not report completion a second time.
  Tweening::Update(1.0f, 1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ColourTweenBackOverTwoSeconds) {
  Color colour(5.0f, 5.0f, 5.0f, 5.0f);
  const Color target(1.0f, 0.5f, 0.0f, 1.0f);
  auto tween = Tweening::To([&] { return colour; }, [&](Color c) { colour = c; }, target, 2.0f);
  // Replaces the default OutQuad. A quarter of the time is then a quarter of the way: red goes
  // from 5 to 4 and green from 5 to 3.875.
  tween->SetEase(Ease::Linear);
  Tweening::Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(colour.r, 4.0f);
  EXPECT_FLOAT_EQ(colour.g, 3.875f);
  tween.reset();  // the tween runs on without its handle
  Tweening::Update(1.5f, 1.5f);
  EXPECT_EQ(colour, target);
}

TEST_F(TweenTest, UnscaledKillLinkAndZeroDuration) {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 0.0f;
  auto unscaled = Tweening::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f);
  unscaled->SetUpdate(true).SetEase(Ease::Linear);
  auto killed = Tweening::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f);
  bool alive = true;
  Tweening::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f)->SetLink([&] { return alive; });
  Tweening::To([&] { return d; }, [&](float v) { d = v; }, 3.0f, 0.0f);

  // Only unscaled time passes. `a` moves to 0.5 and the tweens on scaled time stand still, but the
  // one with zero duration still reaches its end value at once.
  Tweening::Update(0.0f, 0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(d, 3.0f);
  killed->Kill();
  // The link is asked before the tween writes, so `c` stays at 0 although half a second of scaled
  // time passes.
  alive = false;
  Tweening::Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  EXPECT_FLOAT_EQ(c, 0.0f);
  EXPECT_FALSE(killed->IsComplete());
  EXPECT_EQ(Tweening::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  float value = 0.0f;
  bool completed = false;
  auto tween = Tweening::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 5.0f);
  tween->OnComplete([&] { completed = true; });
  // Kill(true) sets the end value and runs OnComplete inside the call, with no update needed; a
  // plain Kill() leaves the value where it is.
  tween->Kill(true);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenTest, CompletionMayStartAnotherTween) {
  float value = 0.0f;
  // The callback adds a tween while Update() is going through them. The new one must be kept, and
  // must not move in the same update, or `value` would not be 1 below.
  Tweening::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)->OnComplete([&] {
    Tweening::To([&] { return value; }, [&](float v) { value = v; }, 0.0f, 0.5f);
  });
  Tweening::Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(Tweening::ActiveCount(), 1u);
  Tweening::Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.0f);
}

}  // namespace
}  // namespace engine
