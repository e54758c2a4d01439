/*
 * Paints the family tree window's chart into a scrolled window and turns mouse and key input into
 * panning, zooming, clicks and key commands for the owning window. Layout, zoom and selected Sim
 * all come from the frame. The canvas itself keeps only the scroll area's size, a cached overview
 * bitmap and the drag state. Positions pass through chart units, chart pixels (units times zoom)
 * and window pixels, which are shifted by the scroll position and by ChartOffset. FitToChart has
 * to follow any change of layout or zoom so that scrolling and centring use the current size. A
 * press becomes a click only when the button is released without the pointer having moved past the
 * slop.
 */
#include "familytree/TreeCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "familytree/ChartNavigation.h"
#include "familytree/ChartView.h"
#include "familytree/DcTreePainter.h"
#include "familytree/FamilyTreeWindow.h"

namespace {
// Scroll positions are counted in these units, so a pixel target given to Scroll is divided by it
// and rounds down to a multiple of 10 pixels.
constexpr int kScrollStep = 10;
// The overview's largest size and its distance from the window's corner.
constexpr int kMinimapWidth = 180;
constexpr int kMinimapHeight = 120;
constexpr int kMinimapMargin = 8;
// How far the pointer may move with the button down and still make a click.
constexpr int kDragSlop = 4;
}  // namespace

TreeCanvas::TreeCanvas(FamilyTreeWindow* frame)
    : wxScrolledWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxWANTS_CHARS,
                       "panel"),
      frame_(frame) {
    // Starts with a 1000 by 2400 pixel area (100 and 240 units of 10 pixels) until FitToChart sets
    // the chart's real size.
    SetScrollbars(kScrollStep, kScrollStep, 100, 240, 0, 0);
    // Every scroll repaints the whole view (only what is in it is drawn, so that is
    // cheap): the overview in the corner must not move with the chart.
    EnableScrolling(false, false);
    Bind(wxEVT_PAINT, &TreeCanvas::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &TreeCanvas::OnLeftDown, this);
    Bind(wxEVT_MOTION, &TreeCanvas::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &TreeCanvas::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &TreeCanvas::OnDoubleClick, this);
    Bind(wxEVT_MOUSEWHEEL, &TreeCanvas::OnWheel, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &TreeCanvas::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &TreeCanvas::OnKeyDown, this);
}

void TreeCanvas::FitToChart() {
    const ChartLayout& layout = frame_->Layout();
    const double zoom = frame_->Zoom();
    // Rounded up so that no fraction of the chart is cut off: a layout 801 units wide at zoom 0.5
    // gives ceil(400.5) = 401 pixels.
    const wxSize size(static_cast<int>(std::ceil(layout.width * zoom)), static_cast<int>(std::ceil(layout.height * zoom)));
    // Skipped when unchanged, so the virtual size is not reset on every call.
    if (area_ == size) return;
    area_ = size;
    SetVirtualSize(size);
}

wxPoint TreeCanvas::ChartOffset() const {
    const wxSize client = GetClientSize();
    // Half of the spare room, or zero when the chart is larger along that axis: with a client 800
    // wide and a chart 500 wide, x is 150.
    return wxPoint(std::max(0, (client.x - area_.x) / 2), std::max(0, (client.y - area_.y) / 2));
}

void TreeCanvas::ScrollToPoint(const wxPoint& point) {
    const wxSize client = GetClientSize();
    // Starts the view half a client before the point so that the point lands in the middle; a
    // negative start is clamped to 0, so a point at (300, 200) in an 800 by 600 client scrolls to
    // (0, 0).
    const int x = point.x - client.x / 2, y = point.y - client.y / 2;
    Scroll(std::max(0, x) / kScrollStep, std::max(0, y) / kScrollStep);
}

void TreeCanvas::ScrollToBox(int box) {
    const ChartLayout& layout = frame_->Layout();
    // An index outside the layout's boxes does nothing.
    if (box < 0 || box >= static_cast<int>(layout.boxes.size())) return;
    const ChartBox& b = layout.boxes[static_cast<size_t>(box)];
    const double zoom = frame_->Zoom();
    // The box's centre in chart units, times the zoom, gives its place in chart pixels.
    ScrollToPoint(wxPoint(static_cast<int>((b.x + b.width / 2) * zoom), static_cast<int>((b.y + b.height / 2) * zoom)));
}

