#pragma once

#include <string>
#include <string_view>

namespace engine {

// Why an archive entry is not extracted.
enum class ZipRefusal {
  None,
  EmptyName,
  AbsolutePath,      // "/etc/x"
  DriveLetter,       // "C:x"
  Backslash,         // "a\\b": a separator on other systems, refused rather than guessed
  ControlCharacter,  // NUL, newline and other control characters
  ParentSegment,     // a ".." segment
  Link,              // a symbolic link entry
  EntryTooLarge,
  TotalTooLarge,
  TooManyEntries,
  OutsideFolder,     // resolves through an existing link or non-folder out of the target
  Reserved,          // its first segment is a name the caller keeps for itself
  CompressionRatio,  // expands more than the ratio limit allows (a zip bomb)
};

// Checks of entry names before extraction; no file access.
class ZipEntryCheck {
 public:
  static ZipRefusal CheckName(std::string_view name);
  // The name relative to the target folder with "." and empty segments removed; a
  // directory entry keeps its trailing "/". Only for names CheckName accepts.
  static std::string Normalize(std::string_view name);
  static const char* Describe(ZipRefusal refusal);
};

}  // namespace engine
