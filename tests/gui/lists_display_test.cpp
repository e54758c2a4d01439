// The display list: its columns, rows, colours by highlight mode, order, the hour
// selector and the activation of a row; and the controls the panel starts with.
#include <functional>

#include <wx/panel.h>

#include "availability/AvailableSimsDialog.h"
#include "editing_support.h"
#include "settings/FilterSettingsDialog.h"
#include "common/FontScale.h"
#include "lists_support.h"
#include "reports/SimCardDialog.h"
#include "storage/ProgramSettings.h"
#include "support/FrameFixture.h"

namespace {

using namespace lists_test;

// Each colour is also written into the settings in Build, so a row's colour shows which setting it
// came from: list text and background, or highlight text and background.
const wxColour kHlText(1, 2, 3), kHlBack(4, 5, 6), kListText(7, 8, 9), kListBack(10, 11, 12);

// Rose (Leo, unemployed) has three friends: Ed works 9a-5p, Flo has no hours, and
// Hal's family is homeless.
class DisplayListTest : public FrameTest {
protected:
    // Makes a frame with one neighborhood and Rose's family chosen. Rose is on a "Home" family and
    // has friends in three other families, so the Sim list starts on her. The colours are set
    // before RefreshFamilies so the rows drawn afterwards use them. Tests that call Build more
    // than once destroy the frame between calls.
    NestrelFrame& Build() {
        NestrelFrame& frame = BuildFrame();
        SimRegistry& registry = frame.Registry();
        Family* home = AddFamily(registry, "Home");
        // The frame's registry owns the Sim. rose_ keeps a pointer so tests can add friends to her
        // after the lists are filled.
        rose_ = AddMember(registry, home, "Rose", kLeo, false);
        Sim* ed = AddMember(registry, AddFamily(registry, "Work"), "Ed", kPisces, true, Job::Employee);
        Sim* flo = AddMember(registry, AddFamily(registry, "Idle"), "Flo", kGemini, false);
        Sim* hal = AddMember(registry, AddFamily(registry, "Road", true), "Hal", kVirgo, true, Job::Employee);
        // Every friend of Rose becomes a row in the friends list. The third argument is true here,
        // as it is everywhere in these tests.
        for (Sim* other : {ed, flo, hal}) rose_->AddFriend(registry, other->id, true);
        ProgramSettings& settings = frame.Settings();
        settings.hlColor = {1, 2, 3};
        settings.hlBgColor = {4, 5, 6};
        settings.lcColor = {7, 8, 9};
        settings.lcBgColor = {10, 11, 12};
        frame.RefreshFamilies();
        ChooseFamily(frame, "Home");
        return frame;
    }
    // Set by each Build; it is null until Build runs.
    Sim* rose_ = nullptr;
};

// Checks the panel as BuildFrame leaves it, with an empty neighborhood and nothing chosen.
TEST_F(DisplayListTest, PanelStartsWithItsControlsAndTheFirstHour) {
    NestrelFrame& frame = BuildFrame();
    wxComboBox* hours = HourChoice(frame);
    // Every hour of the day: 7 AM to midnight, then the night hours.
    ASSERT_EQ(hours->GetCount(), 24u);
    // Entry i of the hour box is hour 7 + i up to midnight. For example, entry 5 is 12 and entry
    // 17 is 24, which shows as "12 AM (Midnight)". The six night hours follow, so entry 23 is 6
    // AM.
    EXPECT_EQ(hours->GetSelection(), 0);
    EXPECT_EQ(frame.SelectedHour(), 7);
    EXPECT_EQ(Utf8(hours->GetString(0)), " 7  AM");
    EXPECT_EQ(Utf8(hours->GetString(5)), " 12 PM (Noon)");
    EXPECT_EQ(Utf8(hours->GetString(6)), " 1  PM");
    EXPECT_EQ(Utf8(hours->GetString(17)), " 12 AM (Midnight)");
    EXPECT_EQ(Utf8(hours->GetString(18)), " 1  AM");
    EXPECT_EQ(Utf8(hours->GetString(23)), " 6  AM");
    EXPECT_TRUE(hours->HasFlag(wxCB_READONLY));
    // An hour typed into the box is chosen as if picked from the list.
    for (wxChar c : {'6', 'p', 'm'}) TypeInto(hours, c);
    // Typing '6', 'p', 'm' into the read-only box picks the entry whose text matches. That is
    // entry 11, and 7 + 11 = 18, so SelectedHour reports 18.
    EXPECT_EQ(Utf8(hours->GetStringSelection()), " 6  PM");
    EXPECT_EQ(frame.SelectedHour(), 18);
    // Widths are checked through FontScaledWidth, so the test holds at any font size. The box must
    // be 110 units after scaling, not 110 pixels.
    EXPECT_EQ(hours->GetSize().x, FontScaledWidth(hours, 110));

    EXPECT_EQ(DisplayLabel(frame), "Display List:");
    // The display list is a report view with four columns. Each column width is also a scaled
    // design width.
    wxListCtrl* list = DisplayCtrl(frame);
    EXPECT_TRUE(list->InReportView());
    EXPECT_TRUE(list->HasFlag(wxLC_HRULES) && list->HasFlag(wxLC_VRULES));
    const char* names[] = {"Name and Sign", "F?", "A?", "Hours"};
    const int widths[] = {154, 33, 33, 60};
    ASSERT_EQ(list->GetColumnCount(), 4);
    for (int c = 0; c < 4; ++c) {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(c, column);
        EXPECT_EQ(Utf8(column.GetText()), names[c]);
        EXPECT_EQ(list->GetColumnWidth(c), FontScaledWidth(list, widths[c]));
    }
    // Each command button must carry a valid bitmap; the failure message names the id that lacks
    // one.
    for (int id : {ID_ADD_FAMILY, ID_EDIT_FAMILY, ID_DELETE_SIM, ID_SHOW_FRIENDS, ID_POSSIBLE_FRIENDS,
                   ID_CHEMISTRY_SIMS, ID_EDIT_FRIENDS, ID_EDIT_CHEMISTRY}) {
        auto* button = Control<wxBitmapButton>(frame, id);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->GetBitmapLabel().IsOk()) << id;
    }
    // Full List and Order are plain text buttons rather than bitmap buttons.
    for (int id : {ID_FULL_LIST, ID_ORDER}) EXPECT_NE(Control<wxButton>(frame, id), nullptr);
    // The family and Sim boxes do no sorting of their own, so rows appear in the order the frame
    // inserts them.
    for (RowListCtrl* list : {FamilyBox(frame), SimBox(frame)}) {
        // The rows come sorted; one row at a time is chosen.
        EXPECT_FALSE(list->HasFlag(wxLC_SORT_ASCENDING) || list->HasFlag(wxLC_SORT_DESCENDING));
        EXPECT_TRUE(list->HasFlag(wxLC_SINGLE_SEL));
    }

