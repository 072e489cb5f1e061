/*
 * Runs the arena light show on headless frames and reads back material colours, the laser animator
 * and the audio play log. Show() builds the whole scene, and a test can still change timers
 * afterwards because nothing runs until the first step. Waits are chosen to land just before or
 * after a timer, so changing a delay in the show means moving these waits too. The tween engine
 * and the time scale are shared beyond one test, so they are reset or restored here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Tweening.h"
#include "game/presentation/MegaArenaEmissionControl.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace {

using engine::Color;

class LightShowTest : public engine::HeadlessTest {
 protected:
  // A show of black banks at 1, 2, 3 and 4 s, lasers at 5 s, on a renderer of `materials`.
  game::MegaArenaEmissionControl* Show(int materials = 5) {
    // Tweens are static state, so a fade left running by an earlier test would otherwise be
    // counted in this one.
    engine::Tweening::Reset();
    object = engine::GameObject::Create("MegaArenaLights");
    std::vector<std::shared_ptr<engine::Material>> list;
    // Each slot gets its own material, so a colour written to one bank can't show up in another.
    for (int i = 0; i < materials; ++i) list.push_back(std::make_shared<engine::Material>());
    renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(list);
    object->AddComponent<engine::AudioSource>();
    auto* show = object->AddComponent<game::MegaArenaEmissionControl>();
    show->startValue = Color(0.1f, 0.1f, 0.1f, 1.0f);
    show->firstLightTimer = 1.0f;
    show->secondLightTimer = 2.0f;
    show->thirdLightTimer = 3.0f;
    show->fourthLightTimer = 4.0f;
    show->laserLightTimer = 5.0f;
    show->lightTurnOnSound = engine::AudioClip::WithLength("Bank On", 1.0f);
    show->laserTurnOnSound = engine::AudioClip::WithLength("Lasers On", 1.0f);
    // The roar sits on an object of its own, so it doesn't compete with the bank and laser sounds
    // for the one source on the lights.
    engine::GameObject* roar = engine::GameObject::Create("Roar");
    auto* crowd = roar->AddComponent<engine::AudioSource>();
    crowd->SetClip(engine::AudioClip::WithLength("Roar", 3.0f));
    show->laserCrowdWild = crowd;
    auto* laser = engine::GameObject::Create("Laser")->AddComponent<engine::Animator>();
    laser->LoadController("Animators/LaserLights");
    show->laserAnimators.emplace_back(laser);
    return show;
  }
  Color Emission(int material) {
    return renderer->GetMaterial(material)->GetColor(std::string(game::MegaArenaEmissionControl::EmissionColor));
  }

  engine::GameObject* object = nullptr;
  engine::MeshRenderer* renderer = nullptr;
};

// A black bank takes two steps 0.2 s apart and then flashes at five times its colour, fading
// back over 2 s; bank 1 is material 1, bank 2 material 4.
TEST_F(LightShowTest, ABlackBankBrightensTwiceThenFlashesAndFades) {
  auto* show = Show();
  StepFrame();
  EXPECT_EQ(Emission(1), Color(0.1f, 0.1f, 0.1f, 1.0f)) << "the start colour";
  EXPECT_TRUE(show->laserAnimators[0]->GetBool("MegaArena"));
  // Bank 1 steps at 1.0 s and again at 1.2 s. This wait ends between the two, and the next 0.2 s
  // goes just past the second, while the flash is still close to five times white.
  StepSeconds(1.05f);
  EXPECT_EQ(show->lightSwitch1, Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(Emission(1), Color(0.5f, 0.5f, 0.5f, 1.0f));
  StepSeconds(0.2f);
  EXPECT_EQ(show->lightSwitch1, Color(1.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_GT(Emission(1).r, 4.0f) << "the flash";
  EXPECT_EQ(Emission(4), Color(0.1f, 0.1f, 0.1f, 1.0f)) << "bank 2 has not started";
  // The fade runs from about 1.2 s to 3.2 s, and the total is now past 3.3 s.
  StepSeconds(2.1f);
  EXPECT_NEAR(Emission(1).r, 1.0f, 1e-4f) << "faded back";
  // Even the start colour of 0.1 is not written to material 0, hence a limit below it.
  EXPECT_LT(Emission(0).r, 0.05f) << "material 0 is not touched";
}

TEST_F(LightShowTest, TheLasersStartLastWithTheCrowdsRoar) {
  auto* show = Show();
  StepSeconds(5.1f);
  EXPECT_FALSE(show->laserAnimators[0]->GetBool("MegaArena"));
  // The flag is already down, and one more frame lets the animator act on it before its state is
  // read.
  StepFrame();
  EXPECT_TRUE(show->laserAnimators[0]->GetCurrentAnimatorStateInfo(0).IsName("LasersOn"));
  // One sound for each bank, not one for each brightening step.
  EXPECT_EQ(engine::AudioPlayLog::Current().Count("Bank On"), 4u);
  EXPECT_EQ(engine::AudioPlayLog::Current().Count("Lasers On"), 1u);
  EXPECT_EQ(engine::AudioPlayLog::Current().Count("Roar"), 1u);
}

// Equal timers start together: the one source plays the sound started last.
TEST_F(LightShowTest, EqualTimersShareTheOneSourceAndTheLastSoundIsHeard) {
  auto* show = Show();
  show->secondLightTimer = 1.0f;
  show->laserLightTimer = 1.0f;
  StepSeconds(1.05f);
  EXPECT_GT(show->lightSwitch1.r, 0.0f);
  EXPECT_GT(show->lightSwitch2.r, 0.0f);
  auto* source = object->GetComponent<engine::AudioSource>();
  ASSERT_NE(source->Clip(), nullptr);
  EXPECT_EQ(source->Clip()->Name(), "Lasers On");
}

TEST_F(LightShowTest, HalfTimeScaleTakesTwiceAsLong) {
  auto* show = Show();
  engine::Time::SetTimeScale(0.5f);
  // StepSeconds counts unscaled time: 1.9 s is 0.95 s of show time, short of the 1 s timer, and
  // 2.1 s is 1.05 s.
  StepSeconds(1.9f);
  EXPECT_EQ(show->lightSwitch1, Color());
  StepSeconds(0.2f);
  EXPECT_GT(show->lightSwitch1.r, 0.0f);
  // The scale is global, so it must go back to 1 for later tests. The checks above are EXPECTs,
  // which don't return early, so this line is reached even when one fails.
  engine::Time::SetTimeScale(1.0f);
}

// Bank 2 uses material 4, the fifth slot, so a renderer of four can't carry the show. Six seconds
// pass every timer.
TEST_F(LightShowTest, FewerThanFiveMaterialsAreLoggedAndNoShowRuns) {
  engine::LogCapture log;
  auto* show = Show(4);
  StepSeconds(6.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "4 materials"));
  EXPECT_EQ(show->lightSwitch1, Color());
  EXPECT_EQ(engine::AudioPlayLog::Current().Count("Bank On"), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The location going away mid-fade ends the fade with it.
TEST_F(LightShowTest, TheFadeEndsWithTheLocation) {
  Show();
  // At 1.3 s the flash of 1.2 s has begun its 2 s fade, so a tween must be alive.
  StepSeconds(1.3f);
  EXPECT_GE(engine::Tweening::ActiveCount(), 1u);
  engine::GameObject::Destroy(object);
  StepSeconds(0.5f);
  EXPECT_EQ(engine::Tweening::ActiveCount(), 0u);
}

}  // namespace
