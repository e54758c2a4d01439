#include "base/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<bool(WriteStep)>& WriteHook() {
    static std::function<bool(WriteStep)> hook;
    return hook;
}

std::function<bool(ReadStep)>& ReadHook() {
    static std::function<bool(ReadStep)> hook;
    return hook;
}

bool Injected(WriteStep step) {
    const auto& hook = WriteHook();
    if (hook && hook(step)) {
        errno = ENOSPC;
        return true;
    }
    return false;
}

bool Injected(ReadStep step) {
    const auto& hook = ReadHook();
    if (hook && hook(step)) {
        errno = EIO;
        return true;
    }
    return false;
}

}  // namespace

void SetWriteFaultHook(std::function<bool(WriteStep)> hook) { WriteHook() = std::move(hook); }

void SetReadFaultHook(std::function<bool(ReadStep)> hook) { ReadHook() = std::move(hook); }

// ---- reading ----------------------------------------------------------------

InputFile::~InputFile() { Close(); }

namespace {

std::string SizeLimitText() { return std::to_string(kMaxReadFileBytes >> 30) + " GiB"; }

}  // namespace

bool InputFile::Refuse(std::string why) {
    Close();
    error_ = std::move(why);
    return false;
}

bool InputFile::Open(const std::string& path) {
    Close();
    path_ = path;
    error_.clear();
    read_ = 0;
    if (Injected(ReadStep::Open)) return Refuse("cannot read " + path + ": " + std::strerror(errno));
    // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Refuse("cannot read " + path + ": " + std::strerror(errno));
    fd_ = fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Refuse("cannot read " + path + ": " + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return Refuse(path + " is a folder, not a file");
    if (!S_ISREG(st.st_mode))
        return Refuse(path + " is not a regular file (a pipe, a device or a socket); only files are read");
    if (static_cast<uint64_t>(st.st_size) > kMaxReadFileBytes)
        return Refuse(path + " is larger than " + SizeLimitText() + ", more than any neighborhood or data file; it was not read");
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    sizeHint_ = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
    return true;
}

int64_t InputFile::Read(char* into, size_t size) {
    if (fd_ < 0) return -1;
    for (;;) {
        if (Injected(ReadStep::Read)) break;
        ssize_t n = ::read(fd_, into, size);
        if (n >= 0) {
            read_ += static_cast<uint64_t>(n);
            // A file that grows while it is read is held to the same limit.
            if (read_ > kMaxReadFileBytes) {
                Refuse(path_ + " is larger than " + SizeLimitText() +
                       ", more than any neighborhood or data file; it was not read");
                errno = EFBIG;
                return -1;
            }
            return n;
        }
        if (errno != EINTR) break;
    }
    int saved = errno;
    Refuse("cannot read " + path_ + ": " + std::strerror(saved));
    errno = saved;
    return -1;
}

void InputFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool ReadWholeFile(const std::string& path, std::string& out, std::string* error) {
    out.clear();
    InputFile file;
    if (!file.Open(path)) {
        if (error) *error = file.Error();
        return false;
    }
    // Read straight into the string: room for the size the file had when it
    // was opened, grown if it has become longer since.
    // Once the expected size is in, a small read checks for the end before
    // the string is grown.
    size_t size = 0;
    out.resize(static_cast<size_t>(file.SizeHint()));
    char probe[1 << 12];
    for (;;) {
        const bool full = size == out.size();
        int64_t n = full ? file.Read(probe, sizeof probe) : file.Read(out.data() + size, out.size() - size);
        if (n == 0) break;
        if (n < 0) {
            out.clear();
            out.shrink_to_fit();
            if (error) *error = file.Error();
            return false;
        }
        if (full) {
            out.resize(std::max(out.size() * 2, size_t{1} << 16));
            std::memcpy(out.data() + size, probe, static_cast<size_t>(n));
        }
        size += static_cast<size_t>(n);
    }
    out.resize(size);
    return true;
}

// ---- writing ----------------------------------------------------------------

namespace {

constexpr const char* kTempSuffix = ".nestrel-tmp";
constexpr size_t kRandomChars = 6;

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path really names: symbolic links are followed (a dangling one to
// where it points, so that the save creates that file). Empty, with errno set,
// for a loop of links.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 0) + 256, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0) return path;
        link.resize(static_cast<size_t>(n));
        path = (!link.empty() && link[0] == '/') ? link : FolderOf(path) + "/" + link;
    }
    errno = ELOOP;
    return {};
}

std::string RandomChars() {
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::random_device device;
    std::string out(kRandomChars, 'x');
    for (char& c : out) c = kChars[device() % (sizeof kChars - 1)];
    return out;
}

// ".<name>.XXXXXX.nestrel-tmp" in the target's folder.
std::string HiddenTempName(const std::string& target, const std::string& random) {
    return FolderOf(target) + "/." + NameOf(target) + "." + random + kTempSuffix;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Whether `entry` is a temporary file that a save of `name` made: exactly
// ".<name>.XXXXXX.nestrel-tmp" with six letters or digits. Anything else, however
// temporary it looks, belongs to the user.
bool IsTemporaryOf(std::string_view entry, const std::string& name) {
    const std::string hidden = "." + name + ".";
    if (entry.size() != hidden.size() + kRandomChars + std::strlen(kTempSuffix)) return false;
    if (entry.substr(0, hidden.size()) != hidden || !EndsWith(entry, kTempSuffix)) return false;
    const std::string_view random = entry.substr(hidden.size(), kRandomChars);
    return std::all_of(random.begin(), random.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

std::string UserName(uid_t uid) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found) return found->pw_name;
    return std::to_string(uid);
}

std::string GroupName(gid_t gid) {
    struct group entry {};
    struct group* found = nullptr;
    char buffer[4096];
    if (::getgrgid_r(gid, &entry, buffer, sizeof buffer, &found) == 0 && found) return found->gr_name;
    return std::to_string(gid);
}

std::string Reason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "the disk is full";
        case EROFS: return "the disk is read-only";
        case EACCES:
        case EPERM: return "permission denied";
        default: return std::strerror(error);
    }
}

}  // namespace

