/*
 * Prints a table of text rows page by page through the toolkit's printing framework.
 * OnPreparePrinting converts the printer page to screen pixels and plans which rows fall on each
 * page. OnPrintPage then fits the column widths on the page's device context and draws the title,
 * the date, the header with a rule, that page's rows and a page number.
 */
#include "common/TablePrintout.h"

#include <algorithm>

#include <wx/control.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>

#include "common/WxString.h"

namespace {

constexpr int kMargin = 40;        // screen pixels around the printed area
constexpr int kColumnGap = 12;
constexpr int kReservedLines = 4;  // title, header, a gap, the page number

wxFont TableFont() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }

}  // namespace

TablePrintout::TablePrintout(const wxString& title, TableText table)
    : wxPrintout(title), title_(title), table_(std::move(table)) {}

void TablePrintout::OnPreparePrinting() {
    // Everything is measured in screen pixels and drawn through MapScreenSizeToPage,
    // so the print looks like the list and the preview can plan before it draws.
    int pageW = 0, pageH = 0, printerX = 0, printerY = 0, screenX = 0, screenY = 0;
    GetPageSizePixels(&pageW, &pageH);
    GetPPIPrinter(&printerX, &printerY);
    GetPPIScreen(&screenX, &screenY);
    // Without a printer resolution nothing can be scaled, so the plan is emptied and no rows are
    // laid out.
    if (printerX <= 0 || printerY <= 0) {
        plan_ = {};
        return;
    }
    // Page pixels are converted to screen pixels and both margins are taken off, with 100 as a
    // floor. For example, 4960 printer pixels at 600 dpi against 96 screen dpi give 793, less 80
    // leaves 713.
    areaWidth_ = std::max(100, static_cast<int>(static_cast<double>(pageW) * screenX / printerX) - 2 * kMargin);
    areaHeight_ = std::max(100, static_cast<int>(static_cast<double>(pageH) * screenY / printerY) - 2 * kMargin);
    wxScreenDC measure;
    measure.SetFont(TableFont().Bold());
    // Every line drawn uses this height: the bold font's height plus 4 pixels of spacing.
    lineHeight_ = measure.GetCharHeight() + 4;
    // Only the split of rows into pages is planned here. Column widths are left empty and fitted
    // later, on the page's device.
    plan_ = PlanTablePrint(table_.rows.size(), {}, lineHeight_, areaWidth_, areaHeight_, kReservedLines, 0);
}

std::vector<int> TablePrintout::ColumnWidths(wxDC& dc) const {
    // There are as many columns as the header or the first row has, whichever is more. With no
    // rows there is at least one.
    const size_t columns = std::max<size_t>(table_.header.size(), table_.rows.empty() ? 1 : table_.rows.front().size());
    std::vector<int> natural(columns, 0);
    auto widen = [&](const std::vector<std::string>& cells) {
        for (size_t c = 0; c < cells.size() && c < columns; ++c)
            natural[c] = std::max(natural[c], dc.GetTextExtent(ToWx(cells[c])).x + kColumnGap);
    };
    dc.SetFont(TableFont().Bold());
    widen(table_.header);
    // The narrowest a squeezed column may become: room for one letter and an ellipsis, measured in
    // the header's bold font.
    const int minimum = dc.GetTextExtent("M...").x + kColumnGap;
    dc.SetFont(TableFont());
    for (const auto& row : table_.rows) widen(row);
    // Planning with no rows gives back only the widths fitted to the printable width.
    return PlanTablePrint(0, natural, lineHeight_, areaWidth_, areaHeight_, kReservedLines, minimum).columnWidths;
}

bool TablePrintout::HasPage(int page) { return page >= 1 && page <= PageCount(); }

void TablePrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = PageCount() > 0 ? 1 : 0;
    *maxPage = PageCount();
    *pageFrom = *minPage;
    *pageTo = PageCount();
}

bool TablePrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (dc == nullptr || !HasPage(page)) return false;
    MapScreenSizeToPage();
    // Fonts on a printer measure a little differently from the screen: the columns
    // are fitted with the page's own measure, so no cell is cut that has room.
    const std::vector<int> widths = ColumnWidths(*dc);
    dc->SetTextForeground(*wxBLACK);
    dc->SetPen(*wxBLACK_PEN);
    auto drawRow = [&](const std::vector<std::string>& cells, int y) {
        int x = kMargin;
        for (size_t c = 0; c < widths.size(); ++c) {
            const int width = widths[c];
            if (c < cells.size())
                dc->DrawText(wxControl::Ellipsize(ToWx(cells[c]), *dc, wxELLIPSIZE_END, width - kColumnGap), x, y);
            x += width;
        }
    };
    int y = kMargin;
    dc->SetFont(TableFont().Bold());
    dc->DrawText(title_, kMargin, y);
    const wxString date = wxDateTime::Now().FormatDate();
    dc->DrawText(date, kMargin + areaWidth_ - dc->GetTextExtent(date).x, y);
    y += lineHeight_;
    if (!table_.header.empty()) {
        drawRow(table_.header, y);
        dc->DrawLine(kMargin, y + lineHeight_ - 2, kMargin + areaWidth_, y + lineHeight_ - 2);
    }
    y += lineHeight_;
    dc->SetFont(TableFont());
    // Pages are numbered from 1, so page n takes the plan's entry n-1, a half-open range of rows.
    const auto [first, end] = plan_.pages[static_cast<size_t>(page - 1)];
    for (size_t row = first; row < end; ++row, y += lineHeight_) drawRow(table_.rows[row], y);
    const wxString number = wxString::Format(_("Page %d of %d"), page, PageCount());
    dc->DrawText(number, kMargin + (areaWidth_ - dc->GetTextExtent(number).x) / 2, kMargin + areaHeight_ - lineHeight_);
    return true;
}
