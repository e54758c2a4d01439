// The Sim search, the Sim information card and its friend list, opened from the main
// window's commands.
#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/srchctrl.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include "reports/SimSearch.h"
#include "reports_support.h"
#include "support/FrameFixture.h"

namespace {

using namespace lists_test;
using namespace reports_test;

// Fixture with two families. "Ann", "Anna", "Joanne" and "ANN" test whole-name and case-blind
// matching. Bob has ANN as his partner and three friend ids, one of them for no Sim.
class SearchDialogTest : public FrameTest {
protected:
    NestrelFrame& Build() {
        NestrelFrame& frame = BuildFrame();
        SimRegistry& registry = frame.Registry();
        registry.Clear();
        Family* smith = AddFamily(registry, "Smith");
        Family* jones = AddFamily(registry, "Jones");
        ann_ = AddMember(registry, smith, "Ann", kLeo, false);
        AddMember(registry, smith, "Anna", kLeo, false);
        AddMember(registry, smith, "Joanne", kLeo, false);
        bigAnn_ = AddMember(registry, jones, "ANN", kVirgo, false);
        bob_ = AddMember(registry, jones, "Bob", kLibra, true);
        bob_->SetPartner(registry, 1, bigAnn_->id);
        bob_->friendIds = {ann_->id, 4242, bigAnn_->id};  // one friend no longer exists
        frame.RefreshFamilies();
        frame.SetModified(false);
        return frame;
    }
    Sim *ann_ = nullptr, *bigAnn_ = nullptr, *bob_ = nullptr;
};

// A search by the whole first name, as "Go" makes it in that mode.
std::string SelectedRowText(RowListCtrl* list) {
    // Returns an empty string when nothing is selected.
    const int row = list->GetSelection();
    return row == wxNOT_FOUND ? std::string() : Utf8(list->GetString(static_cast<unsigned>(row)));
}

// The whole-first-name box is ticked before the text is set. Button id 4 is then sent to the
// dialog's handler to start the search.
void Search(SimSearchDialog* dlg, const char* text) {
    dlg->WholeFirstName()->SetValue(true);
    dlg->NameField()->SetValue(text);
    wxCommandEvent go(wxEVT_BUTTON, 4);
    dlg->GetEventHandler()->ProcessEvent(go);
}

// "ann" matches "Ann" and "ANN" only: "Anna" and "Joanne" hold the letters but are other names.
TEST_F(SearchDialogTest, FindsWholeFirstNamesWithoutRegardToCaseInShownOrder) {
    NestrelFrame& frame = Build();
    std::vector<std::string> shown, again, noMatch;
    wxTEST_DIALOG(frame.ProcessCommand(ID_FIND_SIM), AnswerSearch([&](SimSearchDialog* dlg) {
                      EXPECT_EQ(Label(dlg), "Search For Sim");
                      // Ids 5 and 6 are the Info... and Family... buttons, which the dialog has
                      // when opened through the command.
                      EXPECT_NE(dlg->FindWindow(5), nullptr) << "Info... is there";
                      EXPECT_NE(dlg->FindWindow(6), nullptr) << "Family... is there";
                      Search(dlg, "ann");
                      shown = Entries(dlg->Results());
                      // An empty field leaves the results as they are.
                      Search(dlg, "");
                      again = Entries(dlg->Results());
                      // With no match, the list holds one message row. Selecting it yields id -1,
                      // so the Info and Family calls open no window.
                      Search(dlg, "Zoe");
                      noMatch = Entries(dlg->Results());
                      dlg->Results()->SetSelection(0);
                      EXPECT_EQ(dlg->SelectedSimId(), -1);
                      dlg->ShowSelectedInfo();  // nothing opens: the safety net would fail
                      dlg->ShowSelectedFamily();
                      return wxID_OK;
                  }));
    EXPECT_EQ(shown, (std::vector<std::string>{"ANN Jones", "Ann Smith"}));
    EXPECT_EQ(again, shown);
    EXPECT_EQ(noMatch, (std::vector<std::string>{"No matching Sims found"}));
    // The entries are those of the core search, which the command-line tool prints.
    std::vector<std::string> core;
    // The core search over the registry's families gives the same texts in the same order as the
    // dialog shows.
    for (const SearchEntry& e : SearchByFirstName(frame.Registry().families, "ann")) core.push_back(e.text);
    EXPECT_EQ(shown, core);
    EXPECT_FALSE(frame.IsModified());
}

TEST_F(SearchDialogTest, InfoShowsTheCardAndItsFamilyButtonOpensTheFamilyDialog) {
    NestrelFrame& frame = Build();
    std::vector<std::string> values;
    std::string career, friends;
    wxTEST_DIALOG(frame.ProcessCommand(ID_FIND_SIM),
                  AnswerSearch([&](SimSearchDialog* dlg) {
                      Search(dlg, "bob");
                      dlg->Results()->SetSelection(0);
                      dlg->ShowSelectedInfo();
                      return wxID_OK;
                  }),
                  AnswerCard([&](SimCardDialog* card) {
                      for (wxStaticText* v : card->Values()) values.push_back(Label(v));
                      career = Label(card->CareerBox());
                      friends = Label(card->FriendsText());
                      EXPECT_TRUE(card->FamilyButton()->IsEnabled());
                      // The card's return code after RequestFamily is passed on to close it, and
                      // the family dialog for Jones then opens and is cancelled.
                      card->RequestFamily();
                      return card->GetReturnCode();
                  }),
                  editing_test::AnswerFamily([&](FamilyDialog* dlg) {
                      EXPECT_EQ(std::string(dlg->NameField()->GetValue().utf8_str()), "Jones");
                      return wxID_CANCEL;
                  }));
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values[0], "Bob Jones");
    // values[1] is not checked. Bob is Male, and his partner is shown by full name, "ANN Jones".
    EXPECT_EQ(values[2], "No");
    EXPECT_EQ(values[3], "Male");
    EXPECT_EQ(values[4], "ANN Jones");
    // The career is compared after a UTF-8 round trip through wxString, the same conversion the
    // label went through.
    EXPECT_EQ(career, std::string(wxString::FromUTF8(bob_->career.careerText).utf8_str()));
    // The count is of all three ids, the one for no Sim included.
    EXPECT_EQ(friends, "Friends: 3");
}

