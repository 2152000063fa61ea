#pragma once
// The one mechanism behind every single instance of the game. An instance is made on first use
// (`instance()`, for managers that need nothing to be built) or by `Create` in `Main.Init`'s order
// (for those built from others), never during static initialisation, which runs before the engine
// is up. A class whose code reads a pointer field `instance` (the screen manager, the server
// manager, the canvas, the sound manager) declares it, and this mechanism keeps it set to the
// instance it owns, or null.
//
// Every instance made is listed, so that `SingleInstances::ResetAllForTests` drops them all (the
// last made first) for the game's one reset between tests.
//
// Making is safe from any thread: the first use on two threads at once makes one instance, and
// both get it (the data-table thread reaches the managers through `instance()`). Each class has
// its own making lock, held while its instance is built and installed; an instance is never
// destroyed under it, so what a dying instance's threads look up cannot wait for it.
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class SingleInstances {
public:
    // Drops every instance made so far, the last made first.
    static void ResetAllForTests() {
        std::vector<void (*)()> resets;
        {
            std::lock_guard guard(Lock());
            resets = Resets();
        }
        for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
    }

protected:
    // Lists a reset once; the order of first listing is the order of making.
    static void List(void (*reset)()) {
        std::lock_guard guard(Lock());
        auto& resets = Resets();
        if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
    }

private:
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
    static std::vector<void (*)()>& Resets() {
        static std::vector<void (*)()> resets;
        return resets;
    }
};

template <class T>
class SingleInstance : public SingleInstances {
public:
    // The one instance, made on first use.
    static T& instance() {
        if (T* made = Current().load(std::memory_order_acquire)) return *made;
        std::lock_guard guard(MakingLock());
        if (!Owned()) Install(std::unique_ptr<T>(new T()));
        return *Owned();
    }
    // A new instance in place of any earlier one, built from the arguments.
    // The old instance goes first, so that what it runs (a session's threads) has ended before the
    // new one is built.
    template <class... Args>
    static T& Create(Args&&... args) {
        ResetForTests();
        std::lock_guard guard(MakingLock());
        Install(std::unique_ptr<T>(new T(std::forward<Args>(args)...)));
        return *Owned();
    }
    static bool exists() { return Current().load(std::memory_order_acquire) != nullptr; }
    // Drops the instance (tests), so that the next use starts again.
    // The field and instance() keep reaching the instance while it is destroyed: threads it ends on
    // the way (a session's) may use it until then.
    static void ResetForTests() {
        std::unique_ptr<T> old;
        {
            std::lock_guard guard(MakingLock());
            old = std::move(Owned());
        }
        old.reset();
        Current().store(nullptr, std::memory_order_release);
        SetField(nullptr);
    }

private:
    // Caller holds MakingLock().
    static void Install(std::unique_ptr<T> made) {
        Owned() = std::move(made);
        SetField(Owned().get());
        Current().store(Owned().get(), std::memory_order_release);
        List(&SingleInstance::ResetForTests);
    }
    static std::mutex& MakingLock() {
        static std::mutex lock;
        return lock;
    }
    // The instance in use, read without the making lock.
    static std::atomic<T*>& Current() {
        static std::atomic<T*> current{nullptr};
        return current;
    }
    static void SetField(T* value) {
        if constexpr (requires { T::instance = value; }) T::instance = value;
    }
    static std::unique_ptr<T>& Owned() {
        static std::unique_ptr<T> owned;
        return owned;
    }
};
