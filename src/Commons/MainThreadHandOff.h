#pragma once
// A one-slot hand-off through which another thread has the main thread do a piece of work (make
// a texture, load a packaged file, read or write a record) and waits for the result.
//
// A requester claims the slot, posts its request and waits for its own answer or gives up after
// a time-out; the main thread serves the open request once per tick. Each request carries a
// ticket: an answer reaches only the requester whose ticket it bears, so an answer that comes
// after its requester gave up is dropped instead of reaching the next one, and two requesters can
// never overwrite each other's request. The slot's state is private behind its one lock, which is
// never held while the work runs or another lock is taken.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

template <class Request, class Answer>
class MainThreadHandOff {
public:
    using Duration = std::chrono::steady_clock::duration;

    enum class Outcome {
        Answered,  // the main thread served this request; the answer is in Reply::answer
        Busy,      // another request held the slot for the whole claim wait
        TimedOut,  // no answer within the answer wait; a later answer is dropped
        Failed,    // the main thread took the request and its work failed; no answer
    };
    struct Reply {
        Outcome outcome = Outcome::Busy;
        Answer answer{};
    };

    // Requesting side (never the main thread, which would wait for itself). Waits up to claimWait
    // for the slot to be free (zero: refuses at once when it is not), then up to answerWait for
    // the answer.
    Reply Ask(Request request, Duration claimWait, Duration answerWait) {
        std::unique_lock guard(mutex_);
        if (!changed_.wait_for(guard, claimWait, [&] { return !claimed_; })) return {Outcome::Busy, Answer{}};
        claimed_ = true;
        const uint64_t ticket = ++lastTicket_;
        pending_ = std::move(request);
        pendingTicket_ = ticket;
        answer_.reset();
        changed_.notify_all();
        const bool answered = changed_.wait_for(guard, answerWait, [&] { return answer_.has_value(); });
        Reply reply;
        if (answered) {
            reply = {failed_ ? Outcome::Failed : Outcome::Answered, std::move(*answer_)};
        } else {
            reply.outcome = Outcome::TimedOut;
            ++timeOuts_;
        }
        // The slot is freed either way; a serve still working on this ticket finds it gone.
        answer_.reset();
        failed_ = false;
        pending_.reset();
        pendingTicket_ = 0;
        claimed_ = false;
        changed_.notify_all();
        return reply;
    }

    // Main thread, once per tick: carries out the open request, if any, with work(request) -> Answer.
    // A failure of the work (it throws) reaches the requester at once as Failed, apart from an
    // answer that says there is nothing. True when a request was taken.
    template <class Work>
    bool Serve(Work&& work) {
        std::optional<Request> request;
        uint64_t ticket;
        {
            std::lock_guard guard(mutex_);
            if (!pending_) return false;
            request = std::move(pending_);
            pending_.reset();
            ticket = pendingTicket_;
        }
        Answer result{};
        bool failed = false;
        try {
            result = work(std::move(*request));
        } catch (...) {
            // Not swallowed: the requester is told it failed, and reports it.
            failed = true;
        }
        std::lock_guard guard(mutex_);
        // Only the requester that still waits for this very ticket takes it.
        if (claimed_ && pendingTicket_ == ticket) {
            answer_ = std::move(result);
            failed_ = failed;
            changed_.notify_all();
        } else {
            ++lateAnswers_;
        }
        return true;
    }

    // The request waiting to be served (for failure messages); empty when none waits.
    std::optional<Request> Waiting() const {
        std::lock_guard guard(mutex_);
        return pending_;
    }
    // No requester holds the slot.
    bool Idle() const {
        std::lock_guard guard(mutex_);
        return !claimed_;
    }
    // A request has been posted and not yet taken by the main thread.
    bool HasWaiting() const {
        std::lock_guard guard(mutex_);
        return pending_.has_value();
    }
    // Requests given up for want of an answer, and answers dropped because their requester had
    // given up (diagnostics and tests).
    int TimeOuts() const {
        std::lock_guard guard(mutex_);
        return timeOuts_;
    }
    int LateAnswers() const {
        std::lock_guard guard(mutex_);
        return lateAnswers_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool claimed_ = false;
    std::optional<Request> pending_;
    uint64_t pendingTicket_ = 0;  // the ticket of the claiming requester; 0 when none
    uint64_t lastTicket_ = 0;
    std::optional<Answer> answer_;
    bool failed_ = false;  // with answer_: the work failed, answer_ is only a placeholder
    int timeOuts_ = 0;
    int lateAnswers_ = 0;
};
