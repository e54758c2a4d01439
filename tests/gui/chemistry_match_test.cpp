// Chemistry matching, its confirmation, the summary with its report file, and the
// comparison, driven as the user drives them.
#include <cstdio>
#include <fstream>
#include <sstream>

#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

#include "app/ConfigStore.h"
#include "chemistry/ChemistryMatchConfirmDialog.h"
#include "chemistry/ChemistryMatchingDialog.h"
#include "chemistry/ChemistryComparisonDialog.h"
#include "chemistry/ChemistrySummaryDialog.h"
#include "chemistry_support.h"
#include "common/FileNameAsker.h"

namespace {

using namespace chemistry_test;
using Table = std::vector<std::vector<std::string>>;

// Reads the whole file in binary mode; a missing file gives an empty string, which the elders test
// below relies on together with its separate check that the file does not exist.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// In the chemistry_support fixture, Ann, Bob, Cat and Dan are Teens and Xav and Yva are adults;
// the life-stage selections used here are 0 for Elders, 1 for Adults and 2 for Teens.
TEST_F(ChemistryWindowTest, ResultsFollowTheOptionsWithNoneRowsAndEachFemaleNameOnce) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    ann->AddChemistry(registry, bob->id, kChemistryHigh, true);
    cat->AddChemistry(registry, dan->id, kChemistryCrush, true);
    // Dan is a townie, so he is left out of the results until option 0 is turned on.
    dan->townie = true;
    ChemistryMatchingDialog dlg(&frame, registry, wxSize(500, 400));
    // The window opens on Teens, with all four options off.
    EXPECT_EQ(dlg.AgeBox()->GetSelection(), 2);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(dlg.Option(i)->GetValue());
    dlg.GenerateResults();
    // Bob's own row proposes Ann again and is not repeated; Cat has only a crush.
    EXPECT_EQ(ListRows(dlg.ResultList()),
              (Table{{"Ann Smith", "Bob Jones", "High"}, {"Cat Smith", "NONE", ""}}));
    // With option 0 on, townie Dan appears with no female of his own, as a NONE row.
    dlg.Option(0)->SetValue(true);
    dlg.GenerateResults();
    EXPECT_EQ(ListRows(dlg.ResultList()),
              (Table{{"Ann Smith", "Bob Jones", "High"}, {"Cat Smith", "NONE", ""}, {"NONE", "Dan Jones", ""}}));
    // Adults: Yva and Xav share no chemistry, so each gets a NONE row.
    dlg.AgeBox()->SetSelection(1);
    dlg.GenerateResults();
    EXPECT_EQ(ListRows(dlg.ResultList()), (Table{{"Yva Smith", "NONE", ""}, {"NONE", "Xav Jones", ""}}));
}

