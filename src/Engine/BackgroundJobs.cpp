#include "Engine/BackgroundJobs.h"

#include <exception>
#include <string>
#include <utility>

#include "Engine/Log.h"

namespace engine {

void BackgroundJobs::Add(std::function<void()> job, bool urgent) {
    std::lock_guard<std::mutex> guard(lock_);
    if (urgent)
        queue_.push_front(std::move(job));
    else
        queue_.push_back(std::move(job));
    if (running_) return;
    // The thread before has found the queue empty and is ending, or has ended.
    if (thread_.joinable()) thread_.join();
    running_ = true;
    thread_ = std::thread([this] { Run(); });
}

bool BackgroundJobs::Busy() {
    std::lock_guard<std::mutex> guard(lock_);
    return running_;
}

void BackgroundJobs::Stop() {
    std::thread ending;
    // Forgotten outside the lock: what a job holds may take locks of its own when it goes.
    std::deque<std::function<void()>> forgotten;
    {
        std::lock_guard<std::mutex> guard(lock_);
        forgotten.swap(queue_);
        ending = std::move(thread_);
    }
    if (ending.joinable()) ending.join();
}

void BackgroundJobs::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (queue_.empty()) {
                running_ = false;
                return;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // A failing job costs only itself.
        try {
            job();
            job = nullptr;
        } catch (const std::exception& e) {
            Log::Error(std::string("background job failed: ") + e.what());
        } catch (...) {
            Log::Error("background job failed");
        }
    }
}

}  // namespace engine