    // The lists take the height the window gets.
    const int before = DisplayCtrl(frame)->GetSize().y;
    // The frame is grown by 700 pixels. The display and family lists must each gain more than 150
    // of them, which shows they stretch with the window rather than keeping a fixed height.
    frame.SetSize(wxSize(frame.GetSize().x, before + 700));
    frame.Layout();
    EXPECT_GT(DisplayCtrl(frame)->GetSize().y, before + 150);
    EXPECT_GT(FamilyBox(frame)->GetSize().y, before + 150);
}

// Each command is sent twice, once as wxEVT_BUTTON and once as wxEVT_MENU, with the button as the
// event object. ProcessEvent must report it handled both times.
TEST_F(DisplayListTest, PanelButtonsAndTheirMenuItemsReachTheWindow) {
    // Every command button is handled whether it sends a button event (a click) or a
    // menu event (its menu item or tool); the commands of windows still to come as well.
    NestrelFrame& frame = BuildFrame();
    // Add Family opens the family dialog either way.
    {
        wxWindow* button = wxWindow::FindWindowById(ID_ADD_FAMILY, &frame);
        ASSERT_NE(button, nullptr);
        // wxTEST_DIALOG fails the test if a different dialog appears or the expected one does not.
        // So each pass also proves which dialog the command opens.
        for (wxEventType type : {wxEVT_BUTTON, wxEVT_MENU}) {
            wxCommandEvent event(type, ID_ADD_FAMILY);
            event.SetEventObject(button);
            bool handled = false;
            wxTEST_DIALOG(handled = button->GetEventHandler()->ProcessEvent(event),
                          editing_test::AnswerFamily([](FamilyDialog*) { return wxID_CANCEL; }));
            EXPECT_TRUE(handled) << "Add Family unhandled";
        }
    }
    // "Full List" and "Order.." open their dialogs either way.
    for (int id : {ID_FULL_LIST, ID_ORDER}) {
        // Full List's dialog is accepted and Order's is cancelled. Both outcomes must still leave
        // the event handled.
        wxWindow* button = wxWindow::FindWindowById(id, &frame);
        ASSERT_NE(button, nullptr) << id;
        for (wxEventType type : {wxEVT_BUTTON, wxEVT_MENU}) {
            wxCommandEvent event(type, id);
            event.SetEventObject(button);
            bool handled = false;
            if (id == ID_FULL_LIST) {
                wxTEST_DIALOG(handled = button->GetEventHandler()->ProcessEvent(event),
                              editing_test::Answer<AvailableSimsDialog>([](AvailableSimsDialog*) { return wxID_OK; }));
            } else {
                wxTEST_DIALOG(handled = button->GetEventHandler()->ProcessEvent(event),
                              editing_test::Answer<FilterSettingsDialog>([](FilterSettingsDialog*) { return wxID_CANCEL; }));
            }
            EXPECT_TRUE(handled) << "id " << id << " unhandled";
        }
    }
    // These ask for a selection first, which the empty neighborhood does not have.
    for (int id : {ID_EDIT_FAMILY, ID_DELETE_SIM, ID_SHOW_FRIENDS, ID_POSSIBLE_FRIENDS, ID_CHEMISTRY_SIMS,
                   ID_EDIT_FRIENDS, ID_EDIT_CHEMISTRY}) {
        // BuildFrame has no families, so none of these commands has a row to work on. Each shows a
        // message box, answered OK, instead of doing its job.
        wxWindow* button = wxWindow::FindWindowById(id, &frame);
        ASSERT_NE(button, nullptr) << id;
        for (wxEventType type : {wxEVT_BUTTON, wxEVT_MENU}) {
            wxCommandEvent event(type, id);
            event.SetEventObject(button);
            bool handled = false;
            wxTEST_DIALOG(handled = button->GetEventHandler()->ProcessEvent(event),
                          wxExpectModal<wxMessageDialog>(wxID_OK));
            EXPECT_TRUE(handled) << "id " << id << " unhandled";
        }
    }
}

