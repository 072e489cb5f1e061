#pragma once

#include "engine/stores/SaveFileData.h"

#include <string>
#include <string_view>

namespace engine {

// The text form of save files and preference files (see docs/save-format.md):
//
//   ringfighters-store 1
//   "Name" string "Boxer"
//   "Height" int 170
//   - int 12
//   end 3
//
// Every value reads back bit for bit. A text that does not follow the form exactly,
// including one without its closing "end" line, is refused.
class SaveFileFormat {
 public:
  static constexpr std::string_view Header = "ringfighters-store 1";

  static std::string Write(const SaveFileData& data);
  // False with `error` (line number and reason) when the text is not a valid store file.
  static bool Parse(std::string_view text, SaveFileData& data, std::string& error);
};

}  // namespace engine
