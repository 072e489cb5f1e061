/*
 * Works out a knockout tree of eight fighters around the player and puts its names and icons on
 * the screen. PlayOffOpponents turns the stored finalists into seven seeded opponents, Play
 * derives the later rounds from them by strength, CalcNames turns those rounds into optional
 * slots, and Show and ShowMatch write them to the widgets. The player stands at index 0 of each
 * round and the next opponent at index 1, which Opponent and the name code rely on. The functions
 * keep no state of their own: the rounds live in the caller's lists and the finalists in a save
 * file.
 */
#include "game/modes/BracketRules.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/Stores.h"
#include "game/modes/LeagueSorting.h"

namespace game {

namespace {

constexpr const char* kFinals = "My_CyberLeague_PlayOffs_Finals.txt";
// The player and the seven others that PlayOffSeeds places.
constexpr std::size_t kEntrants = 8;

// Null both for a null object and for one without a record, so callers need a single check.
const FighterStats* RecordOf(const engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<FighterStats>() : nullptr;
}

std::string RecordName(const engine::Ref<engine::GameObject>& object) {
  const FighterStats* record = RecordOf(object.Get());
  return record != nullptr ? record->Name : "";
}

// A fighter's save-file tag, else the record's value.
std::string SavedText(const FighterStats& record, const char* tag, const std::string& fallback) {
  return Stores::Saves().LoadString(FighterSaveFile::Address(record.Name, tag)).ValueOr(fallback);
}

// In the hub's naming both halves are read, and fall back, separately: a save file with just a
// Surname gives the record's ShownName followed by the saved Surname.
std::string FinalNameOf(const FighterStats& fighter, BracketRules::Naming naming, bool fromSaveFile) {
  const std::string shown = fromSaveFile ? SavedText(fighter, "ShownName", fighter.ShownName) : fighter.ShownName;
  if (naming == BracketRules::Naming::ShownNames) return shown;
  return shown + " " + (fromSaveFile ? SavedText(fighter, "Surname", fighter.Surname) : fighter.Surname);
}

// Points into the list itself, so the result holds only while the list is unchanged. Null past the
// end lets a screen have fewer widgets than the tree has slots.
template <class T>
const T* At(const std::vector<T>& list, std::size_t index) {
  return index < list.size() ? &list[index] : nullptr;
}

void ShowSlots(const std::vector<std::optional<BracketRules::Slot>>& slots,
               const std::vector<engine::Ref<engine::Text>>& names,
               const std::vector<engine::Ref<engine::Image>>& icons) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // An empty slot leaves its widgets untouched: the text keeps the "-" that Show wrote, the icon
    // its former picture.
    if (!slots[i]) continue;
    if (const auto* label = At(names, i)) {
      if (engine::Text* t = label->Get()) t->SetText(slots[i]->name);
    }
    if (const auto* icon = At(icons, i)) {
      if (engine::Image* image = icon->Get()) image->SetSprite(slots[i]->icon);
    }
  }
}

}  // namespace

engine::GameObject* BracketRules::Fighter(const std::string& name) {
  // The name becomes part of a template path and may come from a save file, so one with a slash or
  // backslash is refused before anything is loaded.
  if (name.empty() || name.find_first_of("/\\") != std::string::npos) return nullptr;
  engine::GameObject* templ = GameContent::LoadTemplate("Fighters/" + name);
  return RecordOf(templ) != nullptr ? templ : nullptr;
}

std::size_t BracketRules::GiveWay(FighterList& list, const std::string& mine,
                                  const engine::Ref<engine::GameObject>& dummy) {
  std::size_t replaced = 0;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const engine::Ref<engine::GameObject>& entry) {
                              // An entry without a record reads as "", so it stays in the list as
                              // long as `mine` is not empty.
                              const bool own = RecordName(entry) == mine;
                              // Counting inside the predicate works because remove_if calls it
                              // exactly once per entry, and the capture by reference survives
                              // copies of the lambda.
                              replaced += own ? 1 : 0;
                              return own;
                            }),
             list.end());
  // Dummies go to the end, not to the vacated places: A, mine, B becomes A, B, dummy. The length
  // is unchanged when there is a dummy.
  for (std::size_t i = 0; i < replaced && dummy; ++i) list.push_back(dummy);
  return replaced;
}

BracketRules::FighterList BracketRules::Sorted(const FighterList& list) {
  return LeagueSorting::Sorted(list);
}

float BracketRules::Strength(const engine::GameObject* fighter) {
  const FighterStats* r = RecordOf(fighter);
  if (r == nullptr) return 0.0f;
  return r->Power + r->Speed + r->Health + r->Defense + r->Stamina;
}

// A fighter without a record has strength 0, so it loses to one with a positive sum. If both are
// null the result is null.
engine::GameObject* BracketRules::Winner(engine::GameObject* first, engine::GameObject* second) {
  return Strength(first) > Strength(second) ? first : second;
}

