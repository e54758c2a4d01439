#include "familytree/ChartPrintout.h"

#include <algorithm>

#include <wx/datetime.h>

#include "common/WxString.h"
#include "familytree/DcTreePainter.h"

ChartPrintout::ChartPrintout(ChartLayout layout, bool fitToPage, const wxString& title)
    : wxPrintout(title), layout_(std::move(layout)), fit_(fitToPage), date_(wxDateTime::Now().FormatDate()) {}

void ChartPrintout::OnPreparePrinting() {
    // The printable area in screen pixels, from the page's size and the two
    // resolutions: the preview asks for the pages before it has a context to draw on.
    int pageW = 0, pageH = 0, printerX = 0, printerY = 0, screenX = 0, screenY = 0;
    GetPageSizePixels(&pageW, &pageH);
    GetPPIPrinter(&printerX, &printerY);
    GetPPIScreen(&screenX, &screenY);
    if (printerX <= 0 || printerY <= 0) {
        plan_ = {};
        return;
    }
    areaW_ = static_cast<int>(static_cast<double>(pageW) * screenX / printerX);
    areaH_ = static_cast<int>(static_cast<double>(pageH) * screenY / printerY);
    plan_ = PlanPoster(layout_.width, layout_.height, areaW_, areaH_ - kHeading, fit_, 1.0, fit_ ? 0 : kOverlap);
}

bool ChartPrintout::HasPage(int page) { return page >= 1 && page <= static_cast<int>(plan_.pages.size()); }

void ChartPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    const int count = static_cast<int>(plan_.pages.size());
    *minPage = count > 0 ? 1 : 0;
    *maxPage = count;
    *pageFrom = *minPage;
    *pageTo = count;
}

void ChartPrintout::DrawHeading(wxDC& dc, int page, int areaWidth) {
    dc.SetFont(wxFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS).Bold()));
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(GetTitle(), 0, 0);
    dc.SetFont(wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS)));
    const wxString label = ToWx(PosterPageLabel(plan_, page));
    dc.DrawText(date_ + "    " + label, 0, 20);
    // The page map: one small square per page, this one filled.
    if (plan_.pages.size() > 1) {
        const int cell = std::max(3, std::min(10, 36 / std::max(plan_.rows, 1)));
        const int left = areaWidth - plan_.columns * cell;
        const PrintPage& here = plan_.pages[static_cast<size_t>(page - 1)];
        dc.SetPen(*wxBLACK_PEN);
        for (const PrintPage& part : plan_.pages) {
            dc.SetBrush(&part == &here ? *wxBLACK_BRUSH : *wxWHITE_BRUSH);
            dc.DrawRectangle(left + part.column * cell, 2 + part.row * cell, cell, cell);
        }
    }
}

bool ChartPrintout::OnPrintPage(int page) {
    if (!HasPage(page)) return false;
    wxDC* dc = GetDC();
    if (dc == nullptr) return false;
    MapScreenSizeToPage();
    DrawHeading(*dc, page, areaW_);
    const PrintPage& part = plan_.pages[static_cast<size_t>(page - 1)];
    // Below the heading; a chart fitted to one page in the middle of the space left.
    int left = 0, top = kHeading;
    if (fit_) {
        left = std::max(0, static_cast<int>((areaW_ - part.width * plan_.scale) / 2));
        top += std::max(0, static_cast<int>((areaH_ - kHeading - part.height * plan_.scale) / 2));
    }
    double sx = 1, sy = 1;
    dc->GetUserScale(&sx, &sy);
    const wxPoint origin = dc->GetLogicalOrigin();
    dc->SetLogicalOrigin(origin.x - static_cast<int>(left / plan_.scale), origin.y - static_cast<int>(top / plan_.scale));
    dc->SetUserScale(sx * plan_.scale, sy * plan_.scale);
    dc->SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    dc->SetTextForeground(*wxBLACK);
    dc->SetTextBackground(*wxWHITE);
    dc->SetFont(FamilyTreeFont());
    dc->SetPen(*wxBLACK_PEN);
    // Only the part of the chart this page shows.
    dc->SetClippingRegion(0, 0, part.width, part.height);
    DcTreePainter painter(*dc);
    DrawChart(layout_, painter, -part.x, -part.y);
    // Where this page repeats its neighbours: dashed lines to trim and glue along.
    dc->SetPen(wxPen(wxColour(120, 120, 120), 1, wxPENSTYLE_SHORT_DASH));
    if (part.column > 0) dc->DrawLine(plan_.overlap, 0, plan_.overlap, part.height);
    if (part.row > 0) dc->DrawLine(0, plan_.overlap, part.width, plan_.overlap);
    dc->DestroyClippingRegion();
    return true;
}
