/*
 * Checks the fight's sounds by what reaches the audio play log: the commentator's lines, start and
 * break music, the announcer, the single-sound player and the ropes. The log adds up over a whole
 * test, so most expected counts are running totals rather than the effect of the last call.
 * Whether a line is dropped or cuts in depends on clip lengths and on the time stepped so far, so
 * those two must be changed together.
 */
#include "game/presentation/Sounds.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/common/PlaySingleAudio.h"
#include "game/fight/StartScript.h"
#include "game/presentation/Announcer.h"
#include "game/presentation/CageHitSound.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace {

using engine::AudioClip;

class SoundsTest : public engine::HeadlessTest {
 protected:
  SoundsTest() {
    engine::GameObject* object = engine::GameObject::Create("Sounds");
    object->AddComponent<engine::AudioSource>();
    sounds = object->AddComponent<game::Sounds>();
    engine::GameObject* commentator = engine::GameObject::Create("Commentator");
    commentator->GetTransform().SetParent(&object->GetTransform(), false);
    // The commentator has a source of its own, separate from the one on the parent, and can be
    // switched off as an object.
    commentator->AddComponent<engine::AudioSource>();
    sounds->comSource = commentator;
    // A list of one clip makes the random draw certain, so tests can count by name. Only the intro
    // gets two, for the test of the draw itself.
    sounds->comPunchSounds = {AudioClip::WithLength("Punch line", 2.0f)};
    sounds->KnockdownComSounds = {AudioClip::WithLength("Down line", 2.0f)};
    sounds->comIntroSounds = {AudioClip::WithLength("Intro a", 2.0f), AudioClip::WithLength("Intro b", 2.0f)};
  }
  static std::size_t Played(const char* clip) { return engine::AudioPlayLog::Current().Count(clip); }
  game::Sounds* sounds = nullptr;
};

// A line marked "unless speaking" is dropped while the commentator talks, not queued; the
// others cut the current line.
TEST_F(SoundsTest, LinesAreDroppedOrCutWhileTheCommentatorSpeaks) {
  sounds->PunchComFunc();
  EXPECT_EQ(Played("Punch line"), 1u);
  StepSeconds(0.5f);
  sounds->PunchComFunc();
  EXPECT_EQ(Played("Punch line"), 1u) << "dropped while speaking";
  sounds->KDComFunc();
  EXPECT_EQ(Played("Down line"), 1u) << "a knock-down cuts in";
  // The knock-down line began at 0.5 s and lasts 2 s, so it ends at 2.5 s. This step reaches 3.0
  // s, when the commentator is silent again.
  StepSeconds(2.5f);
  sounds->PunchComFunc();
  EXPECT_EQ(Played("Punch line"), 2u) << "after the line ends";
  // Had the line refused at 0.5 s been kept, it would have had time to show up by now.
  StepSeconds(1.0f);
  EXPECT_EQ(Played("Punch line"), 2u) << "nothing was queued";
}

// A random line of the list, each draw on its own.
TEST_F(SoundsTest, TheIntroDrawsFromItsList) {
  // No time passes between calls, so each one after the first finds a line still playing. The sum
  // of 40 shows that none is dropped. With even draws, the chance that one clip never comes up is
  // about 1 in 2 to the power 39.
  for (int i = 0; i < 40; ++i) sounds->IntroComFunc();
  EXPECT_GT(Played("Intro a"), 0u);
  EXPECT_GT(Played("Intro b"), 0u);
  EXPECT_EQ(Played("Intro a") + Played("Intro b"), 40u);
}

// The start sting and the between-round music take the Muay Thai clips when switched, and
// nothing plays where no clip is set (a gym clears both).
TEST_F(SoundsTest, TheStartAndBreakMusicFallBackOrStaySilent) {
  sounds->StartingSound = AudioClip::WithLength("Start", 1.0f);
  sounds->StartingSoundMuayThai = AudioClip::WithLength("Start Muay Thai", 1.0f);
  sounds->MuayThaiBetweenTheRounds = AudioClip::WithLength("Break Muay Thai", 1.0f);
  sounds->StartingSoundFunc();
  EXPECT_EQ(Played("Start"), 1u);
  // The break clip without the switch was never set, and the Muay Thai one is not used in its
  // place, so the log stays at one entry.
  sounds->MusicBetweenRounds2();
  EXPECT_EQ(engine::AudioPlayLog::Current().Entries().size(), 1u) << "no between-round music set";
  sounds->MuayThaiStartBool = true;
  sounds->StartingSoundFunc();
  sounds->MusicBetweenRounds2();
  EXPECT_EQ(Played("Start Muay Thai"), 1u);
  EXPECT_EQ(Played("Break Muay Thai"), 1u);
  sounds->MuayThaiStartBool = false;
  // The Muay Thai start clip is still set, but with the switch off it doesn't stand in for the
  // missing one. The total stays at three.
  sounds->StartingSound = nullptr;
  sounds->StartingSoundFunc();
  EXPECT_EQ(engine::AudioPlayLog::Current().Entries().size(), 3u);
}

