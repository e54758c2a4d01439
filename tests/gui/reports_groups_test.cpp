// The Sim groups, the neighborhood information and the aspiration summary, opened
// from the main window's commands.
#include <wx/choice.h>

#include "reports/AspirationSummaryDialog.h"
#include "reports/NeighborhoodInfoDialog.h"
#include "reports/SimGroupsDialog.h"
#include "click_support.h"
#include "reports_support.h"
#include "support/FrameFixture.h"

namespace {

using namespace lists_test;
using namespace reports_test;
using AnswerGroups = Answer<SimGroupsDialog>;
using AnswerInfo = Answer<NeighborhoodInfoDialog>;
using AnswerAspirations = Answer<AspirationSummaryDialog>;

// Sends a header-click event through the list's own handler, so the dialog's sort code runs as if
// the column were clicked. The column travels in the public m_col field.
void ClickColumn(wxListCtrl* list, int column) {
    wxListEvent event(wxEVT_LIST_COL_CLICK, list->GetId());
    event.SetEventObject(list);
    event.m_col = column;
    list->GetEventHandler()->ProcessEvent(event);
}

// wxChoice::SetSelection sends no event, so the choice event is built and processed by hand, with
// the entry also carried in SetInt for handlers that read it.
void ChooseGroup(wxChoice* choice, int entry) {
    choice->SetSelection(entry);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(entry);
    choice->GetEventHandler()->ProcessEvent(event);
}

class GroupsDialogTest : public FrameTest {
protected:
    // A fresh, named neighborhood. Lower-case "amy" and "dale" make the order show whether sorting
    // ignores case. Each Sim has a different mix of life stage, townie, vampire and sex, so each
    // group and each count differs.
    NestrelFrame& Build() {
        NestrelFrame& frame = BuildFrame();
        SimRegistry& registry = frame.Registry();
        registry.Clear();
        registry.name = "/home/player/Saved/Town.NBD";
        Family* hill = AddFamily(registry, "Hill");
        Family* dale = AddFamily(registry, "dale");
        auto member = [&](Family* f, const char* first, int32_t stage, bool townie, bool vampire, bool male) {
            Sim* sim = AddMember(registry, f, first, kLeo, male);
            sim->career.lifeStage = stage;
            sim->townie = townie;
            sim->vampire = vampire;
            return sim;
        };
        member(hill, "Zed", kLifeStageElder, true, false, true);
        kid_ = member(hill, "amy", kLifeStageChild, true, false, false);
        member(hill, "Vlad", kLifeStageAdult, false, true, true);
        member(dale, "Teo", kLifeStageTeen, true, true, true);
        member(dale, "Bea", kLifeStageAdult, true, false, false);
        // The families must be listed in the main window before commands run. The modified flag is
        // cleared so tests can check that the reports leave it clear.
        frame.RefreshFamilies();
        frame.SetModified(false);
        return frame;
    }
    // amy comes first by name among the Townies, so she is the Sim on row 0.
    Sim* kid_ = nullptr;
};

TEST_F(GroupsDialogTest, TowniesByNameThenYoungestFirstAlsoAfterSwitchingGroup) {
    NestrelFrame& frame = Build();
    std::vector<std::string> byName, byAge, vampires, columns;
    // ID_SIM_GROUPS opens the dialog modally; the lambda runs while it is shown, and its return
    // value closes it.
    wxTEST_DIALOG(frame.ProcessCommand(ID_SIM_GROUPS), AnswerGroups([&](SimGroupsDialog* dlg) {
                      EXPECT_EQ(Label(dlg), "Sim Groups");
                      EXPECT_EQ(std::string(dlg->GroupChoice()->GetStringSelection().utf8_str()), "Townie");
                      // The header texts of the first two columns are read through a wxListItem
                      // whose mask asks for the text only.
                      for (int c = 0; c < 2; ++c) {
                          wxListItem item;
                          item.SetMask(wxLIST_MASK_TEXT);
                          dlg->List()->GetColumn(c, item);
                          columns.emplace_back(item.GetText().utf8_str());
                      }
                      byName = ReportRows(dlg->List());
                      // Youngest first: amy (Child), Teo (Teen), Bea (Adult), Zed (Elder).
                      ClickColumn(dlg->List(), 1);
                      byAge = ReportRows(dlg->List());
                      // Entry 1 is the vampire group: Vlad, who is not a Townie, and Teo, who is
                      // both.
                      ChooseGroup(dlg->GroupChoice(), 1);
                      vampires = ReportRows(dlg->List());
                      return wxID_OK;
                  }));
    EXPECT_EQ(columns, (std::vector<std::string>{"Name", "Age"}));
    EXPECT_EQ(byName, (std::vector<std::string>{"amy Hill\tChild", "Bea dale\tAdult", "Teo dale\tTeen", "Zed Hill\tElder"}));
    EXPECT_EQ(byAge, (std::vector<std::string>{"amy Hill\tChild", "Teo dale\tTeen", "Bea dale\tAdult", "Zed Hill\tElder"}));
    EXPECT_EQ(vampires, (std::vector<std::string>{"Teo dale\tTeen", "Vlad Hill\tAdult"}));
    EXPECT_FALSE(frame.IsModified());
}

// Row 0 by name is amy. Activating it opens her card on top of the groups dialog, so a second
// answer handles that card.
TEST_F(GroupsDialogTest, ActivatingARowOpensThatSimsCard) {
    NestrelFrame& frame = Build();
    int32_t shown = -1;
    wxTEST_DIALOG(frame.ProcessCommand(ID_SIM_GROUPS),
                  AnswerGroups([&](SimGroupsDialog* dlg) {
                      Activate(dlg->List(), 0);
                      return wxID_OK;
                  }),
                  AnswerCard([&](SimCardDialog* card) {
                      shown = card->SimId();
                      return wxID_OK;
                  }));
    EXPECT_EQ(shown, kid_->id);
}

// The window shown on the screen, so that real clicks reach its list.
TEST_F(GroupsDialogTest, TheSimClickedStaysSelectedThroughSortsAndRefillsAndIsTheOneShown) {
    NestrelFrame& frame = Build();
    // The Sims are looked up by "first family" name, so their ids are known before any click.
    const int32_t teo = frame.Registry().FindSimByName("Teo dale")->id;
    const int32_t zed = frame.Registry().FindSimByName("Zed Hill")->id;
    SimGroupsDialog dlg(&frame, frame);
    dlg.Show();
    click_test::Settle();
    IdListCtrl* list = dlg.List();
    // By name: amy, Bea, Teo, Zed. A click on the third row chooses Teo.
    click_test::ClickRow(list, 2);
    EXPECT_EQ(list->SelectedId(), teo);
    // Youngest first (amy, Teo, Bea, Zed): Teo is still the one selected, now second.
    ClickColumn(list, 1);
    EXPECT_EQ(list->SelectedId(), teo);
    // Row 1 is Teo's place once the list is sorted youngest first. A count of 1 shows that row 2,
    // where he was, is no longer highlighted.
    EXPECT_EQ(list->SelectedRow(), 1);
    EXPECT_EQ(list->GetSelectedItemCount(), 1);
    // A refill of the same group keeps him too; a group without him selects nobody.
    dlg.FillList(SimGroup::Townie);
    EXPECT_EQ(list->SelectedId(), teo);
    ChooseGroup(dlg.GroupChoice(), 1);
    EXPECT_EQ(list->SelectedId(), teo);  // Teo is a vampire as well
    ChooseGroup(dlg.GroupChoice(), 2);
    // No Sim in the fixture is in group 2, so the list is empty and no id is selected.
    EXPECT_EQ(list->SelectedId(), -1);
    ChooseGroup(dlg.GroupChoice(), 0);
    // The last row of the sorted list is Zed's, and a double-click there shows his card.
    int32_t shown = -1;
    // The true argument makes the click a double-click, which opens the card modally.
    wxTEST_DIALOG(click_test::ClickRow(list, 3, true), AnswerCard([&](SimCardDialog* card) {
                      shown = card->SimId();
                      return wxID_OK;
                  }));
    EXPECT_EQ(shown, zed);
    // The list is refilled after the card: Zed stays the one selected.
    EXPECT_EQ(list->SelectedId(), zed);
    dlg.Hide();
}

TEST_F(GroupsDialogTest, InformationShowsTheFiguresAndOpensTheAspirations) {
    NestrelFrame& frame = Build();
    // Both Sims are given aspiration 2 (Family), yet neither is counted, so the Family row stays
    // at 0 and its list stays empty.
    frame.Registry().FindSimByName("Bea dale")->aspiration = 2;
    kid_->aspiration = 2;
    std::vector<std::string> values, summary, listed, afterNew;
    std::string note;
    std::vector<std::pair<std::string, size_t>> countedAndListed;
    wxTEST_DIALOG(frame.ProcessCommand(ID_FILE_PROPERTIES),
                  AnswerInfo([&](NeighborhoodInfoDialog* dlg) {
                      EXPECT_EQ(Label(dlg), "Neighborhood Information");
                      for (wxStaticText* v : dlg->Values()) values.push_back(Label(v));
                      // ShowAspirations opens the summary as a second modal window, answered by
                      // the next lambda.
                      dlg->ShowAspirations();
                      return wxID_OK;
                  }),
                  AnswerAspirations([&](AspirationSummaryDialog* dlg) {
                      summary = ReportRows(dlg->Summary());
                      // Row 2 is Family; activating a row fills the Sims list below it.
                      Activate(dlg->Summary(), 2);
                      listed = Entries(dlg->SimsList());
                      // Every row is activated in turn, pairing the count shown in column 1 with
                      // the number of Sims it lists.
                      for (long row = 0; row < dlg->Summary()->GetItemCount(); ++row) {
                          Activate(dlg->Summary(), row);
                          countedAndListed.emplace_back(std::string(dlg->Summary()->GetItemText(row, 1).utf8_str()),
                                                        dlg->SimsList()->GetCount());
                      }
                      note = Label(dlg->Note());
                      return wxID_OK;
                  }));
    // The first value is the base name of registry.name. The percentages are of the 5 Sims: 3 of 5
    // is 60.0%, 2 of 5 is 40.0%.
    EXPECT_EQ(values, (std::vector<std::string>{"Town.NBD", "2", "0", "5", "3 (60.0%)", "2 (40.0%)", "2 (40.0%)"}));
    // Only Vlad counts: Zed, Teo and Bea are Townies, amy a Child.
    EXPECT_EQ(summary, (std::vector<std::string>{"None\t1", "Knowledge\t0", "Family\t0", "Romance\t0", "Pleasure\t0",
                                                 "Money\t0", "Popularity\t0"}));
    EXPECT_EQ(listed, std::vector<std::string>{});
    // Every count is the length of the list it opens.
    ASSERT_EQ(countedAndListed.size(), 7u);
    for (const auto& [counted, listedCount] : countedAndListed) EXPECT_EQ(counted, std::to_string(listedCount));
    // 4 is the 5 Sims minus Vlad, the only one counted.
    EXPECT_EQ(note, "Children and Townies are not counted or listed: 4 left out.");

    // After New the counts are zeros, not those of the neighborhood that was.
    frame.ResetNeighborhood();
    AspirationSummaryDialog dlg(&frame, frame.Registry());
    for (const std::string& row : ReportRows(dlg.Summary())) EXPECT_EQ(row.substr(row.find('\t')), "\t0") << row;
}

TEST_F(GroupsDialogTest, InformationCountsHomelessFamiliesApartAndNamesTheNeighborhoodAfterNew) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    // A third family with one member is made homeless. It is then counted in values[2] and not in
    // values[1], while its member raises the Sim count from 5 to 6.
    Family* gone = AddFamily(registry, "Gone");
    AddMember(registry, gone, "Hal", kLeo, true);
    registry.SetHomeless(gone, true);
    frame.RefreshFamilies();
    // The window is opened through the command each time, so it reads the registry as it is at
    // that moment.
    auto shownValues = [&] {
        std::vector<std::string> values;
        wxTEST_DIALOG(frame.ProcessCommand(ID_FILE_PROPERTIES), AnswerInfo([&](NeighborhoodInfoDialog* dlg) {
                          for (wxStaticText* v : dlg->Values()) values.push_back(Label(v));
                          return wxID_OK;
                      }));
        return values;
    };
    std::vector<std::string> values = shownValues();
    ASSERT_EQ(values.size(), 7u);
    // As many families as the main window lists, and the homeless one apart.
    EXPECT_EQ(values[1], std::to_string(FamilyBox(frame)->GetCount()));
    EXPECT_EQ(values[1], "2");
    EXPECT_EQ(values[2], "1");
    EXPECT_EQ(values[3], "6");

    // After New the window names the new, unsaved neighborhood, not the old file.
    frame.SetModified(true);
    // With unsaved changes, New asks whether to save first; answering No discards the changes and
    // empties the registry.
    wxTEST_DIALOG(frame.ProcessCommand(ID_NEW), ExpectMessageBox(wxID_NO, "Do you want to save your Sim data?"));
    values = shownValues();
    ASSERT_EQ(values.size(), 7u);
    EXPECT_EQ(values[0], "Unsaved");
    EXPECT_EQ(values[1], "0");
}

}  // namespace
