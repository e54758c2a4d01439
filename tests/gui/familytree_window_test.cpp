// The family tree window: its root, "Pick A Sim", "Save picture", and what happens to an
// open window when the neighborhood changes under it.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/config.h>
#include <wx/statusbr.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include "common/FileNameAsker.h"
#include "common/ResBitmap.h"
#include <wx/print.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <cmath>

#include "editing/EditBasicInfoPage.h"
#include "editing/EditSimDialog.h"
#include "editing/EditSimListBook.h"
#include "editing_support.h"
#include "app/ConfigStore.h"
#include "familytree/ChartView.h"
#include "familytree/FamilyTreeWindow.h"
#include "familytree/TreeCanvas.h"
#include "lists_support.h"
#include "moves/HomelessFamiliesDialog.h"
#include "moves/TransferDialog.h"
#include "support/FrameFixture.h"

namespace {

using namespace editing_test;
using namespace lists_test;

/// Clicks a tool of the tree window's toolbar.
void Tool(FamilyTreeWindow* tree, int id) {
    wxCommandEvent click(wxEVT_MENU, id);
    click.SetEventObject(tree);
    tree->GetEventHandler()->ProcessEvent(click);
}

class TreeWindowTest : public FrameTest {
protected:
    /// These tests read the chart's names as the names-only style shows them (first
    /// names); the framed boxes have tests of their own.
    NestrelFrame& Build() {
        wxConfigBase::Get()->Write(ConfigKey::TreeCompact, "1");
        return BuildEmptyFrame();
    }
    /// Three generations: Kid with Mom and Dad, Mom with her mother Gran.
    void Family3(SimRegistry& registry) {
        Family* lee = AddFamily(registry, "Lee");
        gran = AddMember(registry, lee, "Gran", kLeo, false);
        mom = AddMember(registry, lee, "Mom", kLeo, false);
        dad = AddMember(registry, lee, "Dad", kLeo, true);
        kid = AddMember(registry, lee, "Kid", kLeo, false);
        AddMember(registry, lee, "Solo", kLeo, false);
        kid->mom.SetSim(mom->id);
        kid->dad.SetSim(dad->id);
        mom->mom.SetSim(gran->id);
    }
    FamilyTreeWindow* OpenTree(NestrelFrame& frame) {
        frame.ProcessCommand(ID_SHOW_TREE);
        FamilyTreeWindow* found = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* tree = dynamic_cast<FamilyTreeWindow*>(window); tree && !tree->IsBeingDeleted()) found = tree;
        EXPECT_NE(found, nullptr);
        return found;
    }
    static void Paint(FamilyTreeWindow* tree) {
        tree->Canvas()->Refresh(true);
        tree->Canvas()->Update();
        PumpEvents();
    }
    /// Paints and checks that a paint really happened.
    static void PaintNow(FamilyTreeWindow* tree) {
        const int before = tree->Canvas()->Paints();
        Paint(tree);
        EXPECT_GT(tree->Canvas()->Paints(), before);
    }
    /// The text the tree draws for a Sim's node.
    /// Whether the chart as laid out shows a name with this text.
    static bool HasBox(FamilyTreeWindow* tree, const std::string& text) {
        for (const ChartBox& box : tree->Layout().boxes)
            if (box.text == text) return true;
        return false;
    }
    static std::string NodeLabel(FamilyTreeWindow* tree, int32_t simId) {
        const int node = tree->Tree().NodeOf(simId);
        EXPECT_GE(node, 0) << simId;
        return node < 0 ? "<no node>" : tree->Tree().Label(tree->Registry(), node);
    }
    /// Deletes a Sim with the main window's Delete command, answering Yes; `child` is the
    /// child the question names, if any.
    static void DeleteThroughFrame(NestrelFrame& frame, const std::string& family, const std::string& first,
                                   const std::string& child = "") {
        ChooseFamily(frame, family);
        ChooseSim(frame, first);
        std::string question = "Are you sure you want to delete " + first + " " + family + "?";
        if (!child.empty())
            question += "\n\nThis also changes:\nChild who keeps the deleted Sim as a typed-in parent: " + child;
        wxTEST_DIALOG(frame.ProcessCommand(ID_DELETE_SIM), ExpectMessageBox(wxID_YES, question, "Delete Item"));
    }
    Sim *gran = nullptr, *mom = nullptr, *dad = nullptr, *kid = nullptr;
};

TEST_F(TreeWindowTest, OpensBlankAndShowsTheDeepestChartAfterYes) {
    NestrelFrame& frame = Build();
    Family3(frame.Registry());
    FamilyTreeWindow* tree = OpenTree(frame);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(Utf8(tree->GetTitle()), "Family Tree");
    EXPECT_EQ(tree->GetMinSize(), wxSize(300, 300));
    EXPECT_EQ(tree->Tree().RootSimId(), -1);
    wxTEST_DIALOG(Tool(tree, FamilyTreeWindow::ID_NEW_TREE),
                  ExpectMessageBox(wxID_YES, "Show the Sim with the longest line of ancestors?", "Question"));
    EXPECT_EQ(tree->Tree().RootSimId(), kid->id);
    Paint(tree);
    tree->Close(true);
}

TEST_F(TreeWindowTest, YesWithoutParentsLeavesTheChartAsItWas) {
    NestrelFrame& frame = Build();
    Family* lee = AddFamily(frame.Registry(), "Lee");
    AddMember(frame.Registry(), lee, "Ann", kLeo, false);
    FamilyTreeWindow* tree = OpenTree(frame);
    ASSERT_NE(tree, nullptr);
    wxTEST_DIALOG(Tool(tree, FamilyTreeWindow::ID_NEW_TREE), ExpectMessageBox(wxID_YES, "", "Question"));
    EXPECT_EQ(tree->Tree().RootSimId(), -1);
    tree->Close(true);
}

