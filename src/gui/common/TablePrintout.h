#pragma once
#include <wx/print.h>

#include "base/TableText.h"

/// A list on paper: the window's title and the date on top of each page, the
/// header line, the rows that fit, and "Page n of m" at the foot. Cells too
/// wide for their column are cut short with an ellipsis.
class TablePrintout : public wxPrintout {
public:
    TablePrintout(const wxString& title, TableText table);
    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;
    int PageCount() const { return static_cast<int>(plan_.pages.size()); }

private:
    std::vector<int> ColumnWidths(wxDC& dc) const;

    wxString title_;
    TableText table_;
    TablePrintPlan plan_;
    int lineHeight_ = 0;
    int areaWidth_ = 0;
    int areaHeight_ = 0;
};
