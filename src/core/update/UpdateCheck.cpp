/*
 * Builds the update check's addresses, request body and link checks, and judges the server's
 * reply. JudgeUpdateReply runs the chain. A cancelled transfer stays Silent. Any failure reason
 * becomes an Error whose first words say how far the exchange got. Otherwise the body becomes
 * text, its first line must read as a version, and IsNewerVersion compares it with the running
 * version. Versions are compared part by part at '.', each part split into leading digits,
 * compared as numbers, and a suffix, compared as bytes.
 */
#include "update/UpdateCheck.h"

#include <utility>
#include <vector>

#include "base/Text.h"
#include "base/Translate.h"
#include "model/TextFormat.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A text with no dot yields one part, and "" yields one empty part. "3..4" and "3." yield empty
// parts, which LooksLikeVersion rejects. Example: "3.10b" gives {"3", "10b"}.
std::vector<std::string_view> Components(std::string_view version) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}

// -1, 0, +1; numbers of any length compare without overflow.
int CompareNumbers(std::string_view a, std::string_view b) {
    while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
    // Leading zeros are stripped down to one digit, so "000" becomes "0". A longer digit string is
    // then the larger number, and equal lengths compare like numbers character by character.
    // Example: "010" against "9" gives sizes 2 and 1, so the result is 1.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// These limits are used only by LooksLikeVersion; the comparison itself handles numbers of any
// length.
constexpr size_t kMaxPartDigits = 9;
constexpr size_t kMaxSuffixLength = 8;

// "10b" -> {"10", "b"}: the digits a part begins with and the rest.
std::pair<std::string_view, std::string_view> SplitPart(std::string_view part) {
    size_t digits = 0;
    while (digits < part.size() && IsDigit(part[digits])) ++digits;
    // "4rc2" gives {"4", "rc2"}, and "rc" gives {"", "rc"}, whose empty number compares below "0".
    return {part.substr(0, digits), part.substr(digits)};
}

// The leading numbers as numbers, then the rest as text (bytes as unsigned, a
// prefix first, so no rest comes before any rest).
int CompareParts(std::string_view a, std::string_view b) {
    const auto [numberA, restA] = SplitPart(a);
    const auto [numberB, restB] = SplitPart(b);
    const int byNumber = CompareNumbers(numberA, numberB);
    if (byNumber != 0) return byNumber;
    // Example: "1b" against "1" ties on the number, and then "b" against "" gives 1.
    const int c = restA.compare(restB);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

bool ParseUpdateServer(std::string_view text, UpdateServer& out) {
    std::string_view host = text;
    uint16_t port = kHttpsPort;
    // The text is split at the last colon. "host:" leaves empty port text, which AllDigits
    // rejects.
    const size_t colon = text.rfind(':');
    if (colon != std::string_view::npos) {
        host = text.substr(0, colon);
        const std::string_view portText = text.substr(colon + 1);
        // The five-digit limit keeps stoi within int before the range check. "00443" is read as
        // 443, while "0" and "70000" fail the range check.
        if (!AllDigits(portText) || portText.size() > 5) return false;
        const int value = std::stoi(std::string(portText));
        if (value < 1 || value > 65535) return false;
        port = static_cast<uint16_t>(value);
    }
    // A host with a blank or a '/' is refused, so it cannot carry a path into the URL that
    // UpdateUrl builds.
    if (host.empty() || host.find_first_of(" \t\r\n/") != std::string_view::npos) return false;
    out.host = std::string(host);
    out.port = port;
    return true;
}

std::string UpdateServerText(const UpdateServer& server) {
    // Port 443 is left out so that the text parses back, through ParseUpdateServer, to the same
    // address.
    return server.port == kHttpsPort ? server.host : server.host + ":" + std::to_string(server.port);
}

std::string UpdateUrl(const UpdateServer& server, std::string_view path) {
    // The port is always written, even when it is 443.
    return "https://" + server.host + ":" + std::to_string(server.port) + std::string(path);
}

std::string ProductPageUrl() { return std::string("https://") + kDefaultUpdateHost + kProductPagePath; }

bool IsOwnSecureLink(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || CompareNoCase(url.substr(0, scheme.size()), scheme) != 0) return false;
    const std::string_view rest = url.substr(scheme.size());
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return false;
    // The host exactly: no user part, no port, no look-alike ("own.host.evil.example").
    if (CompareNoCase(rest.substr(0, slash), kDefaultUpdateHost) != 0) return false;
    // Blanks, quotes, angle brackets and backslashes are refused anywhere after the scheme, not
    // only in the host.
    return rest.find_first_of(" \t\r\n\"<>\\") == std::string_view::npos;
}

std::string FormEncoded(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // Reading the byte as unsigned keeps both hex indices within 0..15 for bytes of 0x80 and
        // above. For example, 0xC3 becomes "%C3" and '&' becomes "%26".
        const auto c = static_cast<unsigned char>(ch);
        if (IsDigit(ch) || IsLetter(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += ch;
        } else if (ch == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string UpdateRequestBody(std::string_view programKey) {
    return FormEncoded("operation") + "=" + FormEncoded("update") + "&" + FormEncoded("program") + "=" +
           FormEncoded(programKey);
}

bool LooksLikeVersion(std::string_view text) {
    // The length is checked first, so long text is never split.
    if (text.empty() || text.size() > kMaxVersionLength) return false;
    const std::vector<std::string_view> parts = Components(text);
    if (parts.size() > kMaxVersionParts) return false;
    for (std::string_view part : parts) {
        const auto [number, rest] = SplitPart(part);
        // Every part must begin with a digit, so empty parts and ones such as "rc1" fail here.
        if (number.empty() || number.size() > kMaxPartDigits) return false;
        if (rest.size() > kMaxSuffixLength) return false;
        for (char c : rest)
            if (!IsLetter(c) && !IsDigit(c) && c != '-') return false;
    }
    return true;
}

bool IsNewerVersion(std::string_view server, std::string_view running) {
    const auto s = Components(server);
    const auto r = Components(running);
    // If the server's parts run out first, its version is equal or a prefix, so it is not newer.
    // If the running version's parts run out first, the server's is newer. For example, "3.4.0"
    // against "3.4" is newer, and "3.4" against "3.4.0" is not.
    for (size_t i = 0;; ++i) {
        if (i >= s.size()) return false;
        if (i >= r.size()) return true;
        const int c = CompareParts(s[i], r[i]);
        if (c != 0) return c > 0;
    }
}

bool ReplyAsText(std::string_view body, std::string& text) {
    text.clear();
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(body[i]); };
    // With a UTF-8 byte-order mark, the remaining bytes are kept unchanged.
    if (body.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
        text.assign(body.substr(3));
        return true;
    }
    if (body.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
        const bool little = byte(0) == 0xFF;
        if (body.size() % 2 != 0) return false;
        // Code units are read after the 2-byte mark, so FF FE 41 00 gives "A". Line feeds stay
        // intact for FirstReplyLine, and each half of a surrogate pair becomes '?'.
        for (size_t i = 2; i + 1 < body.size(); i += 2) {
            const unsigned unit = little ? (byte(i) | (byte(i + 1) << 8)) : ((byte(i) << 8) | byte(i + 1));
            text += unit < 0x80 ? static_cast<char>(unit) : '?';
        }
        return true;
    }
    // With no mark, the body is taken byte for byte.
    text.assign(body);
    return true;
}

std::string FirstReplyLine(std::string_view text) {
    // Without a '\n' the whole text is the line. Only trailing blanks are trimmed, so a leading
    // blank makes LooksLikeVersion fail.
    std::string_view line = text.substr(0, text.find('\n'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return std::string(line);
}

std::string UpdateFailureReason(const UpdateReply& reply, std::string_view server, int deadlineSeconds) {
    const std::string where(server);
    switch (reply.transfer) {
        case UpdateTransfer::Replied:
            // An empty reason means no failure, and the body is judged next. A 3xx redirect counts
            // as a failure.
            if (reply.status >= 200 && reply.status <= 299) return {};
            if (reply.status >= 300 && reply.status <= 399)
                return FormatTextV(tr("the server sent the request elsewhere (HTTP status %d), which is not followed."),
                              reply.status);
            return FormatTextV(tr("the server answered with HTTP status %d."), reply.status);
        case UpdateTransfer::NoSuchHost:
            return FormatTextV(tr("the server %s could not be found (is the computer connected to the network?)."), where.c_str());
        case UpdateTransfer::NoConnection:
            return FormatTextV(tr("%s did not accept the connection."), where.c_str());
        case UpdateTransfer::TimedOut:
            return FormatTextV(tr("no complete reply within %d seconds."), deadlineSeconds);
        case UpdateTransfer::BrokenOff:
            return tr("the connection broke off before the whole reply came.");
        case UpdateTransfer::NotHttp:
            return tr("the reply is not an HTTP reply.");
        case UpdateTransfer::NotSecure:
            return reply.detail.empty()
                       ? tr("no secure connection could be made.")
                       : FormatTextV(tr("no secure connection could be made (%s)."), reply.detail.c_str());
        case UpdateTransfer::Untrusted:
            return FormatTextV(tr("the certificate of %s could not be verified, so its reply is not trusted."),
                               where.c_str());
        case UpdateTransfer::TooLarge:
            return tr("the reply is too large.");
        case UpdateTransfer::Cancelled:
            // Empty as for success; JudgeUpdateReply returns before asking, so this matters only
            // to other callers.
            return {};
        case UpdateTransfer::OtherFailure:
            break;
    }
    // OtherFailure falls through to here and uses the client's detail, ending with a period.
    return reply.detail.empty() ? tr("the request failed.") : reply.detail + ".";
}

UpdateOutcome JudgeUpdateReply(const UpdateReply& reply, std::string_view running, std::string_view server,
                               int deadlineSeconds) {
    UpdateOutcome outcome;
    // The default outcome is Silent, so a cancelled check shows nothing.
    if (reply.transfer == UpdateTransfer::Cancelled) return outcome;
    const std::string reason = UpdateFailureReason(reply, server, deadlineSeconds);
    if (!reason.empty()) {
        outcome.verdict = UpdateVerdict::Error;
        // The first words say how far the exchange went: a server that answered (with a
        // 404, or too slowly) was reached.
        const char* lead = nullptr;
        switch (reply.transfer) {
            case UpdateTransfer::NoSuchHost:
            case UpdateTransfer::NoConnection:
                lead = N_("Could not reach the update server: %s");
                break;
            case UpdateTransfer::Replied:
            case UpdateTransfer::NotHttp:
            case UpdateTransfer::TooLarge:
                lead = N_("The update server did not tell the latest version: %s");
                break;
            case UpdateTransfer::TimedOut:
            case UpdateTransfer::BrokenOff:
                lead = N_("The update server did not finish its reply: %s");
                break;
            default:
                lead = N_("Could not check for updates: %s");
                break;
        }
        // The lead is translated here at run time, and the reason, already translated, fills its
        // %s.
        outcome.errorText = FormatTextV(tr(lead), reason.c_str());
        return outcome;
    }
    std::string text;
    // This fails only for a UTF-16 body with an odd byte count.
    if (!ReplyAsText(reply.body, text)) {
        outcome.verdict = UpdateVerdict::Error;
        outcome.errorText = tr("An error occurred.");
        return outcome;
    }
    const std::string version = FirstReplyLine(text);
    // An unknown running version is an error, not a reason to report every server version as
    // newer.
    if (version.empty() || running.empty() || !LooksLikeVersion(version)) {
        outcome.verdict = UpdateVerdict::Error;
        outcome.errorText = tr("Unable to determine whether update exists.");
        return outcome;
    }
    // An equal or older server version gives NoUpdate, and serverVersion is filled only for Newer.
    if (IsNewerVersion(version, running)) {
        outcome.verdict = UpdateVerdict::Newer;
        outcome.serverVersion = version;
    } else {
        outcome.verdict = UpdateVerdict::NoUpdate;
    }
    return outcome;
}
