#include "account/client/upload_queue.h"

#include "account/client/exchange.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace account {
namespace {

// An upload keeps its turn for longer than its callers wait: a slow server may yet store it.
constexpr double kTurnSeconds = 10;

void Inherit(UploadQueue::Upload& newer, UploadQueue::Upload& older) {
    newer.callers.insert(newer.callers.begin(), older.callers.begin(), older.callers.end());
    older.callers.clear();
}

}  // namespace

void UploadQueue::Add(Upload upload) {
    if (!_waiting.empty() && _waiting.back().userID == upload.userID) {
        Inherit(upload, _waiting.back());
        _waiting.pop_back();
    }
    _waiting.push_back(std::move(upload));
    if (!_current) SendNext();
}

void UploadQueue::Ask(Query query) {
    _queries.push_back(std::move(query));
    if (!_current) SendNext();
}

void UploadQueue::Poll() {
    if (_asking && _question.IsDone()) {
        const Query answered = *std::exchange(_asking, {});
        answered.answered(_question.Response());
        // What it answered may have sent the save it made already.
        if (!_current && !_asking) SendNext();
    }
    if (!_current) return;
    if (_request.IsDone()) {
        const auto reply = ReadReply<putconfig_Json>("SetDataByServer", _request.Response(), Secrecy::Secret);
        if (reply && reply->code != kSuccessCode) {
            platform::LogError("SetDataByServer refused: code {}, {:.200}", reply->code, reply->msg);
        }
        Settle(reply && reply->code == kSuccessCode);
        SendNext();
    } else if (!_current->callers.empty() && platform::Uptime() - _sentAt > kReplySeconds) {
        platform::LogError("SetDataByServer: no reply within {} s", kReplySeconds);
        Settle(false);
    }
}

void UploadQueue::Finish(double seconds) {
    // A simulated clock stands still here: then only the client's giving up on a server that has hung ends
    // the wait, so that a busy machine loses no save.
    const double deadline = platform::Uptime() + seconds;
    while ((_current || _asking) && platform::Uptime() < deadline) {
        platform::Http().Await(deadline - platform::Uptime());
        Poll();
    }
}

void UploadQueue::SendNext() {
    _current.reset();
    if (_asking) return;
    if (!_queries.empty()) {
        _asking = std::move(_queries.front());
        _queries.pop_front();
        _question = _asking->send();
        return;
    }
    if (_waiting.empty()) return;
    _current = std::move(_waiting.front());
    _waiting.pop_front();
    _sentAt = platform::Uptime();
    _request = platform::Http().PostForm(
        _current->url,
        {{"userid", _current->userID}, {"token", _current->token}, {"config", _current->savedGame}},
        kTurnSeconds);
}

void UploadQueue::Settle(bool stored) {
    if (!stored && !_waiting.empty() && _waiting.front().userID == _current->userID) {
        Inherit(_waiting.front(), *_current);
    }
    for (const Done& done : std::exchange(_current->callers, {})) done(stored);
}

}  // namespace account
