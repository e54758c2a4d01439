// Recovery copies of unsaved changes: where they live, how they are named, which one is
// offered, and what keeps a copy from ever being lost.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "recovery/RecoveryFiles.h"
#include "storage/NeighborhoodFixture.h"

namespace fs = std::filesystem;

namespace {

// An absolute state-home value is used directly. An unset, empty or relative one falls back to
// home/.local/state. Without a usable home the result is "", meaning there is no recovery folder.
TEST(RecoveryDirTest, StateHomeThenHome) {
    struct Case {
        const char* stateHome;
        const char* home;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"/state", "/home/ann", "/state/Nestrel/recovery"},
        {nullptr, "/home/ann", "/home/ann/.local/state/Nestrel/recovery"},
        {"", "/home/ann", "/home/ann/.local/state/Nestrel/recovery"},
        // A relative value is to be ignored: it would depend on the working folder.
        {"state", "/home/ann", "/home/ann/.local/state/Nestrel/recovery"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecoveryDir(c.stateHome, c.home), c.expected)
            << (c.stateHome ? c.stateHome : "(unset)") << " / " << (c.home ? c.home : "(unset)");
}

// Empty, non-numeric and negative text falls back to 60. A leading blank is skipped, digits
// followed by other text keep their number, 0 is kept, and large values are capped at 86400, one
// day.
TEST(AutoSaveIntervalTest, StoredTextToSeconds) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 60},   {"60", 60},   {"1", 1},     {" 30", 30},   {"0", 0},
        {"abc", 60}, {"-5", 60},  {"45s", 45},  {"999999", 86400},
    };
    for (const auto& [text, seconds] : cases) EXPECT_EQ(AutoSaveSecondsFromText(text), seconds) << '"' << text << '"';
}

TEST(NeighborhoodFilePathTest, TheFileTheNeighborhoodLivesIn) {
    Hood h("/inst");
    // "Unsaved" and "" name no file at all.
    EXPECT_EQ(NeighborhoodFilePath(h.file, "Unsaved"), "");
    EXPECT_EQ(NeighborhoodFilePath(h.file, ""), "");
    // A bare name goes under the install folder's Saved folder with .NBD added, while a path is
    // normalised lexically.
    EXPECT_EQ(NeighborhoodFilePath(h.file, "DefaultSims"), "/inst/Saved/DefaultSims.NBD");
    EXPECT_EQ(NeighborhoodFilePath(h.file, "/a/../b/./Mine.NBD"), "/b/Mine.NBD");
}

