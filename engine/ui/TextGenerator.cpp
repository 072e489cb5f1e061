/*
 * Decodes UTF-8 to code points, drops markup tags, breaks the rest into lines and places a
 * rectangle for each drawn character. Generate and the preferred-size methods share this path
 * through Visible and Measure, so their measurements agree. Lines hold positions in the visible
 * characters, while each visible character keeps its index in the decoded text, which is what the
 * layout reports. Y grows upwards, so successive lines step down from the top.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct VisibleChar {
  char32_t cp;
  int index;  // in the decoded text
};

bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}
bool IsWhite(char32_t c) {
  return IsBlank(c) || c == U'\n' || c == U'\r';
}

// Length of a markup tag starting at i, or 0 when none starts there.
template <class S>
std::size_t TagLength(const S& s, std::size_t i) {
  // Tags are matched by name alone, case-sensitively, and need not be paired: a lone </b> is
  // removed too. "<color=red>" gives 11, while "<3>" gives 0 and stays as text.
  static const char* const names[] = {"b", "i", "size", "color", "material", "quad"};
  if (s[i] != '<') {
    return 0;
  }
  const std::size_t close = s.find('>', i + 1);
  if (close == S::npos) {
    return 0;
  }
  std::size_t p = i + 1;
  if (p < close && s[p] == '/') {
    ++p;
  }
  std::string name;
  while (p < close && s[p] != '=' && s[p] != ' ') {
    // Checked before narrowing to char, which could turn a wide character into a letter: 0x162
    // would become 0x62, 'b'.
    if (static_cast<unsigned long>(s[p]) > 0x7f) {
      return 0;
    }
    name.push_back(static_cast<char>(s[p]));
    ++p;
  }
  for (const char* n : names) {
    if (name == n) {
      return close - i + 1;
    }
  }
  return 0;
}

std::vector<VisibleChar> Visible(const std::u32string& s, bool richText) {
  std::vector<VisibleChar> out;
  for (std::size_t i = 0; i < s.size();) {
    if (richText) {
      if (const std::size_t n = TagLength(s, i); n > 0) {
        i += n;
        continue;
      }
    }
    // The index counts skipped tags: in "<b>a" the a has index 3.
    out.push_back(VisibleChar{s[i], static_cast<int>(i)});
    ++i;
  }
  return out;
}

struct Line {
  std::size_t begin;  // into the visible characters
  std::size_t end;
  int startIndex;
};

float Width(const std::vector<VisibleChar>& chars, const Line& line, float advance) {
  std::size_t end = line.end;
  // White space at the end does not count, so it cannot shift centred or right-aligned text.
  // Leading blanks do count.
  while (end > line.begin && IsWhite(chars[end - 1].cp)) {
    --end;
  }
  return static_cast<float>(end - line.begin) * advance;
}

// Splits at line feeds, then wraps each paragraph greedily, word by word. The result has at least
// one line, even for empty text. Without wrapping the inner loop is skipped and each paragraph is
// one line.
std::vector<Line> BreakLines(const std::vector<VisibleChar>& chars, int textLength, float advance, bool wrap,
                             float maxWidth) {
  std::vector<Line> lines;
  std::size_t i = 0;
  const std::size_t n = chars.size();
  // Each paragraph ends at a line feed.
  while (true) {
    std::size_t paraEnd = i;
    while (paraEnd < n && chars[paraEnd].cp != U'\n') {
      ++paraEnd;
    }
    std::size_t lineBegin = i;
    std::size_t col = 0;  // characters on the current line
    std::size_t j = i;
    while (wrap && j < paraEnd) {
      // The next word and the blanks before it.
      std::size_t wordBegin = j;
      while (wordBegin < paraEnd && IsBlank(chars[wordBegin].cp)) {
        ++wordBegin;
      }
      std::size_t wordEnd = wordBegin;
      while (wordEnd < paraEnd && !IsBlank(chars[wordEnd].cp)) {
        ++wordEnd;
      }
      const float widthWith = static_cast<float>(col + (wordEnd - j)) * advance;
      // With advance 5 and width 25, "abc def" needs 35, so "abc" ends here and the next line
      // starts at d; the blank between belongs to neither. The small tolerance keeps rounding
      // errors from wrapping text that just fits.
      if (col > 0 && widthWith > maxWidth + 1e-4f) {
        lines.push_back(Line{lineBegin, j, chars[lineBegin].index});
        lineBegin = wordBegin;
        col = 0;
        j = wordBegin;
        continue;
      }
      // A word wider than the line breaks at any character.
      if (col == 0 && static_cast<float>(wordEnd - j) * advance > maxWidth + 1e-4f) {
        // With advance 5 and width 25, five characters fit: "abcdefgh" becomes "abcde", and "fgh"
        // goes round the loop again.
        std::size_t fit = static_cast<std::size_t>(std::floor((maxWidth + 1e-4f) / advance));
        // At least one character is taken, or a very narrow width would never advance j.
        fit = std::max<std::size_t>(fit, 1);
        if (wordEnd - j > fit) {
          lines.push_back(Line{j, j + fit, chars[j].index});
          j += fit;
          lineBegin = j;
          continue;
        }
      }
      col += wordEnd - j;
      j = wordEnd;
    }
    // A line that begins past the last visible character has no index of its own and reports the
    // text length.
    const int start = lineBegin < n ? chars[lineBegin].index : textLength;
    lines.push_back(Line{lineBegin, paraEnd, start});
    if (paraEnd >= n) {
      break;
    }
    i = paraEnd + 1;  // past the line feed
    // A final line feed opens one more, empty line: "a\n" gives two.
    if (i >= n) {
      lines.push_back(Line{i, i, textLength});
      break;
    }
  }
  return lines;
}

float AlignX(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}

float AlignY(TextAnchor a) {  // 0 top, 0.5 middle, 1 bottom
  switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}

struct Measured {
  std::vector<Line> lines;
  float width = 0.0f;
};

Measured Measure(const std::vector<VisibleChar>& chars, int textLength, int size, const TextSettings& s,
                 float maxWidth) {
  const float advance = TextGenerator::AdvancePerSize * static_cast<float>(size);
  Measured m;
  m.lines = BreakLines(chars, textLength, advance, s.horizontalOverflow == HorizontalWrapMode::Wrap, maxWidth);
  for (const Line& line : m.lines) {
    m.width = std::max(m.width, Width(chars, line, advance));
  }
  return m;
}

}  // namespace

std::u32string TextGenerator::DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xe0) == 0xc0) {
      cp = c & 0x1f;
      extra = 1;
    } else if ((c & 0xf0) == 0xe0) {
      cp = c & 0x0f;
      extra = 2;
    } else if ((c & 0xf8) == 0xf0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out.push_back(0xfffd);
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text becomes one replacement character, and decoding
    // stops: the bytes E2 82 at the end give a single 0xfffd.
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(0xfffd);
      break;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((cc & 0xc0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xe9.
      cp = (cp << 6) | (cc & 0x3f);
    }
    if (!ok) {
      out.push_back(0xfffd);
      // Only the lead byte is skipped, so the byte that broke the sequence is decoded in its own
      // right.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string TextGenerator::VisibleText(std::string_view text, bool richText) {
  if (!richText) {
    return std::string(text);
  }
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // Working on bytes is enough: in UTF-8 the bytes of a multibyte character are never '<' or
    // '>'.
    if (const std::size_t n = TagLength(text, i); n > 0) {
      i += n;
      continue;
    }
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

TextLayout TextGenerator::Generate(std::string_view text, const TextSettings& settings, const Rect& rect) {
  const std::u32string decoded = DecodeUtf8(text);
  const std::vector<VisibleChar> chars = Visible(decoded, settings.richText);
  const int textLength = static_cast<int>(decoded.size());
  TextLayout layout;

  int size = std::max(settings.fontSize, 0);
  Measured m;
  if (settings.bestFit) {
    const int lo = std::max(settings.minSize, 0);
    // A maximum below the minimum leaves just the minimum to try.
    const int hi = std::max(settings.maxSize, lo);
    size = lo;
    // Tries sizes from the largest down, wrapping anew each time because the breaks depend on the
    // size. "abcd" in 40 by 20 with spacing 1 settles on 20: at 21 it needs 42, wraps and becomes
    // too high. When nothing fits, the minimum stays.
    for (int s = hi; s >= lo; --s) {
      Measured trial = Measure(chars, textLength, s, settings, rect.width);
      const float h = static_cast<float>(trial.lines.size()) * static_cast<float>(s) * settings.lineSpacing;
      if (h <= rect.height + 1e-4f && trial.width <= rect.width + 1e-4f) {
        size = s;
        break;
      }
    }
  }
  m = Measure(chars, textLength, size, settings, rect.width);
  const float advance = AdvancePerSize * static_cast<float>(size);
  const float lineHeight = static_cast<float>(size) * settings.lineSpacing;

  std::size_t shown = m.lines.size();
  if (settings.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0.0f) {
    // Only whole lines are kept: a height of 50 with lines of 14 shows 3. The test above avoids
    // dividing by a zero line height.
    const auto fitting = static_cast<std::size_t>(std::floor((rect.height + 1e-4f) / lineHeight));
    shown = std::min(shown, fitting);
  }
  layout.fontSize = size;
  layout.height = static_cast<float>(shown) * lineHeight;
  // Spare height is shared out by the alignment: 100 high with 40 of text, centred, starts 30
  // below the top. Text higher than the rectangle makes the difference negative, so centred text
  // sticks out equally at both ends.
  const float top = rect.YMax() - (rect.height - layout.height) * AlignY(settings.alignment);
  for (std::size_t li = 0; li < shown; ++li) {
    const Line& line = m.lines[li];
    const float lineTop = top - static_cast<float>(li) * lineHeight;
    layout.lines.push_back(UILineInfo{line.startIndex, lineHeight, lineTop});
    const float w = Width(chars, line, advance);
    layout.width = std::max(layout.width, w);
    float x = rect.x + (rect.width - w) * AlignX(settings.alignment);
    for (std::size_t k = line.begin; k < line.end; ++k) {
      // White space gets no glyph but still moves x, which keeps the gap between words.
      if (!IsWhite(chars[k].cp)) {
        layout.glyphs.push_back(
            GlyphInfo{chars[k].index, chars[k].cp, Rect(x, lineTop - lineHeight, advance, lineHeight)});
      }
      x += advance;
    }
  }
  return layout;
}

float TextGenerator::PreferredWidth(std::string_view text, const TextSettings& settings) {
  TextSettings s = settings;
  // With wrapping off the width of 0 passed below has no effect, and only line feeds break lines.
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  s.bestFit = false;
  const std::u32string decoded = DecodeUtf8(text);
  return Measure(Visible(decoded, s.richText), static_cast<int>(decoded.size()), s.fontSize, s, 0.0f).width;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& settings, float width) {
  TextSettings s = settings;
  s.bestFit = false;
  const std::u32string decoded = DecodeUtf8(text);
  const Measured m = Measure(Visible(decoded, s.richText), static_cast<int>(decoded.size()), s.fontSize, s, width);
  // The wrap mode is kept, so the width matters: "abc def" at size 10 and spacing 1 in a width of
  // 25 takes two lines, 20 high.
  return static_cast<float>(m.lines.size()) * static_cast<float>(s.fontSize) * s.lineSpacing;
}

}  // namespace engine
