#pragma once
#include <wx/dc.h>
#include <wx/font.h>

#include "familytree/TreePainter.h"

/// Draws a family tree on a device context (window, bitmap, printer or PDF page).
class DcTreePainter : public TreePainter {
public:
    explicit DcTreePainter(wxDC& dc) : dc_(dc) {}
    Extent Measure(const std::string& text) override;
    void Text(const std::string& text, int x, int y) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Box(int x, int y, int width, int height, const BoxLook& look) override;
    void BoxText(const std::string& text, int x, int y) override;
    void Wedge(const WedgeShape& wedge, const BoxLook& look) override;
    void TurnedText(const std::string& text, int cx, int cy, double degrees, double scale) override;

private:
    /// Texts in boxes: the chart's font without its underline, on no ground of its own.
    void UsePlainText();
    void UsePen(const BoxLook& look);
    wxDC& dc_;
    wxFont plain_;
    // The look the pen and brush were last set for: a chart's boxes share a handful of
    // looks, and making a pen and a brush for each box is most of a paint's cost.
    BoxLook pen_;
    bool penSet_ = false;
};

/// The chart's font: 12 points, fixed pitch, underlined.
wxFont FamilyTreeFont();

/// Makes a device context ready for the chart: white background, black text on white
/// boxes, the chart's font.
void PrepareTreeDC(wxDC& dc);
