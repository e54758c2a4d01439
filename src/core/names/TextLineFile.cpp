/*
 * Reads a file whole and splits it into lines, trimming trailing white space and dropping lines
 * left empty; Save joins the lines back with "\n" and writes them in one atomic step, and Open
 * forgets the path before loading.
 */
#include "names/TextLineFile.h"

#include "base/FileIO.h"

namespace {

// The C library's white space in the "C" locale; a locale must not change
// what counts as an empty line.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

void TextLineFile::Open(const std::string& name) {
    Reset();
    Load(name);
}

bool TextLineFile::Load(const std::string& name) {
    if (name.empty()) return false;
    path = name;
    std::string contents;
    if (!ReadWholeFile(name, contents)) return false;

    // The old lines are cleared only after a successful read, so a failed read leaves them intact.
    lines.clear();
    size_t start = 0;
    while (start < contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos) end = contents.size();
        size_t last = end;
        while (last > start && IsBlank(contents[last - 1])) --last;
        if (last > start) lines.emplace_back(contents, start, last - start);
        start = end + 1;
    }
    return true;
}

bool TextLineFile::Save(const std::string& name) {
    if (name.empty()) return false;
    path = name;
    size_t total = 0;
    // One byte for each line's "\n", so the buffer is reserved once.
    for (const std::string& line : lines) total += line.size() + 1;
    std::string contents;
    contents.reserve(total);
    for (const std::string& line : lines) {
        contents += line;
        contents += '\n';
    }
    return WriteFileAtomically(name, contents);
}
