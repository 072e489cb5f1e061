/*
 * Defines the numbered values of the story mode and converts between value, name and number.
 * JourneyNames, overloaded by type, supplies the table; JourneyEnumName indexes it with the
 * value's number, JourneyEnumText builds on that and falls back to digits, and JourneyEnumParse
 * searches it in the other direction. This works only while an enumeration counts up from 0
 * without gaps in the order of its table. A new value therefore goes at the end of both, which
 * also leaves the stored numbers of the others unchanged.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

// The story mode's enumerations, stored as 32-bit integers with these numbers. Each has a name
// table (JourneyNames): texts print the names, content files name the values.
enum class JourneyRuleSet : std::int32_t { Boxing = 0, Brawling = 1 };
// JourneyEventDefinition treats Fight and BossFight as fights and adds Training, Survival and
// Tournament as gameplay. StoryBeat, Cinematic and RewardMilestone are neither, and a new value is
// neither until it is added there.
enum class JourneyEventType : std::int32_t {
  Fight = 0,
  BossFight = 1,
  StoryBeat = 2,
  Cinematic = 3,
  Training = 4,
  Survival = 5,
  Tournament = 6,
  RewardMilestone = 7
};
enum class JourneySupportState : std::int32_t {
  Configured = 0,
  PreviewOnly = 1,
  RequiresIntegration = 2,
  PlayableVerified = 3
};
enum class JourneyRewardType : std::int32_t {
  Silver = 0,
  Gold = 1,
  Experience = 2,
  AbilityPoints = 3,
  Boosts = 4,
  TrainingTickets = 5,
  Cosmetic = 6,
  Unlock = 7,
  Trophy = 8
};
enum class JourneyRewardClaimRule : std::int32_t { FirstClearOnly = 0, EveryClear = 1 };
enum class JourneyCastingPolicy : std::int32_t { StoryProtagonist = 0, PlayerFighter = 1 };
// The preview rig loads a Fighter's model by the mesh name in its record and takes the model
// prefab for the other sources.
enum class JourneyCharacterSource : std::int32_t { None = 0, Fighter = 1, ModelPrefab = 2 };
enum class JourneyPresentationMode : std::int32_t { Auto = 0, Live3D = 1, Image2D = 2, Hidden = 3 };
enum class JourneyStoryVisibility : std::int32_t { Visible = 0, ComingSoon = 1, Hidden = 2 };
enum class JourneyUnlockType : std::int32_t {
  Default = 0,
  Always = 1,
  AfterStory = 2,
  AfterChapter = 3,
  PlayerLevel = 4,
  LockedManually = 5
};
enum class JourneyChapterCategory : std::int32_t {
  Underground = 0,
  Street = 1,
  Survival = 2,
  Tournament = 3,
  Rivalry = 4,
  Championship = 5,
  Finale = 6,
  Training = 7,
  Custom = 8
};
enum class JourneyChapterCompletion : std::int32_t { AllRequiredEvents = 0, FinalEvent = 1 };
enum class JourneyDifficulty : std::int32_t { Easy = 0, Normal = 1, Hard = 2, Elite = 3, Boss = 4 };
enum class JourneyObjectiveType : std::int32_t {
  Win = 0,
  WinByKnockout = 1,
  WinWithinRounds = 2,
  NoKnockdownsTaken = 3,
  LandPunches = 4,
  SurviveRounds = 5,
  Custom = 6
};
enum class JourneyOutcomeAction : std::int32_t {
  NextEvent = 0,
  JumpToEvent = 1,
  CompleteChapter = 2,
  Retry = 3,
  ContinueAnyway = 4
};
enum class JourneyProgressUnit : std::int32_t { Chapters = 0, Events = 1 };
enum class JourneyPictureSource : std::int32_t { Auto = 0, Image = 1, FighterPortrait = 2, ChapterArt = 3 };
enum class JourneyPortraitOf : std::int32_t { StoryFighter = 0, ChapterCharacter = 1, MainOpponent = 2 };
enum class JourneyArtFit : std::int32_t { Fill = 0, Fit = 1, Stretch = 2 };
enum class JourneyFrameVariant : std::int32_t { Gold = 0, Steel = 1 };
// These numbers are not those of JourneyChapterState: InProgress is 4 here and 3 there.
enum class JourneyStoryState : std::int32_t {
  Hidden = 0,
  ComingSoon = 1,
  Locked = 2,
  Available = 3,
  InProgress = 4,
  Completed = 5
};
enum class JourneyChapterState : std::int32_t {
  ComingSoon = 0,
  Locked = 1,
  Available = 2,
  InProgress = 3,
  Completed = 4
};
enum class JourneyEventState : std::int32_t { Locked = 0, Available = 1, Completed = 2 };
// Experience, Cosmetic, Unlock and Trophy are rewards without a currency, and PlayerLevel is no
// reward, so a conversion to or from JourneyRewardType has to go by case and not by number.
enum class JourneyCurrencyType : std::int32_t {
  Silver = 0,
  Gold = 1,
  AbilityPoints = 2,
  Boosts = 3,
  TrainingTickets = 4,
  PlayerLevel = 5
};

// The names of an enumeration in number order (the argument only picks the table).
std::span<const std::string_view> JourneyNames(JourneyRuleSet);
std::span<const std::string_view> JourneyNames(JourneyEventType);
std::span<const std::string_view> JourneyNames(JourneySupportState);
std::span<const std::string_view> JourneyNames(JourneyRewardType);
std::span<const std::string_view> JourneyNames(JourneyRewardClaimRule);
std::span<const std::string_view> JourneyNames(JourneyCastingPolicy);
std::span<const std::string_view> JourneyNames(JourneyCharacterSource);
std::span<const std::string_view> JourneyNames(JourneyPresentationMode);
std::span<const std::string_view> JourneyNames(JourneyStoryVisibility);
std::span<const std::string_view> JourneyNames(JourneyUnlockType);
std::span<const std::string_view> JourneyNames(JourneyChapterCategory);
std::span<const std::string_view> JourneyNames(JourneyChapterCompletion);
std::span<const std::string_view> JourneyNames(JourneyDifficulty);
std::span<const std::string_view> JourneyNames(JourneyObjectiveType);
std::span<const std::string_view> JourneyNames(JourneyOutcomeAction);
std::span<const std::string_view> JourneyNames(JourneyProgressUnit);
std::span<const std::string_view> JourneyNames(JourneyPictureSource);
std::span<const std::string_view> JourneyNames(JourneyPortraitOf);
std::span<const std::string_view> JourneyNames(JourneyArtFit);
std::span<const std::string_view> JourneyNames(JourneyFrameVariant);
std::span<const std::string_view> JourneyNames(JourneyStoryState);
std::span<const std::string_view> JourneyNames(JourneyChapterState);
std::span<const std::string_view> JourneyNames(JourneyEventState);
std::span<const std::string_view> JourneyNames(JourneyCurrencyType);

// The name of a value; "" for a number outside the table.
template <class E>
std::string_view JourneyEnumName(E value) {
  // E{} is the value numbered 0 and serves only to select the overload.
  const auto names = JourneyNames(E{});
  const auto n = static_cast<std::int32_t>(value);
  // The sign is tested before the cast to an unsigned index. JourneyDifficulty 4 gives "Boss",
  // while 5 and -1 give the empty view.
  return n >= 0 && static_cast<std::size_t>(n) < names.size() ? names[static_cast<std::size_t>(n)] : std::string_view();
}

// The name of a value, or its number as decimal text outside the table.
template <class E>
std::string JourneyEnumText(E value) {
  // An empty name is the sign of a missing entry: JourneyRewardType 8 prints "Trophy", and 9
  // prints "9".
  const std::string_view name = JourneyEnumName(value);
  return name.empty() ? std::to_string(static_cast<std::int32_t>(value)) : std::string(name);
}

// The value of a name (exact match); none for an unknown name.
template <class E>
std::optional<E> JourneyEnumParse(std::string_view name) {
  const auto names = JourneyNames(E{});
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The index is the value, so "Trophy" parsed as a JourneyRewardType stops at i = 8. The
    // comparison is case-sensitive, and "trophy" finds nothing.
    if (names[i] == name) return static_cast<E>(static_cast<std::int32_t>(i));
  }
  // The digits JourneyEnumText prints for a value outside the table end here too, so they do not
  // parse back.
  return std::nullopt;
}

}  // namespace game