// A commentator switched off says nothing.
TEST_F(SoundsTest, ASwitchedOffCommentatorIsSilent) {
  sounds->DisableComSounds();
  EXPECT_FALSE(sounds->comSource->ActiveSelf());
  sounds->KDComFunc();
  EXPECT_EQ(Played("Down line"), 0u);
}

// The announcer welcomes a second after it starts, unless the fight is a brawl; its calls play
// over one another.
TEST_F(SoundsTest, TheAnnouncerWelcomesBoxingButNotBrawling) {
  for (bool brawling : {false, true}) {
    SCOPED_TRACE(brawling ? "brawl" : "boxing");
    // The second pass needs its counts from zero. The first pass's announcer still exists then,
    // but it has already given its welcome.
    engine::AudioPlayLog::Current().Clear();
    auto* director = engine::GameObject::Create("Director")->AddComponent<game::StartScript>();
    // The director is there only to carry the brawl flag, so its own fight start is kept from
    // running.
    director->SetEnabled(false);
    director->isBrawling = brawling;
    engine::GameObject* object = engine::GameObject::Create("Announcer");
    object->AddComponent<engine::AudioSource>();
    auto* announcer = object->AddComponent<game::Announcer>();
    announcer->SS = director;
    announcer->WelcomeSound_Clip = AudioClip::WithLength("Welcome", 3.0f);
    announcer->KO_Sound_Clip = AudioClip::WithLength("Knock-out", 3.0f);
    // The two waits end at 0.9 s and 1.1 s, on either side of the one-second delay.
    StepSeconds(0.9f);
    EXPECT_EQ(Played("Welcome"), 0u);
    StepSeconds(0.2f);
    EXPECT_EQ(Played("Welcome"), brawling ? 0u : 1u);
    announcer->KO_Sound();
    // Calling back() on an empty log would be undefined, so the test stops here if nothing was
    // played.
    ASSERT_FALSE(engine::AudioPlayLog::Current().Entries().empty());
    EXPECT_TRUE(engine::AudioPlayLog::Current().Entries().back().oneShot) << "over the welcome, not cutting it";
  }
}

// The hit sounds: a random clip of the list, none without clips; looping is switched off first.
TEST_F(SoundsTest, TheSingleSoundPlayerPlaysOnceFromItsLists) {
  engine::GameObject* object = engine::GameObject::Create("Cheering");
  auto* source = object->AddComponent<engine::AudioSource>();
  // Looping is switched on so that the last check can show the player turning it off.
  source->SetLoop(true);
  auto* player = object->AddComponent<game::PlaySingleAudio>();
  player->SucessSoundRandom();
  EXPECT_TRUE(engine::AudioPlayLog::Current().Entries().empty());
  player->soundFiles = {AudioClip::WithLength("Cheer", 1.0f)};
  player->SucessSoundRandom();
  EXPECT_EQ(Played("Cheer"), 1u);
  EXPECT_FALSE(source->Loop());
}

// The ropes answer a fighter's body collider, not any other.
TEST_F(SoundsTest, TheRopesSoundForAFightersBodyOnly) {
  engine::GameObject* ropes = engine::GameObject::Create("Ropes");
  ropes->AddComponent<engine::AudioSource>();
  // The sound comes from the player component on the same object; the cage component itself is
  // given no clip.
  ropes->AddComponent<game::PlaySingleAudio>()->SoundFile = AudioClip::WithLength("Ropes", 1.0f);
  auto* cage = ropes->AddComponent<game::CageHitSound>();
  engine::GameObject* body = engine::GameObject::Create("BodyColliderPlayer1");
  auto* bodyCollider = body->AddComponent<engine::SphereCollider>();
  engine::GameObject* glove = engine::GameObject::Create("Glove");
  auto* gloveCollider = glove->AddComponent<engine::SphereCollider>();
  // The trigger handler is called directly, so no physics step or real overlap is needed. The
  // glove has neither the body's name nor its tag.
  cage->OnTriggerEnter(*gloveCollider);
  EXPECT_EQ(Played("Ropes"), 0u);
  body->SetTag("BodyP1");
  cage->OnTriggerEnter(*bodyCollider);
  EXPECT_EQ(Played("Ropes"), 1u);
}

}  // namespace