// `rounds` is passed by value but holds references, so the caller's lists are filled. They are
// cleared before `opponents` is read, so `opponents` must not be one of them.
void BracketRules::Play(engine::GameObject* player, const FighterList& opponents, Rounds rounds) {
  rounds.quarterFinals.clear();
  rounds.semiFinals.clear();
  rounds.final.clear();
  rounds.quarterFinals.emplace_back(player);
  rounds.quarterFinals.insert(rounds.quarterFinals.end(), opponents.begin(), opponents.end());
  rounds.semiFinals.emplace_back(player);
  // Opponent 0 is the player's own quarter-final and is left out. With seven opponents the pairs
  // (1, 2), (3, 4) and (5, 6) make semi-finals of the player and three winners; the bound drops a
  // last opponent without a partner.
  for (std::size_t pair = 1; pair + 1 < opponents.size(); pair += 2) {
    rounds.semiFinals.emplace_back(Winner(opponents[pair].Get(), opponents[pair + 1].Get()));
  }
  rounds.final.emplace_back(player);
  // The other semi-final exists only in a full tree. With fewer opponents the final holds the
  // player alone, and Opponent then returns null for it.
  if (rounds.semiFinals.size() == 4) {
    rounds.final.emplace_back(Winner(rounds.semiFinals[2].Get(), rounds.semiFinals[3].Get()));
  }
}

engine::GameObject* BracketRules::Opponent(std::int32_t stage, const Rounds& rounds) {
  const FighterList& list = stage <= 0 ? rounds.quarterFinals : stage == 1 ? rounds.semiFinals : rounds.final;
  return list.size() > 1 ? list[1].Get() : nullptr;
}

// Reads the eight places, a missing one as "". If the player is already at place 0 nothing is
// written.
std::optional<std::vector<std::string>> BracketRules::PlayerFirst(const std::string& player) {
  auto& saves = Stores::Saves();
  std::vector<std::string> entrants;
  for (std::size_t i = 0; i < kEntrants; ++i) {
    entrants.push_back(saves.LoadString(Stores::Address(kFinals, "Opponent" + std::to_string(i))).ValueOr(""));
  }
  for (std::size_t i = 1; i < entrants.size(); ++i) {
    // The test for an empty name keeps a blank place from being taken for the player.
    if (entrants[i] != player || player.empty()) continue;
    std::swap(entrants[0], entrants[i]);
    // The swap changes two places, so just those are saved: a player found at place 4 rewrites
    // Opponent0 and Opponent4.
    saves.Save(Stores::Address(kFinals, "Opponent0"), entrants[0]);
    saves.Save(Stores::Address(kFinals, "Opponent" + std::to_string(i)), entrants[i]);
    break;
  }
  if (entrants[0] != player) {
    engine::Log::Error("{0}: the player's entrant {1} is not among the finalists", kFinals, player);
    return std::nullopt;
  }
  return entrants;
}

// Needs exactly seven entrants; any other number gives an empty list, not a partial tree.
BracketRules::FighterList BracketRules::Seeded(const FighterList& entrants) {
  FighterList seeded;
  if (entrants.size() != PlayOffSeeds.size()) return seeded;
  // Entrant e0 is finals place 1, so the order 6, 2, 3, 1, 4, 0, 5 lists places 7, 3, 4, 2, 5, 1,
  // 6. Play then pairs the player with 7, and 3-4, 2-5 and 1-6.
  for (std::size_t seed : PlayOffSeeds) seeded.push_back(entrants[seed]);
  return seeded;
}

std::optional<BracketRules::FighterList> BracketRules::PlayOffOpponents(const std::string& player) {
  const auto entrants = PlayerFirst(player);
  if (!entrants) return std::nullopt;
  FighterList finalists;
  // Starts at 1 because PlayerFirst has put the player at 0. One unknown finalist gives up the
  // whole tree, since a gap would shift the seeding of those after it.
  for (std::size_t e = 1; e < entrants->size(); ++e) {
    engine::GameObject* entrant = Fighter((*entrants)[e]);
    if (entrant == nullptr) {
      engine::Log::Error("{0}: finalist {1} names no fighter", kFinals, e);
      return std::nullopt;
    }
    finalists.emplace_back(entrant);
  }
  return Seeded(finalists);
}

bool BracketRules::IsCustom(const FighterStats& fighter) {
  return fighter.Your_Customize_Fighter_LW || fighter.Your_Customize_Fighter_MW || fighter.Your_Customize_Fighter_HW;
}

// In the hub's naming this is the surname alone; FinalNameOf gives the full name.
std::string BracketRules::NameOf(const FighterStats& fighter, Naming naming, bool fromSaveFile) {
  const bool shown = naming == Naming::ShownNames;
  const std::string& own = shown ? fighter.ShownName : fighter.Surname;
  return fromSaveFile ? SavedText(fighter, shown ? "ShownName" : "Surname", own) : own;
}

