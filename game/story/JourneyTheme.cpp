/*
 * Looks up icons and tints by linear search, where the first match wins, and formats numbers with
 * grouped digits.
 */
#include "game/story/JourneyTheme.h"

namespace game {

std::shared_ptr<engine::Sprite> JourneyTheme::GetRewardIcon(JourneyRewardType type) const {
  for (const RewardIcon& entry : rewardIcons) {
    // An entry without an icon is skipped, so a later entry of the same type can still supply one.
    if (entry.type == type && entry.icon) return entry.icon;
  }
  return defaultRewardIcon;
}

std::shared_ptr<engine::Sprite> JourneyTheme::GetCategoryIcon(JourneyChapterCategory category) const {
  for (const CategoryIcon& entry : categoryIcons) {
    if (entry.category == category && entry.icon) return entry.icon;
  }
  return defaultCategoryIcon;
}

engine::Color JourneyTheme::GetCategoryTint(JourneyChapterCategory category) const {
  for (const CategoryIcon& entry : categoryIcons) {
    // Unlike the icon lookup, this accepts an entry that has no icon.
    if (entry.category == category) return entry.tint;
  }
  return gold;
}

std::string JourneyTheme::FormatNumber(std::int64_t value) const {
  // The magnitude as unsigned, so the 64-bit minimum has one too.
  const std::uint64_t magnitude =
      value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1u : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  if (thousandsSeparator.empty() || digits.size() <= 3) return out + digits;
  // The first group takes the odd digits: 1234567 gives 1, then 234 and 567; 125430 has remainder
  // 0 and starts with three.
  std::size_t first = digits.size() % 3;
  if (first == 0) first = 3;
  out += digits.substr(0, first);
  for (std::size_t at = first; at < digits.size(); at += 3) out += thousandsSeparator + digits.substr(at, 3);
  return out;
}

}  // namespace game
