/*
 * Implements BarPainter's measuring and drawing calls on a borrowed wxDC, and PrepareBarChartDC
 * readies that DC's background, text colour and font before a chart is drawn on it.
 */
#include "reports/DcBarPainter.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include "common/WxString.h"
#include "stats/SvgBarPainter.h"

TreePainter::Extent DcBarPainter::Measure(const std::string& text) {
    wxCoord w = 0, h = 0;
    dc_.GetTextExtent(ToWx(text), &w, &h);
    return {w, h};
}

void DcBarPainter::Text(const std::string& text, int x, int y) { dc_.DrawText(ToWx(text), x, y); }

void DcBarPainter::Line(int x1, int y1, int x2, int y2) {
    // The pen is set again on each line, since Bar leaves the chart-colour pen on the DC.
    dc_.SetPen(*wxBLACK_PEN);
    dc_.DrawLine(x1, y1, x2, y2);
}

void DcBarPainter::Bar(int x, int y, int width, int height) {
    // The same colour as the SVG pictures, so a saved PNG and SVG look alike.
    const wxColour colour(SvgBarPainter::kBarColour);
    dc_.SetPen(wxPen(colour));
    dc_.SetBrush(wxBrush(colour));
    dc_.DrawRectangle(x, y, width, height);
}

void PrepareBarChartDC(wxDC& dc, const wxFont& font) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    // Clear fills with the background brush set above, so that brush must be set first.
    dc.Clear();
    dc.SetFont(font);
}
