#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// What a player would see and hear of a session, one line per event ("[  62.25] Bell: round 2"),
// stamped with the game time. Kept per engine; the runner prints it and the end-to-end tests
// read it. The same seed and input give the same lines.
class Transcript {
 public:
  static Transcript& Current();

  void Add(const std::string& text);
  const std::vector<std::string>& Lines() const { return lines_; }
  // Every line followed by a line feed.
  std::string Text() const;
  // 64-bit FNV-1a of Text(), as 16 hexadecimal digits.
  std::string Hash() const;
  // Called with each new line as it is added (the runner prints as the game goes).
  void SetEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  std::function<void(const std::string&)> echo_;
};

}  // namespace game
