/*
 * Reads a file's device, inode, size and nanosecond modification time with stat(). A failed stat
 * leaves the default stamp, whose exists is false.
 */
#include "sharing/FileStamp.h"

#include <sys/stat.h>

FileStamp FileStampOf(const std::string& path) {
    FileStamp stamp;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return stamp;
    stamp.exists = true;
    stamp.device = static_cast<uint64_t>(st.st_dev);
    stamp.inode = static_cast<uint64_t>(st.st_ino);
    stamp.size = static_cast<int64_t>(st.st_size);
    stamp.changedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}
