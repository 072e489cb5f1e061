#pragma once

#include "engine/stores/SaveValue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// The content of one save file: typed values under tags, in insertion order, plus at most
// one value without a tag (files addressed by name alone).
class SaveFileData {
 public:
  struct Entry {
    std::optional<std::string> tag;  // none: the file's untagged value
    SaveValue value;
  };

  const SaveValue* Find(const std::optional<std::string>& tag) const;
  // Replaces the value of an existing tag in place or appends a new one.
  void Set(const std::optional<std::string>& tag, SaveValue value);
  bool Remove(const std::optional<std::string>& tag);

  std::vector<std::string> Tags() const;
  const std::vector<Entry>& Entries() const { return entries_; }
  std::size_t Size() const { return entries_.size(); }
  bool operator==(const SaveFileData& other) const;

 private:
  std::optional<std::size_t> IndexOf(const std::optional<std::string>& tag) const;
  void Reindex();

  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
  std::optional<std::size_t> untagged_;
};

}  // namespace engine
