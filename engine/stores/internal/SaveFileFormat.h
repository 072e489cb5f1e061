#pragma once

#include "engine/stores/SaveFileData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  // An entry whose tag reads but whose value does not (a word for an int, an int past 32 bits).
  struct BadValue {
    std::optional<std::string> tag;
    std::string error;  // line number and reason
  };

  // False with `error` (line number and reason) when the text is not a valid store file. With
  // `badValues`, an entry with a bad value costs that entry only: it is left out of `data` and
  // listed there, and the rest of an otherwise valid file reads.
  static bool Parse(std::string_view text, SaveFileData& data, std::string& error,
                    std::vector<BadValue>* badValues = nullptr);
};

}  // namespace engine