const char* AtomicFileWriter::TempSuffix() { return kTempSuffix; }

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

bool AtomicFileWriter::Fail(const std::string& what) {
    int saved = errno;
    error_ = what + ": " + Reason(saved);
    Abandon();
    errno = saved;
    return false;
}

void AtomicFileWriter::Abandon() {
    // An unnamed file vanishes with its descriptor; a named one is removed.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

bool AtomicFileWriter::Open(const std::string& path) {
    Abandon();
    error_.clear();
    path_ = path;
    notice_.clear();
    if (Injected(WriteStep::Open)) return Fail("cannot create " + path);
    target_ = FollowLinks(path);
    if (target_.empty()) return Fail("cannot follow the links of " + path);

    struct stat st {};
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return Fail("cannot write " + path);
    }
    // Replacing by rename needs only the folder's permission, so the file's own is
    // asked for here: a file the user may not write is not silently replaced.
    if (exists) {
        if (Injected(WriteStep::Access)) {
            errno = EACCES;
            return Fail("cannot write " + path);
        }
        if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return Fail("cannot write " + path);
    }
    mode_t mode;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    const std::string folder = FolderOf(target_);
    int fd = -1;
    bool folderRefuses = Injected(WriteStep::FolderTemp);
    if (folderRefuses) errno = EACCES;
    // The temporary file sits in the target's folder so that the final rename stays
    // on one file system and is atomic. Unnamed first: a crash then leaves nothing.
    if (!folderRefuses && !Injected(WriteStep::Unnamed)) {
        fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0) {
            kind_ = Kind::Unnamed;
        } else {
            folderRefuses = errno == EACCES || errno == EPERM || errno == EROFS;
        }
    }
    if (fd < 0 && !folderRefuses) {
        std::string temp = HiddenTempName(target_, "XXXXXX");
        fd = ::mkstemps(temp.data(), static_cast<int>(std::strlen(kTempSuffix)));
        if (fd >= 0) {
            kind_ = Kind::Named;
            temp_ = std::move(temp);
        } else {
            folderRefuses = errno == EACCES || errno == EPERM || errno == EROFS;
        }
    }
    if (fd < 0 && folderRefuses) {
        // Writing the file in place would put the only good copy at the mercy of a
        // full disk or a killed program: the user saves it elsewhere instead.
        const int saved = errno;
        Abandon();
        error_ = "cannot save " + path + ": its folder " + folder + " allows no new file (" + Reason(saved) +
                 "), and a safe save needs one beside it; the file was left as it was";
        errno = saved;
        return false;
    }
    if (fd < 0) return Fail("cannot create a temporary file beside " + path);
    fd_ = fd;
    if (exists)
        KeepOwnerAndMode(st, mode);
    else
        ::fchmod(fd_, mode);  // new files get 0666 & ~umask
    return true;
}

