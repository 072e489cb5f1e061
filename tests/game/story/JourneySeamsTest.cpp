/*
 * Checks the places where the journey code meets the rest of the game: the preference keys of the
 * currencies, the two currency sources, the launch request built from an event, and the support
 * states of events. Both sources answer through the same calls, IsSimulated and TryGet; TryGet
 * returns whether a value could be read and leaves 0 in the out argument when it could not. The
 * launch request copies names and settings out of the story, chapter and event, so one ToString
 * comparison covers much of it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "game/common/FighterStats.h"
#include "game/story/JourneyGameCurrencySource.h"
#include "game/story/JourneyGameDataReader.h"
#include "game/story/JourneyLaunchRequest.h"
#include "game/story/JourneyPreviewCurrencySource.h"
#include "game/story/JourneyValidator.h"
#include "tests/game/story/StoryBuilders.h"
#include "tests/game/support/TempStores.h"

namespace {

using namespace game;

class JourneySeamsTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared and destroyed in reverse, so the engine
  // exists before the stores do and outlives them.
  engine::Engine engine;
  gametest::TempStores stores;
};

TEST_F(JourneySeamsTest, KeysFollowTheGamesCurrencyPreferences) {
  // The keys must match the stored preferences letter by letter, including the doubled l in
  // "AbillityPoints"; correcting the spelling would read another key. The last row casts a number
  // with no named currency and expects the empty key.
  const struct {
    JourneyCurrencyType type;
    const char* key;
  } cases[] = {
      {JourneyCurrencyType::Silver, "Silver"},
      {JourneyCurrencyType::Gold, "Gold"},
      {JourneyCurrencyType::AbilityPoints, "AbillityPoints"},
      {JourneyCurrencyType::Boosts, "Boosts"},
      {JourneyCurrencyType::TrainingTickets, "TrainingTickets"},
      {JourneyCurrencyType::PlayerLevel, "Experience_Level"},
      {static_cast<JourneyCurrencyType>(6), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(JourneyGameDataReader::KeyFor(c.type), c.key);
}

// What the game source reads: a missing key is 0, a key in the plain preferences shadows the
// preference, and a stored value that is no integer reads as unavailable.
TEST_F(JourneySeamsTest, TheGameSourceReadsThePreferencesAndNeverWrites) {
  engine::PreferenceStore& prefs = engine::Stores::Prefs();
  JourneyGameCurrencySource source;
  // Starting at -1 makes the 0 below meaningful: it proves that TryGet wrote the out argument and
  // did not leave it alone.
  std::int64_t value = -1;
  EXPECT_FALSE(source.IsSimulated());
  EXPECT_TRUE(source.TryGet(JourneyCurrencyType::Gold, value));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(prefs.HasKey("Gold")) << "reading writes nothing";

  prefs.SetInt("Silver", 125430);
  EXPECT_TRUE(source.TryGet(JourneyCurrencyType::Silver, value));
  EXPECT_EQ(value, 125430);

  prefs.SetInt("Gold", 80);
  engine::Stores::PlainPrefs().SetInt("Gold", 5);
  // Neither 80 nor 5 comes out once both stores hold "Gold". The out argument still held 125430
  // from the Silver read, so the 0 shows that a failed read also overwrites it.
  EXPECT_FALSE(source.TryGet(JourneyCurrencyType::Gold, value));
  EXPECT_EQ(value, 0);

  prefs.SetString("Boosts", "many");
  EXPECT_FALSE(source.TryGet(JourneyCurrencyType::Boosts, value));
  EXPECT_FALSE(source.TryGet(static_cast<JourneyCurrencyType>(6), value));
  std::int32_t level = -1;
  // The empty key is what KeyFor gives for an unnamed currency, so this is the failure behind the
  // cast above: false, with -1 replaced by 0.
  EXPECT_FALSE(JourneyGameDataReader::TryReadInt("", level));
  EXPECT_EQ(level, 0);
}

TEST_F(JourneySeamsTest, ThePreviewSourceHoldsItsValues) {
  JourneyPreviewCurrencySource source(125430, 2680, 100, 5);
  std::int64_t value = -1;
  EXPECT_TRUE(source.IsSimulated());
  EXPECT_TRUE(source.TryGet(JourneyCurrencyType::Silver, value));
  EXPECT_EQ(value, 125430);
  // Boosts is a known currency that the preview reports as 0 and still as readable, unlike the
  // unnamed value 9 below, which returns false and resets the 5 read before it.
  EXPECT_TRUE(source.TryGet(JourneyCurrencyType::Boosts, value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(source.TryGet(JourneyCurrencyType::PlayerLevel, value));
  EXPECT_EQ(value, 5);
  EXPECT_FALSE(source.TryGet(static_cast<JourneyCurrencyType>(9), value));
  EXPECT_EQ(value, 0);
}

TEST_F(JourneySeamsTest, ALaunchRequestCopiesTheEventAndNamesTheFightersTemplates) {
  // The fighter's name in a request is the name of its game object, which is why the objects are
  // created as "A" and "B" and show up in the text as "A vs B".
  auto fighter = [](const std::string& name) { return engine::GameObject::Create(name)->AddComponent<FighterStats>(); };
  auto story = storytest::Story("s", {});
  story->protagonist.source = JourneyCharacterSource::ModelPrefab;  // the fighter counts whatever the source
  story->protagonist.fighter = fighter("A");
  story->castingPolicy = JourneyCastingPolicy::PlayerFighter;
  auto chapter = storytest::Chapter("c", {});
  auto ev = storytest::Event("e", JourneyEventType::BossFight);
  ev->title = "Final";
  ev->ruleSet = JourneyRuleSet::Brawling;
  ev->mapId = "Zirer";
  ev->rounds = 5;
  ev->difficulty = JourneyDifficulty::Boss;
  ev->opponent.source = JourneyCharacterSource::Fighter;
  ev->opponent.fighter = fighter("B");
  const JourneyLaunchRequest r = JourneyLaunchRequest::From(story.get(), chapter.get(), ev.get());
  EXPECT_EQ(r.ToString(), "BossFight 'Final' [Brawling @ Zirer] A vs B (story s, chapter c, event e)");
  EXPECT_EQ(r.castingPolicy, JourneyCastingPolicy::PlayerFighter);
  EXPECT_EQ(r.rounds, 5);
  EXPECT_EQ(r.difficulty, JourneyDifficulty::Boss);

  auto modelOnly = storytest::Event("e2");
  modelOnly->opponent.source = JourneyCharacterSource::ModelPrefab;
  modelOnly->opponent.modelPrefab = engine::GameObject::Create("Statue");
  // A null story and a null chapter are accepted: their ids stay empty and the casting policy
  // keeps its default. The "Statue" model does not count as an opponent fighter, so that name
  // stays empty too.
  const JourneyLaunchRequest bare = JourneyLaunchRequest::From(nullptr, nullptr, modelOnly.get());
  EXPECT_EQ(bare.storyId, "");
  EXPECT_EQ(bare.castingPolicy, JourneyCastingPolicy::StoryProtagonist);
  EXPECT_EQ(bare.opponentFighter, "");
  EXPECT_EQ(bare.eventId, "e2");
  // With every text empty only the fixed parts of the pattern remain, hence the two spaces on each
  // side of "vs" and the blank after "@".
  EXPECT_EQ(JourneyLaunchRequest{}.ToString(), "Fight '' [Boxing @ ]  vs  (story , chapter , event )");
}

TEST_F(JourneySeamsTest, SupportStatesAndTheirLabels) {
  EXPECT_EQ(JourneyValidator::GetSupportState(nullptr), JourneySupportState::PreviewOnly);
  EXPECT_EQ(JourneyValidator::GetSupportState(storytest::Event("e", JourneyEventType::StoryBeat).get()),
            JourneySupportState::PreviewOnly);
  EXPECT_EQ(JourneyValidator::GetSupportState(storytest::Event("e", JourneyEventType::RewardMilestone).get()),
            JourneySupportState::PreviewOnly);
  EXPECT_EQ(JourneyValidator::GetSupportState(storytest::Event("e", JourneyEventType::Training).get()),
            JourneySupportState::RequiresIntegration);
  EXPECT_EQ(JourneyValidator::SupportStateLabel(JourneySupportState::Configured), "Configured");
  EXPECT_EQ(JourneyValidator::SupportStateLabel(JourneySupportState::PreviewOnly), "Preview-only");
  EXPECT_EQ(JourneyValidator::SupportStateLabel(JourneySupportState::RequiresIntegration), "Requires integration");
  EXPECT_EQ(JourneyValidator::SupportStateLabel(JourneySupportState::PlayableVerified), "Playable (verified)");
  // A state without a label of its own falls back to its number as text.
  EXPECT_EQ(JourneyValidator::SupportStateLabel(static_cast<JourneySupportState>(7)), "7");
}

}  // namespace
