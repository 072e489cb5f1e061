/*
 * Numbers the durable writes and, at the two moments around each rename, can copy the data folder
 * and then kill the process. Reach() has to be called with BeforeRename first, since that call
 * alone advances the counter and AfterRename reuses the number.
 */
#include "engine/stores/DurableWriteFault.h"

#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

DurableWriteFault& DurableWriteFault::Current() {
  return Engine::CurrentService<DurableWriteFault>();
}

DurableWriteFault* DurableWriteFault::OfCurrentEngine() {
  return Engine::HasCurrent() ? &Current() : nullptr;
}

void DurableWriteFault::SnapshotInto(std::string dataFolder, std::string snapshotFolder) {
  dataFolder_ = std::move(dataFolder);
  snapshotFolder_ = std::move(snapshotFolder);
}

void DurableWriteFault::Reach(Moment moment) {
  // The first write gets number 1. AfterRename reads the number back, so write 3 gives "3-before"
  // and then "3-after" when no other write starts in between.
  const std::uint64_t write = moment == Moment::BeforeRename ? ++writes_ : writes_.load();
  if (!snapshotFolder_.empty()) {
    const std::filesystem::path target = std::filesystem::path(snapshotFolder_) / SnapshotName({write, moment});
    std::error_code ec;
    std::filesystem::create_directories(target, ec);
    // The recursive option alone does not overwrite, so a file already in the target is reported
    // as an error.
    if (!ec) std::filesystem::copy(dataFolder_, target, std::filesystem::copy_options::recursive, ec);
    if (ec) Log::Error("Durable writes: cannot copy {0} to {1}: {2}", dataFolder_, target.string(), ec.message());
  }
  // Tested after the copy, so the fatal moment has its snapshot too.
  if (plan_ && plan_->write == write && plan_->moment == moment) {
    // No unwinding, no flushing, no exit handlers: what a kill leaves.
    ::kill(::getpid(), SIGKILL);
    ::pause();
  }
}

std::optional<DurableWriteFault::Plan> DurableWriteFault::Parse(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  Plan plan{0, Moment::BeforeRename};
  const std::string_view number = text.substr(0, colon);
  const std::string_view moment = text.substr(colon + 1);
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), plan.write);
  // The number must fill all the text before the colon: "3x:before", ":before", "0:before" and a
  // number past 64 bits are refused.
  if (ec != std::errc() || end != number.data() + number.size() || plan.write == 0) return std::nullopt;
  if (moment == "before") {
    plan.moment = Moment::BeforeRename;
  } else if (moment == "after") {
    plan.moment = Moment::AfterRename;
  } else {
    return std::nullopt;
  }
  return plan;
}

std::string DurableWriteFault::Text(const Plan& plan) {
  return std::to_string(plan.write) + (plan.moment == Moment::BeforeRename ? ":before" : ":after");
}

// Joined with a dash where Text() uses a colon, so Parse() does not read it back.
std::string DurableWriteFault::SnapshotName(const Plan& plan) {
  return std::to_string(plan.write) + (plan.moment == Moment::BeforeRename ? "-before" : "-after");
}

}  // namespace engine