class RecoveryFilesTest : public TempDirTest {
protected:
    // The neighborhood file is pointed at the temporary folder and given one family with one sim,
    // so there is something to write.
    void SetUp() override {
        TempDirTest::SetUp();
        h.file.SetInstallDir(dir.string());
        lee = h.AddFamily("Lee");
        h.AddSim(lee, "Ann");
        // This is where Write("DefaultSims") puts the file, as the later tests compare it after
        // writing.
        own = (dir / "Saved/DefaultSims.NBD").string();
    }
    std::string Recovery() const { return (dir / "state/Nestrel/recovery").string(); }
    static void SetAge(const std::string& path, std::chrono::seconds ago) {
        // The modification time is moved back, which sets the order of copies and their age
        // against the neighborhood's file.
        fs::last_write_time(path, fs::file_time_type::clock::now() - ago);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // The copies; the notes of which file they belong to and their locks lie beside them.
        for (const auto& e : fs::directory_iterator(Recovery()))
            if (e.path().extension() == ".NBD") names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    Hood h;
    Family* lee = nullptr;
    std::string own;
};

TEST_F(RecoveryFilesTest, OneCopyPerNeighborhoodNamedAfterItsFile) {
    RecoveryFiles files(Recovery());
    // A copy's path is the recovery folder plus the file's own name, a dash and a tail that tells
    // folders apart, then .NBD.
    const std::string here = files.CopyPath("/one/DefaultSims.NBD");
    const std::string there = files.CopyPath("/two/DefaultSims.NBD");
    EXPECT_NE(here, there) << "two files of the same name in different folders";
    EXPECT_EQ(here, files.CopyPath("/one/DefaultSims.NBD")) << "the same file, the same copy";
    // A fresh instance gives the same path as long as no other instance has written that copy.
    EXPECT_EQ(RecoveryFiles(Recovery()).CopyPath("/one/DefaultSims.NBD"), here) << "and in the next run";
    for (const std::string& copy : {here, there}) {
        EXPECT_EQ(fs::path(copy).parent_path().string(), Recovery());
        const std::string name = fs::path(copy).filename().string();
        EXPECT_EQ(name.rfind("DefaultSims-", 0), 0u) << name;
        EXPECT_EQ(fs::path(copy).extension(), ".NBD") << name;
    }
    // A neighborhood with no file maps to Unsaved.NBD, and a real file named Unsaved gets a
    // different name.
    EXPECT_EQ(files.CopyPath(""), Recovery() + "/Unsaved.NBD");
    EXPECT_NE(files.CopyPath("/x/Unsaved.NBD"), files.CopyPath("")) << "a file really named Unsaved";
    EXPECT_NE(files.DiscardedPath("/one/DefaultSims.NBD"), here);
}

TEST_F(RecoveryFilesTest, LongNamesStillMakeFileNames) {
    RecoveryFiles files(Recovery());
    std::string longName;
    // The 200-byte stem forces the name to be cut.
    for (int i = 0; i < 100; ++i) longName += "\xC3\xA9";  // 200 bytes of "é"
    const std::string copy = files.CopyPath("/x/" + longName + ".NBD");
    const std::string discarded = fs::path(files.DiscardedPath("/x/" + longName + ".NBD")).filename().string();
    // There must be room for the discarded name plus the longest set-aside suffix within the
    // common 255-byte limit on a file name.
    EXPECT_LE(discarded.size() + std::string(".unreadable-1000").size(), 255u);
    const std::string name = fs::path(copy).filename().string();
    const size_t dash = name.rfind('-');
    ASSERT_NE(dash, std::string::npos);
    // Each character here is two bytes, so an even dash position means only whole characters were
    // kept.
    EXPECT_EQ(dash % 2, 0u) << "cut between two characters, not inside one";
    // The leading dot is dropped, so the copy of a hidden file is not hidden itself.
    EXPECT_EQ(fs::path(files.CopyPath("/x/.hidden.NBD")).filename().string().front(), 'h');
}

TEST_F(RecoveryFilesTest, TheCopyHoldsTheNeighborhoodAndTouchesNothingElse) {
    ASSERT_TRUE(h.file.Write("DefaultSims"));
    const std::string saved = Slurp(own);
    h.file.SetCurrentFileName("DefaultSims");
    h.file.SetBackupFileName("Spare");
    // Bob is added after the save, so the copy differs from the saved file.
    h.AddSim(lee, "Bob");
    // A family the file cannot name: a real save tells the user, a copy does not.
    h.AddSim(h.AddFamily("Bad]Name"), "Cy");
    h.prompter.messages.clear();

    RecoveryFiles files(Recovery());
    std::string error;
    ASSERT_TRUE(files.WriteCopy(h.file, own, &error)) << error;
    const std::string copy = files.CopyPath(own);
    // The copy is exactly what WriteToText gives. The saved file, the current and backup names and
    // LastError are all left as they were.
    EXPECT_EQ(Slurp(copy), h.file.WriteToText());
    EXPECT_NE(Slurp(copy).find("Name1=Bob"), std::string::npos);
    EXPECT_EQ(Slurp(own), saved);
    EXPECT_EQ(h.file.CurrentFileName(), "DefaultSims");
    EXPECT_EQ(h.file.BackupFileName(), "Spare");
    EXPECT_TRUE(h.file.LastError().empty());
    h.prompter.messages.clear();
    // WriteToText above may speak; the copy itself must not have.
    ASSERT_TRUE(files.WriteCopy(h.file, own, &error));
    EXPECT_TRUE(h.prompter.messages.empty());
    EXPECT_EQ(fs::status(Recovery()).permissions() & fs::perms::all, fs::perms::owner_all);
    // Only one .NBD is left, so the temporary file used for writing is gone.
    EXPECT_EQ(Names(), std::vector<std::string>{fs::path(copy).filename().string()}) << "no temporary left";
}

TEST_F(RecoveryFilesTest, CopiesAreTheUsersOnlyInAFolderOnlyTheUserCanOpen) {
    // A folder left by an older version, open to everybody.
    fs::create_directories(Recovery());
    // The folder is left open to group and others for reading and entering, and WriteCopy has to
    // close it again.
    fs::permissions(Recovery(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    RecoveryFiles files(Recovery());
    ASSERT_TRUE(files.WriteCopy(h.file, own));
    EXPECT_EQ(fs::status(Recovery()).permissions() & fs::perms::all, fs::perms::owner_all);
    const auto copyRights = fs::status(files.CopyPath(own)).permissions() & fs::perms::all;
    EXPECT_EQ(copyRights, fs::perms::owner_read | fs::perms::owner_write);
    // Written again over an existing copy: still the user's only.
    h.AddSim(lee, "Bob");
    ASSERT_TRUE(files.WriteCopy(h.file, own));
    EXPECT_EQ(fs::status(files.CopyPath(own)).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(RecoveryFilesTest, EveryCopyIsListedWithTheFileItBelongsTo) {
    RecoveryFiles files(Recovery());
    // Listing before the folder exists gives an empty list, not a failure.
    EXPECT_TRUE(files.ListCopies().empty()) << "no folder yet";
    const std::string moved = (dir / "Old/Place.NBD").string();
    ASSERT_TRUE(files.WriteCopy(h.file, moved));
    // The declined copy becomes the discarded copy, and writing again makes a fresh unsaved copy
    // for the same file.
    ASSERT_TRUE(files.Discard(moved));  // declined once
    ASSERT_TRUE(files.WriteCopy(h.file, moved));
    ASSERT_TRUE(files.WriteCopy(h.file, ""));
    ASSERT_TRUE(files.WriteCopy(h.file, own));
    // Garbage replaces the own copy and is then set aside as unreadable, which also removes the
    // copy.
    ASSERT_TRUE(WriteFileAtomically(files.CopyPath(own), "garbage"));
    ASSERT_FALSE(files.SetAsideUnreadable(own).empty());
    // A stray copy with no note of its source is listed as unknown.
    ASSERT_TRUE(WriteFileAtomically(Recovery() + "/Stray-00.NBD", "from elsewhere"));
    // The never-saved copy is made 30 seconds older than the rest, so it sorts last.
    SetAge(files.CopyPath(""), std::chrono::seconds(30));

    const std::vector<RecoveryCopyInfo> copies = files.ListCopies();
    // That makes five copies: one declined, two unsaved, one unreadable and one unknown.
    ASSERT_EQ(copies.size(), 5u);
    EXPECT_EQ(copies.back().path, files.CopyPath("")) << "newest first";
    EXPECT_TRUE(copies.back().sourceKnown);
    // A known source with an empty path marks a neighborhood that was never saved.
    EXPECT_EQ(copies.back().neighborhoodPath, "");
    int declined = 0, unsaved = 0, unreadable = 0, unknown = 0;
    for (const RecoveryCopyInfo& copy : copies) {
        const std::string label = RecoveryCopyLabel(copy);
        EXPECT_EQ(label.rfind(LocalTimeText(copy.savedAt), 0), 0u) << label;
        if (!copy.sourceKnown) {
            ++unknown;
            EXPECT_NE(label.find("unknown file (Stray-00.NBD)"), std::string::npos) << label;
            continue;
        }
        switch (copy.kind) {
            case RecoveryCopyInfo::Kind::Declined:
                ++declined;
                EXPECT_EQ(copy.neighborhoodPath, moved);
                EXPECT_EQ(label.substr(label.size() - 10), "(declined)");
                break;
            case RecoveryCopyInfo::Kind::Unreadable:
                ++unreadable;
                // A single set-aside file ends in ".unreadable.NBD", which is 15 characters.
                EXPECT_EQ(copy.path.find(".unreadable"), copy.path.size() - 15) << copy.path;
                break;
            case RecoveryCopyInfo::Kind::Unsaved:
                ++unsaved;
                if (copy.path == files.CopyPath(moved)) EXPECT_NE(label.find(moved), std::string::npos) << label;
                break;
        }
    }
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(unsaved, 2);
    EXPECT_EQ(unknown, 1);
    EXPECT_EQ(unreadable, 1);
}

TEST_F(RecoveryFilesTest, TwoWindowsOnOneNeighborhoodKeepACopyEach) {
    RecoveryFiles first(Recovery());
    ASSERT_TRUE(first.WriteCopy(h.file, own));
    const std::string firstCopy = first.CopyPath(own);
    const std::string firstText = Slurp(firstCopy);

    h.AddSim(lee, "Bob");
    auto second = std::make_unique<RecoveryFiles>(Recovery());
    // The first instance is still alive and holds its copy, so the second is neither offered that
    // copy nor allowed to write over it.
    EXPECT_FALSE(second->FindOffer(own)) << "a live window's copy is not offered to another";
    ASSERT_TRUE(second->WriteCopy(h.file, own));
    EXPECT_NE(second->CopyPath(own), firstCopy);
    EXPECT_EQ(Slurp(firstCopy), firstText) << "never written over by the other window";
    // The second instance writes under its own path, so the first copy is not treated as left
    // behind.
    EXPECT_FALSE(fs::exists(first.DiscardedPath(own))) << "nor kept aside as if it were left behind";
    EXPECT_NE(Slurp(second->CopyPath(own)).find("Name1=Bob"), std::string::npos);
    // Each lists the other's copy only once that window has gone.
    for (const RecoveryCopyInfo& copy : first.ListCopies()) EXPECT_NE(copy.path, second->CopyPath(own));
    const std::string secondCopy = second->CopyPath(own);
    // The instance is destroyed without RemoveCopy, and from then on the first instance lists its
    // copy.
    second.reset();  // the window ends without removing its copy (a crash)
    bool listed = false;
    for (const RecoveryCopyInfo& copy : first.ListCopies()) listed = listed || copy.path == secondCopy;
    EXPECT_TRUE(listed);
}

TEST_F(RecoveryFilesTest, NoCopyWithoutFamiliesOrFolder) {
    Hood empty(dir.string());
    RecoveryFiles files(Recovery());
    std::string error;
    // A neighborhood with no families writes no copy and reports why.
    EXPECT_FALSE(files.WriteCopy(empty.file, own, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(files.CopyPath(own)));

    // The state folder's place is taken by a file.
    WriteFileAtomically((dir / "blocked").string(), "x");
    // A file sits where the state folder should be, so the folder cannot be created and the error
    // names that path.
    RecoveryFiles blocked((dir / "blocked/Nestrel/recovery").string());
    error.clear();
    EXPECT_FALSE(blocked.WriteCopy(h.file, own, &error));
    EXPECT_NE(error.find("blocked"), std::string::npos) << error;

    // An empty recovery folder path means there is nowhere to write.
    RecoveryFiles nowhere("");
    EXPECT_FALSE(nowhere.WriteCopy(h.file, own, &error));
}

TEST_F(RecoveryFilesTest, FailedCopyLeavesTheLastOneWhole) {
    RecoveryFiles files(Recovery());
    ASSERT_TRUE(files.WriteCopy(h.file, own));
    const std::string before = Slurp(files.CopyPath(own));
    h.AddSim(lee, "Bob");
    // Failing the final rename keeps the earlier copy intact while an error is still reported.
    SetWriteFaultHook([](WriteStep step) { return step == WriteStep::Rename; });
    std::string error;
    EXPECT_FALSE(files.WriteCopy(h.file, own, &error));
    SetWriteFaultHook(nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Slurp(files.CopyPath(own)), before);
}

TEST_F(RecoveryFilesTest, TheCopyIsOfferedAndSaysWhenTheFileChangedSince) {
    RecoveryFiles files(Recovery());
    EXPECT_FALSE(files.FindOffer(own)) << "no copy";
    ASSERT_TRUE(h.file.Write("DefaultSims"));
    ASSERT_TRUE(files.WriteCopy(h.file, own));
    const std::string copy = files.CopyPath(own);

    // The file is two minutes old and the copy one minute old, so the copy is newer.
    SetAge(own, std::chrono::seconds(120));
    SetAge(copy, std::chrono::seconds(60));
    const auto offer = files.FindOffer(own);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->copyPath, copy);
    EXPECT_EQ(offer->neighborhoodPath, own);
    EXPECT_EQ(offer->discardedPath, files.DiscardedPath(own));
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    // savedAt is the copy's modification time in seconds since the epoch, checked to within 2
    // seconds.
    EXPECT_NEAR(offer->savedAt, now - 60, 2);
    EXPECT_FALSE(offer->fileChangedSince);
    EXPECT_EQ(RecoveryQuestionText(*offer).find("after the copy was written"), std::string::npos);

    // Written after the copy (by another program, or a window that did not know of
    // the copy): both hold something the other lacks, so the copy is still offered.
    SetAge(own, std::chrono::seconds(10));
    const auto changed = files.FindOffer(own);
    ASSERT_TRUE(changed);
    EXPECT_TRUE(changed->fileChangedSince);
    EXPECT_NEAR(changed->fileChangedAt, now - 10, 2);
    const std::string question = RecoveryQuestionText(*changed);
    EXPECT_NE(question.find("The file was changed at " + LocalTimeText(changed->fileChangedAt) +
                            ", after the copy was written."),
              std::string::npos)
        << question;

    // The file is gone: the copy is all there is.
    fs::remove(own);
    // The copy is still offered once its file is gone.
    EXPECT_TRUE(files.FindOffer(own));
    // A neighborhood that never had a file.
    EXPECT_FALSE(files.FindOffer(""));
    ASSERT_TRUE(files.WriteCopy(h.file, ""));
    EXPECT_TRUE(files.FindOffer(""));
}

TEST_F(RecoveryFilesTest, DeclinedCopiesAreKeptAsTheOneDiscardedCopy) {
    RecoveryFiles files(Recovery());
    ASSERT_TRUE(files.WriteCopy(h.file, own));
    const std::string first = Slurp(files.CopyPath(own));
    // Discard moves the copy to the discarded path.
    ASSERT_TRUE(files.Discard(own));
    EXPECT_FALSE(fs::exists(files.CopyPath(own)));
    EXPECT_EQ(Slurp(files.DiscardedPath(own)), first);

    h.AddSim(lee, "Bob");
    ASSERT_TRUE(files.WriteCopy(h.file, own));
    const std::string second = Slurp(files.CopyPath(own));
    ASSERT_TRUE(files.Discard(own));
    // A later Discard replaces the older discarded copy, so only one .NBD remains.
    EXPECT_EQ(Slurp(files.DiscardedPath(own)), second) << "the newer declined copy replaces the older";
    EXPECT_EQ(Names().size(), 1u);
    // With no copy left, Discard reports false.
    EXPECT_FALSE(files.Discard(own)) << "nothing to keep aside";
}

TEST_F(RecoveryFilesTest, ACopyThisRunDidNotWriteIsKeptAsideBeforeItIsOverwritten) {
    {
        RecoveryFiles earlier(Recovery());
        ASSERT_TRUE(earlier.WriteCopy(h.file, own));
    }
    const std::string left = Slurp(RecoveryFiles(Recovery()).CopyPath(own));
    h.AddSim(lee, "Bob");
    RecoveryFiles files(Recovery());
    ASSERT_TRUE(files.WriteCopy(h.file, own));
    // A copy this instance did not write is moved aside before the new one replaces it.
    EXPECT_EQ(Slurp(files.DiscardedPath(own)), left);
    EXPECT_NE(Slurp(files.CopyPath(own)), left);

    // Its own copy it simply writes over.
    const std::string mine = Slurp(files.CopyPath(own));
    h.AddSim(lee, "Cy");
    ASSERT_TRUE(files.WriteCopy(h.file, own));
    EXPECT_EQ(Slurp(files.DiscardedPath(own)), left);
    EXPECT_NE(Slurp(files.CopyPath(own)), mine);

    // A copy taken over (the user recovered it) is written over as well.
    RecoveryFiles next(Recovery());
    // After TakeOver, the instance treats the existing copy as its own and writes over it without
    // moving it aside.
    next.TakeOver(own);
    ASSERT_TRUE(next.WriteCopy(h.file, own));
    EXPECT_EQ(Slurp(files.DiscardedPath(own)), left);
}

TEST_F(RecoveryFilesTest, SavedOrDeclinedChangesRemoveTheCopy) {
    RecoveryFiles files(Recovery());
    ASSERT_TRUE(files.WriteCopy(h.file, own));
    ASSERT_TRUE(files.WriteCopy(h.file, ""));
    // RemoveCopy deletes only this neighborhood's copy and reports success even when there is
    // none.
    EXPECT_TRUE(files.RemoveCopy(own));
    EXPECT_FALSE(fs::exists(files.CopyPath(own)));
    EXPECT_TRUE(fs::exists(files.CopyPath(""))) << "another neighborhood's copy stays";
    EXPECT_TRUE(files.RemoveCopy(own)) << "no copy is no failure";
    // Removed and written again: a fresh copy, nothing to keep aside.
    ASSERT_TRUE(files.WriteCopy(h.file, own));
    // A write after removal has nothing left behind to move aside.
    EXPECT_FALSE(fs::exists(files.DiscardedPath(own)));
}

TEST_F(RecoveryFilesTest, UnreadableCopiesEachKeepANameOfTheirOwn) {
    RecoveryFiles files(Recovery());
    fs::create_directories(Recovery());
    std::vector<std::string> kept;
    for (const char* contents : {"first", "second", "third"}) {
        ASSERT_TRUE(WriteFileAtomically(files.CopyPath(own), contents));
        // Each set-aside gets its own path, so earlier unreadable copies are never replaced, and
        // the copy is moved, not duplicated.
        kept.push_back(files.SetAsideUnreadable(own));
        ASSERT_FALSE(kept.back().empty());
        EXPECT_FALSE(fs::exists(files.CopyPath(own)));
        EXPECT_EQ(Slurp(kept.back()), contents);
    }
    EXPECT_NE(kept[0], kept[1]);
    EXPECT_NE(kept[1], kept[2]);
    EXPECT_EQ(Slurp(kept[0]), "first") << "never replaced";
    // With no copy left to move, the result is "".
    EXPECT_EQ(files.SetAsideUnreadable(own), "") << "nothing to move";
}

TEST_F(RecoveryFilesTest, TheQuestionNamesTheFileTheTimeAndWhereNoKeepsTheCopy) {
    RecoveryOffer offer{"/r/Mine-0123.NBD", "/home/ann/100%2 sure/Mine.NBD", "/r/Mine-0123.discarded.NBD", 0};
    offer.savedAt = 1765440902;  // 2025-12-11 08:15:02 UTC
    const std::string text = RecoveryQuestionText(offer);
    // The neighborhood's path goes in as plain text, so the "%2" inside it is not treated as a
    // placeholder.
    EXPECT_NE(text.find("/home/ann/100%2 sure/Mine.NBD"), std::string::npos) << text;
    EXPECT_NE(text.find(LocalTimeText(offer.savedAt)), std::string::npos) << text;
    EXPECT_NE(text.find("/r/Mine-0123.discarded.NBD"), std::string::npos) << text;
    EXPECT_EQ(text.find("%"), text.find("%2 sure")) << "only the folder's own % is left";

    offer.neighborhoodPath.clear();
    // A neighborhood with no path is described as never saved.
    EXPECT_NE(RecoveryQuestionText(offer).find("never saved"), std::string::npos);

    const std::string unreadable = UnreadableCopyText(offer, "/r/Mine-0123.unreadable.NBD");
    EXPECT_NE(unreadable.find("could not be read"), std::string::npos);
    EXPECT_NE(unreadable.find("/r/Mine-0123.unreadable.NBD"), std::string::npos);
    // Without a set-aside path, the unreadable message names the copy's own path.
    EXPECT_NE(UnreadableCopyText(offer, "").find("/r/Mine-0123.NBD"), std::string::npos);
}

TEST(LocalTimeTextTest, ClockTimeInTheUsersZone) {
    const std::string text = LocalTimeText(1765440902);
    // The text is always 19 characters, a year-month-day and hour-minute-second clock time.
    ASSERT_EQ(text.size(), 19u) << text;
    EXPECT_EQ(text.substr(0, 8), "2025-12-") << text;
    // The year-month prefix and the seconds are the same in every zone for this moment, so only
    // those are checked.
    EXPECT_EQ(text.substr(16), ":02") << text;  // zones differ by whole minutes
}

}  // namespace
