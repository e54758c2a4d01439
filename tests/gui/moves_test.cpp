// Household moves driven through the main window: evict, the homeless list with Move In
// and Delete, Move Out and Transfer.
#include <algorithm>

#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "click_support.h"
#include "editing_support.h"
#include "lists_support.h"
#include "moves/HomelessFamiliesDialog.h"
#include "moves/HouseholdMoves.h"
#include "moves/MoveOutDialog.h"
#include "moves/TransferDialog.h"
#include "support/FrameFixture.h"

namespace {

using namespace editing_test;
using namespace lists_test;

// Fixture whose frame starts with an empty neighborhood; each test fills the registry itself and
// calls RefreshFamilies before working the main window's lists.
class MovesTest : public FrameTest {
protected:
    NestrelFrame& Build() { return BuildEmptyFrame(); }
    // Cuts each family row at its first " (", so a row such as "Lee (...)" gives "Lee"; a row with
    // no " (" stays whole, since find returns npos and substr then keeps the rest.
    static std::vector<std::string> FamilyNames(NestrelFrame& frame) {
        std::vector<std::string> names;
        for (const std::string& row : Rows(FamilyBox(frame))) names.push_back(row.substr(0, row.find(" (")));
        return names;
    }
};

// Reads column 0 of the homeless dialog's list in the order shown, so the tests check the order as
// well as the names.
std::vector<std::string> HomelessNames(HomelessFamiliesDialog* dlg) {
    std::vector<std::string> names;
    for (long i = 0; i < dlg->List()->GetItemCount(); ++i) names.push_back(Cell(dlg->List(), i, 0));
    return names;
}

// Only sets the selected state and sends no event; MoveIn and DeleteFamily read the selection when
// they are called.
void SelectRow(wxListCtrl* list, long row) { list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED); }

// Answering No must leave the family housed and the frame unmodified. Lee is chosen again before
// the second Evict, and after Yes only Park is left in the family list.
TEST_F(MovesTest, EvictAsksAndHidesTheFamilyNoChangesNothing) {
    NestrelFrame& frame = Build();
    Family* lee = AddFamily(frame.Registry(), "Lee");
    AddMember(frame.Registry(), lee, "Ann", kLeo, false);
    AddFamily(frame.Registry(), "Park");
    frame.RefreshFamilies();
    ChooseFamily(frame, "Lee");
    wxTEST_DIALOG(frame.ProcessCommand(ID_EVICT),
                  ExpectMessageBox(wxID_NO, "Are you sure you want to EVICT family Lee?", "Evict?"));
    EXPECT_FALSE(lee->homeless);
    EXPECT_FALSE(frame.IsModified());
    ChooseFamily(frame, "Lee");
    wxTEST_DIALOG(frame.ProcessCommand(ID_EVICT), ExpectMessageBox(wxID_YES, "", "Evict?"));
    EXPECT_TRUE(lee->homeless);
    EXPECT_TRUE(frame.IsModified());
    EXPECT_EQ(FamilyNames(frame), std::vector<std::string>{"Park"});
}

TEST_F(MovesTest, EvictWithoutASelectedFamilySaysSo) {
    NestrelFrame& frame = Build();
    AddFamily(frame.Registry(), "Lee");
    frame.RefreshFamilies();
    // The selection is cleared on purpose so that ID_EVICT finds no family and shows the prompt
    // instead.
    FamilyBox(frame)->SetSelection(wxNOT_FOUND);
    wxTEST_DIALOG(frame.ProcessCommand(ID_EVICT), ExpectMessageBox(wxID_OK, "Please select a family first.", "Message"));
}

