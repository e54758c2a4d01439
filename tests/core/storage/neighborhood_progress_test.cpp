// Progress of the long file operations: reading, writing and exporting a
// neighborhood report how far they have got, reach the end exactly once when they
// succeed, and a read stopped by its receiver changes nothing.
#include <string>
#include <vector>

#include "NeighborhoodFixture.h"
#include "base/Progress.h"
#include "export/GedcomWriter.h"

namespace {

// Every call a receiver got.
struct Recorder {
    struct Call {
        uint64_t done, total;
    };
    std::vector<Call> calls;
    // The receiver answers false (stop) at this call (counted from 1); 0: never.
    size_t stopAt = 0;

    ProgressFn Fn() {
        return [this](uint64_t done, uint64_t total) {
            calls.push_back({done, total});
            return stopAt == 0 || calls.size() < stopAt;
        };
    }
    size_t Ends() const {
        size_t ends = 0;
        for (const Call& c : calls) ends += c.done == c.total;
        return ends;
    }
    // The properties every receiver can count on, whatever the operation.
    void ExpectOrderly(const std::string& what) const {
        ASSERT_FALSE(calls.empty()) << what;
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].total, calls.front().total) << what << ": the total changed at call " << i;
            EXPECT_LE(calls[i].done, calls[i].total) << what << " call " << i;
            if (i > 0) EXPECT_GE(calls[i].done, calls[i - 1].done) << what << ": went backwards at call " << i;
        }
    }
    void ExpectCompleted(const std::string& what, uint64_t total) const {
        ExpectOrderly(what);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front().total, total) << what;
        EXPECT_EQ(Ends(), 1u) << what << ": the end must be reported exactly once";
        EXPECT_EQ(calls.back().done, total) << what << ": the end comes last";
    }
};

// A neighborhood of a few megabytes in the file: many families, friends across
// them, partners and parents, so that a read has names left to resolve.
void BuildNeighborhood(Hood& h, int families = 1500, int members = 6) {
    std::vector<Sim*> sims;
    for (int f = 0; f < families; ++f) {
        Family* family = h.AddFamily("Family" + std::to_string(f));
        for (int j = 0; j < members; ++j)
            sims.push_back(h.AddSim(family, "Member" + std::to_string(j), 1 << (j % 11), j % 2));
    }
    const size_t n = sims.size();
    for (size_t k = 0; k < n; ++k) {
        for (size_t step : {size_t{1}, size_t{7}, size_t{101}, size_t{977}})
            sims[k]->friendIds.push_back(sims[(k + step) % n]->id);
        sims[k]->chemistry.Append(sims[(k * 13 + 5) % n]->id, int32_t(k % 4));
    }
    for (size_t k = 0; k + 1 < n; k += 20) sims[k]->SetPartner(h.registry, 1, sims[k + 1]->id);
    for (size_t k = 10; k < n; k += 17) sims[k]->mom.SetSim(sims[k - 10]->id);
    h.registry.RecountAllFamilies();
}

// What a stopped read must leave exactly as it was.
std::string State(const Hood& h) {
    std::string ids;
    for (const Sim* sim : h.registry.allSims) ids += std::to_string(sim->id) + " ";
    for (const Family* family : h.registry.families) ids += std::to_string(family->id) + " ";
    return h.Describe() + ids + "\ncounters " + std::to_string(h.counters.simCounter) + " " +
           std::to_string(h.counters.familyCounter) + " modified " + std::to_string(h.registry.modified) +
           " version " + h.file.FileCareerVersion() + " current " + h.file.CurrentFileName() + " backup " +
           h.file.BackupFileName();
}

class NeighborhoodProgressTest : public TempDirTest {
protected:
    void TearDown() override {
        SetReadFaultHook(nullptr);
        TempDirTest::TearDown();
    }
    // The large file, written once per test; its size in bytes.
    uint64_t WriteLarge() {
        Hood large(dir.string());
        BuildNeighborhood(large);
        EXPECT_TRUE(large.file.Write("Large"));
        return std::filesystem::file_size(dir / "Saved" / "Large.NBD");
    }
};

