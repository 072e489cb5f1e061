#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// A text drawn in the rectangle (metrics in TextGenerator). One quad per drawn character.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  // The text as shown: markup removed when rich text is on.
  std::string DisplayedText() const { return TextGenerator::VisibleText(text_, settings_.richText); }

  const std::string& Font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }
  int FontSize() const { return settings_.fontSize; }
  void SetFontSize(int size);
  float LineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float spacing);
  bool SupportRichText() const { return settings_.richText; }
  void SetSupportRichText(bool value);
  TextAnchor Alignment() const { return settings_.alignment; }
  void SetAlignment(TextAnchor anchor);
  HorizontalWrapMode HorizontalOverflow() const { return settings_.horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode VerticalOverflow() const { return settings_.verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  bool ResizeTextForBestFit() const { return settings_.bestFit; }
  void SetResizeTextForBestFit(bool value);
  int ResizeTextMinSize() const { return settings_.minSize; }
  void SetResizeTextMinSize(int size);
  int ResizeTextMaxSize() const { return settings_.maxSize; }
  void SetResizeTextMaxSize(int size);

  // Screen pixels per UI unit: the root canvas's scale factor (1 without a canvas).
  float PixelsPerUnit() const;
  // The layout for the current rectangle.
  TextLayout Layout() const;
  std::vector<UILineInfo> GeneratedLines() const { return Layout().lines; }
  // The font size best fit chose, in pixels (font size in UI units times PixelsPerUnit), or 0
  // when best fit is off.
  int FontSizeUsedForBestFit() const;
  float PreferredWidth() const { return TextGenerator::PreferredWidth(text_, settings_); }
  float PreferredHeight() const;

 protected:
  void PopulateMesh(VertexHelper& mesh) override;

 private:
  std::string text_;
  std::string font_ = "Arial";
  TextSettings settings_;
};

}  // namespace engine
