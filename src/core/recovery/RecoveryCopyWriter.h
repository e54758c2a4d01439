#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <sys/types.h>

#include "recovery/RecoveryFiles.h"

/// Writes recovery copies away from the window's thread, so that neither the disk's
/// pace (a copy of a large neighborhood takes a large part of a second, more on a
/// slow or failing disk) nor the making of the file's text holds up the window.
///
/// A copy is either handed over as bytes (Submit), or taken as a snapshot
/// (SubmitSnapshot): the process forks, which costs the window a few milliseconds
/// whatever the neighborhood's size, and the child makes the text from its own
/// unchanging picture of memory, writes the copy and ends. Either way a thread of
/// the writer waits for the outcome and tells it. One copy is written at a time; a
/// copy handed in while another is being written waits, and a newer one replaces
/// it while it waits, since only the latest state is worth keeping.
class RecoveryCopyWriter {
public:
    /// Told on the writer's thread when a copy was written or failed (with the reason).
    using Finished = std::function<void(const std::string& copyPath, bool written, const std::string& error)>;

    explicit RecoveryCopyWriter(Finished finished);
    /// Waits for the copy being written (a copy cut off half way would be worse than
    /// the previous one) and drops one still waiting.
    ~RecoveryCopyWriter();
    RecoveryCopyWriter(const RecoveryCopyWriter&) = delete;
    RecoveryCopyWriter& operator=(const RecoveryCopyWriter&) = delete;

    /// Writes the job's bytes.
    void Submit(RecoveryCopyJob job);
    /// Writes what `makeBytes` makes, called in a snapshot of the process taken now.
    /// `makeBytes` must only read memory (no locks, no toolkit): it runs in a child
    /// process that has just this one thread. When no snapshot can be taken, the
    /// bytes are made here and now instead. Call only when not Busy.
    void SubmitSnapshot(RecoveryCopyJob job, const std::function<std::string()>& makeBytes);
    /// Returns once nothing is being written or waiting.
    void Wait();
    /// Something is being written or waiting.
    bool Busy();

private:
    struct Pending {
        RecoveryCopyJob job;
        pid_t child = -1;    // the snapshot writing the copy, or -1: write job.bytes
        int reasonFd = -1;   // where the snapshot tells why it failed
    };
    void Run();
    void Queue(Pending pending);
    // Waits for a snapshot to end; false with its reason when it did not write the copy.
    static bool Reap(const Pending& pending, std::string* error);

    Finished finished_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Pending> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: started once everything above exists
};
