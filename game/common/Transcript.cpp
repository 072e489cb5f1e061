/*
 * Collects time-stamped lines in order of arrival and gives them out as text, as a hash or one by
 * one through the echo.
 */
#include "game/common/Transcript.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace game {

Transcript& Transcript::Current() {
  return engine::Engine::CurrentService<Transcript>();
}

void Transcript::Add(const std::string& text) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%8.2f] ", static_cast<double>(engine::Time::GameTime()));
  // The line is stored before the echo runs, and the echo gets a reference into lines_.
  lines_.push_back(stamp + text);
  if (echo_) echo_(lines_.back());
}

std::string Transcript::Text() const {
  std::string out;
  for (const std::string& line : lines_) {
    out += line;
    out += '\n';
  }
  return out;
}

std::string Transcript::Hash() const {
  std::uint64_t h = 14695981039346656037ull;
  for (const std::string& line : lines_) {
    // The unsigned type keeps bytes above 127 from being sign-extended before the xor.
    for (unsigned char c : line) {
      h = (h ^ c) * 1099511628211ull;
    }
    // The line feed is hashed too, to match Text() without building it.
    h = (h ^ static_cast<unsigned char>('\n')) * 1099511628211ull;
  }
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

}  // namespace game
