#pragma once
#include <string>

class NeighborhoodHistory;

/// How far back Undo goes, as the Edit menu says it: "Nothing to undo", "Undo goes
/// back 3 steps", and when older steps were dropped to keep the history within its
/// memory budget, that too, with the budget.
std::string UndoReachText(const NeighborhoodHistory& history);
