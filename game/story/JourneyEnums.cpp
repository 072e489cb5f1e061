/*
 * Holds the names of the story enumerations, one fixed table for each type. A call to JourneyNames
 * is settled by overload on the argument's type, and the value passed is ignored. The templates in
 * the header use a value's number as the index into the returned table, so an entry's position
 * decides which value it names. The tables are constants with static storage, so the returned
 * spans stay valid for the whole run and nothing is allocated.
 */
#include "game/story/JourneyEnums.h"

#include <array>

namespace game {

namespace {

// The position in each table must equal the enumerator's number: here Boxing is 0 and Brawling 1.
// Reordering a table alone would make a name parse as the wrong value.
constexpr std::array<std::string_view, 2> kRuleSetNames = {"Boxing", "Brawling"};
// The size is spelled out, so an entry too many fails to compile, but one too few compiles and
// leaves an empty name at the end, which JourneyEnumText then prints as a number.
constexpr std::array<std::string_view, 8> kEventTypeNames = {"Fight",    "BossFight", "StoryBeat",  "Cinematic",
                                                             "Training", "Survival",  "Tournament", "RewardMilestone"};
constexpr std::array<std::string_view, 4> kSupportStateNames = {"Configured", "PreviewOnly", "RequiresIntegration",
                                                                "PlayableVerified"};
// AbilityPoints sits at 3 here and at 2 in kCurrencyTypeNames, so a number taken from one list
// cannot be used with the other.
constexpr std::array<std::string_view, 9> kRewardTypeNames = {
    "Silver", "Gold", "Experience", "AbilityPoints", "Boosts", "TrainingTickets", "Cosmetic", "Unlock", "Trophy"};
constexpr std::array<std::string_view, 2> kRewardClaimRuleNames = {"FirstClearOnly", "EveryClear"};
constexpr std::array<std::string_view, 2> kCastingPolicyNames = {"StoryProtagonist", "PlayerFighter"};
constexpr std::array<std::string_view, 3> kCharacterSourceNames = {"None", "Fighter", "ModelPrefab"};
// Hidden is 3 here but 2 in kStoryVisibilityNames.
constexpr std::array<std::string_view, 4> kPresentationModeNames = {"Auto", "Live3D", "Image2D", "Hidden"};
constexpr std::array<std::string_view, 3> kStoryVisibilityNames = {"Visible", "ComingSoon", "Hidden"};
constexpr std::array<std::string_view, 6> kUnlockTypeNames = {"Default",      "Always",      "AfterStory",
                                                              "AfterChapter", "PlayerLevel", "LockedManually"};
// Survival, Tournament and Training are also event type names, but with other numbers: Survival is
// 2 here and 5 there.
constexpr std::array<std::string_view, 9> kChapterCategoryNames = {
    "Underground", "Street", "Survival", "Tournament", "Rivalry", "Championship", "Finale", "Training", "Custom"};
constexpr std::array<std::string_view, 2> kChapterCompletionNames = {"AllRequiredEvents", "FinalEvent"};
constexpr std::array<std::string_view, 5> kDifficultyNames = {"Easy", "Normal", "Hard", "Elite", "Boss"};
constexpr std::array<std::string_view, 7> kObjectiveTypeNames = {
    "Win", "WinByKnockout", "WinWithinRounds", "NoKnockdownsTaken", "LandPunches", "SurviveRounds", "Custom"};
constexpr std::array<std::string_view, 5> kOutcomeActionNames = {"NextEvent", "JumpToEvent", "CompleteChapter", "Retry",
                                                                 "ContinueAnyway"};
constexpr std::array<std::string_view, 2> kProgressUnitNames = {"Chapters", "Events"};
constexpr std::array<std::string_view, 4> kPictureSourceNames = {"Auto", "Image", "FighterPortrait", "ChapterArt"};
constexpr std::array<std::string_view, 3> kPortraitOfNames = {"StoryFighter", "ChapterCharacter", "MainOpponent"};
constexpr std::array<std::string_view, 3> kArtFitNames = {"Fill", "Fit", "Stretch"};
constexpr std::array<std::string_view, 2> kFrameVariantNames = {"Gold", "Steel"};
// Available is 3 for a story, 2 for a chapter and 1 for an event, because the chapter list has no
// Hidden entry and the event list begins at Locked.
constexpr std::array<std::string_view, 6> kStoryStateNames = {"Hidden",    "ComingSoon", "Locked",
                                                              "Available", "InProgress", "Completed"};
constexpr std::array<std::string_view, 5> kChapterStateNames = {"ComingSoon", "Locked", "Available", "InProgress",
                                                                "Completed"};
constexpr std::array<std::string_view, 3> kEventStateNames = {"Locked", "Available", "Completed"};
// PlayerLevel is 5 here and 4 in kUnlockTypeNames.
constexpr std::array<std::string_view, 6> kCurrencyTypeNames = {
    "Silver", "Gold", "AbilityPoints", "Boosts", "TrainingTickets", "PlayerLevel"};

}  // namespace

// The span carries the table's length with it, here 2, which is the limit JourneyEnumName checks a
// number against.
std::span<const std::string_view> JourneyNames(JourneyRuleSet) {
  return kRuleSetNames;
}
std::span<const std::string_view> JourneyNames(JourneyEventType) {
  return kEventTypeNames;
}
std::span<const std::string_view> JourneyNames(JourneySupportState) {
  return kSupportStateNames;
}
std::span<const std::string_view> JourneyNames(JourneyRewardType) {
  return kRewardTypeNames;
}
std::span<const std::string_view> JourneyNames(JourneyRewardClaimRule) {
  return kRewardClaimRuleNames;
}
std::span<const std::string_view> JourneyNames(JourneyCastingPolicy) {
  return kCastingPolicyNames;
}
std::span<const std::string_view> JourneyNames(JourneyCharacterSource) {
  return kCharacterSourceNames;
}
std::span<const std::string_view> JourneyNames(JourneyPresentationMode) {
  return kPresentationModeNames;
}
std::span<const std::string_view> JourneyNames(JourneyStoryVisibility) {
  return kStoryVisibilityNames;
}
std::span<const std::string_view> JourneyNames(JourneyUnlockType) {
  return kUnlockTypeNames;
}
std::span<const std::string_view> JourneyNames(JourneyChapterCategory) {
  return kChapterCategoryNames;
}
std::span<const std::string_view> JourneyNames(JourneyChapterCompletion) {
  return kChapterCompletionNames;
}
std::span<const std::string_view> JourneyNames(JourneyDifficulty) {
  return kDifficultyNames;
}
std::span<const std::string_view> JourneyNames(JourneyObjectiveType) {
  return kObjectiveTypeNames;
}
std::span<const std::string_view> JourneyNames(JourneyOutcomeAction) {
  return kOutcomeActionNames;
}
std::span<const std::string_view> JourneyNames(JourneyProgressUnit) {
  return kProgressUnitNames;
}
std::span<const std::string_view> JourneyNames(JourneyPictureSource) {
  return kPictureSourceNames;
}
std::span<const std::string_view> JourneyNames(JourneyPortraitOf) {
  return kPortraitOfNames;
}
std::span<const std::string_view> JourneyNames(JourneyArtFit) {
  return kArtFitNames;
}
std::span<const std::string_view> JourneyNames(JourneyFrameVariant) {
  return kFrameVariantNames;
}
std::span<const std::string_view> JourneyNames(JourneyStoryState) {
  return kStoryStateNames;
}
std::span<const std::string_view> JourneyNames(JourneyChapterState) {
  return kChapterStateNames;
}
std::span<const std::string_view> JourneyNames(JourneyEventState) {
  return kEventStateNames;
}
// A new enumeration needs a table and an overload like this one; without the overload the header's
// templates do not compile for it.
std::span<const std::string_view> JourneyNames(JourneyCurrencyType) {
  return kCurrencyTypeNames;
}

}  // namespace game
