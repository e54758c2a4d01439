#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Translate.h"

class NeighborhoodFile;

/// The folder recovery copies are kept in: $XDG_STATE_HOME/Nestrel/recovery, or
/// $HOME/.local/state/Nestrel/recovery when XDG_STATE_HOME is unset, empty or not an
/// absolute path (such a value is to be ignored). Empty when neither gives a folder.
/// Pass the two environment values (nullptr when unset).
std::string RecoveryDir(const char* xdgStateHome, const char* home);

/// Seconds between two recovery copies when the configuration store holds nothing.
inline constexpr int kDefaultAutoSaveSeconds = 60;
/// The longest interval honoured (a day), so that the timer's milliseconds stay small.
inline constexpr int kLongestAutoSaveSeconds = 24 * 60 * 60;

/// The interval the configuration store's "AutoSaveSeconds" text asks for: 0 turns
/// recovery copies off; an empty text, a text without a number or a negative number
/// gives the default (a typing mistake must not quietly switch the protection off);
/// longer than a day gives a day.
int AutoSaveSecondsFromText(std::string_view text);

/// The file a neighborhood lives in, as a full path without "." or ".." parts; empty
/// for a neighborhood that has no file yet ("Unsaved", or nothing after a failed load).
std::string NeighborhoodFilePath(const NeighborhoodFile& file, std::string_view currentFile);

/// A recovery copy to offer: changes that were never saved to the neighborhood's file.
struct RecoveryOffer {
    std::string copyPath;
    std::string neighborhoodPath;  // empty for a neighborhood that had no file
    std::string discardedPath;     // where No keeps the copy
    int64_t savedAt = 0;           // when the copy was written, seconds since 1970
    /// The neighborhood's file was written after the copy (by another window or
    /// program): the copy lacks what was saved then, the file lacks the copy's changes.
    bool fileChangedSince = false;
    int64_t fileChangedAt = 0;
};

/// Everything the writing of one recovery copy needs, held by value, so that the
/// write can run on another thread while the neighborhood goes on changing.
struct RecoveryCopyJob {
    std::string dir;
    std::string copyPath;
    std::string notePath;  // where the neighborhood's file is noted
    std::string neighborhoodPath;
    std::string bytes;
};

/// Writes a prepared copy (the folder made private, the copy through a temporary
/// file and readable by the user only, its file noted). Touches nothing but the
/// files of the job: safe on any thread. False with a reason in `error`.
bool WriteRecoveryCopyFile(const RecoveryCopyJob& job, std::string* error = nullptr);

/// A copy found in the recovery folder, whoever wrote it.
struct RecoveryCopyInfo {
    enum class Kind { Unsaved, Declined, Unreadable };
    std::string path;
    /// The file the copy's neighborhood lived in when the copy was written; empty
    /// for one that had no file, or when that is no longer known.
    std::string neighborhoodPath;
    bool sourceKnown = false;
    Kind kind = Kind::Unsaved;
    int64_t savedAt = 0;
};

/// The recovery copies of neighborhoods with unsaved changes. There is one copy per
/// neighborhood, named after the neighborhood's file and told apart from other files
/// of that name in other folders by a short digest of its full path; a neighborhood
/// that has no file yet has the one copy "Unsaved.NBD". A copy that was declined is
/// kept aside as the neighborhood's one discarded copy; a copy that could not be read
/// is kept aside under a name of its own. Nothing here ever deletes a copy the user
/// has not seen, except a copy of changes that were since saved or declined.
class RecoveryFiles {
public:
    explicit RecoveryFiles(std::string dir) : dir_(std::move(dir)) {}
    /// Lets go of the copies this run held: another run may take them over now.
    ~RecoveryFiles();
    RecoveryFiles(const RecoveryFiles&) = delete;
    RecoveryFiles& operator=(const RecoveryFiles&) = delete;

    const std::string& Dir() const { return dir_; }

    /// Where the copy of the neighborhood in `neighborhoodPath` is kept.
    std::string CopyPath(std::string_view neighborhoodPath) const;
    /// Where its declined copy is kept.
    std::string DiscardedPath(std::string_view neighborhoodPath) const;

