/*
 * Keeps a one-line "user,host,pid,since" lock file beside a neighborhood file. Take creates it
 * exclusively. When one is already there, Take reads it and takes it over if it does not parse or
 * names an ended process on this host. The object remembers the locked file, the lock path and the
 * exact text it wrote. Release deletes the lock file only while its text still matches, then
 * clears all three.
 */
#include "sharing/NeighborhoodLock.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

#include "base/FileIO.h"
#include "base/Translate.h"
#include "recovery/RecoveryFiles.h"

namespace fs = std::filesystem;

namespace {

// Reads up to the next comma and moves `at` past it. At the text's end `at` becomes the size, and
// every later field reads empty.
std::string Field(const std::string& text, size_t& at) {
    const size_t end = text.find(',', at);
    std::string field = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    return field;
}

bool AllDigits(const std::string& text) {
    // At most 18 digits, so the value always fits in the 64-bit number strtoll returns.
    if (text.empty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string HostName() {
    char name[256] = {};
    // One byte is held back so the zeroed buffer stays terminated even when the name is cut short.
    if (gethostname(name, sizeof name - 1) != 0) return "localhost";
    return name;
}

std::string UserName() {
    // Falls back from the account database to $USER and then to the numeric user id, so the lock
    // always names someone.
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_name != nullptr) return pw->pw_name;
    if (const char* user = std::getenv("USER")) return user;
    return std::to_string(getuid());
}

// A comma or line end in a name would break the line: they are left out.
std::string Clean(std::string text) {
    std::erase_if(text, [](char c) { return c == ',' || c == '\n' || c == '\r'; });
    return text;
}

}  // namespace

std::string LockFilePath(const std::string& neighborhoodPath) {
    const fs::path path(neighborhoodPath);
    return (path.parent_path() / (".~lock." + path.filename().string() + "#")).string();
}

std::string LockFileText(const LockHolder& holder) {
    return Clean(holder.user) + "," + Clean(holder.host) + "," + std::to_string(holder.pid) + "," +
           std::to_string(holder.since) + "\n";
}

std::optional<LockHolder> ParseLockFile(const std::string& text) {
    // Only the first line counts. A trailing carriage return is dropped so a file with CRLF line
    // ends still parses.
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t at = 0;
    LockHolder holder;
    holder.user = Field(line, at);
    holder.host = Field(line, at);
    const std::string pid = Field(line, at);
    const std::string since = Field(line, at);
    // The position check rejects a fifth field: "ann,tower,4711,1700000000,x" gives nothing.
    if (holder.user.empty() || holder.host.empty() || !AllDigits(pid) || !AllDigits(since) || at != line.size())
        return std::nullopt;
    holder.pid = std::strtol(pid.c_str(), nullptr, 10);
    holder.since = std::strtoll(since.c_str(), nullptr, 10);
    return holder;
}

LockHolder ThisProcessAsHolder() {
    LockHolder holder;
    holder.user = UserName();
    holder.host = HostName();
    holder.pid = static_cast<long>(getpid());
    holder.since = static_cast<int64_t>(std::time(nullptr));
    return holder;
}

bool LockIsStale(const LockHolder& holder, const std::string& thisHost) {
    // Processes on another host cannot be checked from here. A pid of 0 or below would make kill
    // address a process group, not one process.
    if (holder.host != thisHost || holder.pid <= 0) return false;
    // Signal 0 only asks whether the process exists.
    return kill(static_cast<pid_t>(holder.pid), 0) != 0 && errno == ESRCH;
}

std::string LockHolderText(const LockHolder& holder) {
    // Marks are replaced by number, not position, so a translation may reorder them.
    std::string text = tr("%1 on %2 (process %3) since %4");
    const std::string values[] = {holder.user, holder.host, std::to_string(holder.pid), LocalTimeText(holder.since)};
    // Filled from the last mark to the first, so that a value holding "%2" stays as it is.
    for (int n = 4; n >= 1; --n) {
        const std::string mark = "%" + std::to_string(n);
        const size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, 2, values[n - 1]);
    }
    return text;
}

std::optional<LockHolder> LiveLockHolder(const std::string& neighborhoodPath) {
    std::string text;
    if (!ReadWholeFile(LockFilePath(neighborhoodPath), text)) return std::nullopt;
    const std::optional<LockHolder> holder = ParseLockFile(text);
    if (!holder) return std::nullopt;
    const LockHolder me = ThisProcessAsHolder();
    // This process's own lock is not reported as another holder.
    if (holder->host == me.host && holder->pid == me.pid) return std::nullopt;
    if (LockIsStale(*holder, me.host)) return std::nullopt;
    return holder;
}

// Replacing writes the file atomically over any existing one. Otherwise the file is created
// exclusively. The lock path and text are recorded only on success, which Release relies on.
bool NeighborhoodLock::Write(const std::string& lockPath, bool replace) {
    const std::string text = LockFileText(ThisProcessAsHolder());
    if (replace) {
        if (!WriteFileAtomically(lockPath, text)) return false;
    } else {
        // Made only when there is none: two windows opening the file at once cannot
        // both believe they hold it.
        const int fd = ::open(lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(fd);
        // A short write leaves a partial line, so the new file is removed rather than left as a
        // lock that does not parse.
        if (!written) {
            ::unlink(lockPath.c_str());
            return false;
        }
    }
    lockPath_ = lockPath;
    text_ = text;
    return true;
}

// Already holding this same file returns Taken without rewriting the lock.
NeighborhoodLock::Result NeighborhoodLock::Take(const std::string& neighborhoodPath, LockHolder* holder) {
    if (!file_.empty() && file_ == neighborhoodPath) return Result::Taken;
    Release();
    const std::string lockPath = LockFilePath(neighborhoodPath);
    if (Write(lockPath, false)) {
        file_ = neighborhoodPath;
        return Result::Taken;
    }
    // errno still comes from the failed exclusive open. Anything but "already exists", such as a
    // permission error, means no lock can be written.
    if (errno != EEXIST) return Result::NotPossible;
    std::string text;
    // A lock file that cannot be read or parsed falls through and is replaced.
    if (ReadWholeFile(lockPath, text)) {
        const std::optional<LockHolder> other = ParseLockFile(text);
        // A lock that names nobody, or a process that has ended, holds nothing.
        if (other && !LockIsStale(*other, ThisProcessAsHolder().host)) {
            if (holder) *holder = *other;
            return Result::HeldByOther;
        }
    }
    if (!Write(lockPath, true)) return Result::NotPossible;
    file_ = neighborhoodPath;
    return Result::Taken;
}

// Overwrites whatever lock is there. The other window's Release then sees different text and
// leaves this lock in place.
bool NeighborhoodLock::TakeAnyway(const std::string& neighborhoodPath) {
    Release();
    if (!Write(LockFilePath(neighborhoodPath), true)) return false;
    file_ = neighborhoodPath;
    return true;
}

void NeighborhoodLock::Release() {
    if (!lockPath_.empty()) {
        // Another window that opened the file anyway may have put its own lock there.
        std::string text;
        if (ReadWholeFile(lockPath_, text) && text == text_) ::unlink(lockPath_.c_str());
    }
    // The state is cleared even when the file was left for another window, so a later Take starts
    // afresh.
    file_.clear();
    lockPath_.clear();
    text_.clear();
}