void TreeCanvas::ScrollToBoxIfHidden(int box) {
    const ChartLayout& layout = frame_->Layout();
    if (box < 0 || box >= static_cast<int>(layout.boxes.size())) return;
    const ChartBox& b = layout.boxes[static_cast<size_t>(box)];
    const double zoom = frame_->Zoom();
    // Turns the box's corner into window pixels the same way the paint does: scaled by the zoom,
    // shifted by the scroll position and then by the centring offset.
    const wxPoint topLeft = CalcScrolledPosition(wxPoint(static_cast<int>(b.x * zoom), static_cast<int>(b.y * zoom))) +
                            ChartOffset();
    const wxSize client = GetClientSize();
    const int w = static_cast<int>(b.width * zoom), h = static_cast<int>(b.height * zoom);
    // Returns only when all four edges are inside the client, so a box that is partly cut off is
    // still scrolled to the middle.
    if (topLeft.x >= 0 && topLeft.y >= 0 && topLeft.x + w <= client.x && topLeft.y + h <= client.y) return;
    ScrollToBox(box);
}

void TreeCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    // Laid out afresh, so that names changed since the last paint show. A large chart
    // is not: every change made through the program rebuilds open charts anyway, and
    // laying out tens of thousands of names would hold up every paint.
    constexpr size_t kRelayoutAtPaintBelow = 4000;
    // Relayout runs before anything else reads the layout, so this paint's boxes, selection and
    // overview all use the same layout.
    if (frame_->Layout().boxes.size() < kRelayoutAtPaintBelow) frame_->Relayout();
    DoPrepareDC(dc);
    // DoPrepareDC has applied the scroll position; adding the centring offset to the device origin
    // puts a small chart in the middle of the window.
    const wxPoint origin = dc.GetDeviceOrigin() + ChartOffset();
    dc.SetDeviceOrigin(origin.x, origin.y);
    frame_->PrepareDC(dc);
    PrepareTreeDC(dc);
    // Only what is in view (in chart pixels) is drawn: a paint costs what the window
    // shows, not what the chart holds.
    const double zoom = frame_->Zoom();
    // The chart pixel at the window's top left corner.
    const wxPoint viewStart = CalcUnscrolledPosition(wxPoint(0, 0)) - ChartOffset();
    const wxSize client = GetClientSize();
    ::ChartArea visible;
    // The view is turned into chart units and widened by one unit on each side, so that boxes cut
    // by the window's edge after rounding are still drawn. For example, zoom 2 with a view start
    // of 101 gives floor(50.5) - 1 = 49.
    visible.x = static_cast<int>(std::floor(viewStart.x / zoom)) - 1;
    visible.y = static_cast<int>(std::floor(viewStart.y / zoom)) - 1;
    visible.width = static_cast<int>(std::ceil(client.x / zoom)) + 2;
    visible.height = static_cast<int>(std::ceil(client.y / zoom)) + 2;
    DcTreePainter painter(dc);
    // Names are drawn only at zooms of kNamesZoom and above. The returned count is what BoxesDrawn
    // reports.
    boxesDrawn_ = DrawChartPart(frame_->Layout(), painter, visible, true, zoom >= kNamesZoom);
    // The selected Sim: a frame around its box.
    const int selected = BoxOfSim(frame_->Layout(), frame_->SelectedSim());
    // No frame is drawn when the index is negative.
    if (selected >= 0) {
        const ChartBox& box = frame_->Layout().boxes[static_cast<size_t>(selected)];
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(wxColour(0, 0, 0), 2, wxPENSTYLE_DOT));
        // The frame lies 4 units outside the box on each side, which is why the width and height
        // grow by 8.
        dc.DrawRoundedRectangle(box.x - 4, box.y - 4, box.width + 8, box.height + 8, 8);
    }
    // Drawn last so it lies over the chart. DrawMinimap resets the DC's scale and origins, so
    // nothing in chart coordinates can be drawn after it.
    DrawMinimap(dc);
    ++paints_;
}