void AtomicFileWriter::KeepOwnerAndMode(const struct stat& old, mode_t mode) {
    // The rename gives the target the temporary file's inode, so whatever should stay
    // of the old file goes to the temporary one. Changing the owner needs privileges;
    // the group only membership of it. The mode comes after: a change of owner clears
    // the set-id bits.
    const bool ownerRefused = Injected(WriteStep::Owner);
    if (ownerRefused || ::fchown(fd_, old.st_uid, old.st_gid) != 0) {
        if (ownerRefused) errno = EPERM;
        if (::fchown(fd_, static_cast<uid_t>(-1), old.st_gid) != 0) { /* said below */ }
    }
    ::fchmod(fd_, mode);
    struct stat now {};
    if (::fstat(fd_, &now) != 0) return;
    const bool ownerKept = now.st_uid == old.st_uid;
    const bool groupKept = now.st_gid == old.st_gid;
    if (ownerKept && groupKept) return;
    notice_ = path_ + " now belongs to user " + UserName(now.st_uid) + " and group " + GroupName(now.st_gid) +
              " instead of user " + UserName(old.st_uid) + " and group " + GroupName(old.st_gid) +
              ": the system does not allow this program to keep them";
}

bool AtomicFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0) {
        if (error_.empty()) error_ = "cannot write " + path_ + ": the file is not open";
        return false;
    }
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        if (Injected(WriteStep::Write)) return Fail("cannot write " + path_);
        ssize_t n = ::write(fd_, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail("cannot write " + path_);
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool AtomicFileWriter::LinkUnnamed() {
    // Linking through /proc names the open file without extra privileges.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temp = HiddenTempName(target_, RandomChars());
        if (Injected(WriteStep::Link)) return false;
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp_ = std::move(temp);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool AtomicFileWriter::Commit() {
    if (fd_ < 0) {
        if (error_.empty()) error_ = "cannot write " + path_ + ": the file is not open";
        return false;
    }
    if (Injected(WriteStep::Sync) || ::fsync(fd_) != 0) return Fail("cannot flush " + path_);
    if (kind_ == Kind::Unnamed && !LinkUnnamed()) return Fail("cannot name the new file beside " + path_);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Fail("cannot close " + path_);
    if (Injected(WriteStep::Rename) || ::rename(temp_.c_str(), target_.c_str()) != 0)
        return Fail("cannot replace " + path_);
    temp_.clear();
    // The rename itself reaches the disk with the folder.
    int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    RemoveStaleTemporaries();
    return true;
}

void AtomicFileWriter::RemoveStaleTemporaries() const {
    // Saves of this file that were killed before their rename left these behind.
    DIR* folder = ::opendir(FolderOf(target_).c_str());
    if (folder == nullptr) return;
    const std::string name = NameOf(target_);
    while (const dirent* entry = ::readdir(folder)) {
        if (IsTemporaryOf(entry->d_name, name)) ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string* error) {
    AtomicFileWriter writer;
    if (writer.Open(path) && writer.Write(contents) && writer.Commit()) return true;
    if (error) *error = writer.Error();
    return false;
}

std::string ReportFileName(const std::string& chosen) {
    if (chosen.empty()) return chosen;
    const size_t slash = chosen.find_last_of('/');
    const std::string base = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    // A leading dot names a hidden file, not an extension.
    const size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && dot > 0 && dot + 1 < base.size()) return chosen;
    if (!base.empty() && base.back() == '.') return chosen + "txt";
    return chosen + ".txt";
}