// A, B and C are made homeless in that order and the dialog lists them newest first. Ann is linked
// to Hal (friend, then married) and to Kit (mom), so deleting A brings up all three kinds of
// change in the confirmation text.
TEST_F(MovesTest, HomelessListShowsNewestFirstAndMovesInAndDeletes) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* a = AddFamily(registry, "A", true);
    Sim* ann = AddMember(registry, a, "Ann", kLeo, false);
    AddMember(registry, a, "Bob", kLeo, true);
    Family* b = AddFamily(registry, "B", true);
    AddMember(registry, b, "Bea", kLeo, false);
    AddFamily(registry, "C", true);
    Family* home = AddFamily(registry, "Home");
    Sim* hal = AddMember(registry, home, "Hal", kLeo, true);
    hal->AddFriend(registry, ann->id, true);
    hal->SetPartner(registry, kStatusMarried, ann->id);
    Sim* kit = AddMember(registry, home, "Kit", kLeo, false);
    kit->mom.SetSim(ann->id);
    frame.RefreshFamilies();
    // B's id is kept so that B can be looked up again after the dialog has moved it in.
    const int32_t bId = b->id;

    wxTEST_DIALOG(frame.ProcessCommand(ID_HOMELESS),
                  Answer<HomelessFamiliesDialog>([&](HomelessFamiliesDialog* dlg) {
                      EXPECT_EQ(HomelessNames(dlg), (std::vector<std::string>{"C", "B", "A"}));
                      // Row 2 is A, the oldest family: a member count of 2, then the members'
                      // first names joined by ", ".
                      EXPECT_EQ(Cell(dlg->List(), 2, 1), "2");
                      EXPECT_EQ(Cell(dlg->List(), 2, 2), "Ann, Bob");
                      SelectRow(dlg->List(), 1);
                      dlg->MoveIn();
                      EXPECT_EQ(HomelessNames(dlg), (std::vector<std::string>{"C", "A"}));
                      // After B moves in, the list is C, A, so row 1 is now A. That makes A the
                      // family being deleted.
                      SelectRow(dlg->List(), 1);
                      dlg->DeleteFamily();
                      EXPECT_EQ(HomelessNames(dlg), (std::vector<std::string>{"C"}));
                      return wxID_OK;
                  }),
                  ExpectMessageBox(wxID_YES,
                                   "Are you sure you want to delete the entire family A? This will delete the friend "
                                   "connections too.\n\n"
                                   "This also changes:\n"
                                   "Partner who becomes Single: Hal Home\n"
                                   "Child who keeps the deleted Sim as a typed-in parent: Kit Home\n"
                                   "Friend who loses a friend: Hal Home",
                                   "Delete Family?"));
    // B is housed again and appears beside Home in the family list. Ann is gone, Hal's friend and
    // partner links are cleared, and Kit's mom stays only as the typed-in name "Ann A".
    EXPECT_FALSE(registry.families.FindById(bId)->homeless);
    EXPECT_TRUE(frame.IsModified());
    EXPECT_EQ(FamilyNames(frame), (std::vector<std::string>{"B", "Home"}));
    EXPECT_EQ(registry.FindSimByName("Ann A"), nullptr);
    EXPECT_TRUE(hal->friendIds.empty());
    EXPECT_EQ(hal->partnerId, -1);
    EXPECT_FALSE(kit->mom.isSim);
    EXPECT_EQ(kit->mom.DisplayName(registry), "Ann A");
}

// Names stored as single bytes and names stored as UTF-8 must both reach the dialog as UTF-8, in
// the family column and in the joined member names alike.
TEST_F(MovesTest, HomelessListShowsNamesStoredInTwoEncodings) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* munoz = AddFamily(registry, "Mu\xF1oz", true);         // from a Windows-1252 file
    AddMember(registry, munoz, "Zo\xC3\xAB", kLeo, false);          // typed in since (UTF-8)
    AddMember(registry, munoz, "In\xE9s", kLeo, false);             // from the same old file
    frame.RefreshFamilies();
    wxTEST_DIALOG(frame.ProcessCommand(ID_HOMELESS), Answer<HomelessFamiliesDialog>([&](HomelessFamiliesDialog* dlg) {
                      EXPECT_EQ(HomelessNames(dlg), std::vector<std::string>{"Mu\xC3\xB1oz"});
                      EXPECT_EQ(Cell(dlg->List(), 0, 2), "Zo\xC3\xAB, In\xC3\xA9s");
                      return wxID_OK;
                  }));
}

