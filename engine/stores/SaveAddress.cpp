/*
 * Splits a store address into file name and tag, and checks file names separately. Parse() accepts
 * any text: "?tag=a" gives an empty file name, which only CheckFileName() refuses.
 */
#include "engine/stores/SaveAddress.h"

namespace engine {

SaveAddress SaveAddress::Parse(std::string_view address) {
  constexpr std::string_view marker = "?tag=";
  SaveAddress result;
  std::size_t at = address.find(marker);
  if (at == std::string_view::npos) {
    result.file = std::string(address);
  } else {
    result.file = std::string(address.substr(0, at));
    // Later markers stay in the tag: "s?tag=a?tag=b" gives file "s" and tag "a?tag=b". An address
    // ending in the marker gives an empty tag, which differs from no tag.
    result.tag = std::string(address.substr(at + marker.size()));
  }
  return result;
}

SaveNameProblem SaveAddress::CheckFileName(std::string_view file) {
  if (file.empty()) {
    return SaveNameProblem::Empty;
  }
  // Unsigned, because UTF-8 bytes from 0x80 up could otherwise be negative and pass for control
  // characters.
  for (unsigned char c : file) {
    if (c < 0x20 || c == 0x7f) {
      return SaveNameProblem::ControlCharacter;
    }
  }
  // The first matching problem wins: "a/../b" is reported as a path separator.
  if (file.find('/') != std::string_view::npos || file.find('\\') != std::string_view::npos) {
    return SaveNameProblem::PathSeparator;
  }
  if (file.find("..") != std::string_view::npos) {
    return SaveNameProblem::ParentReference;
  }
  if (file == ".") {
    return SaveNameProblem::CurrentFolder;
  }
  if (file.size() >= 2 && file[1] == ':' &&
      ((file[0] >= 'A' && file[0] <= 'Z') || (file[0] >= 'a' && file[0] <= 'z'))) {
    return SaveNameProblem::DriveLetter;
  }
  return SaveNameProblem::None;
}

const char* SaveAddress::Describe(SaveNameProblem problem) {
  switch (problem) {
    case SaveNameProblem::None:
      return "valid";
    case SaveNameProblem::Empty:
      return "empty name";
    case SaveNameProblem::PathSeparator:
      return "path separator in name";
    case SaveNameProblem::ParentReference:
      return "\"..\" in name";
    case SaveNameProblem::DriveLetter:
      return "drive letter in name";
    case SaveNameProblem::ControlCharacter:
      return "control character in name";
    case SaveNameProblem::CurrentFolder:
      return "\".\" is not a file name";
  }
  return "invalid name";
}

}  // namespace engine
