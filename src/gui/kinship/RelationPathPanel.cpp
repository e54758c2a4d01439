/*
 * Draws how two Sims descend from a common ancestor. ShowPath measures every name in bold to find
 * one box width, asks LayOutPath for boxes and lines, and keeps the result in chart_; OnPaint
 * later draws that chart centred in the panel. With no path the chart is reset, so the panel
 * paints only its background. The panel's minimum size follows the chart, so a longer line of
 * descent asks the parent's layout for room, but never drops below the scaled 420 by 60.
 */
#include "kinship/RelationPathPanel.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "common/FontScale.h"
#include "common/WxString.h"

namespace {
constexpr int kMargin = 8;
}

RelationPathPanel::RelationPathPanel(wxWindow* parent, const SimRegistry& registry)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, FontScaled(parent, wxSize(420, 60)), wxBORDER_SUNKEN),
      registry_(registry) {
    // Paired with wxAutoBufferedPaintDC in OnPaint, which clears the whole background itself, so
    // no separate erase runs before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &RelationPathPanel::OnPaint, this);
}

void RelationPathPanel::ShowPath(const std::optional<RelationPath>& path) {
    // Reset first, so a missing path leaves no boxes and OnPaint returns right after clearing.
    chart_ = {};
    if (path) {
        // Every box as wide as the longest name, so the two lines stand straight.
        wxClientDC measure(this);
        // Bold, because end boxes are drawn bold; each name gets 16 pixels of padding, with a
        // floor of 80 scaled.
        measure.SetFont(GetFont().Bold());
        int widest = FontScaledWidth(this, 80);
        auto widen = [&](const KinPerson& person) {
            widest = std::max(widest, measure.GetTextExtent(ToWx(KinPersonName(registry_, person))).x + 16);
        };
        widen(path->ancestor);
        for (const KinPerson& person : path->downToA) widen(person);
        for (const KinPerson& person : path->downToB) widen(person);
        chart_ = LayOutPath(registry_, *path, widest, measure.GetCharHeight() + 10, FontScaledWidth(this, 14));
    }
    // Example: a 300 by 40 chart needs 316 by 56, so the minimum stays at the scaled 420 by 60.
    const wxSize least(chart_.width + 2 * kMargin, chart_.height + 2 * kMargin);
    SetMinSize(wxSize(std::max(least.x, FontScaledWidth(this, 420)), std::max(least.y, FontScaledHeight(this, 60))));
    Refresh();
}

void RelationPathPanel::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    if (chart_.boxes.empty()) return;
    // The chart in the middle of the panel.
    const wxSize size = GetClientSize();
    // When the panel is wider than the chart, the chart is centred: a 500-wide panel and a
    // 300-wide chart give left 100. When the panel is too narrow, left stays at kMargin and the
    // chart runs off the right edge.
    const int left = std::max(kMargin, (size.x - chart_.width) / 2);
    const int top = std::max(kMargin, (size.y - chart_.height) / 2);
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    dc.SetPen(wxPen(text));
    for (const PathChart::Line& line : chart_.lines)
        dc.DrawLine(left + line.x1, top + line.y1, left + line.x2, top + line.y2);
    for (const PathChart::Box& box : chart_.boxes) {
        // The two end Sims get a thicker pen, a pale fill and bold text.
        dc.SetPen(wxPen(text, box.endOfLine ? 2 : 1));
        dc.SetBrush(wxBrush(box.endOfLine ? wxColour(255, 244, 214) : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
        dc.DrawRoundedRectangle(left + box.x, top + box.y, box.width, box.height, 4);
        dc.SetFont(box.endOfLine ? GetFont().Bold() : GetFont());
        dc.SetTextForeground(*wxBLACK);
        const wxString name = ToWx(box.name);
        const wxSize extent = dc.GetTextExtent(name);
        dc.DrawText(name, left + box.x + (box.width - extent.x) / 2, top + box.y + (box.height - extent.y) / 2);
    }
}
