/*
 * Shows how the neighborhood is made up in a floating frame, one scrollable bar chart per notebook
 * tab. The constructor computes the statistics from the registry and creates one BarChartCanvas
 * per chart, so the number of tabs is fixed at that point. Fill and Recount then only hand each
 * existing canvas its chart by index and rewrite the overview line. Each canvas measures and lays
 * out its chart once, and paints that cached layout. Saving lays the chart out again for the
 * target (SVG measured by the SVG painter, PNG by a memory DC in the window font) and writes the
 * bytes through WriteFileAtomically.
 */
#include "reports/StatisticsWindow.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "base/FileIO.h"
#include "common/FileNameAsker.h"
#include "common/MessageBox.h"
#include "common/WxString.h"
#include "reports/DcBarPainter.h"
#include "stats/BarChart.h"
#include "stats/SvgBarPainter.h"

namespace {

/// One chart on the screen, scrolled when it is larger than its tab. It shows each
/// bar's label and count also as a tool tip where the pointer rests.
class BarChartCanvas : public wxScrolledWindow {
public:
    // The paint background style is what wxAutoBufferedPaintDC in OnPaint needs. Relayout runs
    // here so that the virtual size is known before the first paint.
    BarChartCanvas(wxWindow* parent, StatChart chart) : wxScrolledWindow(parent, wxID_ANY), chart_(std::move(chart)) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetScrollRate(10, 10);
        Bind(wxEVT_PAINT, &BarChartCanvas::OnPaint, this);
        Bind(wxEVT_MOTION, &BarChartCanvas::OnMotion, this);
        Relayout();
    }
    // The layout is rebuilt before Refresh, so the next paint draws the new chart and never the
    // old layout.
    void SetChart(StatChart chart) {
        chart_ = std::move(chart);
        Relayout();
        Refresh();
    }

private:
    // Measures in the window font, the same font PrepareBarChartDC gives the paint DC, so the
    // texts are laid out at the widths they are drawn at. A virtual size equal to the layout size
    // makes scroll bars appear only when the chart is larger than its tab.
    void Relayout() {
        wxClientDC dc(this);
        dc.SetFont(GetFont());
        DcBarPainter measure(dc);
        layout_ = LayOutBarChart(chart_, measure);
        SetVirtualSize(layout_.width, layout_.height);
    }
    // DoPrepareDC shifts the origin by the scroll position, so the layout can be drawn in its own
    // unscrolled coordinates.
    void OnPaint(wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(this);
        DoPrepareDC(dc);
        PrepareBarChartDC(dc, GetFont());
        DcBarPainter painter(dc);
        DrawBarChart(layout_, painter);
    }
    // The pointer is turned into unscrolled coordinates, and the Label texts are counted, so that
    // the nth label is paired with the nth bar. For example, y 45 over a label at y 40 with height
    // 16 (40 <= 45 < 56) picks that bar. The tip is empty when no label is under the pointer. It
    // is set only when it changes, and Skip lets other handlers see the motion.
    void OnMotion(wxMouseEvent& event) {
        const wxPoint at = CalcUnscrolledPosition(event.GetPosition());
        wxString tip;
        size_t row = 0;
        for (const BarChartText& text : layout_.texts) {
            if (text.role != BarChartText::Role::Label) continue;
            if (at.y >= text.y && at.y < text.y + text.height && row < chart_.bars.size()) {
                const StatBar& bar = chart_.bars[row];
                tip = ToWx(bar.label) + ": " + ToWx(BarValueText(bar.count, chart_.total));
                break;
            }
            ++row;
        }
        if (tip != shownTip_) {
            shownTip_ = tip;
            SetToolTip(tip);
        }
        event.Skip();
    }

    StatChart chart_;
    BarChartLayout layout_;
    wxString shownTip_;
};

}  // namespace

StatisticsWindow::StatisticsWindow(wxWindow* parent, const SimRegistry& registry)
    : wxFrame(parent, wxID_ANY, _("Statistics"), wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT),
      registry_(registry) {
    auto* panel = new wxPanel(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    overview_ = new wxStaticText(panel, wxID_ANY, wxEmptyString);
    sizer->Add(overview_, 0, wxALL | wxEXPAND, 10);
    book_ = new wxNotebook(panel, wxID_ANY);
    sizer->Add(book_, 1, wxLEFT | wxRIGHT | wxEXPAND, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(panel, ID_SAVE_PICTURE, _("Save &picture...")), 0, wxRIGHT, 10);
    auto* close = new wxButton(panel, ID_CLOSE_WINDOW, _("&Close"));
    buttons->Add(close);
    sizer->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 10);
    panel->SetSizer(sizer);
    close->SetDefault();

    // The statistics must exist before the loop, because it creates exactly one canvas per chart.
    stats_ = ComputeNeighborhoodStats(registry_);
    for (const StatChart& chart : stats_.charts) {
        auto* canvas = new BarChartCanvas(book_, chart);
        canvases_.push_back(canvas);
        book_->AddPage(canvas, ToWx(chart.title));
    }
    // The canvases already hold their charts; Fill adds the overview line and sets each chart
    // again.
    Fill();

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SavePictureAsked(); }, ID_SAVE_PICTURE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, ID_CLOSE_WINDOW);
    // Escape closes, as it closes every dialog, wherever the focus is in the window.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
            Close();
        else
            event.Skip();
    });

    // Room for the widest chart without scrolling, within the screen.
    wxSize wanted = panel->GetBestSize();
    // IncTo raises each side to at least 640 x 520 DIPs separately; a best size of 500 x 700
    // becomes 640 x 700.
    wanted.IncTo(wxSize(FromDIP(640), FromDIP(520)));
    SetClientSize(wanted);
    SetMinClientSize(wxSize(FromDIP(360), FromDIP(300)));
}

