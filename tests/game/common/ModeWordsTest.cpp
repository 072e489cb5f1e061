/*
 * Pins the table of file names and stored keys that belong to each challenge and tournament mode.
 * One test compares every entry with literal spellings and then checks that the table lists no
 * further modes; the other checks that names outside it give null. Because the literals stand here
 * a second time, a changed spelling in the table fails the test instead of silently pointing at
 * different saved data.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/common/ModeWords.h"

using game::ModeWords;

namespace {

// The stored spellings every road and tree is read and written by.
struct Row {
  const char* mode;
  const char* entry;
  const char* stage;
  // Empty text in a row means the field in the table must be empty too, as with the rings and bank
  // of the tournaments.
  const char* opponents;
  const char* rings;
  const char* bank;
  const char* completion;
  const char* once;
  // One past the last stage: 7 goes with a LastStage of 6, and 3 with a LastStage of 2.
  int finalStage;
};

TEST(ModeWordsTest, EveryRoadAndTreeKeepsItsStoredSpellings) {
  // Challange and Challenge both occur, as does Tournamnet. These are keys of stored data, so
  // correcting one would make the game look in another place.
  const Row rows[] = {
      {"LW_Challenge", "MY_Challange_Lightweight.txt", "Challenge_Stage_LW.txt", "", "", "", "Complete_LW_Challenge",
       "Challange_LW_Once", 7},
      {"MW_Challenge", "MY_Challange_Middleweight.txt", "Challenge_Stage_MW.txt", "MY_Challenge_MW_Opponents.txt",
       "Challenge_Brawling_Rings.txt", "MW_Challenge_StoredGold", "Complete_MW_Challenge", "Challange_MW_Once", 7},
      {"HW_Challenge", "MY_Challange_Heavyweight.txt", "Challenge_Stage_HW.txt", "", "", "", "Complete_HW_Challenge",
       "Challange_HW_Once", 7},
      {"Rumble_Challenge", "MY_Challange_Rumble.txt", "Challenge_Stage_Rumble.txt", "MY_Challenge_Rumble_Opponents.txt",
       "Challenge_Standard_Rings.txt", "Rumble_Challenge_StoredGold", "Complete_Rumble_Challenge",
       "Challange_Rumble_Once", 7},
      {"Prison_Challenge", "MY_Challange_Prison.txt", "Challenge_Stage_Prison.txt", "MY_Challenge_Prison_Opponents.txt",
       "Challenge_Prison_Rings.txt", "Prison_Challenge_StoredGold", "Complete_Prison_Challenge",
       "Challange_Prison_Once", 7},
      {"LW_Tournament", "MY_Tournament_Lightweight.txt", "Tournament_Stage_LW.txt",
       "MY_Tournament_Lightweight_Opponents.txt", "", "", "Complete_Tournamnet_LW", "Tournament_LW_Once", 3},
      {"MW_Tournament", "MY_Tournament_Middleweight.txt", "Tournament_Stage_MW.txt",
       "MY_Tournament_Middleweight_Opponents.txt", "", "", "Complete_Tournamnet_MW", "", 3},
      {"HW_Tournament", "MY_Tournament_Heavyweight.txt", "Tournament_Stage_HW.txt",
       "MY_Tournament_Heavyweight_Opponents.txt", "", "", "Complete_Tournamnet_HW", "", 3},
      {"Rumble_Tournament", "MY_Tournament_Rumble.txt", "Tournament_Stage_Rumble.txt",
       "MY_Tournament_Rumble_Opponents.txt", "", "", "Complete_Tournamnet_Rumble", "", 3},
  };
  std::set<std::string> seen;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    const ModeWords* words = ModeWords::Find(row.mode);
    // An assert, because the lines below dereference the pointer.
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->entryFile, row.entry);
    EXPECT_EQ(words->stageFile, row.stage);
    EXPECT_EQ(words->opponentsFile, row.opponents);
    EXPECT_EQ(words->ringsFile, row.rings);
    EXPECT_EQ(words->bank, row.bank);
    EXPECT_EQ(words->completionFlag, row.completion);
    EXPECT_EQ(words->onceKey, row.once);
    EXPECT_EQ(words->FinalStage(), row.finalStage);
    EXPECT_EQ(words->LastStage(), row.finalStage - 1);
    EXPECT_EQ(words->StageAddress(), std::string(row.stage) + "?tag=Stage");
    EXPECT_EQ(words->EntryNameAddress(), std::string(row.entry) + "?tag=Name");
    seen.insert(row.mode);
  }
  // The sets are compared whole, so a mode added to the table without a row here fails as well.
  std::set<std::string> listed;
  for (const ModeWords& words : ModeWords::All()) listed.insert(std::string(words.mode));
  EXPECT_EQ(listed, seen);
}

TEST(ModeWordsTest, OtherModesHaveNoWords) {
  // The last name differs from a listed mode only in its case, which shows that the lookup is
  // case-sensitive.
  for (const char* mode :
       {"QuickFight", "Career", "CyberLeague", "CyberLeague_PlayOffs", "Survival", "", "lw_challenge"}) {
    EXPECT_EQ(ModeWords::Find(mode), nullptr) << mode;
  }
}

}  // namespace