TEST_F(SearchDialogTest, DisplayRowOpensItsCardAndADanglingFriendShowsAsAnEmptyLine) {
    NestrelFrame& frame = Build();
    // Choosing Jones, then Bob, and pressing Show Friends fills the main window's display list
    // with Bob's friends.
    ChooseFamily(frame, "Jones");
    ChooseSim(frame, "Bob");
    Press(frame, ID_SHOW_FRIENDS);
    // The display list shows the two friends that exist; the card is opened from it.
    ASSERT_GT(DisplayCtrl(frame)->GetItemCount(), 0);
    int32_t opened = -1;
    wxTEST_DIALOG(Activate(DisplayCtrl(frame), 0), AnswerCard([&](SimCardDialog* card) {
                      opened = card->SimId();
                      return wxID_OK;
                  }));
    // Activating a display row opens the card of the Sim on that row, which the frame reports
    // through DisplayRowSimId.
    EXPECT_EQ(opened, frame.DisplayRowSimId(0));
    EXPECT_NE(opened, -1);
    std::string total, title;
    SimCardDialog card(&frame, frame.Registry(), bob_->id);
    std::vector<std::string> bobFriends;
    wxTEST_DIALOG(card.ShowFriends(), AnswerList([&](TextListDialog* list) {
                      bobFriends = Entries(list->List());
                      total = Label(list->Total());
                      title = std::string(list->GetTitle().utf8_str());
                      return wxID_OK;
                  }));
    // The id with no Sim becomes an empty first line; the total still counts it.
    EXPECT_EQ(bobFriends, (std::vector<std::string>{"", "ANN Jones", "Ann Smith"}));
    EXPECT_EQ(total, "Total: 3");
    EXPECT_EQ(title, "Sim Friends");
    EXPECT_EQ(Label(card.FriendsText()), "Friends: 3");
}

