// Saving over what is already there: links written through, files the user may not
// write refused, folders that allow no new file, permissions kept, and saves killed
// part way that leave nothing behind once the next save has run.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/FileIO.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder for the files it saves, and the tests inspect that
// folder afterwards to prove no temporary file was left.
class SafeSaveTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // The process id and the test name make the folder unique, so parallel runs and other
        // tests never share it.
        dir = fs::temp_directory_path() / ("nestrel_safe_save_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by a run that was killed is cleared first, so old files cannot change the
        // entry counts.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The fault hook is global. Clearing it here keeps a fault meant for one test from failing
        // the next test's saves.
        SetWriteFaultHook(nullptr);
        // One test closes the folder with mode 0555. Without opening it again, remove_all could
        // not delete what is inside.
        fs::permissions(dir, fs::perms::all);
        fs::remove_all(dir);
    }
    std::set<std::string> Entries(const fs::path& folder) const {
        std::set<std::string> names;
        // Only the direct entries of the folder, by name, are returned. Hidden temporaries
        // starting with a dot are included, which the checks depend on.
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }
    static std::string Read(const fs::path& path) {
        std::string back;
        EXPECT_TRUE(ReadWholeFile(path.string(), back)) << path;
        return back;
    }
};

TEST_F(SafeSaveTest, HiddenTemporaryWhereUnnamedFilesAreRefused) {
    const fs::path file = dir / "a.NBD";
    ASSERT_TRUE(WriteFileAtomically(file.string(), "old"));
    // The hook returns true for a step that should fail. Refusing Unnamed makes the writer fall
    // back to a named, hidden temporary beside the target.
    SetWriteFaultHook([](WriteStep step) { return step == WriteStep::Unnamed; });
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(file.string()));
    EXPECT_EQ(writer.WriteKind(), AtomicFileWriter::Kind::Named);
    ASSERT_TRUE(writer.Write("new"));
    std::set<std::string> during = Entries(dir);
    // While writing, exactly one extra entry exists. It is found by erasing the target from the
    // set.
    ASSERT_EQ(during.size(), 2u);
    during.erase("a.NBD");
    const std::string temp = *during.begin();
    // rfind at position 0 tests a prefix: the hidden name starts with a dot, the target's name and
    // a dot.
    EXPECT_EQ(temp.rfind(".a.NBD.", 0), 0u) << temp;
    // The name ends in the writer's 12-character suffix, the same ending that the stale-file test
    // uses for leftover temporaries.
    EXPECT_TRUE(temp.size() > 12 && temp.substr(temp.size() - 12) == AtomicFileWriter::TempSuffix()) << temp;
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(Read(file), "new");
    EXPECT_EQ(Entries(dir), std::set<std::string>{"a.NBD"});
}

