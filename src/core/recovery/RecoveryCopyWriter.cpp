/*
 * A single worker thread runs one waiting slot. Submit and SubmitSnapshot fill waiting_ through
 * Queue, which replaces and reaps an older entry. Run takes the entry under the mutex, then writes
 * its bytes or waits for its forked child, and reports through finished_. Wait and Busy read
 * writing_ and waiting_ under the same mutex.
 */
#include "recovery/RecoveryCopyWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Translate.h"

RecoveryCopyWriter::RecoveryCopyWriter(Finished finished)
    : finished_(std::move(finished)), thread_([this] { Run(); }) {}

RecoveryCopyWriter::~RecoveryCopyWriter() {
    std::optional<Pending> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        // Both steps happen under the lock, so Run either stops or finds the slot already empty.
        dropped.swap(waiting_);
    }
    wake_.notify_all();
    thread_.join();
    // A snapshot already started is let finish: its copy is as good as any.
    if (dropped && dropped->child > 0) Reap(*dropped, nullptr);
}

void RecoveryCopyWriter::Queue(Pending pending) {
    std::optional<Pending> replaced;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        replaced.swap(waiting_);
        waiting_ = std::move(pending);
    }
    wake_.notify_all();
    // Reaping happens after the lock is released, because it blocks until the replaced child ends.
    if (replaced && replaced->child > 0) Reap(*replaced, nullptr);
}

void RecoveryCopyWriter::Submit(RecoveryCopyJob job) { Queue(Pending{std::move(job), -1, -1}); }

void RecoveryCopyWriter::SubmitSnapshot(RecoveryCopyJob job, const std::function<std::string()>& makeBytes) {
    int reason[2];
    if (::pipe2(reason, O_CLOEXEC) == 0) {
        const pid_t child = ::fork();
        if (child == 0) {
            // The snapshot: only this thread lives on, and nothing here may wait for
            // the others. Texts stay untranslated rather than ask the toolkit.
            ::close(reason[0]);
            SetTranslateHook({});
            job.bytes = makeBytes();
            std::string error;
            const bool written = WriteRecoveryCopyFile(job, &error);
            if (!written && ::write(reason[1], error.data(), error.size()) < 0) error.clear();
            ::_exit(written ? 0 : 1);
        }
        ::close(reason[1]);
        if (child > 0) {
            Queue(Pending{std::move(job), child, reason[0]});
            return;
        }
        ::close(reason[0]);
    }
    // No snapshot (no memory for one, say): the bytes are made now, written as usual.
    job.bytes = makeBytes();
    Submit(std::move(job));
}

bool RecoveryCopyWriter::Reap(const Pending& pending, std::string* error) {
    std::string reason;
    char buffer[512];
    for (;;) {
        const ssize_t got = ::read(pending.reasonFd, buffer, sizeof buffer);
        if (got > 0) {
            // Reading goes on to end of file, but reason stops growing past 4096 bytes; one chunk
            // can push it to 4607.
            if (reason.size() < 4096) reason.append(buffer, static_cast<size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pending.reasonFd);
    int status = 0;
    while (::waitpid(pending.child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child that was killed by a signal, or that exited with a nonzero status, counts as not
    // written.
    const bool written = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!written && error) *error = reason.empty() ? tr("The recovery copy could not be written.") : reason;
    return written;
}

void RecoveryCopyWriter::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !writing_ && !waiting_; });
}

bool RecoveryCopyWriter::Busy() {
    std::lock_guard<std::mutex> lock(mutex_);
    return writing_ || waiting_.has_value();
}

void RecoveryCopyWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
        if (stopping_) break;
        Pending pending = std::move(*waiting_);
        waiting_.reset();
        // writing_ is set before the unlock, so Busy and Wait still see work after the slot has
        // been emptied.
        writing_ = true;
        lock.unlock();
        std::string error;
        // Submit stores -1 as the child, which selects a direct write of the bytes.
        const bool written = pending.child > 0 ? Reap(pending, &error) : WriteRecoveryCopyFile(pending.job, &error);
        // The callback runs with the lock released, so Queue is not blocked while it runs.
        if (finished_) finished_(pending.job.copyPath, written, error);
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
    // After a stop, waiters in Wait are woken with writing_ false.
    writing_ = false;
    idle_.notify_all();
}
