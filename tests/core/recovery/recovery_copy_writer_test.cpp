// Recovery copies written on a thread of their own: the copy arrives whole and
// private, a failure is told with its reason, and of copies waiting only the newest
// is written.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "recovery/RecoveryCopyWriter.h"
#include "storage/NeighborhoodFixture.h"

namespace fs = std::filesystem;

namespace {

// Job builds a job with its copy and note inside dir/recovery, where the note is expected to hold
// neighborhoodPath.
class RecoveryCopyWriterTest : public TempDirTest {
protected:
    RecoveryCopyJob Job(const std::string& name, const std::string& bytes) const {
        RecoveryCopyJob job;
        job.dir = (dir / "recovery").string();
        job.copyPath = job.dir + "/" + name + ".NBD";
        job.notePath = job.dir + "/" + name + ".source";
        job.neighborhoodPath = "/home/ann/" + name + ".NBD";
        job.bytes = bytes;
        return job;
    }
    struct Result {
        std::string path;
        bool written;
        std::string error;
    };
    // The Finished callback runs on the writer's thread while the test reads results on its own,
    // so every push happens under this mutex.
    std::mutex mutex;
    std::vector<Result> results;
    RecoveryCopyWriter::Finished Record() {
        return [this](const std::string& path, bool written, const std::string& error) {
            std::lock_guard<std::mutex> lock(mutex);
            results.push_back({path, written, error});
        };
    }
};

TEST_F(RecoveryCopyWriterTest, WritesTheCopyPrivatelyAndTellsWhenDone) {
    RecoveryCopyWriter writer(Record());
    writer.Submit(Job("Mine", "[settings]\r\n"));
    // Wait returns only once the submitted job is written and reported, so results can be read
    // without racing the thread.
    writer.Wait();
    EXPECT_FALSE(writer.Busy());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].written) << results[0].error;
    EXPECT_EQ(Slurp((dir / "recovery/Mine.NBD").string()), "[settings]\r\n");
    EXPECT_EQ(Slurp((dir / "recovery/Mine.source").string()), "/home/ann/Mine.NBD");
    // The folder is opened to the owner alone and the copy is readable and writable by the owner
    // alone.
    EXPECT_EQ(fs::status(dir / "recovery").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(dir / "recovery/Mine.NBD").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(RecoveryCopyWriterTest, AFailureIsToldWithItsReason) {
    // A plain file at "blocked" means the folder beneath it cannot be created, so the write has to
    // fail.
    WriteFileAtomically((dir / "blocked").string(), "x");
    RecoveryCopyWriter writer(Record());
    RecoveryCopyJob job = Job("Mine", "data");
    job.dir = (dir / "blocked/recovery").string();
    job.copyPath = job.dir + "/Mine.NBD";
    writer.Submit(job);
    writer.Wait();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].written);
    // The error carries the path that failed, which is how "blocked" shows up in it.
    EXPECT_NE(results[0].error.find("blocked"), std::string::npos) << results[0].error;
}

TEST_F(RecoveryCopyWriterTest, OfCopiesWaitingOnlyTheNewestIsWritten) {
    std::mutex gate;
    std::condition_variable opened;
    bool open = false, firstDone = false;
    // The callback signals after First and then blocks the writer thread until the test opens the
    // gate, so later jobs can only queue up.
    RecoveryCopyWriter writer([&](const std::string& path, bool written, const std::string& error) {
        Record()(path, written, error);
        std::unique_lock<std::mutex> lock(gate);
        firstDone = true;
        opened.notify_all();
        opened.wait(lock, [&] { return open; });  // hold the writer busy
    });
    writer.Submit(Job("First", "1"));
    {
        std::unique_lock<std::mutex> lock(gate);
        // Waiting for firstDone makes sure First was already taken up before Second is submitted.
        // Otherwise First itself could be replaced by a newer job.
        opened.wait(lock, [&] { return firstDone; });
    }
    writer.Submit(Job("Second", "2"));
    // Third arrives while Second is still waiting, so it replaces Second.
    writer.Submit(Job("Third", "3"));
    // The writer stays Busy while its callback is still running.
    EXPECT_TRUE(writer.Busy());
    {
        std::lock_guard<std::mutex> lock(gate);
        open = true;
    }
    opened.notify_all();
    writer.Wait();
    // Only First and Third report, and Second's file never appears.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(fs::path(results[1].path).filename(), "Third.NBD");
    EXPECT_FALSE(fs::exists(dir / "recovery/Second.NBD"));
    EXPECT_EQ(Slurp((dir / "recovery/Third.NBD").string()), "3");
}

TEST_F(RecoveryCopyWriterTest, ASnapshotWritesTheStateOfTheMomentItWasTaken) {
    RecoveryCopyWriter writer(Record());
    std::string state = "as it was";
    // The bytes in the job are empty and the producer supplies the copy's contents. The state is
    // captured by reference and changed right after SubmitSnapshot returns, yet the copy holds the
    // old text, so the producer has already run on the calling thread before the call returns.
    writer.SubmitSnapshot(Job("Snap", ""), [&state] { return state; });
    state = "changed right after";  // the window goes on at once
    writer.Wait();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].written) << results[0].error;
    EXPECT_EQ(Slurp((dir / "recovery/Snap.NBD").string()), "as it was");
    EXPECT_EQ(fs::status(dir / "recovery/Snap.NBD").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A snapshot that cannot write says why.
    WriteFileAtomically((dir / "blocked").string(), "x");
    RecoveryCopyJob job = Job("Snap", "");
    job.dir = (dir / "blocked/recovery").string();
    job.copyPath = job.dir + "/Snap.NBD";
    // The producer's bytes are taken, but creating the folder fails and the error names the path.
    writer.SubmitSnapshot(job, [] { return std::string("bytes"); });
    writer.Wait();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[1].written);
    EXPECT_NE(results[1].error.find("blocked"), std::string::npos) << results[1].error;
}

}  // namespace
