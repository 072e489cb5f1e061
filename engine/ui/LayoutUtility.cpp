/*
 * Answers two questions about one object on one axis: whether a layout counts it, and how much
 * room it asks for, taking base sizes from a single source and then letting an enabled layout
 * element override them value by value.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

bool LayoutUtility::TakesPart(const RectTransform& child) {
  const GameObject& object = child.GetGameObject();
  if (!object.ActiveSelf()) {
    return false;
  }
  const LayoutElement* element = object.GetComponent<LayoutElement>();
  // A disabled layout element cannot exclude its object, whatever its ignore flag says.
  return element == nullptr || !element->Enabled() || !element->IgnoreLayout();
}

LayoutSizes LayoutUtility::Sizes(const RectTransform& rect, RectAxis axis) {
  const GameObject& object = rect.GetGameObject();
  const bool h = axis == RectAxis::Horizontal;
  LayoutSizes s;
  const LayoutGroup* group = object.GetComponent<LayoutGroup>();
  const Text* text = object.GetComponent<Text>();
  const Image* image = object.GetComponent<Image>();
  if (group != nullptr && group->Enabled()) {
    s = group->CalculateSizes(axis);
  } else if (text != nullptr && text->Enabled()) {
    // Text and images give a preferred size only; min and flexible stay 0 unless the layout
    // element sets them.
    s.preferred = h ? text->PreferredWidth() : text->PreferredHeight();
  } else if (image != nullptr && image->Enabled() && image->GetSprite() &&
             (image->Type() == ImageType::Simple || image->Type() == ImageType::Filled)) {
    s.preferred = h ? image->PreferredWidth() : image->PreferredHeight();
  }
  if (const LayoutElement* e = object.GetComponent<LayoutElement>(); e != nullptr && e->Enabled()) {
    const float mn = h ? e->MinWidth() : e->MinHeight();
    const float pr = h ? e->PreferredWidth() : e->PreferredHeight();
    const float fl = h ? e->FlexibleWidth() : e->FlexibleHeight();
    // Negative means not set, while 0 is a real override: over a preferred 80, an element's -1
    // keeps 80 and its 0 gives 0.
    if (mn >= 0.0f) s.min = mn;
    if (pr >= 0.0f) s.preferred = pr;
    if (fl >= 0.0f) s.flexible = fl;
  }
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

}  // namespace engine
