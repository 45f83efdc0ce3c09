#include "platform/http.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>

#include <array>
#include <thread>

#include "platform/clock.h"
#include "platform/descriptor.h"
#include "platform/format.h"

namespace platform {
namespace {

// A request as its bytes come in on `peer`, whole once the length its head gives is there. A client that
// asks first whether to go on is told to.
class IncomingRequest {
public:
    explicit IncomingRequest(int peer) : _peer(peer) {}

    void Take(const char* data, std::size_t size) {
        text.append(data, size);
        const std::size_t end = text.find("\r\n\r\n");
        if (_headRead || end == std::string::npos) return;
        _headRead = true;
        const std::string head = ToLower(text.substr(0, end));
        if (const std::size_t field = head.find("content-length: "); field != std::string::npos)
            _length = end + 4 + std::stoul(head.substr(field + 16));
        if (head.find("expect: 100-continue") != std::string::npos)
            send(_peer, "HTTP/1.1 100 Continue\r\n\r\n", 25, MSG_NOSIGNAL);
    }
    bool Whole() const { return text.size() >= _length; }

    std::string text;

private:
    int _peer;
    std::size_t _length = std::string::npos;
    bool _headRead = false;
};

// A port that accepts connections and says nothing unless told to.
class HttpTest : public testing::Test {
protected:
    void SetUp() override {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(listener.Number(), reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(listener.Number(), 4), 0);
        getsockname(listener.Number(), reinterpret_cast<sockaddr*>(&address), &size);
        url = Format("http://127.0.0.1:{0}/", ntohs(address.sin_port));
    }

    // Reads one request of `from`, sends `reply`, hangs up, and returns the request.
    std::string Answer(std::string_view reply, HttpClient& from) {
        from.Await(0.05);
        const Descriptor peer(accept(listener.Number(), nullptr, nullptr));
        pollfd readable{.fd = peer.Number(), .events = POLLIN};
        while (poll(&readable, 1, 10) == 0) from.Poll();
        std::array<char, 4096> request{};
        recv(peer.Number(), request.data(), request.size() - 1, 0);
        send(peer.Number(), reply.data(), reply.size(), MSG_NOSIGNAL);
        return request.data();
    }
    std::string Answer(std::string_view reply) { return Answer(reply, client); }

    // Reads a request until it is whole, or until it pauses for a second, sends `reply` and returns the
    // request.
    std::string AnswerWhole(std::string_view reply) {
        client.Await(0.05);
        const Descriptor peer(accept(listener.Number(), nullptr, nullptr));
        IncomingRequest request(peer.Number());
        for (int idle = 0; idle < 100 && !request.Whole(); ++idle) {
            client.Poll();
            pollfd readable{.fd = peer.Number(), .events = POLLIN};
            if (poll(&readable, 1, 10) == 0) continue;
            std::array<char, 1 << 16> chunk{};
            const ssize_t got = recv(peer.Number(), chunk.data(), chunk.size(), 0);
            if (got <= 0) break;
            request.Take(chunk.data(), got);
            idle = 0;
        }
        send(peer.Number(), reply.data(), reply.size(), MSG_NOSIGNAL);
        return request.text;
    }

