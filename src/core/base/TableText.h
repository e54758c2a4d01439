#pragma once
#include <string>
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
