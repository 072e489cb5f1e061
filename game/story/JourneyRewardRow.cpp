/*
 * Fills a row of reward slots, growing the slot list when a longer reward list arrives. Set caps
 * the count at maxSlots, lets EnsureSlots clone what is missing, then fills the first slots and
 * hides the rest, so surplus slots are kept for later calls.
 */
#include "game/story/JourneyRewardRow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyRewardSlot.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

void JourneyRewardRow::Set(const std::vector<std::shared_ptr<JourneyRewardDefinition>>& rewards,
                           const JourneyTheme* theme, const std::optional<std::string>& labelText,
                           const std::optional<std::string>& emptyLabel) {
  if (labelText && label) label->SetText(*labelText);
  const int n = std::min(static_cast<int>(rewards.size()), maxSlots);
  EnsureSlots(n);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    JourneyRewardSlot* slot = slots[i].Get();
    if (slot == nullptr) continue;
    if (static_cast<int>(i) < n) {
      slot->Set(rewards[i], theme);
    } else {
      JourneyUIUtil::SetActive(slot, false);
    }
  }
  if (engine::Text* empty = emptyText.Get()) {
    JourneyUIUtil::SetActive(empty, n == 0);
    if (emptyLabel) empty->SetText(*emptyLabel);
  }
}

void JourneyRewardRow::EnsureSlots(int count) {
  std::erase_if(slots, [](const engine::Ref<JourneyRewardSlot>& s) { return s.Get() == nullptr; });
  // Without one live slot there is no model to clone, so nothing is added and Set fills just what
  // exists.
  if (slots.empty() || static_cast<int>(slots.size()) >= count) return;
  JourneyRewardSlot* model = slots.front().Get();
  engine::Transform* parent = container ? &container->GetTransform() : model->GetTransform().Parent();
  const std::string& modelName = model->GetGameObject().Name();
  // Takes the name up to the first space: with one slot named "Slot 0", the next clone is "Slot
  // 1". A name without a space is used whole.
  const std::string base = modelName.substr(0, modelName.find(' '));
  while (static_cast<int>(slots.size()) < count) {
    engine::GameObject* clone = engine::Object::Instantiate(&model->GetGameObject(), parent, false);
    clone->SetName(base + " " + std::to_string(slots.size()));
    slots.push_back(clone->GetComponent<JourneyRewardSlot>());
  }
}

}  // namespace game
