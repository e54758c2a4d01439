// The family tree set-up dialog driven through the main window: selection, "Set" and
// "Set Range", "Other", the filters and "&Write to File".
#include <fstream>
#include <sstream>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>
#include <wx/treectrl.h>

#include "click_support.h"
#include "common/FileNameAsker.h"
#include "editing_support.h"
#include "familytree/TreeSetupDialog.h"
#include "lists_support.h"
#include "support/FrameFixture.h"

namespace {

using namespace editing_test;
using namespace lists_test;
using AnswerSetup = Answer<TreeSetupDialog>;

class TreeSetupTest : public FrameTest {
protected:
    NestrelFrame& Build() {
        NestrelFrame& frame = BuildFrame();
        frame.Registry().Clear();
        // The modified flag is cleared here so that a later IsModified check reflects only what
        // the dialog did.
        frame.SetModified(false);
        SimRegistry& registry = frame.Registry();
        Family* lee = AddFamily(registry, "Lee");
        // Mia and Max are the only adults. Ann, Ben and Cat are children, stored in `kids` in that
        // order. Pam is an elder in a second family, Park. Tests count on these life stages when
        // they check who appears in the parent lists.
        mom = AddMember(registry, lee, "Mia", kLeo, false);
        dad = AddMember(registry, lee, "Max", kLeo, true);
        for (Sim* adult : {mom, dad}) adult->career.lifeStage = kLifeStageAdult;
        for (const char* first : {"Ann", "Ben", "Cat"}) {
            Sim* kid = AddMember(registry, lee, first, kLeo, false);
            kid->career.lifeStage = kLifeStageChild;
            kids.push_back(kid);
        }
        Family* park = AddFamily(registry, "Park");
        AddMember(registry, park, "Pam", kLeo, false)->career.lifeStage = kLifeStageElder;
        // Refreshed only after every family and member is added, so the frame sees the finished
        // registry.
        frame.RefreshFamilies();
        return frame;
    }

    // Searches two levels only: the family items under the root, then each family's direct
    // children. A family whose text matches is returned before its members are looked at, so "Lee"
    // finds the family item.
    static wxTreeItemId FindItem(wxTreeCtrl* tree, const std::string& text) {
        wxTreeItemIdValue familyCookie;
        for (wxTreeItemId family = tree->GetFirstChild(tree->GetRootItem(), familyCookie); family.IsOk();
             family = tree->GetNextChild(tree->GetRootItem(), familyCookie)) {
            if (Utf8(tree->GetItemText(family)) == text) return family;
            wxTreeItemIdValue cookie;
            for (wxTreeItemId item = tree->GetFirstChild(family, cookie); item.IsOk();
                 item = tree->GetNextChild(family, cookie))
                if (Utf8(tree->GetItemText(item)) == text) return item;
        }
        // A default wxTreeItemId, whose IsOk() is false, tells the caller that no item matched.
        return {};
    }
    // Each found item is added to the selection, because SelectItem is called with true. A missing
    // name fails the test, but the other names are still selected. SelectionChanged runs once at
    // the end, so the dialog reads the whole final selection.
    static void Select(TreeSetupDialog* dlg, const std::vector<std::string>& names) {
        dlg->Tree()->UnselectAll();
        for (const std::string& name : names) {
            wxTreeItemId item = FindItem(dlg->Tree(), name);
            EXPECT_TRUE(item.IsOk()) << name;
            if (item.IsOk()) dlg->Tree()->SelectItem(item, true);
        }
        dlg->SelectionChanged();
    }
    // The row is chosen by its "Family, First" text. If a filter has left that Sim out of the
    // candidates, SetStringSelection fails and ChooseParent still runs with whatever is selected.
    static void Pick(TreeSetupDialog* dlg, bool mother, const std::string& sortName) {
        RowListCtrl* list = mother ? dlg->MomList() : dlg->DadList();
        EXPECT_TRUE(list->SetStringSelection(wxString::FromUTF8(sortName))) << sortName;
        dlg->ChooseParent(mother);
    }

