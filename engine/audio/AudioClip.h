#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound: name and length. Headless there are no samples, only their count and rate.
class AudioClip {
 public:
  // Length is samples / frequency; non-positive values give an empty clip.
  static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency);
  static std::shared_ptr<AudioClip> WithLength(std::string name, float seconds);
  // Reads the header of a RIFF/WAVE file; null (logged) when it is not one.
  static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);
  // Content sounds (".wav") by resource path, named after the file; null (with a warning)
  // when missing or unreadable. The clip lives as long as the engine.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  // Every one under a folder and its sub-folders, in resource-path order.
  static std::vector<std::shared_ptr<AudioClip>> LoadAll(std::string_view folder);
  static void RegisterLoader();

  const std::string& Name() const { return name_; }
  float Length() const { return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0.0f; }
  int Samples() const { return samples_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }

 private:
  AudioClip() = default;

  std::string name_;
  int samples_ = 0;
  int channels_ = 1;
  int frequency_ = 44100;
};

}  // namespace engine
