#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/Progress.h"

/// A bar on standard error for the commands that read or write large files:
///   reading  [##########..........]  50%
/// drawn over itself with a carriage return and ended with a line feed at 100 %.
/// It is drawn only when standard error is a terminal and the file is large, so
/// pipes, logs and scripts see nothing extra.
class ProgressBar {
public:
    /// Files from this size on get a bar.
    static constexpr uint64_t kMinBytes = uint64_t{4} << 20;

    /// Whether a bar is wanted for the file at `path`: standard error is a
    /// terminal (or NESTREL_PROGRESS=always, for tests) and the file is large.
    static bool WantedFor(const std::string& path);

    /// `out` null: a bar that draws nothing.
    explicit ProgressBar(std::FILE* out) : out_(out) {}
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    /// The receiver for one step of the command ("reading", "writing"...); valid
    /// while the bar lives. Empty when the bar draws nothing.
    ProgressFn For(const char* label);
    void Draw(const char* label, uint64_t done, uint64_t total);

private:
    std::FILE* out_;
    int lastPercent_ = -1;
    const char* lastLabel_ = nullptr;
    bool open_ = false;  // a line without its line feed yet
};