TEST_F(NeighborhoodProgressTest, ReadReportsBytesInStepsAndTheEndOnce) {
    const uint64_t size = WriteLarge();
    ASSERT_GT(size, 2u << 20) << "the fixture must span many steps";

    for (size_t chunk : {size_t{64 * 1024}, kGroupChunkSize}) {
        Hood h(dir.string());
        Recorder seen;
        h.file.SetProgress(seen.Fn());
        ASSERT_TRUE(h.file.Read("Large", chunk));
        EXPECT_FALSE(h.file.ReadCancelled());
        seen.ExpectCompleted("read in pieces of " + std::to_string(chunk), size);
        EXPECT_EQ(seen.calls.front().done, 0u) << "the start is reported before the first piece";
        EXPECT_GE(seen.calls.size(), 3u) << "a read of megabytes shows movement";
        // Not per line, nor per piece when pieces are small: at most one report per
        // 1 % of the file (and the start and end).
        EXPECT_LE(seen.calls.size(), 102u);
        for (size_t i = 1; i + 1 < seen.calls.size(); ++i)
            EXPECT_GE(seen.calls[i].done - seen.calls[i - 1].done, uint64_t{1} << 18) << "call " << i;
        EXPECT_EQ(h.registry.families.Count(), 1500u);
    }
}

TEST_F(NeighborhoodProgressTest, StoppedReadLeavesTheNeighborhoodAndFileNamesAsTheyWere) {
    WriteLarge();
    // Into an empty neighborhood (a load) and into one with families (an import);
    // stopped at the start, part way, and at the last report before the end.
    for (bool empty : {true, false}) {
        Hood h(dir.string());
        if (!empty) {
            ASSERT_TRUE(h.file.ReadFromText(
                "[settings]\nCareerVers=1.0\n"
                "[Lee]\nNumMembers=2\nName0=Ann\nStatus0=1\nMatch0=Bob Lee\nName1=Bob\nFriendCount1=1\nF10=Ann Lee\n"));
            h.registry.modified = false;
        }
        h.file.SetCurrentFileName("Mine");
        h.file.SetBackupFileName("MyBackup");

        Recorder counting;
        {
            Hood probe(dir.string());
            probe.file.SetProgress(counting.Fn());
            ASSERT_TRUE(probe.file.Read("Large", 64 * 1024));
        }
        const size_t reports = counting.calls.size() - 1;  // before the end
        ASSERT_GE(reports, 3u);

        const std::string before = State(h);
        for (size_t stopAt : {size_t{1}, reports / 2, reports}) {
            Recorder seen;
            seen.stopAt = stopAt;
            h.file.SetProgress(seen.Fn());
            EXPECT_FALSE(h.file.Read("Large", 64 * 1024)) << "stopped at report " << stopAt;
            EXPECT_TRUE(h.file.ReadCancelled());
            EXPECT_EQ(seen.calls.size(), stopAt) << "nothing is reported once stopped";
            EXPECT_EQ(seen.Ends(), 0u);
            EXPECT_EQ(State(h), before) << (empty ? "load" : "import") << " stopped at report " << stopAt;
        }

        // The next read is not stopped and works as if nothing had been tried.
        Recorder seen;
        h.file.SetProgress(seen.Fn());
        const int32_t nextSimId = h.counters.simCounter + 1;
        ASSERT_TRUE(h.file.Read("Large", 64 * 1024));
        EXPECT_FALSE(h.file.ReadCancelled());
        EXPECT_EQ(seen.Ends(), 1u);
        EXPECT_EQ(h.registry.families.Count(), empty ? 1500u : 1501u);
        EXPECT_EQ(h.registry.FindSimIdByName("Member0 Family0"), nextSimId);
    }
}

TEST_F(NeighborhoodProgressTest, FailedReadIsNoCancelAndReportsNoEnd) {
    WriteLarge();
    Hood h(dir.string());
    Recorder seen;
    h.file.SetProgress(seen.Fn());
    int reads = 0;
    SetReadFaultHook([&](ReadStep step) { return step == ReadStep::Read && ++reads == 3; });
    EXPECT_FALSE(h.file.Read("Large", 64 * 1024));
    SetReadFaultHook(nullptr);
    EXPECT_FALSE(h.file.ReadCancelled()) << "a broken disk is not the user's cancel";
    EXPECT_EQ(seen.Ends(), 0u);
    EXPECT_TRUE(h.registry.IsEmpty());

    // A missing file reports nothing at all.
    Recorder missing;
    h.file.SetProgress(missing.Fn());
    EXPECT_FALSE(h.file.Read("Nowhere"));
    EXPECT_FALSE(h.file.ReadCancelled());
    EXPECT_TRUE(missing.calls.empty());
}

