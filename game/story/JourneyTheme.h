/*
 * Holds the shared look of the story mode as plain data with usable defaults, plus lookups that
 * fall back when a list has no entry. Cards receive it as a shared pointer to const, so many can
 * use one theme without changing it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/story/JourneyEnums.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace game {

// The story mode's colours, art brightness, icons, motion timings and number format.
struct JourneyTheme {
  struct CategoryIcon {
    JourneyChapterCategory category = JourneyChapterCategory::Underground;
    // May be null: the entry then still supplies its tint, while the icon comes from another entry
    // or the default.
    std::shared_ptr<engine::Sprite> icon;
    engine::Color tint{1, 1, 1, 1};
  };
  struct RewardIcon {
    JourneyRewardType type = JourneyRewardType::Silver;
    std::shared_ptr<engine::Sprite> icon;
  };

  // Also the tint of a category that has no entry.
  engine::Color gold{0.9137255f, 0.69803923f, 0.23529412f, 1};
  engine::Color goldBright{1, 0.84705883f, 0.41568628f, 1};
  engine::Color goldDark{0.5411765f, 0.36862746f, 0.078431375f, 1};
  engine::Color accent{0.8784314f, 0.16470589f, 0.14117648f, 1};
  engine::Color textPrimary{0.95686275f, 0.9411765f, 0.9098039f, 1};
  // Title colour of locked and coming-soon stories; on the cards its alpha is replaced by
  // lockedTextAlpha.
  engine::Color textSecondary{0.7882353f, 0.75686276f, 0.7019608f, 1};
  engine::Color textMuted{0.54901963f, 0.5254902f, 0.4862745f, 1};
  engine::Color textDisabled{0.41568628f, 0.4f, 0.3764706f, 1};
  // Title colour of an unselected story card, unless the story's card style overrides it.
  engine::Color cardTitleNormal{0.95686275f, 0.9411765f, 0.9098039f, 1};
  engine::Color frameNormal{1, 1, 1, 0.75f};
  engine::Color frameSelected{1, 0.78431374f, 0.2901961f, 1};
  engine::Color glowSelected{1, 0.6901961f, 0.18039216f, 1};
  // Brightness factor for the art, where 1 leaves it undimmed.
  float lockedArtBrightness = 0.38f;
  float lockedArtSaturation = 0.0f;
  float comingSoonArtBrightness = 0.22f;
  float lockedTextAlpha = 0.85f;
  float selectedScale = 1.04f;
  engine::Color selectedArtTint{1, 0.86f, 0.7f, 1};
  std::shared_ptr<engine::Material> lockedArtMaterial;
  std::shared_ptr<engine::Sprite> lockIcon;
  std::shared_ptr<engine::Sprite> completedIcon;
  // Used for a coming-soon story that resolves to no picture of its own.
  std::shared_ptr<engine::Sprite> comingSoonArt;
  std::shared_ptr<engine::Sprite> missingArt;
  std::shared_ptr<engine::Sprite> defaultCategoryIcon;
  // Order matters when a category is listed twice, because searches run from the front.
  std::vector<CategoryIcon> categoryIcons;
  std::shared_ptr<engine::Sprite> defaultRewardIcon;
  std::vector<RewardIcon> rewardIcons;
  // An empty string turns grouping off; longer separators work too, as the text is inserted whole.
  std::string thousandsSeparator = ".";
  float selectDuration = 0.14f;
  float screenTransitionDuration = 0.22f;
  float screenSlideDistance = 60.0f;
  float pressScale = 0.95f;
  float ctaPulseStrength = 0.35f;
  float ctaPulsePeriod = 2.2f;

  std::shared_ptr<engine::Sprite> GetRewardIcon(JourneyRewardType type) const;
  std::shared_ptr<engine::Sprite> GetCategoryIcon(JourneyChapterCategory category) const;
  engine::Color GetCategoryTint(JourneyChapterCategory category) const;
  // Digit groups of three joined by the separator ("125.430"); any length, sign in front.
  std::string FormatNumber(std::int64_t value) const;
};

}  // namespace game
