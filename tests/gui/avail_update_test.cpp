// The update check against a small HTTPS server of the test's own on 127.0.0.1: the
// request runs off the window's thread, ends within its deadline whatever the server
// does, can be cancelled, and every way of failing says why.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/stattext.h>

#include "app/CommandIds.h"
#include "editing_support.h"
#include "support/FrameFixture.h"
#include "update/UpdateAvailableDialog.h"
#include "update/UpdateProgressDialog.h"
#include "update/VersionManager.h"

namespace {

using AnswerUpdate = editing_test::Answer<UpdateAvailableDialog>;
using AnswerMessage = editing_test::Answer<wxMessageDialog>;
using Clock = std::chrono::steady_clock;

// Seconds since `start` as a double, measured on the steady clock so that changing the system time
// cannot move the deadlines the tests check.
double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// The server's certificate: made once, for 127.0.0.1, and trusted by the checks
/// through the "UpdateCertificates" setting (never by turning verification off).
struct TestCertificate {
    // The temporary folder and the two PEM files in it; `certificate` is the path that Build gives
    // the checks as "UpdateCertificates".
    std::string folder, certificate, key;
    // Stays null when openssl could not make or load the pair; a secure TestServer then reports
    // that when it is built.
    SSL_CTX* context = nullptr;
    TestCertificate() {
        // mkdtemp replaces the six X's in place, so the pattern must be a writable array and not a
        // string literal.
        char pattern[] = "/tmp/nestrel-tls-XXXXXX";
        folder = mkdtemp(pattern) ? pattern : "/tmp";
        certificate = folder + "/server.pem";
        key = folder + "/key.pem";
        const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                                    "-addext subjectAltName=IP:127.0.0.1 -keyout '" + key + "' -out '" +
                                    certificate + "' >/dev/null 2>&1";
        // If the openssl tool fails, the context stays null and the files may not exist.
        if (std::system(command.c_str()) != 0) return;
        // One server context, shared by every connection of every TestServer in the run.
        context = SSL_CTX_new(TLS_server_method());
        // The certificate and its key must both load; if either fails, the context is freed and
        // left null.
        if (SSL_CTX_use_certificate_file(context, certificate.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_use_PrivateKey_file(context, key.c_str(), SSL_FILETYPE_PEM) != 1) {
            SSL_CTX_free(context);
            context = nullptr;
        }
    }
    // Runs at program exit, because the only instance is a function-local static.
    ~TestCertificate() {
        if (context) SSL_CTX_free(context);
        std::remove(certificate.c_str());
        std::remove(key.c_str());
        rmdir(folder.c_str());
    }
};
// Built on first use, so the openssl command runs at most once per run and only when a test needs
// it.
TestCertificate& Certificate() {
    static TestCertificate made;
    return made;
}

/// Accepts one connection on a free port of 127.0.0.1, makes it secure (unless the
/// server speaks plain HTTP), reads the request (headers and a body of Content-Length
/// bytes), records it, and then lets `respond` answer on the connection, which is
/// closed afterwards.
class TestServer {
public:
    using Respond = std::function<void(TestServer&, int client)>;

    // Binding to port 0 lets the system pick a free port, which getsockname then reads back; a
    // backlog of one is enough for the single connection that is accepted. The thread starts last,
    // once port_ and the other fields are set.
    explicit TestServer(Respond respond, bool secure = true) : respond_(std::move(respond)), secure_(secure) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(listen(listener_, 1), 0);
        socklen_t len = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Checked on the test's thread so that a missing certificate is reported against the test
        // that made the server; a plain server does not need one.
        EXPECT_TRUE(!secure || Certificate().context) << "openssl made no certificate";
        // Serve runs on its own thread while the test's thread runs the window and the check.
        thread_ = std::thread([this] { Serve(); });
    }
    // Stop joins the thread, so destruction waits until `respond` has returned and the connection
    // is closed.
    ~TestServer() { Stop(); }
    int Port() const { return port_; }
    /// The request as received; read after the check has ended.
    std::string Request() {
        // Joining the thread first means request_ is complete and no longer being written by Serve
        // when it is returned.
        Stop();
        return request_;
    }
    /// Whether the client closed the connection while the server was still answering.
    bool ClientLeft() const { return clientLeft_; }

