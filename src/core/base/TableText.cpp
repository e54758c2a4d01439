#include "base/TableText.h"

namespace {

void AppendTabCell(std::string& out, const std::string& cell) {
    for (char c : cell) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

void AppendCsvCell(std::string& out, const std::string& cell) {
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
        out += lineEnd;
    };
    if (!table.header.empty()) line(table.header);
    for (const auto& row : table.rows) line(row);
    return out;
}

}  // namespace

std::string TabSeparated(const TableText& table) { return Lines(table, '\t', "\n", AppendTabCell); }

std::string CommaSeparated(const TableText& table) { return Lines(table, ',', "\r\n", AppendCsvCell); }
