#include "game/presentation/WinBoard.h"

namespace game {

void WinBoard::SetText(engine::GameObject& label, const std::string& text) {
    (void)label;
    (void)text;
}

}  // namespace game
