#pragma once

#include "engine/core/Component.h"

namespace engine {

// Overrides the sizes a layout group reads for this object; a negative value leaves the size
// to the object's other layout sources (its own layout group, text or image).
class LayoutElement : public Component {
 public:
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }
  float MinWidth() const { return minWidth_; }
  void SetMinWidth(float v) { minWidth_ = v; }
  float MinHeight() const { return minHeight_; }
  void SetMinHeight(float v) { minHeight_ = v; }
  float PreferredWidth() const { return preferredWidth_; }
  void SetPreferredWidth(float v) { preferredWidth_ = v; }
  float PreferredHeight() const { return preferredHeight_; }
  void SetPreferredHeight(float v) { preferredHeight_ = v; }
  float FlexibleWidth() const { return flexibleWidth_; }
  void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
  float FlexibleHeight() const { return flexibleHeight_; }
  void SetFlexibleHeight(float v) { flexibleHeight_ = v; }

 private:
  bool ignoreLayout_ = false;
  float minWidth_ = -1.0f;
  float minHeight_ = -1.0f;
  float preferredWidth_ = -1.0f;
  float preferredHeight_ = -1.0f;
  float flexibleWidth_ = -1.0f;
  float flexibleHeight_ = -1.0f;
};

}  // namespace engine
