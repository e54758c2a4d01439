// The family and Sim lists of the main window: their rows, selection and the list
// commands that change the neighborhood (delete, refresh) or need a selection (edit).
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <wx/clipbrd.h>

#include "editing/FamilyDialog.h"
#include "editing_support.h"
#include "editing/FriendPickerDialog.h"
#include "lists_support.h"
#include "support/FrameFixture.h"

namespace {

using namespace lists_test;

// A frame fixture whose Build only fills the family and Sim lists from an empty registry.
class FamilyListTest : public FrameTest {
protected:
    NestrelFrame& Build() {
        NestrelFrame& frame = BuildFrame();
        frame.RefreshFamilies();
        return frame;
    }
};

TEST_F(FamilyListTest, EmptyNeighborhoodShowsNoFamiliesAddedAndKeepsTheDisplayList) {
    NestrelFrame& frame = BuildFrame();
    SimRegistry& registry = frame.Registry();
    Family* goth = AddFamily(registry, "Goth");
    AddMember(registry, goth, "Bella", kLeo, false);
    frame.RefreshFamilies();
    frame.ProcessCommand(ID_SHOW_FRIENDS);
    // Bella has no friends, so the display list shows the placeholder row before the registry is
    // cleared.
    ASSERT_EQ(ShownNames(frame), std::vector<std::string>{"No friends found"});

    // After clearing, the family list gets the "No Families Added" row, selects nothing, and the
    // Sim list empties. The display list keeps its old placeholder row.
    registry.Clear();
    frame.RefreshFamilies();
    EXPECT_EQ(Rows(FamilyBox(frame)), std::vector<std::string>{"No Families Added"});
    EXPECT_EQ(FamilyBox(frame)->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(SimBox(frame)->GetCount(), 0u);
    EXPECT_EQ(ShownNames(frame), std::vector<std::string>{"No friends found"});
}

TEST_F(FamilyListTest, OnlyHomelessFamiliesGiveAnEmptyFamilyList) {
    NestrelFrame& frame = BuildFrame();
    // The only family is homeless, and homeless families are left out of the family list. That
    // leaves it with no rows at all, not even the "No Families Added" row.
    Family* drifters = AddFamily(frame.Registry(), "Drifter", true);
    AddMember(frame.Registry(), drifters, "Dan", kLeo, true);
    frame.RefreshFamilies();
    EXPECT_EQ(FamilyBox(frame)->GetCount(), 0u);
    EXPECT_EQ(SimBox(frame)->GetCount(), 0u);
}

TEST_F(FamilyListTest, LabelsCountFamilyFriendsAndAreSortedWithoutRegardToCase) {
    NestrelFrame& frame = BuildFrame();
    SimRegistry& registry = frame.Registry();
    Family* zeta = AddFamily(registry, "zeta");
    Family* pleasant = AddFamily(registry, "Pleasant");
    Family* alto = AddFamily(registry, "Alto");
    Sim* mary = AddMember(registry, pleasant, "Mary", kLibra, false);
    Sim* daniel = AddMember(registry, pleasant, "Daniel", kLeo, true);
    AddMember(registry, pleasant, "Angela", kVirgo, false);
    // Five Sims outside the family; two of them are friends of two members each.
    std::vector<Sim*> others;
    for (const char* first : {"Ann", "Bob", "Cid", "Dee", "Eve"})
        others.push_back(AddMember(registry, zeta, first, kPisces, true));
    // Mary befriends all five zeta Sims, and Daniel two of them plus Mary. A family's count is its
    // distinct friends outside the family: Pleasant has 5 (Ann to Eve), and zeta has 2 (Mary and
    // Daniel). So each friendship counts for both Sims.
    for (Sim* other : others) mary->AddFriend(registry, other->id, true);
    daniel->AddFriend(registry, others[0]->id, true);
    daniel->AddFriend(registry, others[1]->id, true);
    daniel->AddFriend(registry, mary->id, true);  // a member is no family friend
    AddMember(registry, alto, "Al", kAquarius, true);

    frame.RefreshFamilies();
    // Rows are sorted without regard to case, so "zeta" comes last. Row 0 is selected after a
    // refresh.
    EXPECT_EQ(Rows(FamilyBox(frame)), (std::vector<std::string>{"Alto (0)", "Pleasant (5)", "zeta (2)"}));
    EXPECT_EQ(FamilyBox(frame)->GetSelection(), 0);

    ChooseFamily(frame, "Pleasant");
    // A Sim's count includes friends inside the family. Mary has 5 plus Daniel, which is 6. Daniel
    // has Ann, Bob and Mary, which is 3. Sims keep the order they were added, not sorted.
    EXPECT_EQ(Rows(SimBox(frame)), (std::vector<std::string>{"Mary Pleasant (Libra)(6)", "Daniel Pleasant (Leo)(3)",
                                                              "Angela Pleasant (Virgo)(0)"}));
    EXPECT_EQ(SimBox(frame)->GetSelection(), 0);
}

TEST_F(FamilyListTest, SelectionSurvivesARefreshAndFallsBackToTheLastRow) {
    NestrelFrame& frame = BuildFrame();
    SimRegistry& registry = frame.Registry();
    std::vector<Sim*> firsts;
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        firsts.push_back(AddMember(registry, AddFamily(registry, name), "Kim", kLeo, true));
    frame.RefreshFamilies();

    // The selected family is kept by ID_REFRESH, and the Sim list follows it.
    Choose(FamilyBox(frame), 1);
    frame.ProcessCommand(ID_REFRESH);
    EXPECT_EQ(FamilyBox(frame)->GetSelection(), 1);
    EXPECT_EQ(Rows(SimBox(frame)), std::vector<std::string>{"Kim Beta (Leo)(0)"});

    Choose(FamilyBox(frame), 2);
    // Removing Gamma's only member removes Gamma. The old row 2 is gone, so the selection falls
    // back to the last row, Beta at 1.
    registry.RemoveSim(firsts[2]);  // Gamma goes with its only member
    frame.ProcessCommand(ID_REFRESH);
    EXPECT_EQ(Rows(FamilyBox(frame)), (std::vector<std::string>{"Alpha (0)", "Beta (0)"}));
    EXPECT_EQ(FamilyBox(frame)->GetSelection(), 1);
    EXPECT_EQ(Rows(SimBox(frame)), std::vector<std::string>{"Kim Beta (Leo)(0)"});
}

// The text of the selected row of a main-window list.
std::string SelectedRow(RowListCtrl* list) {
    // Returns an empty string when nothing is selected. Otherwise the row index is cast for
    // GetString, which takes an unsigned.
    const int row = list->GetSelection();
    return row == wxNOT_FOUND ? std::string() : Utf8(list->GetString(static_cast<unsigned>(row)));
}

TEST_F(FamilyListTest, SelectionStaysOnTheFamilyAndSimWhenRowsMoveOrADialogIsCancelled) {
    NestrelFrame& frame = BuildFrame();
    SimRegistry& registry = frame.Registry();
    Family* beta = AddFamily(registry, "Beta");
    for (const char* first : {"Ann", "Bob", "Cal"}) AddMember(registry, beta, first, kLeo, false);
    AddMember(registry, AddFamily(registry, "Gamma"), "Gus", kLeo, true);
    // Alpha is homeless, so it is not listed. Clearing that flag later makes it sort in above
    // Beta.
    Family* alpha = AddFamily(registry, "Alpha", true);  // homeless: not listed yet
    AddMember(registry, alpha, "Al", kLeo, true);
    frame.RefreshFamilies();
    ASSERT_EQ(Rows(FamilyBox(frame)), (std::vector<std::string>{"Beta (0)", "Gamma (0)"}));
    ChooseFamily(frame, "Beta");
    ChooseSim(frame, "Bob");

    // A family moving in above it: Beta and Bob stay chosen on their new rows.
    alpha->homeless = false;
    // After the refresh Alpha takes row 0. Beta moves to row 1 and stays selected, and Bob keeps
    // Sim row 1.
    frame.ProcessCommand(ID_REFRESH);
    EXPECT_EQ(SelectedRow(FamilyBox(frame)), "Beta (0)");
    EXPECT_EQ(FamilyBox(frame)->GetSelection(), 1);
    EXPECT_EQ(SimBox(frame)->GetSelection(), 1);

    // The family dialog cancelled, the friend picker accepted: still Bob.
    wxTEST_DIALOG(frame.ProcessCommand(ID_EDIT_FAMILY),
                  editing_test::Answer<FamilyDialog>([](FamilyDialog*) { return wxID_CANCEL; }));
    // A cancelled family dialog and an accepted friend picker both leave Beta and Bob chosen.
    EXPECT_EQ(SelectedRow(FamilyBox(frame)), "Beta (0)");
    EXPECT_EQ(SimBox(frame)->GetSelection(), 1);
    wxTEST_DIALOG(Press(frame, ID_EDIT_FRIENDS),
                  editing_test::Answer<FriendPickerDialog>([](FriendPickerDialog*) { return wxID_OK; }));
    EXPECT_EQ(SimBox(frame)->GetSelection(), 1);

    // A Sim that is gone: the family's first member is chosen.
    registry.RemoveSim(registry.FindSim(beta->members.At(1)->id));
    // Bob, at member position 1, has been removed. The refresh then chooses the family's first
    // member, row 0.
    frame.ProcessCommand(ID_REFRESH);
    EXPECT_EQ(SimBox(frame)->GetSelection(), 0);
}

TEST_F(FamilyListTest, TypedLettersChooseTheFirstRowWithAWordBeginningSo) {
    NestrelFrame& frame = BuildFrame();
    SimRegistry& registry = frame.Registry();
    AddMember(registry, AddFamily(registry, "Alpha"), "Al", kLeo, true);
    Family* munoz = AddFamily(registry, "Mu\xC3\xB1oz");
    AddMember(registry, munoz, "Zoe", kLeo, false);
    AddMember(registry, munoz, "Ines", kLeo, false);
    AddMember(registry, AddFamily(registry, "Moreno"), "Mia", kLeo, false);
    frame.RefreshFamilies();
    ChooseFamily(frame, "Alpha");
    // "mun" without the accent, letter after letter: the family, and its members with it.
    for (wxChar c : {'m', 'u', 'n'}) TypeInto(FamilyBox(frame), c);
    // Typing "mun" without the accent matches the accented family name, selects it and loads its
    // two members.
    EXPECT_EQ(SelectedRow(FamilyBox(frame)).rfind("Mu\xC3\xB1oz", 0), 0u);
    EXPECT_EQ(SimBox(frame)->GetCount(), 2u);
    // In the Sim list a family name counts as a word too; letters that begin nothing
    // leave the selection alone.
    TypeInto(SimBox(frame), 'z');
    // In the Sim list, 'z' matches the first name "Zoe". Then 'q' matches nothing and leaves Zoe
    // selected.
    EXPECT_EQ(SelectedRow(SimBox(frame)).rfind("Zoe", 0), 0u);
    TypeInto(SimBox(frame), 'q');
    EXPECT_EQ(SelectedRow(SimBox(frame)).rfind("Zoe", 0), 0u);
}

// The text on the clipboard after Ctrl+C in a list.
wxString CopiedFrom(wxWindow* list) {
    // A Ctrl+C key-down is sent straight to the list's handler. The clipboard is then opened and
    // read as text.
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'C';
    key.m_controlDown = true;
    key.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(key);
    wxClipboardLocker locker;
    wxTextDataObject text;
    // A closed clipboard or missing text gives a marker string, so the comparison fails with a
    // readable value.
    if (!locker || !wxTheClipboard->GetData(text)) return "<nothing on the clipboard>";
    return text.GetText();
}

TEST_F(FamilyListTest, CtrlCCopiesTheSelectedRowsOrTheWholeListAsText) {
    NestrelFrame& frame = BuildFrame();
    SimRegistry& registry = frame.Registry();
    Family* beta = AddFamily(registry, "Beta");
    AddMember(registry, beta, "Ann", kLeo, false);
    AddMember(registry, beta, "Bob", kVirgo, true);
    frame.RefreshFamilies();
    ChooseFamily(frame, "Beta");
    ChooseSim(frame, "Bob");
    // With a row selected in the Sim list, only that row is copied, ended by a newline.
    EXPECT_EQ(CopiedFrom(SimBox(frame)), "Bob Beta (Virgo)(0)\n");
    // A report list: its headings first, then every row when none is selected.
    Press(frame, ID_POSSIBLE_FRIENDS);
    ASSERT_GT(DisplayCtrl(frame)->GetItemCount(), 0);
    // Nothing is selected in the display list, so its heading line is copied first, tab-separated,
    // and then every row. The newline count is therefore the item count plus 1.
    const wxString copied = CopiedFrom(DisplayCtrl(frame));
    EXPECT_TRUE(copied.StartsWith("Name and Sign\tF?\tA?\tHours\n")) << copied;
    EXPECT_EQ(copied.Freq('\n'), static_cast<size_t>(DisplayCtrl(frame)->GetItemCount()) + 1);
}

// Only Alpha's Sims show at first, since the family list starts on row 0.
TEST_F(FamilyListTest, ClicksAndKeysOnTheListsChooseAndOpenRows) {
    // What the list control reports for a click, an arrow key or Enter reaches the
    // window as the list box's selection and double-click events.
    NestrelFrame& frame = BuildFrame();
    SimRegistry& registry = frame.Registry();
    AddMember(registry, AddFamily(registry, "Alpha"), "Ann", kLeo, false);
    AddMember(registry, AddFamily(registry, "Beta"), "Bob", kLeo, true);
    frame.RefreshFamilies();
    ASSERT_EQ(Rows(SimBox(frame)), std::vector<std::string>{"Ann Alpha (Leo)(0)"});

    RowListCtrl* families = FamilyBox(frame);
    // The state is set on row 1 and the event is sent by hand with the family list's id, the way
    // the control would report a click.
    families->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, ID_FAMILY_LIST);
    selected.SetEventObject(families);
    selected.m_itemIndex = 1;
    // The handler moves the selection to Beta and refills the Sim list with Bob.
    families->GetEventHandler()->ProcessEvent(selected);
    EXPECT_EQ(families->GetSelection(), 1);
    EXPECT_EQ(Rows(SimBox(frame)), std::vector<std::string>{"Bob Beta (Leo)(0)"});

    // Enter on a row with the selection gone asks for a family first.
    families->SetSelection(wxNOT_FOUND);
    // An activation event for row 0 arrives while nothing is selected. The command asks for a
    // family rather than opening row 0.
    wxTEST_DIALOG(
        {
            wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, ID_FAMILY_LIST);
            activated.SetEventObject(families);
            activated.m_itemIndex = 0;
            families->GetEventHandler()->ProcessEvent(activated);
        },
        ExpectMessageBox(wxID_OK, "Please select a family (left list)", "Message"));
}

