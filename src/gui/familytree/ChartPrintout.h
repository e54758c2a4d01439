#pragma once
#include <wx/print.h>

#include "familytree/ChartLayout.h"
#include "familytree/ChartView.h"

/// A family tree chart on paper: fitted to one page, centred, or at its normal size (as
/// on the screen) spread over as many pages as it needs like a poster, each page
/// repeating a strip of its neighbours' edges (marked, to trim and glue along). Every
/// page carries the title, the date, its label and, in a poster, a small map of the
/// pages with its own filled in.
class ChartPrintout : public wxPrintout {
public:
    ChartPrintout(ChartLayout layout, bool fitToPage, const wxString& title);

    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

    const PrintPlan& Plan() const { return plan_; }

    /// The height of the heading on each page, and the strip repeated between a
    /// poster's pages, in screen pixels.
    static constexpr int kHeading = 48;
    static constexpr int kOverlap = 40;

private:
    void DrawHeading(wxDC& dc, int page, int areaWidth);
    ChartLayout layout_;
    bool fit_;
    PrintPlan plan_;
    wxString date_;
    int areaW_ = 0;
    int areaH_ = 0;
};
