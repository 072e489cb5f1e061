#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A hook for tests of crash safety, at each durable write of the current engine's stores (every
// AtomicFile::Write: the save files, the preferences, the device identifier, the downloaded
// files), just before its rename and just after it:
// - armed with a plan, it ends the process there with SIGKILL, as a kill or a power cut would;
// - given a snapshot folder, it copies the data folder there at every such moment, as
//   "<N>-before" and "<N>-after" (N from 1): what a kill at that moment would leave on disk,
//   from one run.
// Unarmed it only counts the writes.
class DurableWriteFault {
 public:
  enum class Moment { BeforeRename, AfterRename };
  struct Plan {
    std::uint64_t write;  // 1 for the first write
    Moment moment;
  };

  // The current engine's hook.
  static DurableWriteFault& Current();
  // The current engine's hook, or none while no engine runs: a store used on its own (a tool,
  // a unit test) has nothing armed.
  static DurableWriteFault* OfCurrentEngine();

  void Arm(Plan plan) { plan_ = plan; }
  void Disarm() { plan_.reset(); }
  void SnapshotInto(std::string dataFolder, std::string snapshotFolder);
  // The writes that reached their rename so far.
  std::uint64_t Writes() const { return writes_.load(); }

  // Called by each durable write: at BeforeRename it counts the write. Takes the snapshot, then
  // ends the process when the armed write and moment are reached.
  void Reach(Moment moment);

  // "N:before" or "N:after", N from 1.
  static std::optional<Plan> Parse(std::string_view text);
  static std::string Text(const Plan& plan);
  // The snapshot folder's name for a moment: "12-before".
  static std::string SnapshotName(const Plan& plan);

 private:
  std::optional<Plan> plan_;
  std::string dataFolder_;
  std::string snapshotFolder_;
  std::atomic<std::uint64_t> writes_{0};
};

}  // namespace engine
