/*
 * Builds the family tree frame and drives every change of its chart. The constructor makes the
 * toolbar, the kind and generations choices and the canvas, then binds tools, choices and
 * accelerator keys to the methods below. A change of root, kind, orientation, style or generations
 * updates kind_, orientation_, options_ or tree_, calls SyncTools so the controls agree, and lays
 * the chart out again into layout_ through LayOutChart. The canvas draws layout_ and hit-tests it
 * with zoom_ as the scale from chart units to pixels. Text is measured on a 1×1 memory DC with the
 * chart's font, through a MeasureCache, so layout needs no visible window. Saving and printing
 * pass the tree or layout_ to ChartPictures and ChartPrintout.
 */
#include "familytree/FamilyTreeWindow.h"

#include <algorithm>
#include <cmath>

#include <wx/bitmap.h>
#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textdlg.h>
#include <wx/print.h>
#include <wx/settings.h>
#include <wx/time.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/toolbar.h>

#include "base/FileIO.h"
#include "common/ArtProvider.h"
#include "common/FileNameAsker.h"
#include "common/MessageBox.h"
#include "common/ProgressWindow.h"
#include "common/ResBitmap.h"
#include "common/WxString.h"
#include "familytree/DcTreePainter.h"
#include "familytree/TreeCanvas.h"
#include "editing/EditSimDialog.h"
#include "familytree/ChartLayout.h"
#include "familytree/ChartPrintout.h"
#include "familytree/ChartPictures.h"
#include "familytree/ChartView.h"
#include "kinship/Kinship.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "moves/TransferDialog.h"
#include "base/Translate.h"

namespace {

// One toolbar entry. Label and tooltip are marked with N_ only, and are translated with
// wxGetTranslation when the tool is added.
struct TreeTool {
    int id;
    const char* image;  // BMP under res/
    const char* icon;   // the compiled-in picture used when the BMP cannot be read
    const char* label;
    const char* tooltip;
};

// The order of this table is the order on the toolbar. The constructor adds separators after Print
// Preview and after Find.
constexpr TreeTool kTreeTools[] = {
    {FamilyTreeWindow::ID_NEW_TREE, "newtree.bmp", "TREENEW", N_("Show new tree"), N_("Show new tree")},
    {FamilyTreeWindow::ID_CLOSE_TREE, "close.bmp", "TREECLOSE", N_("Close"), N_("Close family tree display")},
    {FamilyTreeWindow::ID_REFRESH_TREE, "refresh.bmp", "TREEREFRESH", N_("Refresh"), N_("Refresh display")},
    {FamilyTreeWindow::ID_SAVE_PICTURE, "savepicture.bmp", "TREESAVE", N_("Save picture"),
     N_("Save the chart as a PNG or SVG picture or a PDF document")},
    {FamilyTreeWindow::ID_PRINT, "print.bmp", "TREEPRINT", N_("Print..."), N_("Print the chart")},
    {FamilyTreeWindow::ID_PRINT_PREVIEW, "printpreview.bmp", "TREEPREVIEW", N_("Print Preview..."), 
     N_("Show the chart as it will be printed")},
    {FamilyTreeWindow::ID_ZOOM_IN, "zoomin.bmp", "TREEZOOMIN", N_("Zoom in"), N_("Zoom in (Ctrl++ or Ctrl+=)")},
    {FamilyTreeWindow::ID_ZOOM_OUT, "zoomout.bmp", "TREEZOOMOUT", N_("Zoom out"), N_("Zoom out (Ctrl+-)")},
    {FamilyTreeWindow::ID_ZOOM_FIT, "zoomfit.bmp", "TREEZOOMFIT", N_("Fit"), N_("Fit the whole chart in the window (Ctrl+0)")},
    {FamilyTreeWindow::ID_FIND, "find.bmp", "TREEFIND", N_("Find"), N_("Find a name in the chart (Ctrl+F)")},
    {FamilyTreeWindow::ID_BACK, "back.bmp", "TREEBACK", N_("Back"), N_("Back to the Sim shown before (Alt+Left)")},
    {FamilyTreeWindow::ID_FORWARD, "forward.bmp", "TREEFORWARD", N_("Forward"),
     N_("Forward to the Sim shown next (Alt+Right)")},
    {FamilyTreeWindow::ID_HOME, "home.bmp", "TREEHOME", N_("Home"),
     N_("The Sim selected in the main window (Alt+Home)")},
};

// Switches: drawn pressed while on.
constexpr TreeTool kTreeSwitches[] = {
    {FamilyTreeWindow::ID_SIDEWAYS, "sideways.bmp", "TREESIDEWAYS", N_("Sideways"), 
     N_("Draw the chart sideways, the first Sim at the left")},
    {FamilyTreeWindow::ID_DESCENDANTS, "descendants.bmp", "TREEDESCENDANTS", N_("Descendants"),
     N_("Show the Sim's descendants instead of its ancestors")},
    {FamilyTreeWindow::ID_COMPACT, "boxes.bmp", "TREEBOXES", N_("Names only"),
     N_("Show first names only instead of boxes with name, life stage and sign")},
    {FamilyTreeWindow::ID_MINIMAP, "minimap.bmp", "TREEMAP", N_("Overview"),
     N_("Show an overview of the whole chart while it does not fit the window")},
};

// The chart choice, in the order of ChartKind.
const char* const kKindNames[] = {N_("Ancestors"), N_("Descendants"), N_("Hourglass"), N_("Dynasty"), N_("Fan")};
// The generations choice: "All generations", then 1 ... this many.
constexpr int kMostGenerationsOffered = 30;

wxBitmap ToolPicture(const TreeTool& tool) {
    wxBitmap picture = LoadResBitmap(tool.image);
    if (picture.IsOk()) return picture;
    // The fallback is asked for at 24×24, the size the constructor sets for the toolbar's bitmaps.
    return IconResource(tool.icon, wxSize(24, 24));
}

}  // namespace

