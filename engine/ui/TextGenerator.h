#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Rect.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// One generated line: index of its first character in the text (in code points, markup
// included), its height and the y of its top edge in local units.
struct UILineInfo {
  int startCharIdx = 0;
  float height = 0.0f;
  float topY = 0.0f;
};

// One drawn character (white space draws nothing) with its rectangle in local units.
struct GlyphInfo {
  int charIndex = 0;
  char32_t codePoint = 0;
  Rect rect;
};

struct TextSettings {
  int fontSize = 14;
  float lineSpacing = 1.0f;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
};

struct TextLayout {
  int fontSize = 0;  // the size used (best fit applied)
  std::vector<UILineInfo> lines;
  std::vector<GlyphInfo> glyphs;
  float width = 0.0f;   // widest line
  float height = 0.0f;  // all lines
};

// Lays out text headless with fixed metrics: every character advances half the font size and
// a line is the font size times the line spacing high. Lines wrap at blanks (long words at any
// character); markup tags (<b>, <i>, <size=..>, <color=..>, <material=..> and their ends) take
// no room when rich text is on.
class TextGenerator {
 public:
  static constexpr float AdvancePerSize = 0.5f;

  static std::u32string DecodeUtf8(std::string_view text);
  // The text without markup tags (when rich text is on).
  static std::string VisibleText(std::string_view text, bool richText);
  static TextLayout Generate(std::string_view text, const TextSettings& settings, const Rect& rect);
  // The natural size: no wrapping, the set font size.
  static float PreferredWidth(std::string_view text, const TextSettings& settings);
  static float PreferredHeight(std::string_view text, const TextSettings& settings, float width);
};

}  // namespace engine