// Tests whether a slot was made, not its text: a fighter with an empty name still counts.
bool BracketRules::Names::Filled() const {
  const auto any = [](const std::vector<std::optional<Slot>>& slots) {
    return std::any_of(slots.begin(), slots.end(), [](const std::optional<Slot>& s) { return s.has_value(); });
  };
  return any(semiFinals) || any(final);
}

bool BracketRules::Names::CustomSemiFinalist() const {
  return std::any_of(semiFinals.begin(), semiFinals.end(),
                     [](const std::optional<Slot>& s) { return s.has_value() && s->custom; });
}

// Slots keep the index of their fighter in the round, so they line up with the widget lists. Below
// stage 1 both lists stay empty.
BracketRules::Names BracketRules::CalcNames(const FighterList& semiFinals, const FighterList& final, std::int32_t stage,
                                            const FighterStats* me, Naming naming) {
  Names names;
  const bool custom = me != nullptr && IsCustom(*me);
  const auto fill = [&](const FighterList& round, std::vector<std::optional<Slot>>& slots, bool isFinal) {
    for (std::size_t i = 0; i < round.size(); ++i) {
      const FighterStats* r = RecordOf(round[i].Get());
      if (r == nullptr) {
        // The empty slot holds the place of a fighter without a record; skipping it would move
        // later names one widget up.
        slots.emplace_back();
        continue;
      }
      // Only slot 0 can be the player's. Its name then comes from `me` and the save file, while
      // icon and custom flag still come from the record in the round.
      const bool mine = i == 0 && custom;
      const FighterStats& named = mine ? *me : *r;
      Slot slot;
      slot.name = isFinal ? FinalNameOf(named, naming, mine) : NameOf(named, naming, mine);
      slot.icon = r->profileImage;
      slot.custom = IsCustom(*r);
      slots.emplace_back(std::move(slot));
    }
  };
  if (stage >= 1) fill(semiFinals, names.semiFinals, false);
  if (stage >= 2) fill(final, names.final, true);
  return names;
}

// Texts are reset first so that names from an earlier tree do not linger. Icons are not reset
// here; ShowMatch does that for the rounds still undecided.
void BracketRules::Show(const Names& names, const Widgets& widgets) {
  for (const auto& label : widgets.semiFinalNames) {
    if (engine::Text* t = label.Get()) t->SetText("-");
  }
  for (const auto& label : widgets.finalNames) {
    if (engine::Text* t = label.Get()) t->SetText("-");
  }
  ShowSlots(names.semiFinals, widgets.semiFinalNames, widgets.semiFinalIcons);
  ShowSlots(names.final, widgets.finalNames, widgets.finalIcons);
}

// At one and the same stage the icons cleared here belong to rounds CalcNames leaves empty, so
// this and Show do not overwrite each other's pictures.
void BracketRules::ShowMatch(std::int32_t stage, const std::string& player, const Rounds& rounds,
                             const MatchWidgets& widgets) {
  if (stage <= 0) {
    for (const auto& icon : widgets.semiFinalIcons) {
      if (engine::Image* image = icon.Get()) image->SetSprite(widgets.emptyBanner);
    }
  }
  if (stage <= 1) {
    for (const auto& icon : widgets.finalIcons) {
      if (engine::Image* image = icon.Get()) image->SetSprite(widgets.emptyBanner);
    }
  }
  std::string versus;
  if (stage <= 0) {
    // The first match's name is read back from the screen, so the quarter-final texts must be
    // filled before this call.
    const engine::Text* slot = widgets.quarterFinalNames.size() > 1 ? widgets.quarterFinalNames[1].Get() : nullptr;
    if (slot != nullptr) versus = slot->GetText();
  } else if (const FighterStats* o = RecordOf(Opponent(stage, rounds))) {
    // The ShownName is used whichever Naming the screen has. Without an opponent record the text
    // ends after " VS ".
    versus = o->ShownName;
  }
  if (engine::Text* text = widgets.currentMatch.Get()) text->SetText(player + " VS " + versus);
}

// Lights one tab and leaves the others as they are, so a switch needs GreyTabs first. A negative
// or too large index does nothing.
void BracketRules::LightTab(const std::vector<engine::Ref<engine::Image>>& tabs, std::int32_t tab) {
  if (tab < 0) return;
  if (const auto* entry = At(tabs, static_cast<std::size_t>(tab))) {
    if (engine::Image* image = entry->Get()) image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  }
}

void BracketRules::GreyTabs(const std::vector<engine::Ref<engine::Image>>& tabs) {
  for (const auto& entry : tabs) {
    if (engine::Image* image = entry.Get()) image->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
  }
}

}  // namespace game
