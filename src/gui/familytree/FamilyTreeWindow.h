#pragma once
#include <functional>
#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "familytree/ChartLayout.h"
#include "familytree/ChartNavigation.h"
#include "familytree/DcTreePainter.h"
#include "familytree/FamilyTree.h"
#include "history/NeighborhoodHistory.h"

class CareerList;
class SimRegistry;
class TreeCanvas;
class wxChoice;
class wxPrintPreview;

/// What a family tree window needs of the program besides the neighborhood.
struct TreeWindowContext {
    /// The career table the Edit Sim dialog shows (may be null).
    const CareerList* careers = nullptr;
    /// The remembered orientation the window opens with.
    bool sideways = false;
    /// Called when the user turns the chart, to remember the orientation.
    std::function<void(bool sideways)> sidewaysChanged;
    /// The remembered style (names only when compact) and generations limit (0: all).
    bool compact = false;
    int generations = 0;
    /// Called when the user changes the style or the generations limit.
    std::function<void(bool compact, int generations)> lookChanged;
    /// The Sim selected in the main window ("Home"), or -1.
    std::function<int32_t()> selectedSim;
    /// Called after the Edit Sim dialog opened from the chart changed a Sim.
    std::function<void()> simEdited;
    /// The neighborhood's undo history: an edit made from the chart is one step of it.
    NeighborhoodHistory* history = nullptr;
};

/// "Family Tree": a window of its own showing a chart of one Sim (ancestors,
/// descendants, hourglass, dynasty or fan) in framed boxes or names only, laid out
/// tidily, with tools to choose the Sim, close, rebuild, save the chart as a picture or
/// PDF, zoom, turn the chart sideways, limit the generations, go back and forward
/// through the Sims shown, find a name and print. Clicking a name makes its Sim the
/// root; clicking a branch's marker folds it away or shows it; double-clicking opens the
/// Edit Sim dialog. The arrow keys move the selection between parent, child and
/// partner, Enter makes the selected Sim the root; the status bar tells what the Sim
/// under the mouse (or selected) is to the root. The tree's nodes name Sims by id, so
/// Sims deleted meanwhile are simply not drawn.
class FamilyTreeWindow : public wxFrame {
public:
    enum ToolId {
        ID_NEW_TREE = 1,
        ID_CLOSE_TREE = 2,
        ID_REFRESH_TREE = 3,
        ID_SAVE_PICTURE = 4,
        ID_ZOOM_IN = 5,
        ID_ZOOM_OUT = 6,
        ID_ZOOM_FIT = 7,
        ID_SIDEWAYS = 8,
        ID_DESCENDANTS = 9,
        ID_PRINT = 10,
        ID_PRINT_PREVIEW = 11,
        ID_COMPACT = 12,
        ID_FIND = 13,
        ID_BACK = 14,
        ID_FORWARD = 15,
        ID_HOME = 16,
        ID_CHART_KIND = 17,
        ID_GENERATIONS = 18,
        ID_MINIMAP = 19,
    };

    FamilyTreeWindow(wxWindow* parent, SimRegistry& registry, TreeWindowContext context = {});

    /// Applies the window's device-context set-up: origin (0, 0), normal axes, text
    /// mapping, and the zoom as the user scale.
    void PrepareDC(wxDC& dc) override;

    const FamilyTree& Tree() const { return tree_; }
    const SimRegistry& Registry() const { return registry_; }
    TreeCanvas* Canvas() const { return canvas_; }
    /// The chart as last laid out (at every paint, so that changed names show).
    const ChartLayout& Layout() const { return layout_; }
    /// Changes whenever the chart is laid out again (the overview is drawn once for each).
    int LayoutStamp() const { return layoutStamp_; }
    /// Lays the chart out again from the neighborhood and sizes the canvas to it.
    void Relayout();

    double Zoom() const { return zoom_; }
    /// Sets the scale, keeping the middle of the view where it was.
    void SetZoom(double zoom);
    void ZoomIn();
    void ZoomOut();
    /// The largest scale, up to normal size, at which the whole chart is in view.
    void ZoomToFit();

    ChartKind Kind() const { return kind_; }
    /// Shows another kind of chart (as the chart choice does).
    void SetKind(ChartKind kind);
    wxChoice* KindChoice() const { return kindChoice_; }
    wxChoice* GenerationsChoice() const { return generationsChoice_; }
    const ChartOptions& Options() const { return options_; }
    /// Names only (compact) or framed boxes; remembered.
    void SetCompact(bool compact);
    /// How many generations are shown (0: all); remembered.
    void SetGenerations(int generations);
    /// Folds a Sim's branch away, or shows it when folded or beyond the limit.
    void ToggleBranch(int32_t simId);