TEST_F(FamilyListTest, LongRowsCanBeScrolledTo) {
    NestrelFrame& frame = BuildFrame();
    SimRegistry& registry = frame.Registry();
    // The name begins with 'A' so it sorts first. Its family is then selected, and its Sim row is
    // long too.
    const std::string longName = "A" + std::string(120, 'W');  // first, so its Sims are shown
    AddMember(registry, AddFamily(registry, longName), "Ann", kLeo, false);
    AddMember(registry, AddFamily(registry, "Short"), "Bo", kLeo, false);
    frame.RefreshFamilies();
    for (RowListCtrl* list : {FamilyBox(frame), SimBox(frame)}) {
        // A row wider than the list makes the single column wider than the client area, so the row
        // can be scrolled to. The column is at least as wide as the row's text.
        EXPECT_GT(list->GetColumnWidth(0), list->GetClientSize().x);
        EXPECT_GE(list->GetColumnWidth(0), list->GetTextExtent(list->GetString(0)).x);
    }
    // Short rows span the control all the same, as list box rows do.
    registry.Clear();
    AddMember(registry, AddFamily(registry, "Short"), "Bo", kLeo, false);
    frame.RefreshFamilies();
    // When every row fits, the column width equals the client width, and it follows the client
    // width as the window grows.
    EXPECT_EQ(FamilyBox(frame)->GetColumnWidth(0), FamilyBox(frame)->GetClientSize().x);
    // and keep doing so when the window grows.
    frame.SetSize(wxSize(900, 600));
    frame.Layout();
    EXPECT_EQ(FamilyBox(frame)->GetColumnWidth(0), FamilyBox(frame)->GetClientSize().x);
}

