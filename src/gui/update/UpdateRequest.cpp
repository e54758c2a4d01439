/*
 * Runs one HTTPS POST through libcurl on a worker thread and reports the outcome once through the
 * Done callback. The constructor starts the thread, and Run calls Transfer. Transfer drives a
 * multi handle in a poll loop, so that Cancel, called from any thread, can wake it under
 * wakeMutex_. Write collects the reply up to limits_.maxReplyBytes, Progress aborts a cancelled
 * transfer, and TransferFor turns libcurl's result code into an UpdateTransfer. The destructor
 * cancels and joins the thread, so the callback never runs after the object is gone.
 */
#include "update/UpdateRequest.h"

#include <algorithm>
#include <utility>

#include <curl/curl.h>

namespace {

std::once_flag curlReady;

// How a finished transfer reads to the check; a reply cut at the size cap still is
// a reply (only its first line counts).
UpdateTransfer TransferFor(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return UpdateTransfer::Replied;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return UpdateTransfer::NoSuchHost;
        case CURLE_COULDNT_CONNECT:
            return UpdateTransfer::NoConnection;
        case CURLE_OPERATION_TIMEDOUT:
            return UpdateTransfer::TimedOut;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
            return UpdateTransfer::BrokenOff;
        case CURLE_SSL_CONNECT_ERROR:  // no TLS handshake: a server speaking plain HTTP, say
            return UpdateTransfer::NotSecure;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
            return UpdateTransfer::Untrusted;
        case CURLE_OUT_OF_MEMORY:  // what the client says of a header over its cap
        case CURLE_FILESIZE_EXCEEDED:
            return UpdateTransfer::TooLarge;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_UNSUPPORTED_PROTOCOL:  // what a reply without a status line gives
            return UpdateTransfer::NotHttp;
        case CURLE_ABORTED_BY_CALLBACK:
            return UpdateTransfer::Cancelled;
        default:
            return UpdateTransfer::OtherFailure;
    }
}

}  // namespace

UpdateRequest::UpdateRequest(std::string url, std::string body, Limits limits, Done done)
    : url_(std::move(url)), body_(std::move(body)), limits_(limits), done_(std::move(done)) {
    // Once, on the window's thread, before any transfer runs.
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // The thread is started last, after every member it reads has been set.
    thread_ = std::thread([this] { Run(); });
}

UpdateRequest::~UpdateRequest() {
    Cancel();
    if (thread_.joinable()) thread_.join();
}

void UpdateRequest::Cancel() {
    // The flag is set before the wake so that the woken loop, or the next Progress call, sees it.
    // The lock keeps Transfer from freeing the multi handle between the null check and the wakeup.
    cancelled_ = true;
    std::lock_guard<std::mutex> lock(wakeMutex_);
    if (multi_ != nullptr) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void UpdateRequest::Run() {
    UpdateReply reply = Transfer();
    // A cancel that lands after Transfer has returned still wins: the reply is replaced by an
    // empty Cancelled one, so a cancelled request never reports a real answer.
    if (cancelled_) reply = UpdateReply{UpdateTransfer::Cancelled, 0, {}, {}};
    done_(std::move(reply));
}

size_t UpdateRequest::Write(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<UpdateRequest*>(self);
    const size_t bytes = size * count;
    // room cannot go below zero, because received_ never grows past maxReplyBytes. With a cap of
    // 100, 90 bytes held and a 30-byte chunk, 10 bytes are kept and 0 is returned.
    const size_t room = request->limits_.maxReplyBytes - request->received_.size();
    request->received_.append(data, std::min(bytes, room));
    if (bytes > room) {
        // Enough read: the first line is all that counts, and a server that keeps
        // sending must not fill the memory.
        request->capped_ = true;
        // Returning less than was offered makes libcurl stop with CURLE_WRITE_ERROR, which
        // Transfer reads as Replied because capped_ is set.
        return 0;
    }
    return bytes;
}

int UpdateRequest::Progress(void* self, long long, long long, long long, long long) {
    return static_cast<UpdateRequest*>(self)->cancelled_ ? 1 : 0;
}

UpdateReply UpdateRequest::Transfer() {
    UpdateReply reply;
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (easy == nullptr || multi == nullptr) {
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (multi != nullptr) curl_multi_cleanup(multi);
        reply.detail = "the network library could not be started";
        return reply;
    }
    char error[CURL_ERROR_SIZE] = "";
    // The header list must outlive the easy handle, so it is freed only after curl_easy_cleanup.
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    // HTTPS only, the server's certificate and name verified (the client's defaults,
    // said here so that no later change can lose them).
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!limits_.certificatesFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, limits_.certificatesFile.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl keeps a pointer to body_ rather than a copy, so body_ must not change while the
    // transfer runs.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body_.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // Redirects are not followed: a 3xx reply comes back with its own status and body.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // NOSIGNAL keeps libcurl from using signals for its timeouts, which is needed when it runs off
    // the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.totalMilliseconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min(limits_.connectMilliseconds, limits_.totalMilliseconds)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &UpdateRequest::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &UpdateRequest::Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
    curl_multi_add_handle(multi, easy);
    {
        std::lock_guard<std::mutex> lock(wakeMutex_);
        // Once the handle is published under the lock, Cancel can wake the poll; before that,
        // Cancel only sets the flag, which the loop checks first.
        multi_ = multi;
    }

    // The multi interface lets Cancel wake the wait at once instead of at the next
    // progress call.
    CURLcode result = CURLE_OK;
    bool finished = false;
    while (!finished && !cancelled_) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                result = message->data.result;
                finished = true;
            }
        }
        if (finished || running == 0) break;
        // The poll waits at most a second, and curl_multi_wakeup from Cancel ends it early.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    {
        std::lock_guard<std::mutex> lock(wakeMutex_);
        // The handle is cleared before cleanup, so a late Cancel never wakes a freed handle.
        multi_ = nullptr;
    }

    long status = 0;
    // The status is read before the easy handle is cleaned up; it stays 0 if no response arrived.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);

    if (cancelled_) {
        reply.transfer = UpdateTransfer::Cancelled;
        return reply;
    }
    reply.transfer = (result == CURLE_WRITE_ERROR && capped_) ? UpdateTransfer::Replied : TransferFor(result);
    reply.status = static_cast<int>(status);
    reply.body = std::move(received_);
    // libcurl's own error text is used when it wrote one; otherwise the generic text for the
    // result code is used.
    reply.detail = error[0] != '\0' ? error : curl_easy_strerror(result);
    return reply;
}