    Descriptor listener{socket(AF_INET, SOCK_STREAM, 0)};
    std::string url;
    HttpClient client;
};

TEST_F(HttpTest, PostsAFormToThePathAsGiven) {
    const HttpRequest request = client.PostForm(url + "/api/login", {{"email", "a+b@c"}, {"passwd", "x&y"}});
    const std::string sent = Answer("HTTP/1.1 403 No\r\nContent-Length: 4\r\n\r\nnope");
    EXPECT_TRUE(sent.starts_with("POST //api/login ")) << sent;
    EXPECT_TRUE(sent.ends_with("\r\n\r\nemail=a%2Bb%40c&passwd=x%26y")) << sent;
    ASSERT_TRUE(client.Await(5));
    EXPECT_EQ(request.Response().status, 403);
    EXPECT_EQ(request.Response().body, "nope");
}

// A body as large as a saved game may grow goes whole, and nothing is ever read from standard input, where
// the driver takes its commands.
TEST_F(HttpTest, ALargeFormGoesWholeAndStandardInputIsLeftAlone) {
    int commands[2];
    ASSERT_EQ(pipe(commands), 0);
    ASSERT_EQ(write(commands[1], "quit\n", 5), 5);
    close(commands[1]);
    const Descriptor input(dup(STDIN_FILENO));
    dup2(commands[0], STDIN_FILENO);
    close(commands[0]);

    const std::string config(9'000'000, 'x');
    const HttpRequest request = client.PostForm(url, {{"config", config}});
    const std::string sent = AnswerWhole("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    ASSERT_TRUE(client.Await(5));
    std::array<char, 8> left{};
    const ssize_t unread = read(STDIN_FILENO, left.data(), left.size());
    dup2(input.Number(), STDIN_FILENO);

    EXPECT_EQ(unread, 5);
    EXPECT_EQ(request.Response().status, 200) << request.Response().error;
    ASSERT_NE(sent.find("\r\n\r\n"), std::string::npos);
    EXPECT_EQ(sent.substr(sent.find("\r\n\r\n") + 4), "config=" + config);
}

// The game polls once a frame, and the longest saved game makes a form of 24 MiB, whose reply is waited for
// 3 s: at 64 KiB a poll it took 389 frames.
TEST_F(HttpTest, ALargeFormIsSentInAFewFrames) {
    std::thread peer([&] {
        const Descriptor connection(accept(listener.Number(), nullptr, nullptr));
        std::array<char, 1 << 16> chunk{};
        for (IncomingRequest request(connection.Number()); !request.Whole();) {
            const ssize_t got = recv(connection.Number(), chunk.data(), chunk.size(), 0);
            if (got <= 0) return;
            request.Take(chunk.data(), got);
        }
        send(connection.Number(), "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", 38, MSG_NOSIGNAL);
    });
    const HttpRequest request = client.PostForm(url, {{"config", std::string(8 << 20, '"')}});
    int frames = 0;
    for (; frames < 600 && !request.IsDone(); ++frames) {
        client.Poll();
        usleep(16'000);
    }
    peer.join();
    EXPECT_EQ(request.Response().status, 200) << request.Response().error;
    EXPECT_LT(frames, 60) << frames;
}

TEST_F(HttpTest, CutOffSilentAndForeignRequestsFail) {
    const HttpRequest cutOff = client.Get(url);
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\nhalf");
    const HttpRequest silent = client.Get(url, 0.05);
    const HttpRequest foreign = client.Get("file:///etc/passwd");
    ASSERT_TRUE(client.Await(5));
    for (const HttpRequest* request : {&cutOff, &silent, &foreign}) {
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Response().status, 0);
        EXPECT_EQ(request->Response().body, "");
    }
}

// A simulated clock stands still while a reply is awaited, however long that takes the machine.
TEST_F(HttpTest, UnderASimulatedClockOnlyItsTimeMakesAReplyLate) {
    Clock clock(DateTime::FromUnixMilliseconds(0));
    HttpClient simulated(&clock);
    const HttpRequest slow = simulated.Get(url, 0.05);
    SleepSeconds(0.2);
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", simulated);
    ASSERT_TRUE(simulated.Await(5));
    EXPECT_EQ(slow.Response().body, "ok");

    const HttpRequest late = simulated.Get(url, 0.05);
    clock.Advance(0.1);
    simulated.Poll();
    EXPECT_TRUE(late.IsDone());
    EXPECT_EQ(late.Response().error, "Timeout was reached");
}

TEST_F(HttpTest, AHandleMayGoBeforeOrAfterItsClient) {
    HttpRequest request = client.Get(url);
    EXPECT_FALSE(client.Await(0.02));
    request = HttpClient().Get(url);
    EXPECT_EQ(client.Pending(), 0);
    EXPECT_TRUE(client.Await(0));
}

TEST(Urls, PlainHttpIsSafeOnlyOnThisComputer) {
    for (const char* url :
         {"https://example.org/", "http://127.0.0.1:80/", "http://localhost/", "http://[::1]/"}) {
        EXPECT_TRUE(IsSecureOrLoopbackUrl(url)) << url;
    }
    for (const char* url : {"http://example.org/", "http://127.0.0.1.example.org/",
                            "http://localhost@example.org/", "ftp://localhost/", "localhost"}) {
        EXPECT_FALSE(IsSecureOrLoopbackUrl(url)) << url;
    }
}

}  // namespace
}  // namespace platform
