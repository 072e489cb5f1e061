#pragma once

#include <cstdlib>
#include <string>
#include <vector>

// Helpers of the runner's end-to-end suites: where the repository is, and look-ups in the
// lines of a transcript.
namespace e2e {

// The repository's root (the test's working folder when the build does not say).
inline std::string Repository() {
  const char* root = std::getenv("PROJECT_SOURCE_DIR");
  return root != nullptr ? root : ".";
}

// The first line at or after `from` holding the text, or -1.
inline int Find(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i) {
    if (lines[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
  }
  return -1;
}

// Each line's text after its time stamp ("[  12.50] "), in order.
inline std::vector<std::string> Events(const std::vector<std::string>& lines) {
  std::vector<std::string> events;
  for (const std::string& line : lines) {
    const auto at = line.find("] ");
    events.push_back(at == std::string::npos ? line : line.substr(at + 2));
  }
  return events;
}

inline bool Has(const std::vector<std::string>& lines, const std::string& text) {
  return Find(lines, text) >= 0;
}

// The walking referee's picks ("Referee: picks Path 3 of Path 1, Path 3"): how many there are;
// `bad` gets the first whose point is not among the free points it was picked from.
inline int RefereePicks(const std::vector<std::string>& lines, std::string& bad) {
  int picks = 0;
  for (const std::string& line : lines) {
    const auto at = line.find("Referee: picks ");
    if (at == std::string::npos) continue;
    ++picks;
    const std::string rest = line.substr(at + 15);
    const auto of = rest.find(" of ");
    if (bad.empty() && (of == std::string::npos || rest.find(rest.substr(0, of), of + 4) == std::string::npos)) {
      bad = line;
    }
  }
  return picks;
}

// The lines, one to a line, for a failure's message.
inline std::string All(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

}  // namespace e2e