TEST_F(TreeWindowTest, NoOpensPickASimWithEverySim) {
    NestrelFrame& frame = Build();
    Family3(frame.Registry());
    FamilyTreeWindow* tree = OpenTree(frame);
    ASSERT_NE(tree, nullptr);
    wxTEST_DIALOG(Tool(tree, FamilyTreeWindow::ID_NEW_TREE), ExpectMessageBox(wxID_NO, "", "Question"),
                  Answer<TransferDialog>([](TransferDialog* dlg) {
                      EXPECT_EQ(Utf8(dlg->GetTitle()), "Pick A Sim");
                      EXPECT_EQ(dlg->List()->GetCount(), 5u);
                      EXPECT_EQ(Utf8(dlg->MoveText()->GetLabel()), "");
                      EXPECT_TRUE(dlg->List()->SetStringSelection("Mom Lee"));
                      return dlg->Accept() ? wxID_OK : wxID_CANCEL;
                  }));
    EXPECT_EQ(tree->Tree().RootSimId(), mom->id);
    tree->Close(true);
}

TEST_F(TreeWindowTest, SavePictureWritesAPngAndAValidSvg) {
    NestrelFrame& frame = Build();
    Family3(frame.Registry());
    kid->dad.SetName("Typed <Dad> & Co");
    FamilyTreeWindow* tree = OpenTree(frame);
    ASSERT_NE(tree, nullptr);
    // Without a chart there is nothing to save.
    wxTEST_DIALOG(Tool(tree, FamilyTreeWindow::ID_SAVE_PICTURE), ExpectMessageBox(wxID_OK, "", "Message"));
    wxTEST_DIALOG(Tool(tree, FamilyTreeWindow::ID_NEW_TREE), ExpectMessageBox(wxID_YES, "", "Question"));

    std::string asked = root_ / "chart";
    FileNameAsker old = SetFileNameAsker([&](const FileNameRequest&) { return wxString::FromUTF8(asked); });
    Tool(tree, FamilyTreeWindow::ID_SAVE_PICTURE);
    wxImage png;
    ASSERT_TRUE(png.LoadFile(wxString::FromUTF8(root_ / "chart.png"), wxBITMAP_TYPE_PNG));
    EXPECT_GT(png.GetWidth(), 100);
    EXPECT_GT(png.GetHeight(), 50);

    asked = root_ / "chart.svg";
    Tool(tree, FamilyTreeWindow::ID_SAVE_PICTURE);
    std::ifstream in(root_ / "chart.svg");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Gran"), std::string::npos);
    const std::string check = "xmllint --noout '" + (root_ / "chart.svg") + "' && rsvg-convert -o '" +
                              (root_ / "rendered.png") + "' '" + (root_ / "chart.svg") + "'";
    EXPECT_EQ(std::system(check.c_str()), 0) << check;
    wxImage rendered;
    EXPECT_TRUE(rendered.LoadFile(wxString::FromUTF8(root_ / "rendered.png"), wxBITMAP_TYPE_PNG));

    // A folder that does not exist: the failure is reported.
    asked = root_ / "missing/chart.png";
    wxTEST_DIALOG(Tool(tree, FamilyTreeWindow::ID_SAVE_PICTURE), ExpectMessageBox(wxID_OK, "", "Error"));
    SetFileNameAsker(old);
    tree->Close(true);
}

TEST_F(TreeWindowTest, AChartWiderThanTheLargestPictureIsShrunkOrRefusedNeverDrawnBlack) {
    NestrelFrame& frame = Build();
    Family* lee = AddFamily(frame.Registry(), "Lee");
    Sim* root = AddMember(frame.Registry(), lee, "Root", kLeo, false);
    std::vector<Sim*> children;
    for (int i = 0; i < 700; ++i) {
        children.push_back(AddMember(frame.Registry(), lee, "Descendant" + std::to_string(1000 + i), kLeo, false));
        children.back()->mom.SetSim(root->id);
    }
    FamilyTreeWindow* tree = OpenTree(frame);
    ASSERT_NE(tree, nullptr);
    tree->Rebuild();
    tree->SetKind(ChartKind::Descendants);
    tree->ShowSim(root->id);
    ASSERT_GT(tree->Layout().width, kMaxPictureSide);

    // Shrunk to the largest picture, white with black names, not a black rectangle.
    std::string error;
    ASSERT_TRUE(tree->SavePicture(root_ / "wide.png", &error)) << error;
    wxImage png;
    ASSERT_TRUE(png.LoadFile(wxString::FromUTF8(root_ / "wide.png"), wxBITMAP_TYPE_PNG));
    EXPECT_LE(png.GetWidth(), kMaxPictureSide);
    EXPECT_GE(png.GetWidth(), kMaxPictureSide - 2);
    // The margin row is white all along; the names and lines are drawn in black.
    long whiteMargin = 0, dark = 0;
    for (int x = 0; x < png.GetWidth(); ++x) {
        whiteMargin += png.GetRed(x, 1) + png.GetGreen(x, 1) + png.GetBlue(x, 1) == 3 * 255;
        for (int y = 0; y < png.GetHeight(); y += 5) dark += png.GetRed(x, y) + png.GetGreen(x, y) + png.GetBlue(x, y) < 200;
    }
    EXPECT_EQ(whiteMargin, png.GetWidth());
    EXPECT_GT(dark, 0);

    // Far too wide to read shrunk: refused before drawing, with a reason, file untouched.
    for (int i = 0; i < 2500; ++i)
        AddMember(frame.Registry(), lee, "Descendant" + std::to_string(5000 + i), kLeo, false)->mom.SetSim(root->id);
    tree->Rebuild();
    std::string refusal;
    EXPECT_FALSE(tree->SavePicture(root_ / "wide.png", &refusal));
    EXPECT_NE(refusal.find("too large for a PNG picture"), std::string::npos) << refusal;
    EXPECT_TRUE(png.LoadFile(wxString::FromUTF8(root_ / "wide.png"), wxBITMAP_TYPE_PNG));
    tree->Close(true);
}

