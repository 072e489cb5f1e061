#include "game/presentation/WinBoard.h"

#include "engine/ui/Text.h"

namespace game {

void WinBoard::SetText(engine::GameObject& label, const std::string& text) {
  if (auto* shown = label.GetComponent<engine::Text>()) {
    shown->SetText(text);
  }
}

}  // namespace game