    // These stay null, and `kids` stays empty, until Build runs.
    Sim* mom = nullptr;
    Sim* dad = nullptr;
    std::vector<Sim*> kids;
};

TEST_F(TreeSetupTest, SetRangeGivesThreeSiblingsTheSameParents) {
    NestrelFrame& frame = Build();
    wxTEST_DIALOG(frame.ProcessCommand(ID_CREATE_TREE), AnswerSetup([&](TreeSetupDialog* dlg) {
                      EXPECT_EQ(Utf8(dlg->MomLabel()->GetLabel()), "None");
                      // Only adults are candidates.
                      EXPECT_EQ(dlg->MomList()->GetCount(), 2u);
                      // With three Sims selected the dialog is in range mode, so one Apply gives
                      // all three the same pair of parents.
                      Select(dlg, {"Ann Lee", "Ben Lee", "Cat Lee"});
                      EXPECT_EQ(Utf8(dlg->SetButton()->GetLabel()), "Set Range");
                      Pick(dlg, true, "Lee, Mia");
                      Pick(dlg, false, "Lee, Max");
                      EXPECT_EQ(Utf8(dlg->MomLabel()->GetLabel()), "Mia Lee");
                      dlg->OtherParent(true);  // does nothing in range mode
                      dlg->Apply();
                      // Selecting a single child again shows the stored parents, which proves
                      // Apply wrote them to the Sims.
                      Select(dlg, {"Ann Lee"});
                      EXPECT_EQ(Utf8(dlg->SetButton()->GetLabel()), "Set");
                      EXPECT_EQ(Utf8(dlg->DadLabel()->GetLabel()), "Max Lee");
                      return wxID_OK;
                  }));
    for (Sim* kid : kids) {
        EXPECT_EQ(kid->mom.simId, mom->id) << kid->firstName;
        EXPECT_TRUE(kid->mom.isSim);
        EXPECT_EQ(kid->dad.simId, dad->id);
    }
    // The frame is marked modified once Apply has changed parents and the dialog closed with OK.
    EXPECT_TRUE(frame.IsModified());
}

TEST_F(TreeSetupTest, OpeningAndClosingWithoutAChangeLeavesTheFamilyOrderAndNoStar) {
    NestrelFrame& frame = Build();
    // Families out of alphabetical order, as a player's file may hold them.
    Family* abbot = AddFamily(frame.Registry(), "Abbot");
    AddMember(frame.Registry(), abbot, "Amy", kLeo, false);
    frame.RefreshFamilies();
    const auto order = [&] {
        std::vector<std::string> names;
        for (const Family* family : frame.Registry().families) names.push_back(family->name);
        return names;
    };
    const std::vector<std::string> before = order();
    // Abbot was added last, so the registry keeps insertion order. The dialog's tree shows Abbot
    // first, and this test checks that the sorting happens only in the dialog.
    ASSERT_EQ(before, (std::vector<std::string>{"Lee", "Park", "Abbot"}));
    // The same dialog runs twice, closed once with OK and once with Cancel. Neither run may
    // reorder the families, mark the frame modified or leave an undo step.
    for (int answer : {wxID_OK, wxID_CANCEL})
        wxTEST_DIALOG(frame.ProcessCommand(ID_CREATE_TREE), AnswerSetup([&](TreeSetupDialog* dlg) {
                          // The dialog itself lists the families by name.
                          wxTreeItemIdValue cookie;
                          const wxTreeItemId first = dlg->Tree()->GetFirstChild(dlg->Tree()->GetRootItem(), cookie);
                          EXPECT_EQ(Utf8(dlg->Tree()->GetItemText(first)), "Abbot");
                          return answer;
                      }));
    EXPECT_EQ(order(), before);
    EXPECT_FALSE(frame.IsModified());
    EXPECT_FALSE(frame.History().CanUndo());
}

TEST_F(TreeSetupTest, OtherTypesAParentAndNoneLeavesTheOtherSide) {
    NestrelFrame& frame = Build();
    kids[0]->mom.SetName("Old Mum");
    wxTEST_DIALOG(frame.ProcessCommand(ID_CREATE_TREE), AnswerSetup([&](TreeSetupDialog* dlg) {
                      Select(dlg, {"Ann Lee"});
                      // A typed-in parent name shows in the label just as a chosen Sim's name
                      // would.
                      EXPECT_EQ(Utf8(dlg->MomLabel()->GetLabel()), "Old Mum");
                      // The dad side asks for a typed name, so the second answer handles the text
                      // entry dialog. The mom side keeps "Old Mum".
                      dlg->OtherParent(false);
                      EXPECT_EQ(Utf8(dlg->DadLabel()->GetLabel()), "Typed Dad");
                      dlg->Apply();
                      return wxID_OK;
                  }),
                  Answer<wxTextEntryDialog>([](wxTextEntryDialog* ask) {
                      ask->SetValue("Typed Dad");
                      return wxID_OK;
                  }));
    EXPECT_EQ(kids[0]->mom.DisplayName(frame.Registry()), "Old Mum");
    EXPECT_EQ(kids[0]->dad.DisplayName(frame.Registry()), "Typed Dad");
    // A typed-in parent has no Sim, which is shown by simId -1.
    EXPECT_EQ(kids[0]->dad.simId, -1);
}

TEST_F(TreeSetupTest, ASimIsNotMadeItsOwnMother) {
    NestrelFrame& frame = Build();
    wxTEST_DIALOG(frame.ProcessCommand(ID_CREATE_TREE),
                  AnswerSetup([&](TreeSetupDialog* dlg) {
                      // Mia is selected together with Ann and then picked as their mother. One
                      // message box is expected, with its text left unchecked.
                      Select(dlg, {"Mia Lee", "Ann Lee"});
                      Pick(dlg, true, "Lee, Mia");
                      dlg->Apply();
                      return wxID_OK;
                  }),
                  ExpectMessageBox(wxID_OK, "", "Message"));
    // The refusal covers only Mia herself. Ann in the same range still gets Mia as her mother.
    EXPECT_EQ(mom->mom.simId, -1);
    EXPECT_EQ(kids[0]->mom.simId, mom->id);
}

// Max is Mia's father; choosing Mia as Max's mother would close a loop. It is refused
// with a message that names the loop, and nothing changes; Pam is still accepted.
TEST_F(TreeSetupTest, ADescendantIsNotMadeAParent) {
    NestrelFrame& frame = Build();
    // This makes Max the father of Mia.
    mom->dad.SetSim(dad->id);
    wxTEST_DIALOG(frame.ProcessCommand(ID_CREATE_TREE),
                  AnswerSetup([&](TreeSetupDialog* dlg) {
                      Select(dlg, {"Max Lee"});
                      Pick(dlg, true, "Lee, Mia");
                      dlg->Apply();
                      // Only one message box is expected: the refused Mia pick shows it, and the
                      // Pam pick that follows is applied without one.
                      Pick(dlg, true, "Park, Pam");
                      dlg->Apply();
                      return wxID_OK;
                  }),
                  ExpectMessageBox(wxID_OK,
                                   "Mia Lee cannot be the mother of Max Lee, who is her ancestor (each the parent of "
                                   "the next: Max Lee > Mia Lee > Max Lee).",
                                   "Message"));
    EXPECT_EQ(mom->dad.simId, dad->id);
    EXPECT_EQ(dad->mom.DisplayName(frame.Registry()), "Pam Park");
}

// The dialog shown on the screen: a real click on a row of the mothers' list chooses
// the Sim of that row, who stays chosen through a refill and becomes the mother.
TEST_F(TreeSetupTest, AClickedMotherStaysSelectedThroughARefillAndIsTheOneSet) {
    NestrelFrame& frame = Build();
    // Sorted and indexed before the name lookup and before the dialog is built from the registry.
    frame.Registry().SortAndIndex();
    const int32_t pam = frame.Registry().FindSimByName("Pam Park")->id;
    // A modeless dialog shown on the screen, so real clicks reach it. It must be hidden at the end
    // because it lives on the stack.
    TreeSetupDialog dlg(&frame, frame.Registry());
    dlg.Show();
    click_test::Settle();
    Select(&dlg, {"Ann Lee"});
    RowListCtrl* moms = dlg.MomList();
    const int row = moms->FindString("Park, Pam");
    ASSERT_NE(row, wxNOT_FOUND);
    EXPECT_NE(moms->IdAt(0), pam);  // a click on the wrong row would choose someone else
    click_test::ClickRow(moms, row);
    EXPECT_EQ(moms->SelectedId(), pam);
    EXPECT_EQ(Utf8(dlg.MomLabel()->GetLabel()), "Pam Park");
    // After the refill the selection is kept by Sim id, and it also sits on the same row.
    dlg.FillCandidates();  // "Refresh"
    EXPECT_EQ(moms->SelectedId(), pam);
    EXPECT_EQ(moms->GetSelection(), row);
    // Apply on the shown dialog writes Pam into the mother's slot of the selected Sim, Ann.
    dlg.Apply();
    EXPECT_EQ(kids[0]->mom.simId, pam);
    EXPECT_TRUE(kids[0]->mom.isSim);
    dlg.Hide();
}

TEST_F(TreeSetupTest, FamiliesCannotBeSelectedAndRemoveCompletedHidesSims) {
    NestrelFrame& frame = Build();
    // Ben is the only Sim given a parent here.
    kids[1]->dad.SetName("Someone");
    wxTEST_DIALOG(frame.ProcessCommand(ID_CREATE_TREE), AnswerSetup([&](TreeSetupDialog* dlg) {
                      dlg->Tree()->UnselectAll();
                      dlg->Tree()->SelectItem(FindItem(dlg->Tree(), "Lee"), true);
                      wxArrayTreeItemIds selected;
                      // Selecting a family item leaves nothing selected: only Sims can be
                      // selected.
                      EXPECT_EQ(dlg->Tree()->GetSelections(selected), 0u);
                      EXPECT_TRUE(FindItem(dlg->Tree(), "Ben Lee").IsOk());
                      dlg->RemoveCompleted()->SetValue(true);
                      dlg->FillTree();
                      // With "remove completed" on and the tree refilled, Ben is hidden and Ann,
                      // who has no parents, stays.
                      EXPECT_FALSE(FindItem(dlg->Tree(), "Ben Lee").IsOk());
                      EXPECT_TRUE(FindItem(dlg->Tree(), "Ann Lee").IsOk());
                      // The similar-names filter without a Sim leaves both lists empty.
                      dlg->FilterSimilar()->SetValue(true);
                      dlg->FillCandidates();
                      EXPECT_EQ(dlg->MomList()->GetCount(), 0u);
                      return wxID_OK;
                  }));
    // The filters and refills changed nothing, so the frame stays unmodified.
    EXPECT_FALSE(frame.IsModified());
}

TEST_F(TreeSetupTest, WriteToFileAddsTxtAndReportsAFailure) {
    NestrelFrame& frame = Build();
    // Ann gets one Sim parent and one typed-in parent, so the file shows both kinds.
    kids[0]->mom.SetSim(mom->id);
    kids[0]->dad.SetName("Typed");
    std::string asked = root_ / "family";
    // The asker replaces the file dialog and returns `asked`. It is read again at each call
    // through the captured reference, so the change made between the two writes takes effect. The
    // old asker is put back afterwards for the tests that follow.
    FileNameAsker old = SetFileNameAsker([&](const FileNameRequest&) { return wxString::FromUTF8(asked); });
    wxTEST_DIALOG(frame.ProcessCommand(ID_CREATE_TREE),
                  AnswerSetup([&](TreeSetupDialog* dlg) {
                      // The asked name has no extension and ".txt" is added to it, which is why
                      // the file read below is family.txt.
                      dlg->WriteToFile();
                      asked = root_ / "no-such-folder/family.txt";
                      // A folder that does not exist makes the second write fail, and the failure
                      // is shown as the "Error" message box.
                      dlg->WriteToFile();
                      return wxID_OK;
                  }),
                  ExpectMessageBox(wxID_OK, "", "Error"));
    SetFileNameAsker(old);
    std::ifstream in(root_ / "family.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "Mia Lee\nMax Lee\nAnn Lee\n\tmother:Mia Lee\n\tfather:Typed\nBen Lee\nCat Lee\nPam Park\n");
}

TEST_F(TreeSetupTest, NamesStoredInTwoEncodingsShowAndAreWrittenAsUtf8) {
    NestrelFrame& frame = BuildFrame();
    frame.Registry().Clear();
    SimRegistry& registry = frame.Registry();
    // A family from a Windows-1252 file with a first name typed in since (UTF-8).
    Family* munoz = AddFamily(registry, "Mu\xF1oz");
    Sim* zoe = AddMember(registry, munoz, "Zo\xC3\xAB", kLeo, false);
    zoe->career.lifeStage = kLifeStageAdult;
    Sim* ines = AddMember(registry, munoz, "In\xE9s", kLeo, false);
    ines->career.lifeStage = kLifeStageChild;
    ines->mom.SetSim(zoe->id);
    ines->dad.SetName("Jos\xE9 Mu\xF1oz");
    frame.RefreshFamilies();
    std::string asked = root_ / "family";
    FileNameAsker old = SetFileNameAsker([&](const FileNameRequest&) { return wxString::FromUTF8(asked); });
    wxTEST_DIALOG(frame.ProcessCommand(ID_CREATE_TREE), AnswerSetup([&](TreeSetupDialog* dlg) {
                      // The tree, labels and candidate list are expected in UTF-8, whichever form
                      // the stored bytes have.
                      EXPECT_TRUE(FindItem(dlg->Tree(), "Mu\xC3\xB1oz").IsOk());
                      Select(dlg, {"In\xC3\xA9s Mu\xC3\xB1oz"});
                      EXPECT_EQ(Utf8(dlg->MomLabel()->GetLabel()), "Zo\xC3\xAB Mu\xC3\xB1oz");
                      EXPECT_EQ(Utf8(dlg->DadLabel()->GetLabel()), "Jos\xC3\xA9 Mu\xC3\xB1oz");
                      // The family filter leaves only candidates from the selected Sim's family.
                      // Here that is one adult.
                      dlg->FilterFamily()->SetValue(true);
                      dlg->FillCandidates();
                      EXPECT_EQ(dlg->MomList()->GetCount(), 1u);
                      if (dlg->MomList()->GetCount() == 1u)
                          EXPECT_EQ(Utf8(dlg->MomList()->GetString(0)), "Mu\xC3\xB1oz, Zo\xC3\xAB");
                      dlg->WriteToFile();
                      return wxID_OK;
                  }));
    SetFileNameAsker(old);
    // The file is opened in binary mode so the bytes are compared exactly, with no newline
    // translation.
    std::ifstream in(root_ / "family.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Zo\xC3\xAB Mu\xC3\xB1oz\nIn\xC3\xA9s Mu\xC3\xB1oz\n\tmother:Zo\xC3\xAB Mu\xC3\xB1oz\n"
                          "\tfather:Jos\xC3\xA9 Mu\xC3\xB1oz\n");
}

TEST_F(TreeSetupTest, NoFamiliesSaysSo) {
    NestrelFrame& frame = BuildFrame();
    frame.Registry().Clear();
    // With an empty registry the command shows only this message, and no setup dialog opens to be
    // answered.
    wxTEST_DIALOG(frame.ProcessCommand(ID_CREATE_TREE), ExpectMessageBox(wxID_OK, "No families!", "Message"));
}

}  // namespace