// Each button pressed with no selection shows its own message, in the order pressed. Neither one
// changes the neighborhood.
TEST_F(MovesTest, HomelessButtonsWithoutASelectionSaySo) {
    NestrelFrame& frame = Build();
    AddFamily(frame.Registry(), "A", true);
    wxTEST_DIALOG(frame.ProcessCommand(ID_HOMELESS), Answer<HomelessFamiliesDialog>([](HomelessFamiliesDialog* dlg) {
                      dlg->MoveIn();
                      dlg->DeleteFamily();
                      return wxID_OK;
                  }),
                  ExpectMessageBox(wxID_OK, "Please select a family to move in first.", "Message"),
                  ExpectMessageBox(wxID_OK, "Please select a family to delete first.", "Message"));
    EXPECT_FALSE(frame.IsModified());
}

// A point in the middle of a row of a plain list box, found through the box's own
// hit test (the middle, since a row's edge may fall on its neighbour).
wxPoint PointOnBoxRow(wxListBox* box, int row) {
    // Scans every client row of pixels at x = 10 and keeps the first and last y at which the hit
    // test gives this row. For a row hit from y 17 to 33, the click lands at y 25, in screen
    // coordinates for ClickAt. An unshown row records a failure and returns the origin.
    int top = -1, bottom = -1;
    for (int y = 0; y < box->GetClientSize().y; ++y)
        if (box->HitTest(wxPoint(10, y)) == row) {
            if (top < 0) top = y;
            bottom = y;
        }
    if (top < 0) {
        ADD_FAILURE() << "row " << row << " is not shown";
        return wxPoint();
    }
    return box->ClientToScreen(wxPoint(10, (top + bottom) / 2));
}

std::vector<int> Chosen(wxListBox* box) {
    // GetSelections gives no order that the code relies on, so the rows are sorted before they are
    // compared.
    wxArrayInt rows;
    box->GetSelections(rows);
    std::vector<int> out(rows.begin(), rows.end());
    std::sort(out.begin(), out.end());
    return out;
}

// The member list is shown sorted by first name, so row 0 is Ann and row 2 is Cy, the member added
// first. Plain clicks without a modifier key add to the selection, and clicking a chosen row again
// removes it.
TEST_F(MovesTest, MoveOutPlainClicksChooseSeveralSimsAndASecondClickLetsOneGo) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* lee = AddFamily(registry, "Lee");
    for (const char* first : {"Cy", "Ann", "Bob"}) AddMember(registry, lee, first, kLeo, false);
    MoveOutDialog dlg(&frame, registry, lee->id);
    dlg.Show();
    click_test::Settle();
    wxListBox* box = dlg.Members();
    click_test::ClickAt(PointOnBoxRow(box, 0));
    click_test::ClickAt(PointOnBoxRow(box, 2));
    EXPECT_EQ(Chosen(box), (std::vector<int>{0, 2}));
    click_test::ClickAt(PointOnBoxRow(box, 0));
    EXPECT_EQ(Chosen(box), std::vector<int>{2});
    EXPECT_EQ(Utf8(box->GetString(2)), "Cy Lee");
    dlg.Hide();
}

