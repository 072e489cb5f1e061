/*
 * Spreads the characters of a generated text mesh by moving their quads sideways, four vertices to
 * a quad. ModifyMesh splits the text into code points, works out whether whitespace has quads,
 * then walks the generated lines with one running quad index, so characters and quads must stay in
 * step from line to line. Each line is also pulled back by its alignment's share of the width it
 * gains. Rich text containing '<' is left as it is, because tag characters would upset that
 * matching.
 */
#include "game/story/JourneyLetterSpacing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data/Utf8Text.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

namespace game {

namespace {

bool NearZero(float x) {
  return std::abs(x) < std::max(1e-6f * std::abs(x), 8.0f * std::numeric_limits<float>::min());
}

bool LineBreak(char32_t c) {
  return c == '\n' || c == '\r';
}

float AlignmentFactor(engine::TextAnchor anchor) {
  switch (anchor) {
    case engine::TextAnchor::UpperCenter:
    case engine::TextAnchor::MiddleCenter:
    case engine::TextAnchor::LowerCenter:
      return 0.5f;
    case engine::TextAnchor::UpperRight:
    case engine::TextAnchor::MiddleRight:
    case engine::TextAnchor::LowerRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}

}  // namespace

void JourneyLetterSpacing::ModifyMesh(engine::VertexHelper& mesh) {
  if (!Enabled() || (NearZero(spacing) && NearZero(wordSpacing)) || mesh.CurrentVertCount() == 0) return;
  if (!text) text = GetGameObject().GetComponent<engine::Text>();
  const engine::Text* t = text.Get();
  if (t == nullptr || t->GetText().empty()) return;
  if (t->SupportRichText() && t->GetText().find('<') != std::string::npos) return;
  const std::vector<engine::UILineInfo> lines = t->GeneratedLines();
  if (lines.empty()) return;
  std::vector<char32_t> chars;
  for (std::size_t at = 0, length = 0; at < t->GetText().size(); at += length) {
    chars.push_back(engine::Utf8Text::Decode(t->GetText(), at, length));
  }
  const int quads = mesh.CurrentVertCount() / 4;
  int visible = 0;
  int nonBreaks = 0;
  for (char32_t c : chars) {
    if (!engine::Utf8Text::IsWhiteSpace(c)) ++visible;
    if (!LineBreak(c)) ++nonBreaks;
  }
  // Decides from the counts whether whitespace was given quads. For "a b" there are 3 non-break
  // characters and 2 visible ones: 2 quads mean the blank has none, 3 quads mean it has its own.
  const bool spacesHaveNoQuad = quads < nonBreaks || quads == visible;
  const float pixelsPerUnit = std::max(t->PixelsPerUnit(), 0.0001f);
  const int bestFit = t->FontSizeUsedForBestFit();
  // The best-fit size is divided by the pixels per unit to bring it into the units of the vertex
  // positions.
  const float fontSize = t->ResizeTextForBestFit() && bestFit > 0 ? static_cast<float>(bestFit) / pixelsPerUnit
                                                                  : static_cast<float>(t->FontSize());
  const float letter = fontSize * spacing;
  const float word = fontSize * wordSpacing;
  const float a = AlignmentFactor(t->Alignment());

  verts_ = mesh.Vertices();
  int quad = 0;
  const int count = static_cast<int>(chars.size());
  for (std::size_t l = 0; l < lines.size() && quad < quads; ++l) {
    const int start = std::clamp(lines[l].startCharIdx, 0, count);
    const int end = l + 1 < lines.size() ? std::clamp(lines[l + 1].startCharIdx, start, count) : count;
    if (start >= end) continue;
    // Trailing whitespace is left out of the width, so a blank at a wrap doesn't pull a centred or
    // right-aligned line off its place.
    int last = end - 1;
    while (last >= start && engine::Utf8Text::IsWhiteSpace(chars[static_cast<std::size_t>(last)])) --last;
    int n = 0;
    int blanks = 0;
    for (int i = start; i <= last; ++i) {
      const char32_t c = chars[static_cast<std::size_t>(i)];
      if (!LineBreak(c)) ++n;
      if (c == ' ') ++blanks;
    }
    // n characters have n - 1 gaps. Centred "AB" at font size 40 and spacing 0.25 gives letter 10
    // and shift 5, so A moves by -5 and B by +5.
    const float shift = a * (word * static_cast<float>(blanks) + letter * static_cast<float>(std::max(n - 1, 0)));
    float position = 0.0f;
    float wordOffset = 0.0f;
    for (int i = start; i < end && quad < quads; ++i) {
      const char32_t c = chars[static_cast<std::size_t>(i)];
      if (LineBreak(c)) continue;
      if (c == ' ') wordOffset += word;
      const bool hasQuad = !(spacesHaveNoQuad && engine::Utf8Text::IsWhiteSpace(c));
      if (hasQuad) {
        const float dx = letter * position - shift + wordOffset;
        for (int v = 0; v < 4; ++v) verts_[static_cast<std::size_t>(quad * 4 + v)].position.x += dx;
        ++quad;
      }
      // Counts characters without a quad too, so the letters after a blank still get the blank's
      // share of spacing.
      position += 1.0f;
    }
  }
  mesh.Vertices() = verts_;
}

}  // namespace game
