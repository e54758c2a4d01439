/*
 * Turns a TableText into tab-separated clipboard text or into CSV, and plans how a table is
 * printed. Both text forms go through one line writer and differ only in separator, line end and
 * how a cell is escaped.
 */
#include "base/TableText.h"

#include <algorithm>

namespace {

void AppendTabCell(std::string& out, const std::string& cell) {
    for (char c : cell) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

void AppendCsvCell(std::string& out, const std::string& cell) {
    // A cell without a comma, quote or line break goes out bare. Otherwise it is quoted with its
    // quotes doubled, so a"b becomes "a""b".
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

template <class AppendCell>
std::string Lines(const TableText& table, char separator, const char* lineEnd, AppendCell append) {
    std::string out;
    auto line = [&](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) out += separator;
            append(out, cells[i]);
        }
        // Every line ends with lineEnd, the last one included. An empty header writes no line at
        // all.
        out += lineEnd;
    };
    if (!table.header.empty()) line(table.header);
    for (const auto& row : table.rows) line(row);
    return out;
}

}  // namespace

std::string TabSeparated(const TableText& table) { return Lines(table, '\t', "\n", AppendTabCell); }

std::string CommaSeparated(const TableText& table) { return Lines(table, ',', "\r\n", AppendCsvCell); }

TablePrintPlan PlanTablePrint(size_t rowCount, const std::vector<int>& naturalWidths, int lineHeight, int pageWidth,
                              int pageHeight, int reservedLines, int minimumWidth) {
    TablePrintPlan plan;
    // For example, pageHeight 1000, lineHeight 20 and reservedLines 4 give 46 rows a page, so 100
    // rows make [0,46), [46,92) and [92,100). A lineHeight of 0 or less gives one row a page.
    const int rowsFitting = lineHeight > 0 ? pageHeight / lineHeight - reservedLines : 1;
    const size_t perPage = static_cast<size_t>(std::max(1, rowsFitting));
    for (size_t first = 0; first < rowCount; first += perPage)
        plan.pages.emplace_back(first, std::min(rowCount, first + perPage));
    if (plan.pages.empty()) plan.pages.emplace_back(0, 0);

    long long total = 0;
    for (int width : naturalWidths) total += std::max(0, width);
    plan.columnWidths = naturalWidths;
    // Negative widths count as 0 and the total is summed in long long. Widths 300 and 500 on a
    // page 400 wide are scaled by 400/800 to 150 and 250.
    if (total > pageWidth && total > 0) {
        for (int& width : plan.columnWidths)
            width = std::max(minimumWidth, static_cast<int>(static_cast<long long>(std::max(0, width)) * pageWidth / total));
    }
    return plan;
}