TEST_F(DisplayListTest, PanelTakesTheColoursOfTheSettingsFile) {
    // The settings file is written into installDir_ before the frame is built. This means the
    // frame reads it while it is constructed, not afterwards.
    ProgramSettings stored;
    stored.bgColor = {10, 20, 30};
    stored.textColor = {200, 0, 0};
    stored.highlight = 2;
    // A null third argument is accepted here. WriteSettings must return true for the test to go
    // on.
    ASSERT_TRUE(WriteSettings(SettingsFilePath(installDir_), stored, nullptr));
    NestrelFrame& frame = BuildFrame();
    auto* panel = dynamic_cast<wxPanel*>(wxWindow::FindWindowByName("panel", &frame));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetBackgroundColour(), wxColour(10, 20, 30));
    EXPECT_EQ(panel->GetForegroundColour(), wxColour(200, 0, 0));
    EXPECT_EQ(frame.Settings().highlight, 2);
    // lcBgColor is left at its default in stored, and the frame's copy must still come out white.
    EXPECT_EQ(frame.Settings().lcBgColor, (RgbColor{255, 255, 255}));  // not in the file: default
}

TEST_F(DisplayListTest, MissingSettingsFileLeavesTheDefaults) {
    // No settings file is written this time, so every value comes from the frame's own defaults.
    NestrelFrame& frame = BuildFrame();
    auto* panel = dynamic_cast<wxPanel*>(wxWindow::FindWindowByName("panel", &frame));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetBackgroundColour(), *wxWHITE);
    EXPECT_EQ(frame.Settings().highlight, 0);
    EXPECT_TRUE(frame.Settings().askToSave);
}

