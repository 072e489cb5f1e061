#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioPlayEntry {
  std::string source;  // the source's object path
  std::string clip;
  bool oneShot = false;
  float volume = 1.0f;
  float gameTime = 0.0f;
  double realtime = 0.0;
  int frame = 0;
};

// What the running engine's audio sources played, in order (headless "output").
class AudioPlayLog {
 public:
  static AudioPlayLog& Current();

  void Record(AudioPlayEntry entry) { entries_.push_back(std::move(entry)); }
  const std::vector<AudioPlayEntry>& Entries() const { return entries_; }
  std::size_t Count(std::string_view clip) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<AudioPlayEntry> entries_;
};

}  // namespace engine
