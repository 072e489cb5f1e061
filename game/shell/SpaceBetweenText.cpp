/*
 * CountLines turns a text into log lines without needing a component, and OnEnable passes it the
 * object's own text.
 */
#include "game/shell/SpaceBetweenText.h"

#include <cctype>

#include "engine/core/BuildInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace game {

std::vector<std::string> SpaceBetweenText::CountLines(const std::string& text) {
  std::vector<std::size_t> spaces;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast is needed because isspace is undefined for negative values, which bytes above 127
    // become where char is signed.
    if (std::isspace(static_cast<unsigned char>(text[i])) != 0) spaces.push_back(i);
  }
  // Splitting at every whitespace character gives one piece more than there are of them.
  const std::size_t pieces = spaces.size() + 1;
  // "a b" reports 1 space and 2 words, then position 1 and the space itself. Two spaces in a row
  // count an empty piece as a word.
  std::vector<std::string> lines{"There are " + std::to_string(spaces.size()) + " spaces in this sentence, and " +
                                 std::to_string(pieces) + " words, not counting spaces"};
  for (std::size_t at : spaces) {
    lines.push_back("Current space letter is " + std::to_string(at));
    lines.push_back(std::string(1, text[at]));
  }
  return lines;
}

void SpaceBetweenText::OnEnable() {
  if (!engine::BuildInfo::IsDevelopmentBuild()) return;
  const auto* text = GetGameObject().GetComponent<engine::Text>();
  if (text == nullptr) return;
  for (const std::string& line : CountLines(text->GetText())) engine::Log::Info("{0}", line);
}

}  // namespace game
