#pragma once
#include <optional>

#include <wx/panel.h>

#include "kinship/RelationPath.h"

class SimRegistry;

/// A small chart of how two Sims descend from their nearest common ancestor:
/// the ancestor on top, a line of boxes down to each of the two. Empty when
/// there is no blood relation to show.
class RelationPathPanel : public wxPanel {
public:
    RelationPathPanel(wxWindow* parent, const SimRegistry& registry);
    /// Shows this path, or nothing.
    void ShowPath(const std::optional<RelationPath>& path);
    const PathChart& Chart() const { return chart_; }

private:
    void OnPaint(wxPaintEvent& event);

    const SimRegistry& registry_;
    PathChart chart_;
};