    /// Sends `bytes`, one byte every `pauseMs`, and then goes on sending blanks at the
    /// same pace for as long as the client stays (a server that never finishes).
    void Trickle(int client, const std::string& bytes, int pauseMs) {
        // stop_ ends the loop once the server is stopped. After the last byte of `bytes`, a blank
        // is sent each round, so the reply never completes.
        for (size_t i = 0; !stop_; ++i) {
            const char c = i < bytes.size() ? bytes[i] : ' ';
            // WaitForClose is also the pause between bytes, up to pauseMs each; a failed write or
            // a closed client ends the trickle and records that the client left.
            if (Write(client, &c, 1) != 1 || WaitForClose(client, pauseMs)) {
                clientLeft_ = true;
                return;
            }
        }
    }
    // Writes the whole reply in one call, through TLS when the connection is secure.
    void Send(int client, const std::string& bytes) { Write(client, bytes.data(), bytes.size()); }
    /// Keeps the connection open without a word until the client gives up.
    void Silence(int client) {
        // Polls in 50 ms slices, so Stop is noticed within about that time.
        while (!stop_)
            if (WaitForClose(client, 50)) {
                clientLeft_ = true;
                return;
            }
    }

private:
    // stop_ is set before the join so that the waits in Serve, Trickle and Silence, which poll in
    // short slices, return and the join can finish. The listener is closed only after the thread
    // that accepts on it has ended.
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) close(listener_);
        listener_ = -1;
    }
    long Write(int client, const char* data, size_t size) {
        // Once TLS is set up, all traffic goes through ssl_. On plain connections, MSG_NOSIGNAL
        // makes a write to a closed peer fail with an error instead of raising SIGPIPE.
        if (ssl_) return SSL_write(ssl_, data, static_cast<int>(size));
        return send(client, data, size, MSG_NOSIGNAL);
    }
    long Read(int client, char* buffer, size_t size) {
        if (ssl_) return SSL_read(ssl_, buffer, static_cast<int>(size));
        return read(client, buffer, size);
    }
    bool WaitReadable(int fd) {
        // Bytes that OpenSSL has already decrypted do not make the socket readable, so they are
        // checked first; otherwise the loop could wait for data that has already arrived.
        if (ssl_ && SSL_pending(ssl_) > 0) return true;
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            // The 50 ms slices let Stop end the wait; false means the server was stopped.
            if (poll(&p, 1, 50) > 0) return true;
        }
        return false;
    }
    // True when the client closed its end within `ms` (anything it sends is dropped).
    bool WaitForClose(int fd, int ms) {
        // A readable socket means either new data or a closed peer; a timeout means the client is
        // still there.
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return false;
        char buffer[256];
        // The peek, which consumes nothing, returns 0 or less when the peer has closed. If data
        // came instead, it is read and dropped, plainly or through TLS, and a failed read also
        // counts as the client having left.
        return recv(fd, buffer, sizeof buffer, MSG_DONTWAIT | MSG_PEEK) <= 0 ||
               (ssl_ == nullptr && recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) <= 0) ||
               (ssl_ != nullptr && SSL_read(ssl_, buffer, sizeof buffer) <= 0);
    }

    void Serve() {
        // Waits for the one connection. A server stopped before anyone connects, like the one
        // whose port is reused as refused, returns without accepting.
        if (!WaitReadable(listener_)) return;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        if (secure_) {
            // Each connection gets its own SSL object from the shared context, and SSL_accept runs
            // the handshake on the accepted socket.
            ssl_ = SSL_new(Certificate().context);
            SSL_set_fd(ssl_, client);
            if (SSL_accept(ssl_) != 1) {  // the client turned the certificate down
                SSL_free(ssl_);
                ssl_ = nullptr;
                close(client);
                return;
            }
        }
        char buffer[4096];
        // Stays npos until the end of the headers is seen; then it is the full request size,
        // headers plus body. Example: headers ending at offset 150 with "Content-Length: 32" give
        // wanted = 150 + 4 + 32 = 186.
        size_t wanted = std::string::npos;
        while (request_.size() < wanted && WaitReadable(client)) {
            const long got = Read(client, buffer, sizeof buffer);
            // A closed or failed read stops the reading, and the server answers with whatever it
            // has.
            if (got <= 0) break;
            request_.append(buffer, static_cast<size_t>(got));
            // A plain web server answers a secure greeting (a TLS record) with its error page at once.
            if (!secure_ && request_[0] == '\x16') break;
            const size_t end = request_.find("\r\n\r\n");
            if (end != std::string::npos && wanted == std::string::npos) {
                // 16 is the length of "Content-Length: ", so stoul starts at the number; a request
                // without that header is taken to have no body.
                const size_t at = request_.find("Content-Length: ");
                const size_t length = at == std::string::npos ? 0 : std::stoul(request_.substr(at + 16));
                wanted = end + 4 + length;
            }
        }
        // `respond` runs even when the request was cut short, so each case answers the same way
        // whatever arrived.
        respond_(*this, client);
        if (ssl_) {
            SSL_free(ssl_);
            ssl_ = nullptr;
        }
        close(client);
    }

    Respond respond_;
    bool secure_;
    // Non-null only during a secure connection; Write, Read, WaitReadable and WaitForClose use it
    // to choose between TLS and the plain socket.
    SSL* ssl_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    // Atomic because the test's thread sets stop_ and the server thread reads it, and the other
    // way round for clientLeft_.
    std::atomic<bool> stop_{false};
    std::atomic<bool> clientLeft_{false};
    // Written only by the server thread; Request joins that thread before returning it.
    std::string request_;
    std::thread thread_;
};

