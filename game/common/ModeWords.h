#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

// The names of one challenge road's or tournament tree's stored progress: its files, its stored
// gold, its completion flag and its once-key. Every reader and writer of these runs (router,
// pickers, hub, fight set-up, board, ending) takes the names from here; the spellings are the
// stored ones ("MY_Challange_", "Complete_Tournamnet_LW") and must not be corrected.
//
//   entry file      MY_Challange_<class>.txt / MY_Tournament_<class>.txt, tags "Name", "MyOpponent"
//   stage file      Challenge_Stage_<short>.txt / Tournament_Stage_<short>.txt, tag "Stage"
//   opponents file  MY_Challenge_<short>_Opponents.txt (MW, Rumble, Prison roads only),
//                   MY_Tournament_<class>_Opponents.txt (every tree)
//   rings file      the MW, Rumble and Prison roads only
//   bank            "<mode>_StoredGold", the MW, Rumble and Prison roads only
struct ModeWords {
  std::string_view mode;
  std::string_view classWord;  // "Lightweight", "Middleweight", "Heavyweight", "Rumble", "Prison"
  std::string_view shortWord;  // "LW", "MW", "HW", "Rumble", "Prison"
  bool tournament;
  std::string_view entryFile;
  std::string_view stageFile;
  std::string_view opponentsFile;   // empty: none (the LW and HW roads)
  std::string_view ringsFile;       // empty: none
  std::string_view bank;            // empty: the road banks nothing
  std::string_view completionFlag;  // set to 1 when the run's final is won
  std::string_view onceKey;         // empty: none (the MW, HW and Rumble trees)

  // A road has 7 stages (0 to 6), a tree 3 (0 to 2): a stored stage past the last one ends the run.
  std::int32_t LastStage() const { return tournament ? 2 : 6; }
  // The stored stage after the run's final: 7 for a road, 3 for a tree.
  std::int32_t FinalStage() const { return LastStage() + 1; }

  // "<file>?tag=Stage" and "<entry>?tag=Name".
  std::string StageAddress() const;
  std::string EntryNameAddress() const;

  // The words of a challenge or tournament mode; nullptr for any other mode.
  static const ModeWords* Find(std::string_view mode);
  // Every challenge road, then every tournament tree.
  static std::span<const ModeWords> All();
};

}  // namespace game
