#pragma once
#include <cstdint>
#include <optional>
#include <string>

/// Who holds a neighborhood file open, as its lock file says.
struct LockHolder {
    std::string user;
    std::string host;
    long pid = 0;
    int64_t since = 0;  // seconds since 1970
};

/// The lock file beside a neighborhood file, named the way desktop programs name
/// theirs: ".~lock.<file name>#" in the same folder.
std::string LockFilePath(const std::string& neighborhoodPath);

/// The lock file's one line: "user,host,pid,since".
std::string LockFileText(const LockHolder& holder);
/// The holder a lock file names; nothing when it is not a lock file of ours.
std::optional<LockHolder> ParseLockFile(const std::string& text);

/// This process as a holder, now.
LockHolder ThisProcessAsHolder();

/// A holder on this machine whose process has ended left its lock behind (a crash):
/// the lock no longer means anything. Holders on other machines are never stale.
bool LockIsStale(const LockHolder& holder, const std::string& thisHost);

/// "ann on tower (process 4711) since 2026-12-11 08:15:02".
std::string LockHolderText(const LockHolder& holder);

/// The live holder of the neighborhood file's lock when it is another process; nothing
/// when the file is not locked, the lock is this process's own, or was left by a crash.
std::optional<LockHolder> LiveLockHolder(const std::string& neighborhoodPath);

/// The lock one window holds on the file it has open. Taking it writes the lock file
/// beside the neighborhood file (without replacing one a live window holds);
/// releasing it removes the lock file only while it is still this one's.
class NeighborhoodLock {
public:
    NeighborhoodLock() = default;
    ~NeighborhoodLock() { Release(); }
    NeighborhoodLock(const NeighborhoodLock&) = delete;
    NeighborhoodLock& operator=(const NeighborhoodLock&) = delete;

    enum class Result { Taken, HeldByOther, NotPossible };
    /// Takes the lock on `neighborhoodPath`, letting go of one held before. A lock
    /// left by a process that ended is taken over. HeldByOther fills `holder`;
    /// NotPossible (a read-only folder, say) means the file is open without a lock.
    Result Take(const std::string& neighborhoodPath, LockHolder* holder = nullptr);
    /// Takes the lock even though another window holds it (the user chose to open
    /// the file anyway): the lock file then names this window.
    bool TakeAnyway(const std::string& neighborhoodPath);
    void Release();

    /// The file locked, empty when none.
    const std::string& LockedFile() const { return file_; }

private:
    bool Write(const std::string& lockPath, bool replace);

    std::string file_;
    std::string lockPath_;
    std::string text_;  // what this window wrote into the lock file
};
