/*
 * Replaces the C library's disk calls in the test program, so that a test can kill a process or
 * fill the disk at a chosen call. Each replacement passes through diskCall(), which counts down to
 * the kill and then forwards to the real function. Writes are first held against the budget that
 * FullDisk sets.
 */
#include "support/disk_faults.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>

namespace {

// Zero means that no kill is planned.
int callsUntilKill = 0;
std::optional<int> writesLeft;

template <typename Result, typename... Arguments>
Result diskCall(const char* name, Arguments... arguments) {
    // With 1 the very first call is hit. SIGKILL cannot be caught, so nothing is flushed or
    // cleaned up.
    if (callsUntilKill > 0 && --callsUntilKill == 0)
        raise(SIGKILL);
    // RTLD_NEXT skips the replacement itself, which would otherwise call itself without end.
    return reinterpret_cast<Result (*)(Arguments...)>(dlsym(RTLD_NEXT, name))(arguments...);
}

}  // namespace

extern "C" {

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
    if (writesLeft && --*writesLeft < 0) {
        errno = ENOSPC;
        return -1;
    }
    return diskCall<ssize_t>("pwrite64", descriptor, bytes, count, offset);
}

int fsync(int descriptor) {
    return diskCall<int>("fsync", descriptor);
}

int fdatasync(int descriptor) {
    return diskCall<int>("fdatasync", descriptor);
}

int rename(const char* from, const char* to) noexcept {
    return diskCall<int>("rename", from, to);
}

int unlink(const char* path) noexcept {
    return diskCall<int>("unlink", path);
}

}  // extern "C"

bool killedAtDiskCall(int n, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        // A child that hangs is ended by SIGALRM, which the parent reports as a failure.
        alarm(60);
        callsUntilKill = n;
        work();
        // Leaves without the exit handlers copied from the parent, and passes failed expectations
        // on as the exit code.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || status == 0) << "the child failed by itself";
    return killed;
}

FullDisk::FullDisk(int n) {
    // FullDisk(3) leaves 2 writes: they succeed, and the third brings the count to -1 and fails.
    writesLeft = n - 1;
}

FullDisk::~FullDisk() {
    writesLeft.reset();
}

bool FullDisk::wasHit() {
    return writesLeft && *writesLeft < 0;
}
