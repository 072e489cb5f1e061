/*
 * Keeps a string and its layout settings, and turns them into one coloured quad per glyph. Setters
 * that affect the layout mark the vertices dirty, and PopulateMesh later builds the mesh from a
 * new layout. Nothing is cached, so each query of lines, size or glyphs runs TextGenerator again.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Color32.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(std::string text) {
  // An unchanged string does not cause a rebuild.
  if (text != text_) {
    text_ = std::move(text);
    SetVerticesDirty();
  }
}

void Text::SetFontSize(int size) {
  settings_.fontSize = size > 0 ? size : 0;
  SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
  // An infinite or NaN spacing would spread into the line heights and glyph rectangles.
  settings_.lineSpacing = std::isfinite(spacing) ? spacing : 1.0f;
  SetVerticesDirty();
}

void Text::SetSupportRichText(bool value) {
  settings_.richText = value;
  SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor anchor) {
  settings_.alignment = anchor;
  SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  settings_.horizontalOverflow = mode;
  SetVerticesDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  settings_.verticalOverflow = mode;
  SetVerticesDirty();
}

void Text::SetResizeTextForBestFit(bool value) {
  settings_.bestFit = value;
  SetVerticesDirty();
}

void Text::SetResizeTextMinSize(int size) {
  settings_.minSize = size > 0 ? size : 0;
  SetVerticesDirty();
}

void Text::SetResizeTextMaxSize(int size) {
  settings_.maxSize = size > 0 ? size : 0;
  SetVerticesDirty();
}

float Text::PixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  return canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
}

TextLayout Text::Layout() const {
  const RectTransform* rt = GetRectTransform();
  return TextGenerator::Generate(text_, settings_, rt != nullptr ? rt->GetRect() : Rect());
}

int Text::FontSizeUsedForBestFit() const {
  if (!settings_.bestFit) {
    return 0;
  }
  // Size 15 at scale 1.5 is 22.5, which lround takes to 23.
  return static_cast<int>(std::lround(static_cast<float>(Layout().fontSize) * PixelsPerUnit()));
}

float Text::PreferredHeight() const {
  const RectTransform* rt = GetRectTransform();
  // Without a rectangle the width is 0, so wrapping puts each character of a word on its own line.
  return TextGenerator::PreferredHeight(text_, settings_, rt != nullptr ? rt->GetRect().width : 0.0f);
}

void Text::PopulateMesh(VertexHelper& mesh) {
  mesh.Clear();
  const Color32 color = Color32::FromColor(GetColor());
  // Binding the range to a member of the temporary keeps the whole layout alive during the loop.
  for (const GlyphInfo& glyph : Layout().glyphs) {
    mesh.AddQuad(glyph.rect, color);
  }
}

}  // namespace engine
