#pragma once
#include <cstdint>
#include <functional>

/// Told how far a long piece of work has got: `done` out of `total` units (bytes
/// read, Sims written, records exported...). Answering false asks the work to
/// stop; only reads honour it, since a write is either finished or not begun.
using ProgressFn = std::function<bool(uint64_t done, uint64_t total)>;

/// Hands progress to a ProgressFn at a sensible pace for the work that calls it:
/// a report only when the work has moved on by a step (1 % of the total, but at
/// least `minStep` units), so that asking after every unit costs a comparison.
/// `done` never goes backwards, it reaches `total` only through Finish, and
/// Finish reports once, so the receiver sees the end exactly once and only when
/// the work succeeded.
class ProgressReporter {
public:
    ProgressReporter() = default;
    /// `fn` may be null or empty: then nothing is reported and nothing is asked.
    ProgressReporter(const ProgressFn* fn, uint64_t total, uint64_t minStep = 1) { Start(fn, total, minStep); }

    void Start(const ProgressFn* fn, uint64_t total, uint64_t minStep = 1) {
        fn_ = fn && *fn ? fn : nullptr;
        minStep_ = minStep > 0 ? minStep : 1;
        SetTotal(total);
        next_ = 0;
        last_ = 0;
        reported_ = false;
        stopped_ = false;
        finished_ = false;
    }

    /// For work that learns its size once it has begun (a file opened).
    void SetTotal(uint64_t total) {
        total_ = total;
        const uint64_t percent = total / 100 + (total % 100 != 0);
        step_ = percent > minStep_ ? percent : minStep_;
    }

    bool Active() const { return fn_ != nullptr; }
    uint64_t Total() const { return total_; }

    /// The work has done `done` units. False once the receiver asked to stop.
    bool Update(uint64_t done) {
        if (!fn_ || done < next_) return !stopped_;
        return Report(done);
    }
    /// Like Update, but reports whatever the step (at the start of a phase).
    bool Report(uint64_t done) {
        if (!fn_ || stopped_ || finished_) return !stopped_;
        // The end belongs to Finish; a count past it (a file that grew while it was
        // read) stays just short of it.
        if (done >= total_) done = total_ > 0 ? total_ - 1 : 0;
        if (done < last_) done = last_;
        if (reported_ && done == last_) return true;
        last_ = done;
        next_ = done + step_;
        reported_ = true;
        if (!(*fn_)(done, total_)) stopped_ = true;
        return !stopped_;
    }
    /// The work is complete: reports `total` out of `total`, once.
    void Finish() {
        if (!fn_ || finished_) return;
        finished_ = true;
        last_ = total_;
        (*fn_)(total_, total_);
    }
    /// Whether the receiver asked to stop.
    bool Stopped() const { return stopped_; }

private:
    const ProgressFn* fn_ = nullptr;
    uint64_t total_ = 0;
    uint64_t step_ = 1;
    uint64_t minStep_ = 1;
    uint64_t next_ = 0;
    uint64_t last_ = 0;
    bool reported_ = false;
    bool stopped_ = false;
    bool finished_ = false;
};