TEST_F(TreeWindowTest, DeletedSimsAreNotDrawnAndLoadClosesTheWindow) {
    NestrelFrame& frame = Build();
    Family3(frame.Registry());
    const std::string path = root_ / "three.NBD";
    ASSERT_TRUE(frame.SaveTo(path));
    FamilyTreeWindow* tree = OpenTree(frame);
    ASSERT_NE(tree, nullptr);
    wxWeakRef<FamilyTreeWindow> weak(tree);
    wxTEST_DIALOG(Tool(tree, FamilyTreeWindow::ID_NEW_TREE), ExpectMessageBox(wxID_YES, "", "Question"));
    frame.Registry().RemoveSim(mom);
    frame.Registry().RemoveSim(kid);
    Paint(tree);
    EXPECT_GT(tree->Canvas()->Paints(), 0);
    EXPECT_EQ(tree->Tree().SimOf(frame.Registry(), tree->Tree().RootIndex()), nullptr);
    ASSERT_TRUE(frame.LoadFile(path));
    PumpEvents();
    EXPECT_FALSE(weak.get() != nullptr && !weak->IsBeingDeleted());
}

// The main window's own commands change the neighborhood under an open chart: Delete, a
// transfer to another family and deleting a homeless family. Each paint after that reads
// only Sims that still exist; New then takes the window away with the old neighborhood.
TEST_F(TreeWindowTest, FrameCommandsChangeTheChartUnderAnOpenWindowAndNewClosesIt) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family3(registry);
    // Dad's father lives in a homeless family; Pat's family takes Dad in.
    Family* old = AddFamily(registry, "Old", true);
    Sim* grandpa = AddMember(registry, old, "Grandpa", kLeo, true);
    dad->dad.SetSim(grandpa->id);
    AddMember(registry, AddFamily(registry, "Park"), "Pat", kLeo, false);
    frame.RefreshFamilies();
    const int32_t momId = mom->id, dadId = dad->id, granId = gran->id, grandpaId = grandpa->id;

    FamilyTreeWindow* tree = OpenTree(frame);
    ASSERT_NE(tree, nullptr);
    wxWeakRef<FamilyTreeWindow> weak(tree);
    wxTEST_DIALOG(Tool(tree, FamilyTreeWindow::ID_NEW_TREE), ExpectMessageBox(wxID_YES, "", "Question"));
    ASSERT_EQ(tree->Tree().RootSimId(), kid->id);
    PaintNow(tree);
    EXPECT_EQ(NodeLabel(tree, momId), "Mom");
    EXPECT_EQ(NodeLabel(tree, grandpaId), "Grandpa");

    DeleteThroughFrame(frame, "Lee", "Mom", "Kid Lee");
    ASSERT_EQ(registry.FindSim(momId), nullptr);
    // The chart follows at once, without Refresh: Mom is a typed-in name now, and her
    // mother is no longer drawn above her.
    EXPECT_EQ(tree->Tree().NodeOf(momId), -1);
    EXPECT_TRUE(HasBox(tree, "Mom Lee (d)"));
    EXPECT_FALSE(HasBox(tree, "Gran"));
    EXPECT_EQ(tree->Tree().RootSimId(), kid->id);
    PaintNow(tree);
    // Undo brings her back into the chart, root kept.
    frame.ProcessCommand(ID_UNDO);
    EXPECT_GE(tree->Tree().NodeOf(momId), 0);
    EXPECT_TRUE(HasBox(tree, "Gran"));
    EXPECT_EQ(tree->Tree().RootSimId(), kid->id);
    frame.ProcessCommand(ID_REDO);
    EXPECT_EQ(tree->Tree().NodeOf(momId), -1);
    EXPECT_EQ(NodeLabel(tree, granId), "Gran");

    ChooseFamily(frame, "Lee");
    ChooseSim(frame, "Dad");
    wxTEST_DIALOG(frame.ProcessCommand(ID_TRANSFER), Answer<TransferDialog>([](TransferDialog* dlg) {
                      EXPECT_TRUE(dlg->List()->SetStringSelection("Park"));
                      return dlg->Accept() ? wxID_OK : wxID_CANCEL;
                  }));
    ASSERT_NE(registry.FindSim(dadId), nullptr);
    EXPECT_EQ(registry.FindSim(dadId)->family, registry.families.FindByName("Park"));
    PaintNow(tree);
    EXPECT_EQ(NodeLabel(tree, dadId), "Dad");

    wxTEST_DIALOG(frame.ProcessCommand(ID_HOMELESS),
                  Answer<HomelessFamiliesDialog>([](HomelessFamiliesDialog* dlg) {
                      EXPECT_EQ(dlg->List()->GetItemCount(), 1);
                      dlg->List()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
                      dlg->DeleteFamily();
                      return wxID_OK;
                  }),
                  ExpectMessageBox(wxID_YES, "", "Delete Family?"));
    ASSERT_EQ(registry.FindSim(grandpaId), nullptr);
    PaintNow(tree);
    EXPECT_EQ(tree->Tree().NodeOf(grandpaId), -1);
    EXPECT_EQ(NodeLabel(tree, dadId), "Dad");

    // The root itself goes: the chart is empty, and still painted without harm.
    DeleteThroughFrame(frame, "Lee", "Kid");
    PaintNow(tree);
    EXPECT_EQ(tree->Tree().SimOf(registry, tree->Tree().RootIndex()), nullptr);

    wxTEST_DIALOG(frame.ProcessCommand(ID_NEW),
                  ExpectMessageBox(wxID_NO, "Do you want to save your Sim data?", "Save?"));
    EXPECT_TRUE(frame.NeighborhoodIsEmpty());
    // Until the toolkit deletes it, the window has nothing left to draw.
    if (weak) {
        EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(weak.get()));
        EXPECT_TRUE(weak->Tree().Nodes().empty());
        Paint(weak.get());
    }
    PumpEvents();
    EXPECT_FALSE(weak);
}

