#pragma once
#include <string>

#include "familytree/ChartLayout.h"

/// The chart as a poster in a PDF document: on sheets of `paper` ("a4" or "a3", turned
/// to the chart's shape), fitted to one sheet, centred, or spread over as many sheets as
/// it needs at its normal size (a pixel of the screen at 96 dots per inch), each sheet
/// repeating a strip of the one before it (marked with a dashed line) and carrying the
/// title, the date, its label and a small map of the sheets with its own filled in.
/// False when the document could not be made.
bool PosterPdf(const ChartLayout& layout, const std::string& title, const std::string& paper, bool fit,
               std::string& bytes);
