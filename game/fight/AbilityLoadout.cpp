/*
 * Moves ability flags from the preferences into a fighter record, from the record into icon slots,
 * and from a clicked slot to its info panel. An ability's name, flag and sprite share one index,
 * while the slots are filled without gaps. With the border closed, a click needs two passes
 * through Click, one to open the border and one to pick the panel; InfoBorderSendAnimation holds
 * the button number in between.
 */
#include "game/fight/AbilityLoadout.h"

#include <cstddef>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/FighterStats.h"
#include "game/common/Stores.h"
#include "game/fight/InfoBorderSendAnimation.h"

namespace game {

namespace {

engine::Image* ImageOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::Image>() : nullptr;
}

void EnableButton(const engine::Ref<engine::GameObject>& slot, bool enabled) {
  if (auto* button = slot ? slot->GetComponent<engine::Button>() : nullptr) button->SetEnabled(enabled);
}

}  // namespace

void LoadSpecialAbilities::RegisterMethods(engine::MethodTable& table) {
  table.Add("ClickOnAbilittyP1", &LoadSpecialAbilities::ClickOnAbilittyP1);
  table.Add("ClickOnAbilittyP2", &LoadSpecialAbilities::ClickOnAbilittyP2);
}

void LoadSpecialAbilities::LoadSpecialAbillities(FighterStats& fighterStats_Script) {
  const auto& names = FighterStats::AbilityFlagNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (Stores::Prefs().GetInt(names[i], 0) == 1) fighterStats_Script.AbilityFlag(static_cast<int>(i)) = true;
  }
}

// Packs the owned abilities from slot 0 on: flags 0, 4 and 7 put sprites 0, 4 and 7 into slots 0,
// 1 and 2, and the result is 3. Set flags past the last slot or sprite are counted too, so check
// the result against the slot count before using it as an index.
std::int32_t LoadSpecialAbilities::ShowAbilities(FighterStats& record,
                                                 std::vector<engine::Ref<engine::GameObject>>& slots,
                                                 const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
  std::int32_t shown = 0;
  for (int i = 0; i < 19; ++i) {
    if (!record.AbilityFlag(i)) continue;
    const auto slot = static_cast<std::size_t>(shown);
    if (slot < slots.size()) {
      engine::Image* image = ImageOf(slots[slot]);
      if (image != nullptr && static_cast<std::size_t>(i) < sprites.size()) {
        image->SetSprite(sprites[static_cast<std::size_t>(i)]);
      }
    }
    shown += 1;
  }
  return shown;
}

void LoadSpecialAbilities::ShowAbilitesPlayer1(FighterStats& record) {
  ShowCounterPlayer1 = 0;
  ShowCounterPlayer1 = ShowAbilities(record, Player1Abilites, AbillitesSprite);
}

void LoadSpecialAbilities::ShowAbilitesPlayer2(FighterStats& record) {
  ShowCounterPlayer2 = 0;
  ShowCounterPlayer2 = ShowAbilities(record, Player2Abilites, AbillitesSprite);
  // Enabled again first, since an earlier record with fewer abilities may have left some disabled.
  // With 4 abilities, slots 4 and 5 then get the dummy picture and a disabled button.
  for (const auto& slot : Player2Abilites) EnableButton(slot, true);
  // The empty slots up to the sixth; a screen with fewer slots shows what it has.
  for (std::int32_t i = ShowCounterPlayer2; i < Player2Slots; ++i) {
    if (static_cast<std::size_t>(i) >= Player2Abilites.size()) break;
    engine::Log::Info("YEH");
    const engine::Ref<engine::GameObject>& slot = Player2Abilites[static_cast<std::size_t>(i)];
    if (engine::Image* image = ImageOf(slot)) image->SetSprite(DummySprite);
    EnableButton(slot, false);
  }
}

void LoadSpecialAbilities::Click(std::int32_t ButtonInt, engine::GameObject* border,
                                 const std::vector<engine::Ref<engine::GameObject>>& slots,
                                 const std::vector<engine::Ref<engine::GameObject>>& infos) {
  if (border == nullptr) return;
  // A closed border opens with its panels hidden, so that the panel of an earlier click doesn't
  // show during the animation.
  if (!border->ActiveSelf()) {
    for (const auto& info : infos) {
      if (info) info->SetActive(false);
    }
    border->SetActive(true);
    if (auto* animator = border->GetComponent<engine::Animator>()) animator->Play("START");
    return;
  }
  // An unknown button leaves clicked null, which hides the panels. Otherwise a panel is matched by
  // picture, not position: it shows when its image holds the same sprite as the clicked slot.
  const bool known = ButtonInt >= 0 && static_cast<std::size_t>(ButtonInt) < slots.size();
  const engine::Image* clicked = known ? ImageOf(slots[static_cast<std::size_t>(ButtonInt)]) : nullptr;
  for (const auto& info : infos) {
    const engine::Image* picture = ImageOf(info);
    if (info) {
      info->SetActive(clicked != nullptr && picture != nullptr && picture->GetSprite() == clicked->GetSprite());
    }
  }
}

void LoadSpecialAbilities::ClickOnAbilittyP1(std::int32_t ButtonInt) {
  // Stored before Click, so that the number is in place when the opening animation starts.
  if (InfoBorderSendAnimation* send = infoSendBtn.Get()) send->LoadButtonInt1 = ButtonInt;
  Click(ButtonInt, P1_InfoBorderGO.Get(), Player1Abilites, Player1Infos);
}

void LoadSpecialAbilities::ClickOnAbilittyP2(std::int32_t ButtonInt) {
  if (InfoBorderSendAnimation* send = infoSendBtn2.Get()) send->LoadButtonInt2 = ButtonInt;
  Click(ButtonInt, P2_InfoBorderGO.Get(), Player2Abilites, Player2Infos);
}

}  // namespace game