// At 10 AM Ed is at work, Flo is free and Hal is homeless, in each highlight mode.
TEST_F(DisplayListTest, RowsAndColoursFollowTheHighlightMode) {
    // Highlight mode 2 uses fixed colours instead of the settings. Busy and homeless rows are
    // blue, and a free Sim is red, with the list background kept.
    const wxColour blue(0, 0, 255), red(255, 0, 0);
    // One case per highlight mode, giving the expected text and background for Ed (busy at 10 AM)
    // and Flo (free), and the text for Hal (homeless).
    struct Case {
        int highlight;
        wxColour edText, edBack, floText, floBack, halText;
    } cases[] = {
        {0, kListText, kListBack, kListText, kListBack, kListText},
        {1, kListText, kListBack, kHlText, kHlBack, kListText},
        {2, blue, kListBack, red, kListBack, blue},
    };
    // A fresh frame per case keeps one mode's rows from leaking into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highlight);
        NestrelFrame& frame = Build();
        // The mode is changed after Build, before any rows exist. The rows drawn by
        // ID_SHOW_FRIENDS therefore use it.
        frame.Settings().highlight = c.highlight;
        // Entry 3 is hour 10, which falls inside Ed's 9a-5p.
        ChooseHourEntry(frame, 3);
        EXPECT_EQ(frame.SelectedHour(), 10);
        frame.ProcessCommand(ID_SHOW_FRIENDS);
        const std::vector<ShownRow> rows = Shown(frame);
        // Rose's three friends give exactly three rows. No placeholder row is added when friends
        // exist.
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].name, "Ed Work (Pisces)");
        EXPECT_EQ(rows[0].isFriend, "Yes");
        EXPECT_EQ(rows[0].available, "No");
        EXPECT_EQ(rows[0].hours, "9a-5p");
        EXPECT_EQ(rows[0].text, c.edText);
        EXPECT_EQ(rows[0].background, c.edBack);
        EXPECT_EQ(rows[1].name, "Flo Idle (Gemini)");
        EXPECT_EQ(rows[1].available, "Yes");
        EXPECT_EQ(rows[1].hours, "None");
        EXPECT_EQ(rows[1].text, c.floText);
        EXPECT_EQ(rows[1].background, c.floBack);
        EXPECT_EQ(rows[2].name, "Hal Road (Virgo)");
        // A homeless Sim shows "**" in the availability column instead of Yes or No.
        EXPECT_EQ(rows[2].available, "**");
        EXPECT_EQ(rows[2].text, c.halText);
        // Each row stands for its Sim.
        EXPECT_EQ(frame.Registry().FindSim(rows[1].simId)->firstName, "Flo");
        // The frame is destroyed and events are pumped so the next Build starts with no frame left
        // over.
        frame.Destroy();
        PumpEvents();
    }
}

TEST_F(DisplayListTest, OrderKeysSortTheRows) {
    // Each case is a first and second order key and the names in the order they must appear.
    struct Case {
        int first, second;
        std::vector<std::string> names;
    } cases[] = {
        {0, 0, {"Ed Work (Pisces)", "Flo Idle (Gemini)", "Hal Road (Virgo)"}},
        {4, 0, {"Flo Idle (Gemini)", "Hal Road (Virgo)", "Ed Work (Pisces)"}},
        {2, 5, {"Flo Idle (Gemini)", "Ed Work (Pisces)", "Hal Road (Virgo)"}},  // free first at 10
        {3, 5, {"Flo Idle (Gemini)", "Ed Work (Pisces)", "Hal Road (Virgo)"}},  // women first
    };
    // With keys 4 and 0, the rows go by family name: Idle, Road, Work, which puts Flo, Hal, Ed.
    // With key 2 at 10 AM, free Flo comes first; Ed and Hal then follow key 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << "," << c.second);
        NestrelFrame& frame = Build();
        // The keys are set before the list is filled, because they take effect when
        // ID_SHOW_FRIENDS builds the rows.
        frame.Settings().firstOrder = c.first;
        frame.Settings().secondOrder = c.second;
        ChooseHourEntry(frame, 3);
        frame.ProcessCommand(ID_SHOW_FRIENDS);
        EXPECT_EQ(ShownNames(frame), c.names);
        frame.Destroy();
        PumpEvents();
    }
}