TEST_F(SafeSaveTest, EveryFailingStepOfTheHiddenTemporaryLeavesTheOldFile) {
    const fs::path file = dir / "a.NBD";
    ASSERT_TRUE(WriteFileAtomically(file.string(), "old"));
    for (WriteStep step : {WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        // The unnamed temporary is refused in every round, so the write, sync and rename failures
        // are each met on the hidden-temporary path.
        SetWriteFaultHook([step](WriteStep s) { return s == WriteStep::Unnamed || s == step; });
        EXPECT_FALSE(WriteFileAtomically(file.string(), "new"));
        EXPECT_EQ(Read(file), "old");
        // A failed save also removes its own hidden temporary, leaving only the target.
        EXPECT_EQ(Entries(dir), std::set<std::string>{"a.NBD"});
    }
}

TEST_F(SafeSaveTest, SymbolicLinksAreWrittenThrough) {
    fs::create_directories(dir / "synced");
    const fs::path real = dir / "synced" / "town.NBD";
    ASSERT_TRUE(WriteFileAtomically(real.string(), "old"));
    // The relative target is resolved against the link's folder, not the process's working
    // directory.
    fs::create_symlink("synced/town.NBD", dir / "relative.NBD");  // relative to the link's folder
    fs::create_symlink(dir / "relative.NBD", dir / "chain.NBD");   // a link to a link
    fs::create_symlink(dir / "synced" / "new.NBD", dir / "dangling.NBD");

    for (const char* link : {"relative.NBD", "chain.NBD"}) {
        SCOPED_TRACE(link);
        const std::string contents = std::string("through ") + link;
        ASSERT_TRUE(WriteFileAtomically((dir / link).string(), contents));
        // The link itself must stay a link after the save, while the file it points at gets the
        // new contents.
        EXPECT_TRUE(fs::is_symlink(dir / link)) << "the link was replaced by a plain file";
        EXPECT_EQ(Read(real), contents);
    }
    // A link to a file not made yet creates that file.
    ASSERT_TRUE(WriteFileAtomically((dir / "dangling.NBD").string(), "fresh"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.NBD"));
    EXPECT_EQ(Read(dir / "synced" / "new.NBD"), "fresh");
    EXPECT_EQ(Entries(dir / "synced"), (std::set<std::string>{"new.NBD", "town.NBD"}));
    EXPECT_EQ(Entries(dir), (std::set<std::string>{"chain.NBD", "dangling.NBD", "relative.NBD", "synced"}));

    // A loop of links is a failure, not a hang.
    fs::create_symlink(dir / "loop2", dir / "loop1");
    fs::create_symlink(dir / "loop1", dir / "loop2");
    std::string error;
    // Two links pointing at each other must end in a failure with a message, instead of being
    // followed forever.
    EXPECT_FALSE(WriteFileAtomically((dir / "loop1").string(), "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SafeSaveTest, PermissionsOfTheReplacedFileAreKept) {
    // Both kinds of temporary file are checked. The hook refuses Unnamed only in the hidden round,
    // so the unnamed round uses the writer's first choice.
    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed temporary" : "hidden temporary");
        const fs::path file = dir / "a.NBD";
        ASSERT_TRUE(WriteFileAtomically(file.string(), "old"));
        ::chmod(file.c_str(), 0640);
        SetWriteFaultHook([unnamed](WriteStep s) { return !unnamed && s == WriteStep::Unnamed; });
        ASSERT_TRUE(WriteFileAtomically(file.string(), "new"));
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits of st_mode.
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        SetWriteFaultHook(nullptr);
        fs::remove(file);
    }
}

TEST_F(SafeSaveTest, AFileTheUserMayNotWriteIsRefusedAndKept) {
    const fs::path file = dir / "a.NBD";
    ASSERT_TRUE(WriteFileAtomically(file.string(), "old"));
    // An Access fault stands for a file the user may not write. The save is refused before any
    // temporary is made, with "permission denied" in the message.
    SetWriteFaultHook([](WriteStep s) { return s == WriteStep::Access; });
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(file.string(), "new", &error));
    EXPECT_NE(error.find("permission denied"), std::string::npos) << error;
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(Entries(dir), std::set<std::string>{"a.NBD"});
}

TEST_F(SafeSaveTest, AFolderThatAllowsNoNewFileIsRefusedAndTheFileKept) {
    const fs::path file = dir / "a.NBD";
    ASSERT_TRUE(WriteFileAtomically(file.string(), "old contents"));
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    // A FolderTemp fault stands for a folder where no new file may be made. Open fails, and the
    // later Write and Commit calls fail too instead of acting on a writer that never opened.
    SetWriteFaultHook([](WriteStep s) { return s == WriteStep::FolderTemp; });
    AtomicFileWriter writer;
    EXPECT_FALSE(writer.Open(file.string()));
    EXPECT_FALSE(writer.Write("new"));
    EXPECT_FALSE(writer.Commit());
    // The message names the file, its folder and why.
    for (const std::string& part : {file.string(), "folder " + dir.string(), std::string("allows no new file"), std::string("permission denied")})
        EXPECT_NE(writer.Error().find(part), std::string::npos) << writer.Error();
    EXPECT_EQ(Read(file), "old contents");
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // An unchanged modification time, down to the nanosecond, shows the old file was not even
    // opened for writing.
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // With the same fault, a file that does not exist yet cannot be made in that folder either.
    EXPECT_FALSE(WriteFileAtomically((dir / "b.NBD").string(), "x"));
    EXPECT_EQ(Entries(dir), std::set<std::string>{"a.NBD"});
}

// Every step of a save failing, with either kind of temporary file and part way
// through a large file: the old file stays whole and nothing is left beside it.
TEST_F(SafeSaveTest, AFailureAtAnyStepLeavesTheOldFileWhole) {
    const fs::path file = dir / "big.NBD";
    const std::string oldContents(1 << 20, 'o');
    const std::string piece(64 << 10, 'n');
    struct Case {
        WriteStep step;
        // The steps are counted one by one. With 20 pieces of 64 KiB, Write failing at call 7 or
        // 16 stops a large save part way through.
        int failAtCall;  // the how-manieth time the step is reached
    };
    const Case cases[] = {{WriteStep::Open, 1},  {WriteStep::FolderTemp, 1}, {WriteStep::Write, 1},
                          {WriteStep::Write, 7}, {WriteStep::Write, 16},     {WriteStep::Sync, 1},
                          {WriteStep::Link, 1},  {WriteStep::Rename, 1}};
    for (bool unnamed : {true, false}) {
        for (const Case& c : cases) {
            if (c.step == WriteStep::Link && !unnamed) continue;
            SCOPED_TRACE(std::string(unnamed ? "unnamed" : "hidden") + " temporary, step " +
                         std::to_string(static_cast<int>(c.step)) + " failing at call " + std::to_string(c.failAtCall));
            ASSERT_TRUE(WriteFileAtomically(file.string(), oldContents));
            // The counter starts again for each case. The hook reads it by reference, so only the
            // failAtCall-th reach of the chosen step fails.
            int calls = 0;
            SetWriteFaultHook([&](WriteStep s) {
                // The Unnamed answer only picks the kind of temporary: it is refused in the hidden
                // round and allowed in the unnamed one.
                if (s == WriteStep::Unnamed) return !unnamed;
                return s == c.step && ++calls == c.failAtCall;
            });
            AtomicFileWriter writer;
            bool ok = writer.Open(file.string());
            for (int i = 0; ok && i < 20; ++i) ok = writer.Write(piece);
            ok = ok && writer.Commit();
            // The hook is cleared before the file is read back, so the check itself is never made
            // to fail.
            SetWriteFaultHook(nullptr);
            EXPECT_FALSE(ok);
            // Whichever step failed, the error message names the target file.
            EXPECT_NE(writer.Error().find(file.string()), std::string::npos) << writer.Error();
            EXPECT_EQ(Read(file), oldContents);
            EXPECT_EQ(Entries(dir), std::set<std::string>{"big.NBD"});
        }
    }
}

// A real disk that fills up: a tmpfs of a fixed size, when the tests may mount one.
TEST_F(SafeSaveTest, AFullDiskLeavesTheOldFileWhole) {
    const fs::path mount = dir / "small";
    fs::create_directories(mount);
    // The test runs only as root when a 1 MiB tmpfs can be mounted inside the test folder.
    // Otherwise it is skipped.
    if (::geteuid() != 0 || std::system(("mount -t tmpfs -o size=1m tmpfs " + mount.string() + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    const fs::path file = mount / "town.NBD";
    const std::string oldContents(600 << 10, 'o');
    ASSERT_TRUE(WriteFileAtomically(file.string(), oldContents));
    std::string error;
    // The old 600 KiB stays on the disk until the new file replaces it. 600 KiB plus 700 KiB needs
    // more than 1 MiB, so the save must fail as a full disk.
    const bool saved = WriteFileAtomically(file.string(), std::string(700 << 10, 'n'), &error);
    const std::string after = Read(file);
    const std::set<std::string> left = Entries(mount);
    // A smaller file still fits beside the old one.
    const bool smallSaved = WriteFileAtomically(file.string(), std::string(100 << 10, 's'));
    const std::string afterSmall = Read(file);
    // All results are taken before unmounting, since afterwards the files on the tmpfs are gone.
    // The checks follow the umount so a failing one cannot leave the mount behind.
    std::system(("umount " + mount.string()).c_str());
    EXPECT_FALSE(saved);
    EXPECT_NE(error.find("the disk is full"), std::string::npos) << error;
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_TRUE(after == oldContents) << "a file of " << after.size() << " bytes";
    EXPECT_EQ(left, std::set<std::string>{"town.NBD"});
    EXPECT_TRUE(smallSaved);
    EXPECT_EQ(afterSmall, std::string(100 << 10, 's'));
}

TEST_F(SafeSaveTest, OwnerGroupAndModeOfTheReplacedFileAreKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    const fs::path file = dir / "a.NBD";
    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed temporary" : "hidden temporary");
        ASSERT_TRUE(WriteFileAtomically(file.string(), "old"));
        ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
        // 02664 includes the setgid bit, so the check shows the special bits are carried over as
        // well as the usual ones.
        ASSERT_EQ(::chmod(file.c_str(), 02664), 0);
        SetWriteFaultHook([unnamed](WriteStep s) { return !unnamed && s == WriteStep::Unnamed; });
        AtomicFileWriter writer;
        ASSERT_TRUE(writer.Open(file.string()) && writer.Write("new") && writer.Commit()) << writer.Error();
        SetWriteFaultHook(nullptr);
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
        EXPECT_EQ(st.st_mode & 07777, 02664u);
        // When owner and group are both kept, the writer has nothing to report.
        EXPECT_EQ(writer.Notice(), "");
        fs::remove(file);
    }
}

TEST_F(SafeSaveTest, AnOwnerThatCannotBeKeptIsSaid) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    const fs::path file = dir / "a.NBD";
    ASSERT_TRUE(WriteFileAtomically(file.string(), "old"));
    ASSERT_EQ(::chown(file.c_str(), 65534, 0), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0660), 0);
    // An Owner fault makes giving the file back to its user fail. The save still succeeds, and the
    // file stays owned by root, the user doing the save.
    SetWriteFaultHook([](WriteStep s) { return s == WriteStep::Owner; });
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(file.string()) && writer.Write("new") && writer.Commit()) << writer.Error();
    EXPECT_EQ(Read(file), "new");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    // The group was 0 already, so it is still 0 after the owner change fails.
    EXPECT_EQ(st.st_gid, 0u) << "the group is kept where the owner cannot be";
    EXPECT_EQ(st.st_mode & 07777, 0660u);
    // The notice names the file and says whose file it became instead of the old owner's.
    EXPECT_NE(writer.Notice().find(file.string()), std::string::npos) << writer.Notice();
    EXPECT_NE(writer.Notice().find("instead of user"), std::string::npos) << writer.Notice();
}

// The same rules for a real user without privileges, when the tests run as root
// (as they do in CI), checked in a child process that drops to "nobody".
TEST_F(SafeSaveTest, RealPermissionsOfAnUnprivilegedUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
    const fs::path readOnly = dir / "readonly.NBD";
    const fs::path writable = dir / "writable.NBD";
    ASSERT_TRUE(WriteFileAtomically(readOnly.string(), "old"));
    ASSERT_TRUE(WriteFileAtomically(writable.string(), "old"));
    ::chmod(readOnly.c_str(), 0444);
    ::chmod(writable.c_str(), 0666);
    ::chmod(dir.c_str(), 0555);  // no new files in the folder
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is dropped before the user, because after setuid to an unprivileged user the
        // process can no longer change its group. _exit ends the child without running the
        // parent's test framework teardown or atexit handlers.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
        // If the temporary folder's parents cannot be entered by user 65534, the later saves would
        // fail for the wrong reason. Exit 14 makes the parent skip the test.
        if (::access(dir.c_str(), X_OK) != 0) ::_exit(14);  // the temporary folder is closed to others
        if (WriteFileAtomically(readOnly.string(), "new")) ::_exit(11);
        if (WriteFileAtomically(writable.string(), "new")) ::_exit(12);
        if (WriteFileAtomically((dir / "other.NBD").string(), "new")) ::_exit(13);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit codes 10 to 13 name which step went wrong, so a failing run tells which rule broke.
    if (WEXITSTATUS(status) == 14) GTEST_SKIP() << "the test folder cannot be reached by another user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: could not drop privileges, 11: read-only file replaced, "
                                         "12: file written over in a closed folder, 13: file made in a closed folder";
    EXPECT_EQ(Read(readOnly), "old");
    EXPECT_EQ(Read(writable), "old");
    EXPECT_EQ(Entries(dir), (std::set<std::string>{"readonly.NBD", "writable.NBD"}));
}

TEST_F(SafeSaveTest, ASuccessfulSaveRemovesTemporariesThatEarlierSavesLeft) {
    const fs::path file = dir / "a.NBD";
    ASSERT_TRUE(WriteFileAtomically(file.string(), "old"));
    // A stale temporary is the target's name after a dot, a dot, six letters or digits, and the
    // suffix.
    const std::set<std::string> stale = {".a.NBD.Xy12Ab.nestrel-tmp", ".a.NBD.000000.nestrel-tmp"};
    // Files that merely look temporary are the user's.
    const std::set<std::string> others = {".b.NBD.Xy12Ab.nestrel-tmp", "a.NBD.tmp",      ".a.NBD.toolong1.nestrel-tmp",
                                          "a.NBD.tmpFrt5SZ",           "a.NBD.tmp202401", "a.NBD.tmpFrt5SZ.bak",
                                          ".a.NBD.ab-12_.nestrel-tmp", "notes.txt"};
    for (const auto& name : stale) ASSERT_TRUE(WriteFileAtomically((dir / name).string(), "left"));
    for (const auto& name : others) ASSERT_TRUE(WriteFileAtomically((dir / name).string(), "mine"));
    // A failed save removes nothing.
    SetWriteFaultHook([](WriteStep s) { return s == WriteStep::Sync; });
    EXPECT_FALSE(WriteFileAtomically(file.string(), "new"));
    EXPECT_EQ(Entries(dir).size(), 1 + stale.size() + others.size());
    SetWriteFaultHook(nullptr);
    // Only a save that succeeds removes leftovers, and only those matching the target's own
    // pattern.
    ASSERT_TRUE(WriteFileAtomically(file.string(), "new"));
    std::set<std::string> expected = others;
    expected.insert("a.NBD");
    EXPECT_EQ(Entries(dir), expected);
}

// A save killed at any moment leaves the old file or the whole new one, and at most
// its own temporary file, which the next successful save removes.
TEST_F(SafeSaveTest, SavesKilledPartWayLeaveTheTargetWhole) {
    const fs::path file = dir / "big.NBD";
    const std::string oldContents(3 << 20, 'o');
    const std::string newContents(3 << 20, 'n');
    const std::string piece(64 << 10, 'n');
    for (bool unnamed : {true, false}) {
        // Each delay is tried with both kinds of temporary. The kill lands at different points of
        // a 3 MiB save written in 64 KiB pieces, from before Open to after Commit.
        for (int delayMicros : {0, 200, 1000, 3000, 8000, 20000}) {
            SCOPED_TRACE(std::string(unnamed ? "unnamed" : "hidden") + " temporary, killed after " +
                         std::to_string(delayMicros) + " us");
            ASSERT_TRUE(WriteFileAtomically(file.string(), oldContents));
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // The fault hook is set in the forked child only, so the parent's later saves use
                // the default unnamed temporary.
                if (!unnamed) SetWriteFaultHook([](WriteStep s) { return s == WriteStep::Unnamed; });
                AtomicFileWriter writer;
                bool ok = writer.Open(file.string());
                for (size_t done = 0; ok && done < newContents.size(); done += piece.size()) ok = writer.Write(piece);
                ::_exit(ok && writer.Commit() ? 0 : 1);
            }
            ::usleep(static_cast<useconds_t>(delayMicros));
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            const std::string after = Read(file);
            // The target must be the whole old file or the whole new one, never a mix or a cut-off
            // file.
            EXPECT_TRUE(after == oldContents || after == newContents) << "a torn file of " << after.size() << " bytes";
            // Whatever was left is the save's own, and goes with the next save.
            for (const auto& name : Entries(dir))
                EXPECT_TRUE(name == "big.NBD" || name.rfind(".big.NBD.", 0) == 0) << name;
            // This ordinary save must clear any temporary the killed child left, leaving only the
            // target.
            ASSERT_TRUE(WriteFileAtomically(file.string(), oldContents));
            EXPECT_EQ(Entries(dir), std::set<std::string>{"big.NBD"});
        }
    }
}

}  // namespace