// Built with false, the dialog is in pick mode and lacks buttons 5 and 6.
TEST_F(SearchDialogTest, PickModeHasNoActionButtonsAndHandsBackTheChosenSim) {
    NestrelFrame& frame = Build();
    SimSearchDialog dlg(&frame, frame, false);
    EXPECT_EQ(dlg.FindWindow(5), nullptr);
    EXPECT_EQ(dlg.FindWindow(6), nullptr);
    Search(&dlg, "ANN");
    ASSERT_EQ(Entries(dlg.Results()).size(), 2u);
    // The results are "ANN Jones" then "Ann Smith", so row 1 is Ann's.
    dlg.Results()->SetSelection(1);
    EXPECT_EQ(dlg.SelectedSimId(), ann_->id);
    // Info... is not there; the card still opens from here, but leads to no family dialog.
    bool familyEnabled = true;
    wxTEST_DIALOG(dlg.ShowSelectedInfo(), AnswerCard([&](SimCardDialog* card) {
                      familyEnabled = card->FamilyButton()->IsEnabled();
                      // With the Family button disabled, RequestFamily opens no family dialog;
                      // none is answered here.
                      card->RequestFamily();
                      return wxID_OK;
                  }));
    EXPECT_FALSE(familyEnabled);
    // A double-click picks the Sim for the window that asked.
    DoubleClickEntry(dlg.Results(), 1);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.SelectedSimId(), ann_->id);
}

TEST_F(SearchDialogTest, FindsAsTypedByAnyPartOfTheNameAndChoosingSelectsTheSimInTheLists) {
    NestrelFrame& frame = Build();
    std::vector<std::string> typed;
    wxTEST_DIALOG(frame.ProcessCommand(ID_FIND_SIM), AnswerSearch([&](SimSearchDialog* dlg) {
                      EXPECT_FALSE(dlg->WholeFirstName()->GetValue()) << "finding as one types is the default";
                      // Each keystroke brings the results, no "Go" needed.
                      dlg->NameField()->ChangeValue("jo");
                      dlg->NameField()->AppendText("n");
                      typed = Entries(dlg->Results());
                      // The first result is selected as soon as results appear.
                      EXPECT_EQ(dlg->Results()->GetSelection(), 0);
                      // Enter chooses the Sim selected: the main window shows it.
                      dlg->Results()->SetSelection(1);
                      // Id 2 is the name field's; Enter there chooses the selected Sim, closes the
                      // dialog, and makes the main window select that family and Sim. rfind(x, 0)
                      // == 0 tests "begins with".
                      wxCommandEvent enter(wxEVT_TEXT_ENTER, 2);
                      dlg->GetEventHandler()->ProcessEvent(enter);
                      return dlg->GetReturnCode();
                  }));
    // "jon" matches the Jones family name: ANN Jones and Bob Jones. "Joanne" does not hold "jon".
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0], "ANN Jones (Jones, " + LifeStageText(bigAnn_->LifeStage()) + ")");
    EXPECT_EQ(SelectedRowText(FamilyBox(frame)).rfind("Jones", 0), 0u);
    EXPECT_EQ(SelectedRowText(SimBox(frame)).rfind("Bob Jones", 0), 0u);
}

TEST_F(SearchDialogTest, TypingMorFindsTheMorenosFirstAndTheToolbarLeadsThere) {
    NestrelFrame& frame = BuildFrame();
    ASSERT_TRUE(frame.LoadFile(SourceDir() + "/resources/Data/Example.NBD"));
    frame.RefreshFamilies();
    std::vector<std::string> typed;
    wxTEST_DIALOG(frame.ProcessCommand(ID_FIND_SIM), AnswerSearch([&](SimSearchDialog* dlg) {
                      // The letters are appended one at a time, so a search runs after each
                      // keystroke, as when typing.
                      for (const char* letter : {"m", "o", "r"}) dlg->NameField()->AppendText(letter);
                      typed = Entries(dlg->Results());
                      return wxID_OK;
                  }));
    ASSERT_FALSE(typed.empty());
    // The family name begins with the letters: every Moreno comes before any name that
    // only holds them inside a word.
    size_t leading = 0;
    while (leading < typed.size() && typed[leading].find(" Moreno (Moreno, ") != std::string::npos) ++leading;
    const auto all = std::count_if(typed.begin(), typed.end(),
                                   [](const std::string& row) { return row.find(" Moreno (Moreno, ") != std::string::npos; });
    // At least two Morenos, so the order check compares more than one row.
    EXPECT_GE(all, 2) << typed[0];
    EXPECT_EQ(static_cast<long>(leading), all) << typed[0];

    // The toolbar's quick find opens the same results.
    std::vector<std::string> quick;
    // ChangeValue sets the text without searching. The Enter event carries the quick-find control
    // as its object, and it opens the search dialog with those results.
    frame.QuickFind()->ChangeValue("mor");
    wxCommandEvent enter(wxEVT_TEXT_ENTER, frame.QuickFind()->GetId());
    enter.SetEventObject(frame.QuickFind());
    wxTEST_DIALOG(frame.QuickFind()->GetEventHandler()->ProcessEvent(enter), AnswerSearch([&](SimSearchDialog* dlg) {
                      quick = Entries(dlg->Results());
                      return wxID_OK;
                  }));
    EXPECT_EQ(quick, typed);
}