wxString StatisticsWindow::OverviewText() const {
    return wxString::Format(_("Families: %zu    Homeless families: %zu    Sims in families: %zu    "
                              "Sims in homeless families: %zu"),
                            stats_.families, stats_.homelessFamilies, stats_.sims, stats_.homelessSims);
}

// Canvases and charts are paired by index, stopping at the shorter list. Charts beyond the tabs
// made in the constructor are not shown.
void StatisticsWindow::Fill() {
    overview_->SetLabel(OverviewText());
    for (size_t i = 0; i < canvases_.size() && i < stats_.charts.size(); ++i)
        static_cast<BarChartCanvas*>(canvases_[i])->SetChart(stats_.charts[i]);
}

// The pages are kept and not recreated, so the selected tab stays as it is.
void StatisticsWindow::Recount() {
    stats_ = ComputeNeighborhoodStats(registry_);
    Fill();
}

int StatisticsWindow::ShownChart() const { return book_->GetSelection(); }

// The index is -1 when no tab is selected. The default name is the chart's key with ".png". An
// empty path ends here without saving. A name with no extension gets ".png", while any other
// extension reaches SavePicture and is refused with a message.
void StatisticsWindow::SavePictureAsked() {
    const int index = ShownChart();
    if (index < 0 || static_cast<size_t>(index) >= stats_.charts.size()) return;
    FileNameRequest request;
    request.parent = this;
    request.message = _("Save the statistics chart as");
    request.extension = "png";
    request.wildcard = _("PNG pictures (*.png)|*.png|SVG pictures (*.svg)|*.svg");
    request.defaultFile = ToWx(stats_.charts[static_cast<size_t>(index)].key + ".png");
    request.forSaving = true;
    std::string path = ToStd(AskFileName(request));
    if (path.empty()) return;
    if (!wxFileName(ToWx(path)).HasExt()) path += ".png";
    std::string error;
    if (!SavePicture(index, path, &error))
        ShowMessageBox(wxString::Format(_("The picture could not be saved to %s: %s"), ToWx(path), ToWx(error)),
                       wxGetTranslation(Caption::Error), wxOK | wxICON_ERROR, this);
}

bool StatisticsWindow::SavePicture(int index, const std::string& path, std::string* error) {
    if (index < 0 || static_cast<size_t>(index) >= stats_.charts.size()) {
        if (error) *error = ToStd(_("there is no such chart"));
        return false;
    }
    const StatChart& chart = stats_.charts[static_cast<size_t>(index)];
    // The extension is lowercased, so "Chart.SVG" is saved as SVG.
    const wxString extension = wxFileName(ToWx(path)).GetExt().Lower();
    const bool svg = extension == "svg";
    if (!svg && extension != "png") {
        if (error) *error = ToStd(_("the name must end in .png or .svg"));
        return false;
    }
    std::string bytes;
    if (svg) {
        // Measured in the picture's own font, so the texts stand where it draws them.
        SvgBarPainter measure(0, 0);
        const BarChartLayout layout = LayOutBarChart(chart, measure);
        SvgBarPainter painter(layout.width, layout.height);
        DrawBarChart(layout, painter);
        bytes = painter.Document();
    } else {
        // The 1 x 1 bitmap gives a DC for measuring before the picture's size is known.
        wxBitmap scratch(1, 1);
        wxMemoryDC measureDc(scratch);
        measureDc.SetFont(GetFont());
        DcBarPainter measure(measureDc);
        const BarChartLayout layout = LayOutBarChart(chart, measure);
        wxBitmap bitmap(layout.width, layout.height, 24);
        // A bitmap of the layout's size may fail to be created; that is reported as too large
        // instead of being drawn.
        if (!bitmap.IsOk()) {
            if (error) *error = ToStd(_("the picture is too large"));
            return false;
        }
        {
            wxMemoryDC dc(bitmap);
            PrepareBarChartDC(dc, GetFont());
            DcBarPainter painter(dc);
            DrawBarChart(layout, painter);
        }
        // The PNG handler is added only when it is not yet registered, so repeated saves do not
        // add it again.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
        wxMemoryOutputStream out;
        if (!bitmap.ConvertToImage().SaveFile(out, wxBITMAP_TYPE_PNG)) {
            if (error) *error = ToStd(_("the picture could not be encoded"));
            return false;
        }
        // The encoded stream is copied into the byte string that the writer takes.
        bytes.resize(static_cast<size_t>(out.GetSize()));
        out.CopyTo(bytes.data(), bytes.size());
    }
    return WriteFileAtomically(path, bytes, error);
}
