// Lists leave the program as files a spreadsheet reads and as printed pages.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <wx/choice.h>
#include <wx/print.h>

#include "chemistry/MatchmakerDialog.h"
#include "editing/MakeMatchDialog.h"
#include "model/Vocabulary.h"
#include "chemistry_support.h"
#include "common/ListExport.h"
#include "common/TablePrintout.h"
#include "reports/SimGroupsDialog.h"

namespace {

using namespace chemistry_test;

// A frame fixture with two helpers. One reads a CSV file back the way Python's csv module parses
// it; the other reads a list control's headings and rows, so the two can be compared.
class ListExportTest : public FrameTest {
protected:
    // The file read back by Python's csv module, the reader spreadsheets' importers
    // agree with: rows of cells, as it parsed them.
    std::vector<std::vector<std::string>> ReadCsv(const std::string& path) {
        // The Python script writes each parsed row as its cells joined by byte 0x1F and ended by
        // byte 0x1E. The C++ side then splits on those two bytes, so commas, quotes and newlines
        // inside cells pass through untouched.
        const std::string out = root_ / "parsed.txt";
        const std::string command =
            "python3 -c 'import csv,sys\n"
            "rows = list(csv.reader(open(sys.argv[1], newline=\"\", encoding=\"utf-8\")))\n"
            "sys.stdout.write(\"\".join(\"\\x1f\".join(r) + \"\\x1e\" for r in rows))' '" +
            path + "' > '" + out + "'";
        // A non-zero exit from the shell, for example when the CSV cannot be parsed, fails the
        // test and prints the command.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(out, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::vector<std::string>> rows;
        std::string all = text.str();
        // Each pass takes one record up to the next 0x1E. Text after the last 0x1E has no
        // terminator and is dropped by the break.
        for (size_t start = 0; start < all.size();) {
            const size_t end = all.find('\x1e', start);
            if (end == std::string::npos) break;
            std::vector<std::string> cells;
            const std::string line = all.substr(start, end - start);
            // Splits one record on 0x1F. The last cell is taken with npos as the length, meaning
            // to the end of the record. "a\x1Fb" gives {"a", "b"}, and an empty record gives one
            // empty cell.
            for (size_t at = 0;;) {
                const size_t sep = line.find('\x1f', at);
                cells.push_back(line.substr(at, sep == std::string::npos ? sep : sep - at));
                if (sep == std::string::npos) break;
                at = sep + 1;
            }
            rows.push_back(cells);
            start = end + 1;
        }
        return rows;
    }

