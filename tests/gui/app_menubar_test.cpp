// The main window's menu bar against the command table, written out here a second time
// so that a slip in either copy shows.
#include <memory>
#include <vector>

#include <wx/accel.h>
#include <wx/menu.h>

#include "support/FrameFixture.h"

namespace {

// One expected menu entry. accelFlags holds wxACCEL_* bits and is compared only when accelKey is
// not 0.
struct ExpectedItem {
    int id;  // 0: a separator
    const char* label;
    const char* help;
    int accelFlags;
    int accelKey;  // 0: no accelerator
};

// A menu's title as the bar reports it, mnemonic ampersand included, with its entries in order.
struct ExpectedMenu {
    const char* title;
    std::vector<ExpectedItem> items;
};

// A separator row; only its id of 0 is looked at.
constexpr ExpectedItem Rule{0, "", "", 0, 0};
constexpr int Ctrl = wxACCEL_CTRL;
// Ctrl+C and Ctrl+V belong to the clipboard: commands take them with Shift.
constexpr int CtrlShift = wxACCEL_CTRL | wxACCEL_SHIFT;

// The seven menus, in bar order. A label carries its accelerator after a tab, written either as
// Ctrl-N or as Ctrl+Shift+S, and both forms must parse to the flags and key given beside them.
// Function keys use wxACCEL_NORMAL with a WXK_ code. An entry with key 0, such as "Nothing to
// undo", must have no accelerator at all.
const std::vector<ExpectedMenu> kExpected = {
    {"&File",
     {{17, "&New\tCtrl-N", "New Nestrel file", Ctrl, 'N'},
      {18, "&Save\tCtrl-S", "Save current Nestrel file", Ctrl, 'S'},
      {19, "Sa&ve As\tCtrl+Shift+S", "Save Sims with a different file name", CtrlShift, 'S'},
      {21, "&Load File\tCtrl-L", "Load a Nestrel file", Ctrl, 'L'},
      {20, "&Backup File\tCtrl-B", "Save Sims to a backup file", Ctrl, 'B'},
      {90, "Export &GEDCOM...", "Write the family history as a GEDCOM file for genealogy programs", 0, 0},
      {98, "Export &Website...", "Write the neighborhood as web pages that open in any browser", 0, 0},
      {22, "&Import Sims...\tCtrl-I", "Import Sims from a file", Ctrl, 'I'},
      {96, "&Recover...", "Open a recovery copy of changes that were never saved", 0, 0},
      {24, "&File Properties", "Show some neighborhood statistics", 0, 0},
      Rule,
      {23, "Se&ttings", "Configure Nestrel settings", 0, 0},
      {1, "E&xit\tAlt-X", "Quit this program", wxACCEL_ALT, 'X'}}},
    {"&Edit",
     {{92, "&Undo\tCtrl+Z", "Take back the last change", Ctrl, 'Z'},
      {93, "&Redo\tCtrl+Shift+Z", "Make the change taken back last again", Ctrl | wxACCEL_SHIFT, 'Z'},
      Rule,
      {95, "Nothing to undo", "How far back Undo goes", 0, 0}}},
    {"&Show",
     {{8, "&MatchMaker\tCtrl-M", "Show an organizer/matchmaker dialog for your neighborhood", Ctrl, 'M'},
      {5, "&Chemistry\tCtrl+Shift+C", "Show the chemistry for all sims", CtrlShift, 'C'},
      {6, "Chemistry Ma&tching", "Generate best possible matches based on chemistry", 0, 0},
      Rule,
      {9, "Show Sim &Groups", "Shows a specific group of Sims, such as Townies", 0, 0},
      {91, "Show Family &Names", "Lists the names of every family", 0, 0},
      {7, "Show &Homeless\tCtrl-H", "Shows currently homeless families; you can move them in from this dialog.", Ctrl,
       'H'},
      {97, "&Statistics", "Show how the neighborhood is made up, as charts", 0, 0}}},
    {"&List",
     {{10, "&Add Family\tCtrl-A", "Add a family", Ctrl, 'A'},
      {11, "&Edit Family", "Edit selected family", 0, 0},
      {12, "&Delete Selected Sim\tCtrl-D", "Delete selected Sim", Ctrl, 'D'},
      Rule,
      {14, "Move &Out Sims", "Move out some sims from the current family", 0, 0},
      {15, "E&vict Family", "Evict selected family; none of the members will be available to call.", 0, 0},
      {16, "T&ransfer Sim\tCtrl-R", "Transfer current Sim to a new family", Ctrl, 'R'},
      Rule,
      {13, "Refresh Sim List\tF5", "Refresh the list of families", wxACCEL_NORMAL, WXK_F5}}},
    {"F&riends",
     {{37, "Show Current &Friends\tCtrl-Q", "Show current friends of the selected Sim", Ctrl, 'Q'},
      {38, "Show &Possible Friends\tCtrl-W", "Show possible friends for the selected Sim", Ctrl, 'W'},
      {39, "Show &Chemistry Matches", "Show chemistry matches of the selected Sim", 0, 0},
      Rule,
      {42, "Show &Likes/Dislikes Chart", "Shows the astrological signs that each sign likes or dislikes", 0, 0}}},
    {"&Tools",
     {{25, "&Find Sim\tCtrl-F", "Search for a Sim by first name", Ctrl, 'F'},
      {26, "&Name Generator", "Generate a random name for your new Sim", 0, 0},
      {27, "Create Family &Tree...", "Set up the Family Tree for all of your Sims", 0, 0},
      {28, "&Show Family Tree...\tCtrl-T", "Generate and display the Family Tree", Ctrl, 'T'},
      {94, "&Relationship...", "Show how two Sims are related", 0, 0},
      {29, "&Career Info", "Display information for all careers and find one that suits your Sim's skills", 0, 0}}},
    {"&Help",
     {{4, "Help\tF1", "Show help contents", wxACCEL_NORMAL, WXK_F1},
      {2, "About Nestrel", "Show the about dialog", 0, 0},
      {3, "Check for updates", "Queries the website for a newer version", 0, 0}}},
};

// The same UTF-8 conversion as in the frame tests, so labels and help texts compare as
// std::string.
std::string Utf8(const wxString& s) { return std::string(s.utf8_str()); }

using MenuBarTest = FrameTest;

TEST_F(MenuBarTest, MatchesTheCommandTable) {
    NestrelFrame& frame = BuildFrame();
    wxMenuBar* bar = frame.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    // Asserted so that the index m below stays within both the bar and the table.
    ASSERT_EQ(bar->GetMenuCount(), kExpected.size());

    // The SCOPED_TRACE calls on the menu title and then the item label name the failing entry in
    // gtest's output.
    for (size_t m = 0; m < kExpected.size(); ++m) {
        const ExpectedMenu& want = kExpected[m];
        SCOPED_TRACE(want.title);
        EXPECT_EQ(Utf8(bar->GetMenuLabel(m)), want.title);
        const wxMenuItemList& items = bar->GetMenu(m)->GetMenuItems();
        // Asserted for the same reason: i below indexes the table while the loop walks the
        // toolkit's item list.
        ASSERT_EQ(items.size(), want.items.size());
        size_t i = 0;
        for (const wxMenuItem* item : items) {
            const ExpectedItem& w = want.items[i++];
            SCOPED_TRACE(w.label);
            // Separators are matched by position only; their other fields are not compared.
            if (w.id == 0) {
                EXPECT_TRUE(item->IsSeparator());
                continue;
            }
            EXPECT_EQ(item->GetId(), w.id);
            // Every command in the bar is a plain item, never a check or radio item.
            EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
            EXPECT_EQ(Utf8(item->GetItemLabel()), w.label);
            EXPECT_EQ(Utf8(item->GetHelp()), w.help);
            // GetAccel returns a new entry that the caller must delete, or null when the label has
            // no accelerator. The unique_ptr frees it on every path, including a failed ASSERT.
            std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
            if (w.accelKey == 0) {
                EXPECT_EQ(accel, nullptr);
            } else {
                ASSERT_NE(accel, nullptr);
                EXPECT_EQ(accel->GetFlags(), w.accelFlags);
                EXPECT_EQ(accel->GetKeyCode(), w.accelKey);
            }
        }
    }
}

// FindItem returns the first item with a given id. An id used in two menus therefore reports the
// earlier menu as its owner, and the owner check for the later menu fails; that is how uniqueness
// is tested. Separators, with id 0, are skipped.
TEST_F(MenuBarTest, EveryItemIdIsUniqueAndReachableFromTheBar) {
    NestrelFrame& frame = BuildFrame();
    for (const ExpectedMenu& menu : kExpected) {
        for (const ExpectedItem& item : menu.items) {
            if (item.id == 0) continue;
            wxMenu* owner = nullptr;
            ASSERT_NE(frame.GetMenuBar()->FindItem(item.id, &owner), nullptr) << item.label;
            EXPECT_EQ(owner, frame.GetMenuBar()->GetMenu(frame.GetMenuBar()->FindMenu(menu.title)));
        }
    }
}

}  // namespace
