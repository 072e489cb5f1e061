#pragma once

#include "game/story/JourneyEnums.h"

namespace game {

// Bounds of the content validator; lengths count UTF-16 code units and a length equal to its
// limit passes.
struct JourneyValidationOptions {
  int maxStoryTitleChars = 18;
  int maxChapterTitleChars = 16;
  int maxCategoryLabelChars = 24;
  int maxStoryDescriptionChars = 200;
  int maxChapterSummaryChars = 180;
  bool requireArtwork = false;  // missing artwork: an Error when on, a Warning when off

  // The amount above which a currency reward is flagged.
  static int SuspiciousAmount(JourneyRewardType type);
};

}  // namespace game
