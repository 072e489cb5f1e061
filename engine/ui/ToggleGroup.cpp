/*
 * Keeps the list of registered toggles and switches the others off when one goes on. Toggles call
 * in from their own state changes, and the group answers through SetIsOn.
 */
#include "engine/ui/ToggleGroup.h"

#include <vector>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
  for (const auto& t : toggles_) {
    if (t.Get() == toggle) return;
  }
  toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return t.Get() == toggle || t.Get() == nullptr; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  // Iterates over a copy because handlers run by SetIsOn may register or unregister toggles, which
  // would invalidate the iterators.
  for (const auto& ref : std::vector<Ref<Toggle>>(toggles_)) {
    Toggle* t = ref.Get();
    if (t != nullptr && t != toggle) {
      t->SetIsOn(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& ref : toggles_) {
    if (Toggle* t = ref.Get(); t != nullptr && t->IsOn()) out.push_back(t);
  }
  return out;
}

void ToggleGroup::SetAllTogglesOff() {
  const bool old = allowSwitchOff_;
  // Without this permission the last toggle on would refuse to switch off.
  allowSwitchOff_ = true;
  for (const auto& ref : std::vector<Ref<Toggle>>(toggles_)) {
    if (Toggle* t = ref.Get()) t->SetIsOn(false);
  }
  allowSwitchOff_ = old;
}

}  // namespace engine