FamilyTreeWindow::FamilyTreeWindow(wxWindow* parent, SimRegistry& registry, TreeWindowContext context)
    : wxFrame(parent, wxID_ANY, _("Family Tree"), wxPoint(50, 50), wxSize(750, 640)),
      registry_(registry),
      context_(std::move(context)) {
    SetIcons(IconResourceBundle("NESTREL"));
    // The remembered look is applied before SyncTools and before the choices are filled, so the
    // controls open in agreement with it.
    if (context_.sideways) orientation_ = ChartOrientation::Sideways;
    wxToolBar* toolBar = CreateToolBar(wxTB_DEFAULT_STYLE, wxID_ANY, "toolbar");
    toolBar->SetToolBitmapSize(wxSize(24, 24));
    if (context_.compact) options_.style = ChartStyle::Compact;
    else options_.style = ChartStyle::Boxes;
    // The clamp keeps the value usable as an index into the generations choice, where index 0 is
    // "All generations" and index n means n generations. A remembered 45, for example, becomes 30.
    options_.generations = std::clamp(context_.generations, 0, kMostGenerationsOffered);
    for (const TreeTool& tool : kTreeTools) {
        toolBar->AddTool(tool.id, wxGetTranslation(tool.label), ToolPicture(tool), wxGetTranslation(tool.tooltip),
                         wxITEM_NORMAL);
        if (tool.id == ID_PRINT_PREVIEW || tool.id == ID_FIND) toolBar->AddSeparator();
    }
    toolBar->AddSeparator();
    for (const TreeTool& tool : kTreeSwitches)
        toolBar->AddTool(tool.id, wxGetTranslation(tool.label), ToolPicture(tool), wxGetTranslation(tool.tooltip),
                         wxITEM_CHECK);
    toolBar->Realize();
    CreateStatusBar(1);

    // The chart's kind and generations above the chart, where their texts have room.
    auto* bar = new wxPanel(this, wxID_ANY);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    wxArrayString kinds;
    for (const char* name : kKindNames) kinds.Add(wxGetTranslation(name));
    kindChoice_ = new wxChoice(bar, ID_CHART_KIND, wxDefaultPosition, wxDefaultSize, kinds);
    kindChoice_->SetToolTip(_("The kind of chart"));
    // Index 0 matches kind_'s starting value, Ancestors, because kKindNames follows the order of
    // ChartKind.
    kindChoice_->SetSelection(0);
    wxArrayString generations;
    generations.Add(_("All generations"));
    for (int n = 1; n <= kMostGenerationsOffered; ++n)
        generations.Add(wxString::Format(wxPLURAL("%d generation", "%d generations", n), n));
    generationsChoice_ = new wxChoice(bar, ID_GENERATIONS, wxDefaultPosition, wxDefaultSize, generations);
    generationsChoice_->SetToolTip(_("How many generations the chart shows"));
    // The selection is the generations count itself, since "All generations" sits at index 0 for
    // the value 0.
    generationsChoice_->SetSelection(options_.generations);
    row->Add(new wxStaticText(bar, wxID_ANY, _("Chart:")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    row->Add(kindChoice_, 0, wxALL, 4);
    row->AddSpacer(16);
    row->Add(new wxStaticText(bar, wxID_ANY, _("Generations:")), 0, wxALIGN_CENTER_VERTICAL);
    row->Add(generationsChoice_, 0, wxALL, 4);
    bar->SetSizer(row);

    // The tree is built, but no root is set here, so layout_ stays empty until a Sim is shown.
    tree_.Build(registry_);
    tree_.LinkParents();
    canvas_ = new TreeCanvas(this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(bar, 0, wxEXPAND);
    column->Add(canvas_, 1, wxEXPAND);
    SetSizer(column);
    // A bitmap must be selected into the memory DC before it can measure text, and the font set
    // here is the one the painter measures with. measureCache_ is built on *measure_; the header
    // declares measure_ before it, so measure_ is destroyed after it.
    measureDc_.SelectObject(measureBitmap_);
    measureDc_.SetFont(FamilyTreeFont());
    measure_ = std::make_unique<DcTreePainter>(measureDc_);
    measureCache_ = std::make_unique<MeasureCache>(*measure_);
    // SyncTools reads canvas_ and both choices, so it can only run once they exist.
    SyncTools();

    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowNewTree(); }, ID_NEW_TREE);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(true); }, ID_CLOSE_TREE);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Rebuild(); }, ID_REFRESH_TREE);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SavePictureAsked(); }, ID_SAVE_PICTURE);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ZoomIn(); }, ID_ZOOM_IN);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ZoomOut(); }, ID_ZOOM_OUT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ZoomToFit(); }, ID_ZOOM_FIT);
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        // For a check tool, IsChecked gives the state after the click.
        SetOrientation(event.IsChecked() ? ChartOrientation::Sideways : ChartOrientation::Upright);
    }, ID_SIDEWAYS);
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        // The Descendants switch is pressed only while kind_ is Descendants, so unpressing it
        // always goes back to Ancestors.
        SetKind(event.IsChecked() ? ChartKind::Descendants : ChartKind::Ancestors);
    }, ID_DESCENDANTS);
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) { SetCompact(event.IsChecked()); }, ID_COMPACT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { FindAsked(); }, ID_FIND);
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) { canvas_->ShowMinimap(event.IsChecked()); }, ID_MINIMAP);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { GoBack(); }, ID_BACK);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { GoForward(); }, ID_FORWARD);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { GoHome(); }, ID_HOME);
    kindChoice_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
        // The index becomes a ChartKind directly, which depends on kKindNames following
        // ChartKind's order. A negative selection means none and is ignored.
        if (event.GetSelection() >= 0) SetKind(static_cast<ChartKind>(event.GetSelection()));
    });
    generationsChoice_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
        if (event.GetSelection() >= 0) SetGenerations(event.GetSelection());
    });
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { PrintAsked(false); }, ID_PRINT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { PrintAsked(true); }, ID_PRINT_PREVIEW);

    // Ctrl with plus (also on the keypad, and "=" with or without the Shift that plus
    // needs on many layouts), minus and 0; Escape closes the window like a dialog.
    wxAcceleratorEntry keys[] = {
        {wxACCEL_CTRL, '+', ID_ZOOM_IN},       {wxACCEL_CTRL, '=', ID_ZOOM_IN},
        {wxACCEL_CTRL | wxACCEL_SHIFT, '+', ID_ZOOM_IN}, {wxACCEL_CTRL | wxACCEL_SHIFT, '=', ID_ZOOM_IN},
        {wxACCEL_NORMAL, WXK_ESCAPE, ID_CLOSE_TREE},
        {wxACCEL_CTRL, WXK_NUMPAD_ADD, ID_ZOOM_IN}, {wxACCEL_CTRL, '-', ID_ZOOM_OUT},
        {wxACCEL_CTRL, WXK_NUMPAD_SUBTRACT, ID_ZOOM_OUT}, {wxACCEL_CTRL, '0', ID_ZOOM_FIT},
        {wxACCEL_CTRL, WXK_NUMPAD0, ID_ZOOM_FIT},
        {wxACCEL_CTRL, 'F', ID_FIND},          {wxACCEL_ALT, WXK_LEFT, ID_BACK},
        {wxACCEL_ALT, WXK_RIGHT, ID_FORWARD},  {wxACCEL_ALT, WXK_HOME, ID_HOME},
    };
    // Escape sends ID_CLOSE_TREE, the same command as the Close tool.
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));
}

