/*
 * Draws a tree chart onto any wxDC through the TreePainter calls. It caches DC state between
 * calls. penSet_ and pen_ hold the box pen and brush, so the same look is not set twice and plain
 * lines go back to the black pen. plain_ holds the plain font while box text is drawn, so the next
 * Text call restores the underlined chart font. FamilyTreeFont and PrepareTreeDC set the starting
 * state that this caching assumes.
 */
#include "familytree/DcTreePainter.h"

#include <cmath>
#include <vector>

#include <wx/brush.h>
#include <wx/pen.h>

#include "common/WxString.h"

namespace {

wxColour Colour(const BoxLook::Colour& colour) { return wxColour(colour.red, colour.green, colour.blue); }

}  // namespace

// Measured in the DC's current font, so a font changed by UsePlainText or by TurnedText's scale
// changes the result.
TreePainter::Extent DcTreePainter::Measure(const std::string& text) {
    wxCoord w = 0, h = 0;
    dc_.GetTextExtent(ToWx(text), &w, &h);
    return {w, h};
}

void DcTreePainter::Text(const std::string& text, int x, int y) {
    if (plain_.IsOk()) {
        // A plain chart's name after a box's text: underlined on white again.
        dc_.SetFont(FamilyTreeFont());
        dc_.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        plain_ = wxFont();
    }
    dc_.DrawText(ToWx(text), x, y);
}

namespace {

bool Same(const BoxLook::Colour& a, const BoxLook::Colour& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

bool SamePen(const BoxLook& a, const BoxLook& b) {
    return Same(a.fill, b.fill) && Same(a.border, b.border) && a.borderWidth == b.borderWidth && a.dashed == b.dashed;
}

}  // namespace

// Only the first line after a box resets the pen to black; later lines skip the SetPen.
void DcTreePainter::Line(int x1, int y1, int x2, int y2) {
    if (penSet_) {
        dc_.SetPen(*wxBLACK_PEN);
        penSet_ = false;
    }
    dc_.DrawLine(x1, y1, x2, y2);
}

// Compares fill, border, width and dash, but not radius, which goes straight to
// DrawRoundedRectangle.
void DcTreePainter::UsePen(const BoxLook& look) {
    if (penSet_ && SamePen(look, pen_)) return;
    wxPen pen(Colour(look.border), look.borderWidth, look.dashed ? wxPENSTYLE_SHORT_DASH : wxPENSTYLE_SOLID);
    dc_.SetPen(pen);
    dc_.SetBrush(wxBrush(Colour(look.fill)));
    pen_ = look;
    penSet_ = true;
}

void DcTreePainter::Box(int x, int y, int width, int height, const BoxLook& look) {
    UsePen(look);
    dc_.DrawRoundedRectangle(x, y, width, height, look.radius);
}

// A valid plain_ marks box-text mode, so repeated calls return early until Text clears it.
void DcTreePainter::UsePlainText() {
    if (plain_.IsOk()) return;
    plain_ = dc_.GetFont();
    plain_.SetUnderlined(false);
    dc_.SetFont(plain_);
    dc_.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void DcTreePainter::BoxText(const std::string& text, int x, int y) {
    UsePlainText();
    dc_.DrawText(ToWx(text), x, y);
}

// Angles run counter-clockwise in degrees, with y inverted for the screen. A 90-degree span with
// an outer radius of 400 gives 90*400/400+4 = 94 steps. The inner arc is walked back in reverse so
// the outline closes without crossing. With no inner radius, the shape is a pie slice closed at
// the centre.
void DcTreePainter::Wedge(const WedgeShape& w, const BoxLook& look) {
    // The two arcs as polygons, fine enough that their corners do not show.
    const double pi = 3.14159265358979323846;
    const int steps = std::max(4, static_cast<int>(std::abs(w.from - w.to) * w.outer / 400) + 4);
    std::vector<wxPoint> points;
    for (int i = 0; i <= steps; ++i) {
        const double a = (w.from + (w.to - w.from) * i / steps) * pi / 180;
        points.emplace_back(static_cast<int>(std::lround(w.cx + w.outer * std::cos(a))),
                            static_cast<int>(std::lround(w.cy - w.outer * std::sin(a))));
    }
    if (w.inner > 0) {
        for (int i = steps; i >= 0; --i) {
            const double a = (w.from + (w.to - w.from) * i / steps) * pi / 180;
            points.emplace_back(static_cast<int>(std::lround(w.cx + w.inner * std::cos(a))),
                                static_cast<int>(std::lround(w.cy - w.inner * std::sin(a))));
        }
    } else {
        points.emplace_back(static_cast<int>(std::lround(w.cx)), static_cast<int>(std::lround(w.cy)));
    }
    UsePen(look);
    dc_.DrawPolygon(static_cast<int>(points.size()), points.data());
}

// At 0 degrees this puts the corner at (cx - width/2, cy - height/2), centring the text. The
// normal font is restored afterwards, so later measurements are unaffected.
void DcTreePainter::TurnedText(const std::string& text, int cx, int cy, double degrees, double scale) {
    UsePlainText();
    // A smaller font for the outer rings, for this text only.
    const wxFont normal = dc_.GetFont();
    if (scale != 1.0) dc_.SetFont(normal.Scaled(static_cast<float>(scale)));
    const Extent size = Measure(text);
    // The text turns about its top-left corner: put that corner where the middle, turned
    // back, would have it.
    const double a = degrees * 3.14159265358979323846 / 180;
    const double hx = -size.width / 2.0, hy = -size.height / 2.0;
    const double x = cx + hx * std::cos(a) + hy * std::sin(a);
    const double y = cy - hx * std::sin(a) + hy * std::cos(a);
    dc_.DrawRotatedText(ToWx(text), static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), degrees);
    if (scale != 1.0) dc_.SetFont(normal);
}

// The same underlined font is used to measure and to draw, so box sizes fit their names.
wxFont FamilyTreeFont() {
    return wxFont(wxFontInfo(12).Family(wxFONTFAMILY_MODERN).Underlined());
}

// Clear fills the DC with white, so this must run before any drawing.
void PrepareTreeDC(wxDC& dc) {
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.SetTextForeground(*wxBLACK);
    dc.SetTextBackground(*wxWHITE);
    dc.Clear();
    dc.SetFont(FamilyTreeFont());
    dc.SetPen(*wxBLACK_PEN);
}
