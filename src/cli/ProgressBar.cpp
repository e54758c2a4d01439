/*
 * Decides whether a bar is drawn and draws it on the stream it was given. For hands out a callback
 * that passes each report to Draw. Draw redraws the line only when the label or the whole percent
 * changes, and ends the line once done reaches total. The destructor closes a line that was left
 * open.
 */
#include "ProgressBar.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

bool ProgressBar::WantedFor(const std::string& path) {
    const char* forced = std::getenv("NESTREL_PROGRESS");
    const bool always = forced != nullptr && std::strcmp(forced, "always") == 0;
    if (!always && ::isatty(STDERR_FILENO) != 1) return false;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return !ec && size >= kMinBytes;
}

ProgressBar::~ProgressBar() {
    // A step that failed part way leaves its line open: the message that follows
    // starts on a line of its own.
    if (open_) std::fputc('\n', out_);
}

ProgressFn ProgressBar::For(const char* label) {
    if (!out_) return {};
    return [this, label](uint64_t done, uint64_t total) {
        Draw(label, done, total);
        return true;
    };
}

void ProgressBar::Draw(const char* label, uint64_t done, uint64_t total) {
    if (!out_) return;
    // A total of zero counts as finished, at 100 %. Otherwise the percent is rounded down: 3 of 8
    // gives 37.
    const int percent = total == 0 ? 100 : static_cast<int>(done * 100 / total);
    // Labels are compared as pointers, so the same text passed from two different places counts as
    // a new step.
    if (label == lastLabel_ && percent == lastPercent_) return;
    // A new step that arrives while the last line lacks its line feed starts on a fresh line.
    if (label != lastLabel_ && open_) std::fputc('\n', out_);
    lastLabel_ = label;
    lastPercent_ = percent;
    constexpr int kWidth = 30;
    const int filled = percent * kWidth / 100;
    char bar[kWidth + 1];
    for (int i = 0; i < kWidth; ++i) bar[i] = i < filled ? '#' : '.';
    bar[kWidth] = '\0';
    std::fprintf(out_, "\r%-8s [%s] %3d%%", label, bar, percent);
    open_ = done < total;
    if (!open_) std::fputc('\n', out_);
    std::fflush(out_);
}
