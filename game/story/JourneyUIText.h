/*
 * Holds the default wording of the story screens as plain string fields that can be replaced one
 * by one. Some are finished texts and others are patterns with numbered placeholders.
 * JourneyUIUtil::FormatRequirement picks among the lock texts by unlock type, so their
 * placeholders must match the values it passes.
 */
#pragma once

#include <string>

namespace game {

// Every text the story screens show, in one record; "{0}" and "{1}" are filled by
// JourneyUIUtil::Format.
struct JourneyUIText {
  std::string journeyTitle = "JOURNEY";
  std::string storyChaptersSubtitle = "STORY CHAPTERS";
  std::string storyChaptersTagline = "CHOOSE A FIGHTER. LIVE THEIR RISE.";
  std::string chapterScreenTagline = "FIGHT. RISE. EARN RESPECT. BECOME A LEGEND.";
  std::string back = "BACK";
  std::string storyLabel = "STORY {0}";
  std::string chapterLabel = "CHAPTER {0}";
  std::string progress = "PROGRESS";
  std::string locked = "LOCKED";
  std::string completed = "COMPLETED";
  std::string comingSoon = "COMING SOON";
  std::string comingSoonDefaultLines = "MORE FIGHTERS\nMORE STORIES";
  // The value is the story number, or the upper-case title when the number is 0 or less: "COMPLETE
  // STORY 3" or "COMPLETE STORY IRON".
  std::string requireStory = "COMPLETE STORY {0}";
  std::string requireChapter = "COMPLETE CHAPTER {0}";
  // {0} takes the upper-case title of the other story and {1} the chapter number, so "Iron" and 2
  // give "COMPLETE STORY IRON · CH. 2". Swapping the placeholders would swap title and number.
  std::string requireOtherStoryChapter =
      "COMPLETE STORY {0} \xC2\xB7"
      " CH. {1}";
  std::string requireLevel = "REACH LEVEL {0}";
  // FormatRequirement returns this text as it stands, so a placeholder here would show up
  // unfilled.
  std::string requireManual = "AVAILABLE SOON";
  std::string storyContainsChapters = "THIS STORY CONTAINS {0} JOURNEY CHAPTERS";
  // The singular has a text of its own because the pattern above would read "1 JOURNEY CHAPTERS".
  std::string storyContainsOneChapter = "THIS STORY CONTAINS 1 JOURNEY CHAPTER";
  std::string possibleRewards = "POSSIBLE REWARDS";
  std::string noRewards = "NO REWARDS LISTED";
  std::string storyFighter = "STORY FIGHTER";
  std::string comingSoonDetails = "This story is in production. Check back soon.";
  // Wraps another phrase: with "REACH LEVEL 5" it reads "Locked. REACH LEVEL 5 to unlock."
  std::string lockedDetails = "Locked. {0} to unlock.";
  std::string ctaEnterStory = "ENTER STORY";
  std::string ctaFight = "FIGHT";
  std::string ctaContinue = "CONTINUE";
  std::string ctaEnterChapter = "ENTER CHAPTER";
  std::string ctaReplay = "REPLAY";
  std::string ctaLocked = "LOCKED";
  std::string ctaComingSoon = "COMING SOON";
  std::string previewDataBadge =
      "PREVIEW DATA \xC2\xB7"
      " SIMULATED";
  std::string sessionDataBadge =
      "SESSION ONLY \xC2\xB7"
      " NOT SAVED";
  std::string integrationTitle = "NOT CONNECTED YET";
  std::string fightIntegrationBody =
      "Starting JOURNEY fights needs approved changes to the shared fight code (result routing, rewards, return to "
      "JOURNEY). Nothing was launched and nothing was saved.";
  std::string navigationIntegrationBody =
      "This button needs an approved link to an existing screen. Nothing was opened.";
  std::string exitPreviewBody =
      "Back from JOURNEY returns to the Main Menu in the game. In editor preview the Main Menu is not loaded, because "
      "loading it writes the game mode to save data.";
  std::string simulateWin = "SIMULATE WIN";
  std::string simulateLoss = "SIMULATE LOSS";
  std::string close = "CLOSE";
  std::string simulatedWinToast = "Simulated win: {0} (preview data only)";
  std::string emptyStories = "No stories yet. Open SOLVANE > JOURNEY > Open JOURNEY Editor to create one.";
  std::string emptyChapters = "This story has no chapters yet.";
  std::string loadingFighter = "LOADING FIGHTER\xE2\x80\xA6";
  std::string fighterUnavailable = "3D PREVIEW UNAVAILABLE";
  std::string fighterEditModeLabel =
      "3D FIGHTER \xC2\xB7"
      " RENDERS IN PLAY MODE";
};

}  // namespace game