// Family names "smith" and "Adams" differ in case, and so do first names such as "al" and "Bea".
TEST_F(DisplayListTest, LastNameOrderIgnoresCaseAndThenUsesTheFirstName) {
    NestrelFrame& frame = BuildFrame();
    SimRegistry& registry = frame.Registry();
    Sim* me = AddMember(registry, AddFamily(registry, "Me"), "Mo", kLeo, true);
    Family* smith = AddFamily(registry, "smith");
    Family* adams = AddFamily(registry, "Adams");
    for (Sim* other : {AddMember(registry, smith, "zed", kLeo, true), AddMember(registry, adams, "Bea", kLeo, false),
                       AddMember(registry, smith, "Amy", kLeo, false), AddMember(registry, adams, "al", kLeo, true)})
        me->AddFriend(registry, other->id, true);
    // Order key 4 sorts by family name. The expected result puts Adams before smith, which a plain
    // byte comparison would reverse. Within Adams, "al" comes before "Bea", so the first names are
    // compared without case as well.
    frame.Settings().firstOrder = 4;
    frame.RefreshFamilies();
    ChooseFamily(frame, "Me");
    frame.ProcessCommand(ID_SHOW_FRIENDS);
    EXPECT_EQ(ShownNames(frame),
              (std::vector<std::string>{"al Adams (Leo)", "Bea Adams (Leo)", "Amy smith (Leo)", "zed smith (Leo)"}));
}

// Once friends are shown, each hour change rebuilds the same list for the new hour. The label
// stays on the current mode.
TEST_F(DisplayListTest, ChoosingAnHourRefreshesTheCurrentMode) {
    NestrelFrame& frame = Build();
    frame.ProcessCommand(ID_SHOW_FRIENDS);
    // Ed's availability is read at each hour: 7 AM gives Yes, entry 3 (10 AM) gives No, and entry
    // 11 (6 PM) gives Yes again because 18 is past 5 PM.
    EXPECT_EQ(Shown(frame)[0].available, "Yes");  // Ed at 7 AM: work starts at 9
    ChooseHourEntry(frame, 3);
    EXPECT_EQ(Shown(frame)[0].available, "No");
    ChooseHourEntry(frame, 11);  // 6 PM
    EXPECT_EQ(frame.SelectedHour(), 18);
    EXPECT_EQ(Shown(frame)[0].available, "Yes");
    EXPECT_EQ(DisplayLabel(frame), "Current Friends:");
}

// After each mode the label must be at least as wide as its text extent, so no mode name is cut
// off.
TEST_F(DisplayListTest, EveryModeNameIsReadInFull) {
    NestrelFrame& frame = Build();
    auto* label = dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("displayLabel", &frame));
    ASSERT_NE(label, nullptr);
    // The last command here is ID_CHEMISTRY_SIMS, so the label ends on its name.
    for (int id : {ID_SHOW_FRIENDS, ID_POSSIBLE_FRIENDS, ID_CHEMISTRY_SIMS}) {
        frame.ProcessCommand(id);
        frame.Layout();
        EXPECT_GE(label->GetSize().x, label->GetTextExtent(label->GetLabel()).x) << DisplayLabel(frame);
    }
    EXPECT_EQ(DisplayLabel(frame), "Chemistry Sims:");
}

// No display mode has been chosen, so the hour change has nothing to redraw.
TEST_F(DisplayListTest, ChoosingAnHourBeforeAnyModeShowsNothing) {
    NestrelFrame& frame = Build();
    SimBox(frame)->SetSelection(wxNOT_FOUND);  // a refresh would have to complain
    // Entry 5 is hour 12. The list stays empty and the label keeps its starting text.
    ChooseHourEntry(frame, 5);
    EXPECT_EQ(frame.SelectedHour(), 12);
    EXPECT_EQ(DisplayCtrl(frame)->GetItemCount(), 0);
    EXPECT_EQ(DisplayLabel(frame), "Display List:");
}

// Friends are shown first, then the registry is cleared and the family list refreshed.
TEST_F(DisplayListTest, ChoosingAnHourInAnEmptyNeighborhoodAsksForNothing) {
    NestrelFrame& frame = Build();
    frame.ProcessCommand(ID_SHOW_FRIENDS);
    frame.Registry().Clear();
    frame.RefreshFamilies();
    // Entry 17 is hour 24 (midnight). No Sim is selected and no message box is expected, so the
    // hour change must neither redraw the list nor complain.
    ChooseHourEntry(frame, 17);  // no Sim to show: no message either
    EXPECT_EQ(frame.SelectedHour(), 24);
    // The three rows from before the clear are still there, because nothing redrew the list.
    EXPECT_EQ(DisplayCtrl(frame)->GetItemCount(), 3);  // left as it was
}

