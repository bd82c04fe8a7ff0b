#pragma once
// A fixed set of worker threads and groups of tasks to wait for. A thread that waits for a group
// runs queued tasks meanwhile, so a task may itself start a group and wait (a sheet waits for its
// frames) without tying up the pool.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace bake {

class ThreadPool {
  public:
    explicit ThreadPool(int threads);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    class Group {
      public:
        explicit Group(ThreadPool& pool) : pool_(pool) {}
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

        void run(std::function<void()> task);
        /// Returns when every task has run; rethrows the first exception one of them threw.
        void wait();

      private:
        ThreadPool& pool_;
        std::mutex mutex_;
        int pending_ = 0;
        std::exception_ptr fault_;
        friend class ThreadPool;
    };

  private:
    void work();
    /// Runs one queued task if there is one.
    bool runOne(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace bake
