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
#include <algorithm>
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
        auto& owned = Owned();
        if (!owned) Install(std::unique_ptr<T>(new T()));
        return *owned;
    }
    // A new instance in place of any earlier one, built from the arguments.
    // The old instance goes first, so that what it runs (a session's threads) has ended before the
    // new one is built.
    template <class... Args>
    static T& Create(Args&&... args) {
        ResetForTests();
        Install(std::unique_ptr<T>(new T(std::forward<Args>(args)...)));
        return *Owned();
    }
    static bool exists() { return Owned() != nullptr; }
    // Drops the instance (tests), so that the next use starts again.
    // The field keeps pointing at the instance while it is destroyed: threads it ends on the way
    // (a session's) may reach it through the field until then.
    static void ResetForTests() {
        Owned().reset();
        SetField(nullptr);
    }

private:
    static void Install(std::unique_ptr<T> made) {
        Owned() = std::move(made);
        SetField(Owned().get());
        List(&SingleInstance::ResetForTests);
    }
    static void SetField(T* value) {
        if constexpr (requires { T::instance = value; }) T::instance = value;
    }
    static std::unique_ptr<T>& Owned() {
        static std::unique_ptr<T> owned;
        return owned;
    }
};
