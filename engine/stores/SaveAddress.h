#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why a save-file name is refused.
enum class SaveNameProblem {
  None,
  Empty,
  PathSeparator,     // "/" or "\\"
  ParentReference,   // ".." anywhere in the name
  DriveLetter,       // "C:..."
  ControlCharacter,  // NUL, newline and other control characters
  CurrentFolder,     // "."
};

// A store address: "<file>?tag=<tag>" or a bare "<file>".
struct SaveAddress {
  std::string file;
  std::optional<std::string> tag;

  // Splits at the first "?tag=". The tag may hold any text.
  static SaveAddress Parse(std::string_view address);

  // Checks a file name: it must name a file directly inside the store's folder.
  static SaveNameProblem CheckFileName(std::string_view file);
  static const char* Describe(SaveNameProblem problem);
};

}  // namespace engine
