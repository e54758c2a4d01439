#include "base/TranslateContext.h"

#include "base/Translate.h"

std::string trc(std::string_view context, std::string_view text) {
    std::string key;
    key.reserve(context.size() + 1 + text.size());
    key.append(context).push_back('\x04');
    key.append(text);
    std::string found = tr(key);
    if (found == key) return std::string(text);
    // A lookup that hands the key back in some other form still must not show
    // the context.
    const size_t separator = found.find('\x04');
    return separator == std::string::npos ? found : found.substr(separator + 1);
}
