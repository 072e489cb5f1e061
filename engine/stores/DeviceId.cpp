/*
 * Loads the identifier from its file in the constructor, or generates one and tries to store it.
 * Every path through the constructor fills value_, so a failed read or write costs persistence,
 * not a usable id. Generate() and IsWellFormed() must agree on the format, or a stored id would be
 * set aside at the next start.
 */
#include "engine/stores/DeviceId.h"

#include "engine/core/Log.h"
#include "engine/stores/internal/AtomicFile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace engine {

DeviceId::DeviceId(std::string path) : path_(std::move(path)) {
  std::string text;
  std::string error;
  switch (AtomicFile::Read(path_, text, error)) {
    case AtomicFile::ReadStatus::Ok:
      // The file ends with a newline, which IsWellFormed() would count as a seventeenth character.
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
      }
      if (IsWellFormed(text)) {
        value_ = text;
        return;
      }
      {
        std::string moveError;
        std::string aside = AtomicFile::MoveAside(path_, ".corrupt", moveError);
        Log::Error("Device id: the stored identifier is malformed; kept as {0}, making a new one",
                   aside.empty() ? moveError : aside);
      }
      break;
    case AtomicFile::ReadStatus::Missing:
      break;
    case AtomicFile::ReadStatus::Error:
      // Unreadable but present: do not replace it on disk, use a session id.
      Log::Error("Device id: {0}; using an identifier for this run only", error);
      value_ = Generate();
      return;
  }
  value_ = Generate();
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path_).parent_path();
  if (!parent.empty()) {
    std::filesystem::create_directories(parent, ec);
  }
  if (!AtomicFile::Write(path_, value_ + "\n", error)) {
    Log::Error("Device id: cannot store the identifier: {0}", error);
  } else {
    Log::Info("Device id: made {0}", Masked());
  }
}

std::string DeviceId::Generate() {
  std::random_device device;
  // One draw fills the high 32 bits and the other the low 32, so the XOR only joins them.
  std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(device());
  char buffer[17];
  // Zero padding keeps small numbers at 16 digits: 0x2a gives 000000000000002a.
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(bits));
  return buffer;
}

bool DeviceId::IsWellFormed(std::string_view id) {
  if (id.size() != 16) {
    return false;
  }
  for (char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

std::string DeviceId::Mask(std::string_view id) {
  std::string out(id);
  // A 16-digit id shows its last 4; text of 8 characters or fewer is masked whole.
  std::size_t keep = out.size() > 8 ? 4 : 0;
  for (std::size_t i = 0; i + keep < out.size(); ++i) {
    out[i] = '*';
  }
  return out;
}

}  // namespace engine
