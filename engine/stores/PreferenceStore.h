#pragma once

#include "engine/core/AppSettings.h"
#include "engine/stores/SaveFileData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class PreferenceKind { Int, Float, String, Long };

// A key-value preference store kept in one file (in the text form of SaveFileFormat).
// Each key holds one value of one kind; a read of another kind gives the default, as does
// a missing key. Changes stay in memory until Save() or Flush(), which the frame loop calls
// at the end of every frame and on pause and quit; the file is replaced atomically. A file
// that cannot be parsed is logged, renamed to "<name>.corrupt" and the store starts empty
// (when it cannot be renamed, it is never written over). A file over `maxFileBytes` is not
// read and never written over. A save that would grow the file past it drops the changes
// that do not fit, largest first (each logged, the old value kept, Save() fails), and writes
// the others: one refused value never holds back later saves. Opening removes a temporary
// file a crash left behind.
class PreferenceStore {
 public:
  explicit PreferenceStore(std::string path, std::uint64_t maxFileBytes = AppSettings::DefaultMaxSaveFileBytes);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  const std::string& Path() const { return path_; }

  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string fallback = "") const;
  std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  void SetLong(std::string_view key, std::int64_t value);

  bool HasKey(std::string_view key) const;
  // The kind of the value under a key, none when absent: tells a stored int from a value
  // that cannot be read as one.
  std::optional<PreferenceKind> KindOf(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file now when something changed. False (logged) when it cannot be written;
  // the changes stay pending for the next flush. A file that exists but could not be read
  // when the store opened is never written over.
  bool Save();
  bool Flush() { return Save(); }
  bool Dirty() const { return dirty_; }

 private:
  const SaveValue* Find(std::string_view key) const;
  void Set(std::string_view key, SaveValue value);
  // Puts back the old values of the changes since the last write, largest first, until `text`
  // (re-made each time) fits the cap; true when any was dropped.
  bool DropOversizedChanges(std::string& text);

  std::string path_;
  std::uint64_t maxFileBytes_;
  SaveFileData data_;
  SaveFileData saved_;  // what the file holds: the last read or write
  bool dirty_ = false;
  bool failing_ = false;     // the last write failed (logged once until one succeeds)
  bool unreadable_ = false;  // the file is there but could not be read: never replaced
};

}  // namespace engine
