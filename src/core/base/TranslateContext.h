#pragma once
#include <string>
#include <string_view>

// tr() for a text whose translation depends on something the English text does not
// show (German says Cousine or Cousin where English says cousin): looked up the way
// gettext files a text with a context, so catalogues carry it as msgctxt. The
// context never shows; with no translation the text comes back as it is.
std::string trc(std::string_view context, std::string_view text);
