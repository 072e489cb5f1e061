/*
 * Builds audio clips that carry only a name, a sample count, a channel count and a rate, from
 * given numbers, a duration or the chunks of a WAVE file. The construction paths meet in Create,
 * which replaces non-positive values. A loader for ".wav" resources parses the file bytes and
 * gives the resource system its own clip; the load functions register it first and return pointers
 * that do not own the clip.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

// Assembles little-endian bytes one at a time, so host byte order and alignment don't matter.
// There is no bounds check; the caller must make sure that at + 4 bytes exist.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// The size test comes first, so memcmp never reads past the end.
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
  // The default constructor is private, which std::make_shared could not reach, hence the explicit
  // new.
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  clip->samples_ = samples > 0 ? samples : 0;
  clip->channels_ = channels > 0 ? channels : 1;
  clip->frequency_ = frequency > 0 ? frequency : 44100;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::WithLength(std::string name, float seconds) {
  const int frequency = 44100;
  // NaN, infinity, zero and negative lengths give 0 samples. Half a second gives 0.5 * 44100 =
  // 22050.
  const double samples =
      std::isfinite(seconds) && seconds > 0.0f ? std::round(static_cast<double>(seconds) * frequency) : 0.0;
  // The cap keeps the conversion within the range of int.
  return Create(std::move(name), samples < 2.0e9 ? static_cast<int>(samples) : 2000000000, 1, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
    Log::Error("Audio clip '{0}' is not a WAVE file", name);
    return nullptr;
  }
  int channels = 0;
  int frequency = 0;
  int blockAlign = 0;
  std::uint64_t dataBytes = 0;
  bool haveFormat = false;
  bool haveData = false;
  std::size_t at = 12;
  // Walks the chunks, each an 8-byte header (tag, then size) and a body. Unknown chunks are
  // skipped, and format and data may come in either order.
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = U32(bytes, at + 4);
    const std::size_t body = at + 8;
    if (Tag(bytes, at, "fmt ") && size >= 16 && body + 16 <= bytes.size()) {
      channels = U16(bytes, body + 2);
      frequency = static_cast<int>(U32(bytes, body + 4));
      blockAlign = U16(bytes, body + 12);
      haveFormat = true;
    } else if (Tag(bytes, at, "data")) {
      // A data chunk may claim more than the file holds (streamed writers); count what is there.
      dataBytes = std::min<std::uint64_t>(size, bytes.size() - body);
      haveData = true;
    }
    // RIFF chunks are padded to an even length: a body at 20 with size 5 puts the next chunk at
    // 26. The 64-bit sum cannot wrap even with a size near the 32-bit limit.
    const std::uint64_t next = static_cast<std::uint64_t>(body) + size + (size & 1u);
    if (next > bytes.size()) {
      break;
    }
    at = static_cast<std::size_t>(next);
  }
  if (!haveFormat || !haveData || channels <= 0 || frequency <= 0 || blockAlign <= 0) {
    Log::Error("Audio clip '{0}': WAVE file without a usable format or data chunk", name);
    return nullptr;
  }
  // blockAlign is the size of one sample across all channels, so this counts samples per channel:
  // 176400 bytes at 4 per block give 44100, one second at 44100 Hz.
  const std::uint64_t samples = dataBytes / static_cast<std::uint64_t>(blockAlign);
  return Create(std::move(name), samples > 2000000000u ? 2000000000 : static_cast<int>(samples), channels, frequency);
}

void AudioClip::RegisterLoader() {
  // The static's initializer runs once, so repeated calls register the loader a single time.
  static const bool registered = [] {
    Resources::RegisterLoader<AudioClip>({".wav"}, [](const ResourceFile& file) -> std::unique_ptr<AudioClip> {
      std::optional<std::vector<std::uint8_t>> bytes = file.ReadBytes();
      const std::size_t slash = file.path.rfind('/');
      // Keeps the extension: "sounds/hit.wav" becomes "hit.wav".
      std::string name = slash == std::string::npos ? file.path : file.path.substr(slash + 1);
      std::shared_ptr<AudioClip> clip = bytes ? FromWav(name, *bytes) : nullptr;
      if (!clip) {
        return nullptr;
      }
      // A shared_ptr cannot give up its object, so the clip is copied into a unique_ptr for the
      // resource system.
      return std::unique_ptr<AudioClip>(new AudioClip(*clip));
    });
    return true;
  }();
  (void)registered;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  RegisterLoader();
  AudioClip* clip = Resources::Load<AudioClip>(path);
  // Aliasing an empty shared_ptr gives a pointer without a reference count: dropping it deletes
  // nothing, and holding it does not keep the clip alive.
  return clip != nullptr ? std::shared_ptr<AudioClip>(std::shared_ptr<AudioClip>(), clip) : nullptr;
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadAll(std::string_view folder) {
  RegisterLoader();
  std::vector<std::shared_ptr<AudioClip>> out;
  for (AudioClip* asset : Resources::LoadAll<AudioClip>(folder)) {
    out.push_back(std::shared_ptr<AudioClip>(std::shared_ptr<AudioClip>(), asset));
  }
  return out;
}

}  // namespace engine
