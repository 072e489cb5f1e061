/*
 * Decides from the text of an archive entry's name alone whether the entry may be unpacked, and
 * rewrites accepted names as plain relative paths. Both steps cut the name with the same splitter,
 * so they agree on what a segment is. The check has to come first: the rewriting drops empty and
 * "." segments but would carry a ".." through unchanged.
 */
#include "engine/data/ZipEntryCheck.h"

#include <vector>

namespace engine {

namespace {

// Keeps empty pieces, so "a//b/" gives "a", "", "b", "". The views point into the characters
// behind `name`, which must outlive the result.
std::vector<std::string_view> Segments(std::string_view name) {
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t slash = name.find('/', start);
    std::size_t end = slash == std::string_view::npos ? name.size() : slash;
    segments.push_back(name.substr(start, end - start));
    if (slash == std::string_view::npos) {
      break;
    }
    start = slash + 1;
  }
  return segments;
}

}  // namespace

ZipRefusal ZipEntryCheck::CheckName(std::string_view name) {
  if (name.empty()) {
    return ZipRefusal::EmptyName;
  }
  // Read as unsigned, or the bytes of UTF-8 letters (0x80 and up) could turn negative and count as
  // below 0x20.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) {
      return ZipRefusal::ControlCharacter;
    }
  }
  if (name.find('\\') != std::string_view::npos) {
    return ZipRefusal::Backslash;
  }
  if (name.front() == '/') {
    return ZipRefusal::AbsolutePath;
  }
  bool anyPart = false;
  for (std::string_view segment : Segments(name)) {
    if (segment == "..") {
      return ZipRefusal::ParentSegment;
    }
    if (segment.empty() || segment == ".") {
      continue;
    }
    // The first real segment, also after "./": "C:" would be a drive elsewhere.
    if (!anyPart && segment.size() >= 2 && segment[1] == ':' &&
        ((segment[0] >= 'A' && segment[0] <= 'Z') || (segment[0] >= 'a' && segment[0] <= 'z'))) {
      return ZipRefusal::DriveLetter;
    }
    anyPart = true;
  }
  // A name such as "./" has only skipped segments and leaves nothing to create.
  if (!anyPart) {
    return ZipRefusal::EmptyName;
  }
  return ZipRefusal::None;
}

std::string ZipEntryCheck::Normalize(std::string_view name) {
  std::string out;
  for (std::string_view segment : Segments(name)) {
    if (segment.empty() || segment == ".") {
      continue;
    }
    if (!out.empty()) {
      out += '/';
    }
    out += segment;
  }
  // "./a//b/" becomes "a/b/"; the last slash was dropped with the empty segment behind it and is
  // put back here.
  if (!name.empty() && name.back() == '/') {
    out += '/';
  }
  return out;
}

const char* ZipEntryCheck::Describe(ZipRefusal refusal) {
  switch (refusal) {
    case ZipRefusal::None:
      return "accepted";
    case ZipRefusal::EmptyName:
      return "empty name";
    case ZipRefusal::AbsolutePath:
      return "absolute path";
    case ZipRefusal::DriveLetter:
      return "drive letter";
    case ZipRefusal::Backslash:
      return "backslash in name";
    case ZipRefusal::ControlCharacter:
      return "control character in name";
    case ZipRefusal::ParentSegment:
      return "\"..\" segment";
    case ZipRefusal::Link:
      return "link entry";
    case ZipRefusal::EntryTooLarge:
      return "entry too large";
    case ZipRefusal::TotalTooLarge:
      return "archive total too large";
    case ZipRefusal::TooManyEntries:
      return "too many entries";
    case ZipRefusal::OutsideFolder:
      return "resolves outside the folder";
    case ZipRefusal::Reserved:
      return "reserved name";
    case ZipRefusal::CompressionRatio:
      return "compression ratio too high";
  }
  return "unknown";
}

}  // namespace engine
