/*
 * Builds a fighter's move set from template copies and hands it to the fight components as damage
 * figures, id lists and pictures. Each of the two load entry points starts with BeginLoad, which
 * finds the components, empties the working lists and sets DamageMultiplicator and brawlingLoad_
 * for the later steps. Standing moves, illegal moves, clinch and ground moves are then collected,
 * and only after that do FillDamageList, SpecialPasses and TakeDownCodes publish them, since they
 * read those lists. The working lists hold references to shared copies, so scaling BaseDamage
 * through one list shows in the others. The fighter's own data goes to the player object, while
 * pictures go to the opponent's HealthScript and only when aibool is false.
 */
#include "game/fight/Load_Moves.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/MoveLevels.h"
#include "game/common/Moves.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/MoveSetFactors.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/Tackle.h"

namespace game {

namespace {

// Gives null both for an empty reference and for an object without a Moves component, so loops can
// skip either case with one test.
Moves* MoveOf(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* go = object.Get();
  return go != nullptr ? go->GetComponent<Moves>() : nullptr;
}

// A level bought in the move shop, or none.
bool LevelOf(const FighterStats& record, const Moves& move, std::int32_t& level) {
  return MoveLevels::TryGetLevel(record.Name, move.Name, level);
}

// Depends on the five stats of the record alone, so a fighter's moves without a level all share
// the same factor.
float StrengthFactorOf(const FighterStats& r) {
  return MoveSetFactors::StrengthFactor(r.Health, r.Power, r.Speed, r.Stamina, r.Defense);
}

// Roster load: the level factor when the move has a level, the strength factor otherwise.
float RosterFactor(const FighterStats& record, const Moves& move) {
  std::int32_t level = 0;
  return LevelOf(record, move, level) ? MoveLevels::LevelFactor(level) : StrengthFactorOf(record);
}

// Custom load: the level factor when the move has a level, 1 otherwise.
float CustomFactor(const FighterStats& record, const Moves& move) {
  std::int32_t level = 0;
  return LevelOf(record, move, level) ? MoveLevels::LevelFactor(level) : 1.0f;
}

// The picture is looked up by the object's own name, not by Moves::Name, so renaming a template
// object changes which sprite is loaded.
std::shared_ptr<engine::Sprite> PictureOf(const char* folder, const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* go = object.Get();
  if (go == nullptr) {
    return nullptr;
  }
  return GameContent::LoadSprite(std::string(folder) + "/" + go->Name());
}

}  // namespace

// Shuffles in place and returns the same list. The invariant is r == n - i, so j is drawn from the
// entries not yet fixed: with n = 3 and i = 1, r is 2, and u = 0.5 gives j = 1 + 1 = 2. An empty
// list passes through untouched because the loop never runs.
Load_Moves::ObjectList& Load_Moves::Fisher_Yates_CardDeck_Shuffle(ObjectList& list) {
  const std::size_t n = list.size();
  std::size_t r = n;
  for (std::size_t i = 0; i < n; ++i) {
    const double u = engine::Random::NextDouble();
    std::size_t j = i + static_cast<std::size_t>(u * static_cast<double>(r));
    if (j >= n) {
      j = n - 1;  // u is below 1, so only rounding could get here
    }
    std::swap(list[i], list[j]);
    --r;
  }
  return list;
}

// Must run before any other step of a load. A missing player component is logged but does not stop
// the load; the later steps test each reference and leave out what they would have written to it.
void Load_Moves::BeginLoad(FighterStats& record, engine::GameObject* player, engine::GameObject* opponent, Kind kind) {
  Player1TackleScript = player != nullptr ? player->GetComponent<Tackle>() : nullptr;
  Player1InputScript = player != nullptr ? player->GetComponent<InputScript>() : nullptr;
  player1HealthScript = player != nullptr ? player->GetComponent<HealthScript>() : nullptr;
  player2HelathScript = opponent != nullptr ? opponent->GetComponent<HealthScript>() : nullptr;
  if (!Player1InputScript || !Player1TackleScript) {
    engine::Log::Error("Load_Moves: the player object has no input or ground component");
  }

  All_Moves.clear();
  All_Moves_Ground.clear();
  All_Move_Images.clear();
  MY_Punches.clear();
  My_Kicks.clear();
  My_TakeDowns.clear();
  My_Submissions.clear();
  My_GroundPunches.clear();
  My_Clinch.clear();

  DamageMultiplicator = kind == Kind::Roster ? MoveSetFactors::RosterDamageMultiplicator(record.Power, record.Speed)
                                             : MoveSetFactors::CustomDamageMultiplicator(record.Power, record.Speed);

  // The moves are copied because the loads multiply BaseDamage in place; working on the templates
  // would carry one fighter's scaling into the next load.
  for (engine::GameObject* moveTemplate : GameContent::LoadAllTemplates("MovesPrefab")) {
    All_Moves.emplace_back(GameContent::CopyTemplate(moveTemplate));
  }

  // A roster load needs the mode file to exist before its text counts, while a custom load judges
  // the text alone.
  const bool modeKnown = GameModeFile::Exists();
  const std::string mode = GameModeFile::Read();
  const bool brawling = kind == Kind::Roster ? modeKnown && MoveSetFactors::IsRosterBrawlingMode(mode)
                                             : MoveSetFactors::IsCustomBrawlingMode(mode);
  if (brawling) {
    if (StartScript* director = GetGameObject().GetComponent<StartScript>()) {
      director->isBrawling = true;
    }
  }
  brawlingLoad_ = brawling;
}

// Depends on brawlingLoad_ from BeginLoad. The copies are shared with All_Moves and join the
// punches without any scaling here.
void Load_Moves::AddIllegalMoves() {
  if (!brawlingLoad_) {
    return;
  }
  for (const auto& copy : All_Moves) {
    if (const Moves* m = MoveOf(copy); m != nullptr && m->IllegalMove) {
      MY_Punches.push_back(copy);
    }
  }
}

// Adds the clinch once per matching style entry, so a record listing both "CK" and "CD" puts two
// references to the same copy into My_Clinch.
void Load_Moves::AddClinch(const FighterStats& record) {
  for (const std::string& entry : record.FightingStyle_Order_List) {
    if (entry != "CK" && entry != "CD") {
      continue;
    }
    for (const auto& copy : All_Moves) {
      if (const Moves* m = MoveOf(copy); m != nullptr && m->Name == "Clinch") {
        My_Clinch.push_back(copy);
      }
    }
  }
}

// Fills the takedown, ground punch and submission lists from the style's Ground_List and writes
// their damage to Tackle and CornerMiniGame. Without a style record it logs and returns, leaving
// these lists empty. The style's entries are templates, so each is copied before its damage is
// changed.
void Load_Moves::LoadGround(const FighterStats& record, engine::GameObject* style, Kind kind, bool aibool) {
  const Fighting_Styles* styleRecord = style != nullptr ? style->GetComponent<Fighting_Styles>() : nullptr;
  if (styleRecord == nullptr) {
    engine::Log::Error("Load_Moves: no style template \"Styles/{0}\"", record.FightinStyle_String);
    return;
  }
  Tackle* tackle = Player1TackleScript.Get();
  CornerMiniGame* miniGame = CornerMiniGame_GO ? CornerMiniGame_GO->GetComponent<CornerMiniGame>() : nullptr;
  const float strength = StrengthFactorOf(record);

  // Damage of a takedown or submission before the submission divisor.
  auto scaled = [&](const Moves& m) {
    return kind == Kind::Roster ? m.BaseDamage * RosterFactor(record, m) * DamageMultiplicator
                                : DamageMultiplicator * CustomFactor(record, m) * m.BaseDamage;
  };

  for (const auto& entry : styleRecord->Ground_List) {
    const Moves* source = MoveOf(entry);
    if (source == nullptr) {
      continue;
    }
    // Tested first, so an entry with both flags set counts as a takedown and not as a ground
    // punch.
    if (source->TakeDownBool) {
      engine::Ref<engine::GameObject> copy = GameContent::CopyTemplate(entry.Get());
      Moves* m = MoveOf(copy);
      m->BaseDamage = scaled(*m);
      My_TakeDowns.push_back(copy);
    } else if (source->GroundPunchesBool) {
      engine::Ref<engine::GameObject> copy = GameContent::CopyTemplate(entry.Get());
      const Moves* m = MoveOf(copy);
      My_GroundPunches.push_back(copy);
      // The result goes to the Tackle fields only; the copy in My_GroundPunches keeps its unscaled
      // BaseDamage. A roster fighter uses the strength factor here even when the move has a level.
      const float damage = kind == Kind::Roster ? DamageMultiplicator * strength * m->BaseDamage
                                                : DamageMultiplicator * CustomFactor(record, *m) * m->BaseDamage;
      if (tackle == nullptr) {
        continue;
      }
      if (m->Name == "Ground Elbow Left") {
        tackle->Damage_LeftElbow = damage;
      } else if (m->Name == "Ground Elbow Right") {
        tackle->Damage_RightElbow = damage;
      } else if (m->Name == "Left Hammer") {
        tackle->Damage_LeftGroundHammer = damage;
      } else if (m->Name == "Right Hammer") {
        tackle->Damage_RightGroundHammer = damage;
      }
    }
  }

  struct Submission {
    const char* name;
    std::int32_t code;
    float CornerMiniGame::*p1;
    float CornerMiniGame::*p2;
  };
  const Submission submissions[] = {
      {"Armbar", 1, &CornerMiniGame::ArmbarDmg_P1, &CornerMiniGame::ArmbarDmg_P2},
      {"Kneebar", 2, &CornerMiniGame::KneeBarDmg_P1, &CornerMiniGame::KneeBarDmg_P2},
      {"Guitine", 3, &CornerMiniGame::GuitineDmg_P1, &CornerMiniGame::GuitineDmg_P2},
  };
  // Looping over the table on the outside fixes the order as Armbar, Kneebar, Guitine, whatever
  // the order in the style. My_Submissions and SubmissionList are filled together, and
  // TakeDownCodes later adds the pictures in this same order.
  for (const Submission& s : submissions) {
    for (const auto& entry : styleRecord->Ground_List) {
      const Moves* source = MoveOf(entry);
      if (source == nullptr || source->TakeDownBool || source->Name != s.name) {
        continue;
      }
      engine::Ref<engine::GameObject> copy = GameContent::CopyTemplate(entry.Get());
      Moves* m = MoveOf(copy);
      // For example, a base of 12 with factor 1.5 and multiplicator 2 scales to 36 and is stored
      // as 6.
      m->BaseDamage = scaled(*m) / 6.0f;
      My_Submissions.push_back(copy);
      if (miniGame != nullptr) {
        // The member pointer picks the field for the side being loaded: the P2 one when aibool is
        // set, otherwise the P1 one.
        miniGame->*(aibool ? s.p2 : s.p1) = m->BaseDamage;
      }
      if (tackle != nullptr) {
        tackle->SubmissionList.push_back(s.code);
      }
    }
  }
}

// Gives every attack id a default before SpecialPasses overwrites the ids the fighter owns. It
// appends, so an index equals its attack id only if AttackListDmg2 was empty beforehand.
void Load_Moves::FillDamageList() {
  InputScript* input = Player1InputScript.Get();
  if (input == nullptr) {
    return;
  }
  for (int id = 0; id < MoveSetFactors::DamageListLength; ++id) {
    input->AttackListDmg2.push_back(MoveSetFactors::DefaultListDamage(id, DamageMultiplicator));
  }
}

// Publishes one move list as attack ids, damage and pictures. Within a pass the id and the picture
// of a move are pushed in the same step, so equal indices in the two lists mean the same move as
// long as both components exist. The shuffles reorder the caller's list itself.
void Load_Moves::SpecialPasses(ObjectList& moves, std::vector<std::int32_t> InputScript::*ids,
                               std::vector<std::shared_ptr<engine::Sprite>> HealthScript::*images, bool aibool,
                               bool shuffleFirst, bool reshuffleSecond, float damageFactor) {
  InputScript* input = Player1InputScript.Get();
  HealthScript* opponentHealth = player2HelathScript.Get();
  auto pass = [&]() {
    for (const auto& copy : moves) {
      const Moves* m = MoveOf(copy);
      if (m == nullptr) {
        continue;
      }
      if (input != nullptr) {
        const std::int32_t id = m->Attack_Int;
        // An id outside the damage list is still pushed to the id list; only its damage entry is
        // skipped.
        if (id >= 0 && static_cast<std::size_t>(id) < input->AttackListDmg2.size()) {
          // Stored as a negative number: BaseDamage 10 with factor 1.5 becomes -15. BaseDamage
          // itself is not changed, so the second pass writes the same value again.
          input->AttackListDmg2[static_cast<std::size_t>(id)] = -(m->BaseDamage * damageFactor);
        }
        (input->*ids).push_back(id);
      }
      if (!aibool && opponentHealth != nullptr) {
        (opponentHealth->*images).push_back(PictureOf("MoveSprites", copy));
      }
    }
  };
  if (shuffleFirst) {
    Fisher_Yates_CardDeck_Shuffle(moves);
  }
  pass();
  // With aibool false each move is listed twice. Without a reshuffle A, B, C becomes A, B, C, A,
  // B, C; with one, the second half gets its own order.
  if (!aibool) {
    if (reshuffleSecond) {
      Fisher_Yates_CardDeck_Shuffle(moves);
    }
    pass();
  }
}

// Needs LoadGround to have run. A takedown's slot indexes TakeDownDamageF and its code is slot +
// 1, so "Trip Takedown" writes entry 2 and pushes code 3.
void Load_Moves::TakeDownCodes(bool aibool) {
  Tackle* tackle = Player1TackleScript.Get();
  Controller* controller = GetGameObject().GetComponent<Controller>();
  HealthScript* opponentHealth = player2HelathScript.Get();
  for (const auto& copy : My_TakeDowns) {
    const Moves* m = MoveOf(copy);
    if (m == nullptr) {
      continue;
    }
    int slot = -1;
    if (m->Name == "Slam Takedown") {
      slot = 0;
    } else if (m->Name == "Throw Takedown") {
      slot = 1;
    } else if (m->Name == "Trip Takedown") {
      slot = 2;
    }
    // A takedown with another name gets no damage, code or picture, which keeps TakeDownList and
    // GroundImage in step.
    if (slot < 0) {
      continue;
    }
    if (tackle != nullptr) {
      tackle->TakeDownDamageF[static_cast<std::size_t>(slot)] = m->BaseDamage;
    }
    if (controller != nullptr) {
      controller->TakeDownList.push_back(slot + 1);
    }
    if (!aibool && opponentHealth != nullptr) {
      opponentHealth->GroundImage.push_back(PictureOf("GroundSprites", copy));
    }
  }
  if (!aibool && opponentHealth != nullptr) {
    for (const auto& copy : My_Submissions) {
      opponentHealth->SubmissionImage.push_back(PictureOf("GroundSprites", copy));
    }
  }
}

// Loads by the attack ids in the record, using the roster formulas. BaseDamage of the chosen moves
// already includes DamageMultiplicator, which is why SpecialPasses gets a factor of 1 here.
void Load_Moves::Load_CustomFighter(FighterStats& record, engine::GameObject* player, engine::GameObject* opponent,
                                    bool aibool) {
  BeginLoad(record, player, opponent, Kind::Roster);

  // Super punches, then the illegal moves, then kicks. A copy listed twice is scaled once.
  auto takeSupers = [&](const std::vector<std::int32_t>& ids, ObjectList& into) {
    std::vector<const engine::GameObject*> scaled;
    for (std::int32_t id : ids) {
      for (const auto& copy : All_Moves) {
        Moves* m = MoveOf(copy);
        if (m == nullptr || m->Attack_Int != id) {
          continue;
        }
        into.push_back(copy);
        // With base 10, factor 1.2 and multiplicator 1.5 the copy becomes 18; a repeated id adds
        // another reference but leaves it at 18.
        if (std::find(scaled.begin(), scaled.end(), copy.Get()) == scaled.end()) {
          m->BaseDamage = m->BaseDamage * RosterFactor(record, *m) * DamageMultiplicator;
          scaled.push_back(copy.Get());
        }
      }
    }
  };
  takeSupers(record.SuperPunchesList, MY_Punches);
  AddIllegalMoves();
  takeSupers(record.SuperKicksList, My_Kicks);
  AddClinch(record);

  // FightinStyle_String is read right after this call on the modifiable record, so keep the two in
  // this order.
  record.Fighting_Style();
  LoadGround(record, GameContent::LoadTemplate("Styles/" + record.FightinStyle_String), Kind::Roster, aibool);

  FillDamageList();
  SpecialPasses(My_Kicks, &InputScript::SuperKicksF, &HealthScript::KickImage, aibool, true, true, 1.0f);
  SpecialPasses(MY_Punches, &InputScript::SuperPunchesF, &HealthScript::PunchImage, aibool, true, true, 1.0f);
  TakeDownCodes(aibool);
}

// Takes the standing moves from the style's Standup_List instead of id lists. BaseDamage gets only
// the level factor here, and DamageMultiplicator is applied later by SpecialPasses: base 10 with
// level factor 1.2 is kept as 12, and multiplicator 1.5 then lists it as -18.
void Load_Moves::Load_MY_Fighter(FighterStats& record, engine::GameObject* player, engine::GameObject* opponent,
                                 bool aibool) {
  BeginLoad(record, player, opponent, Kind::Custom);

  engine::GameObject* style = GameContent::LoadTemplate("Styles/" + record.FightinStyle_String);
  if (const Fighting_Styles* styleRecord = style != nullptr ? style->GetComponent<Fighting_Styles>() : nullptr) {
    for (const auto& entry : styleRecord->Standup_List) {
      const Moves* source = MoveOf(entry);
      // Attack ids sort the moves: 42 goes to the kicks, 150 to the punches, and 200 or above is
      // left out.
      if (source == nullptr || source->Attack_Int > 199) {
        continue;
      }
      engine::Ref<engine::GameObject> copy = GameContent::CopyTemplate(entry.Get());
      Moves* m = MoveOf(copy);
      m->BaseDamage = m->BaseDamage * CustomFactor(record, *m);
      (m->Attack_Int > 99 ? MY_Punches : My_Kicks).push_back(copy);
    }
  }
  AddIllegalMoves();
  AddClinch(record);
  LoadGround(record, style, Kind::Custom, aibool);

  FillDamageList();
  // The kicks' second pass keeps the first pass's order; the punches' is drawn anew.
  SpecialPasses(My_Kicks, &InputScript::SuperKicksF, &HealthScript::KickImage, aibool, !aibool, false,
                DamageMultiplicator);
  SpecialPasses(MY_Punches, &InputScript::SuperPunchesF, &HealthScript::PunchImage, aibool, !aibool, true,
                DamageMultiplicator);
  // Comes after the passes, so the combined list takes over the shuffled order, kicks first.
  My_AllMoves.insert(My_AllMoves.end(), My_Kicks.begin(), My_Kicks.end());
  My_AllMoves.insert(My_AllMoves.end(), MY_Punches.begin(), MY_Punches.end());
  TakeDownCodes(aibool);
}

}  // namespace game
