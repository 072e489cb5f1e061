/*
 * Changes integer preferences by reading the stored value, adding in 64 bits, holding the result
 * to 32 bits and writing it back. Add goes through Read and so first clears a negative balance,
 * while AddToCount keeps a negative count as it is.
 */
#include "game/common/Wallets.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"

namespace game {

std::int32_t Wallets::SaturatingAdd(std::int32_t a, std::int64_t b, bool* clamped) {
  constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
  // b is held first, so that the sum of two 64-bit values cannot overflow.
  const std::int64_t sum = static_cast<std::int64_t>(a) + std::clamp<std::int64_t>(b, low - high, high - low);
  // For a = 2147483600 and b = 100 the sum 2147483700 is held at 2147483647, and the difference
  // between the two sets the clamped flag.
  const std::int64_t held = std::clamp(sum, low, high);
  if (clamped != nullptr) *clamped = held != sum;
  return static_cast<std::int32_t>(held);
}

std::int32_t Wallets::Read(std::string_view key) {
  engine::PreferenceStore& prefs = Stores::Prefs();
  const std::int32_t balance = prefs.GetInt(key, 0);
  if (balance >= 0) return balance;
  engine::Log::Warning("Wallet \"{0}\" held {1}; taken as 0", key, balance);
  // The correction is written back, so the warning is not repeated on the next read.
  prefs.SetInt(key, 0);
  return 0;
}

std::int32_t Wallets::Add(std::string_view key, std::int64_t amount) {
  bool clamped = false;
  // A stored -5 plus 20 gives 20 here, but 15 in AddToCount. Taking more than the balance is not
  // stopped at 0, so a spender compares the price with the balance first.
  const std::int32_t balance = SaturatingAdd(Read(key), amount, &clamped);
  if (clamped) engine::Log::Warning("Wallet \"{0}\" is held at {1}: {2} more does not fit", key, balance, amount);
  Stores::Prefs().SetInt(key, balance);
  return balance;
}

std::int32_t Wallets::AddToCount(std::string_view key, std::int64_t amount) {
  engine::PreferenceStore& prefs = Stores::Prefs();
  bool clamped = false;
  const std::int32_t count = SaturatingAdd(prefs.GetInt(key, 0), amount, &clamped);
  if (clamped) engine::Log::Warning("Counter \"{0}\" is held at {1}: {2} more does not fit", key, count, amount);
  prefs.SetInt(key, count);
  return count;
}

}  // namespace game
