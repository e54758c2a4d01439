// Start-up of the main window with nothing configured, its toolbar, status bar,
// enabling of the save commands and the commands that already act.
#include <filesystem>

#include <wx/icon.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/srchctrl.h>
#include <wx/toolbar.h>

#include "app/CommandIds.h"
#include "common/FontScale.h"
#include "support/FrameFixture.h"

namespace {

// Converts through UTF-8 so wx strings compare with narrow literals as std::string, which gtest
// prints readably when a check fails.
std::string Utf8(const wxString& s) { return std::string(s.utf8_str()); }

using StartUpTest = FrameTest;

// A freshly built frame shows "Ready" in status field 0 and the unsaved file name in field 1. It
// also starts unmodified, so nothing counts as changed before the user acts.
TEST_F(StartUpTest, FirstStartShowsReadyAndAnUnsavedFile) {
    NestrelFrame& frame = BuildFrame();
    EXPECT_EQ(StatusField(0), "Ready");
    EXPECT_EQ(StatusField(1), "Current File: Unsaved");
    EXPECT_EQ(frame.CurrentFile(), "Unsaved");
    EXPECT_FALSE(frame.IsModified());
}

// The minimum width is 700 scaled for the font in use, and the maximum width equals it, which pins
// the width; a maximum height of -1 leaves the height free. For example, with a minimum of 875
// pixels, a request for 1075 keeps 875, while a taller height is taken as asked.
TEST_F(StartUpTest, WindowHasItsTitleNamesIconAndSizeLimits) {
    NestrelFrame& frame = BuildFrame();
    EXPECT_EQ(Utf8(frame.GetTitle()), "Nestrel");
    EXPECT_EQ(Utf8(frame.GetName()), "frame");
    EXPECT_TRUE(frame.GetIcon().IsOk());
    // 700 by at least 300, laid out for a reference font and grown with the font in use.
    const int width = frame.GetMinSize().x;
    EXPECT_GE(width, FontScaledWidth(&frame, 700));
    EXPECT_GE(frame.GetMinSize().y, FontScaledHeight(&frame, 300));
    EXPECT_EQ(frame.GetMaxSize().x, width);
    EXPECT_EQ(frame.GetMaxSize().y, -1);
    EXPECT_EQ(frame.GetSize().x, width);

    // The width cannot be changed; the height can.
    const int height = frame.GetMinSize().y + 200;
    // Both dimensions are asked larger at once, so the checks below show that only the width is
    // held back.
    frame.SetSize(wxSize(width + 200, height));
    EXPECT_EQ(frame.GetSize().x, width);
    EXPECT_EQ(frame.GetSize().y, height);

    wxStatusBar* status = frame.GetStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(Utf8(status->GetName()), "status_line");
    // Asserted because the width checks below read fields by index and would go out of range with
    // fewer fields.
    ASSERT_EQ(status->GetFieldsCount(), 2);
    // A width of -1 makes field 0 stretch over the space left; field 1, the file name, keeps a
    // fixed 250 pixels.
    EXPECT_EQ(status->GetStatusWidth(0), -1);
    EXPECT_EQ(status->GetStatusWidth(1), 250);
}

TEST_F(StartUpTest, ToolbarHasTheFiveToolsWithTheirPicturesThenTheQuickFind) {
    struct Tool {
        int id;
        const char* label;
        const char* tip;
    };
    // Rows are in toolbar order. Each id is the command id the same command carries in the menu
    // bar, such as 4 for Help and 13 for Refresh Sim List.
    const Tool expected[] = {{4, "Help", "Nestrel Help"},
                             {13, "Refresh", "Refresh Sim List"},
                             {7, "Homeless", "Show Homeless Dialog"},
                             {8, "MatchMaker", "Show MatchMaker Dialog"},
                             {29, "Career Info", "Show Career Info Dialog"}};
    NestrelFrame& frame = BuildFrame();
    wxToolBar* bar = frame.GetToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Utf8(bar->GetName()), "toolbar");
    // The five tools, a separator and the quick find field.
    ASSERT_EQ(bar->GetToolsCount(), std::size(expected) + 2);
    // Position 6 is the last one, after the separator at position 5, and must hold the frame's own
    // QuickFind control.
    EXPECT_EQ(bar->GetToolByPos(static_cast<int>(std::size(expected)) + 1)->GetControl(), frame.QuickFind());
    for (size_t i = 0; i < std::size(expected); ++i) {
        const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(i));
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(tool->GetId(), expected[i].id);
        EXPECT_EQ(Utf8(tool->GetLabel()), expected[i].label);
        EXPECT_EQ(Utf8(tool->GetShortHelp()), expected[i].tip);
        EXPECT_TRUE(tool->GetNormalBitmap().IsOk());
        EXPECT_EQ(tool->GetNormalBitmap().GetSize(), wxSize(24, 24));
    }
}

