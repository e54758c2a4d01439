// The neighborhood matchmaker: its options, lists, pairing and unpairing, hearts,
// sorting, its window size, and the lists refilled after chemistry matching.
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "app/ConfigStore.h"
#include "chemistry/ChemistryMatchConfirmDialog.h"
#include "chemistry/ChemistryMatchingDialog.h"
#include "chemistry/ChemistryComparisonDialog.h"
#include "chemistry/MatchmakerDialog.h"
#include "chemistry_support.h"
#include "click_support.h"

namespace {

using namespace chemistry_test;
using Table = std::vector<std::vector<std::string>>;
using Names = std::vector<std::string>;

// The combo box's strings in list order, as UTF-8.
std::vector<std::string> Choices(wxComboBox* box) {
    std::vector<std::string> out;
    for (unsigned i = 0; i < box->GetCount(); ++i) out.push_back(Utf8(box->GetString(i)));
    return out;
}

// An exact, case-sensitive match is required. A failed ASSERT here leaves only this helper; the
// calling test goes on with the selection unchanged.
template <typename Box>
void Select(Box* box, const std::string& text) {
    const int at = box->FindString(wxString::FromUTF8(text), true);
    ASSERT_NE(at, wxNOT_FOUND) << text;
    box->SetSelection(at);
}

TEST_F(ChemistryWindowTest, DefaultsShowTeensAndPairsWithTheirHearts) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    // A committed pair goes to the pair list, so neither Cat nor Dan appears in the side lists.
    cat->SetPartner(registry, kStatusCommitted, dan->id);
    Sim* tow = Teen(registry, jones, "Tow", true);
    // A townie is hidden until option 0 is checked.
    tow->townie = true;
    MatchmakerDialog dlg(&frame, registry, &frame.MatchSettings(), wxSize(300, 300));
    // Opens on Teens (age button 2), townies off and Elders on.
    EXPECT_TRUE(dlg.AgeButton(2)->GetValue());
    EXPECT_FALSE(dlg.Option(0)->GetValue());
    EXPECT_TRUE(dlg.Option(1)->GetValue());
    // Teens are offered two statuses; adults add Married, and children get only Matched up.
    EXPECT_EQ(Choices(dlg.StatusChoice()), (Names{"Committed", "Matched up"}));
    EXPECT_EQ(Entries(dlg.Females()), (Names{"Smith, Ann"}));
    EXPECT_EQ(Entries(dlg.Males()), (Names{"Jones, Bob"}));
    EXPECT_EQ(ListRows(dlg.PairList()), (Table{{"Cat Smith", "Dan Jones", "Committed"}}));
    EXPECT_EQ(dlg.RowImage(0), 1);  // red

    dlg.Option(0)->SetValue(true);
    // A checkbox event is sent because SetValue does not raise one; the handler stores the choice
    // in the frame's match settings and refills the lists.
    wxCommandEvent check(wxEVT_CHECKBOX, dlg.Option(0)->GetId());
    dlg.Option(0)->GetEventHandler()->ProcessEvent(check);
    EXPECT_TRUE(frame.MatchSettings().townieCheck);
    EXPECT_EQ(Entries(dlg.Males()), (Names{"Jones, Bob", "Jones, Tow"}));

    // Adults with Elders; unchecking Elders on Teens changes only the setting.
    Sim* eld = Teen(registry, smith, "Eld", false, kLifeStageElder);
    (void)eld;
    // Adults with option 1 on include the Elder, listed before Yva by name.
    dlg.SetCurrentAge(1);
    EXPECT_EQ(Entries(dlg.Females()), (Names{"Smith, Eld", "Smith, Yva"}));
    EXPECT_EQ(Choices(dlg.StatusChoice()), (Names{"Married", "Committed", "Matched up"}));
    dlg.SetCurrentAge(2);
    // Unchecking Elders while on Teens changes only the stored flag; the current age stays at 2.
    dlg.Option(1)->SetValue(false);
    wxCommandEvent elders(wxEVT_CHECKBOX, dlg.Option(1)->GetId());
    dlg.Option(1)->GetEventHandler()->ProcessEvent(elders);
    EXPECT_FALSE(frame.MatchSettings().elderCheck);
    EXPECT_EQ(frame.MatchSettings().currentAge, 2);
}

