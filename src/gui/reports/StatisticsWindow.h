#pragma once
#include <string>
#include <vector>

#include <wx/frame.h>

#include "stats/NeighborhoodStats.h"

class SimRegistry;
class wxNotebook;
class wxScrolledWindow;
class wxStaticText;

/// "Statistics": how the neighborhood is made up, one bar chart per tab with each
/// bar's count and share beside it, and the families and homeless families counted
/// apart above. Not modal: it stays open beside the main window, which has it count
/// again whenever the neighborhood changes. "Save picture" writes the chart shown as
/// PNG or SVG.
class StatisticsWindow : public wxFrame {
public:
    enum { ID_SAVE_PICTURE = 1, ID_CLOSE_WINDOW };

    StatisticsWindow(wxWindow* parent, const SimRegistry& registry);

    /// Counts again and redraws, keeping the chart shown.
    void Recount();
    const NeighborhoodStats& Stats() const { return stats_; }
    wxNotebook* Book() const { return book_; }
    /// The overview line above the charts.
    wxString OverviewText() const;
    /// The chart of the tab shown.
    int ShownChart() const;

    /// Writes the chart at `index` to `path`, as SVG when the name ends in ".svg" and as
    /// PNG when it ends in ".png", through the safe writer. False with a reason.
    bool SavePicture(int index, const std::string& path, std::string* error);
    /// "Save picture": asks for a name and saves the chart shown.
    void SavePictureAsked();

private:
    void Fill();

    const SimRegistry& registry_;
    NeighborhoodStats stats_;
    wxStaticText* overview_ = nullptr;
    wxNotebook* book_ = nullptr;
    std::vector<wxScrolledWindow*> canvases_;
};
