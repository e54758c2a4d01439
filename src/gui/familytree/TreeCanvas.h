#pragma once
#include <wx/bitmap.h>
#include <wx/scrolwin.h>

class FamilyTreeWindow;

/// The family tree window's drawing area: paints the window's chart at the window's
/// zoom, scrolled within it. Dragging pans the chart, a click on a name makes its Sim
/// the root, a double click edits the Sim, Ctrl with the mouse wheel zooms; the arrow
/// keys, Enter, Backspace and Home go to the window. Only the part in view is drawn.
class TreeCanvas : public wxScrolledWindow {
public:
    explicit TreeCanvas(FamilyTreeWindow* frame);

    /// Makes the scrollable area the chart's size at the current zoom.
    void FitToChart();
    /// The scrollable area as last set (the toolkit reports at least the visible size).
    wxSize ChartArea() const { return area_; }
    /// Where the chart starts in the scrollable area: a chart smaller than the view is
    /// drawn in its middle.
    wxPoint ChartOffset() const;
    /// Scrolls so that a box of the chart is in view, centred where the chart allows.
    void ScrollToBox(int box);
    /// Scrolls so that a point of the scrollable area is in the middle of the view.
    void ScrollToPoint(const wxPoint& point);
    /// Scrolls to a box only when it is not wholly in view already.
    void ScrollToBoxIfHidden(int box);
    /// How many boxes the last paint drew (only those in view are).
    size_t BoxesDrawn() const { return boxesDrawn_; }

    /// The overview of the whole chart in the corner, with the part in view framed:
    /// shown (when switched on) while the chart does not fit the window. A click on it
    /// moves the view there. Its place in the window, empty when it is not shown.
    wxRect MinimapRect() const;
    void ShowMinimap(bool show);
    bool MinimapOn() const { return minimapOn_; }
    /// A click on the overview: the view moves to show that part of the chart.
    void MinimapClick(const wxPoint& at);

    /// How many times the chart has been painted (tests wait for a paint).
    int Paints() const { return paints_; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    FamilyTreeWindow* frame_;
    void DrawMinimap(wxDC& dc);

    int paints_ = 0;
    size_t boxesDrawn_ = 0;
    bool minimapOn_ = true;
    wxBitmap minimap_;
    int minimapStamp_ = -1;  // the layout the overview was drawn from
    wxSize area_;
    bool pressed_ = false;
    bool dragging_ = false;
    wxPoint pressedAt_;
    wxPoint viewAtPress_;  // the view's start in pixels when the button went down
};
