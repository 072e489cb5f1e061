/*
 * Flips a stored state on a left click or from code and keeps it consistent with an optional
 * group. Changes go through Set, which may refuse, then updates the group, the check graphic and
 * the handlers in that order. A toggle is registered with its group only while enabled.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
  Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
  Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
  // Also ends the exchange with the group, as toggles already off do nothing.
  if (value == isOn_) {
    return;
  }
  ToggleGroup* group = group_.Get();
  if (!value && group != nullptr && !group->AllowSwitchOff() && IsActiveAndEnabled() &&
      group->ActiveToggles().size() == 1) {
    return;  // the group keeps one toggle on
  }
  // Stored before the group is told: the group then counts two toggles on, so the previous one may
  // switch off.
  isOn_ = value;
  if (value && group != nullptr && IsActiveAndEnabled()) {
    group->NotifyToggleOn(this);
  }
  ShowCheck();
  if (notify) {
    onValueChanged_.Invoke(isOn_);
  }
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(this);
  group_ = group;
  if (group != nullptr && IsActiveAndEnabled()) {
    group->Register(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowCheck();
}

void Toggle::ShowCheck() {
  if (Graphic* g = graphic_.Get()) {
    g->SetEnabled(isOn_);
  }
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) {
    return;
  }
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.Get()) {
    g->Register(this);
    // A toggle that is already on takes over from the others when it joins.
    if (isOn_) g->NotifyToggleOn(this);
  }
  ShowCheck();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

}  // namespace engine
