/*
 * Checks that FileDescriptor is the one owner of its descriptor and closes it when it is
 * destroyed, closed by hand or overwritten by a move, with /dev/null as the file to open.
 */
#include "IOs/FileDescriptor.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <utility>

namespace {

// F_GETFD fails with EBADF when the number isn't an open descriptor; another error still counts as
// open.
bool IsOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

int OpenNull() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

TEST(FileDescriptorTest, TheHolderClosesOnceWhicheverWayItEnds) {
    int raw = OpenNull();
    ASSERT_GE(raw, 0);
    { FileDescriptor held(raw); }
    EXPECT_FALSE(IsOpen(raw)) << "closed when the holder goes";

    raw = OpenNull();
    FileDescriptor first(raw);
    FileDescriptor second(std::move(first));
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(second.get(), raw);
    EXPECT_TRUE(IsOpen(raw)) << "a move hands it over without closing it";
    EXPECT_TRUE(second.Close());
    EXPECT_FALSE(second.IsOpen());
    EXPECT_FALSE(IsOpen(raw));

    // A move onto a holder that owns one closes the one it owned.
    const int a = OpenNull();
    const int b = OpenNull();
    FileDescriptor left(a);
    FileDescriptor right(b);
    left = std::move(right);
    EXPECT_FALSE(IsOpen(a));
    EXPECT_EQ(left.get(), b);
    EXPECT_TRUE(IsOpen(b));
}

}  // namespace
