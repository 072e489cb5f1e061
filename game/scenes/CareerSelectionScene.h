#pragma once

namespace game {

// "CareerSelection": the career fighter picker. One object carries the preview
// (`CareerSelection`, switched on by the owned roster), the roster and the start button's
// `StartCareer` (the shown fighter becomes the career fighter, then "Career"); the fighter and
// class arrows and the back button.
class CareerSelectionScene {
 public:
  static constexpr const char* Name = "CareerSelection";
  static constexpr const char* PickerObject = "Career Picker";

  static void Register();
  static void Build();
};

}  // namespace game
