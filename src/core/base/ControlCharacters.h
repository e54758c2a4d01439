#pragma once
#include <string>
#include <string_view>

/// Control characters in names would act on a terminal (an escape sequence can
/// move the cursor, rewrite what was printed or change the window's title), so
/// text printed for a person shows them instead: each C0 control byte but the tab,
/// and DEL, as "\xNN", each C1 control (U+0080 to U+009F, as UTF-8) as "\u00NN". A
/// backslash is shown as "\\", so that an escape printed is never mistaken for
/// a name's own text. Everything else, UTF-8 included, is left as it is.
std::string EscapeControlCharacters(std::string_view text);

/// Whether `text` holds a control byte (C0 but the tab, or DEL) or a C1 control in UTF-8.
bool HasControlCharacters(std::string_view text);
