/*
 * Checks the rules of the story records in memory, without reading content files: ids, enum names,
 * story listing and look-ups, reward order, main opponents, picture choice, cloning and the arena
 * table. Records come from the storytest builders and are then changed field by field, so a test
 * sets little more than what its rule depends on. Null chapters, events, objectives and rewards
 * are placed in the lists on purpose, because the rules differ in whether they skip, count, drop
 * or replace them. Where a rule has several outcomes, a table of cases runs through one loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/common/FighterStats.h"
#include "game/story/JourneyArenaCatalog.h"
#include "game/story/JourneyDatabase.h"
#include "game/story/JourneyEnums.h"
#include "game/story/JourneyIds.h"
#include "tests/game/story/StoryBuilders.h"

namespace {

using namespace game;
using storytest::Chapter;
using storytest::Event;
using storytest::Story;

// The texture is a blank placeholder; the tests tell pictures apart by name alone.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
  auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
  sprite->SetName(name);
  return sprite;
}

// Gives a null picture a printable name, so that a table can expect "none" without dereferencing
// anything. No test picture may carry that name itself.
std::string NameOf(const std::shared_ptr<engine::Sprite>& sprite) {
  return sprite ? sprite->Name() : "none";
}

TEST(JourneyIdsTest, NewIdsAreWellFormedAndTheCheckRefusesOtherForms) {
  const std::string id = JourneyIds::New(JourneyIds::EventPrefix);
  // Three characters of prefix and ten of body make 13. The size is asserted first because the
  // substring and the search below start from fixed positions.
  ASSERT_EQ(id.size(), 13u);
  EXPECT_EQ(id.substr(0, 3), "ev_");
  // The search starts at 3, behind the prefix, and finding nothing means that the rest is
  // lowercase hexadecimal.
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef", 3), std::string::npos) << id;
  EXPECT_NE(JourneyIds::NewEventId(), JourneyIds::NewEventId());
  struct Case {
    const char* id;
    const char* prefix;
    bool wellFormed;
  };
  // The check is wider than what New produces: "ev_a_1" passes although an underscore is no
  // hexadecimal digit. Capitals, a dash, a missing body and a prefix that does not match are
  // refused, and an empty prefix is refused even for an id that would otherwise pass.
  const Case cases[] = {
      {id.c_str(), "ev_", true}, {id.c_str(), "ch_", false}, {"ev_", "ev_", false},
      {"ev_A1", "ev_", false},   {"ev_a-1", "ev_", false},   {"ev_a_1", "ev_", true},
      {"", "ev_", false},        {"ev_1", "", false},        {"story_1", "story_", true},
  };
  for (const Case& c : cases) EXPECT_EQ(JourneyIds::IsWellFormed(c.id, c.prefix), c.wellFormed) << c.id;
  // The story id is part of the key, so the same event id in two stories gives two keys.
  EXPECT_EQ(JourneyIds::EventKey("story_1", "ev_2"), "story_1/ev_2");
}

TEST(JourneyEnumsTest, NamesPrintAndParseAndUnknownNumbersPrintAsDigits) {
  EXPECT_EQ(JourneyEnumText(JourneyEventType::StoryBeat), "StoryBeat");
  EXPECT_EQ(JourneyEnumText(JourneyCurrencyType::AbilityPoints), "AbilityPoints");
  // A number without a name prints as its digits, while JourneyEnumName gives an empty text for
  // such a number, so a caller can tell the two apart.
  EXPECT_EQ(JourneyEnumText(static_cast<JourneyRuleSet>(7)), "7");
  EXPECT_EQ(JourneyEnumName(static_cast<JourneyRuleSet>(-1)), "");
  EXPECT_EQ(JourneyEnumParse<JourneyUnlockType>("AfterChapter"), JourneyUnlockType::AfterChapter);
  // Parsing is case sensitive, and a name that does not match gives no value rather than a default
  // one.
  EXPECT_EQ(JourneyEnumParse<JourneyUnlockType>("afterchapter"), std::nullopt);
  // These numbers are pinned: a new enumerator placed ahead of either one shifts it and fails
  // here.
  EXPECT_EQ(static_cast<int>(JourneyStoryState::Completed), 5);
  EXPECT_EQ(static_cast<int>(JourneyRewardType::Trophy), 8);
}

TEST(JourneyDatabaseTest, ListingSkipsHiddenAndAbsentStoriesAndNumbersTheListed) {
  auto a = Story("story_a", {});
  auto b = Story("story_b", {});
  b->visibility = JourneyStoryVisibility::Hidden;
  auto c = Story("story_c", {});
  c->visibility = JourneyStoryVisibility::ComingSoon;
  // The four slots are a visible story, a null, a hidden story and one that is coming soon. Only
  // the first and the last are listed, so the last is number 2 although it sits at index 3.
  JourneyDatabase db = storytest::Database({a, nullptr, b, c});
  const auto listed = db.ListedStories();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0], a.get());
  EXPECT_EQ(listed[1], c.get());
  EXPECT_EQ(db.DisplayNumberOf(c.get()), 2);
  // Display numbers start at 1, which leaves 0 to mean that the story is not listed, whether it is
  // hidden or not in the database.
  EXPECT_EQ(db.DisplayNumberOf(b.get()), 0);
  EXPECT_EQ(db.DisplayNumberOf(Story("story_x", {}).get()), 0);
  // Finding by id ignores visibility, so the hidden story is still found.
  EXPECT_EQ(db.FindStory("story_b"), b.get());
  EXPECT_EQ(db.FindStory(""), nullptr);
}

TEST(JourneyStoryTest, LookUpsWalkPresentChaptersAndEventsInOrder) {
  // The id ev_1 appears in both chapters and a null chapter lies between them, so the look-ups
  // have to settle both a duplicate and a gap.
  auto story = Story(
      "story_1", {Chapter("ch_1", {Event("ev_1"), nullptr}), nullptr, Chapter("ch_2", {Event("ev_2"), Event("ev_1")})});
  const JourneyChapterDefinition* holder = nullptr;
  EXPECT_EQ(story->FindEvent("ev_2", holder)->id, "ev_2");
  EXPECT_EQ(holder->id, "ch_2");
  EXPECT_EQ(story->FindEvent("ev_1", holder), story->chapters[0]->events[0].get()) << "the first match wins";
  // The holder still points at the first chapter from the look-up before. A failed look-up has to
  // clear it, or the caller would keep a chapter that does not hold the event.
  EXPECT_EQ(story->FindEvent("", holder), nullptr);
  EXPECT_EQ(holder, nullptr);
  // The null chapter at index 1 keeps its place in the count, so the index fits the chapters
  // vector directly.
  EXPECT_EQ(story->IndexOfChapter("ch_2"), 2);
  EXPECT_EQ(story->IndexOfChapter("ch_9"), -1);
  // Two slots in the first chapter, one of them null, and two in the last make 4; the null chapter
  // adds nothing.
  EXPECT_EQ(story->TotalEventCount(), 4) << "absent entries count";
}

TEST(JourneyStoryTest, CollectRewardsListsChapterThenEventRewardsChapterByChapter) {
  auto reward = [](const std::string& id) {
    auto r = std::make_shared<JourneyRewardDefinition>();
    r->id = id;
    return r;
  };
  // The reward ids are numbered in the order the collection should give them, a chapter's own
  // rewards ahead of those of its events. The null reward is dropped, and the second chapter still
  // counts although it is coming soon.
  auto e1 = Event("ev_1");
  e1->rewards = {reward("R2")};
  auto e2 = Event("ev_2");
  e2->rewards = {nullptr, reward("R3")};
  auto e3 = Event("ev_3", JourneyEventType::Fight, true);
  e3->rewards = {reward("R4")};
  auto c1 = Chapter("ch_1", {e1, e2});
  c1->rewards = {reward("R1")};
  auto c2 = Chapter("ch_2", {e3});
  c2->comingSoon = true;
  std::vector<std::string> ids;
  for (const auto& r : Story("story_1", {c1, c2})->CollectRewards()) ids.push_back(r->id);
  EXPECT_EQ(ids, (std::vector<std::string>{"R1", "R2", "R3", "R4"}));
}

TEST(JourneyChapterTest, TheMainOpponentIsTheFirstAssignedBossElseTheLastAssignedFight) {
  // Gives the opponent a display name, which is what makes it count as assigned in the cases
  // below.
  auto fight = [](const std::string& id, JourneyEventType type, const std::string& name) {
    auto ev = Event(id, type);
    ev->opponent.displayName = name;
    return ev;
  };
  // A nickname alone does not make an opponent assigned, so this event is never picked, even when
  // it comes last or stands alone.
  auto nicknameOnly = Event("ev_n");
  nicknameOnly->opponent.nickname = "The Ghost";
  auto beat = fight("ev_b", JourneyEventType::StoryBeat, "Narrator");
  struct Case {
    std::vector<std::shared_ptr<JourneyEventDefinition>> events;
    const char* main;
  };
  // In the first row the boss Y wins over the later fight Z. In the second there is no boss, so
  // the last assigned fight Z wins over X. A story beat is no fight, so the named narrator is not
  // picked and the result is null.
  const Case cases[] = {
      {{fight("ev_1", JourneyEventType::Fight, "X"), fight("ev_2", JourneyEventType::BossFight, "Y"),
        fight("ev_3", JourneyEventType::Fight, "Z")},
       "Y"},
      {{fight("ev_1", JourneyEventType::Fight, "X"), fight("ev_3", JourneyEventType::Fight, "Z"), nicknameOnly}, "Z"},
      {{beat, nullptr}, "none"},
      {{nicknameOnly}, "none"},
  };
  for (const Case& c : cases) {
    JourneyChapterDefinition ch;
    ch.events = c.events;
    const JourneyCharacterRef* main = ch.MainOpponent();
    EXPECT_EQ(main != nullptr ? main->displayName : "none", c.main);
  }
}

TEST(JourneyCharacterTest, NamesPortraitsAndPresentationResolve) {
  // The engine is declared ahead of the game object and, as a local, is destroyed at the end of
  // the test, after everything declared below it.
  engine::Engine engine;
  engine::GameObject* template_ = engine::GameObject::Create("RickyValdez");
  auto* stats = template_->AddComponent<FighterStats>();
  stats->profileImage = Picture("profile");
  JourneyCharacterRef ref;
  ref.source = JourneyCharacterSource::Fighter;
  ref.fighter = stats;
  // The name is looked for in steps: the reference's own display name, then the shown name and
  // surname of the fighter, then the name of the game object. An empty surname leaves no trailing
  // space.
  EXPECT_EQ(ref.ResolveDisplayName(), "RickyValdez") << "empty names give the template's";
  stats->ShownName = "Ricky";
  stats->Surname = "Valdez";
  EXPECT_EQ(ref.ResolveDisplayName(), "Ricky Valdez");
  stats->Surname = "";
  EXPECT_EQ(ref.ResolveDisplayName(), "Ricky");
  ref.displayName = "The Kid";
  EXPECT_EQ(ref.ResolveDisplayName(), "The Kid");
  // The reference has no portrait of its own, so the fighter's profile image stands in.
  EXPECT_EQ(NameOf(ref.ResolvePortrait()), "profile");
  EXPECT_EQ(ref.ResolvePresentation(), JourneyPresentationMode::Live3D);

  JourneyCharacterRef none;
  // Live 3D is only a wish here, as no fighter is set. It falls back to the flat picture when
  // there is a portrait and to hidden when there is none.
  none.presentation = JourneyPresentationMode::Live3D;
  EXPECT_EQ(none.ResolvePresentation(), JourneyPresentationMode::Hidden);
  none.portrait = Picture("face");
  EXPECT_EQ(none.ResolvePresentation(), JourneyPresentationMode::Image2D);
  EXPECT_FALSE(none.HasModel());
  EXPECT_TRUE(none.IsAssigned());
  // Hidden is obeyed even though this reference has a fighter that could be shown.
  ref.presentation = JourneyPresentationMode::Hidden;
  EXPECT_EQ(ref.ResolvePresentation(), JourneyPresentationMode::Hidden);
}

// Which picture each style picks: the story's and the chapter's rules side by side.
TEST(JourneyPicturesTest, StylesPickTheirPictureAndFallBackAsDefined) {
  auto c1 = Chapter("ch_1", {});
  auto c2 = Chapter("ch_2", {});
  c2->cardArt = Picture("c2 card");
  c2->detailArt = Picture("c2 detail");
  // The leading null and the chapter without art make the story's choices pass over both to reach
  // the second chapter's pictures.
  auto story = Story("story_1", {nullptr, c1, c2});
  story->protagonist.portrait = Picture("hero");
  auto boss = Event("ev_boss", JourneyEventType::BossFight);
  boss->opponent.portrait = Picture("boss");
  c1->events = {boss};
  c1->narrativeCharacter.portrait = Picture("mentor");

  struct Case {
    const char* what;
    std::function<std::shared_ptr<engine::Sprite>()> pick;
    const char* expected;
  };
  using S = JourneyPictureSource;
  // The rows share one story, and their lambdas change it when the loop calls them, so the
  // settings of earlier rows carry over. The order therefore matters: the last row sets only whose
  // portrait is wanted and relies on the mentor row having set the source to the fighter portrait.
  const Case cases[] = {
      {"story card, auto, no art: the hero", [&] { return story->ResolveCardPicture(); }, "hero"},
      {"story card, image, no art: none",
       [&] {
         // A fixed image source does not fall back to the hero, as the automatic one in the row
         // before does.
         story->cardStyle.picture.source = S::Image;
         return story->ResolveCardPicture();
       },
       "none"},
      {"story card, chapter art",
       [&] {
         story->cardStyle.picture.source = S::ChapterArt;
         return story->ResolveCardPicture();
       },
       "c2 card"},
      {"story detail, auto: the first chapter's detail art", [&] { return story->ResolveDetailPicture(); },
       "c2 detail"},
      {"story detail, portrait",
       [&] {
         story->detailPicture.source = S::FighterPortrait;
         return story->ResolveDetailPicture();
       },
       "hero"},
      {"chapter card, auto: its card art", [&] { return c2->ResolveCardPicture(story.get()); }, "c2 card"},
      {"chapter card, portrait of the main opponent",
       [&] {
         c1->cardStyle.picture.source = S::FighterPortrait;
         c1->cardStyle.picture.portraitOf = JourneyPortraitOf::MainOpponent;
         return c1->ResolveCardPicture(story.get());
       },
       "boss"},
      {"chapter detail, portrait of the mentor",
       [&] {
         c1->detailPicture.source = S::FighterPortrait;
         c1->detailPicture.portraitOf = JourneyPortraitOf::ChapterCharacter;
         return c1->ResolveDetailPicture(story.get());
       },
       "mentor"},
      {"chapter detail, chapter art: the card art",
       [&] {
         // The chapter has detail art too, yet this source gives its card art even when the detail
         // picture is asked for.
         c2->detailPicture.source = S::ChapterArt;
         return c2->ResolveDetailPicture(story.get());
       },
       "c2 card"},
      {"chapter detail, portrait of the story fighter without a story",
       [&] {
         // The story fighter can only be reached through the story, so a null story gives no
         // picture rather than a crash.
         c1->detailPicture.portraitOf = JourneyPortraitOf::StoryFighter;
         return c1->ResolveDetailPicture(nullptr);
       },
       "none"},
  };
  engine::Engine engine;
  for (const Case& c : cases) EXPECT_EQ(NameOf(c.pick()), c.expected) << c.what;
}

TEST(JourneyChapterTest, CloningGivesFreshIdsAndKeepsOnlyRequirementsInsideTheChapter) {
  auto e1 = Event("ev_1");
  auto e2 = Event("ev_2");
  // One required id lies inside the chapter, one lies outside it and one is empty. Only the first
  // survives cloning, rewritten to the new id of the copied event.
  e2->requiredEventIds = {"ev_1", "ev_elsewhere", ""};
  e2->onWinTargetEventId = "ev_1";
  // A target outside the chapter is treated differently from a requirement: it is kept as it is,
  // while a target inside is rewritten.
  e2->onLoseTargetEventId = "ev_elsewhere";
  // A null objective becomes a real record in the copy, unlike a null event or reward, which is
  // dropped.
  e2->objectives = {nullptr};
  auto reward = std::make_shared<JourneyRewardDefinition>();
  reward->id = "rw_1";
  reward->type = JourneyRewardType::Gold;
  e2->rewards = {reward, nullptr};
  auto source = Chapter("ch_1", {e1, nullptr, e2});
  // The same reward object hangs on the chapter and on the event, so the copy has to give each
  // place its own record and its own id.
  source->rewards = {reward};
  const auto copy = source->CloneWithNewIds();

  // The null event is gone, so the event at index 2 of the source is at index 1 of the copy.
  ASSERT_EQ(copy->events.size(), 2u);
  // The chapter, its two events and its two rewards give five ids; any repeat would shrink the
  // set.
  std::set<std::string> ids = {copy->id, copy->events[0]->id, copy->events[1]->id, copy->rewards[0]->id,
                               copy->events[1]->rewards[0]->id};
  EXPECT_EQ(ids.size(), 5u) << "all new and different";
  EXPECT_TRUE(JourneyIds::IsWellFormed(copy->id, "ch_"));
  EXPECT_TRUE(JourneyIds::IsWellFormed(copy->events[0]->id, "ev_"));
  EXPECT_EQ(copy->events[1]->requiredEventIds, std::vector<std::string>{copy->events[0]->id});
  EXPECT_EQ(copy->events[1]->onWinTargetEventId, copy->events[0]->id);
  EXPECT_EQ(copy->events[1]->onLoseTargetEventId, "ev_elsewhere");
  ASSERT_EQ(copy->events[1]->objectives.size(), 1u);
  ASSERT_NE(copy->events[1]->objectives[0], nullptr);
  EXPECT_EQ(copy->events[1]->rewards.size(), 1u);
  EXPECT_EQ(copy->events[1]->rewards[0]->type, JourneyRewardType::Gold);
  EXPECT_EQ(source->events[2]->id, "ev_2") << "the source stays";
  EXPECT_EQ(source->events[2]->requiredEventIds.size(), 3u);
}

TEST(JourneyArenaCatalogTest, TheTableNamesArenasAndSelectsByRuleSet) {
  EXPECT_EQ(JourneyArenaCatalog::All().size(), 26u);
  EXPECT_EQ(JourneyArenaCatalog::DisplayName("ArenaSOLVANE"), "Solvane Centre");
  EXPECT_EQ(JourneyArenaCatalog::DisplayName("BigArena"), "Big Arena (alias of Solvane Centre)");
  EXPECT_EQ(JourneyArenaCatalog::DisplayName("Gym"), "Gym");
  EXPECT_EQ(JourneyArenaCatalog::DisplayName(""), "");
  JourneyArenaCatalog::Entry entry;
  // The entry is still empty after the failed look-up, so nothing was written to it.
  EXPECT_FALSE(JourneyArenaCatalog::TryGet("megaarena", entry));
  EXPECT_TRUE(entry.mapId.empty());
  // An alias is found under its own id, but its paths lead to the prefab of the arena it stands
  // for.
  ASSERT_TRUE(JourneyArenaCatalog::TryGet("BigArena", entry));
  EXPECT_EQ(entry.ResourcesPath(), "Arenas/ArenaSOLVANE");
  EXPECT_EQ(entry.AssetPath(), "Assets/Resources/Arenas/ArenaSOLVANE.prefab");
  const auto boxing = JourneyArenaCatalog::Selectable(JourneyRuleSet::Boxing);
  const auto brawling = JourneyArenaCatalog::Selectable(JourneyRuleSet::Brawling);
  // Both sizes are asserted because front and back must not be called on an empty list. The two
  // lists together have 21 entries against 26 in the table, so at least five arenas are selectable
  // under neither rule set.
  ASSERT_EQ(boxing.size(), 8u);
  ASSERT_EQ(brawling.size(), 13u);
  EXPECT_EQ(boxing.front().mapId, "SmallArena");
  EXPECT_EQ(boxing.back().mapId, "BigArenaEUROPE");
  EXPECT_EQ(brawling.front().mapId, "Mexico");
  EXPECT_EQ(brawling.back().mapId, "Brawling_WorldTour");
}

}  // namespace