TEST_F(FamilyListTest, RefreshCommandClearsTheStatusMessage) {
    NestrelFrame& frame = Build();
    // The status text is set by hand. ID_REFRESH must empty status field 0 besides listing the new
    // family.
    frame.ShowStatus("Loading, Please wait...");
    AddMember(frame.Registry(), AddFamily(frame.Registry(), "Late"), "Lou", kLeo, true);
    frame.ProcessCommand(ID_REFRESH);
    EXPECT_EQ(Rows(FamilyBox(frame)), std::vector<std::string>{"Late (0)"});
    EXPECT_EQ(StatusField(0), "");
}

// Deleting the last member of a family: Yes deletes the Sim and with it the family;
// No, or closing the question, leaves everything as it was.
TEST_F(FamilyListTest, DeleteSimAsksAndOnlyYesDeletes) {
    // Each case pairs an answer to the question with whether the Sim is gone afterwards.
    struct Case {
        int answer;
        bool deleted;
    } cases[] = {{wxID_YES, true}, {wxID_NO, false}, {wxID_CANCEL, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        NestrelFrame& frame = BuildFrame();
        SimRegistry& registry = frame.Registry();
        AddMember(registry, AddFamily(registry, "Alone"), "Solo", kLeo, true);
        AddMember(registry, AddFamily(registry, "Crowd"), "Ciro", kLeo, true);
        frame.RefreshFamilies();
        ChooseFamily(frame, "Alone");

        // The question names the Sim by first and family name under the "Delete Item" title. Only
        // wxID_YES deletes.
        wxTEST_DIALOG(Press(frame, ID_DELETE_SIM),
                      ExpectMessageBox(c.answer, "Are you sure you want to delete Solo Alone?", "Delete Item"));
        // Solo is the only member of Alone, so deleting Solo also deletes the family, leaving 1
        // family instead of 2.
        EXPECT_EQ(registry.families.Count(), c.deleted ? 1u : 2u);
        EXPECT_EQ(registry.FindSimByName("Solo Alone") == nullptr, c.deleted);
        // Only a real deletion marks the neighborhood modified. It also shows "Unsaved*" in status
        // field 1.
        EXPECT_EQ(frame.IsModified(), c.deleted);
        const std::vector<std::string> expected =
            c.deleted ? std::vector<std::string>{"Crowd (0)"} : std::vector<std::string>{"Alone (0)", "Crowd (0)"};
        EXPECT_EQ(Rows(FamilyBox(frame)), expected);
        if (c.deleted) EXPECT_EQ(StatusField(1), "Current File: Unsaved*");
        // The frame is destroyed and events pumped before the next case builds its own.
        frame.Destroy();
        PumpEvents();
    }
}

TEST_F(FamilyListTest, DeleteFromTheMenuKeepsTheOtherMembers) {
    NestrelFrame& frame = BuildFrame();
    SimRegistry& registry = frame.Registry();
    Family* family = AddFamily(registry, "Pair");
    AddMember(registry, family, "Ann", kLeo, false);
    AddMember(registry, family, "Bo", kLeo, true);
    frame.RefreshFamilies();
    ChooseSim(frame, "Bo");
    // Here the deletion comes through ProcessCommand, and Bo's family keeps its other member. Pair
    // stays listed with Ann alone.
    wxTEST_DIALOG(frame.ProcessCommand(ID_DELETE_SIM),
                  ExpectMessageBox(wxID_YES, "Are you sure you want to delete Bo Pair?"));
    EXPECT_EQ(Rows(FamilyBox(frame)), std::vector<std::string>{"Pair (0)"});
    EXPECT_EQ(Rows(SimBox(frame)), std::vector<std::string>{"Ann Pair (Leo)(0)"});
}

// Deleting a mother in the example neighborhood: the question names the children and
// friends it changes; her children keep her as a typed-in mother, which the saved file
// holds (the checker finds nothing wrong, the chart draws her with "(d)") and a reload
// keeps.
TEST_F(FamilyListTest, DeletedParentStaysATypedInParentThroughSaveAndReload) {
    // Edna is loaded from Example.NBD. Her children and friends are named in the question in the
    // order expected here.
    NestrelFrame& frame = BuildFrame();
    ASSERT_TRUE(frame.LoadFile(SourceDir() + "/resources/Data/Example.NBD"));
    frame.RefreshFamilies();
    ChooseFamily(frame, "Hartwell");
    ChooseSim(frame, "Edna");
    wxTEST_DIALOG(Press(frame, ID_DELETE_SIM),
                  ExpectMessageBox(wxID_YES,
                                   "Are you sure you want to delete Edna Hartwell?\n\n"
                                   "This also changes:\n"
                                   "Children who keep the deleted Sim as a typed-in parent: Walter Hartwell, "
                                   "Eleanor Ashford\n"
                                   "Friends who lose a friend: Agnes Bell, Beatrice Ashford, Ruth Holloway",
                                   "Delete Item"));
    // After Yes the Sim is gone from the registry; the file is then saved for the command-line
    // checks.
    ASSERT_EQ(frame.Registry().FindSimByName("Edna Hartwell"), nullptr);
    const std::string path = root_ / "deleted.NBD";
    ASSERT_TRUE(frame.SaveTo(path));

    // Runs the program named by NESTREL_CLI with the test's install directory. Its output and
    // errors go into one file and are returned as text. A non-zero exit fails the test.
    auto cli = [&](const std::string& arguments) {
        const std::string out = root_ / "cli.txt";
        const std::string command =
            std::string(NESTREL_CLI) + " --inst '" + installDir_ + "' " + arguments + " > '" + out + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // The check command must find no problems in the saved file.
    EXPECT_EQ(cli("check '" + path + "'"), path + ": no problems found\n");
    // The family tree of Walter must show his mother with the "(d)" mark.
    const std::string chart = cli("tree '" + path + "' 'Walter Hartwell'");
    EXPECT_NE(chart.find("  Mother: Edna Hartwell (d)\n"), std::string::npos) << chart;

    // After a reload, each child's mother is no longer a Sim reference but still shows Edna's
    // name.
    ASSERT_TRUE(frame.LoadFile(path));
    for (const char* child : {"Walter Hartwell", "Eleanor Ashford"}) {
        const Sim* sim = frame.Registry().FindSimByName(child);
        ASSERT_NE(sim, nullptr) << child;
        EXPECT_FALSE(sim->mom.isSim) << child;
        EXPECT_EQ(sim->mom.DisplayName(frame.Registry()), "Edna Hartwell") << child;
    }
}

TEST_F(FamilyListTest, DeleteWithoutASelectedSimOnlyTellsTheUser) {
    NestrelFrame& frame = BuildFrame();
    Family* family = AddFamily(frame.Registry(), "Kept");
    AddMember(frame.Registry(), family, "Kim", kLeo, true);
    frame.RefreshFamilies();
    // The Sim list selection is cleared, so ID_DELETE_SIM has no Sim to delete.
    SimBox(frame)->SetSelection(wxNOT_FOUND);
    wxTEST_DIALOG(Press(frame, ID_DELETE_SIM),
                  ExpectMessageBox(wxID_OK, "Please select an item from the Members List.", "Message"));
    // After the message, the family is still there and the neighborhood is unmodified.
    EXPECT_EQ(frame.Registry().families.Count(), 1u);
    EXPECT_FALSE(frame.IsModified());
}

TEST_F(FamilyListTest, EditFamilyNeedsAUsableFamilyRow) {
    NestrelFrame& frame = Build();  // empty: the only row is "No Families Added"
    // The empty neighborhood's only row is "No Families Added". Edit Family asks for a family when
    // nothing is selected.
    wxTEST_DIALOG(frame.ProcessCommand(ID_EDIT_FAMILY),
                  ExpectMessageBox(wxID_OK, "Please select a family (left list)", "Message"));
    // A double-click on that row, or Edit Family through Press, treats it as an invalid item.
    wxTEST_DIALOG(DoubleClick(FamilyBox(frame), 0),
                  ExpectMessageBox(wxID_OK, "The Item is invalid. Please select another.", "Message"));
    wxTEST_DIALOG(Press(frame, ID_EDIT_FAMILY),
                  ExpectMessageBox(wxID_OK, "The Item is invalid. Please select another.", "Message"));
}

TEST_F(FamilyListTest, AFamilyRowWhoseFamilyHasGoneIsInvalid) {
    NestrelFrame& frame = BuildFrame();
    SimRegistry& registry = frame.Registry();
    Sim* only = AddMember(registry, AddFamily(registry, "Gone"), "Gil", kLeo, true);
    frame.RefreshFamilies();
    // The Sim list row still names Gil. Double-clicking it, or showing friends for it, finds no
    // Sim and shows the invalid-item message.
    registry.RemoveSim(only);  // the rows are not refreshed yet
    wxTEST_DIALOG(DoubleClick(SimBox(frame), 0),
                  ExpectMessageBox(wxID_OK, "The Item is invalid. Please select another.", "Message"));
    wxTEST_DIALOG(frame.ProcessCommand(ID_SHOW_FRIENDS),
                  ExpectMessageBox(wxID_OK, "The Item is invalid. Please select another.", "Message"));
}

TEST_F(FamilyListTest, NamesStoredInDifferentEncodingsAreShownRightInEveryList) {
    // First and family names in ASCII, UTF-8 and Windows-1252 (as files written on
    // Windows hold them), in every combination.
    const std::pair<const char*, const char*> firsts[] = {
        {"Ann", "Ann"}, {"Zo\xC3\xAB", "Zo\xC3\xAB"}, {"In\xE9s", "In\xC3\xA9s"}};
    // Each pair is the stored bytes and the UTF-8 text the lists must show. ASCII and UTF-8 names
    // are stored as shown; the Windows-1252 ones differ.
    const std::pair<const char*, const char*> families[] = {
        {"Lee", "Lee"}, {"Gr\xC3\xB6\xC3\x9F", "Gr\xC3\xB6\xC3\x9F"}, {"Mu\xF1oz", "Mu\xC3\xB1oz"}};
    NestrelFrame& frame = BuildFrame();
    SimRegistry& registry = frame.Registry();
    // Kim's family sorts first, and every other Sim is made Kim's friend. That gives each of them
    // a friend count of 1.
    Sim* kim = AddMember(registry, AddFamily(registry, "Aaron"), "Kim", kLeo, true);
    for (const auto& [familyBytes, familyShown] : families) {
        Family* family = AddFamily(registry, familyBytes);
        for (const auto& [firstBytes, firstShown] : firsts) {
            Sim* sim = AddMember(registry, family, firstBytes, kLeo, false);
            kim->AddFriend(registry, sim->id, true);
        }
    }
    frame.RefreshFamilies();
    for (const auto& [familyBytes, familyShown] : families) {
        SCOPED_TRACE(familyShown);
        // Families are chosen by their shown UTF-8 name. This finds the row even when the stored
        // bytes are Windows-1252.
        ChooseFamily(frame, familyShown);
        std::vector<std::string> expected;
        for (const auto& [firstBytes, firstShown] : firsts)
            expected.push_back(std::string(firstShown) + " " + familyShown + " (Leo)(1)");
        // Members keep the order they were added, so expected follows firsts.
        EXPECT_EQ(Rows(SimBox(frame)), expected);
    }
    // The display list shows Kim's friends the same way.
    ChooseFamily(frame, "Aaron");
    ChooseSim(frame, "Kim");
    // The display list's order is not under test here, so both lists are sorted before they are
    // compared.
    frame.ProcessCommand(ID_SHOW_FRIENDS);
    std::vector<std::string> shown = ShownNames(frame);
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> expected;
    for (const auto& [familyBytes, familyShown] : families)
        for (const auto& [firstBytes, firstShown] : firsts)
            expected.push_back(std::string(firstShown) + " " + familyShown + " (Leo)");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
}

}  // namespace
