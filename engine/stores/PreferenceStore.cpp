/*
 * Keeps the preferences in memory and writes the whole file on Save(). The typed setters go
 * through Set(), which marks the store dirty. Comparing data_ with saved_ tells which changes can
 * be dropped when the file would pass its cap. A dirty store is written unless unreadable_ forbids
 * it.
 */
#include "engine/stores/PreferenceStore.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/stores/internal/AtomicFile.h"
#include "engine/stores/internal/SaveFileFormat.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {

PreferenceStore::PreferenceStore(std::string path, std::uint64_t maxFileBytes)
    : path_(std::move(path)), maxFileBytes_(maxFileBytes) {
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path_).parent_path();
  if (!parent.empty()) {
    std::filesystem::create_directories(parent, ec);
  }
  std::string text;
  std::string error;
  // A temporary file a crash left behind holds nothing the store still needs.
  if (!AtomicFile::Remove(AtomicFile::TempPathFor(path_), error)) {
    Log::Warning("Preferences: {0}", error);
  }
  switch (AtomicFile::Read(path_, text, error, maxFileBytes)) {
    case AtomicFile::ReadStatus::Missing:
      break;
    case AtomicFile::ReadStatus::Error:
      // There but unreadable (e.g. no free descriptor): never write over what it holds.
      Log::Error("Preferences: {0}; changes will not be saved over it", error);
      // Values can still be set and read in memory, but Save() returns false once there is a
      // change.
      unreadable_ = true;
      break;
    case AtomicFile::ReadStatus::Ok: {
      std::vector<SaveFileFormat::BadValue> bad;
      // Passing the list lets Parse() go on past a bad value; without it the first one would fail
      // the whole file. Broken structure still returns false.
      const bool parsed = SaveFileFormat::Parse(text, data_, error, &bad);
      if (parsed && !bad.empty()) {
        // One bad value costs its key only: the others load, the file as it was is kept aside
        // and the store writes the good keys back.
        std::string moveError;
        const std::string aside = AtomicFile::MoveAside(path_, ".corrupt", moveError);
        for (const SaveFileFormat::BadValue& b : bad) {
          Log::Error("Preferences: {0}: \"{1}\" ({2}) takes its default", path_, b.tag.value_or("-"), b.error);
        }
        if (aside.empty()) {
          Log::Error("Preferences: {0} cannot be moved aside ({1}); changes will not be saved over it", path_,
                     moveError);
          unreadable_ = true;
        } else {
          Log::Error("Preferences: {0} kept as {1}", path_, aside);
          // Nothing is left under path_ after the move, so the good keys need a write even if no
          // preference changes in this run.
          dirty_ = true;
        }
        break;
      }
      if (!parsed) {
        // The store starts empty and stays clean, so a file is written only after the first
        // change.
        data_ = SaveFileData();
        std::string moveError;
        std::string aside = AtomicFile::MoveAside(path_, ".corrupt", moveError);
        if (aside.empty()) {
          Log::Error(
              "Preferences: {0} cannot be read ({1}) nor moved aside ({2}); starting empty, changes will "
              "not be saved over it",
              path_, error, moveError);
          unreadable_ = true;
        } else {
          Log::Error("Preferences: {0} cannot be read ({1}); kept as {2}, starting empty", path_, error, aside);
        }
      }
      break;
    }
  }
  // What was loaded counts as unchanged, so only later edits can be dropped at the cap.
  saved_ = data_;
}

PreferenceStore::~PreferenceStore() {
  // Last chance for pending changes; a destructor has no way to pass the result on.
  Save();
}

const SaveValue* PreferenceStore::Find(std::string_view key) const {
  return data_.Find(std::string(key));
}

void PreferenceStore::Set(std::string_view key, SaveValue value) {
  data_.Set(std::string(key), std::move(value));
  // Marked even when the new value equals the old one, so setting the same value again still
  // causes a write.
  dirty_ = true;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
  const SaveValue* value = Find(key);
  // get_if gives null for another kind: a value stored with SetLong() reads as the fallback here,
  // even when it would fit an int.
  const auto* typed = value ? std::get_if<std::int32_t>(value) : nullptr;
  return typed ? *typed : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const SaveValue* value = Find(key);
  const auto* typed = value ? std::get_if<float>(value) : nullptr;
  return typed ? *typed : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) const {
  const SaveValue* value = Find(key);
  const auto* typed = value ? std::get_if<std::string>(value) : nullptr;
  return typed ? *typed : fallback;
}