void FamilyTreeWindow::PrepareDC(wxDC& dc) {
    dc.SetLogicalOrigin(0, 0);
    dc.SetAxisOrientation(true, false);
    // The zoom is applied as the DC's user scale, so drawing code can work in chart units.
    dc.SetUserScale(zoom_, zoom_);
    dc.SetMapMode(wxMM_TEXT);
}

void FamilyTreeWindow::SyncTools() {
    wxToolBar* toolBar = GetToolBar();
    toolBar->ToggleTool(ID_SIDEWAYS, orientation_ == ChartOrientation::Sideways);
    toolBar->ToggleTool(ID_DESCENDANTS, kind_ == ChartKind::Descendants);
    toolBar->ToggleTool(ID_COMPACT, options_.style == ChartStyle::Compact);
    toolBar->ToggleTool(ID_MINIMAP, canvas_->MinimapOn());
    // Dynasty and fan charts have one direction of their own.
    toolBar->EnableTool(ID_SIDEWAYS, kind_ != ChartKind::Dynasty && kind_ != ChartKind::Fan);
    toolBar->EnableTool(ID_BACK, history_.CanGoBack());
    toolBar->EnableTool(ID_FORWARD, history_.CanGoForward());
    // Each choice is set only when it differs from the state, so a choice the user just changed is
    // not set again.
    if (kindChoice_->GetSelection() != static_cast<int>(kind_)) kindChoice_->SetSelection(static_cast<int>(kind_));
    if (generationsChoice_->GetSelection() != options_.generations) generationsChoice_->SetSelection(options_.generations);
}