wxRect TreeCanvas::MinimapRect() const {
    const ChartLayout& layout = frame_->Layout();
    const wxSize client = GetClientSize();
    // Empty when switched off, when there is no chart, or when the chart fits the client along
    // both axes.
    if (!minimapOn_ || layout.Empty() || (area_.x <= client.x && area_.y <= client.y)) return {};
    // One scale for both axes keeps the chart's proportions inside 180 by 120: a chart of 3600 by
    // 1200 gives min(0.05, 0.1) = 0.05, so the overview is 180 by 60.
    const double scale = std::min(static_cast<double>(kMinimapWidth) / layout.width,
                                  static_cast<double>(kMinimapHeight) / layout.height);
    // At least 8 pixels each way, so a very long and thin chart still leaves a strip that can be
    // clicked.
    const int w = std::max(8, static_cast<int>(layout.width * scale));
    const int h = std::max(8, static_cast<int>(layout.height * scale));
    // Hidden when the overview and its margins do not fit into the client.
    if (w + 2 * kMinimapMargin > client.x || h + 2 * kMinimapMargin > client.y) return {};
    return wxRect(client.x - w - kMinimapMargin, client.y - h - kMinimapMargin, w, h);
}

void TreeCanvas::ShowMinimap(bool show) {
    minimapOn_ = show;
    Refresh(false);
}

void TreeCanvas::MinimapClick(const wxPoint& at) {
    const wxRect map = MinimapRect();
    if (map.IsEmpty()) return;
    const ChartLayout& layout = frame_->Layout();
    // The click's share of the overview's width, times the chart's width, gives chart units. A
    // click 45 pixels into a 180 pixel overview of a 3600 unit chart gives 900 units, which at
    // zoom 2 is 1800 pixels, centred by ScrollToPoint.
    const double chartX = static_cast<double>(at.x - map.x) / map.width * layout.width;
    const double chartY = static_cast<double>(at.y - map.y) / map.height * layout.height;
    ScrollToPoint(wxPoint(static_cast<int>(chartX * frame_->Zoom()), static_cast<int>(chartY * frame_->Zoom())));
    Refresh(false);
}

void TreeCanvas::DrawMinimap(wxDC& dc) {
    const wxRect map = MinimapRect();
    if (map.IsEmpty()) return;
    const ChartLayout& layout = frame_->Layout();
    // Drawn once for each layout: a chart of many thousands of boxes is not drawn whole
    // at every paint.
    if (minimapStamp_ != frame_->LayoutStamp() || !minimap_.IsOk() || minimap_.GetSize() != map.GetSize()) {
        minimap_ = wxBitmap(map.width, map.height, 24);
        wxMemoryDC draw(minimap_);
        PrepareTreeDC(draw);
        // The user scale maps the whole chart onto the bitmap. Because the width and height are
        // rounded down separately, or raised to 8, the two axes may be scaled slightly
        // differently.
        draw.SetUserScale(static_cast<double>(map.width) / layout.width, static_cast<double>(map.height) / layout.height);
        DcTreePainter painter(draw);
        // The whole chart is drawn, with names turned off.
        DrawChartPart(layout, painter, ::ChartArea{0, 0, layout.width, layout.height}, false, false);
        minimapStamp_ = frame_->LayoutStamp();
    }
    // The paint DC still carries the scroll, the centring offset and the chart's scale. These are
    // reset so the overview stays fixed in the window's corner.
    dc.SetUserScale(1, 1);
    dc.SetLogicalOrigin(0, 0);
    dc.SetDeviceOrigin(0, 0);
    dc.DrawBitmap(minimap_, map.x, map.y);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxColour(90, 90, 90), 1));
    // Inflate(1) puts the border just outside the bitmap, so it covers none of the chart.
    dc.DrawRectangle(wxRect(map).Inflate(1));
    // The part in view.
    const double zoom = frame_->Zoom();
    // The same view start as the paint uses, in chart pixels.
    const wxPoint start = CalcUnscrolledPosition(wxPoint(0, 0)) - ChartOffset();
    const wxSize client = GetClientSize();
    // sx and sy map chart pixels to overview pixels.
    const double sx = static_cast<double>(map.width) / (layout.width * zoom);
    const double sy = static_cast<double>(map.height) / (layout.height * zoom);
    wxRect view(map.x + static_cast<int>(start.x * sx), map.y + static_cast<int>(start.y * sy),
                std::max(2, static_cast<int>(client.x * sx)), std::max(2, static_cast<int>(client.y * sy)));
    dc.SetPen(wxPen(wxColour(200, 0, 0), 2));
    // Intersect keeps the frame inside the overview when the view reaches past the chart's edges.
    dc.DrawRectangle(view.Intersect(map));
}

