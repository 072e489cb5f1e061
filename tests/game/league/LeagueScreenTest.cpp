/*
 * Checks what the league screen shows: the player's details, the strip of fifteen rounds and the
 * stat totals with boosts. Tests write saved values, open or refresh the screen, and read the
 * texts and sprites back through the League component. Slot condenses a strip place into a short
 * string, which is compared with the opponent names in the season's table. The strip's slots are
 * found once and kept in two parallel lists, so tests that alter the strip must empty those lists
 * before searching again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/league/League.h"
#include "tests/game/league/LeagueSceneFixture.h"

using engine::GameObject;
using game::League;

namespace {

class LeagueScreenTest : public gametest::LeagueSceneFixture {
 protected:
  // The stored name is also the name of the opponent's icon sprite, so it serves as the expected
  // slot text. Empty when the tag is missing.
  static std::string Opponent(int id) {
    return Saves().LoadString(std::string(League::TableFile) + "?tag=Opponent" + std::to_string(id)).ValueOr("");
  }
  // "locked", the icon's name, or "none"; then " W"/" L" with "+" for the win colour.
  static std::string Slot(const League& league, std::size_t i) {
    const engine::Image* image = league.stageSlotImages[i].Get();
    const auto& sprite = image != nullptr ? image->GetSprite() : nullptr;
    std::string text = sprite == nullptr ? "none" : sprite == league.lockedFighterSprite ? "locked" : sprite->Name();
    const engine::Text* status = i < league.stageSlotStatus.size() ? league.stageSlotStatus[i].Get() : nullptr;
    if (status != nullptr && !status->GetText().empty()) {
      text += " " + status->GetText();
      if (status->GetColor() == League::StageWinColor) text += "+";
      if (status->GetColor() == engine::Color(1, 0, 0, 1)) text += "-";
    }
    return text;
  }
  // Writes or deletes the result of every round, so nothing from an earlier case remains. An
  // absent stage, and an absent or empty entry in the results, means the tag is missing.
  static void SetRound(std::optional<int> stage, const std::vector<std::optional<int>>& results) {
    const std::string file = League::SeasonFile;
    if (stage) {
      Saves().Save(file + "?tag=Stage", *stage);
    } else {
      Saves().DeleteTag(file + "?tag=Stage");
    }
    for (int r = 0; r < League::Rounds; ++r) {
      const std::string tag = file + "?tag=Result" + std::to_string(r);
      const std::size_t i = static_cast<std::size_t>(r);
      if (i < results.size() && results[i]) {
        Saves().Save(tag, *results[i]);
      } else if (Saves().Exists(tag)) {
        Saves().DeleteTag(tag);
      }
    }
  }
  // Goes from round to opponent id through the fixed order of play; round 0, for example, is
  // fighter 14.
  static std::string Icon(int round) { return Opponent(League::StageOpponentIndex[static_cast<std::size_t>(round)]); }
  static engine::RectTransform* Rect(GameObject* object) { return object->GetComponent<engine::RectTransform>(); }
};

}  // namespace

TEST_F(LeagueScreenTest, TheOpeningShowsThePlayersIdentityDetailStatsAndStrip) {
  // Saved before Open, because the screen fills in the details while it opens.
  Saves().Save("My_LW_Fighter.txt?tag=fightingStyle", std::string("BRAWLER"));
  League* league = Open();
  ASSERT_NE(league, nullptr);
  EXPECT_EQ(league->fighterName->GetText(), "Rookie Player");
  EXPECT_EQ(league->fighterSurname->GetText(), "Rookie Player");
  EXPECT_EQ(league->fighterCountry->GetText(), "CA");
  ASSERT_NE(league->fighterFlag->GetTexture(), nullptr);
  EXPECT_EQ(league->fighterFlag->GetTexture()->Name(), "CA");
  EXPECT_EQ(league->fighterStyle->GetText(), "BRAWLER");
  EXPECT_EQ(league->fighterStrength->GetText(), "500");
  EXPECT_EQ(league->ourFighterStrength->GetText(), "500");
  EXPECT_EQ(league->player1Power->GetText(), "100");
  EXPECT_EQ(league->player1Total->GetText(), "500");
  ASSERT_EQ(league->stageSlotImages.size(), 15u);
  EXPECT_EQ(Slot(*league, 0), Icon(0)) << "fighter 14, no status";
  for (std::size_t i = 1; i < 15; ++i) EXPECT_EQ(Slot(*league, i), "locked") << i;
}

TEST_F(LeagueScreenTest, TheStripShowsEachReachedRoundsOpponentAndItsResult) {
  League* league = Open();
  ASSERT_NE(league, nullptr);
  const std::optional<int> none;
  // Rounds below Stage show the opponent and, if stored, the result; the round equal to Stage
  // shows the opponent alone; later ones are locked. With Stage 3 and results 1, 0, 1 the slots
  // read W, L, W, then a bare icon. The last case stores a result for round 3 itself, which must
  // stay hidden until Stage passes it.
  const struct {
    const char* name;
    std::optional<int> stage;
    std::vector<std::optional<int>> results;
    std::vector<std::string> slots;  // the first four; the rest locked unless the season is over
  } cases[] = {
      {"Stage missing", none, {}, {Icon(0), "locked", "locked", "locked"}},
      {"round 0", 0, {}, {Icon(0), "locked", "locked", "locked"}},
      {"round 3", 3, {1, 0, 1}, {Icon(0) + " W+", Icon(1) + " L-", Icon(2) + " W+", Icon(3)}},
      {"round 3, round 1 without result", 3, {1, none, 1}, {Icon(0) + " W+", Icon(1), Icon(2) + " W+", Icon(3)}},
      {"a stored result of the current round",
       3,
       {1, 0, 1, 1},
       {Icon(0) + " W+", Icon(1) + " L-", Icon(2) + " W+", Icon(3)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetRound(c.stage, c.results);
    // Refreshing rereads the season file, so the cases can share one open screen.
    league->RefreshStageProgress();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Slot(*league, i), c.slots[i]) << i;
    for (std::size_t i = 4; i < 15; ++i) EXPECT_EQ(Slot(*league, i), "locked") << i;
  }
  std::vector<std::optional<int>> season;
  // Even rounds are lost and odd ones won. Stage 15 is past the last round, so no slot stays
  // locked.
  for (int r = 0; r < 15; ++r) season.emplace_back(r % 2);
  SetRound(15, season);
  league->RefreshStageProgress();
  for (int r = 0; r < 15; ++r) {
    EXPECT_EQ(Slot(*league, static_cast<std::size_t>(r)), Icon(r) + (r % 2 == 1 ? " W+" : " L-")) << r;
  }
}

// The slots are the "FrameSlot" children of "StageProgress" ordered by x, found once; extra
// slots are left alone, missing ones not filled.
TEST_F(LeagueScreenTest, TheSlotsAreTakenByTheirPlaceOnceAndOnlyFifteenAreFilled) {
  League* league = Open();
  ASSERT_NE(league, nullptr);
  GameObject* strip = GameObject::Find("StageProgress");
  ASSERT_NE(strip, nullptr);
  std::vector<GameObject*> slots;
  for (engine::Transform* child : strip->GetTransform().Children()) slots.push_back(&child->GetGameObject());
  ASSERT_EQ(slots.size(), 15u);
  // Cached once: a slot added later is not taken.
  GameObject* late = GameObject::Create("FrameSlot Late");
  late->GetTransform().SetParent(&strip->GetTransform(), false);
  // x -1000 lies left of every other slot, so a fresh search would put this one first, as the
  // later recache does.
  late->AddComponent<engine::RectTransform>()->SetAnchoredPosition({-1000, 0});
  late->AddComponent<engine::Image>();
  league->CacheStageSlots();
  EXPECT_EQ(league->stageSlotImages.size(), 15u);

  // 17 slots in shuffled places, one without its status text, and a child that is no slot.
  const std::vector<float> xs{300, -200, 100, 0, -300, 200, -100, 400, -400, 500, -500, 600, -600, 700, -700};
  for (std::size_t i = 0; i < slots.size(); ++i) Rect(slots[i])->SetAnchoredPosition({xs[i], 0});
  GameObject* extra = GameObject::Create("FrameSlot Extra");
  extra->GetTransform().SetParent(&strip->GetTransform(), false);
  extra->AddComponent<engine::RectTransform>()->SetAnchoredPosition({900, 0});
  auto* extraImage = extra->AddComponent<engine::Image>();
  // Its name does not contain "FrameSlot", so it must not count among the 17.
  GameObject::Create("Decoration")->GetTransform().SetParent(&strip->GetTransform(), false);
  // The slot keeps its place with a null status entry, so an index still means the same slot in
  // both lists.
  engine::Object::DestroyImmediate(&slots[3]->GetTransform().Find("StageStatus")->GetGameObject());
  // Both lists are emptied first, since CacheStageSlots leaves a filled list as it is.
  auto recache = [league] {
    league->stageSlotImages.clear();
    league->stageSlotStatus.clear();
    league->CacheStageSlots();
  };
  recache();
  ASSERT_EQ(league->stageSlotImages.size(), 17u);
  ASSERT_EQ(league->stageSlotStatus.size(), 17u);
  EXPECT_EQ(league->stageSlotImages[0].Get(), late->GetComponent<engine::Image>());
  EXPECT_EQ(league->stageSlotImages[1].Get(), slots[14]->GetComponent<engine::Image>());  // x -700
  EXPECT_EQ(league->stageSlotImages[16].Get(), extraImage);
  EXPECT_EQ(league->stageSlotStatus[8].Get(), nullptr) << "slot 3 (x 0) has no status text";
  SetRound(15, std::vector<std::optional<int>>(15, 1));
  league->RefreshStageProgress();
  for (std::size_t i = 1; i < 15; ++i) EXPECT_NE(Slot(*league, i), "locked") << i;
  // Index 15 is the slot at x 700. It still has the locked picture from the opening, while the
  // extra slot never had a sprite.
  EXPECT_EQ(league->stageSlotImages[15]->GetSprite()->Name(), "Locked Fighter") << "the 16th slot is left alone";
  EXPECT_EQ(extraImage->GetSprite(), nullptr) << "the 17th too";

  // Ten slots: those are filled; no strip at all: nothing.
  for (std::size_t i = 0; i < 7; ++i) engine::Object::DestroyImmediate(slots[i]);
  engine::Object::DestroyImmediate(late);
  recache();
  ASSERT_EQ(league->stageSlotImages.size(), 9u);
  league->RefreshStageProgress();
  for (std::size_t i = 0; i < 9; ++i) EXPECT_NE(Slot(*league, i), "locked") << i;
  engine::Object::DestroyImmediate(strip);
  recache();
  EXPECT_TRUE(league->stageSlotImages.empty());
  // With empty lists the refresh must simply return.
  league->RefreshStageProgress();
}

// Each stat with the permanent boost (a preference) and the applied boosts (the fighter file's
// tag, none when missing); the totals are the five shown values' sum rounded half to even, while
// each stat shows halves away from zero.
TEST_F(LeagueScreenTest, DetailStatsCountThePermanentAndTheAppliedBoosts) {
  // A boost is added to each of the five stats, so 10 permanent and 5 applied turn 100 into 115
  // and the total into 575. The .5 values are exact in binary, so they are true ties: 100.5 is
  // shown as 101, while the sum 500.5 becomes 500, one less than the shown stats add up to.
  const struct {
    int permanent;
    std::optional<int> boosts;
    float power;
    const char* shownPower;
    const char* total;
  } cases[] = {
      {0, std::nullopt, 100.0f, "100", "500"}, {10, std::nullopt, 100.0f, "110", "550"}, {0, 5, 100.0f, "105", "525"},
      {10, 5, 100.0f, "115", "575"},           {0, std::nullopt, 100.5f, "101", "500"},  // 500.5 to even
      {0, std::nullopt, 101.5f, "102", "502"},                                           // 501.5 to even
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.permanent) + " " + std::to_string(c.boosts.value_or(-1)) + " " +
                 std::to_string(c.power));
    Prefs().SetInt("PermanentBoostMy_LW_Fighter", c.permanent);
    if (c.boosts) {
      Saves().Save("My_LW_Fighter.txt?tag=Boosts", *c.boosts);
    } else if (Saves().Exists("My_LW_Fighter.txt?tag=Boosts")) {
      Saves().DeleteTag("My_LW_Fighter.txt?tag=Boosts");
    }
    Saves().Save("My_LW_Fighter.txt?tag=Power", c.power);
    // The scene is loaded again for each case, so the values just saved are read afresh and the
    // League pointer is a new one.
    League* league = Open();
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->player1Power->GetText(), c.shownPower);
    EXPECT_EQ(league->player1Total->GetText(), c.total);
    EXPECT_EQ(league->player1Total2->GetText(), c.total);
  }
}
