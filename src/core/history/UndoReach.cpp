/*
 * Builds the Edit menu's line on Undo's reach from the history's undo depth, its byte budget in
 * megabytes and whether steps were dropped for memory.
 */
#include "history/UndoReach.h"

#include "base/Translate.h"
#include "history/NeighborhoodHistory.h"

namespace {

std::string Replace(std::string text, const char* mark, const std::string& value) {
    const size_t at = text.find(mark);
    // Replaces exactly two characters, so the mark must be two long, like "%1"; a translation
    // lacking the mark comes back unchanged.
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace

std::string UndoReachText(const NeighborhoodHistory& history) {
    const size_t depth = history.UndoDepth();
    // Rounded up: a budget below a megabyte is not "0 MB".
    const std::string budget = std::to_string((history.ByteBudget() + (size_t{1} << 20) - 1) >> 20);
    if (depth == 0) {
        if (!history.DroppedForMemory()) return tr("Nothing to undo");
        return Replace(tr("Nothing to undo: the last change was too large to keep within %1 MB"), "%1", budget);
    }
    // One step gets its own wording, free of the plural form.
    std::string text = depth == 1 ? tr("Undo goes back 1 step") : Replace(tr("Undo goes back %1 steps"), "%1",
                                                                          std::to_string(depth));
    if (history.DroppedForMemory())
        text += " " + Replace(tr("(older ones were dropped to stay within %1 MB)"), "%1", budget);
    return text;
}