TEST_F(StartUpTest, MissingToolbarPicturesAreDrawnFromTheCompiledInIcons) {
    // Deleting the resource folder under the install directory removes every picture file, so the
    // frame has to fall back on the icons built into the program.
    std::filesystem::remove_all(installDir_ + "/res");
    NestrelFrame& frame = BuildFrame();  // the test log fails on any error box
    wxToolBar* bar = frame.GetToolBar();
    ASSERT_EQ(bar->GetToolsCount(), 7u);  // five tools, a separator, the quick find
    for (size_t i = 0; i < 5; ++i) {
        const wxBitmap picture = bar->GetToolByPos(static_cast<int>(i))->GetNormalBitmap();
        ASSERT_TRUE(picture.IsOk()) << i;
        EXPECT_EQ(picture.GetSize(), wxSize(24, 24)) << i;
        // Not a blank stand-in: some pixel is drawn.
        const wxImage image = picture.ConvertToImage();
        bool drawn = false;
        // The scan stops at the first drawn pixel. Without an alpha channel every pixel counts;
        // with one, only a pixel whose alpha is above 0 counts, so a fully transparent bitmap
        // fails.
        for (int y = 0; y < image.GetHeight() && !drawn; ++y)
            for (int x = 0; x < image.GetWidth() && !drawn; ++x)
                drawn = !image.HasAlpha() || image.GetAlpha(x, y) > 0;
        EXPECT_TRUE(drawn) << "tool " << i << " is blank";
    }
    // The tools still act after the fallback: one help command raises the fixture's count of help
    // requests to 1.
    frame.ProcessCommand(ID_HELP);
    EXPECT_EQ(helpRequests_, 1);
}

TEST_F(StartUpTest, SaveCommandsFollowWhetherTheNeighborhoodHasAFamily) {
    NestrelFrame& frame = BuildFrame();
    wxMenuBar* bar = frame.GetMenuBar();
    const int saveIds[] = {ID_SAVE, ID_SAVE_AS, ID_BACKUP};
    // Each check follows OpenMenu(0), which brings the File menu's enabling up to date with the
    // registry. The commands outside the save group stay enabled throughout.
    OpenMenu(0);
    for (int id : saveIds) EXPECT_FALSE(bar->IsEnabled(id)) << id;
    for (int id : {ID_NEW, ID_LOAD, ID_IMPORT, ID_SETTINGS, ID_EXIT}) EXPECT_TRUE(bar->IsEnabled(id)) << id;
    // Asking to enable the three save commands while the registry has no family still leaves them
    // off.
    frame.EnableSaveItems(true);  // nothing to save yet
    for (int id : saveIds) EXPECT_FALSE(bar->IsEnabled(id)) << id;

    SimRegistry& registry = frame.Registry();
    registry.AddFamily(registry.NewFamily("Goth"));
    OpenMenu(0);
    for (int id : saveIds) EXPECT_TRUE(bar->IsEnabled(id)) << id;
    // Disabling takes hold at once, without reopening the menu, even while a family exists.
    frame.EnableSaveItems(false);  // as after a failed load
    for (int id : saveIds) EXPECT_FALSE(bar->IsEnabled(id)) << id;

    registry.Clear();
    OpenMenu(0);
    for (int id : saveIds) EXPECT_FALSE(bar->IsEnabled(id)) << id;
}

TEST_F(StartUpTest, ModifiedFlagStarsTheFileNameAndClearsTheMessage) {
    NestrelFrame& frame = BuildFrame();
    // Marking the file modified both empties the message field and adds a star to the file name.
    // ShowStatus then writes field 0 without touching field 1.
    frame.SetModified(true);
    EXPECT_EQ(StatusField(0), "");
    EXPECT_EQ(StatusField(1), "Current File: Unsaved*");
    frame.ShowStatus("Saving, Please wait...");
    EXPECT_EQ(StatusField(0), "Saving, Please wait...");
    EXPECT_EQ(StatusField(1), "Current File: Unsaved*");
    frame.SetModified(false);
    EXPECT_EQ(StatusField(1), "Current File: Unsaved");
}

using CommandTest = FrameTest;

TEST_F(CommandTest, ExitRunsTheCloseRequestWhichCanRefuse) {
    NestrelFrame& frame = BuildFrame();
    int requests = 0;
    bool refuse = true;
    // The handler counts close requests and refuses the first one. CanVeto must hold, since Exit
    // asks for the close rather than forcing it.
    frame.Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        ++requests;
        EXPECT_TRUE(event.CanVeto());
        if (refuse)
            event.Veto();
        else
            event.Skip();
    });

    EXPECT_TRUE(frame.ProcessCommand(ID_EXIT));
    // PumpEvents lets the queued close and the toolkit's deferred window deletion run before the
    // checks. frame_ turns empty once the window is gone.
    PumpEvents();
    EXPECT_EQ(requests, 1);
    ASSERT_TRUE(frame_) << "a refused close request must leave the window open";

    refuse = false;
    // Called through frame_ again, since the window still exists after the refused request.
    EXPECT_TRUE(frame_->ProcessCommand(ID_EXIT));
    PumpEvents();
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(frame_);
}

TEST_F(CommandTest, HelpFromMenuAndToolbarShowsHelp) {
    NestrelFrame& frame = BuildFrame();
    frame.ProcessCommand(ID_HELP);
    // A wxEVT_TOOL event with the toolbar as its source, sent to the toolbar's handler, takes the
    // same path as a click on the Help tool. With the menu command before it, help is asked for
    // twice.
    wxCommandEvent tool(wxEVT_TOOL, ID_HELP);
    tool.SetEventObject(frame.GetToolBar());
    frame.GetToolBar()->GetEventHandler()->ProcessEvent(tool);
    EXPECT_EQ(helpRequests_, 2);
}

TEST_F(CommandTest, ClosingTheWindowResetsTheIdCounters) {
    NestrelFrame& frame = BuildFrame();
    frame.Registry().AddFamily(frame.Registry().NewFamily("Pleasant"));
    // Adding one family raised the family counter to 1, and NextSimId raised the sim counter.
    // Closing with force skips any veto and must zero both counters once the window is destroyed.
    counters_.NextSimId();
    EXPECT_EQ(counters_.familyCounter, 1);
    frame_->Close(true);
    PumpEvents();
    EXPECT_FALSE(frame_);
    EXPECT_EQ(counters_.simCounter, 0);
    EXPECT_EQ(counters_.familyCounter, 0);
}

}  // namespace