void FamilyTreeWindow::Relayout() {
    layout_ = LayOutChart(tree_, registry_, *measureCache_, kind_, orientation_, options_);
    // The stamp tells the canvas that the overview must be drawn again.
    ++layoutStamp_;
    // The title names the Sim the chart is about, so that several open trees can be
    // told apart in the window list.
    const Sim* root = tree_.SimOf(registry_, tree_.RootIndex());
    SetTitle(root != nullptr ? wxString::Format(_("Family Tree - %s"), ToWx(root->ShownFullName())) : _("Family Tree"));
    // FitToChart sizes the canvas to the new layout at the current zoom.
    canvas_->FitToChart();
}

void FamilyTreeWindow::ShowFreshChart() {
    Relayout();
    const wxSize client = canvas_->GetClientSize();
    // The opening zoom needs the new layout's size, so it is worked out after Relayout. FitToChart
    // then runs again because Relayout sized the canvas with the old zoom.
    zoom_ = OpeningZoom(layout_.width, layout_.height, client.x, client.y);
    canvas_->FitToChart();
    canvas_->ScrollToBox(layout_.rootBox);
    canvas_->Refresh(true);
}

void FamilyTreeWindow::SetZoom(double zoom) {
    zoom = std::clamp(zoom, kSmallestFitZoom, kMaxZoom);
    if (zoom == zoom_) return;
    // The chart point in the middle of the view stays there.
    const wxSize client = canvas_->GetClientSize();
    const wxPoint middle = canvas_->CalcUnscrolledPosition(wxPoint(client.x / 2, client.y / 2));
    // The middle is turned into chart units with the old zoom before zoom_ changes. For example, a
    // middle at pixel 600 under zoom 2 is chart point 300; at zoom 1 the view is scrolled to
    // centre on 300.
    const double cx = middle.x / zoom_, cy = middle.y / zoom_;
    zoom_ = zoom;
    canvas_->FitToChart();
    canvas_->ScrollToPoint(wxPoint(static_cast<int>(cx * zoom_), static_cast<int>(cy * zoom_)));
    canvas_->Refresh(true);
}