TEST_F(NeighborhoodProgressTest, EveryWayOfWritingReportsMembersAndTheEndOnceInPlace) {
    Hood h(dir.string());
    BuildNeighborhood(h);
    const uint64_t members = h.registry.allSims.Count();

    struct Way {
        const char* name;
        std::function<bool()> write;
    };
    const std::string copyPath = (dir / "copy.NBD").string();
    const std::vector<Way> ways = {
        {"Write", [&] { return h.file.Write("Large"); }},
        {"WriteFile", [&] { return h.file.WriteFile((dir / "Other.NBD").string()); }},
        {"WriteCopy", [&] { return h.file.WriteCopy(copyPath); }},
    };
    for (const Way& way : ways) {
        Recorder seen;
        h.file.SetProgress(seen.Fn());
        ASSERT_TRUE(way.write()) << way.name;
        seen.ExpectCompleted(way.name, members);
        EXPECT_GE(seen.calls.size(), 3u) << way.name;
        EXPECT_LE(seen.calls.size(), 102u) << way.name;
    }
    EXPECT_EQ(Slurp(dir / "Saved" / "Large.NBD"), h.file.WriteToText()) << "reporting changes no byte";

    // A write that fails at any step reports no end, and a receiver answering
    // "stop" does not stop a write (it would only be lost work).
    for (WriteStep fault : {WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        Recorder seen;
        h.file.SetProgress(seen.Fn());
        SetWriteFaultHook([&](WriteStep step) { return step == fault; });
        EXPECT_FALSE(h.file.Write("Large"));
        SetWriteFaultHook(nullptr);
        EXPECT_EQ(seen.Ends(), 0u);
    }
    Recorder stopping;
    stopping.stopAt = 1;
    h.file.SetProgress(stopping.Fn());
    ASSERT_TRUE(h.file.Write("Large"));
    EXPECT_EQ(stopping.Ends(), 1u);
    EXPECT_EQ(Slurp(dir / "Saved" / "Large.NBD"), h.file.WriteToText());
}

TEST_F(NeighborhoodProgressTest, GedcomExportReportsRecordsAndTheEndOnceInPlace) {
    Hood h(dir.string());
    BuildNeighborhood(h, 800, 5);
    const std::string path = (dir / "out.ged").string();

    Recorder toText;
    const ProgressFn toTextFn = toText.Fn();
    std::string text;
    ASSERT_TRUE(WriteGedcom(
        h.registry, "1",
        [&](std::string_view bytes) {
            text.append(bytes);
            return true;
        },
        &toTextFn));
    ASSERT_FALSE(toText.calls.empty());
    const uint64_t records = toText.calls.front().total;
    EXPECT_GE(records, h.registry.allSims.Count()) << "every Sim is a record";
    toText.ExpectCompleted("to text", records);

    Recorder toFile;
    std::string error;
    const ProgressFn fn = toFile.Fn();
    ASSERT_TRUE(ExportGedcomFile(h.registry, "1", path, error, &fn)) << error;
    toFile.ExpectCompleted("to a file", records);
    EXPECT_GE(toFile.calls.size(), 3u);
    EXPECT_EQ(Slurp(path), text);

    for (WriteStep fault : {WriteStep::Write, WriteStep::Rename}) {
        Recorder failing;
        const ProgressFn failingFn = failing.Fn();
        SetWriteFaultHook([&](WriteStep step) { return step == fault; });
        EXPECT_FALSE(ExportGedcomFile(h.registry, "1", path, error, &failingFn));
        SetWriteFaultHook(nullptr);
        EXPECT_EQ(failing.Ends(), 0u);
        EXPECT_EQ(Slurp(path), text) << "the old export stays whole";
    }
}

TEST(ProgressReporterTest, StepsClampsAndEndsOnce) {
    struct Case {
        uint64_t total, minStep, maxReports;
    };
    // Per unit asked, a report per 1 % at most (or per minStep when that is larger).
    for (Case c : {Case{1000, 1, 101}, Case{100000, 1, 101}, Case{1000, 250, 5}, Case{10, 1, 10}}) {
        Recorder seen;
        const ProgressFn fn = seen.Fn();
        ProgressReporter progress(&fn, c.total, c.minStep);
        for (uint64_t done = 0; done <= c.total + 5; ++done) progress.Update(done);
        progress.Finish();
        progress.Finish();
        seen.ExpectCompleted("total " + std::to_string(c.total), c.total);
        EXPECT_LE(seen.calls.size(), c.maxReports + 1) << c.total << "/" << c.minStep;
    }
    // A count going backwards is not passed on.
    Recorder seen;
    const ProgressFn fn = seen.Fn();
    ProgressReporter progress(&fn, 100);
    progress.Report(50);
    progress.Report(20);
    progress.Report(60);
    ASSERT_EQ(seen.calls.size(), 2u);
    EXPECT_EQ(seen.calls[1].done, 60u);
    // Without a receiver nothing happens and nothing stops.
    ProgressReporter none(nullptr, 100);
    EXPECT_TRUE(none.Update(50));
    none.Finish();
    EXPECT_FALSE(none.Stopped());
}

}  // namespace
