// The command-line tool prints the rows the report windows show: both are compared
// on the example neighborhood.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <wx/choice.h>

#include "reports/AspirationSummaryDialog.h"
#include "reports/NeighborhoodInfoDialog.h"
#include "reports/SimGroupsDialog.h"
#include "reports_support.h"
#include "support/FrameFixture.h"

namespace {

using namespace lists_test;
using namespace reports_test;

// Fixture for tests that load the example neighborhood into the frame and compare what a report
// window shows with the lines the command-line tool prints for the same file.
class ReportsCliTest : public FrameTest {
protected:
    // The same path is given to LoadFile and to the tool, so both sides read one file.
    std::string Example() const { return SourceDir() + "/resources/Data/Example.NBD"; }

    // The lines nestrel-cli prints for `arguments` on the example neighborhood.
    std::vector<std::string> Cli(const std::string& arguments) {
        // Every call writes to the same file in the fixture's root_ directory; the shell's `>`
        // truncates it, so no lines from an earlier call are left over.
        const std::string out = root_ / "cli.txt";
        // Only the install directory and the output path are quoted here, so callers wrap file and
        // Sim names in single quotes themselves, as the tests do.
        const std::string command = std::string(NESTREL_CLI) + " --inst '" + installDir_ + "' " + arguments + " > '" + out + "'";
        // EXPECT rather than ASSERT lets the output still be read and compared after a failing
        // run, and the command is printed with the failure.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(out);
        std::vector<std::string> lines;
        // Lines are stored without their newline; an empty or missing output file gives an empty
        // vector.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(ReportsCliTest, GroupsAspirationsInformationAndSearchShowWhatTheToolPrints) {
    NestrelFrame& frame = BuildFrame();
    ASSERT_TRUE(frame.LoadFile(Example()));
    // The information window's values are compared one by one with the tool's lines, so the
    // registry must carry the file's name, not whatever LoadFile left there.
    frame.Registry().name = Example();  // as the Load command names it
    const std::string file = "'" + Example() + "'";

    // Group index g is both the choice entry and the SimGroup value, and types[g] is the tool's
    // name for it: 0 townie, 1 vampire, 2 college.
    for (int group = 0; group < kSimGroupCount; ++group) {
        static const char* const types[] = {"townie", "vampire", "college"};
        SimGroupsDialog groups(&frame, frame);
        groups.GroupChoice()->SetSelection(group);
        groups.FillList(static_cast<SimGroup>(group));
        EXPECT_EQ(ReportRows(groups.List()), Cli("groups " + file + " --type " + types[group])) << types[group];
        // Column 1 is Age. The non-empty check keeps two empty outputs from passing as equal.
        groups.SortBy(1);
        EXPECT_FALSE(ReportRows(groups.List()).empty()) << types[group];
        EXPECT_EQ(ReportRows(groups.List()), Cli("groups " + file + " --type " + types[group] + " --by age"));
    }

    AspirationSummaryDialog aspirations(&frame, frame.Registry());
    EXPECT_EQ(ReportRows(aspirations.Summary()), Cli("aspirations " + file));
    // Row 2 of the summary is Family (None, Knowledge, Family, ...), which is why the tool is
    // asked for `--list Family`.
    aspirations.ListSims(2);
    EXPECT_FALSE(Entries(aspirations.SimsList()).empty());
    EXPECT_EQ(Entries(aspirations.SimsList()), Cli("aspirations " + file + " --list Family"));

    NeighborhoodInfoDialog info(&frame, frame.Registry());
    // Each tool line has the form "label: value"; only the text after the first ": " is compared
    // with the window's value at the same index. The size check keeps that index inside
    // info.Values().
    std::vector<std::string> cliInfo = Cli("info " + file);
    ASSERT_EQ(cliInfo.size(), info.Values().size());
    for (size_t i = 0; i < cliInfo.size(); ++i)
        EXPECT_EQ(cliInfo[i].substr(cliInfo[i].find(": ") + 2), Label(info.Values()[i])) << cliInfo[i];

    // The true argument gives the dialog its Info and Family buttons. SortAndIndex runs before
    // SimAt(0), so "the first Sim" is a fixed one.
    SimSearchDialog search(&frame, frame, true);
    frame.Registry().SortAndIndex();
    const Sim* someone = frame.Registry().SimAt(0);
    ASSERT_NE(someone, nullptr);
    search.NameField()->SetValue(wxString::FromUTF8(someone->firstName));
    search.SearchByFirstName();
    EXPECT_EQ(Entries(search.Results()), Cli("search " + file + " '" + someone->firstName + "'"));
}

TEST_F(ReportsCliTest, SimCardAndCareerTablesShowWhatTheToolPrints) {
    NestrelFrame& frame = BuildFrame();
    ASSERT_TRUE(frame.LoadFile(Example()));
    frame.Registry().SortAndIndex();
    const Sim* sim = frame.Registry().SimAt(0);
    ASSERT_NE(sim, nullptr);
    // The tool prints the card's values first as "label<TAB>value", then the Friends line, then
    // one line per friend, and the total last. The assertions below check it in that shape.
    const std::vector<std::string> lines = Cli("sim '" + Example() + "' '" + sim->FullName() + "'");
    SimCardDialog card(&frame, frame.Registry(), sim->id);
    // The card has five values, so at least five lines are needed before the loop indexes
    // lines[i].
    ASSERT_GE(lines.size(), 5u);
    for (size_t i = 0; i < card.Values().size(); ++i)
        EXPECT_EQ(lines[i].substr(lines[i].find('\t') + 1), Label(card.Values()[i])) << lines[i];
    std::vector<std::string> friends;
    // wxTEST_DIALOG answers the modal friend list with the lambda; the total's label is appended
    // so it lines up with the tool's last line.
    wxTEST_DIALOG(card.ShowFriends(), AnswerList([&](TextListDialog* list) {
                      friends = Entries(list->List());
                      friends.push_back(Label(list->Total()));
                      return wxID_OK;
                  }));
    // Checked first so that the iterator arithmetic below stays inside lines.
    ASSERT_LE(friends.size(), lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(friends.size()), lines.end()), friends);
    // The Friends line sits just before the friend rows: with 12 lines and 4 friend rows (3
    // friends plus the total), it is lines[7].
    EXPECT_EQ(lines[lines.size() - friends.size() - 1], Label(card.FriendsText()));
}

}  // namespace
