/*
 * Each frame reads the chip and the dialog title and adds a non-empty text to the transcript when
 * it differs from the frame before. A hidden chip or closed dialog reads as empty, so the same
 * text is written again when it returns.
 */
#include "apps/game/SyncObserver.h"

#include "engine/ui/Text.h"
#include "game/common/Transcript.h"
#include "game/sync/SyncIndicator.h"

namespace runner {

void SyncObserver::Frame() {
  const game::SyncIndicator* indicator = game::SyncIndicator::Current();
  if (indicator == nullptr) return;
  game::Transcript& t = game::Transcript::Current();
  const engine::Text* label = indicator->chipLabel.Get();
  const std::string chip =
      game::SyncIndicator::IsVisible(indicator->State()) && label != nullptr ? label->GetText() : std::string();
  if (chip != chip_ && !chip.empty()) t.Add("Sync: " + chip);
  chip_ = chip;
  const engine::Text* title = indicator->dialogTitle.Get();
  const std::string dialog = indicator->DialogOpen() && title != nullptr ? title->GetText() : std::string();
  if (dialog != dialog_ && !dialog.empty()) t.Add("Restore: " + dialog);
  dialog_ = dialog;
}

}  // namespace runner