// An HTTP/1.0 reply with an exact Content-Length, so a client can tell a full body from a cut one;
// for "3.9" the header is "Content-Length: 3".
std::string HttpReply(const std::string& body, const std::string& status = "200 OK") {
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// The lambda captures the reply by value, so it keeps its own copy after the argument is gone.
TestServer::Respond Reply(std::string reply) {
    return [reply](TestServer& server, int client) { server.Send(client, reply); };
}

class UpdateCheckTest : public FrameTest {
protected:
    // The settings are written before the frame is built; the deadline is set on the frame's
    // version manager afterwards. With trustTheServer false, "UpdateCertificates" is empty, and
    // the untrusted case expects the certificate to fail verification.
    NestrelFrame& Build(int port, int deadlineSeconds = 2, bool trustTheServer = true) {
        SetConfigValue("UpdateHost", wxString::Format("127.0.0.1:%d", port));
        SetConfigValue("UpdateCertificates", trustTheServer ? wxString::FromUTF8(Certificate().certificate) : wxString());
        NestrelFrame& frame = BuildFrame();
        frame.Versions()->SetTimeoutSeconds(deadlineSeconds);
        return frame;
    }
    /// Lets the toolkit run until `done` holds or `seconds` have passed; false then.
    static bool PumpUntil(const std::function<bool()>& done, double seconds) {
        // Each round delivers pending events and yields to the toolkit, so results posted back
        // from the check's thread get handled; the 10 ms sleep keeps the loop from spinning. The
        // time limit is only checked between rounds.
        const auto start = Clock::now();
        while (!done()) {
            if (SecondsSince(start) > seconds) return false;
            wxTheApp->ProcessPendingEvents();
            wxTheApp->Yield(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    /// Chooses "Check for updates" and waits for the check to end (the answer's
    /// dialogs open meanwhile); the command itself returns at once.
    static void RunCheck(NestrelFrame& frame) {
        const auto start = Clock::now();
        frame.ProcessCommand(ID_CHECK_UPDATES);
        // 0.5 s is well below every deadline the tests set, so a command that waited on the server
        // fails here.
        EXPECT_LT(SecondsSince(start), 0.5) << "the command waited for the server";
        // 15 seconds is far above every deadline set here, so a check that never ends fails the
        // test instead of hanging it.
        EXPECT_TRUE(PumpUntil([&] { return !frame.Versions()->IsChecking(); }, 15)) << "the check never ended";
    }
    static UpdateProgressDialog* ProgressWindow() {
        // Found by window name, so it returns null once the progress window is gone.
        return dynamic_cast<UpdateProgressDialog*>(wxWindow::FindWindowByName("updateProgress"));
    }
    static AnswerMessage ExpectError(std::string* text) {
        // Checks that the title is "Error", stores the message for the test to compare, and closes
        // the dialog with OK.
        return AnswerMessage([text](wxMessageDialog* dlg) {
            EXPECT_EQ(dlg->GetTitle(), "Error");
            *text = std::string(dlg->GetMessage().utf8_str());
            return wxID_OK;
        });
    }
};

// The server offers 3.4.2 against a running 3.4.1, so the update dialog must open; afterwards, the
// request the server recorded is checked piece by piece.
TEST_F(UpdateCheckTest, NewerVersionShowsTheUpdateDialogAndTheRequestIsTheForm) {
    TestServer server(Reply(HttpReply("3.4.2\r\nnotes\r\n")));
    NestrelFrame& frame = Build(server.Port());
    std::string running, latest;
    wxTEST_DIALOG(RunCheck(frame), AnswerUpdate([&](UpdateAvailableDialog* dlg) {
                      running = std::string(wxWindow::FindWindowByName("runningVersion", dlg)->GetLabel().utf8_str());
                      latest = std::string(wxWindow::FindWindowByName("latestVersion", dlg)->GetLabel().utf8_str());
                      return wxID_OK;
                  }));
    EXPECT_EQ(running, "Your version: 3.4.1");
    EXPECT_EQ(latest, "Current version: 3.4.2");
    EXPECT_EQ(frame.Versions()->LatestVersion(), "3.4.2");
    EXPECT_EQ(ProgressWindow(), nullptr);

    const std::string request = server.Request();
    // rfind with a start of 0 only matches at the very beginning, so this checks that the request
    // starts with that line.
    EXPECT_EQ(request.rfind("POST /updateprogram.php HTTP/1.0\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos) << request;
    // 32 is the length of the body "operation=update&program=nestrel": 16 + 1 + 15.
    EXPECT_NE(request.find("Content-Length: 32\r\n"), std::string::npos) << request;
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), "operation=update&program=nestrel");
}

TEST_F(UpdateCheckTest, RepliesThatShowAMessage) {
    struct Case { std::string body; const char* text; const char* caption; };
    const char* unable = "Unable to determine whether update exists.";
    // Only the body equal to the running version, 3.4.1, says no update is needed; an empty body,
    // a web page, an over-long number, a 64 KiB version and a 200 KiB body all give the same
    // error.
    const Case cases[] = {
        {"3.4.1\r\n", "No update needed at this time.", "No Update"},
        {"", unable, "Error"},
        {"<html><body>Moved</body></html>\n", unable, "Error"},
        {std::string(40, '9') + "\n", unable, "Error"},
        {"3." + std::string(64 * 1024, '7'), unable, "Error"},
        {std::string(200 * 1024, '4'), unable, "Error"},  // more than is read at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 40));
        TestServer server(Reply(HttpReply(c.body)));
        NestrelFrame& frame = Build(server.Port());
        wxTEST_DIALOG(RunCheck(frame), ExpectMessageBox(wxID_OK, c.text, c.caption));
        EXPECT_EQ(frame.Versions()->LatestVersion(), "");
        // The frame is destroyed and events pumped before the next case, so no window from one
        // case lives into the next.
        frame.Destroy();
        PumpEvents();
    }
}

TEST_F(UpdateCheckTest, TheLeadingNumberOfEachPartCountsFirst) {
    // "3.10b" must count as newer than 3.4.1: the second part compares as the number 10 against 4,
    // with the trailing letter after it.
    TestServer server(Reply(HttpReply("3.10b")));
    NestrelFrame& frame = Build(server.Port());
    wxTEST_DIALOG(RunCheck(frame), AnswerUpdate([](UpdateAvailableDialog*) { return wxID_OK; }));
    EXPECT_EQ(frame.Versions()->LatestVersion(), "3.10b");
}

TEST_F(UpdateCheckTest, EveryFailureSaysHowFarTheExchangeWentAndWhy) {
    // A server that answered, with a 404 or too slowly, was reached; only one that did
    // not take the connection was not.
    const std::string answered = "The update server did not tell the latest version: ";
    const std::string unfinished = "The update server did not finish its reply: ";
    const std::string unreached = "Could not reach the update server: ";
    int refusedPort = 0;
    { TestServer gone(Reply("")); refusedPort = gone.Port(); }  // nobody listens there any more
    struct Case {
        const char* what;
        TestServer::Respond respond;
        std::string text;  // "%s" stands for the server's address
    };
    const Case cases[] = {
        {"not found", Reply(HttpReply("3.9", "404 Not Found")), answered + "the server answered with HTTP status 404."},
        {"server error", Reply(HttpReply("oops", "500 Internal Server Error")),
         answered + "the server answered with HTTP status 500."},
        {"redirect", Reply("HTTP/1.0 302 Found\r\nLocation: http://127.0.0.1:1/elsewhere\r\nContent-Length: 0\r\n\r\n"),
         answered + "the server sent the request elsewhere (HTTP status 302), which is not followed."},
        {"dropped", Reply("HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\n3.9\r\n"),
         unfinished + "the connection broke off before the whole reply came."},
        {"closed at once", [](TestServer&, int) {}, unfinished + "the connection broke off before the whole reply came."},
        {"garbage", Reply("SSH-2.0-OpenSSH_9.2\r\nthis is no web server\r\n"),
         answered + "the reply is not an HTTP reply."},
        {"silent", [](TestServer& server, int client) { server.Silence(client); },
         unfinished + "no complete reply within 1 seconds."},
        {"refused", nullptr, unreached + "%s did not accept the connection."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TestServer> server;
        // The refused case has no `respond`, so no server is made and the freed port is used.
        if (c.respond) server = std::make_unique<TestServer>(c.respond);
        const int port = server ? server->Port() : refusedPort;
        // A deadline of 1 second, which the silent case's text repeats; the 3 second bound below
        // leaves room beyond it.
        NestrelFrame& frame = Build(port, 1);
        std::string shown;
        const auto start = Clock::now();
        wxTEST_DIALOG(RunCheck(frame), ExpectError(&shown));
        EXPECT_LT(SecondsSince(start), 3.0);
        std::string expected = c.text;
        // The address is only known once the port is, so "%s" is filled in here.
        if (const size_t at = expected.find("%s"); at != std::string::npos)
            expected.replace(at, 2, "127.0.0.1:" + std::to_string(port));
        EXPECT_EQ(shown, expected);
        frame.Destroy();
        PumpEvents();
    }
}

TEST_F(UpdateCheckTest, OnlyAVerifiedSecureServerIsBelievedAndAHugeHeaderIsTooLarge) {
    const std::string where = "127.0.0.1:";
    {
        // A server whose certificate nothing vouches for announces a version in vain.
        TestServer server(Reply(HttpReply("9.9")));
        // trustTheServer is false, so "UpdateCertificates" is empty for this frame.
        NestrelFrame& frame = Build(server.Port(), 2, false);
        std::string shown;
        wxTEST_DIALOG(RunCheck(frame), ExpectError(&shown));
        EXPECT_EQ(shown, "Could not check for updates: the certificate of " + where + std::to_string(server.Port()) +
                             " could not be verified, so its reply is not trusted.");
        EXPECT_EQ(frame.Versions()->LatestVersion(), "");
        frame.Destroy();
        PumpEvents();
    }
    {
        // Plain HTTP is not spoken at all.
        TestServer server(Reply(HttpReply("9.9")), false);
        NestrelFrame& frame = Build(server.Port(), 2);
        std::string shown;
        wxTEST_DIALOG(RunCheck(frame), ExpectError(&shown));
        EXPECT_EQ(shown.rfind("Could not check for updates: no secure connection could be made", 0), 0u) << shown;
        EXPECT_EQ(frame.Versions()->LatestVersion(), "");
        frame.Destroy();
        PumpEvents();
    }
    {
        // A 300 KiB header line, to be rejected as too large before any body is read.
        TestServer server(Reply("HTTP/1.0 200 OK\r\nX-Padding: " + std::string(300 * 1024, 'a') + "\r\n\r\n3.9\r\n"));
        NestrelFrame& frame = Build(server.Port(), 2);
        std::string shown;
        wxTEST_DIALOG(RunCheck(frame), ExpectError(&shown));
        EXPECT_EQ(shown, "The update server did not tell the latest version: the reply is too large.");
        frame.Destroy();
        PumpEvents();
    }
}

TEST_F(UpdateCheckTest, ATricklingServerNeitherFreezesTheWindowNorOutlastsTheDeadline) {
    // One byte every 150 ms: each byte comes well before any silence limit would run
    // out, and the reply never ends.
    TestServer server([](TestServer& s, int client) { s.Trickle(client, HttpReply("3.9\r\n"), 150); });
    NestrelFrame& frame = Build(server.Port(), 2);
    std::string shown;
    int answered = 0;
    double slowestAnswer = 0;
    bool progressShown = false;
    std::string progressText;
    const auto start = Clock::now();
    // Runs inside wxTEST_DIALOG, so the error dialog that ends the check is expected while the
    // loop is still running.
    auto check = [&] {
            frame.ProcessCommand(ID_CHECK_UPDATES);
            EXPECT_LT(SecondsSince(start), 0.5);
            EXPECT_TRUE(frame.Versions()->IsChecking());
            // The main window keeps answering events while the check runs.
            while (frame.Versions()->IsChecking() && SecondsSince(start) < 10) {
                const auto posted = Clock::now();
                bool ran = false;
                // Each round posts a call to the window's thread and measures how long it takes to
                // run; quick answers show that the check does not block that thread.
                frame.CallAfter([&] { ran = true; });
                EXPECT_TRUE(PumpUntil([&] { return ran || !frame.Versions()->IsChecking(); }, 5));
                if (ran) {
                    ++answered;
                    slowestAnswer = std::max(slowestAnswer, SecondsSince(posted));
                }
                // Records the progress window's text while it is shown; the window must be gone
                // after the final pump.
                if (UpdateProgressDialog* progress = ProgressWindow(); progress != nullptr && progress->IsShown()) {
                    progressShown = true;
                    for (wxWindow* child : progress->GetChildren())
                        if (auto* text = dynamic_cast<wxStaticText*>(child))
                            progressText = std::string(text->GetLabel().utf8_str());
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
    };
    wxTEST_DIALOG(check(), ExpectError(&shown));
    const double seconds = SecondsSince(start);
    EXPECT_FALSE(frame.Versions()->IsChecking());
    // The deadline is 2 seconds; the reply never ends, so only the deadline stops the check.
    EXPECT_GE(seconds, 1.5);  // it waited for the deadline ...
    EXPECT_LT(seconds, 4.0);  // ... and not much beyond it
    // Each round takes at least 50 ms, so a window that kept answering through about 2 seconds
    // gets well over 10 rounds.
    EXPECT_GT(answered, 10);
    EXPECT_LT(slowestAnswer, 0.5);
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(progressText, "Checking for updates...");
    EXPECT_EQ(shown, "The update server did not finish its reply: no complete reply within 2 seconds.");
    PumpEvents();
    EXPECT_EQ(ProgressWindow(), nullptr);
}

TEST_F(UpdateCheckTest, CancelEndsTheCheckAtOnce) {
    TestServer server([](TestServer& s, int client) { s.Trickle(client, HttpReply("3.9\r\n"), 150); });
    // A 10 second deadline, so only Cancel can end the check within the times checked below.
    NestrelFrame& frame = Build(server.Port(), 10);
    frame.ProcessCommand(ID_CHECK_UPDATES);
    ASSERT_TRUE(PumpUntil([] { return ProgressWindow() != nullptr && ProgressWindow()->IsShown(); }, 3));
    // Choosing the command again while it runs starts no second check.
    frame.ProcessCommand(ID_CHECK_UPDATES);
    EXPECT_TRUE(frame.Versions()->IsChecking());

    auto* cancel = dynamic_cast<wxButton*>(ProgressWindow()->FindWindow(wxID_CANCEL));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->GetLabel(), "Cancel");
    const auto pressed = Clock::now();
    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    click.SetEventObject(cancel);
    // The click goes to the button as a window event, the same way a user's click arrives.
    cancel->ProcessWindowEvent(click);
    // Checked right after the click with no pumping, so the check must end synchronously within
    // the handler.
    EXPECT_FALSE(frame.Versions()->IsChecking());
    EXPECT_LT(SecondsSince(pressed), 0.5);
    // The connection is gone as well, and nothing is told afterwards (the safety net
    // fails the test on any dialog).
    EXPECT_TRUE(PumpUntil([&] { return server.ClientLeft(); }, 0.5));
    // Pumps for a fixed half second with a condition that never holds, giving any late dialog time
    // to appear.
    PumpUntil([] { return false; }, 0.5);
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_EQ(frame.Versions()->LatestVersion(), "");
}

TEST_F(UpdateCheckTest, ClosingTheProgramDuringACheckStopsIt) {
    TestServer server([](TestServer& s, int client) { s.Trickle(client, HttpReply("3.9\r\n"), 150); });
    NestrelFrame& frame = Build(server.Port(), 10);
    frame.ProcessCommand(ID_CHECK_UPDATES);
    ASSERT_TRUE(PumpUntil([] { return ProgressWindow() != nullptr; }, 3));
    const auto start = Clock::now();
    // Destroy only schedules the frame's deletion; PumpEvents carries it out, and that must take
    // less than a second even though the server is still trickling.
    frame.Destroy();
    PumpEvents();
    EXPECT_LT(SecondsSince(start), 1.0);
    // The check's connection must close soon after the frame is gone.
    EXPECT_TRUE(PumpUntil([&] { return server.ClientLeft(); }, 0.5));
}

}  // namespace
