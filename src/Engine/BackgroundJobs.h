#pragma once
// Work taken off the main thread: one thread runs the queued jobs in order while there are any
// and ends when the queue is empty; the next job starts another. Any thread may add jobs.
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class BackgroundJobs {
public:
    BackgroundJobs() = default;
    ~BackgroundJobs() { Stop(); }
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    // Queues the job at the back, or at the front when it is urgent.
    void Add(std::function<void()> job, bool urgent = false);
    // True while a job waits or runs.
    bool Busy();
    // Forgets the queued jobs and waits for the one under way.
    void Stop();

private:
    void Run();

    std::mutex lock_;
    std::deque<std::function<void()>> queue_;
    std::thread thread_;
    bool running_ = false;
};

}  // namespace engine
