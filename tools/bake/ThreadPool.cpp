/*
 * Worker threads and threads waiting on a group take tasks from one queue through runOne, first
 * in, first out. A group counts its unfinished tasks and keeps the first exception. Where both
 * locks are held, the pool's is taken before the group's. One condition variable serves workers
 * and waiters alike.
 */
#include "bake/ThreadPool.h"

#include <algorithm>
#include <utility>

namespace bake {

ThreadPool::ThreadPool(int threads) {
    for (int i = 0; i < std::max(1, threads); ++i) {
        threads_.emplace_back([this] { work(); });
    }
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) {
        thread.join();
    }
}

// Call with the pool's lock held; it is let go while the task runs and held again on return.
bool ThreadPool::runOne(std::unique_lock<std::mutex>& lock) {
    if (queue_.empty()) {
        return false;
    }
    auto task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    task();
    lock.lock();
    return true;
}

void ThreadPool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // A stop takes effect only once the queue is empty, so tasks already queued still run.
        if (!runOne(lock) && stopping_) {
            return;
        }
    }
}

// Queued tasks point to this group, so it must outlive them.
ThreadPool::Group::~Group() {
    try {
        wait();
    } catch (...) {
        // A group left by an exception of its own has nobody to tell.
    }
}

void ThreadPool::Group::run(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        // Counted before queueing, or a quick worker could lower the count first.
        ++pending_;
    }
    {
        std::lock_guard lock(pool_.mutex_);
        pool_.queue_.push_back([this, &pool = pool_, task = std::move(task)] {
            std::exception_ptr fault;
            try {
                task();
            } catch (...) {
                fault = std::current_exception();
            }
            // The waiter checks `pending_` under the pool's lock, so once that lock is let go the
            // group may be gone: nothing of it is touched after.
            std::lock_guard poolLock(pool.mutex_);
            {
                std::lock_guard lock(mutex_);
                if (fault && !fault_) {
                    fault_ = fault;
                }
                --pending_;
            }
            pool.wake_.notify_all();
        });
    }
    pool_.wake_.notify_all();
}

void ThreadPool::Group::wait() {
    std::unique_lock lock(pool_.mutex_);
    for (;;) {
        {
            std::lock_guard own(mutex_);
            if (pending_ == 0) {
                break;
            }
        }
        if (!pool_.runOne(lock)) {
            pool_.wake_.wait(lock);
        }
    }
    lock.unlock();
    std::lock_guard own(mutex_);
    if (fault_) {
        // Cleared here, so a second wait does not throw it again.
        auto fault = std::exchange(fault_, nullptr);
        std::rethrow_exception(fault);
    }
}

}  // namespace bake