// The offered name "Lee 2" shows that the family's own name is taken. The four message boxes must
// come in this order: a case-insensitive clash, the ']' rule, a clash after trimming, and finally
// the announcement for the trimmed " Park ".
TEST_F(MovesTest, MoveOutRefusesATakenNameThenAnnouncesTheNewFamily) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* lee = AddFamily(registry, "Lee");
    for (const char* first : {"Cy", "Ann", "Bob"}) AddMember(registry, lee, first, kLeo, false);
    frame.RefreshFamilies();
    ChooseFamily(frame, "Lee");
    wxTEST_DIALOG(frame.ProcessCommand(ID_MOVE_OUT),
                  Answer<MoveOutDialog>([](MoveOutDialog* dlg) {
                      EXPECT_EQ(Utf8(dlg->Members()->GetString(0)), "Ann Lee");
                      // The family's own name is taken: a free one is offered.
                      EXPECT_EQ(Utf8(dlg->NameField()->GetValue()), "Lee 2");
                      // Setting rows 0 and 2 one after the other selects both in this multi-select
                      // list, so Ann and Cy move out.
                      dlg->Members()->SetSelection(0);
                      dlg->Members()->SetSelection(2);
                      dlg->NameField()->SetValue("lee");
                      EXPECT_FALSE(dlg->Accept());  // the name is taken, letter case aside
                      dlg->NameField()->SetValue("Le]e");
                      EXPECT_FALSE(dlg->Accept());
                      dlg->NameField()->SetValue("Lee ");  // taken once the blank goes
                      EXPECT_FALSE(dlg->Accept());
                      dlg->NameField()->SetValue(" Park ");
                      return dlg->Accept() ? wxID_OK : wxID_CANCEL;
                  }),
                  ExpectMessageBox(wxID_OK, "The new name is already taken.", "Message"),
                  ExpectMessageBox(wxID_OK, "A family name cannot contain ']' or a line break.", "Message"),
                  ExpectMessageBox(wxID_OK, "The new name is already taken.", "Message"),
                  ExpectMessageBox(wxID_OK, "Park family created in Homeless List", "Message"));
    // Park is created homeless, so the main family list shows only Lee, now with its one remaining
    // member.
    Family* park = registry.families.FindByName("Park");
    ASSERT_NE(park, nullptr);
    EXPECT_TRUE(park->homeless);
    EXPECT_EQ(MemberFirstNames(*park), "Ann, Cy");
    EXPECT_EQ(lee->memberCount, 1);
    EXPECT_TRUE(frame.IsModified());
    EXPECT_EQ(FamilyNames(frame), std::vector<std::string>{"Lee"});
}

// The transfer list leaves out the Sim's own family "Lee" but keeps "lee", which differs only in
// case, and the homeless "Gone". The rows are sorted here because this check is about which
// families appear, not their order.
TEST_F(MovesTest, TransferListsOtherFamiliesAndMovesTheSim) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* lee = AddFamily(registry, "Lee");
    Sim* ann = AddMember(registry, lee, "Ann", kLeo, false);
    AddMember(registry, lee, "Bob", kLeo, true);
    Family* park = AddFamily(registry, "Park");
    Sim* pat = AddMember(registry, park, "Pat", kLeo, false);
    AddFamily(registry, "lee");
    AddFamily(registry, "Gone", true);
    frame.RefreshFamilies();
    ChooseFamily(frame, "Lee");
    ChooseSim(frame, "Ann");
    wxTEST_DIALOG(frame.ProcessCommand(ID_TRANSFER), Answer<TransferDialog>([](TransferDialog* dlg) {
                      std::vector<std::string> rows;
                      for (unsigned i = 0; i < dlg->List()->GetCount(); ++i) rows.push_back(Utf8(dlg->List()->GetString(i)));
                      std::sort(rows.begin(), rows.end());
                      EXPECT_EQ(rows, (std::vector<std::string>{"Gone", "Park", "lee"}));
                      EXPECT_TRUE(dlg->List()->SetStringSelection("Park"));
                      // SetStringSelection sends no event, so the selection event is sent by hand
                      // to update the move text before Accept.
                      wxCommandEvent select(wxEVT_LISTBOX, dlg->List()->GetId());
                      select.SetEventObject(dlg->List());
                      dlg->List()->GetEventHandler()->ProcessEvent(select);
                      EXPECT_EQ(Utf8(dlg->MoveText()->GetLabel()), "Will move to family: Park");
                      return dlg->Accept() ? wxID_OK : wxID_CANCEL;
                  }));
    EXPECT_EQ(ann->family, park);
    EXPECT_EQ(park->memberCount, 2);
    EXPECT_TRUE(frame.IsModified());

    // The last member of a family moves: the family goes.
    ChooseFamily(frame, "Park");
    ChooseSim(frame, "Pat");
    frame.SetModified(false);
    wxTEST_DIALOG(frame.ProcessCommand(ID_TRANSFER), Answer<TransferDialog>([](TransferDialog* dlg) {
                      dlg->List()->SetSelection(dlg->List()->FindString("Lee", true));
                      return dlg->Accept() ? wxID_OK : wxID_CANCEL;
                  }));
    EXPECT_NE(registry.families.FindByName("Park"), nullptr);
    ChooseFamily(frame, "Park");
    ChooseSim(frame, "Ann");
    wxTEST_DIALOG(frame.ProcessCommand(ID_TRANSFER), Answer<TransferDialog>([](TransferDialog* dlg) {
                      dlg->List()->SetSelection(dlg->List()->FindString("lee", true));
                      return dlg->Accept() ? wxID_OK : wxID_CANCEL;
                  }));
    EXPECT_EQ(pat->family, lee);
    EXPECT_EQ(ann->family, registry.families.FindByName("lee"));
    EXPECT_EQ(registry.families.FindByName("Park"), nullptr);
    EXPECT_TRUE(frame.IsModified());
}