// Load through the main window's command while a chart whose root was deleted is open:
// the old window goes, and a new one charts the loaded Sims.
TEST_F(TreeWindowTest, LoadCommandReplacesTheNeighborhoodUnderAnOpenWindow) {
    NestrelFrame& frame = Build();
    Family3(frame.Registry());
    frame.RefreshFamilies();
    const std::string path = root_ / "three.NBD";
    ASSERT_TRUE(frame.SaveTo(path));

    FamilyTreeWindow* first = OpenTree(frame);
    FamilyTreeWindow* second = OpenTree(frame);
    ASSERT_TRUE(first && second);
    wxWeakRef<FamilyTreeWindow> weakFirst(first), weakSecond(second);
    wxTEST_DIALOG(Tool(first, FamilyTreeWindow::ID_NEW_TREE), ExpectMessageBox(wxID_YES, "", "Question"));
    wxTEST_DIALOG(Tool(second, FamilyTreeWindow::ID_NEW_TREE), ExpectMessageBox(wxID_NO, "", "Question"),
                  Answer<TransferDialog>([](TransferDialog* dlg) {
                      EXPECT_TRUE(dlg->List()->SetStringSelection("Mom Lee"));
                      return dlg->Accept() ? wxID_OK : wxID_CANCEL;
                  }));
    DeleteThroughFrame(frame, "Lee", "Kid");
    DeleteThroughFrame(frame, "Lee", "Gran", "Mom Lee");
    PaintNow(first);
    PaintNow(second);
    EXPECT_EQ(NodeLabel(second, mom->id), "Mom");

    FileNameAsker old = SetFileNameAsker([&](const FileNameRequest&) { return wxString::FromUTF8(path); });
    wxTEST_DIALOG(frame.ProcessCommand(ID_LOAD),
                  ExpectMessageBox(wxID_NO, "Do you want to save your Sim data?", "Save?"));
    SetFileNameAsker(old);
    // Whatever is left until the toolkit deletes the windows is asked to paint.
    for (FamilyTreeWindow* tree : {weakFirst.get(), weakSecond.get()}) {
        if (tree == nullptr) continue;
        EXPECT_TRUE(tree->Tree().Nodes().empty());
        tree->Canvas()->Refresh(true);
        tree->Canvas()->Update();
    }
    PumpEvents();
    EXPECT_FALSE(weakFirst);
    EXPECT_FALSE(weakSecond);

    const Sim* kidAgain = frame.Registry().FindSimByName("Kid Lee");
    ASSERT_NE(kidAgain, nullptr);
    FamilyTreeWindow* fresh = OpenTree(frame);
    ASSERT_NE(fresh, nullptr);
    wxTEST_DIALOG(Tool(fresh, FamilyTreeWindow::ID_NEW_TREE), ExpectMessageBox(wxID_YES, "", "Question"));
    EXPECT_EQ(fresh->Tree().RootSimId(), kidAgain->id);
    PaintNow(fresh);
    EXPECT_EQ(NodeLabel(fresh, kidAgain->id), "Kid");
    Tool(fresh, FamilyTreeWindow::ID_CLOSE_TREE);
    PumpEvents();
}

TEST_F(TreeWindowTest, TwoWindowsKeepTheirOwnRoots) {
    NestrelFrame& frame = Build();
    Family3(frame.Registry());
    FamilyTreeWindow* first = OpenTree(frame);
    FamilyTreeWindow* second = OpenTree(frame);
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    wxTEST_DIALOG(Tool(first, FamilyTreeWindow::ID_NEW_TREE), ExpectMessageBox(wxID_YES, "", "Question"));
    EXPECT_EQ(first->Tree().RootSimId(), kid->id);
    EXPECT_EQ(second->Tree().RootSimId(), -1);
    first->Close(true);
    second->Close(true);
}

TEST_F(TreeWindowTest, MissingToolPicturesAreDrawnFromTheCompiledInIcons) {
    NestrelFrame& frame = Build();
    SetResSearchDirs({});
    ASSERT_TRUE(FindResFile("newtree.bmp").empty()) << "the working folder has its own res/";
    FamilyTreeWindow* tree = OpenTree(frame);
    ASSERT_NE(tree, nullptr);
    wxToolBar* tools = tree->GetToolBar();
    ASSERT_NE(tools, nullptr);
    for (int id = FamilyTreeWindow::ID_NEW_TREE; id <= FamilyTreeWindow::ID_PRINT_PREVIEW; ++id) {
        const wxToolBarToolBase* tool = tools->FindById(id);
        ASSERT_NE(tool, nullptr) << id;
        EXPECT_TRUE(tool->GetNormalBitmap().IsOk()) << id;
    }
    EXPECT_EQ(Utf8(tools->FindById(FamilyTreeWindow::ID_CLOSE_TREE)->GetShortHelp()), "Close family tree display");
    EXPECT_EQ(Utf8(tools->FindById(FamilyTreeWindow::ID_REFRESH_TREE)->GetShortHelp()), "Refresh display");
    EXPECT_EQ(Utf8(tools->FindById(FamilyTreeWindow::ID_PRINT)->GetLabel()), "Print...");
    EXPECT_EQ(Utf8(tools->FindById(FamilyTreeWindow::ID_PRINT_PREVIEW)->GetLabel()), "Print Preview...");
    tree->Close(true);
}

/// A tree window with a chart, for the zoom, click and orientation tests.
class TreeChartWindowTest : public TreeWindowTest {
protected:
    /// The point of the canvas over the middle of a Sim's name, or (-1, -1).
    static wxPoint PointOf(FamilyTreeWindow* tree, int32_t simId) {
        for (const ChartBox& box : tree->Layout().boxes) {
            if (box.simId != simId) continue;
            const double zoom = tree->Zoom();
            const wxPoint chart(static_cast<int>((box.x + box.width / 2) * zoom),
                                static_cast<int>((box.y + box.height / 2) * zoom));
            return tree->Canvas()->CalcScrolledPosition(chart) + tree->Canvas()->ChartOffset();
        }
        return {-1, -1};
    }
    static void Mouse(FamilyTreeWindow* tree, wxEventType type, const wxPoint& at, bool leftDown = false) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetEventObject(tree->Canvas());
        event.m_leftDown = leftDown;
        tree->Canvas()->GetEventHandler()->ProcessEvent(event);
    }
    static void Click(FamilyTreeWindow* tree, const wxPoint& at) {
        Mouse(tree, wxEVT_LEFT_DOWN, at, true);
        Mouse(tree, wxEVT_LEFT_UP, at);
    }
    static void Wheel(FamilyTreeWindow* tree, int rotation, bool control) {
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.SetPosition(wxPoint(10, 10));
        event.SetEventObject(tree->Canvas());
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        event.m_controlDown = control;
        tree->Canvas()->GetEventHandler()->ProcessEvent(event);
    }
    static void Switch(FamilyTreeWindow* tree, int id, bool on) {
        tree->GetToolBar()->ToggleTool(id, on);
        wxCommandEvent click(wxEVT_MENU, id);
        click.SetInt(on ? 1 : 0);
        click.SetEventObject(tree);
        tree->GetEventHandler()->ProcessEvent(click);
    }
    static bool HasName(FamilyTreeWindow* tree, const std::string& text) {
        for (const ChartBox& box : tree->Layout().boxes)
            if (box.text == text) return true;
        return false;
    }
    FamilyTreeWindow* OpenOnDeepest(NestrelFrame& frame) {
        FamilyTreeWindow* tree = OpenTree(frame);
        if (tree == nullptr) return nullptr;
        tree->SetSize(750, 640);
        PumpEvents();
        wxTEST_DIALOG(Tool(tree, FamilyTreeWindow::ID_NEW_TREE), ExpectMessageBox(wxID_YES, "", "Question"));
        return tree;
    }
};

