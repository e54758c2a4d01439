#pragma once
#include <wx/dc.h>

#include "stats/BarPainter.h"

/// Draws a statistics chart on a device context (a window or a bitmap) in the
/// context's font: black texts and axis, bars in the chart colour.
class DcBarPainter : public BarPainter {
public:
    explicit DcBarPainter(wxDC& dc) : dc_(dc) {}
    Extent Measure(const std::string& text) override;
    void Text(const std::string& text, int x, int y) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Bar(int x, int y, int width, int height) override;

private:
    wxDC& dc_;
};

/// Makes a device context ready for a chart: white background, black transparent text.
void PrepareBarChartDC(wxDC& dc, const wxFont& font);