// The :: prefix calls the free step function; without it the call would recurse into this member.
void FamilyTreeWindow::ZoomIn() { SetZoom(::ZoomIn(zoom_)); }

void FamilyTreeWindow::ZoomOut() {
    // Below the smallest step (after "Fit" of a huge chart) zooming out stays put.
    const double smaller = ::ZoomOut(zoom_);
    // ZoomOut's result is compared with zoom_ because the step function may not go lower than the
    // current zoom.
    if (smaller < zoom_) SetZoom(smaller);
}

void FamilyTreeWindow::ZoomToFit() {
    const wxSize client = canvas_->GetClientSize();
    // SetZoom clamps this to kSmallestFitZoom, so a very large chart may still not fit completely.
    SetZoom(WholeChartZoom(layout_.width, layout_.height, client.x, client.y));
}

void FamilyTreeWindow::SetKind(ChartKind kind) {
    kind_ = kind;
    // SyncTools runs first so that the Sideways tool is disabled before a dynasty or fan chart
    // appears. The kind, unlike the orientation and style, is not reported to context_.
    SyncTools();
    ShowFreshChart();
}

void FamilyTreeWindow::LookChanged() {
    // lookChanged is optional; both values are always sent together.
    if (context_.lookChanged) context_.lookChanged(options_.style == ChartStyle::Compact, options_.generations);
}

void FamilyTreeWindow::SetCompact(bool compact) {
    options_.style = compact ? ChartStyle::Compact : ChartStyle::Boxes;
    SyncTools();
    LookChanged();
    ShowFreshChart();
}

void FamilyTreeWindow::SetGenerations(int generations) {
    options_.generations = std::clamp(generations, 0, kMostGenerationsOffered);
    // A new limit starts from no folded or opened branches.
    options_.toggled.clear();
    SyncTools();
    LookChanged();
    ShowFreshChart();
}