TEST_F(TreeChartWindowTest, ZoomToolsWheelAndFitScaleTheScrollableArea) {
    NestrelFrame& frame = Build();
    Family3(frame.Registry());
    FamilyTreeWindow* tree = OpenOnDeepest(frame);
    ASSERT_NE(tree, nullptr);
    PaintNow(tree);
    const ChartLayout layout = tree->Layout();
    ASSERT_FALSE(layout.Empty());
    // A small chart opens at normal size, the scrollable area the chart's size.
    EXPECT_DOUBLE_EQ(tree->Zoom(), 1.0);
    EXPECT_EQ(tree->Canvas()->ChartArea(), wxSize(layout.width, layout.height));

    Tool(tree, FamilyTreeWindow::ID_ZOOM_IN);
    EXPECT_DOUBLE_EQ(tree->Zoom(), 1.25);
    EXPECT_EQ(tree->Canvas()->ChartArea().x, static_cast<int>(std::ceil(layout.width * 1.25)));
    Wheel(tree, 120, true);
    EXPECT_DOUBLE_EQ(tree->Zoom(), 1.5);
    Wheel(tree, -120, false);  // without Ctrl the wheel scrolls
    EXPECT_DOUBLE_EQ(tree->Zoom(), 1.5);
    Wheel(tree, -120, true);
    Tool(tree, FamilyTreeWindow::ID_ZOOM_OUT);
    Tool(tree, FamilyTreeWindow::ID_ZOOM_OUT);
    EXPECT_DOUBLE_EQ(tree->Zoom(), 0.8);
    Tool(tree, FamilyTreeWindow::ID_ZOOM_FIT);
    EXPECT_DOUBLE_EQ(tree->Zoom(), 1.0);  // fits at normal size: never enlarged
    PaintNow(tree);

    // The keys: Ctrl with plus, minus and 0 are the window's accelerators.
    wxAcceleratorTable* keys = tree->GetAcceleratorTable();
    ASSERT_TRUE(keys != nullptr && keys->IsOk());
    tree->Close(true);
}

TEST_F(TreeChartWindowTest, AChartTooWideToReadFittedOpensAtNormalSizeAtTheRootAndFitsOnRequest) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    // Six full generations of long names: far wider than the window.
    Family* lee = AddFamily(registry, "Lee");
    int serial = 0;
    Sim* root = AddMember(registry, lee, "RootOfALongFamily", kLeo, false);
    std::vector<Sim*> level{root};
    for (int g = 1; g < 6; ++g) {
        std::vector<Sim*> above;
        for (Sim* sim : level) {
            Sim* mom = AddMember(registry, lee, "MotherLong" + std::to_string(++serial), kLeo, false);
            Sim* dad = AddMember(registry, lee, "FatherLong" + std::to_string(++serial), kLeo, true);
            sim->mom.SetSim(mom->id);
            sim->dad.SetSim(dad->id);
            above.push_back(mom);
            above.push_back(dad);
        }
        level = std::move(above);
    }
    FamilyTreeWindow* tree = OpenOnDeepest(frame);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->Tree().RootSimId(), root->id);
    EXPECT_DOUBLE_EQ(tree->Zoom(), 1.0);
    // Scrolled to the root at the bottom middle: the root's name is in view.
    const wxPoint at = PointOf(tree, root->id);
    const wxSize client = tree->Canvas()->GetClientSize();
    EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x < client.x && at.y < client.y) << at.x << "," << at.y;
    EXPECT_EQ(tree->Canvas()->ChartArea(), wxSize(tree->Layout().width, tree->Layout().height));
    EXPECT_GT(tree->Canvas()->GetScrollRange(wxHORIZONTAL) * 10, client.x);

    Tool(tree, FamilyTreeWindow::ID_ZOOM_FIT);
    EXPECT_LT(tree->Zoom(), 0.6);
    EXPECT_LE(tree->Canvas()->ChartArea().x, client.x + 1);
    EXPECT_LE(tree->Canvas()->ChartArea().y, client.y + 1);

    // Spread over pages it needs several; fitted, one.
    // The preview counts the pages when it first draws one.
    if (wxPrintPreview* spread = tree->PrintPreview(false)) {
        PumpEvents();
        EXPECT_GT(spread->GetMaxPage(), 1);
        spread->GetFrame()->Close(true);
        wxPrintPreview* fitted = tree->PrintPreview(true);
        ASSERT_NE(fitted, nullptr);
        PumpEvents();
        EXPECT_EQ(fitted->GetMaxPage(), 1);
        fitted->GetFrame()->Close(true);
    } else {
        ADD_FAILURE() << "no print preview";
    }
    PumpEvents();
    tree->Close(true);
}