TEST_F(ChemistryWindowTest, AddRemoveAndAddAgainWithMessagesAndTheModifiedStar) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    wxTEST_DIALOG(Command(frame, ID_MATCHMAKER), Answer<MatchmakerDialog>([&](MatchmakerDialog* dlg) {
                      // Neither list has a selection, so Add and Compare each explain what is
                      // needed.
                      wxTEST_DIALOG(dlg->AddPair(), ExpectMessageBox(wxID_OK,
                                    "Please select one Female and one Male to be paired.", "Message"));
                      wxTEST_DIALOG(dlg->ComparePair(), ExpectMessageBox(wxID_OK,
                                    "Please select one Female and one Male to be compared.", "Message"));
                      Select(dlg->Females(), "Smith, Ann");
                      Select(dlg->Males(), "Jones, Bob");
                      // Index 1 is "Matched up" among the Teens' statuses.
                      dlg->StatusChoice()->SetSelection(1);
                      dlg->AddPair();
                      EXPECT_EQ(ListRows(dlg->PairList()), (Table{{"Ann Smith", "Bob Jones", "Matched up"}}));
                      EXPECT_EQ(dlg->RowImage(0), 0);  // pink
                      // Once paired, Ann leaves the female list; Bob leaves the male list the same
                      // way.
                      EXPECT_EQ(Entries(dlg->Females()), (Names{"Smith, Cat"}));
                      dlg->PairList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
                      dlg->RemovePair();
                      // Removing the pair puts Ann back into the female list in name order.
                      EXPECT_EQ(dlg->PairList()->GetItemCount(), 0);
                      EXPECT_EQ(Entries(dlg->Females()), (Names{"Smith, Ann", "Smith, Cat"}));
                      Select(dlg->Females(), "Smith, Ann");
                      Select(dlg->Males(), "Jones, Bob");
                      dlg->StatusChoice()->SetSelection(1);
                      dlg->AddPair();
                      EXPECT_EQ(ListRows(dlg->PairList()), (Table{{"Ann Smith", "Bob Jones", "Matched up"}}));
                      EXPECT_EQ(dlg->RowImage(0), 0);
                      return wxID_OK;
                  }));
    // The links made inside the window stay after it closes with OK, and the frame is marked
    // modified.
    EXPECT_EQ(ann->partnerId, bob->id);
    EXPECT_EQ(bob->status, kStatusMatchedUp);
    EXPECT_TRUE(frame.IsModified());
}

TEST_F(ChemistryWindowTest, PairingFreesFormerPartnersAndRemovingUnpairsTheRowsOwnSims) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    MatchmakerDialog dlg(&frame, registry, &frame.MatchSettings(), wxSize(300, 300));
    // Links made after the lists were shown, by another window.
    ann->SetPartner(registry, kStatusSingle, xav->id);
    bob->SetPartner(registry, kStatusSingle, yva->id);
    Select(dlg.Females(), "Smith, Ann");
    Select(dlg.Males(), "Jones, Bob");
    dlg.AddPair();
    // AddPair clears the partner ids Xav and Yva hold, not only those of Ann and Bob.
    for (const Sim* freed : {xav, yva}) EXPECT_EQ(freed->partnerId, -1);
    EXPECT_EQ(ann->partnerId, bob->id);

    // Two pairs whose names read alike once split at ';'.
    Family* odd = AddFamily(registry, "Lee;Ray");
    Sim* jo = Teen(registry, odd, "Jo", false);
    Sim* al = Teen(registry, odd, "Al", true);
    jo->SetPartner(registry, kStatusCommitted, al->id);
    cat->SetPartner(registry, kStatusCommitted, dan->id);
    // FillLists rebuilds the lists so that the new pairs show.
    dlg.FillLists();
    ASSERT_TRUE(SelectRow(dlg.PairList(), "Jo Lee;Ray"));
    dlg.RemovePair();
    EXPECT_EQ(jo->partnerId, -1);
    EXPECT_EQ(al->partnerId, -1);
    // Removing Jo and Al's pair leaves every other pair alone.
    EXPECT_EQ(cat->partnerId, dan->id);
    EXPECT_EQ(ann->partnerId, bob->id);
}

