#pragma once
#include <string>
#include <vector>

#include "LoadedNeighborhood.h"
#include "base/TableText.h"

/// Prints a report's table: as tab-separated lines without a header, as the tool
/// always has (control characters in names shown escaped, never sent to the
/// terminal), or, with --csv, as CSV (RFC 4180, UTF-8) with its header line, for
/// spreadsheets. The headings stay in English either way, so scripts keep working.
void PrintTable(const CliOptions& options, const TableText& table);