TEST_F(TreeChartWindowTest, ClickingANameMakesItTheRootAndDoubleClickingEditsIt) {
    NestrelFrame& frame = Build();
    Family3(frame.Registry());
    FamilyTreeWindow* tree = OpenOnDeepest(frame);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->Tree().RootSimId(), kid->id);
    // A click beside the names changes nothing.
    Click(tree, wxPoint(1, 1));
    EXPECT_EQ(tree->Tree().RootSimId(), kid->id);

    const wxPoint atMom = PointOf(tree, mom->id);
    ASSERT_GE(atMom.x, 0);
    Click(tree, atMom);
    EXPECT_EQ(tree->Tree().RootSimId(), mom->id);
    EXPECT_TRUE(HasName(tree, "Gran"));
    EXPECT_FALSE(HasName(tree, "Kid"));

    // A drag pans and chooses nothing.
    const wxPoint atGran = PointOf(tree, gran->id);
    Mouse(tree, wxEVT_LEFT_DOWN, atGran, true);
    Mouse(tree, wxEVT_MOTION, atGran + wxPoint(40, 40), true);
    Mouse(tree, wxEVT_LEFT_UP, atGran + wxPoint(40, 40));
    EXPECT_EQ(tree->Tree().RootSimId(), mom->id);

    // A double click on Gran: the first click makes her the root, the double click opens
    // the Edit Sim dialog on her; a changed name shows in the chart.
    wxMilliSleep(700);  // not part of a double click with the click before
    const wxPoint again = PointOf(tree, gran->id);
    wxTEST_DIALOG(
        {
            Click(tree, again);
            Mouse(tree, wxEVT_LEFT_DCLICK, again, true);
        },
        Answer<EditSimDialog>([](EditSimDialog* dlg) {
            EXPECT_EQ(Utf8(dlg->GetTitle()), "Editing Gran Lee");
            dlg->Book()->BasicPage()->FirstName()->SetValue("Granny");
            return dlg->Accept() ? wxID_OK : wxID_CANCEL;
        }));
    EXPECT_EQ(tree->Tree().RootSimId(), gran->id);
    EXPECT_EQ(gran->firstName, "Granny");
    EXPECT_TRUE(frame.IsModified());
    EXPECT_TRUE(HasName(tree, "Granny"));
    tree->Close(true);
}

TEST_F(TreeChartWindowTest, OrientationIsRememberedAndDescendantsAndRefreshRebuildTheChart) {
    NestrelFrame& frame = Build();
    Family3(frame.Registry());
    frame.RefreshFamilies();
    FamilyTreeWindow* tree = OpenOnDeepest(frame);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Orientation(), ChartOrientation::Upright);
    const ChartBox root = tree->Layout().boxes[0];
    EXPECT_EQ(root.y + root.height + 20, tree->Layout().height);  // the root at the bottom

    Switch(tree, FamilyTreeWindow::ID_SIDEWAYS, true);
    EXPECT_EQ(tree->Orientation(), ChartOrientation::Sideways);
    EXPECT_EQ(tree->Layout().boxes[0].x, 20);  // the root at the left
    EXPECT_EQ(ReadConfigText(ConfigKey::TreeSideways), "1");
    // A new window opens sideways.
    FamilyTreeWindow* second = OpenTree(frame);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Orientation(), ChartOrientation::Sideways);
    EXPECT_TRUE(second->GetToolBar()->GetToolState(FamilyTreeWindow::ID_SIDEWAYS));
    second->Close(true);
    Switch(tree, FamilyTreeWindow::ID_SIDEWAYS, false);
    EXPECT_EQ(ReadConfigText(ConfigKey::TreeSideways), "0");

    // Descendants of Gran: Mom below her, Kid below Mom.
    tree->ShowSim(gran->id);
    Switch(tree, FamilyTreeWindow::ID_DESCENDANTS, true);
    EXPECT_EQ(tree->Kind(), ChartKind::Descendants);
    EXPECT_TRUE(HasName(tree, "Mom"));
    EXPECT_TRUE(HasName(tree, "Kid"));
    EXPECT_EQ(tree->Layout().boxes[0].y, 20);  // the root at the top

    // A child added after the window opened shows after "Refresh display".
    Sim* late = AddMember(frame.Registry(), frame.Registry().families.FindByName("Lee"), "Late", kLeo, false);
    late->mom.SetSim(gran->id);
    PaintNow(tree);
    EXPECT_FALSE(HasName(tree, "Late"));
    Tool(tree, FamilyTreeWindow::ID_REFRESH_TREE);
    EXPECT_EQ(tree->Tree().RootSimId(), gran->id);
    EXPECT_TRUE(HasName(tree, "Late"));
    PaintNow(tree);
    // When the root's Sim is gone, the rebuilt chart is empty.
    ChooseFamily(frame, "Lee");
    ChooseSim(frame, "Gran");
    wxTEST_DIALOG(frame.ProcessCommand(ID_DELETE_SIM),
                  ExpectMessageBox(wxID_YES,
                                   "Are you sure you want to delete Gran Lee?\n\nThis also changes:\nChildren who keep "
                                   "the deleted Sim as a typed-in parent: Mom Lee, Late Lee",
                                   "Delete Item"));
    Tool(tree, FamilyTreeWindow::ID_REFRESH_TREE);
    EXPECT_EQ(tree->Tree().RootSimId(), -1);
    EXPECT_TRUE(tree->Layout().Empty());
    PaintNow(tree);
    tree->Close(true);
}

/// The chart kinds, the framed boxes, folding, the keyboard and the history.
class TreeNavigationWindowTest : public TreeChartWindowTest {
protected:
    NestrelFrame& BuildBoxed() {
        wxConfigBase::Get()->Write(ConfigKey::TreeCompact, "0");
        wxConfigBase::Get()->Write(ConfigKey::TreeGenerations, "0");
        return BuildEmptyFrame();
    }
    static void Key(FamilyTreeWindow* tree, int code, bool alt = false) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.m_altDown = alt;
        key.SetEventObject(tree->Canvas());
        tree->Canvas()->GetEventHandler()->ProcessEvent(key);
    }
    static void ChooseKind(FamilyTreeWindow* tree, ChartKind kind) {
        tree->KindChoice()->SetSelection(static_cast<int>(kind));
        wxCommandEvent choose(wxEVT_CHOICE, FamilyTreeWindow::ID_CHART_KIND);
        choose.SetInt(static_cast<int>(kind));
        choose.SetEventObject(tree->KindChoice());
        tree->KindChoice()->GetEventHandler()->ProcessEvent(choose);
    }
    static const ChartBox* BoxOf(FamilyTreeWindow* tree, int32_t simId) {
        const int box = BoxOfSim(tree->Layout(), simId);
        return box < 0 ? nullptr : &tree->Layout().boxes[static_cast<size_t>(box)];
    }
};