// The window shown on the screen: its families are sorted by name (not in the
// neighborhood's order), and a real click on a row picks that row's family, also in
// "Pick A Sim" mode with every Sim listed.
TEST_F(MovesTest, TransferPicksTheFamilyOrSimOfTheRowClickedInTheSortedList) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    for (const char* name : {"Zorn", "bell", "Moss", "Abel", "Lee"}) AddMember(registry, AddFamily(registry, name), "Kim", kLeo, false);
    const int32_t moss = registry.families.FindByName("Moss")->id;
    const int32_t kimBell = registry.FindSimByName("Kim bell")->id;
    {
        // The family dialog is scoped so that it is destroyed before the Sim-mode dialog is built.
        // Rows are sorted without regard to case, and the source family Lee is left out, so row 2
        // is Moss.
        TransferDialog dlg(&frame, registry, "Lee");
        dlg.Prepare();
        dlg.Show();
        click_test::Settle();
        EXPECT_EQ(Rows(dlg.List()), (std::vector<std::string>{"Abel", "bell", "Moss", "Zorn"}));
        click_test::ClickRow(dlg.List(), 2);
        EXPECT_EQ(Utf8(dlg.MoveText()->GetLabel()), "Will move to family: Moss");
        EXPECT_TRUE(dlg.Accept());
        EXPECT_EQ(dlg.ChosenFamilyId(), moss);
        dlg.Hide();
    }
    // With no source family in Sim mode, every Sim is listed, sorted by full name without regard
    // to case, so row 1 is Kim bell.
    TransferDialog pick(&frame, registry, std::string());
    pick.UseSimMode();
    pick.Prepare();
    pick.Show();
    click_test::Settle();
    EXPECT_EQ(Rows(pick.List()), (std::vector<std::string>{"Kim Abel", "Kim bell", "Kim Lee", "Kim Moss", "Kim Zorn"}));
    click_test::ClickRow(pick.List(), 1);
    EXPECT_TRUE(pick.Accept());
    EXPECT_EQ(pick.ChosenSimId(), kimBell);
    pick.Hide();
}

// The first Accept has no selection and is refused. Park then fails because it already has an Ann.
// Ann stays in Lee, Park keeps its one member, and the frame is left unmodified.
TEST_F(MovesTest, TransferIntoAFamilyWithTheSameFirstNameIsRefused) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* lee = AddFamily(registry, "Lee");
    Sim* ann = AddMember(registry, lee, "Ann", kLeo, false);
    Family* park = AddFamily(registry, "Park");
    AddMember(registry, park, "Ann", kLeo, false);
    frame.RefreshFamilies();
    ChooseFamily(frame, "Lee");
    ChooseSim(frame, "Ann");
    wxTEST_DIALOG(frame.ProcessCommand(ID_TRANSFER), Answer<TransferDialog>([](TransferDialog* dlg) {
                      EXPECT_FALSE(dlg->Accept());
                      dlg->List()->SetStringSelection("Park");
                      return dlg->Accept() ? wxID_OK : wxID_CANCEL;
                  }),
                  ExpectMessageBox(wxID_OK, "Please select an item", "Message"),
                  ExpectMessageBox(wxID_OK, "The family Park already has a member called Ann.", "Message"));
    EXPECT_EQ(ann->family, lee);
    EXPECT_EQ(park->memberCount, 1);
    EXPECT_FALSE(frame.IsModified());
}

}  // namespace
