#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

/// A list as it leaves the program: a header line (none when empty) and the rows, cell
/// by cell, in the words the list shows (UTF-8).
struct TableText {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

/// Tab-separated lines, as spreadsheets and text editors take them from the clipboard:
/// the header first, each line ended by a line feed. Tabs and line breaks inside a cell
/// become blanks, so a cell never splits.
std::string TabSeparated(const TableText& table);

/// Comma-separated values (RFC 4180): the header first, lines ended by CR LF, a cell
/// quoted when it holds a comma, a quote or a line break, quotes doubled.
std::string CommaSeparated(const TableText& table);

/// How a table is printed: which rows go on each page, and how wide each column is.
struct TablePrintPlan {
    /// Each page's rows as [first, end); a table without rows still has one page.
    std::vector<std::pair<size_t, size_t>> pages;
    std::vector<int> columnWidths;
};

/// Splits `rowCount` rows of `lineHeight` over pages of `pageHeight`, each page
/// giving `reservedLines` lines to its title, header and page number (at least
/// one row a page, however small the page), and fits the columns into
/// `pageWidth`: their natural widths when they fit, otherwise each narrowed in
/// proportion (never below `minimumWidth`, the cells then cut short).
TablePrintPlan PlanTablePrint(size_t rowCount, const std::vector<int>& naturalWidths, int lineHeight, int pageWidth,
                              int pageHeight, int reservedLines, int minimumWidth);
