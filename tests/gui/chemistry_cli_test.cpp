// The command-line tool prints the same rows as the chemistry windows on the example
// neighborhood.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <wx/radiobox.h>

#include "chemistry/ChemistryMatchingDialog.h"
#include "chemistry/MatchmakerDialog.h"
#include "chemistry/ChemistrySummaryDialog.h"
#include "chemistry_support.h"
#include "common/FileNameAsker.h"

namespace {

using namespace chemistry_test;

// Reads the whole file in binary mode, so line endings reach the comparison unchanged. A file that
// cannot be opened yields an empty string, because nothing can be read from its stream.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ChemistryCliTest : public FrameTest {
protected:
    std::string example_;
    std::string Cli(const std::string& args) {
        const std::string out = root_ / "cli.txt";
        // The tool's output goes to cli.txt under the test's root and its error output is dropped,
        // so only stdout is compared. example_ must be set before the first call, because it is
        // passed as the last argument.
        const std::string command = std::string(NESTREL_CLI) + " --inst '" + installDir_ + "' " + args + " '" +
                                    example_ + "' > '" + out + "' 2>/dev/null";
        // A nonzero status means the shell or the tool failed; the full command is printed so that
        // it can be run by hand.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return Slurp(out);
    }
};

TEST_F(ChemistryCliTest, MatchesPairsAndTheReportAreTheWindowsRows) {
    // Set before Cli is used, since every call of Cli passes this file to the tool.
    example_ = SourceDir() + "/resources/Data/Example.NBD";
    NestrelFrame& frame = BuildFrame();
    ASSERT_TRUE(frame.LoadFile(example_));
    SimRegistry& registry = frame.Registry();

    ChemistryMatchingDialog matching(&frame, registry, wxSize(500, 400));
    // Selection 1 is the adults' choice, which is why the tool below is given "--age adult".
    matching.AgeBox()->SetSelection(1);
    matching.GenerateResults();
    std::string shown;
    // Each result row becomes three tab-separated cells and a newline, the line format the tool
    // prints.
    for (const auto& row : ListRows(matching.ResultList())) shown += row[0] + "\t" + row[1] + "\t" + row[2] + "\n";
    // More than one row, so the comparison is not between two trivial outputs.
    EXPECT_GT(matching.ResultList()->GetItemCount(), 1);
    EXPECT_EQ(Cli("matches --age adult"), shown);

    MatchmakerDialog matchmaker(&frame, registry, &frame.MatchSettings(), wxSize(300, 300));
    // The matchmaker's two side lists and its pair list, each under its heading, in the order the
    // "pairs" command prints them.
    shown = "Females:\n";
    for (const std::string& e : Entries(matchmaker.Females())) shown += e + "\n";
    shown += "Males:\n";
    for (const std::string& e : Entries(matchmaker.Males())) shown += e + "\n";
    shown += "Matched Up:\n";
    for (const auto& row : ListRows(matchmaker.PairList())) shown += row[0] + "\t" + row[1] + "\t" + row[2] + "\n";
    // The tool prints a pair's status by name, as the window shows it.
    const std::string cli = Cli("pairs");
    EXPECT_EQ(cli, shown);
    EXPECT_NE(cli.find("\tMatched up\n"), std::string::npos) << "the example holds a matched-up pair";

    ChemistrySummaryDialog summary(&frame, registry, wxSize(300, 300));
    const std::string report = root_ / "report.txt";
    // The file dialog is replaced by an answer giving report.txt; the previous asker is restored
    // straight after, so later code asks as usual.
    FileNameAsker previous = SetFileNameAsker([&](const FileNameRequest&) { return wxString::FromUTF8(report); });
    summary.WriteChemistryFile();
    SetFileNameAsker(previous);
    // The summary opens on the teens' age, so the tool is asked for teens to produce the same
    // report.
    EXPECT_EQ(Cli("chemistry --age teen"), Slurp(report));
    // Guards against both sides being empty, which would also compare equal.
    EXPECT_FALSE(Slurp(report).empty());
}

}  // namespace