TEST_F(SearchDialogTest, CardOfASimThatIsGoneOpensNothing) {
    NestrelFrame& frame = Build();
    // 4242 is the id with no Sim, so ShowModal returns 0 without the card being shown.
    SimCardDialog card(&frame, frame.Registry(), 4242);
    EXPECT_EQ(card.ShowModal(), 0);  // the safety net fails the test if it opened
}

TEST_F(SearchDialogTest, TextListShowsItsEntriesUnderTheHeadingWithATotal) {
    NestrelFrame& frame = Build();
    // Each entry pairs the text shown with an id. wxLB_HSCROLL lets the list widen for the long
    // name.
    TextListDialog list(&frame, "Family names", "Names",
                    std::vector<TextListEntry>{{"Smith", 1}, {"A very long family name that must not be cut", 2}},
                    wxLB_SINGLE | wxLB_HSCROLL);
    EXPECT_EQ(Entries(list.List()), (std::vector<std::string>{"Smith", "A very long family name that must not be cut"}));
    EXPECT_EQ(Label(list.Total()), "Total: 2");
    // -1 while nothing is selected; the id of the chosen entry once one is.
    EXPECT_EQ(list.SelectedId(), -1);
    list.List()->SetSelection(1);
    EXPECT_EQ(list.SelectedId(), 2);
    // The list must be at least as wide as the long name's text extent, so the name is not cut.
    EXPECT_GE(list.List()->GetSize().x, list.List()->GetTextExtent("A very long family name that must not be cut").x);
}

}  // namespace

namespace {

TEST_F(SearchDialogTest, FamilyNamesListEveryFamilyInNameOrderAndChangeNothing) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    // The third argument makes the family homeless; it must still be listed.
    Family* away = AddFamily(registry, "alder", true);  // homeless families are named too
    AddMember(registry, away, "Cy", kLeo, true);
    std::vector<std::string> before;
    for (const Family* f : registry.families) before.push_back(f->name);
    std::string title, total;
    std::vector<std::string> names;
    wxTEST_DIALOG(frame.ProcessCommand(ID_FAMILY_NAMES), AnswerList([&](TextListDialog* list) {
                      title = std::string(list->GetTitle().utf8_str());
                      names = Entries(list->List());
                      total = Label(list->Total());
                      return wxID_OK;
                  }));
    EXPECT_EQ(title, "Family names");
    // Sorted without regard to case ("alder" before "Jones"), while the registry keeps its own
    // order, checked below.
    EXPECT_EQ(names, (std::vector<std::string>{"alder", "Jones", "Smith"}));
    EXPECT_EQ(total, "Total: 3");
    std::vector<std::string> after;
    for (const Family* f : registry.families) after.push_back(f->name);
    EXPECT_EQ(after, before) << "the neighborhood keeps its order";
    EXPECT_FALSE(frame.IsModified());
}

TEST_F(SearchDialogTest, TheCardShowsItsHeartOnlyBesideAMatch) {
    NestrelFrame& frame = Build();
    // Ann has no partner, so Values()[4] shows "None" and the heart is hidden. Bob's partner is
    // ANN, so his heart is shown.
    SimCardDialog single(&frame, frame.Registry(), ann_->id);
    ASSERT_NE(single.Heart(), nullptr) << "the heart picture is shipped";
    EXPECT_EQ(Label(single.Values()[4]), "None");
    EXPECT_FALSE(single.Heart()->IsShown());
    SimCardDialog married(&frame, frame.Registry(), bob_->id);
    ASSERT_NE(married.Heart(), nullptr);
    EXPECT_EQ(Label(married.Values()[4]), "ANN Jones");
    EXPECT_TRUE(married.Heart()->IsShown());
}

}  // namespace
