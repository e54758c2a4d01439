/*
 * Writes the table to standard output: whole as CSV with --csv, otherwise only its rows, each cell
 * escaped and tab-joined.
 */
#include "TableOutput.h"

#include <iostream>

#include "base/ControlCharacters.h"

void PrintTable(const CliOptions& options, const TableText& table) {
    if (options.csv) {
        std::cout << CommaSeparated(table);
        return;
    }
    for (const std::vector<std::string>& row : table.rows) {
        for (size_t c = 0; c < row.size(); ++c) std::cout << (c == 0 ? "" : "\t") << EscapeControlCharacters(row[c]);
        std::cout << '\n';
    }
}