// Opening the matchmaker on a neighborhood whose Teens are all linked both ways changes
// nothing and leaves the file unmodified. Zed and Pat name each other while Sue names
// Pat alone: the pair stands and Sue is single, shown once; only that repair marks the
// file modified, and opening again changes nothing more.
TEST_F(ChemistryWindowTest, OpeningListsAOneSidedLinkAsSingleAndKeepsTheMutualPair) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    cat->SetPartner(registry, kStatusCommitted, dan->id);
    // Opens the matchmaker through the frame's command, checks all three lists, and cancels.
    auto open = [&](const Names& females, const Names& males, const Table& rows) {
        wxTEST_DIALOG(Command(frame, ID_MATCHMAKER), Answer<MatchmakerDialog>([&](MatchmakerDialog* dlg) {
                          EXPECT_EQ(Entries(dlg->Females()), females);
                          EXPECT_EQ(Entries(dlg->Males()), males);
                          EXPECT_EQ(ListRows(dlg->PairList()), rows);
                          return wxID_CANCEL;
                      }));
    };
    open(Names{"Smith, Ann"}, Names{"Jones, Bob"}, Table{{"Cat Smith", "Dan Jones", "Committed"}});
    // Every link is mutual, so opening repairs nothing and the file stays unmodified.
    EXPECT_FALSE(frame.IsModified());

    Family* lee = AddFamily(registry, "Lee");
    Sim* sue = Teen(registry, lee, "Sue", true);
    Sim* zed = Teen(registry, lee, "Zed", true);
    Sim* pat = Teen(registry, lee, "Pat", false);
    zed->SetPartner(registry, kStatusCommitted, pat->id);
    // Set by hand rather than through SetPartner, so Pat does not name Sue back.
    sue->status = kStatusCommitted;
    sue->partnerId = pat->id;
    frame.RefreshFamilies();
    // Cleared after the refresh, so only a repair made by the matchmaker can set the flag again.
    frame.SetModified(false);
    const Table pairs{{"Cat Smith", "Dan Jones", "Committed"}, {"Pat Lee", "Zed Lee", "Committed"}};
    open(Names{"Smith, Ann"}, Names{"Jones, Bob", "Lee, Sue"}, pairs);
    EXPECT_EQ(pat->partnerId, zed->id);
    EXPECT_EQ(zed->partnerId, pat->id);
    // Opening turned Sue's one-sided link into single status and kept Pat and Zed's pair.
    EXPECT_EQ(sue->partnerId, -1);
    EXPECT_EQ(sue->status, kStatusSingle);
    EXPECT_TRUE(frame.IsModified());

    frame.SetModified(false);
    // Nothing is left to repair, so the second opening leaves the file unmodified.
    open(Names{"Smith, Ann"}, Names{"Jones, Bob", "Lee, Sue"}, pairs);
    EXPECT_FALSE(frame.IsModified());
}

TEST_F(ChemistryWindowTest, RowsSortByEitherColumn) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    ann->SetPartner(registry, kStatusCommitted, dan->id);
    cat->SetPartner(registry, kStatusCommitted, bob->id);
    MatchmakerDialog dlg(&frame, registry, &frame.MatchSettings(), wxSize(300, 300));
    EXPECT_EQ(ListRows(dlg.PairList()), (Table{{"Ann Smith", "Dan Jones", "Committed"}, {"Cat Smith", "Bob Jones", "Committed"}}));
    // A column click on column 1 sorts by the male's name: Bob before Dan, so Cat's pair comes
    // first.
    wxListEvent click(wxEVT_LIST_COL_CLICK, dlg.PairList()->GetId());
    click.m_col = 1;
    dlg.PairList()->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(ListRows(dlg.PairList()), (Table{{"Cat Smith", "Bob Jones", "Committed"}, {"Ann Smith", "Dan Jones", "Committed"}}));
    // Sorting by column 0 brings back the female order.
    dlg.SortRows(0);
    EXPECT_EQ(ListRows(dlg.PairList()), (Table{{"Ann Smith", "Dan Jones", "Committed"}, {"Cat Smith", "Bob Jones", "Committed"}}));
}