std::int64_t PreferenceStore::GetLong(std::string_view key, std::int64_t fallback) const {
  const SaveValue* value = Find(key);
  const auto* typed = value ? std::get_if<std::int64_t>(value) : nullptr;
  return typed ? *typed : fallback;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}
void PreferenceStore::SetLong(std::string_view key, std::int64_t value) {
  Set(key, value);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

std::optional<PreferenceKind> PreferenceStore::KindOf(std::string_view key) const {
  const SaveValue* value = Find(key);
  if (value == nullptr) {
    return std::nullopt;
  }
  // Qualified because the member KindOf hides the free function of that name.
  switch (engine::KindOf(*value)) {
    case SaveValueKind::Int:
      return PreferenceKind::Int;
    case SaveValueKind::Float:
      return PreferenceKind::Float;
    case SaveValueKind::Long:
      return PreferenceKind::Long;
    // Covers strings, and also the bool and color values that a file can hold but this store has
    // no accessors for.
    default:
      return PreferenceKind::String;
  }
}

void PreferenceStore::DeleteKey(std::string_view key) {
  // Removing an absent key leaves the store as it was, so no write follows.
  if (data_.Remove(std::string(key))) {
    dirty_ = true;
  }
}

void PreferenceStore::DeleteAll() {
  if (data_.Size() > 0) {
    data_ = SaveFileData();
    dirty_ = true;
  }
}

bool PreferenceStore::Save() {
  // Tested before unreadable_, so a store without changes reports success even when its file must
  // not be replaced.
  if (!dirty_) {
    return true;
  }
  if (unreadable_) {
    return false;
  }
  std::string text = SaveFileFormat::Write(data_);
  // Dropping changes data_ and rebuilds text together, so what is written below matches what stays
  // in memory.
  const bool dropped = text.size() > maxFileBytes_ && DropOversizedChanges(text);
  std::string error;
  if (!AtomicFile::Write(path_, text, error, maxFileBytes_)) {
    if (!failing_) {
      Log::Error("Preferences: cannot write {0}: {1}", path_, error);
    }
    failing_ = true;
    return false;
  }
  failing_ = false;
  dirty_ = false;
  // Moves on only after a successful write; after a failed one the same changes still count as
  // pending.
  saved_ = data_;
  // False here means the file was written but without some change. As dirty_ is now clear, the
  // next Save() returns true unless something changes again.
  return !dropped;
}

bool PreferenceStore::DropOversizedChanges(std::string& text) {
  // The changes since the last write, largest first: a refused value must not hold back every
  // later change, so the store drops what does not fit and writes the rest.
  struct Change {
    std::string key;
    std::size_t bytes;
  };
  std::vector<Change> changes;
  for (const SaveFileData::Entry& entry : data_.Entries()) {
    // Set() gives every entry a tag, so an untagged one can only come from the file and is no
    // change.
    if (!entry.tag) continue;
    const SaveValue* old = saved_.Find(entry.tag);
    if (old != nullptr && *old == entry.value) continue;
    const auto* textValue = std::get_if<std::string>(&entry.value);
    // An estimate for the sorting and the log: a 5-character key with a text of 1000 counts 1005,
    // and with an int 21. Quotes, escapes and the kind word are left out, so the cap is tested
    // against the real text.
    changes.push_back({*entry.tag, entry.tag->size() + (textValue != nullptr ? textValue->size() : 16)});
  }
  // The stable sort keeps entry order among equal sizes, so the same changes give the same choice.
  std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.bytes > b.bytes; });
  bool dropped = false;
  for (const Change& change : changes) {
    // With a cap of 1000 and a text of 1300, dropping one new value of about 400 brings it near
    // 900 and the smaller changes stay.
    if (text.size() <= maxFileBytes_) break;
    Log::Error(
        "Preferences: \"{0}\" ({1} bytes) would take {2} past its cap of {3} bytes: the change is dropped, "
        "the old value kept",
        change.key, change.bytes, path_, maxFileBytes_);
    // A key the file already had goes back to its old value; a new key disappears.
    if (const SaveValue* old = saved_.Find(change.key)) {
      data_.Set(change.key, *old);
    } else {
      data_.Remove(change.key);
    }
    dropped = true;
    text = SaveFileFormat::Write(data_);
  }
  return dropped;
}

}  // namespace engine
