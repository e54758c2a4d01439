/*
 * Saves a family tree chart as an SVG, PDF or PNG file, chosen by the path's ending.
 * SaveChartPicture checks the ending and that the tree has a root Sim. It then lays the chart out
 * once to count its drawing units and size the progress window, and calls one drawer. Each drawer
 * lays the chart out again in its own font, draws it into a byte string and reports progress. The
 * file is written only after drawing has succeeded, and every failure returns its reason through
 * Fail.
 */
#include "familytree/ChartPictures.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <cmath>

#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "base/FileIO.h"
#include "common/ProgressWindow.h"
#include "common/WxString.h"
#include "familytree/ChartView.h"
#include "familytree/DcTreePainter.h"
#include "familytree/SvgTreePainter.h"

namespace {

// Compares the text's last characters, lowercased, with `end`, which must already be lowercase:
// "chart.PNG" matches ".png".
bool EndsWithNoCase(const std::string& text, const std::string& end) {
    if (text.size() < end.size()) return false;
    for (size_t i = 0; i < end.size(); ++i) {
        const char a = static_cast<char>(std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])));
        if (a != end[i]) return false;
    }
    return true;
}

// Lets each error path be a single return: the reason is stored when `error` is given, and false
// is returned.
bool Fail(std::string* error, const wxString& reason) {
    if (error) *error = ToStd(reason);
    return false;
}

// Cairo's write callback: each chunk of the PDF is appended to the std::string passed as closure,
// and it always reports success.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

ChartLayout LayOut(const ChartPictureRequest& request, TreePainter& measure) {
    return LayOutChart(request.tree, request.registry, measure, request.kind, request.orientation, request.options);
}

// Text is measured on a DC over a 1x1 scratch bitmap set to the chart font, so the layout matches
// what is drawn. A scale of 0 or less means refused. Sizes are rounded up: a width of 3001 at
// scale 0.5 gives 1501 pixels, so the right edge is not cut off.
bool DrawPng(const ChartPictureRequest& request, ProgressReporter& progress, std::string& bytes, std::string* error) {
    // The layout is measured in the picture's own font.
    wxBitmap scratch(1, 1);
    wxMemoryDC measureDc(scratch);
    measureDc.SetFont(FamilyTreeFont());
    DcTreePainter measure(measureDc);
    const ChartLayout plan = LayOut(request, measure);
    // A chart wider than the drawing library's largest picture is shrunk to fit it while
    // its names stay readable; beyond that it is refused before any drawing.
    const double scale = PngPictureScale(plan.width, plan.height);
    if (scale <= 0)
        return Fail(error, wxString::Format(_("at %d x %d pixels the chart is too large for a PNG picture; save it as "
                                              "SVG instead"),
                                            plan.width, plan.height));
    const int width = static_cast<int>(std::ceil(plan.width * scale));
    const int height = static_cast<int>(std::ceil(plan.height * scale));
    wxBitmap bitmap(width, height, 24);
    if (!bitmap.IsOk()) return Fail(error, _("the picture is too large"));
    {
        wxMemoryDC dc(bitmap);
        if (!dc.IsOk()) return Fail(error, _("the picture is too large"));
        PrepareTreeDC(dc);
        dc.SetUserScale(scale, scale);
        DcTreePainter painter(dc);
        DrawChart(plan, painter, progress);
    }
    // Drawing fills the first half of the progress bar; encoding counts in the second half.
    progress.Report(ChartDrawUnits(plan));
    // The PNG handler is added only when none is registered yet.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    wxMemoryOutputStream out;
    if (!bitmap.ConvertToImage().SaveFile(out, wxBITMAP_TYPE_PNG)) return Fail(error, _("the picture could not be encoded"));
    bytes.resize(static_cast<size_t>(out.GetSize()));
    out.CopyTo(bytes.data(), bytes.size());
    return true;
}

// Cairo flushes the last bytes through AppendBytes only when the surface is finished, so `bytes`
// is complete only after cairo_surface_finish. An error status or an empty result both count as
// failure.
bool DrawPdf(const ChartPictureRequest& request, ProgressReporter& progress, std::string& bytes, std::string* error) {
    // One page of the chart's size, a chart pixel to a point, drawn through the
    // toolkit's cairo context so that it looks as on the screen.
    wxBitmap scratch(1, 1);
    wxMemoryDC measureDc(scratch);
    measureDc.SetFont(FamilyTreeFont());
    DcTreePainter measure(measureDc);
    const ChartLayout plan = LayOut(request, measure);
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, plan.width, plan.height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, request.title.utf8_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Nestrel");
    cairo_t* cr = cairo_create(surface);
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetCairoRenderer();
        wxGraphicsContext* context = renderer != nullptr ? renderer->CreateContextFromNativeContext(cr) : nullptr;
        if (context == nullptr) {
            ok = false;
        } else {
            wxGCDC dc(context);
            PrepareTreeDC(dc);
            DcTreePainter painter(dc);
            DrawChart(plan, painter, progress);
        }
    }
    // These steps run even when drawing failed, so the context and surface are always released.
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok || bytes.empty()) return Fail(error, _("the PDF document could not be drawn"));
    progress.Report(ChartDrawUnits(plan));
    return true;
}

// Measured with an SVG painter of size 0x0, then drawn on one sized to the layout; this path has
// no failure case.
bool DrawSvg(const ChartPictureRequest& request, ProgressReporter& progress, std::string& bytes) {
    SvgTreePainter measure(0, 0);
    const ChartLayout plan = LayOut(request, measure);
    SvgTreePainter svg(plan.width, plan.height);
    DrawChart(plan, svg, progress);
    bytes = svg.Document();
    progress.Report(ChartDrawUnits(plan));
    return true;
}

}  // namespace

// The progress total is 2 * units + 1. With 500 units the total is 1001: drawing reaches 500, the
// end of encoding jumps to 1000, and Finish completes the bar after the file is written.
bool SaveChartPicture(wxWindow* parent, const ChartPictureRequest& request, const std::string& path,
                      std::string* error) {
    const bool svg = EndsWithNoCase(path, ".svg"), pdf = EndsWithNoCase(path, ".pdf");
    if (!svg && !pdf && !EndsWithNoCase(path, ".png")) return Fail(error, _("the name must end in .png, .svg or .pdf"));
    if (request.tree.SimOf(request.registry, request.tree.RootIndex()) == nullptr)
        return Fail(error, _("there is no chart to save"));

    // Drawing counts a unit per line and name; encoding and writing the file, which take
    // about as long again for a large picture, count as much once more. How many boxes
    // and lines a chart has does not depend on the font it is measured in.
    ProgressWindow window(parent, _("Nestrel"), wxString::Format(_("Saving the picture %s"), ToWx(path)), false);
    const ProgressFn report = window.Fn();
    SvgTreePainter count(0, 0);
    const uint64_t units = ChartDrawUnits(LayOut(request, count));
    ProgressReporter progress(&report, 2 * units + 1, 64);
    progress.Report(0);

    std::string bytes;
    const bool drawn = svg ? DrawSvg(request, progress, bytes)
                           : pdf ? DrawPdf(request, progress, bytes, error) : DrawPng(request, progress, bytes, error);
    if (!drawn) return false;
    progress.Report(2 * units);
    if (!WriteFileAtomically(path, bytes, error)) return false;
    progress.Finish();
    return true;
}
