#pragma once

namespace game {

struct JourneyTheme;
struct JourneyUIText;

// "JourneyScene": the story mode. A 1920 x 1080 canvas (height matched) with the top bar (back,
// Silver, Gold and ability-point counters, settings), the data badge, the story list (header,
// card strip from "StoryCard (Template)" with its arrows, details panel, empty state), the
// chapter screen (header, content area with the strip from "ChapterCard (Template)" and the details
// panel, the mentor slot at the right, empty state), the hero view (live image, picture, message,
// name plate with role, name and nickname) and the notice with its toast; the canvas grows wider
// on wider screens (2160 on 18:9); the controller shows the shipped
// stories on preview progress and the game's own currencies, and Back leads to "MainMenu".
class JourneyScene {
 public:
  static constexpr const char* Name = "JourneyScene";
  // The object that carries the controller.
  static constexpr const char* ControllerObject = "Journey";

  static void Register();
  static void Build();
  // The shipped theme and texts.
  static JourneyTheme ShippedTheme();
  static JourneyUIText ShippedTexts();
};

}  // namespace game
