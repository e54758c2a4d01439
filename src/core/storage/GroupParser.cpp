#include "storage/GroupParser.h"

#include <algorithm>
#include <cstring>

#include "base/FileIO.h"
#include "base/Progress.h"

GroupParser::GroupParser(GroupSink sink, size_t chunkSize)
    : sink_(std::move(sink)), chunkSize_(std::max<size_t>(chunkSize, 1)) {}

void GroupParser::MakeRoom() {
    // Drop the groups handed out, and close the gap the removed CRs left
    // between the parsed text and the rest: the group being read moves only
    // once after each group that ends, and the unparsed rest is at most a
    // line.
    char* const base = buffer_.data();
    const size_t kept = write_ - groupStart_;
    const size_t pending = end_ - read_;
    if (groupStart_ > 0 && kept) std::memmove(base, base + groupStart_, kept);
    if (read_ != kept && pending) std::memmove(base + kept, base + read_, pending);
    nameStart_ -= groupStart_;
    bodyStart_ -= groupStart_;
    scanned_ = kept + (scanned_ - read_);
    groupStart_ = 0;
    write_ = kept;
    read_ = kept;
    end_ = kept + pending;

    const size_t minimumRoom = std::max<size_t>(chunkSize_ / 4, 1);
    if (buffer_.size() - end_ < minimumRoom) buffer_.resize(std::max(buffer_.size() * 2, end_ + chunkSize_));
}

GroupParser::Space GroupParser::NextSpace() {
    MakeRoom();
    return {buffer_.data() + end_, buffer_.size() - end_};
}

void GroupParser::Added(size_t count) {
    end_ += std::min(count, buffer_.size() - end_);
    ParseLines(false);
}

void GroupParser::Feed(std::string_view bytes) {
    while (!bytes.empty()) {
        Space space = NextSpace();
        const size_t n = std::min(space.size, bytes.size());
        std::memcpy(space.data, bytes.data(), n);
        bytes.remove_prefix(n);
        Added(n);
    }
}

void GroupParser::Adopt(std::string text) {
    buffer_ = std::move(text);
    groupStart_ = nameStart_ = nameLength_ = bodyStart_ = write_ = read_ = scanned_ = 0;
    end_ = buffer_.size();
    haveGroup_ = false;
    tooLong_ = false;
}

void GroupParser::Finish() {
    ParseLines(true);
    if (tooLong_) return;
    if (haveGroup_) HandOut(write_, false);
    haveGroup_ = false;
}

std::string GroupParser::Release() {
    buffer_.resize(write_);  // shrinks in place: offsets stay valid
    return std::move(buffer_);
}

void GroupParser::HandOut(size_t bodyEnd, bool always) {
    const char* base = buffer_.data();
    std::string_view name = nameLength_ ? std::string_view(base + nameStart_, nameLength_) : std::string_view();
    std::string_view body(base + bodyStart_, bodyEnd - bodyStart_);
    if (always || !name.empty() || !body.empty()) {
        Group group(name, body);
        sink_(group);
    }
}

void GroupParser::ParseLines(bool final) {
    // Each complete line is moved left over the line ends before it, so bodies
    // hold plain line feeds. A line ends at LF, at CR LF and at a CR alone (files
    // edited on other systems mix them); a line is taken only once its end has
    // arrived (a CR at the end of the text so far may be the first half of CR
    // LF), or at the end of the text, so a piece may end anywhere.
    char* const base = buffer_.data();
    while (read_ < end_ && !tooLong_) {
        const char* lf = static_cast<const char*>(std::memchr(base + scanned_, '\n', end_ - scanned_));
        const size_t searchEnd = lf ? static_cast<size_t>(lf - base) : end_;
        const char* cr = static_cast<const char*>(std::memchr(base + scanned_, '\r', searchEnd - scanned_));
        size_t lineEnd;  // excludes the line end
        size_t next;     // where the next line starts
        if (cr) {
            lineEnd = static_cast<size_t>(cr - base);
            if (lineEnd + 1 == end_ && !final) {
                scanned_ = lineEnd;  // CR LF or CR alone: the next piece tells
                if (lineEnd - read_ > kMaxLineBytes) tooLong_ = true;
                return;
            }
            next = lineEnd + (lineEnd + 1 < end_ && base[lineEnd + 1] == '\n' ? 2 : 1);
        } else if (lf) {
            lineEnd = searchEnd;
            next = lineEnd + 1;
        } else {
            if (end_ - read_ > kMaxLineBytes) {
                tooLong_ = true;
                return;
            }
            if (!final) {
                scanned_ = end_;
                return;
            }
            lineEnd = next = end_;
        }
        const size_t length = lineEnd - read_;
        if (length > kMaxLineBytes) {
            tooLong_ = true;
            return;
        }
        const bool ended = next != lineEnd;
        if (write_ != read_ && length) std::memmove(base + write_, base + read_, length);
        const size_t lineStart = write_;
        write_ += length;
        if (ended) base[write_++] = '\n';
        read_ = next;
        scanned_ = read_;

        if (length && base[lineStart] == '[') {
            const void* close = std::memchr(base + lineStart + 1, ']', length - 1);
            if (close) {
                if (haveGroup_) HandOut(lineStart, true);
                haveGroup_ = true;
                groupStart_ = lineStart;
                nameStart_ = lineStart + 1;
                nameLength_ = static_cast<size_t>(static_cast<const char*>(close) - (base + nameStart_));
                bodyStart_ = write_;
                continue;
            }
        }
        haveGroup_ = true;
    }
}

std::string LineTooLongMessage(const std::string& path) {
    return path + " holds a line longer than " + std::to_string(kMaxLineBytes / 1024) +
           " KiB, more than any line of a neighborhood or data file; it was not read";
}

bool StreamGroupFile(const std::string& path, const GroupSink& sink, size_t chunkSize, ProgressReporter* progress,
                     std::string* error) {
    InputFile file;
    if (!file.Open(path)) {
        if (error) *error = file.Error();
        return false;
    }
    GroupParser parser(sink, chunkSize);
    // Reported per piece read, so a large file costs a comparison per megabyte.
    if (progress) {
        progress->SetTotal(file.SizeHint());
        if (!progress->Report(0)) return false;
    }
    uint64_t read = 0;
    for (;;) {
        GroupParser::Space space = parser.NextSpace();
        const int64_t n = file.Read(space.data, space.size);
        if (n < 0) {
            if (error) *error = file.Error();
            return false;
        }
        if (n == 0) break;
        parser.Added(static_cast<size_t>(n));
        if (parser.LineTooLong()) {
            if (error) *error = LineTooLongMessage(path);
            return false;
        }
        read += static_cast<uint64_t>(n);
        if (progress && !progress->Update(read)) return false;
    }
    parser.Finish();
    if (parser.LineTooLong()) {
        if (error) *error = LineTooLongMessage(path);
        return false;
    }
    return true;
}