// Lyn has no friends, so the list gets one placeholder row instead of Sim rows.
TEST_F(DisplayListTest, NoFriendsRowIsInvalidWhenActivated) {
    NestrelFrame& frame = BuildFrame();
    AddMember(frame.Registry(), AddFamily(frame.Registry(), "Lone"), "Lyn", kLeo, false);
    frame.RefreshFamilies();
    frame.ProcessCommand(ID_SHOW_FRIENDS);
    const std::vector<ShownRow> rows = Shown(frame);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "No friends found");
    EXPECT_EQ(rows[0].isFriend, "");
    // A simId of -1 is what marks the placeholder row as standing for no Sim.
    EXPECT_EQ(rows[0].simId, -1);
    // Activating the placeholder row shows the invalid-item message, and the list afterwards holds
    // the same single row.
    wxTEST_DIALOG(Activate(DisplayCtrl(frame), 0),
                  ExpectMessageBox(wxID_OK, "The Item is invalid. Please select another.", "Message"));
    EXPECT_EQ(ShownNames(frame), std::vector<std::string>{"No friends found"});
}

// The newcomer is added after the list was filled, so it is not yet one of the three rows.
TEST_F(DisplayListTest, ActivatingARowRefreshesTheList) {
    NestrelFrame& frame = Build();
    frame.ProcessCommand(ID_SHOW_FRIENDS);
    // A change the list has not seen yet shows after the activation.
    SimRegistry& registry = frame.Registry();
    Sim* newcomer = AddMember(registry, AddFamily(registry, "New"), "Nia", kLeo, false);
    rose_->AddFriend(registry, newcomer->id, true);
    // The row's Sim card opens first; any other dialog or message fails the test.
    wxTEST_DIALOG(Activate(DisplayCtrl(frame), 0), editing_test::Answer<SimCardDialog>([](SimCardDialog*) { return wxID_OK; }));
    // Once the Sim card is closed the list is rebuilt: Rose's three friends plus Nia make 4 rows.
    EXPECT_EQ(DisplayCtrl(frame)->GetItemCount(), 4);
}

// These are frame methods called directly rather than through commands.
TEST_F(DisplayListTest, ClearingAndDisablingFromTheFileCommands) {
    NestrelFrame& frame = Build();
    frame.ProcessCommand(ID_SHOW_FRIENDS);
    ASSERT_EQ(DisplayCtrl(frame)->GetItemCount(), 3);
    // ClearDisplayList removes every row. EnableHourChoice then switches the hour box off and on.
    frame.ClearDisplayList();
    EXPECT_EQ(DisplayCtrl(frame)->GetItemCount(), 0);
    frame.EnableHourChoice(false);
    EXPECT_FALSE(HourChoice(frame)->IsEnabled());
    frame.EnableHourChoice(true);
    EXPECT_TRUE(HourChoice(frame)->IsEnabled());
}

// Each pass selects row 1 of Rose's friends list, then refills the list in another way. The refill
// must leave no row selected.
TEST_F(DisplayListTest, RefillingTheListClearsItsSelection) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    // Ed is also made a friend of Flo, so that the second refill, which shows Ed's list, has rows.
    Sim* ed = registry.FindSimByName("Ed Work");
    ASSERT_NE(ed, nullptr);
    ed->AddFriend(registry, registry.FindSimByName("Flo Idle")->id, true);
    // Another mode, and another Sim, each after a row was selected.
    const std::vector<std::function<void()>> refills = {
        [&] { frame.ProcessCommand(ID_POSSIBLE_FRIENDS); },
        [&] {
            // This refill keeps friends mode but moves to another Sim, so the list is rebuilt for
            // Ed.
            ChooseFamily(frame, "Work");
            ChooseSim(frame, "Ed");
        },
    };
    // Each pass starts again from Home and Rose, whatever the previous refill chose.
    for (size_t i = 0; i < refills.size(); ++i) {
        SCOPED_TRACE(i);
        ChooseFamily(frame, "Home");
        ChooseSim(frame, "Rose");
        frame.ProcessCommand(ID_SHOW_FRIENDS);
        wxListCtrl* list = DisplayCtrl(frame);
        // Row 1 must exist before it can be selected, hence at least two rows.
        ASSERT_GE(list->GetItemCount(), 2);
        // Both selected and focused states are set directly on the control.
        list->SetItemState(1, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        ASSERT_EQ(list->GetSelectedItemCount(), 1);
        refills[i]();
        EXPECT_GT(list->GetItemCount(), 0);
        // The list is checked both by its selected-item count and by searching for a selected row.
        // Both must find none.
        EXPECT_EQ(list->GetSelectedItemCount(), 0);
        EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), -1);
    }
}

}  // namespace