    /// Writes the neighborhood's copy through a temporary file, creating the folder
    /// (readable by the user only) when needed. A copy already there that this run
    /// neither wrote nor took over is first kept aside as the discarded copy, so a
    /// copy from another run is never overwritten. Touches nothing of `file` but
    /// reads it. False with a reason in `error` when the copy cannot be written.
    bool WriteCopy(const NeighborhoodFile& file, std::string_view neighborhoodPath, std::string* error = nullptr);

    /// The first half of WriteCopy, for a write on another thread: where the copy of
    /// `bytes` (the neighborhood file's text) goes, with a copy of another run kept
    /// aside first. Nothing when there is no folder or no bytes (reason in `error`).
    std::optional<RecoveryCopyJob> PrepareCopy(std::string_view neighborhoodPath, std::string bytes,
                                               std::string* error = nullptr);
    /// The same without the bytes, which are made later (in a snapshot of the process).
    std::optional<RecoveryCopyJob> PrepareCopy(std::string_view neighborhoodPath, std::string* error = nullptr);

    /// Removes the neighborhood's copy: its changes were saved or declined. True when
    /// no copy is left.
    bool RemoveCopy(std::string_view neighborhoodPath);

    /// The neighborhood's copy when there is one. Copies are removed once their
    /// changes are saved, so a copy older than the file means the file was written
    /// after a crash by someone else: it is still offered, saying so.
    std::optional<RecoveryOffer> FindOffer(std::string_view neighborhoodPath) const;

    /// Every copy in the folder, newest first: those of files that were moved or
    /// renamed since are found by no neighborhood and would otherwise stay unseen.
    std::vector<RecoveryCopyInfo> ListCopies() const;

    /// The copy is what the user now works on: this run may write over it.
    void TakeOver(std::string_view neighborhoodPath);
    /// A live run (another window) holds the copy: it is never offered to this one,
    /// nor written over by it.
    bool HeldElsewhere(const std::string& copyPath) const;
    /// This run wrote or took over the copy at `copyPath`.
    bool IsOurs(const std::string& copyPath) const { return ours_.count(copyPath) > 0; }

    /// Keeps the copy aside as the neighborhood's discarded copy, replacing an older
    /// discarded copy. False when there was no copy or it could not be moved.
    bool Discard(std::string_view neighborhoodPath);

    /// Keeps a copy that could not be read aside under a name not yet taken. The name
    /// it now has, or empty when it could not be moved (it then stays where it was).
    std::string SetAsideUnreadable(std::string_view neighborhoodPath);

private:
    // The copy's file name without its ".NBD".
    std::string BaseName(std::string_view neighborhoodPath) const;

    // The copy's file name without its ".NBD" in the slot this run uses: a second
    // window on the same neighborhood writes its copy under a name of its own.
    std::string SlotBase(std::string_view neighborhoodPath) const;
    // Holds the copy for this run (a lock on a file beside it, which the system lets
    // go of when the run ends, crash or not). False when a live run holds it.
    bool Hold(const std::string& copyPath);
    void LetGo(const std::string& copyPath);

    std::string dir_;
    std::set<std::string> ours_;  // copies this run wrote or took over
    std::map<std::string, int> slots_;  // neighborhood path -> slot, when not the first
    std::map<std::string, int> held_;   // copy path -> the locked descriptor
};

/// A time as the user's clock shows it: "2026-12-11 08:15:02".
std::string LocalTimeText(int64_t secondsSince1970);

/// The question that offers a copy: it names the neighborhood's file and the time of
/// the copy, and says what No does.
std::string RecoveryQuestionText(const RecoveryOffer& offer);

/// The message about a copy that could not be read; `keptAs` is where it was kept
/// aside (empty when it could not be moved).
std::string UnreadableCopyText(const RecoveryOffer& offer, std::string_view keptAs);

/// One line of the File > Recover list: the file the copy belongs to, its kind and time.
std::string RecoveryCopyLabel(const RecoveryCopyInfo& copy);

/// The caption of the recovery question.
inline constexpr const char* kRecoverCaption = N_("Recover Unsaved Changes");
