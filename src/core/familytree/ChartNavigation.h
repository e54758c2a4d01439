#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "familytree/ChartLayout.h"

/// Moving about a laid-out chart with the keyboard, finding a name in it, and the
/// roots a tree window has shown.

enum class ChartDirection { Up, Down, Left, Right };

/// The box an arrow key moves to from `box`: among its relatives in the chart (the box
/// it hangs from, the boxes hanging from it, the partners and siblings beside it) the
/// nearest one
/// whose middle lies that way; when none does, the nearest box of the whole chart that
/// way. -1 when there is none, or for a box that is not in the chart.
int NeighbourBox(const ChartLayout& layout, int box, ChartDirection direction);

/// The first box after `after` (wrapping round, `after` itself last) whose name holds
/// `text`, letters compared without regard to case; -1 when none does or the text is empty.
int FindBox(const ChartLayout& layout, const std::string& text, int after);

/// The box of a Sim (the first, so a repeat's original), or -1.
int BoxOfSim(const ChartLayout& layout, int32_t simId);

/// The roots a tree window has shown, for Back and Forward like a web browser's:
/// visiting a new root after going back forgets the roots ahead.
class RootHistory {
public:
    /// Notes that the chart now shows `simId` (nothing when it is the current one).
    void Visit(int32_t simId);
    bool CanGoBack() const { return at_ > 0; }
    bool CanGoForward() const { return at_ + 1 < static_cast<int>(roots_.size()); }
    /// Steps back (forward) and returns the root there; -1 when it cannot.
    int32_t Back();
    int32_t Forward();
    int32_t Current() const { return at_ < 0 ? -1 : roots_[static_cast<size_t>(at_)]; }
    /// Drops a Sim that is gone from every place in the history.
    void Forget(int32_t simId);

private:
    std::vector<int32_t> roots_;
    int at_ = -1;
};