void FamilyTreeWindow::RelayoutKeepingView(int32_t keepSim) {
    // The box the change was made at stays where it is in the window.
    const int before = BoxOfSim(layout_, keepSim);
    // screen is where the box's corner sits in the window before the relayout.
    wxPoint screen;
    if (before >= 0) {
        const ChartBox& box = layout_.boxes[static_cast<size_t>(before)];
        screen = canvas_->CalcScrolledPosition(wxPoint(static_cast<int>(box.x * zoom_), static_cast<int>(box.y * zoom_)));
    }
    Relayout();
    const int after = BoxOfSim(layout_, keepSim);
    if (before >= 0 && after >= 0) {
        const ChartBox& box = layout_.boxes[static_cast<size_t>(after)];
        const wxSize client = canvas_->GetClientSize();
        const wxPoint now(static_cast<int>(box.x * zoom_), static_cast<int>(box.y * zoom_));
        // The point passed is the one the view centres on, as in SetZoom, so half the client size
        // is added. For example, a box at window (100, 200) that moves to chart (400, 200) at zoom
        // 1 in an 800×600 view gives (700, 300). The view's left edge is then at 300, and the box
        // shows again at 100.
        canvas_->ScrollToPoint(now - screen + wxPoint(client.x / 2, client.y / 2));
    }
    // When the Sim has no box before or after, only the redraw happens.
    canvas_->Refresh(true);
}

void FamilyTreeWindow::ToggleBranch(int32_t simId) {
    if (simId == -1) return;
    // erase returns 0 when the Sim was not in the set, and the Sim is inserted then; so each call
    // flips the Sim's state.
    if (!options_.toggled.erase(simId)) options_.toggled.insert(simId);
    RelayoutKeepingView(simId);
}

void FamilyTreeWindow::SetOrientation(ChartOrientation orientation) {
    orientation_ = orientation;
    SyncTools();
    if (context_.sidewaysChanged) context_.sidewaysChanged(orientation == ChartOrientation::Sideways);
    ShowFreshChart();
}

void FamilyTreeWindow::ShowNewTree() {
    // Yes shows the deepest Sim and skips the picker.
    if (AskYesNoQuestion(_("Show the Sim with the longest line of ancestors?"), wxGetTranslation(Caption::Question), this)) {
        ShowDeepest();
        return;
    }
    TransferDialog dlg(this, registry_, std::string());
    dlg.SetTitle(_("Pick A Sim"));
    dlg.SetPrompt(_("Pick a sim to start with:"));
    dlg.UseSimMode();
    // Cancel leaves the chart as it is.
    if (dlg.ShowModal() != wxID_OK) return;
    ShowSim(dlg.ChosenSimId());
}

void FamilyTreeWindow::ShowDeepest() { ShowSim(tree_.FindDeepestSim(registry_)); }

void FamilyTreeWindow::ShowSim(int32_t simId) {
    const int32_t before = tree_.RootSimId();
    tree_.SetRoot(simId);
    // SetRoot keeps the old root for an id without a node, and this test catches that case. For
    // example, with root 7, ShowSim(9) with no node for 9 returns here. ShowSim(7) goes on to show
    // the chart again.
    if (tree_.RootSimId() == before && before != simId) return;
    if (!walkingHistory_) history_.Visit(tree_.RootSimId());
    selectedSim_ = tree_.RootSimId();
    SyncTools();
    ShowFreshChart();
    ShowStatus(selectedSim_);
}

void FamilyTreeWindow::Rebuild() {
    // A forgotten window's neighborhood is being replaced, so the tree must not be rebuilt from
    // it.
    if (forgotten_) return;
    const int32_t root = tree_.RootSimId();
    tree_.Build(registry_);
    tree_.LinkParents();
    // The old root is set again only while its Sim exists. Zoom and scroll are kept, unlike in
    // ShowFreshChart.
    if (root != -1 && registry_.FindSim(root) != nullptr) tree_.SetRoot(root);
    Relayout();
    canvas_->Refresh(true);
}