TEST_F(TreeNavigationWindowTest, ChartKindsFoldingKeysAndBackWorkInTheWindow) {
    NestrelFrame& frame = BuildBoxed();
    Family3(frame.Registry());
    Sim* baby = AddMember(frame.Registry(), frame.Registry().families.FindByName("Lee"), "Baby", kLeo, true);
    baby->mom.SetSim(kid->id);
    mom->SetPartner(frame.Registry(), 1, dad->id);
    FamilyTreeWindow* tree = OpenOnDeepest(frame);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->Tree().RootSimId(), baby->id);
    tree->ShowSim(kid->id);
    // Framed boxes by default: the full name first, then life stage and sign.
    const ChartBox* root = BoxOf(tree, kid->id);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text, "Kid Lee");
    EXPECT_TRUE(root->framed && root->root);
    EXPECT_FALSE(root->details.empty());
    PaintNow(tree);

    // Every kind from the chart choice.
    for (ChartKind kind : {ChartKind::Descendants, ChartKind::Hourglass, ChartKind::Dynasty, ChartKind::Fan,
                           ChartKind::Ancestors}) {
        ChooseKind(tree, kind);
        EXPECT_EQ(tree->Kind(), kind);
        EXPECT_FALSE(tree->Layout().Empty());
        PaintNow(tree);
    }
    ChooseKind(tree, ChartKind::Hourglass);
    EXPECT_NE(BoxOf(tree, gran->id), nullptr);
    EXPECT_NE(BoxOf(tree, baby->id), nullptr);
    EXPECT_TRUE(tree->GetToolBar()->GetToolEnabled(FamilyTreeWindow::ID_SIDEWAYS));
    ChooseKind(tree, ChartKind::Fan);
    EXPECT_FALSE(tree->GetToolBar()->GetToolEnabled(FamilyTreeWindow::ID_SIDEWAYS));
    ChooseKind(tree, ChartKind::Ancestors);

    // A click on Mom's marker folds her branch away (Gran goes), another shows it again.
    const auto markerOf = [&](int32_t simId) -> wxPoint {
        for (const ChartMarker& marker : tree->Layout().markers)
            if (marker.simId == simId) {
                const double zoom = tree->Zoom();
                return tree->Canvas()->CalcScrolledPosition(wxPoint(static_cast<int>(marker.x * zoom),
                                                                    static_cast<int>(marker.y * zoom))) +
                       tree->Canvas()->ChartOffset();
            }
        return {-1, -1};
    };
    wxPoint at = markerOf(mom->id);
    ASSERT_NE(at, wxPoint(-1, -1));
    Click(tree, at);
    EXPECT_EQ(BoxOf(tree, gran->id), nullptr);
    EXPECT_EQ(tree->Tree().RootSimId(), kid->id) << "a marker is no name";
    wxMilliSleep(700);  // not a double click
    at = markerOf(mom->id);
    Click(tree, at);
    EXPECT_NE(BoxOf(tree, gran->id), nullptr);
    wxMilliSleep(700);

    // The generations limit: two generations leave Gran out, and are remembered.
    tree->GenerationsChoice()->SetSelection(2);
    wxCommandEvent limit(wxEVT_CHOICE, FamilyTreeWindow::ID_GENERATIONS);
    limit.SetInt(2);
    limit.SetEventObject(tree->GenerationsChoice());
    tree->GenerationsChoice()->GetEventHandler()->ProcessEvent(limit);
    EXPECT_EQ(tree->Options().generations, 2);
    EXPECT_EQ(BoxOf(tree, gran->id), nullptr);
    EXPECT_EQ(ReadConfigText(ConfigKey::TreeGenerations), "2");
    tree->SetGenerations(0);

    // The keyboard: Up from Kid goes to a parent, Up again to Gran; the status bar says
    // what she is to Kid; Enter makes her the root; Back returns to Kid, Forward to Gran.
    tree->Canvas()->SetFocus();
    EXPECT_EQ(tree->SelectedSim(), kid->id);
    Key(tree, WXK_UP);
    const int32_t parent = tree->SelectedSim();
    EXPECT_TRUE(parent == mom->id || parent == dad->id) << parent;
    if (parent == dad->id) Key(tree, WXK_LEFT);
    EXPECT_EQ(tree->SelectedSim(), mom->id);
    Key(tree, WXK_RIGHT);
    EXPECT_EQ(tree->SelectedSim(), dad->id);
    Key(tree, WXK_LEFT);
    Key(tree, WXK_UP);
    EXPECT_EQ(tree->SelectedSim(), gran->id);
    EXPECT_EQ(Utf8(tree->GetStatusBar()->GetStatusText()), tree->RelationText(gran->id));
    EXPECT_NE(tree->RelationText(gran->id).find("Gran Lee: "), std::string::npos);
    EXPECT_NE(tree->RelationText(gran->id).find("Kid Lee"), std::string::npos);
    Key(tree, WXK_RETURN);
    EXPECT_EQ(tree->Tree().RootSimId(), gran->id);
    EXPECT_TRUE(tree->History().CanGoBack());
    Key(tree, WXK_LEFT, true);
    EXPECT_EQ(tree->Tree().RootSimId(), kid->id);
    Key(tree, WXK_RIGHT, true);
    EXPECT_EQ(tree->Tree().RootSimId(), gran->id);
    Key(tree, WXK_BACK);
    EXPECT_EQ(tree->Tree().RootSimId(), kid->id);
    EXPECT_EQ(tree->GetToolBar()->GetToolEnabled(FamilyTreeWindow::ID_BACK), tree->History().CanGoBack());
    EXPECT_TRUE(tree->GetToolBar()->GetToolEnabled(FamilyTreeWindow::ID_FORWARD));
    // Down from Kid in the descendants: Baby.
    ChooseKind(tree, ChartKind::Descendants);
    Key(tree, WXK_DOWN);
    EXPECT_EQ(tree->SelectedSim(), baby->id);

    // Home: the Sim selected in the main window.
    frame.RefreshFamilies();
    ChooseFamily(frame, "Lee");
    ChooseSim(frame, "Dad");
    Key(tree, WXK_HOME);
    EXPECT_EQ(tree->Tree().RootSimId(), dad->id);

    // Ctrl+F: a name is found and selected; an unknown one is reported.
    ChooseKind(tree, ChartKind::Hourglass);
    EXPECT_TRUE(tree->FindName("kid"));
    EXPECT_EQ(tree->SelectedSim(), kid->id);
    const auto typed = [](const char* text) {
        return Answer<wxTextEntryDialog>([text](wxTextEntryDialog* ask) {
            EXPECT_EQ(Utf8(ask->GetTitle()), "Find");
            ask->SetValue(text);
            return wxID_OK;
        });
    };
    wxTEST_DIALOG(tree->FindAsked(), typed("Baby"));
    EXPECT_EQ(tree->SelectedSim(), baby->id);
    wxTEST_DIALOG(tree->FindAsked(), typed("Nobody"), ExpectMessageBox(wxID_OK, "No name in the chart holds \"Nobody\".", "Message"));
    PaintNow(tree);
    tree->Close(true);
}

