#include "recovery/RecoveryFiles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/FileStatus.h"
#include "base/FileIO.h"
#include "base/Text.h"
#include "base/Translate.h"
#include "storage/NeighborhoodFile.h"

namespace fs = std::filesystem;

namespace {

// Long enough to recognise the neighborhood, short enough that the digest and the
// suffixes still fit a file name of 255 bytes.
constexpr size_t kLongestStem = 120;

// FNV-1a: stable from run to run and from machine to machine, which is all the
// digest needs; it only tells apart files of the same name in different folders.
uint64_t PathDigest(std::string_view path) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : path) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Cuts a name to at most `limit` bytes without splitting a UTF-8 character.
std::string CutName(std::string name, size_t limit) {
    if (name.size() <= limit) return name;
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
    return name;
}

// Puts the values in place of %1, %2, ... in one pass, so that a value holding "%2"
// (a folder may be named so) is left as it is.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t n = i + 1 < text.size() ? static_cast<size_t>(text[i + 1] - '1') : values.size();
        if (text[i] == '%' && n < values.size()) {
            out += values.begin()[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string ShownName(std::string_view neighborhoodPath) {
    return neighborhoodPath.empty() ? tr("a neighborhood that was never saved") : std::string(neighborhoodPath);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

std::string RecoveryDir(const char* xdgStateHome, const char* home) {
    if (xdgStateHome != nullptr && xdgStateHome[0] == '/') return std::string(xdgStateHome) + "/Nestrel/recovery";
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/state/Nestrel/recovery";
    return {};
}

int AutoSaveSecondsFromText(std::string_view text) {
    if (text.find_first_of("0123456789") == std::string_view::npos) return kDefaultAutoSaveSeconds;
    const int32_t seconds = AtoiLike(text);
    if (seconds < 0) return kDefaultAutoSaveSeconds;
    return seconds > kLongestAutoSaveSeconds ? kLongestAutoSaveSeconds : seconds;
}

std::string NeighborhoodFilePath(const NeighborhoodFile& file, std::string_view currentFile) {
    if (currentFile.empty() || currentFile == kUnsavedFileName) return {};
    fs::path path(file.ResolvePath(std::string(currentFile)));
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    if (ec) full = path;
    return full.lexically_normal().string();
}

std::string RecoveryFiles::BaseName(std::string_view neighborhoodPath) const {
    if (neighborhoodPath.empty()) return kUnsavedFileName;
    std::string stem = fs::path(neighborhoodPath).stem().string();
    // A hidden file's copy need not be hidden too.
    stem.erase(0, stem.find_first_not_of('.'));
    if (stem.empty()) stem = "Neighborhood";
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(PathDigest(neighborhoodPath)));
    return CutName(stem, kLongestStem) + "-" + digest;
}

std::string RecoveryFiles::SlotBase(std::string_view neighborhoodPath) const {
    const auto slot = slots_.find(std::string(neighborhoodPath));
    if (slot == slots_.end()) return BaseName(neighborhoodPath);
    return BaseName(neighborhoodPath) + "~" + std::to_string(slot->second);
}

std::string RecoveryFiles::CopyPath(std::string_view neighborhoodPath) const {
    return dir_ + "/" + SlotBase(neighborhoodPath) + ".NBD";
}

std::string RecoveryFiles::DiscardedPath(std::string_view neighborhoodPath) const {
    return dir_ + "/" + SlotBase(neighborhoodPath) + ".discarded.NBD";
}

RecoveryFiles::~RecoveryFiles() {
    for (const auto& [path, fd] : held_) ::close(fd);
}

bool RecoveryFiles::Hold(const std::string& copyPath) {
    if (held_.count(copyPath)) return true;
    const int fd = ::open((copyPath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Where no lock can be made, copies are written as they always were.
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    held_[copyPath] = fd;
    return true;
}

void RecoveryFiles::LetGo(const std::string& copyPath) {
    const auto it = held_.find(copyPath);
    if (it == held_.end()) return;
    ::close(it->second);
    held_.erase(it);
}

bool RecoveryFiles::HeldElsewhere(const std::string& copyPath) const {
    if (held_.count(copyPath)) return false;
    const int fd = ::open((copyPath + ".lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);  // lets go of the lock, when it was got
    return held;
}

bool RecoveryFiles::WriteCopy(const NeighborhoodFile& file, std::string_view neighborhoodPath, std::string* error) {
    if (file.Families() == nullptr || file.AllSims() == nullptr) {
        if (error) *error = tr("There are no families to save.");
        return false;
    }
    // The copy's bytes are the file's own text; nobody is told anything while they
    // are made (a real save tells the user what it had to change).
    NeighborhoodFile quiet = file;
    quiet.SetPrompter(nullptr);
    quiet.SetProgress({});
    std::optional<RecoveryCopyJob> job = PrepareCopy(neighborhoodPath, quiet.WriteToText(), error);
    return job && WriteRecoveryCopyFile(*job, error);
}

std::optional<RecoveryCopyJob> RecoveryFiles::PrepareCopy(std::string_view neighborhoodPath, std::string bytes,
                                                          std::string* error) {
    if (bytes.empty() && !dir_.empty()) {
        if (error) *error = tr("There are no families to save.");
        return std::nullopt;
    }
    std::optional<RecoveryCopyJob> job = PrepareCopy(neighborhoodPath, error);
    if (job) job->bytes = std::move(bytes);
    return job;
}

std::optional<RecoveryCopyJob> RecoveryFiles::PrepareCopy(std::string_view neighborhoodPath, std::string* error) {
    if (dir_.empty()) {
        if (error) *error = tr("There is no folder for recovery copies.");
        return std::nullopt;
    }
    std::string copy = CopyPath(neighborhoodPath);
    if (!ours_.count(copy)) {
        // The lock beside the copy needs the folder; the writer makes it private.
        std::error_code ec;
        if (fs::create_directories(dir_, ec)) fs::permissions(dir_, fs::perms::owner_all, ec);
        // Another window with the same neighborhood open keeps its copy up to date:
        // this one takes the first name nobody holds.
        const std::string key(neighborhoodPath);
        for (int slot = 1; slot <= 100; ++slot) {
            if (slot == 1)
                slots_.erase(key);
            else
                slots_[key] = slot;
            copy = CopyPath(neighborhoodPath);
            if (Hold(copy)) break;
        }
        // A copy there now was left by a run that ended: kept aside, never overwritten.
        if (Exists(copy)) Discard(neighborhoodPath);
    }
    ours_.insert(copy);
    RecoveryCopyJob job;
    job.dir = dir_;
    job.copyPath = copy;
    job.notePath = copy.substr(0, copy.size() - 4) + ".source";
    job.neighborhoodPath = std::string(neighborhoodPath);
    return job;
}

bool WriteRecoveryCopyFile(const RecoveryCopyJob& job, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(job.dir, ec)) {
        fs::create_directories(job.dir, ec);
        if (!fs::is_directory(job.dir, ec)) {
            if (error) *error = Fill(tr("The folder %1 cannot be made."), {job.dir});
            return false;
        }
    }
    // The copies hold the user's neighborhood: nobody else may even look into the
    // folder, also when it was made earlier with looser rights.
    if ((fs::status(job.dir, ec).permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
        fs::permissions(job.dir, fs::perms::owner_all, ec);
    if (!WriteFileAtomically(job.copyPath, job.bytes, error)) return false;
    // Readable by the user only, however open the neighborhood's own file is.
    const fs::perms userOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(job.copyPath, userOnly, ec);
    // Which file the copy belongs to, for the list of copies: the digest in the
    // copy's name cannot be turned back into a path.
    std::string known;
    if (!ReadWholeFile(job.notePath, known) || known != job.neighborhoodPath) {
        if (WriteFileAtomically(job.notePath, job.neighborhoodPath)) fs::permissions(job.notePath, userOnly, ec);
    }
    return true;
}

std::vector<RecoveryCopyInfo> RecoveryFiles::ListCopies() const {
    std::vector<RecoveryCopyInfo> copies;
    std::error_code ec;
    if (dir_.empty() || !fs::is_directory(dir_, ec)) return copies;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc) || it->path().extension() != ".NBD") continue;
        RecoveryCopyInfo info;
        info.path = it->path().string();
        if (HeldElsewhere(info.path)) continue;
        std::string base = it->path().stem().string();
        if (base.ends_with(".discarded")) {
            info.kind = RecoveryCopyInfo::Kind::Declined;
            base.erase(base.size() - 10);
        } else if (const size_t at = base.rfind(".unreadable"); at != std::string::npos) {
            info.kind = RecoveryCopyInfo::Kind::Unreadable;
            base.erase(at);
        }
        info.sourceKnown = base == kUnsavedFileName || ReadWholeFile(dir_ + "/" + base + ".source", info.neighborhoodPath);
        const fs::file_time_type written = fs::last_write_time(it->path(), fileEc);
        if (!fileEc)
            info.savedAt = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::file_clock::to_sys(written).time_since_epoch())
                               .count();
        copies.push_back(std::move(info));
    }
    std::sort(copies.begin(), copies.end(), [](const RecoveryCopyInfo& a, const RecoveryCopyInfo& b) {
        return a.savedAt != b.savedAt ? a.savedAt > b.savedAt : a.path < b.path;
    });
    return copies;
}

bool RecoveryFiles::RemoveCopy(std::string_view neighborhoodPath) {
    const std::string copy = CopyPath(neighborhoodPath);
    ours_.erase(copy);
    std::error_code ec;
    fs::remove(copy, ec);
    LetGo(copy);
    slots_.erase(std::string(neighborhoodPath));
    return !Exists(copy);
}

std::optional<RecoveryOffer> RecoveryFiles::FindOffer(std::string_view neighborhoodPath) const {
    const std::string copy = CopyPath(neighborhoodPath);
    std::error_code ec;
    if (!fs::is_regular_file(copy, ec)) return std::nullopt;
    // The copy of a window still open is that window's: it is not lost.
    if (HeldElsewhere(copy)) return std::nullopt;
    const fs::file_time_type copyTime = fs::last_write_time(copy, ec);
    if (ec) return std::nullopt;
    RecoveryOffer offer;
    if (!neighborhoodPath.empty()) {
        const fs::path own{std::string(neighborhoodPath)};
        std::error_code fileEc;
        if (fs::exists(own, fileEc)) {
            const fs::file_time_type fileTime = fs::last_write_time(own, fileEc);
            if (!fileEc && copyTime <= fileTime) {
                offer.fileChangedSince = true;
                offer.fileChangedAt = std::chrono::duration_cast<std::chrono::seconds>(
                                          std::chrono::file_clock::to_sys(fileTime).time_since_epoch())
                                          .count();
            }
        }
    }
    offer.copyPath = copy;
    offer.neighborhoodPath = std::string(neighborhoodPath);
    offer.discardedPath = DiscardedPath(neighborhoodPath);
    offer.savedAt = std::chrono::duration_cast<std::chrono::seconds>(
                        std::chrono::file_clock::to_sys(copyTime).time_since_epoch())
                        .count();
    return offer;
}

void RecoveryFiles::TakeOver(std::string_view neighborhoodPath) {
    const std::string copy = CopyPath(neighborhoodPath);
    Hold(copy);
    ours_.insert(copy);
}

bool RecoveryFiles::Discard(std::string_view neighborhoodPath) {
    const std::string copy = CopyPath(neighborhoodPath);
    ours_.erase(copy);
    std::error_code ec;
    fs::rename(copy, DiscardedPath(neighborhoodPath), ec);
    return !ec;
}

std::string RecoveryFiles::SetAsideUnreadable(std::string_view neighborhoodPath) {
    const std::string copy = CopyPath(neighborhoodPath);
    const std::string base = dir_ + "/" + SlotBase(neighborhoodPath) + ".unreadable";
    // Each unreadable copy keeps a name of its own: none of them is ever replaced.
    for (int n = 1; n <= 1000; ++n) {
        const std::string target = n == 1 ? base + ".NBD" : base + "-" + std::to_string(n) + ".NBD";
        if (Exists(target)) continue;
        std::error_code ec;
        fs::rename(copy, target, ec);
        if (ec) return {};
        ours_.erase(copy);
        return target;
    }
    return {};
}

std::string LocalTimeText(int64_t secondsSince1970) {
    const std::time_t when = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) return std::to_string(secondsSince1970);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string RecoveryQuestionText(const RecoveryOffer& offer) {
    std::string text = Fill(tr("Nestrel stopped before the changes to %1 were saved. A recovery copy of them was "
                               "written at %2."),
                            {ShownName(offer.neighborhoodPath), LocalTimeText(offer.savedAt)});
    if (offer.fileChangedSince)
        text += "\n\n" + Fill(tr("The file was changed at %1, after the copy was written. The copy does not "
                                  "hold those changes, and the file does not hold the copy's."),
                               {LocalTimeText(offer.fileChangedAt)});
    text += "\n\n" + tr("Do you want to open the recovered neighborhood? Its changes stay unsaved until you "
                         "save them.");
    text += "\n\n" + Fill(tr("No keeps the recovery copy aside as %1."), {offer.discardedPath});
    return text;
}

std::string RecoveryCopyLabel(const RecoveryCopyInfo& copy) {
    std::string label;
    if (!copy.sourceKnown)
        label = Fill(tr("unknown file (%1)"), {fs::path(copy.path).filename().string()});
    else
        label = ShownName(copy.neighborhoodPath);
    switch (copy.kind) {
        case RecoveryCopyInfo::Kind::Unsaved: break;
        case RecoveryCopyInfo::Kind::Declined: label += " " + tr("(declined)"); break;
        case RecoveryCopyInfo::Kind::Unreadable: label += " " + tr("(could not be read)"); break;
    }
    return LocalTimeText(copy.savedAt) + "  " + label;
}

std::string UnreadableCopyText(const RecoveryOffer& offer, std::string_view keptAs) {
    if (keptAs.empty())
        return Fill(tr("The recovery copy of %1 could not be read. It was left where it is: %2"),
                    {ShownName(offer.neighborhoodPath), offer.copyPath});
    return Fill(tr("The recovery copy of %1 could not be read. It was kept aside as %2"),
                {ShownName(offer.neighborhoodPath), keptAs});
}