// The window shown on the screen, so that real clicks reach its pair list: the pair
// clicked stays selected through a sort, and the pair acted on is the one clicked in
// the sorted order.
TEST_F(ChemistryWindowTest, TheClickedPairStaysSelectedThroughASortAndIsTheOneComparedAndRemoved) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    ann->SetPartner(registry, kStatusCommitted, dan->id);
    cat->SetPartner(registry, kStatusCommitted, bob->id);
    // Shown on the screen so that the real clicks of click_support reach the pair list.
    MatchmakerDialog dlg(&frame, registry, &frame.MatchSettings(), wxSize(300, 300));
    dlg.Show();
    // Waits until the window is drawn before any click.
    click_test::Settle();
    IdListCtrl* pairs = dlg.PairList();
    // By female: Ann and Dan, Cat and Bob. A click on the second row chooses Cat's pair.
    click_test::ClickRow(pairs, 1);
    // A pair row is identified by its female's id.
    EXPECT_EQ(pairs->SelectedId(), cat->id);
    // By male: Cat and Bob come first now, still selected.
    dlg.SortRows(1);
    EXPECT_EQ(Cell(pairs, 0, 0), "Cat Smith");
    EXPECT_EQ(pairs->SelectedRow(), 0);
    EXPECT_EQ(pairs->GetSelectedItemCount(), 1);
    // A double-click on the second row of the sorted list compares Ann and Dan.
    std::string left, right;
    // A double-click opens the comparison for the row under the pointer in the sorted order.
    wxTEST_DIALOG(click_test::ClickRow(pairs, 1, true), Answer<ChemistryComparisonDialog>([&](ChemistryComparisonDialog* compare) {
                      left = Utf8(compare->Heading(0)->GetLabel());
                      right = Utf8(compare->Heading(1)->GetLabel());
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(left, "Ann Smith");
    EXPECT_EQ(right, "Dan Jones");
    // "<< Remove" after a click on the first row parts Cat and Bob, not Ann and Dan.
    click_test::ClickRow(pairs, 0);
    dlg.RemovePair();
    EXPECT_EQ(cat->partnerId, -1);
    EXPECT_EQ(bob->partnerId, -1);
    EXPECT_EQ(ann->partnerId, dan->id);
    // Cat and Bob are single again: a click on each and "&Add >>" pairs them anew.
    click_test::ClickRow(dlg.Females(), dlg.Females()->FindString("Smith, Cat", true));
    click_test::ClickRow(dlg.Males(), dlg.Males()->FindString("Jones, Bob", true));
    EXPECT_EQ(dlg.Females()->SelectedId(), cat->id);
    EXPECT_EQ(dlg.Males()->SelectedId(), bob->id);
    dlg.AddPair();
    EXPECT_EQ(cat->partnerId, bob->id);
    // Hidden before the dialog on the stack is destroyed.
    dlg.Hide();
}

TEST_F(ChemistryWindowTest, ChildStoredInTheSettingsOpensOnChildWithOnlyMatchedUp) {
    NestrelFrame& frame = Build();
    // A stored age of 3 makes the window open on Children.
    frame.MatchSettings().currentAge = 3;
    Sim* kid = Teen(frame.Registry(), smith, "Kid", false, kLifeStageChild);
    (void)kid;
    MatchmakerDialog dlg(&frame, frame.Registry(), &frame.MatchSettings(), wxSize(300, 300));
    EXPECT_TRUE(dlg.AgeButton(3)->GetValue());
    EXPECT_EQ(Choices(dlg.StatusChoice()), (Names{"Matched up"}));
    EXPECT_EQ(Entries(dlg.Females()), (Names{"Smith, Kid"}));
}

TEST_F(ChemistryWindowTest, ListsAreRefilledAfterChemistryMatchingAcceptsAMatch) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    ann->AddChemistry(registry, bob->id, kChemistryHigh, true);
    MatchmakerDialog dlg(&frame, registry, &frame.MatchSettings(), wxSize(300, 300));
    // The matching window is opened from inside the matchmaker; when it closes, the matchmaker
    // refills its own lists.
    wxTEST_DIALOG(dlg.OpenChemistryMatching(), Answer<ChemistryMatchingDialog>([](ChemistryMatchingDialog* matching) {
                      matching->GenerateResults();
                      EXPECT_TRUE(SelectRow(matching->ResultList(), "Ann Smith"));
                      wxTEST_DIALOG(matching->AcceptMatch(),
                                    Answer<ChemistryMatchConfirmDialog>([](ChemistryMatchConfirmDialog*) { return wxID_OK; }));
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(ListRows(dlg.PairList()), (Table{{"Ann Smith", "Bob Jones", "Matched up"}}));
    EXPECT_EQ(Entries(dlg.Females()), (Names{"Smith, Cat"}));
    // The accepted match counts as a change made by the matchmaker.
    EXPECT_TRUE(dlg.Changed());
}

TEST_F(ChemistryWindowTest, EmptyNeighborhoodAndUnusableStoredSizes) {
    NestrelFrame& frame = Build();
    for (const auto& [text, side] : {std::pair{"150", 300}, {"199", 300}, {"200", 200}, {"-1", 300}})
        EXPECT_EQ(MatchmakerDimensionFromText(text), side) << text;
    // The usable area of the first display bounds the size the window may take.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const struct {
        const char* x;
        const char* y;
    } cases[] = {{"0", "-40"}, {"150", "99999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        SetConfigValue("matchx", c.x);
        SetConfigValue("matchy", c.y);
        wxTEST_DIALOG(Command(frame, ID_MATCHMAKER), Answer<MatchmakerDialog>([&](MatchmakerDialog* dlg) {
                          const wxSize size = dlg->GetSize();
                          EXPECT_GE(size.x, 300);
                          EXPECT_GE(size.y, 200);
                          EXPECT_LE(size.x, std::max(screen.width, dlg->GetMinSize().x));
                          EXPECT_LE(size.y, std::max(screen.height, dlg->GetMinSize().y));
                          return wxID_CANCEL;
                      }));
    }
    // Closed with "&Close", the size shown is stored.
    wxSize shown;
    wxTEST_DIALOG(Command(frame, ID_MATCHMAKER), Answer<MatchmakerDialog>([&](MatchmakerDialog* dlg) {
                      shown = dlg->GetSize();
                      // CloseWithSize stores the current size, which ReadMatchmakerSize then
                      // returns.
                      dlg->CloseWithSize();
                      return wxID_OK;
                  }));
    EXPECT_EQ(ReadMatchmakerSize(), shown);
    // With no Sims left, the command only shows a message and opens nothing.
    frame.Registry().Clear();
    wxTEST_DIALOG(Command(frame, ID_MATCHMAKER), ExpectMessageBox(wxID_OK, "Empty Neighborhood!", "Message"));
}

TEST_F(ChemistryWindowTest, PairListHasHeadingsAndCompareChemComparesTheSelectedPair) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    cat->SetPartner(registry, kStatusCommitted, dan->id);
    MatchmakerDialog dlg(&frame, registry, &frame.MatchSettings(), wxSize(300, 300));
    std::vector<std::string> headings;
    // Reads each column's heading text; the text mask asks GetColumn for the heading only.
    for (int c = 0; c < dlg.PairList()->GetColumnCount(); ++c) {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT);
        dlg.PairList()->GetColumn(c, column);
        headings.push_back(Utf8(column.GetText()));
    }
    EXPECT_EQ(headings, (Names{"Female", "Male", "Status"}));
    // Ann and Bob chosen in the side lists, but the pair Cat and Dan chosen in the pair
    // list: the button under the pair list compares that pair.
    Select(dlg.Females(), "Smith, Ann");
    Select(dlg.Males(), "Jones, Bob");
    ASSERT_TRUE(SelectRow(dlg.PairList(), "Cat Smith"));
    std::string left, right;
    wxTEST_DIALOG(dlg.ComparePair(), Answer<ChemistryComparisonDialog>([&](ChemistryComparisonDialog* compare) {
                      left = Utf8(compare->Heading(0)->GetLabel());
                      right = Utf8(compare->Heading(1)->GetLabel());
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(left, "Cat Smith");
    EXPECT_EQ(right, "Dan Jones");
}

}  // namespace
