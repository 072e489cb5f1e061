/*
 * Shows a style's ground moves for the current career fighter and the figures of the selected one.
 * OnEnable settles the fighter and the style first, then labels the buttons and selects the first
 * move. Button, label and list position share one index, which is also the argument of
 * Move_StandUp_Btn_Pressed.
 */
#include "game/customization/GroundMoves.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/GameContent.h"
#include "game/common/MoveLevels.h"
#include "game/common/Moves.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/customization/Moves_Custom.h"

namespace game {

namespace {

constexpr float kGrey = 174.0f / 255.0f;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void GroundMoves::OnEnable() {
  // The copies are made once and kept for later openings. Each is renamed before its sprite is
  // loaded because the sprite path uses the cleaned name, and both lists are filled together so
  // their indices match.
  if (All_Moves.empty()) {
    for (engine::GameObject* templ : GameContent::LoadAllTemplates("GroundPrefabs")) {
      engine::GameObject* copy = GameContent::CopyTemplate(templ);
      copy->SetName(GameContent::WithoutClone(copy->Name()));
      All_Moves.push_back(copy);
      All_Move_Images.push_back(GameContent::LoadSprite("GroundSprites/" + copy->Name()));
    }
  }
  // The fighter as authored on its template, not its save file.
  const std::string shown = Stores::Prefs().GetString("Current_Career_Fighter", "");
  // With no current fighter the record stays null: the labels then show level 1 and selecting a
  // move does nothing.
  engine::GameObject* templ = shown.empty() ? nullptr : GameContent::LoadTemplate("Fighters/" + shown);
  Script_Prefab_Player1 = templ != nullptr ? templ->GetComponent<FighterStats>() : nullptr;
  // Without a shop the panel keeps its own StyleCounterInt.
  if (const Moves_Custom* shop = MoveShop.Get()) StyleCounterInt = shop->StyleCounterInt;
  const std::string name = Script_Prefab_Player1 ? Script_Prefab_Player1->Name : std::string();
  // Rebuilt on each opening, since the fighter or the levels may have changed. An entry is added
  // even for a missing move, which keeps the list aligned with All_Moves.
  All_Moves_Level_int.clear();
  for (const engine::Ref<engine::GameObject>& object : All_Moves) {
    const Moves* move = object ? object->GetComponent<Moves>() : nullptr;
    All_Moves_Level_int.push_back(move != nullptr && !name.empty() ? MoveLevels::LevelOrOne(name, move->Name) : 1);
  }
  const std::vector<engine::GameObject*> list = GroundList();
  for (std::size_t i = 0; i < All_Ground_Btns.size(); ++i) {
    // Buttons beyond the style's moves are hidden: with three moves and five buttons, indices 3
    // and 4 disappear.
    if (engine::Image* button = All_Ground_Btns[i].Get()) button->GetGameObject().SetActive(i < list.size());
    if (i < list.size() && i < All_Moves_LevelText.size()) {
      const Moves* move = list[i] != nullptr ? list[i]->GetComponent<Moves>() : nullptr;
      SetText(All_Moves_LevelText[i],
              move != nullptr && !name.empty() ? std::to_string(MoveLevels::LevelOrOne(name, move->Name)) : "1");
    }
  }
  Move_StandUp_Btn_Pressed(0);
}

// Returns an empty list when the style index is out of range or the style is missing, which hides
// all the buttons.
std::vector<engine::GameObject*> GroundMoves::GroundList() const {
  std::vector<engine::GameObject*> list;
  if (StyleCounterInt < 0 || static_cast<std::size_t>(StyleCounterInt) >= AllStyles.size()) return list;
  engine::GameObject* object = AllStyles[static_cast<std::size_t>(StyleCounterInt)].Get();
  const Fighting_Styles* style = object != nullptr ? object->GetComponent<Fighting_Styles>() : nullptr;
  if (style == nullptr) return list;
  // Null moves are kept, because dropping one would shift later moves onto the wrong buttons;
  // users of the list check for null.
  for (const engine::Ref<engine::GameObject>& move : style->Ground_List) list.push_back(move.Get());
  return list;
}

void GroundMoves::Move_StandUp_Btn_Pressed(std::int32_t n) {
  const std::vector<engine::GameObject*> list = GroundList();
  const FighterStats* record = Script_Prefab_Player1.Get();
  // Invalid input returns before anything changes, so the previous selection and its figures stay
  // on screen.
  if (record == nullptr || n < 0 || static_cast<std::size_t>(n) >= list.size()) return;
  const Moves* move =
      list[static_cast<std::size_t>(n)] != nullptr ? list[static_cast<std::size_t>(n)]->GetComponent<Moves>() : nullptr;
  if (move == nullptr) return;
  Selected_StandupBtn = n;
  // All buttons go grey first, so that only the selected one ends up white.
  for (const engine::Ref<engine::Image>& button : All_Ground_Btns) {
    if (button) button->SetColor({kGrey, kGrey, kGrey, 1});
  }
  const std::int32_t level = MoveLevels::LevelOrOne(record->Name, move->Name);
  load_Level_Move_Int = level;
  SetText(GoldPrice_Move, std::to_string(MoveLevels::GroundPrice(level)));
  const float damage = MoveLevels::ShownDamage(move->BaseDamage, record->Power, record->Speed, level);
  // Rounds to the nearest whole number, halves away from zero, so 12.5 is shown as 13.
  SetText(Base_Damage_Text, std::to_string(std::lround(damage)));
  SetText(Move_Name_Text, move->Name);
  if (static_cast<std::size_t>(n) < All_Moves_LevelText.size()) {
    SetText(All_Moves_LevelText[static_cast<std::size_t>(n)], std::to_string(level));
  }
  if (static_cast<std::size_t>(n) < All_Ground_Btns.size()) {
    if (engine::Image* button = All_Ground_Btns[static_cast<std::size_t>(n)].Get()) button->SetColor({1, 1, 1, 1});
  }
  // The upgrade button and the maximum marker exclude each other; at MaxLevel only the marker
  // shows.
  const bool more = level < MoveLevels::MaxLevel;
  if (engine::GameObject* upgrade = UpgradeBtnGO.Get()) upgrade->SetActive(more);
  if (engine::GameObject* max = Max_Upgrade_GO.Get()) max->SetActive(!more);
  Transcript::Current().Add("Ground moves: " + move->Name + ", level " + std::to_string(level) + ", price " +
                            std::to_string(MoveLevels::GroundPrice(level)) + ", damage " +
                            std::to_string(std::lround(damage)));
}

}  // namespace game
