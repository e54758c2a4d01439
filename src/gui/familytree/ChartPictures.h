#pragma once
#include <string>

#include <wx/string.h>

#include "familytree/ChartLayout.h"

class wxWindow;

/// The chart a picture is made of: the tree with its root, the kind, direction and
/// options the window shows it with, and a title for documents that carry one.
struct ChartPictureRequest {
    const FamilyTree& tree;
    const SimRegistry& registry;
    ChartKind kind;
    ChartOrientation orientation;
    const ChartOptions& options;
    wxString title;
};

/// Writes the chart to `path` by its ending: ".svg" through the same SVG painter as the
/// command-line tool, ".pdf" as one page drawn with cairo, ".png" as a bitmap (shrunk
/// when larger than the largest picture, refused when names would be unreadable). Each
/// is laid out in the font it is drawn with. Shows its progress over `parent`; the file
/// is written whole or not at all. False with a reason in `error` when it cannot.
bool SaveChartPicture(wxWindow* parent, const ChartPictureRequest& request, const std::string& path,
                      std::string* error);
