// The availability list and the list order dialog, opened from the main window.
#include <filesystem>

#include <wx/stattext.h>

#include "avail_support.h"
#include "files_fixture.h"
#include "lists_support.h"
#include "social/MatchmakerSettings.h"
#include "storage/ProgramSettings.h"
#include "support/FrameFixture.h"

namespace {

using namespace avail_test;
using namespace lists_test;

// Entry 0 of the main window's hour choice is 7:00, as the no-selection test below shows.
constexpr int kOnePmEntry = 6;  // 13:00

// Builds one fixed neighborhood for every availability test, so row order and who is left out can
// be checked by name.
class AvailabilityTest : public FrameTest {
protected:
    // Free at 1 PM: Ann (female, no job), Bob (male, no job), Cal (male, no job).
    // Working 9a-5p: Eve. Homeless: Hal.
    NestrelFrame& Build() {
        NestrelFrame& frame = BuildFrame();
        SimRegistry& reg = frame.Registry();
        // Cleared first so that the families loaded at start-up do not show in the lists.
        reg.Clear();
        Family* young = AddFamily(reg, "Young");
        AddMember(reg, young, "Cal", kLeo, true);
        AddMember(reg, young, "Ann", kLeo, false);
        Family* adams = AddFamily(reg, "Adams");
        AddMember(reg, adams, "Eve", kLeo, false, Job::Employee);
        AddMember(reg, adams, "Bob", kLeo, true);
        // The third argument marks Gone as homeless, so Hal is never listed even though he has no
        // job.
        Family* gone = AddFamily(reg, "Gone", true);
        AddMember(reg, gone, "Hal", kLeo, true);
        // Reset after building so the IsModified checks see only what the dialogs do.
        // RefreshFamilies then brings the main window's list up to date.
        frame.SetModified(false);
        frame.RefreshFamilies();
        return frame;
    }
};

// At 13:00 Eve is at work and Hal is homeless, which leaves three rows in family order, with
// members in the order they were added: Cal, Ann, Bob. Male rows are blue and female rows red, and
// a Sim with no job has hours "None".
TEST_F(AvailabilityTest, FullListAtOnePmShowsThatHourInTitleBoxAndRows) {
    NestrelFrame& frame = Build();
    ChooseHourEntry(frame, kOnePmEntry);
    std::vector<ListedRow> rows;
    std::string title, box;
    // wxTEST_DIALOG clicks the command and answers the modal dialog with the lambda. The lambda
    // must copy out everything it needs while the dialog still exists.
    wxTEST_DIALOG(Click(frame, ID_FULL_LIST), AnswerAvailable([&](AvailableSimsDialog* dlg) {
                      title = std::string(dlg->GetTitle().utf8_str());
                      box = Selected(dlg->HourBox());
                      rows = Listed(dlg);
                      return wxID_OK;
                  }));
    EXPECT_EQ(title, "Availability List for: 13:00");
    // The dialog's hour box shows the same text as the main window's chosen entry, and the frame
    // keeps 13 as its hour.
    EXPECT_EQ(box, Entries(HourChoice(frame))[kOnePmEntry]);
    EXPECT_EQ(frame.SelectedHour(), 13);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Young, Cal");
    EXPECT_EQ(rows[0].hours, "None");
    EXPECT_EQ(rows[0].colour, wxColour(0, 0, 255));
    EXPECT_EQ(rows[1].name, "Young, Ann");
    EXPECT_EQ(rows[1].colour, wxColour(255, 0, 0));
    EXPECT_EQ(rows[2].name, "Adams, Bob");
    EXPECT_FALSE(frame.IsModified());
}

// The list's own order dialog has no "Availability" entry, so its entry 3 is "Last Name". The key
// stored is that of the main window's list, where "Last Name" is 4 because "Availability" sits at
// 2.
TEST_F(AvailabilityTest, OrderByCancelKeepsRowsAndOkReordersForTheShownHour) {
    NestrelFrame& frame = Build();
    ChooseHourEntry(frame, kOnePmEntry);
    std::vector<std::string> before, afterCancel, afterOk;
    std::vector<std::string> offered;
    std::string title;
    wxTEST_DIALOG(Click(frame, ID_FULL_LIST),
                  AnswerAvailable([&](AvailableSimsDialog* dlg) {
                      before = ListedNames(dlg);
                      // A nested wxTEST_DIALOG: the order dialog opens modally from inside the
                      // availability dialog's answer.
                      wxTEST_DIALOG(dlg->OrderBy(), AnswerOrder([&](FilterSettingsDialog* order) {
                                        order->FirstBox()->SetSelection(3);  // "Last Name"
                                        // Cancel after changing the box; the rows must not move.
                                        return wxID_CANCEL;
                                    }));
                      afterCancel = ListedNames(dlg);
                      wxTEST_DIALOG(dlg->OrderBy(), AnswerOrder([&](FilterSettingsDialog* order) {
                                        offered = Entries(order->FirstBox());
                                        order->FirstBox()->SetSelection(3);  // "Last Name"
                                        order->Accept();
                                        return wxID_OK;
                                    }));
                      afterOk = ListedNames(dlg);
                      title = std::string(dlg->GetTitle().utf8_str());
                      return wxID_OK;
                  }));
    EXPECT_EQ(before, (std::vector<std::string>{"Young, Cal", "Young, Ann", "Adams, Bob"}));
    EXPECT_EQ(afterCancel, before);
    EXPECT_EQ(offered, (std::vector<std::string>{"None", "Age", "Gender", "Last Name", "First Name"}));
    // Still 1 PM (Eve works until 5): the list is not silently moved to 7 AM.
    EXPECT_EQ(afterOk, (std::vector<std::string>{"Adams, Bob", "Young, Ann", "Young, Cal"}));
    EXPECT_EQ(title, "Availability List for: 13:00");
    // Entry 3 of the list's dialog is stored as key 4, as the offered lists of the two dialogs
    // show.
    EXPECT_EQ(frame.Settings().firstOrder, 4);
}

// Choosing entry 0 in the dialog's own hour box relists for 7:00. Eve, who works 9 to 5, is free
// then and comes in after Ann, and the title follows the new hour.
TEST_F(AvailabilityTest, ChoosingAnHourInTheBoxRelistsForIt) {
    NestrelFrame& frame = Build();
    ChooseHourEntry(frame, kOnePmEntry);
    std::vector<std::string> atSeven;
    std::string title;
    wxTEST_DIALOG(Click(frame, ID_FULL_LIST), AnswerAvailable([&](AvailableSimsDialog* dlg) {
                      ChooseEntry(dlg->HourBox(), 0);
                      atSeven = ListedNames(dlg);
                      title = std::string(dlg->GetTitle().utf8_str());
                      return wxID_OK;
                  }));
    EXPECT_EQ(title, "Availability List for: 7:00");
    EXPECT_EQ(atSeven, (std::vector<std::string>{"Young, Cal", "Young, Ann", "Adams, Eve", "Adams, Bob"}));
}

// The main window's order dialog also offers "Availability", so its entries 3 and 5 are stored as
// keys 3 and 5 directly. Both boxes start at "None".
TEST_F(AvailabilityTest, OrderDialogFromTheMainWindowOffersAvailabilityAndReordersTheDisplay) {
    NestrelFrame& frame = Build();
    ChooseFamily(frame, "Young");
    ChooseSim(frame, "Cal");
    // The refill after OK uses the current display mode, so one is set first.
    frame.ShowCurrentFriends();  // a display mode for the refill to use
    std::vector<std::string> offered;
    std::string first, second;
    wxTEST_DIALOG(Click(frame, ID_ORDER), AnswerOrder([&](FilterSettingsDialog* dlg) {
                      offered = Entries(dlg->FirstBox());
                      first = Selected(dlg->FirstBox());
                      second = Selected(dlg->SecondBox());
                      dlg->FirstBox()->SetSelection(3);   // "Gender"
                      dlg->SecondBox()->SetSelection(5);  // "First Name"
                      dlg->Accept();
                      return wxID_OK;
                  }));
    EXPECT_EQ(offered, (std::vector<std::string>{"None", "Age", "Availability", "Gender", "Last Name", "First Name"}));
    EXPECT_EQ(first, "None");
    EXPECT_EQ(second, "None");
    EXPECT_EQ(frame.Settings().firstOrder, 3);
    EXPECT_EQ(frame.Settings().secondOrder, 5);
    // In the settings file at once, with the matchmaker's group.
    ProgramSettings stored;
    MatchmakerSettings match;
    // Preset to -7 so that equality with the frame's value afterwards shows ReadSettings filled
    // the matchmaker group from the file.
    match.currentAge = -7;
    ASSERT_TRUE(ReadSettings(SettingsFilePath(installDir_), stored, &match));
    EXPECT_EQ(stored.firstOrder, 3);
    EXPECT_EQ(stored.secondOrder, 5);
    EXPECT_EQ(match.currentAge, frame.MatchSettings().currentAge);

    // Cancel stores nothing.
    wxTEST_DIALOG(Click(frame, ID_ORDER), AnswerOrder([&](FilterSettingsDialog* dlg) {
                      dlg->FirstBox()->SetSelection(1);
                      return wxID_CANCEL;
                  }));
    // Cancel keeps firstOrder at 3, even though the box was changed to entry 1.
    EXPECT_EQ(frame.Settings().firstOrder, 3);
}

TEST_F(AvailabilityTest, OkWithAStoredKeyWithoutEntryKeepsIt) {
    NestrelFrame& frame = Build();
    frame.Settings().firstOrder = 2;   // "Availability", not offered by the list's dialog
    frame.Settings().secondOrder = 9;  // damaged
    std::string first, second;
    wxTEST_DIALOG(Click(frame, ID_FULL_LIST), AnswerAvailable([&](AvailableSimsDialog* dlg) {
                      wxTEST_DIALOG(dlg->OrderBy(), AnswerOrder([&](FilterSettingsDialog* order) {
                                        first = Selected(order->FirstBox());
                                        second = Selected(order->SecondBox());
                                        order->Accept();
                                        return wxID_OK;
                                    }));
                      return wxID_OK;
                  }));
    EXPECT_EQ(first, "<none>");
    EXPECT_EQ(second, "<none>");
    EXPECT_EQ(frame.Settings().firstOrder, 2);
    EXPECT_EQ(frame.Settings().secondOrder, 9);
}

// With nothing chosen in the main window's hour choice, listing falls back to entry 0, which is
// 7:00, and the frame's hour becomes 7.
TEST_F(AvailabilityTest, HourSelectorWithoutSelectionListsSevenAm) {
    NestrelFrame& frame = Build();
    HourChoice(frame)->SetSelection(wxNOT_FOUND);
    std::string title, box;
    wxTEST_DIALOG(Click(frame, ID_FULL_LIST), AnswerAvailable([&](AvailableSimsDialog* dlg) {
                      title = std::string(dlg->GetTitle().utf8_str());
                      box = Selected(dlg->HourBox());
                      return wxID_OK;
                  }));
    EXPECT_EQ(title, "Availability List for: 7:00");
    EXPECT_EQ(box, Entries(HourChoice(frame))[0]);
    EXPECT_EQ(frame.SelectedHour(), 7);
}

// Built without Build(), with the registry emptied. count starts at -1, so a dialog that never
// opened would fail the check. No message box is answered, so listing nobody must not raise one.
TEST_F(AvailabilityTest, EmptyNeighborhoodListsNobodyAndSaysNothing) {
    NestrelFrame& frame = BuildFrame();
    frame.Registry().Clear();
    frame.RefreshFamilies();
    long count = -1;
    wxTEST_DIALOG(Click(frame, ID_FULL_LIST), AnswerAvailable([&](AvailableSimsDialog* dlg) {
                      count = dlg->List()->GetItemCount();
                      return wxID_OK;
                  }));
    EXPECT_EQ(count, 0);
}

// Removes the career file and writes a save holding one working Sim and one without a job.
// Building the frame then must raise one error box and still leave a frame to list from.
TEST_F(AvailabilityTest, WithoutTheCareerFileHoursAreUnknownAndTheListSaysSo) {
    // Ann works in career 3 (at level 2); Bob has no job. Without the career file Ann's
    // hours cannot be known: she is listed as "Unknown", never as free all day.
    std::filesystem::remove(installDir_ + "/Data/SimCareers.ini");
    WriteTextFile(installDir_ + "/Saved/DefaultSims.NBD",
                  NbdText("[settings]\nCareerVers=0.0\n[Lee]\nNumMembers=2\n"
                          "Name0=Ann\nSign0=64\nStatus0=3\nGender0=0\nAge0=1\nCareer0=3\nLevel0=2\n"
                          "Name1=Bob\nSign1=64\nStatus1=3\nGender1=1\nAge1=1\nCareer1=-2\nLevel1=0\n"));
    // The error box titled "Error" is answered with OK; construction carries on, which the ASSERT
    // below checks.
    wxTEST_DIALOG(BuildFrame(), ExpectMessageBox(wxID_OK, wxString(), "Error"));
    ASSERT_TRUE(frame_);
    std::vector<ListedRow> rows;
    std::string note;
    bool noteShown = false;
    wxTEST_DIALOG(Click(*frame_, ID_FULL_LIST), AnswerAvailable([&](AvailableSimsDialog* dlg) {
                      rows = Listed(dlg);
                      // The note is read with GetLabelText, so mnemonic ampersands cannot break
                      // the text search below.
                      note = std::string(dlg->Note()->GetLabelText().utf8_str());
                      noteShown = dlg->Note()->IsShown();
                      return wxID_OK;
                  }));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Lee, Ann");
    EXPECT_EQ(rows[0].hours, "Unknown");
    EXPECT_EQ(rows[1].name, "Lee, Bob");
    EXPECT_EQ(rows[1].hours, "None");
    EXPECT_TRUE(noteShown);
    EXPECT_NE(note.find("Working hours are unknown without the career file"), std::string::npos) << note;
}

// noteShown starts true, so the test passes only if the dialog opened and hid its note.
TEST_F(AvailabilityTest, WithTheCareerFileNoNoteIsShown) {
    NestrelFrame& frame = Build();
    bool noteShown = true;
    wxTEST_DIALOG(Click(frame, ID_FULL_LIST), AnswerAvailable([&](AvailableSimsDialog* dlg) {
                      noteShown = dlg->Note()->IsShown();
                      return wxID_OK;
                  }));
    EXPECT_FALSE(noteShown);
}

}  // namespace
