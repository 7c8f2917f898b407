#pragma once

#include <functional>

// The test program stands in for the C library's calls that change the disk: writing, syncing, renaming and
// deleting.

/// Runs `work` in a child process that is killed just before its `n`th such call, counted from 1.
/// Returns whether it was killed, rather than done before that.
bool killedAtDiskCall(int n, const std::function<void()>& work);

/// While it lives, every write from the `n`th on fails as on a full disk.
class FullDisk {
public:
    explicit FullDisk(int n);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

    static bool wasHit();
};
