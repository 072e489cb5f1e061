/*
 * Lends connections out through a blocking pool: Acquire waits for a free one and wraps it in a
 * Lease, whose destructor puts it back through Add and so wakes a waiting caller.
 */
#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace gameserver {

// A fixed set of connections lent to one caller at a time.
template <typename T>
class ConnectionPool {
 public:
  void Add(std::unique_ptr<T> connection) {
    std::lock_guard lock(mutex_);
    free_.push_back(std::move(connection));
    available_.notify_one();
  }

  // Holds a reference to the pool, so the pool must outlive it. Copying is deleted because a
  // connection has one holder at a time.
  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<T> connection) : pool_(pool), connection_(std::move(connection)) {}
    ~Lease() { pool_.Add(std::move(connection_)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    T& operator*() { return *connection_; }
    T* operator->() { return connection_.get(); }

   private:
    ConnectionPool& pool_;
    std::unique_ptr<T> connection_;
  };

  Lease Acquire() {
    std::unique_lock lock(mutex_);
    // The predicate covers spurious wake-ups and a connection taken by another thread first.
    available_.wait(lock, [this] { return !free_.empty(); });
    std::unique_ptr<T> connection = std::move(free_.back());
    free_.pop_back();
    return Lease(*this, std::move(connection));
  }

 private:
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<T>> free_;
};

}  // namespace gameserver