    /// The Sim selected with the keyboard (or the last one clicked), or -1.
    int32_t SelectedSim() const { return selectedSim_; }
    void SelectSim(int32_t simId);
    /// An arrow key: the selection moves to the parent, child or partner that way.
    void MoveSelection(ChartDirection direction);
    /// Enter: the selected Sim becomes the root.
    void RootSelected();
    /// Back and Forward through the roots shown; Home: the Sim selected in the main
    /// window.
    void GoBack();
    void GoForward();
    void GoHome();
    const RootHistory& History() const { return history_; }
    /// Ctrl+F: asks for a name and selects the next box that holds it.
    void FindAsked();
    /// Selects the next box holding `text` and scrolls to it; false when none does.
    bool FindName(const std::string& text);
    /// What a Sim is to the root, for the status bar: "Gran Lee: grandmother".
    std::string RelationText(int32_t simId) const;
    /// The mouse is over a point of the canvas (not dragging): the status bar says what
    /// the Sim there is to the root.
    void HoverAt(const wxPoint& canvasPoint);
    /// A key pressed on the canvas; false when it is not the chart's.
    bool KeyDown(int keyCode, bool alt, bool control);
    ChartOrientation Orientation() const { return orientation_; }
    /// Turns the chart and has the choice remembered.
    void SetOrientation(ChartOrientation orientation);

    /// "Show new tree": the Sim with the longest line of ancestors, or a Sim the user picks.
    void ShowNewTree();
    /// The chart of the Sim whose family reaches furthest back (unchanged when no Sim
    /// has a parent recorded).
    void ShowDeepest();
    /// The chart of this Sim (nothing happens for an id without a node).
    void ShowSim(int32_t simId);
    /// "Refresh display": builds the tree again from the neighborhood, so that Sims and
    /// parent links added since show, keeping the root while its Sim exists.
    void Rebuild();
    /// A click on the chart at a point of the canvas: a Sim's name becomes the root.
    void ClickAt(const wxPoint& canvasPoint);
    /// A double click: the Edit Sim dialog for the Sim clicked.
    void DoubleClickAt(const wxPoint& canvasPoint);
    /// The Sim whose name is at a point of the canvas, or -1.
    int32_t SimAt(const wxPoint& canvasPoint) const;
    /// Opens the Edit Sim dialog on a Sim of the chart.
    void EditSim(int32_t simId);

    /// "Save picture": asks for a file name and writes the chart there.
    void SavePictureAsked();
    /// Writes the chart of the current root to `path`: SVG, PDF or PNG by its ending.
    /// False with a reason in `error` when it cannot.
    bool SavePicture(const std::string& path, std::string* error);

    /// "Print..." and "Print Preview...": ask whether to fit the chart to one page or
    /// spread it over pages, then print or preview.
    void PrintAsked(bool preview);
    /// Opens the print preview in a window of its own; null when there is nothing to
    /// print or the preview cannot be made.
    wxPrintPreview* PrintPreview(bool fitToPage);

    /// Forgets every node, for a neighborhood about to be replaced; the window is on
    /// its way out and is not built again.
    void Forget() {
        tree_.Clear();
        layout_ = ChartLayout();
        forgotten_ = true;
    }

private:
    bool forgotten_ = false;
    /// Lays out a new chart (new root, kind or orientation), opens it at a readable
    /// scale and shows the root.
    void ShowFreshChart();
    void SyncTools();
    /// Shows a root without noting it in the history (Back and Forward).
    void ShowRoot(int32_t simId);
    void ShowStatus(int32_t simId);
    /// Lays out again with the same root, keeping the point of the chart under the
    /// view's middle where it was (folding and the generations limit).
    void RelayoutKeepingView(int32_t keepSim);
    void LookChanged();
    /// The printout's title: the kind of chart and whose it is.
    wxString PrintTitle() const;

    SimRegistry& registry_;
    TreeWindowContext context_;
    FamilyTree tree_;
    ChartLayout layout_;
    int layoutStamp_ = 0;
    ChartKind kind_ = ChartKind::Ancestors;
    ChartOrientation orientation_ = ChartOrientation::Upright;
    ChartOptions options_;
    RootHistory history_;
    int32_t selectedSim_ = -1;
    bool walkingHistory_ = false;
    wxString lastFind_;
    wxChoice* kindChoice_ = nullptr;
    wxChoice* generationsChoice_ = nullptr;
    double zoom_ = 1.0;
    bool printFit_ = true;
    int32_t clickedSim_ = -1;
    long long clickedAt_ = 0;
    TreeCanvas* canvas_ = nullptr;
    wxBitmap measureBitmap_{1, 1};
    wxMemoryDC measureDc_;
    std::unique_ptr<DcTreePainter> measure_;
    std::unique_ptr<MeasureCache> measureCache_;
};
