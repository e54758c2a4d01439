#pragma once
#include <cstdint>
#include <string>

/// What tells whether a file was written since it was last looked at: its identity
/// (a save by rename gives it a new one), size and time of last change.
struct FileStamp {
    bool exists = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t changedNs = 0;  // last modification, nanoseconds since 1970

    bool operator==(const FileStamp&) const = default;
};

/// The file's stamp now; `exists` is false when there is no such file.
FileStamp FileStampOf(const std::string& path);
