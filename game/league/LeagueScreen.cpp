// The league screen's presentation: the player's identity, look and detail stats, and the strip
// of the season's 15 rounds.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberFormat.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/FighterLook.h"
#include "game/common/GameContent.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/league/League.h"

namespace game {

namespace {

// An unset label is skipped, so one missing widget does not keep the others from being filled.
void Show(const engine::Ref<engine::Text>& label, const std::string& value) {
  if (engine::Text* text = label.Get()) text->SetText(value);
}

// As the format "0" shows it (halves away from zero).
std::string Shown(float value) {
  return engine::NumberFormat::FormatInvariant(value, "0");
}

}  // namespace

// Does nothing without the player's record. The strength shown here is the bare sum of the five
// stats, without the boosts LoadStatsToDetailStats adds, so the two totals can differ for the same
// fighter.
void League::ShowPlayerIdentity() {
  const FighterStats* own = ourFighterStats.Get();
  if (own == nullptr) return;
  Show(fighterName, own->ShownName + " " + own->Surname);
  Show(fighterSurname, own->ShownName + " " + own->Surname);
  Show(fighterCountry, own->CountryName);
  if (engine::RawImage* flag = fighterFlag.Get()) {
    // A texture that fails to load leaves the flag already on screen.
    if (auto texture = GameContent::LoadTexture("Flags/" + own->CountryName)) flag->SetTexture(texture);
  }
  Show(fighterStyle, own->FightinStyle_String);
  // The sum is rounded once, after adding: five stats of 70.4 give 352, while rounding each first
  // would give 350.
  const std::string strength = Shown(own->Health + own->Power + own->Speed + own->Stamina + own->Defense);
  Show(fighterStrength, strength);
  Show(ourFighterStrength, strength);
  // The portrait of the league fighter's template.
  if (engine::Image* icon = currentFighterIcon.Get()) {
    const engine::GameObject* templ = GameContent::LoadTemplate("Fighters/" + fighter_);
    // The picture comes from the template's record, not from `own`; without a template, a record
    // or a picture in it, the icon stays as it was.
    const FighterStats* record = templ != nullptr ? templ->GetComponent<FighterStats>() : nullptr;
    if (record != nullptr && record->profileImage) icon->SetSprite(record->profileImage);
  }
}

// Dresses the shown model from the player's record and needs both. "Mesh" is searched for at any
// depth; when it is missing or has no skinned renderer, a null body is passed on.
void League::ChangeTextures() {
  FighterStats* own = ourFighterStats.Get();
  engine::GameObject* model = playerFighter.Get();
  if (own == nullptr || model == nullptr) return;
  engine::Transform* mesh = TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "Mesh");
  engine::SkinnedMeshRenderer* body =
      mesh != nullptr ? mesh->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  FighterLook::ChangeTextures(body, *own, model, FighterLook::LeagueLook());
}

void League::LoadStatsToDetailStats() {
  const FighterStats* own = ourFighterStats.Get();
  if (own == nullptr) return;
  // The two boosts live in different places: the permanent one in the preferences, the other in
  // the fighter's save file. Either counts as 0 when nothing is stored.
  const float pb = static_cast<float>(Stores::Prefs().GetInt("PermanentBoost" + fighter_, 0));
  const float b = static_cast<float>(Stores::Saves().LoadInt(Stores::Address(fighter_ + ".txt", "Boosts")).ValueOr(0));
  const struct {
    float stat;
    const engine::Ref<engine::Text>& text;
  } shown[] = {{own->Power, player1Power},
               {own->Health, player1Health},
               {own->Speed, player1Speed},
               {own->Stamina, player1Stamina},
               {own->Defense, player1Defence}};
  float total = 0.0f;
  for (const auto& entry : shown) {
    const float x = entry.stat;
    // Both boosts are percentages of the bare stat, so they add up and do not compound: a stat of
    // 80 with pb 10 and b 5 gives 80 + 8 + 4 = 92, not 92.4.
    const float value = x + x * pb / 100.0f + x * b / 100.0f;
    Show(entry.text, Shown(value));
    // Adds the unrounded values, so the total may differ from the sum of the labels: five values
    // of 70.4 show as 70 each, yet total 352.
    total += value;
  }
  const std::string whole = std::to_string(engine::Mathf::RoundToInt(total));
  Show(player1Total, whole);
  Show(player1Total2, whole);
}

