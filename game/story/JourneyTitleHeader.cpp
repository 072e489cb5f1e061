/*
 * Applies one rule to the three header texts in a single loop, so an empty string also hides its
 * text object.
 */
#include "game/story/JourneyTitleHeader.h"

#include "engine/ui/Text.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

void JourneyTitleHeader::Set(const std::string& titleText, const std::string& subtitleText,
                             const std::string& taglineText) {
  // The values are references to the arguments, so no string is copied.
  const struct {
    engine::Text* text;
    const std::string& value;
  } parts[] = {{title.Get(), titleText}, {subtitle.Get(), subtitleText}, {tagline.Get(), taglineText}};
  for (const auto& part : parts) {
    JourneyUIUtil::SetText(part.text, part.value);
    JourneyUIUtil::SetActive(part.text, !part.value.empty());
  }
}

}  // namespace game
