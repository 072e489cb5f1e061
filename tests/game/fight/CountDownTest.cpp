/*
 * Runs the knock-down count on stepped game time and compares the sequence of texts, their times
 * and the last clip played. An opponent gets up when the count reaches GettingUPInt, while a
 * player gets up once GettingUPStop is raised from outside. Each test sets these fields, starts
 * the count and then calls Run straight away, since the recorded times are measured from that
 * call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/fight/CountDown.h"
#include "game/fight/HealthScript.h"
#include "tests/engine/core/support/HeadlessTest.h"

using engine::GameObject;

namespace {

class CountDownTest : public engine::HeadlessTest {
 protected:
  // Builds the component with its text, sounds and both fighters' health by hand, since no scene
  // is loaded to fill these fields.
  CountDownTest() {
    GameObject* object = GameObject::Create("CountDown");
    count = object->AddComponent<game::CountDown>();
    count->CountDownText = GameObject::Create("Text")->AddComponent<engine::Text>();
    count->AudioS = object->AddComponent<engine::AudioSource>();
    count->BackGroundBeep = GameObject::Create("Beep")->AddComponent<engine::AudioSource>();
    count->Beep = engine::AudioClip::WithLength("Beep", 0.3f);
    for (int n = 1; n <= 10; ++n) {
      // The array starts at 0, so the clip for number n sits at n - 1. The clip names let a test
      // tell which number was heard last.
      count->Numbers[static_cast<std::size_t>(n - 1)] =
          engine::AudioClip::WithLength("Count" + std::to_string(n), 0.5f);
    }
    count->Player1HealthScript = GameObject::Create("P1")->AddComponent<game::HealthScript>();
    count->Player2HealthScript = GameObject::Create("P2")->AddComponent<game::HealthScript>();
  }

  // Steps until the count routine is over, noting each text with the time it appeared.
  struct Shown {
    std::string text;
    float at;
  };
  // The condition returns false at every step, so the run lasts the full time given, which has to
  // be longer than the count under test. The hook runs before the text is read, and a text that
  // stays the same is recorded once, with its first time.
  std::vector<Shown> Run(float seconds, const std::function<void(float)>& during = {}) {
    std::vector<Shown> shown;
    const double start = engine::Time::GameTime();
    StepUntil(
        [&] {
          const float t = static_cast<float>(engine::Time::GameTime() - start);
          if (during) during(t);
          const std::string text = count->CountDownText->GetText();
          // The empty check comes first because back() needs an element. It also means that the
          // text at the start, even an empty one, becomes entry 0.
          if (shown.empty() || shown.back().text != text) shown.push_back({text, t});
          return false;
        },
        seconds);
    return shown;
  }
  static std::vector<std::string> Texts(const std::vector<Shown>& shown) {
    std::vector<std::string> texts;
    for (const Shown& s : shown) texts.push_back(s.text);
    return texts;
  }

  game::CountDown* count;
};

TEST_F(CountDownTest, TheOpponentGetsUpAtItsNumber) {
  count->PlayerLayDownBool = false;
  count->GettingUPInt = 4;
  count->GettingUPStop = false;
  count->StartCountDown();
  const auto shown = Run(8.0f);
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"", "1", "2", "3", "4", ""}));
  EXPECT_TRUE(count->GettingUPStop);
  EXPECT_NEAR(shown[1].at, 1.15f, 0.05f) << "the beep and the first number after 1.15 s";
  // Entry 4 is the text "4", three one-second steps after "1": 1.15 + 3 = 4.15.
  EXPECT_NEAR(shown[4].at, 4.15f, 0.05f);
  EXPECT_NEAR(shown[5].at, 5.15f, 0.05f) << "the text clears a second after the last number";
  EXPECT_EQ(count->AudioS->Clip()->Name(), "Count4");
}

TEST_F(CountDownTest, AFighterThatNeverGetsUpIsCountedOut) {
  count->PlayerLayDownBool = false;
  // One above the last number, so the count passes 10 without the opponent getting up.
  count->GettingUPInt = 11;
  count->StartCountDown();
  const auto shown = Run(14.0f);
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "OUT"}));
  EXPECT_NEAR(shown.back().at - shown[shown.size() - 2].at, 1.1f, 0.05f) << "10, 1 s, 0.1 s, OUT";
  EXPECT_EQ(count->AudioS->Clip()->Name(), "Count10");
}

TEST_F(CountDownTest, ThePlayerWhoWinsTheMiniGameGetsUpAtOnce) {
  count->PlayerLayDownBool = true;
  count->GettingUPInt = 11;
  count->GettingUPStop = false;
  count->StartCountDown();
  // Between 3 (at 3.15 s) and 4 (at 4.15 s).
  const auto shown = Run(8.0f, [&](float t) {
    // Raised halfway between two numbers, so "3" has been shown and "4" must not follow.
    // GettingUPInt is 11, so the number itself cannot be what ends the count.
    if (t > 3.6f) count->GettingUPStop = true;
  });
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"", "1", "2", "3", ""}));
  EXPECT_TRUE(count->endGettingUpP1);
}

TEST_F(CountDownTest, APlayerAlreadyUpBeforeTheBeepHearsOnlyTheBeep) {
  count->PlayerLayDownBool = true;
  count->GettingUPStop = true;
  count->StartCountDown();
  const auto shown = Run(4.0f);
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{""}));
  EXPECT_TRUE(count->endGettingUpP1);
  EXPECT_EQ(count->BackGroundBeep->Clip()->Name(), "Beep");
  // No number clip was ever handed to this source, which shows that the count stopped before "1".
  EXPECT_EQ(count->AudioS->Clip(), nullptr);
}

}  // namespace