void TreeCanvas::OnKeyDown(wxKeyEvent& event) {
    // Skip is called only when the frame did not handle the key, which leaves the key to the
    // toolkit.
    if (!frame_->KeyDown(event.GetKeyCode(), event.AltDown(), event.ControlDown())) event.Skip();
}

void TreeCanvas::OnLeftDown(wxMouseEvent& event) {
    // A press on the overview only moves the view; no drag starts, so the release that follows
    // makes no click.
    if (MinimapRect().Contains(event.GetPosition())) {
        MinimapClick(event.GetPosition());
        SetFocus();
        return;
    }
    pressed_ = true;
    dragging_ = false;
    pressedAt_ = event.GetPosition();
    // Each motion scrolls by the whole movement since the press, measured from this start, so
    // rounding does not add up over many events.
    viewAtPress_ = CalcUnscrolledPosition(wxPoint(0, 0));
    // Capturing the mouse means motion and release still arrive when the pointer leaves the
    // window.
    if (!HasCapture()) CaptureMouse();
    SetFocus();
}

void TreeCanvas::OnMotion(wxMouseEvent& event) {
    // Without a press in progress, motion only reports hovering to the frame.
    if (!pressed_ || !event.LeftIsDown()) {
        frame_->HoverAt(event.GetPosition());
        return;
    }
    const wxPoint moved = event.GetPosition() - pressedAt_;
    // Moves of up to 4 pixels on both axes are ignored, so a shaky click stays a click. Once
    // dragging has started, it stays on even if the pointer comes back.
    if (!dragging_ && std::abs(moved.x) <= kDragSlop && std::abs(moved.y) <= kDragSlop) return;
    if (!dragging_) SetCursor(wxCursor(wxCURSOR_HAND));
    dragging_ = true;
    // The view start moves against the pointer, so the chart follows it: dragging 30 pixels to the
    // right moves the view's start 30 pixels to the left.
    const wxPoint start = viewAtPress_ - moved;
    Scroll(std::max(0, start.x) / kScrollStep, std::max(0, start.y) / kScrollStep);
}

void TreeCanvas::OnLeftUp(wxMouseEvent& event) {
    if (HasCapture()) ReleaseMouse();
    // A click needs a press that was made here and that never got past the slop.
    const bool click = pressed_ && !dragging_;
    if (dragging_) SetCursor(wxNullCursor);
    pressed_ = dragging_ = false;
    // Runs after the state has been cleared, so the frame's handling sees no press in progress.
    if (click) frame_->ClickAt(event.GetPosition());
}

void TreeCanvas::OnDoubleClick(wxMouseEvent& event) { frame_->DoubleClickAt(event.GetPosition()); }

void TreeCanvas::OnWheel(wxMouseEvent& event) {
    // Without Ctrl, the wheel is left to the scrolled window.
    if (!event.ControlDown()) {
        event.Skip();  // scrolls as usual
        return;
    }
    // The direction of rotation picks zoom in or out; a rotation of zero does neither.
    if (event.GetWheelRotation() > 0) frame_->ZoomIn();
    else if (event.GetWheelRotation() < 0) frame_->ZoomOut();
}

void TreeCanvas::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // Losing the capture ends any drag without a click and gives the cursor back.
    pressed_ = dragging_ = false;
    SetCursor(wxNullCursor);
}