int32_t FamilyTreeWindow::SimAt(const wxPoint& canvasPoint) const {
    const wxPoint logical = canvas_->CalcUnscrolledPosition(canvasPoint) - canvas_->ChartOffset();
    // The point is made chart-relative and divided by the zoom. floor rounds negatives down, so
    // -0.5 becomes -1, not 0, and a point just left of or above the chart does not hit the first
    // column or row.
    const int box = ChartBoxAt(layout_, static_cast<int>(std::floor(logical.x / zoom_)),
                               static_cast<int>(std::floor(logical.y / zoom_)));
    if (box < 0) return -1;
    const int32_t id = layout_.boxes[static_cast<size_t>(box)].simId;
    // Typed-in parents and Sims deleted since the layout was made give -1.
    return id != -1 && registry_.FindSim(id) != nullptr ? id : -1;
}

void FamilyTreeWindow::ClickAt(const wxPoint& canvasPoint) {
    // A branch's marker folds or shows the branch.
    const wxPoint logical = canvas_->CalcUnscrolledPosition(canvasPoint) - canvas_->ChartOffset();
    const int marker = ChartMarkerAt(layout_, static_cast<int>(std::floor(logical.x / zoom_)),
                                     static_cast<int>(std::floor(logical.y / zoom_)));
    // Markers are tested first, so a click on one never changes the root.
    if (marker >= 0) {
        ToggleBranch(layout_.markers[static_cast<size_t>(marker)].simId);
        return;
    }
    // The second click of a double click belongs to the double click: the chart has
    // already changed under it.
    const long long now = wxGetLocalTimeMillis().GetValue();
    int interval = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    if (interval <= 0) interval = 500;
    // A click within the system's double-click time after a click on a Sim is ignored. For
    // example, with 500 ms, a click at 1000 on Sim 5 and one at 1300 leave only the first. A click
    // on empty space (clickedSim_ -1) blocks nothing. A metric of zero or less is treated as 500.
    if (clickedSim_ != -1 && now - clickedAt_ < interval) return;
    const int32_t id = SimAt(canvasPoint);
    clickedSim_ = id;
    clickedAt_ = now;
    // A click on the root only selects it.
    if (id != -1 && id != tree_.RootSimId()) ShowSim(id);
    else if (id != -1) SelectSim(id);
}

void FamilyTreeWindow::DoubleClickAt(const wxPoint& canvasPoint) {
    // The first click made the Sim the root, so the name is elsewhere by now. The
    // button's release that follows is still part of this double click.
    const int32_t id = clickedSim_ != -1 ? clickedSim_ : SimAt(canvasPoint);
    clickedSim_ = id;
    clickedAt_ = wxGetLocalTimeMillis().GetValue();
    if (id != -1) EditSim(id);
}

void FamilyTreeWindow::EditSim(int32_t simId) {
    Sim* sim = registry_.FindSim(simId);
    if (sim == nullptr) return;
    bool changed = false;
    {
        // The block closes the history step before simEdited and the relayout run.
        HistoryStep step(context_.history, ToStd(wxString::Format(_("Edit Sim %s"), ToWx(sim->ShownFullName()))));
        registry_.Touch(sim);
        EditSimDialog dlg(this, registry_, context_.careers, sim);
        // OK writes the edit in one go; Cancel writes nothing.
        changed = dlg.ShowModal() == wxID_OK;
        // The edit counts as changed when either the dialog returned OK or the step reports
        // something was recorded.
        changed = step.Finish() || changed;
    }
    if (changed && context_.simEdited) context_.simEdited();
    // The chart is laid out again even without a change, so that names show as they are now.
    Relayout();
    canvas_->Refresh(true);
}

