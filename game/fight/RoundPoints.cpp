/*
 * Scores a finished round: both fighters' points go into the next slot of the board and into the
 * totals of WinningByPoints.
 */
#include "game/fight/RoundPoints.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "game/presentation/WinningByPoints.h"

namespace game {

void RoundPoints::CalcRoundText3(bool Player1WinTheRoundBool, std::int32_t KOPlayer1, std::int32_t KOPlayer2) {
  if (engine::GameObject* board = ScoreBoardGO.Get()) board->SetActive(true);
  // Stops at kSlots, so a further round overwrites the last slot instead of indexing past the
  // arrays.
  RoundCounter = std::min(RoundCounter + 1, kSlots);
  const auto slot = static_cast<std::size_t>(RoundCounter - 1);
  // A winner with one extra minus point and a KO value of 0 gets 10 - 1 - 0 = 9.
  const std::int32_t score1 = (Player1WinTheRoundBool ? 10 : 9) - ExtraMinuesPlayer1 - KOPlayer1;
  const std::int32_t score2 = (Player1WinTheRoundBool ? 9 : 10) - ExtraMinuesPlayer2 - KOPlayer2;
  for (auto [text, score] : {std::pair{RoundsTextPlayer1[slot], score1}, std::pair{RoundsTextPlayer2[slot], score2}}) {
    if (engine::Text* t = text.Get()) {
      t->SetText(std::to_string(score));
      t->GetGameObject().SetActive(true);
    }
  }
  if (WinningByPoints* decision = GetGameObject().GetComponent<WinningByPoints>()) {
    decision->Player1Points2 += score1;
    decision->Player2Points2 += score2;
  }
  ExtraMinuesPlayer1 = 0;
  ExtraMinuesPlayer2 = 0;
}

}  // namespace game
