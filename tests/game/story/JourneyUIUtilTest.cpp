/*
 * Checks the text and motion helpers of the journey menus: number grouping, category tints,
 * pattern filling, requirement lines, reward amounts, the merged reward preview and the tweens.
 * The text helpers are called with plain values, and several rows pass null for the theme or the
 * texts to fix what is shown without them. The tween test alone needs an engine and a headless
 * driver, because a tween advances only while the driver steps time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/story/JourneyProgressRules.h"
#include "game/story/JourneyRewardDefinition.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyUIText.h"
#include "game/story/JourneyUIUtil.h"

namespace {

using namespace game;

// Builds a reward from only the fields that the amount text and the merging depend on; the label
// stays unset unless a test fills it in.
std::shared_ptr<JourneyRewardDefinition> Reward(JourneyRewardType type, int amount, const std::string& item = "",
                                                const std::string& id = "") {
  auto r = std::make_shared<JourneyRewardDefinition>();
  r->type = type;
  r->amount = amount;
  r->itemId = item;
  r->id = id;
  return r;
}

TEST(JourneyThemeTest, FormatNumberGroupsDigitsWithTheThemesSeparator) {
  JourneyTheme theme;
  struct Case {
    std::int64_t value;
    const char* shown;
  };
  // Groups are counted from the right, so 1234567 becomes 1.234.567, and the sign never takes a
  // separator: -999 stays as it is. The smallest int64 has no positive counterpart, so a formatter
  // that simply negated its input would overflow on that row.
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.000"},
      {2680, "2.680"},
      {125430, "125.430"},
      {1234567, "1.234.567"},
      {-45000, "-45.000"},
      {-999, "-999"},
      {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036.854.775.808"},
      {std::numeric_limits<std::int64_t>::max(), "9.223.372.036.854.775.807"},
  };
  for (const Case& c : cases) EXPECT_EQ(theme.FormatNumber(c.value), c.shown) << c.value;
  // An empty separator turns grouping off, while any other text is put between the groups as it
  // stands.
  theme.thousandsSeparator = "";
  EXPECT_EQ(theme.FormatNumber(1000000), "1000000");
  theme.thousandsSeparator = " ";
  EXPECT_EQ(theme.FormatNumber(1000000), "1 000 000");
}

TEST(JourneyThemeTest, IconsAndTintsComeFromTheFirstMatchingEntry) {
  JourneyTheme theme;
  // Without an entry for the category the tint falls back to the theme's gold.
  EXPECT_EQ(theme.GetCategoryTint(JourneyChapterCategory::Street).r, theme.gold.r);
  theme.categoryIcons.push_back({JourneyChapterCategory::Street, nullptr, {0, 1, 0, 1}});
  EXPECT_EQ(theme.GetCategoryTint(JourneyChapterCategory::Street).g, 1.0f) << "a tint without an icon counts";
  EXPECT_EQ(theme.GetCategoryIcon(JourneyChapterCategory::Street), nullptr);
}

TEST(JourneyUIUtilTest, FormatFillsPlaceholdersAndReturnsMalformedPatternsUnchanged) {
  const JourneyUIText texts;
  EXPECT_EQ(JourneyUIUtil::Format(texts.requireStory, 3), "COMPLETE STORY 3");
  // The unclosed brace makes the whole pattern malformed, so the text comes back with its
  // placeholder visible instead of failing or losing characters.
  EXPECT_EQ(JourneyUIUtil::Format("COMPLETE STORY {0", 3), "COMPLETE STORY {0");
  EXPECT_EQ(JourneyUIUtil::Format("", 3), "");
  EXPECT_EQ(JourneyUIUtil::Format(texts.requireOtherStoryChapter, "LEGEND", "2"),
            "COMPLETE STORY LEGEND \xC2\xB7 CH. 2");
  EXPECT_EQ(JourneyUIUtil::Format("{1}", "a"), "{1}") << "an index without an argument is malformed";
}

TEST(JourneyUIUtilTest, RequirementsReadByType) {
  const JourneyUIText texts;
  // The argument order is type, number, title, other story, level, override text; rows leave out
  // the trailing values they do not need.
  auto req = [](JourneyUnlockType type, int number, const std::string& title, bool other, int level = 0,
                const std::string& text = "") {
    JourneyRequirement r;
    r.type = type;
    r.number = number;
    r.title = title;
    r.otherStory = other;
    r.playerLevel = level;
    r.overrideText = text;
    return r;
  };
  struct Case {
    JourneyRequirement r;
    const char* shown;
  };
  // A story requirement shows its number when it has one and its title in capitals when the number
  // is 0. The capitals must cover accented letters too: the two bytes of a small e acute become
  // those of the capital. A chapter requirement names the story only when it lies in another one.
  // The table's order matters, since the checks below pick rows 0 and 8 by index.
  const Case cases[] = {
      {req(JourneyUnlockType::AfterStory, 2, "Rise", true), "COMPLETE STORY 2"},
      {req(JourneyUnlockType::AfterStory, 0, "Caf\xC3\xA9 Nights", true), "COMPLETE STORY CAF\xC3\x89 NIGHTS"},
      {req(JourneyUnlockType::AfterChapter, 3, "Gym", false), "COMPLETE CHAPTER 3"},
      {req(JourneyUnlockType::AfterChapter, 1, "Gym", true), "COMPLETE STORY GYM \xC2\xB7 CH. 1"},
      {req(JourneyUnlockType::PlayerLevel, 0, "", false, 10), "REACH LEVEL 10"},
      {req(JourneyUnlockType::LockedManually, 0, "", false), "AVAILABLE SOON"},
      {req(JourneyUnlockType::Default, 0, "", false), "LOCKED"},
      {req(JourneyUnlockType::Always, 0, "", false), "LOCKED"},
      {req(JourneyUnlockType::PlayerLevel, 0, "", false, 10, "SOON"), "SOON"},
  };
  for (const Case& c : cases) EXPECT_EQ(JourneyUIUtil::FormatRequirement(c.r, &texts), c.shown);
  EXPECT_EQ(JourneyUIUtil::FormatRequirement(cases[0].r, nullptr), "");
  EXPECT_EQ(JourneyUIUtil::FormatRequirement(cases[8].r, nullptr), "SOON") << "the override needs no texts";
}

TEST(JourneyUIUtilTest, RewardAmountsAndTheAggregatedPreviewList) {
  const JourneyTheme theme;
  // A single trophy needs no amount, so the text is empty, and three of them read "x3". Silver
  // shows its plain number, grouped by the theme or ungrouped when the theme is null.
  EXPECT_EQ(JourneyUIUtil::RewardAmountText(Reward(JourneyRewardType::Trophy, 1).get(), &theme), "");
  EXPECT_EQ(JourneyUIUtil::RewardAmountText(Reward(JourneyRewardType::Trophy, 3).get(), &theme), "x3");
  EXPECT_EQ(JourneyUIUtil::RewardAmountText(Reward(JourneyRewardType::Silver, 125430).get(), &theme), "125.430");
  EXPECT_EQ(JourneyUIUtil::RewardAmountText(Reward(JourneyRewardType::Silver, 125430).get(), nullptr), "125430");
  auto labelled = Reward(JourneyRewardType::Gold, 5);
  labelled->label = "A POUCH";
  EXPECT_EQ(JourneyUIUtil::RewardAmountText(labelled.get(), &theme), "A POUCH");
  EXPECT_EQ(JourneyUIUtil::RewardAmountText(nullptr, &theme), "");

  // Rewards merge by type and item, in the order in which each kind first appears. Silver adds up
  // as 100 + 0 + 50 = 150 and keeps the id of its first entry; the two "gloves" become one entry,
  // "shorts" stays separate, and null is skipped. Seven rewards thus end as four.
  const auto merged = JourneyUIUtil::AggregateForPreview({
      Reward(JourneyRewardType::Silver, 100, "", "rw_a"),
      Reward(JourneyRewardType::Gold, 5),
      nullptr,
      Reward(JourneyRewardType::Silver, -20),
      Reward(JourneyRewardType::Cosmetic, 1, "gloves"),
      Reward(JourneyRewardType::Silver, 50),
      Reward(JourneyRewardType::Cosmetic, 1, "gloves"),
      Reward(JourneyRewardType::Cosmetic, 1, "shorts"),
  });
  ASSERT_EQ(merged.size(), 4u);
  EXPECT_EQ(merged[0]->type, JourneyRewardType::Silver);
  EXPECT_EQ(merged[0]->amount, 150) << "a negative amount counts as 0";
  EXPECT_EQ(merged[0]->id, "rw_a");
  EXPECT_EQ(merged[1]->amount, 5);
  EXPECT_EQ(merged[2]->itemId, "gloves");
  EXPECT_EQ(merged[3]->itemId, "shorts");
}

// An empty component whose only job is to be the object on which the tweens run.
class Host : public engine::Component {};

// A tween on an inactive host finishes at once with its end value; a new tween in the same
// handle replaces the running one; tweens run on unscaled time with the ease-out.
TEST(JourneyUIUtilTest, TweensSnapOnAnInactiveHostAndRestartReplacesTheRunningOne) {
  engine::Engine engine;
  engine::HeadlessDriver driver(engine);
  // The curve is 1 - (1 - t)^3: at 0.5 that is 1 - 0.125 = 0.875. Input past the end is held at 1.
  EXPECT_FLOAT_EQ(JourneyUIUtil::EaseOut(0.5f), 0.875f);
  EXPECT_FLOAT_EQ(JourneyUIUtil::EaseOut(2.0f), 1.0f);
  engine::GameObject* object = engine::GameObject::Create("Host");
  auto* host = object->AddComponent<Host>();
  auto* group = object->AddComponent<engine::CanvasGroup>();
  engine::RoutineHandle handle;

  object->SetActive(false);
  // No driver step follows, so the alpha can only be 0.25 if the tween finished inside Restart
  // itself. Snapping must be false again afterwards, or later tweens would jump to their end as
  // well.
  JourneyUIUtil::Restart(host, handle, JourneyUIUtil::TweenAlpha(group, 0.25f, 1.0f));
  EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
  EXPECT_FALSE(JourneyUIUtil::Snapping());

  object->SetActive(true);
  engine::Time::SetTimeScale(0.0f);
  JourneyUIUtil::Restart(host, handle, JourneyUIUtil::TweenAlpha(group, 1.0f, 1.0f));
  driver.StepSeconds(0.5f);
  // Halfway through one second the tween from 0.25 to 1 stands at 0.25 + 0.75 * 0.875 = 0.90625.
  // The tolerance leaves room for the steps not landing exactly on half a second.
  EXPECT_NEAR(group->Alpha(), 0.25f + 0.75f * 0.875f, 0.03f) << "unscaled time runs at time scale 0";
  JourneyUIUtil::Restart(host, handle, JourneyUIUtil::TweenScale(&object->GetTransform(), {2, 2, 1}, 0.2f));
  // The alpha is read after the restart and before the next steps, so any later change could only
  // come from the old tween still running.
  const float stopped = group->Alpha();
  driver.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(group->Alpha(), stopped) << "the alpha tween was replaced";
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 2.0f);
  // The time scale is set through a static call and not on an object of this test, so it is put
  // back before the test ends.
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
