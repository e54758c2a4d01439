#include "common/TypeAhead.h"

#include <memory>
#include <string>

#include <wx/event.h>
#include <wx/time.h>
#include <wx/window.h>

#include "base/SearchFold.h"
#include "common/WxString.h"

namespace {
// Letters typed further apart than this start a new search.
constexpr long long kTypingPauseMs = 1000;

struct Typed {
    std::string folded;
    long long lastKeyAt = 0;
};
}  // namespace

void AcceptTypeAhead(wxWindow* list, std::function<long()> count, std::function<wxString(long)> text,
                     std::function<void(long)> select) {
    auto typed = std::make_shared<Typed>();
    list->Bind(wxEVT_CHAR, [=](wxKeyEvent& event) {
        const wxChar c = event.GetUnicodeKey();
        if (c == WXK_NONE || c <= 32 || event.HasModifiers()) {
            event.Skip();  // arrows, Enter, Space and shortcuts keep their meaning
            return;
        }
        const long long now = wxGetLocalTimeMillis().GetValue();
        if (now - typed->lastKeyAt > kTypingPauseMs) typed->folded.clear();
        typed->lastKeyAt = now;
        typed->folded += FoldForSearch(ToStd(wxString(c)));
        const long rows = count();
        for (long row = 0; row < rows; ++row) {
            if (HasWordStartingWith(FoldForSearch(ToStd(text(row))), typed->folded)) {
                select(row);
                return;
            }
        }
        // Nothing begins so: the selection stays where it is.
    });
}