void FamilyTreeWindow::SavePictureAsked() {
    if (tree_.RootSimId() == -1 || tree_.SimOf(registry_, tree_.RootIndex()) == nullptr) {
        ShowNotice(_("Please choose a Sim with \"Show new tree\" first."), wxGetTranslation(Caption::Message), this);
        return;
    }
    FileNameRequest request;
    request.parent = this;
    request.message = _("Save the chart as");
    request.extension = "png";
    request.wildcard = _("PNG pictures (*.png)|*.png|SVG pictures (*.svg)|*.svg|PDF documents (*.pdf)|*.pdf");
    request.forSaving = true;
    std::string path = ToStd(AskFileName(request));
    if (path.empty()) return;
    // A name with no ending gets .png. Otherwise the ending picks the format.
    if (!wxFileName(ToWx(path)).HasExt()) path += ".png";
    std::string error;
    if (!SavePicture(path, &error))
        ShowMessageBox(wxString::Format(_("The picture could not be saved to %s: %s"), ToWx(path), ToWx(error)),
                       wxGetTranslation(Caption::Error), wxOK | wxICON_ERROR, this);
}

void FamilyTreeWindow::PrintAsked(bool preview) {
    if (layout_.Empty()) {
        ShowNotice(_("Please choose a Sim with \"Show new tree\" first."), wxGetTranslation(Caption::Message), this);
        return;
    }
    const wxString choices[] = {_("Fit the chart to one page"),
                                _("Spread the chart over pages at its normal size, as a poster")};
    wxSingleChoiceDialog ask(this, _("How should the chart be printed?"), preview ? _("Print Preview") : _("Print"),
                             static_cast<int>(std::size(choices)), choices);
    // The last choice is offered first.
    ask.SetSelection(printFit_ ? 0 : 1);
    if (ask.ShowModal() != wxID_OK) return;
    printFit_ = ask.GetSelection() == 0;
    if (preview) {
        if (PrintPreview(printFit_) == nullptr)
            ShowMessageBox(_("The print preview could not be shown: is a printer set up?"),
                           wxGetTranslation(Caption::Error), wxOK | wxICON_ERROR, this);
        return;
    }
    wxPrintDialogData data;
    wxPrinter printer(&data);
    ChartPrintout printout(layout_, printFit_, PrintTitle());
    // Only wxPRINTER_ERROR gets a message; a print the user cancelled ends silently.
    if (!printer.Print(this, &printout, true) && wxPrinter::GetLastError() == wxPRINTER_ERROR)
        ShowMessageBox(_("The chart could not be printed."), wxGetTranslation(Caption::Error), wxOK | wxICON_ERROR,
                       this);
}

wxPrintPreview* FamilyTreeWindow::PrintPreview(bool fitToPage) {
    if (layout_.Empty()) return nullptr;
    const wxString title = PrintTitle();
    // wxPrintPreview takes two printouts, one to show and one to print from the preview, and owns
    // both, so deleting the preview frees them.
    auto* preview = new wxPrintPreview(new ChartPrintout(layout_, fitToPage, title),
                                       new ChartPrintout(layout_, fitToPage, title));
    if (!preview->IsOk()) {
        delete preview;
        return nullptr;
    }
    // The preview frame takes the preview over. The pointer returned is for the caller's use only.
    auto* frame = new wxPreviewFrame(preview, this, _("Print Preview"), wxPoint(80, 80), wxSize(800, 700));
    frame->Initialize();
    frame->Show();
    return preview;
}

wxString FamilyTreeWindow::PrintTitle() const {
    const Sim* root = tree_.SimOf(registry_, tree_.RootIndex());
    const wxString name = root != nullptr ? ToWx(root->ShownFullName()) : wxString();
    // kKindNames is indexed by kind_, which relies on the table following ChartKind's order.
    return wxString::Format(_("%s of %s"), wxGetTranslation(kKindNames[static_cast<int>(kind_)]), name);
}

bool FamilyTreeWindow::SavePicture(const std::string& path, std::string* error) {
    if (tree_.SimOf(registry_, tree_.RootIndex()) == nullptr) {
        if (error) *error = ToStd(_("there is no chart to save"));
        return false;
    }
    // The picture is laid out from the tree and options rather than copied from layout_.
    ChartPictureRequest request{tree_, registry_, kind_, orientation_, options_, PrintTitle()};
    return SaveChartPicture(this, request, path, error);
}
