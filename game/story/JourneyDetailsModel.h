/*
 * Plain data carried from a screen to the details panel, which reads it once per showing and keeps
 * just the title.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/story/IJourneyProgressSource.h"
#include "game/story/JourneyRecords.h"
#include "game/story/JourneyRewardDefinition.h"

namespace engine {
class Sprite;
}

namespace game {

// What a details panel shows for one story or chapter; the screens build it anew each time.
struct JourneyDetailsModel {
  std::optional<std::string> header;
  // Compared with the title shown before; a difference starts the panel's fade.
  std::optional<std::string> title;
  engine::Color titleColor{1, 1, 1, 1};
  std::string description;
  // When empty, the panel hides the line and its divider.
  std::string infoLine;
  std::shared_ptr<engine::Sprite> art;
  std::optional<JourneyPictureStyle> artStyle;
  bool showProgress = false;
  JourneyProgressCount progress;
  std::optional<std::string> progressLabel;
  std::vector<std::shared_ptr<JourneyRewardDefinition>> rewards;
  std::optional<std::string> rewardsLabel;
  std::optional<std::string> noRewardsLabel;
  std::string ctaLabel;
  bool ctaEnabled = false;
  bool locked = false;
  // Shown only while locked is set and this is not empty.
  std::string lockText;
  bool dimArt = false;
  bool hideRewards = false;
};

}  // namespace game
