/*
 * Declares the switch's state, its link to a group and the graphic that shows it, with both public
 * setters leading to the private Set.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off switch; a click flips it. Handlers get the new value when it changes.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool value);
  // Silences this toggle's handlers only; toggles the group switches off in turn still call
  // theirs.
  void SetIsOnWithoutNotify(bool value);
  UiEvent<bool>& OnValueChanged() { return onValueChanged_; }
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* CheckGraphic() const { return graphic_.Get(); }
  void SetCheckGraphic(Graphic* graphic);

  void OnPointerClick(PointerEventData& data) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool value, bool notify);
  void ShowCheck();

  // Starts on, so an initial SetIsOn(true) calls no handler.
  bool isOn_ = true;
  UiEvent<bool> onValueChanged_;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
};

}  // namespace engine