// Collects the strip's slots once. While nothing has been found the list stays empty, so the next
// refresh searches again; once filled, later calls return at once.
void League::CacheStageSlots() {
  if (!stageSlotImages.empty()) return;
  engine::GameObject* strip = engine::GameObject::Find("StageProgress");
  if (strip == nullptr) return;
  std::vector<engine::Transform*> slots;
  for (engine::Transform* child : strip->GetTransform().Children()) {
    if (child->GetGameObject().Name().starts_with("FrameSlot")) slots.push_back(child);
  }
  // A slot without a RectTransform sorts as if it stood at 0.
  auto x = [](const engine::Transform* slot) {
    const auto* rect = slot->GetGameObject().GetComponent<engine::RectTransform>();
    return rect != nullptr ? rect->AnchoredPosition().x : 0.0f;
  };
  // Rounds are matched to slots by position in this list, so it must run left to right whatever
  // the child order. Slots at the same x keep their child order.
  std::stable_sort(slots.begin(), slots.end(),
                   [&](const engine::Transform* a, const engine::Transform* b) { return x(a) < x(b); });
  stageSlotStatus.clear();
  for (engine::Transform* slot : slots) {
    // One entry goes into each list per slot, null when the component is missing, so index i means
    // the same slot in both.
    stageSlotImages.emplace_back(slot->GetGameObject().GetComponent<engine::Image>());
    engine::Transform* status = slot->Find("StageStatus");
    stageSlotStatus.emplace_back(status != nullptr ? status->GetGameObject().GetComponent<engine::Text>() : nullptr);
  }
  if (!stageSlotImages.empty()) {
    // The locked picture is taken from the first slot as the scene set it up. This has to happen
    // before RefreshStageProgress puts opponent icons on the slots, which holds because the
    // caching runs first and only once.
    if (const engine::Image* first = stageSlotImages.front().Get()) lockedFighterSprite = first->GetSprite();
  }
}

// Redraws the strip for the current stage s. With s = 3, slots 0 to 2 show their opponent and a W
// or L, slot 3 its opponent without a letter, and slots 4 onwards the locked picture.
void League::RefreshStageProgress() {
  CacheStageSlots();
  const std::int32_t s = ReadStage();
  // Extra slots beyond the season's rounds are left alone, and a shorter strip shows just its
  // first rounds.
  const std::size_t count = std::min(stageSlotImages.size(), static_cast<std::size_t>(Rounds));
  for (std::size_t i = 0; i < count; ++i) {
    engine::Image* image = stageSlotImages[i].Get();
    engine::Text* status = i < stageSlotStatus.size() ? stageSlotStatus[i].Get() : nullptr;
    const auto round = static_cast<std::int32_t>(i);
    if (round > s) {
      if (image != nullptr) image->SetSprite(lockedFighterSprite);
      if (status != nullptr) status->SetText("");
      continue;
    }
    // A negative index turns into a huge unsigned value, so the single range check below rejects
    // it too.
    const auto id = static_cast<std::size_t>(StageOpponentIndex[i]);
    const FighterStats* opponent =
        id < activeFighters.size() && activeFighters[id] ? activeFighters[id]->GetComponent<FighterStats>() : nullptr;
    if (image != nullptr && opponent != nullptr) {
      if (auto icon = GameContent::LoadSprite("Icons/" + opponent->Name)) image->SetSprite(icon);
    }
    if (status == nullptr) continue;
    auto result = Stores::Saves().LoadInt(Stores::Address(SeasonFile, "Result" + std::to_string(i)));
    // The current round gets no letter even if a result is stored for it, and a finished round
    // without a readable result stays blank.
    if ((s >= Rounds || round < s) && result) {
      // Any stored value other than 1 counts as a loss.
      const bool won = result.Value() == 1;
      status->SetText(won ? "W" : "L");
      status->SetColor(won ? StageWinColor : engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    } else {
      status->SetText("");
    }
  }
}

}  // namespace game
