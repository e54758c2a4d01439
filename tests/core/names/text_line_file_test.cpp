/*
 * Tests TextLineFile, which loads a file as trimmed non-empty lines and saves lines back, and
 * NamesFile, which reads and writes three name lists under [female], [male] and [last] headers.
 * Each test gets its own temporary folder, so tests never share files. The write-fault hook lets a
 * test fail one chosen step of saving, and TearDown clears it so the fault cannot leak into later
 * tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "base/FileIO.h"
#include "names/TextLineFile.h"
#include "names/NamesFile.h"

namespace fs = std::filesystem;

namespace {

class NamesFileTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // The folder name joins the process id and the test name, so parallel runs and separate
        // tests never collide.
        dir = fs::temp_directory_path() /
              ("nestrel_names_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left behind by an earlier crashed run is cleared before the test starts.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        SetWriteFaultHook(nullptr);
        fs::remove_all(dir);
    }
    std::string Path(const char* name) const { return (dir / name).string(); }
    static void Put(const std::string& path, const std::string& bytes) {
        // Binary mode writes bytes such as '\r' exactly as given.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Get(const std::string& path) {
        std::string out;
        ReadWholeFile(path, out);
        return out;
    }
};

using Lines = std::vector<std::string>;

TEST_F(NamesFileTest, LoadTrimsTrailingBlanksAndDropsEmptyLines) {
    std::string path = Path("a.txt");
    // The input has a leading empty line, trailing blanks, a tab, CR before LF, a line of blanks
    // only, and a last line with no break.
    Put(path, "\n  carl  \r\nsecond\t\r\n\r\n   \nlast line without break");
    TextLineFile file;
    ASSERT_TRUE(file.Load(path));
    // Leading blanks are kept, trailing blanks, tabs and CR are cut, lines that end up empty are
    // dropped, and the unterminated last line is kept.
    EXPECT_EQ(file.lines, (Lines{"  carl", "second", "last line without break"}));
    EXPECT_EQ(file.path, path);
}

TEST_F(NamesFileTest, LongLinesAreReadWhole) {
    // Lines far beyond any fixed buffer stay one line; a '[' deep inside one
    // must not start a section.
    std::string longName(300, 'x');
    std::string huge(5'000'000, 'y');
    // The '[' and ']' lie deep inside the long male line, so only a whole header line can start a
    // section.
    huge[255] = '[';
    huge[300] = ']';
    std::string path = Path("long.snf");
    Put(path, "[female]\n" + longName + "\n[male]\n" + huge + "\n[last]\nLee\n");
    NamesFile names;
    ASSERT_TRUE(names.Load(path));
    // Loading raises the first character, so the stored name starts with 'X'.
    EXPECT_EQ(names.femaleNames, (Lines{"X" + longName.substr(1)}));
    ASSERT_EQ(names.maleNames.size(), 1u);
    EXPECT_EQ(names.maleNames[0].size(), huge.size());
    EXPECT_EQ(names.lastNames, (Lines{"Lee"}));
}

TEST_F(NamesFileTest, BinaryBytesSurviveARoundTrip) {
    // The length is given to the constructor so that the NUL and the bytes after it are kept.
    std::string odd("a\0b\xff\x01", 5);
    std::string path = Path("bin.txt");
    TextLineFile out;
    out.AppendLine(odd);
    out.AppendLine("\xc3\xa9t\xc3\xa9");
    ASSERT_TRUE(out.Save(path));
    TextLineFile in;
    ASSERT_TRUE(in.Load(path));
    EXPECT_EQ(in.lines, out.lines);
}

TEST_F(NamesFileTest, MissingFileOrNoPathFailsAndKeepsLines) {
    TextLineFile file;
    file.AppendLine("kept");
    EXPECT_FALSE(file.Load(Path("missing.txt")));
    EXPECT_FALSE(file.Load(""));
    // Every failed Load or Save leaves the lines already held untouched.
    EXPECT_FALSE(file.Load(dir.string()));  // a folder is not a file
    EXPECT_FALSE(file.Save(""));
    EXPECT_EQ(file.lines, (Lines{"kept"}));

    NamesFile names;
    // Open on a missing file leaves the lists empty, and each Random call on an empty list returns
    // "".
    names.Open(Path("missing.snf"));
    EXPECT_TRUE(names.femaleNames.empty());
    EXPECT_EQ(names.RandomFemale(), "");
    EXPECT_EQ(names.RandomMale(), "");
    EXPECT_EQ(names.RandomLast(), "");
}

TEST_F(NamesFileTest, MissingNamesFileIsCreatedOnSaveWithAddedNames) {
    std::string path = Path("defaultNamesList.snf");
    NamesFile names;
    names.Open(path);
    // Open records the path even though the file does not exist, so a later Save creates it there.
    EXPECT_EQ(names.path, path);
    ASSERT_TRUE(names.AddFemale("Mary"));
    ASSERT_TRUE(names.Save(names.path));
    // The layout is each header followed by its names, with one blank line between sections and
    // none after the last.
    EXPECT_EQ(Get(path), "[female]\nMary\n\n[male]\n\n[last]\n");
}

TEST_F(NamesFileTest, ReportWithoutLinesIsAnEmptyFile) {
    std::string path = Path("report.txt");
    Put(path, "old report");
    TextLineFile report;
    // Saving no lines truncates the old file to zero bytes rather than writing a blank line.
    ASSERT_TRUE(report.Save(path));
    EXPECT_EQ(Get(path), "");
}

TEST_F(NamesFileTest, NamesFileParsesAndSavesInCanonicalLayout) {
    std::string path = Path("names.snf");
    // Headers match regardless of letter case, and names are capitalised on load. "  carl" starts
    // with a blank, so it stays as it is apart from its trailing blanks being cut.
    Put(path, "\n[Female]\nanna\n\n[MALE]\nbob\n[last]\nsmith\n  carl  \n");
    NamesFile names;
    ASSERT_TRUE(names.Load(path));
    EXPECT_EQ(names.femaleNames, (Lines{"Anna"}));
    EXPECT_EQ(names.maleNames, (Lines{"Bob"}));
    EXPECT_EQ(names.lastNames, (Lines{"Smith", "  carl"}));

    ASSERT_TRUE(names.Save(path));
    // Save always writes the headers in lower case, and the saved file reads back to the same
    // lists.
    EXPECT_EQ(Get(path), "[female]\nAnna\n\n[male]\nBob\n\n[last]\nSmith\n  carl\n");

    NamesFile again;
    ASSERT_TRUE(again.Load(path));
    EXPECT_EQ(again.femaleNames, names.femaleNames);
    EXPECT_EQ(again.maleNames, names.maleNames);
    EXPECT_EQ(again.lastNames, names.lastNames);
}

TEST_F(NamesFileTest, EmptyListsStillWriteTheirHeaders) {
    std::string path = Path("empty.snf");
    NamesFile names;
    ASSERT_TRUE(names.Save(path));
    EXPECT_EQ(Get(path), "[female]\n\n[male]\n\n[last]\n");
    ASSERT_TRUE(names.Load(path));
    EXPECT_TRUE(names.femaleNames.empty() && names.maleNames.empty() && names.lastNames.empty());
}

TEST_F(NamesFileTest, FileNotStartingWithFemaleHeaderLoadsNoNames) {
    std::string path = Path("bad.snf");
    // The first non-empty line has to be the [female] header. Here it is a name, so Load fails and
    // the lists keep what they held.
    Put(path, "anna\n[female]\nbeth\n");
    NamesFile names;
    names.femaleNames = {"Kept"};
    EXPECT_FALSE(names.Load(path));
    EXPECT_EQ(names.femaleNames, (Lines{"Kept"}));

    // An empty file succeeds and leaves the lists alone.
    Put(path, "\n \n");
    // A file of blank lines only loads successfully but changes nothing.
    EXPECT_TRUE(names.Load(path));
    EXPECT_EQ(names.femaleNames, (Lines{"Kept"}));
}

TEST_F(NamesFileTest, AddRejectsDuplicatesAndNamesThatWouldNotReadBack) {
    NamesFile names;
    EXPECT_TRUE(names.AddFemale("Anna"));
    EXPECT_FALSE(names.AddFemale("ANNA"));
    EXPECT_TRUE(names.AddMale("anna"));  // lists are separate
    // Add refuses blank names, names with a line break and whole header lines regardless of case,
    // because none of these would read back as the same name in the same list.
    for (const char* bad : {"", "   ", "Ann\nSmith", "Ann\r", "[male]", "[LAST]"}) {
        EXPECT_FALSE(names.AddLast(bad)) << bad;
    }
    EXPECT_TRUE(names.lastNames.empty());
    EXPECT_EQ(names.femaleNames, (Lines{"Anna"}));

    std::string path = Path("added.snf");
    // A name that only starts with '[' is not a header line, so it is stored and reads back under
    // [last].
    ASSERT_TRUE(names.AddLast("[Lee] the elder"));
    ASSERT_TRUE(names.Save(path));
    NamesFile back;
    ASSERT_TRUE(back.Load(path));
    EXPECT_EQ(back.lastNames, (Lines{"[Lee] the elder"}));
    EXPECT_EQ(back.maleNames, (Lines{"Anna"}));
}

TEST_F(NamesFileTest, RandomPicksFollowTheCLibraryGenerator) {
    NamesFile names;
    names.femaleNames = {"A", "B", "C"};
    std::srand(7);
    int r = std::rand();
    std::srand(7);
    // The pick is rand() % size. After seeding with 7 twice, the pick matches the first rand()
    // value modulo 3.
    EXPECT_EQ(names.RandomFemale(), names.femaleNames[static_cast<size_t>(r) % 3]);
}

TEST_F(NamesFileTest, FailedSaveLeavesTheOldFileAndReportsFalse) {
    std::string path = Path("names.snf");
    Put(path, "[female]\nOld\n");
    NamesFile names;
    names.femaleNames = {"New"};
    for (WriteStep step : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        // Each pass fails a different step: Open, Write, Sync or Rename. Every time Save reports
        // false and the old file keeps its bytes, so the new text never lands on the old file
        // directly.
        SetWriteFaultHook([step](WriteStep s) { return s == step; });
        EXPECT_FALSE(names.Save(path));
        EXPECT_EQ(Get(path), "[female]\nOld\n");
    }
    SetWriteFaultHook(nullptr);
    // Only names.snf is left in the folder, so no failed step leaves a temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_FALSE(names.Save(Path("no/such/folder/names.snf")));
}

}  // namespace
