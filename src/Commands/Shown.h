#pragma once
// A shared world object that a button shows, with the face the button reads it through. The
// face is taken where the object is handed over, where its type is known, so the button's own
// code reads the object's current values without knowing its type; to everyone else the handle
// is the shared pointer it holds.
#include <cstddef>
#include <memory>
#include <utility>

template <class T, class Face>
class Shown {
public:
    Shown() = default;
    Shown(std::nullptr_t) {}
    template <class U>
    Shown(std::shared_ptr<U> object) : face_(object.get()), object_(std::move(object)) {}

    // The face of the very object held (null when none).
    Face* View() const { return face_; }
    const std::shared_ptr<T>& Pointer() const { return object_; }
    operator const std::shared_ptr<T>&() const { return object_; }

    T* operator->() const { return object_.get(); }
    explicit operator bool() const { return object_ != nullptr; }
    void reset() { *this = Shown(); }

    friend bool operator==(const Shown& a, const Shown& b) { return a.object_ == b.object_; }
    friend bool operator==(const Shown& a, const std::shared_ptr<T>& b) { return a.object_ == b; }
    friend bool operator==(const Shown& a, std::nullptr_t) { return a.object_ == nullptr; }

private:
    Face* face_ = nullptr;
    std::shared_ptr<T> object_;
};
