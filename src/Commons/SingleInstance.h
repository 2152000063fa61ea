#pragma once
// The one instance of a manager, made on first use (never during static initialisation, which
// runs before the engine is up) and dropped by tests to start again.
#include <memory>

template <class T>
class SingleInstance {
public:
    static T& instance() {
        auto& owned = Owned();
        if (!owned) owned.reset(new T());
        return *owned;
    }
    static bool exists() { return Owned() != nullptr; }
    static void ResetForTests() { Owned().reset(); }

private:
    static std::unique_ptr<T>& Owned() {
        static std::unique_ptr<T> owned;
        return owned;
    }
};