    // What the list shows: its headings, then every row.
    static std::vector<std::vector<std::string>> Shown(wxListCtrl* list) {
        // The first row is the column headings, matching the heading row that SaveListAsCsv writes
        // before the data rows.
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> header;
        for (int c = 0; c < list->GetColumnCount(); ++c) {
            wxListItem column;
            column.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(c, column);
            header.push_back(Utf8(column.GetText()));
        }
        rows.push_back(header);
        for (const auto& row : ListRows(list)) rows.push_back(row);
        return rows;
    }
};

TEST_F(ListExportTest, CsvFromTheMatchmakerAndSimGroupsReadsBackAsTheRowsShown) {
    NestrelFrame& frame = BuildFrame();
    // Example.NBD holds at least one matched-up pair, which the matchmaker list needs in order to
    // have rows.
    ASSERT_TRUE(frame.LoadFile(SourceDir() + "/resources/Data/Example.NBD"));
    // A name a spreadsheet would split or misread if it were written carelessly.
    Sim* someone = nullptr;
    // Takes whichever Sim the registry lists first; any Sim works for the renaming.
    for (Sim* sim : frame.Registry().allSims) {
        someone = sim;
        break;
    }
    ASSERT_NE(someone, nullptr);
    // The new name holds a non-ASCII letter in UTF-8, double quotes and a comma. Each of these
    // must be quoted or escaped in CSV for the name to come back as one cell.
    frame.Registry().RenameSim(*someone, "Zo\xC3\xAB \"Zee\", Jr.");
    // Marking the Sim a townie puts the renamed Sim into the Townie group listed below.
    someone->townie = true;

    MatchmakerDialog matchmaker(&frame, frame.Registry(), &frame.MatchSettings(), wxSize(300, 300));
    ASSERT_GT(matchmaker.PairList()->GetItemCount(), 0) << "the example holds a matched-up pair";
    const std::string pairs = root_ / "pairs.csv";
    std::string error;
    ASSERT_TRUE(SaveListAsCsv(matchmaker.PairList(), wxString::FromUTF8(pairs), &error)) << error;
    // The whole parsed file must equal the shown headings and rows cell for cell, with no extra or
    // missing column.
    EXPECT_EQ(ReadCsv(pairs), Shown(matchmaker.PairList()));

    SimGroupsDialog groups(&frame, frame);
    // A choice is selected and the list filled for the Townie group directly, without the dialog
    // being shown.
    groups.GroupChoice()->SetSelection(0);
    groups.FillList(SimGroup::Townie);
    ASSERT_GT(groups.List()->GetItemCount(), 0);
    const std::string townies = root_ / "townies.csv";
    ASSERT_TRUE(SaveListAsCsv(groups.List(), wxString::FromUTF8(townies), &error)) << error;
    const auto read = ReadCsv(townies);
    EXPECT_EQ(read, Shown(groups.List()));
    bool found = false;
    // The name must appear inside a first-column cell. That proves the comma and quotes did not
    // split the cell.
    for (const auto& row : read) found = found || row[0].find("Zo\xC3\xAB \"Zee\", Jr.") != std::string::npos;
    EXPECT_TRUE(found) << "the awkward name comes back whole";
}

// An empty frame is used; its label becomes the printout title.
TEST_F(ListExportTest, ThePrintPreviewOfALongListHasSeveralNumberedPages) {
    NestrelFrame& frame = BuildEmptyFrame();
    frame.SetLabel("Townies");
    auto* list = new wxListCtrl(&frame, wxID_ANY, wxDefaultPosition, wxSize(300, 200), wxLC_REPORT);
    list->AppendColumn("Name");
    list->AppendColumn("Age");
    // Three hundred rows of two columns are far more than one printed page holds.
    for (int i = 0; i < 300; ++i) {
        const long row = list->InsertItem(i, wxString::Format("Sim %03d Longname", i));
        list->SetItem(row, 1, "Adult");
    }
    // PreviewList returns null when no preview could be made; that fails here with a message.
    wxPrintPreview* preview = PreviewList(list);
    ASSERT_NE(preview, nullptr) << "no print preview";
    PumpEvents();
    // 300 rows cannot fit on one page; every page has its number.
    EXPECT_GE(preview->GetMaxPage(), 3);
    // The preview's printout is a TablePrintout. Its own page count must agree with the preview's
    // last page.
    auto* printout = dynamic_cast<TablePrintout*>(preview->GetPrintout());
    ASSERT_NE(printout, nullptr);
    EXPECT_EQ(printout->PageCount(), preview->GetMaxPage());
    EXPECT_EQ(printout->GetTitle(), "Townies");
    // The preview frame is closed and events pumped, so it is gone before the fixture tears down
    // the frame.
    preview->GetFrame()->Close(true);
    PumpEvents();
}

// Ann is a single adult. Two Jones Sims and one Adams Sim are the possible partners.
TEST_F(ListExportTest, TypingInAPickerChoosesTheRowAsAClickWould) {
    NestrelFrame& frame = BuildEmptyFrame();
    SimRegistry& registry = frame.Registry();
    Sim* ann = AddMember(registry, AddFamily(registry, "Smith"), "Ann", kLeo, false);
    Family* jones = AddFamily(registry, "Jones");
    AddMember(registry, jones, "Joe", kLeo, true);
    AddMember(registry, jones, "Dee", kLeo, true);
    AddMember(registry, AddFamily(registry, "Adams"), "Al", kLeo, true);
    // The dialog is built for Ann as an adult with status single; the -1 is passed as given.
    MakeMatchDialog match(&frame, registry, kStatusSingle, -1, ann, kLifeStageAdult);
    // The status is switched to Married and applied before the family and candidate lists are
    // used.
    match.StatusCombo()->SetStringSelection("Married");
    match.ApplyStatus();
    // The family typed is chosen, and its members listed, as if clicked.
    for (wxChar c : {'j', 'o'}) TypeInto(match.FamilyList(), c);
    // Typing "jo" selects Jones and lists its two members, just as a click on the row would.
    EXPECT_EQ(Utf8(match.FamilyList()->GetStringSelection()), "Jones");
    ASSERT_EQ(match.CandidateList()->GetCount(), 2u);
    // 'd' picks Dee among the two candidates. The row text only has to start with "Dee".
    TypeInto(match.CandidateList(), 'd');
    EXPECT_EQ(Utf8(match.CandidateList()->GetStringSelection()).rfind("Dee", 0), 0u);
    // Accept must succeed, and the chosen partner is Dee Jones by id.
    ASSERT_TRUE(match.Accept());
    EXPECT_EQ(match.PartnerId(), registry.FindSimByName("Dee Jones")->id);
}

}  // namespace