TEST_F(TreeNavigationWindowTest, NamesOnlyIsRememberedAndFitReachesAWideChart) {
    NestrelFrame& frame = BuildBoxed();
    Family* lee = AddFamily(frame.Registry(), "Lee");
    Sim* root = AddMember(frame.Registry(), lee, "Root", kLeo, false);
    for (int i = 0; i < 400; ++i)
        AddMember(frame.Registry(), lee, "Descendant" + std::to_string(1000 + i), kLeo, false)->mom.SetSim(root->id);
    FamilyTreeWindow* tree = OpenTree(frame);
    ASSERT_NE(tree, nullptr);
    tree->SetSize(750, 640);
    PumpEvents();
    tree->SetKind(ChartKind::Descendants);
    tree->ShowSim(root->id);
    Switch(tree, FamilyTreeWindow::ID_COMPACT, true);
    EXPECT_EQ(tree->Options().style, ChartStyle::Compact);
    EXPECT_EQ(ReadConfigText(ConfigKey::TreeCompact), "1");
    EXPECT_EQ(tree->Layout().boxes[0].text, "Root");
    Switch(tree, FamilyTreeWindow::ID_COMPACT, false);
    EXPECT_EQ(tree->Layout().boxes[0].text, "Root Lee");
    // Far wider than the smallest zoom step allows to fit: Fit still shows all of it.
    ASSERT_GT(tree->Layout().width * kMinZoom, tree->Canvas()->GetClientSize().x);
    Tool(tree, FamilyTreeWindow::ID_ZOOM_FIT);
    EXPECT_LE(tree->Canvas()->ChartArea().x, tree->Canvas()->GetClientSize().x + 1);
    PaintNow(tree);
    // At normal size only what is in view is drawn.
    tree->SetZoom(1.0);
    PaintNow(tree);
    EXPECT_LT(tree->Canvas()->BoxesDrawn(), 40u);
    EXPECT_GT(tree->Canvas()->BoxesDrawn(), 0u);
    // Zoomed in, the overview shows in the corner; a click on its middle moves the view
    // to the chart's middle. Fitted, the chart needs no overview.
    const wxRect map = tree->Canvas()->MinimapRect();
    ASSERT_FALSE(map.IsEmpty());
    Click(tree, wxPoint(map.x + map.width / 2, map.y + map.height / 2));
    const wxSize client = tree->Canvas()->GetClientSize();
    const wxPoint middle = tree->Canvas()->CalcUnscrolledPosition(wxPoint(client.x / 2, client.y / 2));
    EXPECT_NEAR(middle.x, tree->Layout().width / 2, client.x / 4 + 20);
    EXPECT_EQ(tree->Tree().RootSimId(), root->id) << "a click on the overview chooses no Sim";
    PaintNow(tree);
    Tool(tree, FamilyTreeWindow::ID_ZOOM_FIT);
    EXPECT_TRUE(tree->Canvas()->MinimapRect().IsEmpty());
    tree->SetZoom(1.0);
    Switch(tree, FamilyTreeWindow::ID_MINIMAP, false);
    EXPECT_TRUE(tree->Canvas()->MinimapRect().IsEmpty());
    // Saved as PDF and as SVG with each box a <rect> and its name.
    std::string error;
    ASSERT_TRUE(tree->SavePicture(root_ / "chart.pdf", &error)) << error;
    std::ifstream pdf(root_ / "chart.pdf");
    std::string head(5, '\0');
    pdf.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    ASSERT_TRUE(tree->SavePicture(root_ / "chart.svg", &error)) << error;
    std::ifstream in(root_ / "chart.svg");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(">Descendant1399 Lee</text>"), std::string::npos);
    EXPECT_FALSE(tree->SavePicture(root_ / "chart.gif", &error));
    tree->Close(true);
}

}  // namespace

namespace {

TEST_F(TreeNavigationWindowTest, BackAndForwardPassOverSimsDeletedSinceTheyWereShown) {
    NestrelFrame& frame = BuildBoxed();
    Family3(frame.Registry());
    FamilyTreeWindow* tree = OpenTree(frame);
    ASSERT_NE(tree, nullptr);
    tree->ShowSim(gran->id);
    tree->ShowSim(mom->id);
    tree->ShowSim(kid->id);
    frame.Registry().RemoveSim(mom);
    mom = nullptr;
    tree->GoBack();
    EXPECT_EQ(tree->Tree().RootSimId(), gran->id);
    tree->GoForward();
    EXPECT_EQ(tree->Tree().RootSimId(), kid->id);
    EXPECT_FALSE(tree->History().CanGoForward());
    tree->Close(true);
}

}  // namespace
