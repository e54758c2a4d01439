#include "base/ControlCharacters.h"

namespace {

// A tab only moves the cursor on, as blanks would; lines of the tool's text use it.
bool IsC0OrDel(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7f; }

// A C1 control encoded in UTF-8: C2 80 to C2 9F.
bool IsC1At(std::string_view text, size_t i) {
    return static_cast<unsigned char>(text[i]) == 0xc2 && i + 1 < text.size() &&
           static_cast<unsigned char>(text[i + 1]) >= 0x80 && static_cast<unsigned char>(text[i + 1]) <= 0x9f;
}

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

std::string EscapeControlCharacters(std::string_view text) {
    if (!HasControlCharacters(text) && text.find('\\') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
        } else if (IsC0OrDel(c)) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else if (IsC1At(text, i)) {
            const auto next = static_cast<unsigned char>(text[++i]);
            out += "\\u00";
            out += kHex[next >> 4];
            out += kHex[next & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool HasControlCharacters(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (IsC0OrDel(static_cast<unsigned char>(text[i])) || IsC1At(text, i)) return true;
    return false;
}
