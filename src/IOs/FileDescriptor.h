#pragma once
// An open file descriptor that is closed exactly once, on every path: by Close, which reports
// the result, or when the holder goes.
#include <unistd.h>

#include <utility>

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) noexcept : fd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Drop();
            fd = std::exchange(other.fd, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Drop(); }

    int get() const noexcept { return fd; }
    bool IsOpen() const noexcept { return fd >= 0; }
    // Closes now; false (errno set) when closing reports a failure, which for a written file may
    // mean lost data. The descriptor is released either way.
    bool Close() noexcept { return ::close(std::exchange(fd, -1)) == 0; }

private:
    void Drop() noexcept {
        if (fd >= 0) ::close(std::exchange(fd, -1));
    }

    int fd;
};
