/*
 * Exercises the pure helpers of the update check: comparing and validating version strings,
 * encoding the request body, parsing and printing the server address, turning a finished or failed
 * transfer into a verdict with its message, and vetting a download link before it is offered.
 * Every test feeds fixed values straight into one helper and compares the result with an exact
 * string or verdict, so no network is touched. JudgeUpdateReply is the centre: it takes an
 * UpdateReply (transfer state, HTTP status, body, library error text), the running version, the
 * host to name in messages and a timeout in seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "update/UpdateCheck.h"

namespace {

// Dotted numbers compare part by part as integers, so leading zeros do not count and "03.4.1"
// equals "3.4.1". The last case has twenty digits, more than a 64-bit integer holds, and must
// still rank as newer.
TEST(UpdateCheck, VersionComparison) {
    // newer is the expected IsNewerVersion(server, running), with the server's version as the
    // first argument.
    struct Case { const char* server; const char* running; bool newer; };
    const Case cases[] = {
        {"3.4.1", "3.4.1", false},
        {"3.4.2", "3.4.1", true},
        {"3.4.1.1", "3.4.1", true},
        {"3.4", "3.4.1", false},
        {"3.3.9", "3.4.1", false},
        {"3.10", "3.4.1", true},   // numbers, not text: 10 is above 4
        {"3.9", "3.10", false},
        {"4", "3.99.99", true},
        {"03.4.1", "3.4.1", false},
        {"3.10b", "3.4.1", true},    // the leading number first, then the rest
        {"3.4b", "3.10", false},
        {"3.4.1b", "3.4.1", true},   // a rest after the same number: after no rest
        {"3.4.1a", "3.4.1b", false},
        {"3.4.1B", "3.4.1a", false},  // letter case significant: 'B' < 'a'
        {"99999999999999999999", "3", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNewerVersion(c.server, c.running), c.newer) << c.server << " vs " << c.running;
}

// The body is form-encoded: a space becomes '+', '&' becomes %26 and '=' becomes %3D, so a program
// name cannot add fields of its own. A bare host gets port 443; an empty host, an empty, zero or
// above-65535 port, non-digits in the port, a space or a slash are all refused.
TEST(UpdateCheck, RequestBodyAndServerAddress) {
    EXPECT_EQ(UpdateRequestBody("nestrel"), "operation=update&program=nestrel");
    EXPECT_EQ(UpdateRequestBody("a b&c=d"), "operation=update&program=a+b%26c%3Dd");

    UpdateServer server;
    ASSERT_TRUE(ParseUpdateServer("www.example.org", server));
    EXPECT_EQ(server.host, "www.example.org");
    EXPECT_EQ(server.port, 443);
    ASSERT_TRUE(ParseUpdateServer("127.0.0.1:8123", server));
    EXPECT_EQ(server.host, "127.0.0.1");
    EXPECT_EQ(server.port, 8123);
    for (const char* bad : {"", ":80", "host:", "host:0", "host:65536", "host:8x", "a b", "host/x"})
        EXPECT_FALSE(ParseUpdateServer(bad, server)) << bad;
}

// Builds the reply of an exchange that ran to its end, with no library error text.
UpdateReply Replied(int status, std::string body) { return UpdateReply{UpdateTransfer::Replied, status, std::move(body), {}}; }

// Only the body's first line is judged, with trailing spaces and line ends trimmed, so "3.10\n3.0"
// gives 3.10. An empty first line, markup, a double dot or an overlong version all give the unable
// text. Status 204 is judged by its body like 200. A body whose three leading bytes are dropped
// still reads 3.4.2, the eight-byte body with zero bytes between characters reads 3.5, and the
// same form cut to five bytes gives the general error rather than the unable text.
TEST(UpdateCheck, RepliesJudged) {
    struct Case { int status; std::string body; UpdateVerdict verdict; std::string detail; };
    const std::string unable = "Unable to determine whether update exists.";
    const Case cases[] = {
        {200, "3.4.2", UpdateVerdict::Newer, "3.4.2"},
        {200, "3.4.1\r\n", UpdateVerdict::NoUpdate, ""},
        {200, "3.4.1  \nnotes\n", UpdateVerdict::NoUpdate, ""},
        {200, "3.10\n3.0", UpdateVerdict::Newer, "3.10"},
        {200, "3.10b\n", UpdateVerdict::Newer, "3.10b"},
        {200, "\xEF\xBB\xBF" "3.4.2\r\n", UpdateVerdict::Newer, "3.4.2"},
        {200, std::string("\xFF\xFE" "3\0.\0" "5\0", 8), UpdateVerdict::Newer, "3.5"},
        {200, std::string("\xFF\xFE" "3\0.", 5), UpdateVerdict::Error, "An error occurred."},
        {200, "", UpdateVerdict::Error, unable},
        {200, "\n3.5", UpdateVerdict::Error, unable},
        {200, "<html>Not here</html>", UpdateVerdict::Error, unable},
        {200, "3..5", UpdateVerdict::Error, unable},
        {200, std::string(40, '9'), UpdateVerdict::Error, unable},
        {200, "3." + std::string(64 * 1024, '1'), UpdateVerdict::Error, unable},
        {204, "3.5", UpdateVerdict::Newer, "3.5"},
    };
    for (const Case& c : cases) {
        // The running version is 3.4.1 throughout; 10 is the timeout in seconds, which only the
        // time-out message quotes.
        const UpdateOutcome outcome = JudgeUpdateReply(Replied(c.status, c.body), "3.4.1", "example.org", 10);
        EXPECT_EQ(outcome.verdict, c.verdict) << c.body.substr(0, 40);
        if (c.verdict == UpdateVerdict::Newer) EXPECT_EQ(outcome.serverVersion, c.detail) << c.body;
        // detail is the expected serverVersion for Newer and errorText for Error; for NoUpdate it
        // stays empty and is not checked.
        if (c.verdict == UpdateVerdict::Error) EXPECT_EQ(outcome.errorText, c.detail) << c.body.substr(0, 40);
    }
    // An empty running version cannot be compared, so even a valid server version gives the unable
    // text.
    EXPECT_EQ(JudgeUpdateReply(Replied(200, "3.5"), "", "example.org", 10).errorText, unable);
}

// The accepted cases show the form: a leading digit, single dots between at most six numbers of at
// most nine digits, and an optional suffix of letters, digits or '-' of at most eight characters.
TEST(UpdateCheck, VersionsOfTheProgramsOwnForm) {
    for (const char* good : {"3", "3.4.1", "3.10b", "4.0rc2", "3.4.1-beta", "03.4", "1.2.3.4.5.6", "999999999.1"})
        EXPECT_TRUE(LooksLikeVersion(good)) << good;
    // Three parts of seven digits, one of eight and three dots make 32 characters, exactly the
    // limit; one more digit is refused below.
    const std::string longest = "1234567.1234567.1234567.12345678";  // 32 characters
    ASSERT_EQ(longest.size(), kMaxVersionLength);
    EXPECT_TRUE(LooksLikeVersion(longest));
    for (const std::string bad : {std::string(""), std::string("b3"), std::string(".3"), std::string("3."),
                                  std::string("3..4"), std::string("3.4 beta"), std::string("v3.4"),
                                  std::string("3.4.1.2.3.4.5"),  // seven parts
                                  std::string("1234567890.1"),   // ten digits
                                  std::string("3.4abcdefghi"),   // a nine-character suffix
                                  std::string("3.4_x"), std::string("3.4+1"), std::string(40, '9'),
                                  longest + "1", std::string("3.4.1\x01"), std::string("3.4\xC3\xA9")})
        EXPECT_FALSE(LooksLikeVersion(bad)) << bad.substr(0, 40);
}

// Messages fall into four groups by how far the exchange got: nobody reached, reply unfinished,
// answered without a usable version, and other failures. The library's error text is quoted only
// for NotSecure, in parentheses, and for OtherFailure, where an empty one becomes "the request
// failed"; the time-out message takes the 10 seconds passed in.
TEST(UpdateCheck, EveryFailureSaysHowFarTheExchangeWentAndWhy) {
    struct Case { UpdateReply reply; std::string text; };
    // Only a server nobody reached is "not reached"; one that answered (a 404, or too
    // slowly) is named as having answered.
    const std::string prefix = "Could not reach the update server: ";
    const std::string answered = "The update server did not tell the latest version: ";
    const std::string unfinished = "The update server did not finish its reply: ";
    const std::string other = "Could not check for updates: ";
    const Case cases[] = {
        {{UpdateTransfer::NoSuchHost, 0, {}, "Could not resolve host"},
         prefix + "the server www.example.org could not be found (is the computer connected to the network?)."},
        {{UpdateTransfer::NoConnection, 0, {}, "Connection refused"},
         prefix + "www.example.org did not accept the connection."},
        {{UpdateTransfer::TimedOut, 0, "3.", {}}, unfinished + "no complete reply within 10 seconds."},
        {{UpdateTransfer::BrokenOff, 200, "3.", {}}, unfinished + "the connection broke off before the whole reply came."},
        {{UpdateTransfer::NotHttp, 0, {}, {}}, answered + "the reply is not an HTTP reply."},
        {{UpdateTransfer::TooLarge, 200, {}, "Out of memory"}, answered + "the reply is too large."},
        {{UpdateTransfer::NotSecure, 0, {}, "wrong version number"},
         other + "no secure connection could be made (wrong version number)."},
        {{UpdateTransfer::Untrusted, 0, {}, "self-signed certificate"},
         other + "the certificate of www.example.org could not be verified, so its reply is not trusted."},
        {{UpdateTransfer::OtherFailure, 0, {}, "SSL connect error"}, other + "SSL connect error."},
        {{UpdateTransfer::OtherFailure, 0, {}, {}}, other + "the request failed."},
        {Replied(404, "3.9"), answered + "the server answered with HTTP status 404."},
        {Replied(500, "3.9"), answered + "the server answered with HTTP status 500."},
        {Replied(302, "3.9"), answered + "the server sent the request elsewhere (HTTP status 302), which is not followed."},
    };
    for (const Case& c : cases) {
        const UpdateOutcome outcome = JudgeUpdateReply(c.reply, "3.4.1", "www.example.org", 10);
        EXPECT_EQ(outcome.verdict, UpdateVerdict::Error) << c.text;
        EXPECT_EQ(outcome.errorText, c.text);
    }
    // A cancelled check tells nothing, whatever came before the cancel.
    EXPECT_EQ(JudgeUpdateReply({UpdateTransfer::Cancelled, 200, "3.9", {}}, "3.4.1", "x", 10).verdict,
              UpdateVerdict::Silent);
    // The port is left out of the server text only when it is 443, while the URL always writes the
    // port and the https scheme before kUpdatePath.
    EXPECT_EQ(UpdateServerText({"127.0.0.1", 8123}), "127.0.0.1:8123");
    EXPECT_EQ(UpdateServerText({"www.example.org", 443}), "www.example.org");
    EXPECT_EQ(UpdateServerText({"www.example.org", 80}), "www.example.org:80");
    EXPECT_EQ(UpdateUrl({"www.example.org", 443}, kUpdatePath), "https://www.example.org:443/updateprogram.php");
    EXPECT_EQ(UpdateUrl({"127.0.0.1", 8123}, kUpdatePath), "https://127.0.0.1:8123/updateprogram.php");
}

// The scheme matches in either case, but only https on exactly the default host, with a path, no
// user part, no other port and no quote character is accepted; the empty string is refused too.
TEST(UpdateCheck, OnlyAnHttpsLinkOnTheProgramsOwnHostIsOffered) {
    EXPECT_EQ(ProductPageUrl().rfind("https://", 0), 0u);
    EXPECT_TRUE(IsOwnSecureLink(ProductPageUrl()));
    const std::string host = kDefaultUpdateHost;
    EXPECT_TRUE(IsOwnSecureLink("HTTPS://" + host + "/download/nestrel-3.5.zip"));
    for (const std::string bad : {"http://" + host + "/download.zip",          // plain HTTP
                                  "https://" + host,                            // no path
                                  "https://" + host + ".evil.example/x",        // a look-alike host
                                  "https://evil.example/" + host + "/x",
                                  "https://user@" + host + "/x", "https://" + host + ":8443/x",
                                  "https://" + host + "/x\"onclick", "ftp://" + host + "/x", std::string()})
        EXPECT_FALSE(IsOwnSecureLink(bad)) << bad;
}

}  // namespace
