// The lock beside an open neighborhood file, and noticing that a file changed on disk.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "recovery/RecoveryFiles.h"
#include "sharing/FileStamp.h"
#include "sharing/NeighborhoodLock.h"
#include "storage/NeighborhoodFixture.h"

namespace fs = std::filesystem;

namespace {

class NeighborhoodLockTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        file = (dir / "Town.NBD").string();
        WriteFileAtomically(file, "[settings]\r\n");
    }
    // A lock as another program's window would leave it.
    void LockAs(const LockHolder& holder) { WriteFileAtomically(LockFilePath(file), LockFileText(holder)); }
    std::string file;
};

TEST(LockFileTest, NamedLikeTheDesktopsLocksAndReadBack) {
    EXPECT_EQ(LockFilePath("/home/ann/Town.NBD"), "/home/ann/.~lock.Town.NBD#");
    LockHolder holder{"ann", "tower", 4711, 1765440902};
    EXPECT_EQ(LockFileText(holder), "ann,tower,4711,1765440902\n");
    const auto back = ParseLockFile(LockFileText(holder));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->user, "ann");
    EXPECT_EQ(back->host, "tower");
    EXPECT_EQ(back->pid, 4711);
    EXPECT_EQ(back->since, 1765440902);
    for (const char* bad : {"", "ann", "ann,tower,x,1", "ann,tower,1,2,3", ",tower,1,2", "ann,tower,-1,2"})
        EXPECT_FALSE(ParseLockFile(bad)) << bad;
    // A name with a comma cannot break the line.
    EXPECT_TRUE(ParseLockFile(LockFileText(LockHolder{"a,nn", "to\nwer", 1, 2})));
    const std::string text = LockHolderText(holder);
    EXPECT_NE(text.find("ann on tower (process 4711) since " + LocalTimeText(1765440902)), std::string::npos)
        << text;
}

TEST_F(NeighborhoodLockTest, TakenWhenFreeRefusedWhileALiveWindowHoldsIt) {
    {
        NeighborhoodLock lock;
        EXPECT_EQ(lock.Take(file), NeighborhoodLock::Result::Taken);
        const auto holder = ParseLockFile(Slurp(LockFilePath(file)));
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->pid, static_cast<long>(getpid()));
        EXPECT_FALSE(LiveLockHolder(file)) << "this process's own lock holds nothing against it";
    }
    EXPECT_FALSE(fs::exists(LockFilePath(file))) << "released with the window";

    // Process 1 is alive on every machine: as good as another window.
    LockHolder other = ThisProcessAsHolder();
    other.pid = 1;
    other.user = "bob";
    LockAs(other);
    ASSERT_TRUE(LiveLockHolder(file));
    EXPECT_EQ(LiveLockHolder(file)->user, "bob");
    NeighborhoodLock lock;
    LockHolder seen;
    EXPECT_EQ(lock.Take(file, &seen), NeighborhoodLock::Result::HeldByOther);
    EXPECT_EQ(seen.user, "bob");
    EXPECT_TRUE(lock.LockedFile().empty());

    // Opened anyway: the lock names this window; the other's release must not remove it.
    ASSERT_TRUE(lock.TakeAnyway(file));
    EXPECT_EQ(ParseLockFile(Slurp(LockFilePath(file)))->pid, static_cast<long>(getpid()));
    LockAs(other);  // the other window writes its lock again
    lock.Release();
    EXPECT_TRUE(fs::exists(LockFilePath(file))) << "not this window's any more";
}

TEST_F(NeighborhoodLockTest, ALockLeftByACrashIsTakenOver) {
    LockHolder gone = ThisProcessAsHolder();
    // A process number that is not running here.
    gone.pid = 999999999;
    LockAs(gone);
    EXPECT_FALSE(LiveLockHolder(file));
    NeighborhoodLock lock;
    EXPECT_EQ(lock.Take(file), NeighborhoodLock::Result::Taken);
    EXPECT_EQ(ParseLockFile(Slurp(LockFilePath(file)))->pid, static_cast<long>(getpid()));
    // Garbage in the lock file names nobody.
    lock.Release();
    WriteFileAtomically(LockFilePath(file), "not a lock");
    EXPECT_EQ(lock.Take(file), NeighborhoodLock::Result::Taken);
    // Another machine's process cannot be asked: its lock stands.
    LockHolder far{"cy", "elsewhere-host", 999999999, 1};
    EXPECT_FALSE(LockIsStale(far, ThisProcessAsHolder().host));
}

TEST_F(NeighborhoodLockTest, AFileStampTellsAWriteSinceItWasTaken) {
    const FileStamp before = FileStampOf(file);
    EXPECT_TRUE(before.exists);
    EXPECT_EQ(FileStampOf(file), before);
    // Saved by another program: written to a new file renamed over the old.
    WriteFileAtomically(file, "[settings]\r\n");
    EXPECT_NE(FileStampOf(file), before) << "same size and bytes, but a new file";
    const FileStamp renamed = FileStampOf(file);
    fs::remove(file);
    EXPECT_FALSE(FileStampOf(file).exists);
    EXPECT_NE(FileStampOf(file), renamed);
}

}  // namespace