TEST_F(ChemistryWindowTest, AcceptingAfterConfirmationFreesBothFormerPartnersAndMarksTheFileModified) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    // Ann has chemistry with Bob but is committed to Dan, and Bob to Cat; accepting must break
    // both of those links.
    ann->AddChemistry(registry, bob->id, kChemistryMedium, true);
    ann->SetPartner(registry, kStatusCommitted, dan->id);
    bob->SetPartner(registry, kStatusCommitted, cat->id);
    wxTEST_DIALOG(Command(frame, ID_CHEMISTRY_MATCHING), Answer<ChemistryMatchingDialog>([&](ChemistryMatchingDialog* dlg) {
                      // Option 3 is turned on before the results are made, and the test needs
                      // Ann's row, with both of its Sims already partnered, to be among them.
                      dlg->Option(3)->SetValue(true);
                      dlg->GenerateResults();
                      EXPECT_TRUE(SelectRow(dlg->ResultList(), "Ann Smith"));
                      // Cancelled first: nothing changes.
                      wxTEST_DIALOG(dlg->AcceptMatch(), Answer<ChemistryMatchConfirmDialog>([](ChemistryMatchConfirmDialog*) {
                                        return wxID_CANCEL;
                                    }));
                      EXPECT_EQ(ann->partnerId, dan->id);
                      wxTEST_DIALOG(dlg->AcceptMatch(), Answer<ChemistryMatchConfirmDialog>([&](ChemistryMatchConfirmDialog* c) {
                                        // Line(row, column): row 0 describes Ann and row 1 Bob;
                                        // column 2 names the partner each would lose.
                                        EXPECT_EQ(Utf8(c->Line(0, 0)->GetLabel()), "Ann Smith");
                                        EXPECT_EQ(Utf8(c->Line(0, 1)->GetLabel()), "Status: Committed");
                                        EXPECT_EQ(Utf8(c->Line(0, 2)->GetLabel()), "Match: Dan Jones");
                                        EXPECT_EQ(Utf8(c->Line(1, 2)->GetLabel()), "Match: Cat Smith");
                                        return wxID_OK;
                                    }));
                      // The matching window is then cancelled, yet the accepted match stays, as
                      // the checks below show.
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(ann->partnerId, bob->id);
    EXPECT_EQ(bob->partnerId, ann->id);
    EXPECT_EQ(ann->status, kStatusMatchedUp);
    // Both former partners are set back to single with no partner id.
    for (const Sim* freed : {cat, dan}) {
        EXPECT_EQ(freed->status, kStatusSingle);
        EXPECT_EQ(freed->partnerId, -1);
    }
    EXPECT_TRUE(frame.IsModified());
}

TEST_F(ChemistryWindowTest, AnAcceptedMatchIsToldAndTheResultsAreMadeAgain) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    ann->AddChemistry(registry, bob->id, kChemistryHigh, true);
    cat->AddChemistry(registry, bob->id, kChemistryMedium, true);
    Table before, after;
    std::string made, madeBefore;
    wxTEST_DIALOG(Command(frame, ID_CHEMISTRY_MATCHING), Answer<ChemistryMatchingDialog>([&](ChemistryMatchingDialog* dlg) {
                      // Ann's only chemistry is with Bob; Cat's medium chemistry with Bob loses to
                      // Ann's high, so Cat gets a NONE row.
                      dlg->GenerateResults();
                      before = ListRows(dlg->ResultList());
                      madeBefore = Utf8(dlg->MadeNote()->GetLabel());
                      EXPECT_TRUE(SelectRow(dlg->ResultList(), "Ann Smith"));
                      // After the confirmation is accepted, the window rebuilds its results and
                      // writes the note before the answer returns.
                      wxTEST_DIALOG(dlg->AcceptMatch(),
                                    Answer<ChemistryMatchConfirmDialog>([](ChemistryMatchConfirmDialog*) { return wxID_OK; }));
                      after = ListRows(dlg->ResultList());
                      made = Utf8(dlg->MadeNote()->GetLabel());
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(before, (Table{{"Ann Smith", "Bob Jones", "High"}, {"Cat Smith", "NONE", ""}, {"NONE", "Dan Jones", ""}}));
    EXPECT_EQ(madeBefore, "");
    // Ann and Bob are matched up now, so neither is offered again; Bob is free for no one.
    EXPECT_EQ(after, (Table{{"Cat Smith", "NONE", ""}, {"NONE", "Dan Jones", ""}}));
    EXPECT_EQ(made, "Ann Smith and Bob Jones are now matched up.");
    EXPECT_EQ(ann->partnerId, bob->id);
}

// The age and options chosen are stored even when the window is cancelled.
TEST_F(ChemistryWindowTest, TheChoicesAreKeptForTheNextOpening) {
    NestrelFrame& frame = Build();
    wxTEST_DIALOG(Command(frame, ID_CHEMISTRY_MATCHING), Answer<ChemistryMatchingDialog>([&](ChemistryMatchingDialog* dlg) {
                      dlg->AgeBox()->SetSelection(1);
                      dlg->Option(0)->SetValue(true);
                      dlg->Option(3)->SetValue(true);
                      return wxID_CANCEL;
                  }));
    int age = -1;
    std::vector<bool> options;
    wxTEST_DIALOG(Command(frame, ID_CHEMISTRY_MATCHING), Answer<ChemistryMatchingDialog>([&](ChemistryMatchingDialog* dlg) {
                      age = dlg->AgeBox()->GetSelection();
                      for (int i = 0; i < 4; ++i) options.push_back(dlg->Option(i)->GetValue());
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(age, 1);
    EXPECT_EQ(options, (std::vector<bool>{true, false, false, true}));
    // Kept where the matchmaker's size is kept; a damaged value gives the defaults.
    EXPECT_EQ(ReadConfigText(ConfigKey::ChemMatchAge), "1");
    // An age index of 7 matches no choice, and "yes" is not the form in which the townies option
    // is stored; each falls back to its own default.
    wxConfigBase::Get()->Write(ConfigKey::ChemMatchAge, "7");
    wxConfigBase::Get()->Write(ConfigKey::ChemMatchTownies, "yes");
    const ChemMatchOptions read = ReadChemMatchOptions();
    // 2 is the Teens default. Married, which was not damaged, still reads true.
    EXPECT_EQ(read.lifeStage, 2);
    EXPECT_FALSE(read.townies);
    EXPECT_TRUE(read.married);
}

TEST_F(ChemistryWindowTest, AcceptWithoutARowOnANoneRowOrWithAGonePartnerChangesNothing) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    ann->AddChemistry(registry, bob->id, kChemistryHigh, true);
    ChemistryMatchingDialog dlg(&frame, registry, wxSize(500, 400));
    dlg.GenerateResults();
    // No row selected yet: an information message, nothing changed.
    wxTEST_DIALOG(dlg.AcceptMatch(), ExpectMessageBox(wxID_OK, "No item selected.", "Message"));
    ASSERT_TRUE(SelectRow(dlg.ResultList(), "Cat Smith"));
    // Cat's row has no male to match, so it is rejected as an error.
    wxTEST_DIALOG(dlg.AcceptMatch(), ExpectMessageBox(wxID_OK, "This is not a valid match.", "Error"));
    // Cat's row is row 1; it is deselected so that only Ann's row stays selected.
    dlg.ResultList()->SetItemState(1, 0, wxLIST_STATE_SELECTED);
    ASSERT_TRUE(SelectRow(dlg.ResultList(), "Ann Smith"));
    // Bob leaves the registry after the results were made, so Ann's row names a partner who no
    // longer exists.
    registry.RemoveSim(bob);  // deleted while the results are shown
    wxTEST_DIALOG(dlg.AcceptMatch(), ExpectMessageBox(wxID_OK, "This is not a valid match.", "Error"));
    EXPECT_EQ(ann->partnerId, -1);
    EXPECT_EQ(ann->status, kStatusSingle);
    // None of the three attempts counted as a change.
    EXPECT_FALSE(dlg.Changed());
}

TEST_F(ChemistryWindowTest, ComparisonPutsTheWomanLeftAndShowsGoneSimsEmpty) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    ann->AddChemistry(registry, bob->id, kChemistryHigh, true);
    bob->chemistry.Append(4242, kChemistryMedium);
    // Bob's id is passed first, yet the woman goes on the left.
    ChemistryComparisonDialog dlg(&frame, registry, bob->id, ann->id);
    EXPECT_EQ(Utf8(dlg.Heading(0)->GetLabel()), "Ann Smith");
    EXPECT_EQ(Utf8(dlg.Heading(1)->GetLabel()), "Bob Jones");
    EXPECT_EQ(ListRows(dlg.List(0)), (Table{{"Bob Jones", "High"}}));
    // Bob's entry for id 4242, a Sim that does not exist, keeps its level with an empty name.
    EXPECT_EQ(ListRows(dlg.List(1)), (Table{{"Ann Smith", "High"}, {"", "Medium"}}));
    // An id of -1 leaves the left heading as "(no Sim)".
    ChemistryComparisonDialog lonely(&frame, registry, -1, cat->id);
    EXPECT_EQ(Utf8(lonely.Heading(0)->GetLabel()), "(no Sim)");
    EXPECT_EQ(Utf8(lonely.Heading(1)->GetLabel()), "Cat Smith");
}

TEST_F(ChemistryWindowTest, SummaryOpensOnTeensAndWritesTheReportSafely) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    yva->AddChemistry(registry, ann->id, kChemistryHigh, true);
    // Yva is married to Xav, so the summary shows him as her match.
    yva->SetPartner(registry, kStatusMarried, xav->id);
    wxTEST_DIALOG(Command(frame, ID_CHEMISTRY), Answer<ChemistrySummaryDialog>([&](ChemistrySummaryDialog* dlg) {
                      // The summary opens on Teens (selection 2) and lists them by name.
                      EXPECT_EQ(dlg->AgeBox()->GetSelection(), 2);
                      EXPECT_EQ(Entries(dlg->SimList()),
                                (std::vector<std::string>{"Ann Smith", "Bob Jones", "Cat Smith", "Dan Jones"}));
                      return wxID_OK;
                  }));
    ChemistrySummaryDialog dlg(&frame, registry, wxSize(300, 300));
    dlg.AgeBox()->SetSelection(1);
    // FillSimsOfAge must be called after the selection, since SetSelection sends no event; adults
    // sort as Xav, then Yva.
    dlg.FillSimsOfAge(1);
    ASSERT_EQ(Entries(dlg.SimList()), (std::vector<std::string>{"Xav Jones", "Yva Smith"}));
    dlg.SimList()->SetSelection(1);
    dlg.ShowSimChemistry();
    EXPECT_EQ(Utf8(dlg.MatchLabel()->GetLabel()), "Match: Xav Jones");
    EXPECT_EQ(ListRows(dlg.ChemistryList()), (Table{{"Ann Smith", "High"}}));

    // No extension: the file written is this name with ".txt" added.
    const std::string base = root_ / "report";
    FileNameRequest asked;
    // The asker records the request so that its title and save flag can be checked.
    FileNameAsker previous = SetFileNameAsker([&](const FileNameRequest& r) {
        asked = r;
        return wxString::FromUTF8(base);
    });
    dlg.WriteChemistryFile();
    EXPECT_EQ(Utf8(asked.message), "Save the chemistry data as");
    EXPECT_TRUE(asked.forSaving);
    // Each Sim gets a line with its name, and each of its chemistry entries gets a line starting
    // with two tabs; Yva comes first, not in the list's alphabetical order.
    EXPECT_EQ(Slurp(base + ".txt"), "Yva Smith\n\t\tAnn Smith\nXav Jones\n");
    // A folder that does not exist: the failure is told, nothing is left half-written.
    SetFileNameAsker([&](const FileNameRequest&) { return wxString::FromUTF8(root_ / "missing/report.txt"); });
    // The folder does not exist, so an Error box is expected.
    wxTEST_DIALOG(dlg.WriteChemistryFile(), ExpectMessageBox(wxID_OK, wxString(), "Error"));
    SetFileNameAsker([&](const FileNameRequest&) { return wxString(); });
    // An empty answer means the dialog was cancelled; no message box appears.
    dlg.WriteChemistryFile();  // cancelled: nothing asked, nothing written
    SetFileNameAsker(previous);
    // The earlier report is left unchanged by the failed and the cancelled writes.
    EXPECT_EQ(Slurp(base + ".txt"), "Yva Smith\n\t\tAnn Smith\nXav Jones\n");
}

TEST_F(ChemistryWindowTest, SummaryForgetsTheShownMatchOnAnotherAgeAndWritesNoEmptyReport) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    yva->SetPartner(registry, kStatusMarried, xav->id);
    ChemistrySummaryDialog dlg(&frame, registry, wxSize(300, 300));
    dlg.AgeBox()->SetSelection(1);
    dlg.FillSimsOfAge(1);
    dlg.SimList()->SetSelection(1);
    dlg.ShowSimChemistry();
    ASSERT_EQ(Utf8(dlg.MatchLabel()->GetLabel()), "Match: Xav Jones");
    // Elders, as the radio box's event brings them: nobody is selected, nobody's match shown.
    dlg.AgeBox()->SetSelection(0);
    // A real radio box event is sent, because SetSelection alone does not run the window's handler
    // that clears the list and the match label.
    wxCommandEvent event(wxEVT_RADIOBOX, dlg.AgeBox()->GetId());
    event.SetEventObject(dlg.AgeBox());
    event.SetInt(0);
    dlg.AgeBox()->GetEventHandler()->ProcessEvent(event);
    EXPECT_TRUE(Entries(dlg.SimList()).empty());
    EXPECT_EQ(Utf8(dlg.MatchLabel()->GetLabel()), "Match: ");
    // No Elders: nothing to write, and the window says so without asking for a file.
    int asked = 0;
    FileNameAsker previous = SetFileNameAsker([&](const FileNameRequest&) {
        ++asked;
        return wxString::FromUTF8(root_ / "elders.txt");
    });
    wxTEST_DIALOG(dlg.WriteChemistryFile(),
                  ExpectMessageBox(wxID_OK, "There are no Sims of this age to write.", "Message"));
    SetFileNameAsker(previous);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Slurp(root_ / "elders.txt"), "");
    // Slurp gives "" for a missing file as well, so this check proves that no file was created.
    EXPECT_FALSE(std::ifstream(root_ / "elders.txt").good());
}

}  // namespace
