#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "local_backend/loopback.h"
#include "local_backend/peer_owner.h"
#include "local_backend/server.h"

namespace local_backend {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr uid_t kNobody = 65534;
constexpr const char* kNeedsRoot = "running a process as another user takes root";

// A process of another user, forked from this one, that runs `role` with a descriptor on which to report
// to this one; it is killed when the object goes. The copy of a process with threads may make only system
// calls, so a role allocates nothing.
class OtherUser {
public:
    explicit OtherUser(const std::function<void(int report)>& role) {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        _child = fork();
        if (_child == 0) {
            dup2(ends[1], 3);
            close_range(4, ~0u, 0);
            if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                setresuid(kNobody, kNobody, kNobody) != 0)
                _exit(1);
            role(3);
            _exit(0);
        }
        close(ends[1]);
        _report = ends[0];
    }
    ~OtherUser() {
        kill(_child, SIGKILL);
        waitpid(_child, nullptr, 0);
        close(_report);
    }
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

    // What the process reports next, or a zero if it ended first.
    template <typename T>
    T Next() const {
        T value{};
        if (read(_report, &value, sizeof value) != sizeof value) return T{};
        return value;
    }

    // What the process reports next, unless the server closes the connection `socket` of this process first.
    template <typename T>
    std::optional<T> NextUnlessClosed(int socket) const {
        std::array<pollfd, 2> watched{{{_report, POLLIN, 0}, {socket, POLLIN, 0}}};
        while (poll(watched.data(), watched.size(), -1) < 0) {
        }
        if (watched[0].revents == 0) return std::nullopt;
        return Next<T>();
    }

private:
    pid_t _child = -1;
    int _report = -1;
};

// What came back on a connection that sent a whole request, until the server closed it.
struct Answer {
    long bytes = 0;
    std::array<char, 32> start{};
};

Answer Ask(int port, int family, const std::string& request) {
    const int socket = Connect(port, family);
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    Answer answer;
    for (std::array<char, 256> buffer{};;) {
        const ssize_t got = recv(socket, buffer.data(), buffer.size(), 0);
        if (got <= 0) break;
        if (answer.bytes == 0)
            std::copy_n(buffer.data(), std::min<size_t>(got, answer.start.size() - 1), answer.start.data());
        answer.bytes += got;
    }
    close(socket);
    return answer;
}

// Whether the server has neither answered on the connection nor closed it.
bool Untouched(int socket) {
    pollfd watched{socket, POLLIN, 0};
    return poll(&watched, 1, 0) == 0;
}

std::size_t OpenDescriptors() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

// A listening socket on a free port of the loopback, for connections that the test accepts itself.
int Listen() {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(listener, 8), 0);
    return listener;
}

int PortOf(int listener) {
    const int port = LocalPort(listener);
    EXPECT_GE(port, 0);
    return port;
}

class Connections : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pawlind-connections-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        server.emplace(Options{folder / "accounts.db", true, {}});
        const std::string url = server->Url();
        port = std::stoi(url.substr(url.rfind(':') + 1));
    }
    void TearDown() override {
        server.reset();
        fs::remove_all(folder);
    }

    // The player's game: it signs up, logs in and saves. Just before each request, a connection of the
    // player's own sends `begun` and no more, and the server lets it go at the request's deadline; each reply
    // must come before that. What went wrong, or nothing.
    std::string Play(const std::string& begun) const {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(3);
        std::string fault;
        const auto post = [&](const std::string& path, const httplib::Params& fields) {
            const int beside = Connect(port);
            send(beside, begun.data(), begun.size(), MSG_NOSIGNAL);
            auto reply = client.Post("/" + path, fields);
            if (reply && !Untouched(beside) && fault.empty())
                fault = path + " was answered after the deadline";
            close(beside);
            return reply;
        };
        const httplib::Params cat{{"email", "cat@example.com"}, {"passwd", "whiskers"}};
        post("/api/register", cat);
        const auto login = post("/api/login", cat);
        if (!login || login->status != 200) return "no login";
        const auto keys = nlohmann::json::parse(login->body);
        const auto saved = post("/api/putconfig", httplib::Params{{"userid", keys["userid"].dump()},
                                                                  {"token", keys["token"]},
                                                                  {"config", R"({"MoneyGems":"5"})"}});
        if (!saved || nlohmann::json::parse(saved->body)["code"] != 200) return "no save";
        return fault;
    }

    fs::path folder;
    std::optional<Server> server;
    int port = 0;
};

// The server is for the player's own game and browser: another user of the computer could guess passwords
// or fill the account file. Whatever he sends is left unread.
TEST_F(Connections, AnotherUsersRequestsAreClosedUnread) {
    const std::string requests[] = {
        Form(port, "/api/register", "email=other%40example.com&passwd=x"),
        Form(port, "/api/login", "email=cat%40example.com&passwd=guess"),
    };
    for (const int family : {AF_INET, AF_INET6}) {
        const std::string said = Ask(port, family, requests[1]).start.data();
        EXPECT_EQ(said.substr(0, 12), "HTTP/1.1 401") << "the player's own, family " << family;
    }
    if (geteuid() != 0) GTEST_SKIP() << kNeedsRoot;
    for (const int family : {AF_INET, AF_INET6}) {
        for (const std::string& request : requests) {
            // The player's own, taken before the other's and sending nothing: the server closes it at the
            // idle deadline, which a connection that it kept and did not read would have reached as soon.
            const int idle = Connect(port);
            const OtherUser other([&](int report) {
                const Answer answer = Ask(port, family, request);
                write(report, &answer, sizeof answer);
            });
            const auto answer = other.NextUnlessClosed<Answer>(idle);
            EXPECT_TRUE(answer) << "another user's connection was kept until the idle deadline, " << request;
            EXPECT_EQ(answer.value_or(Answer{}).bytes, 0) << request;
            close(idle);
        }
    }
    httplib::Client client("127.0.0.1", port);
    const auto signUp =
        client.Post("//api/register", httplib::Params{{"email", "other@example.com"}, {"passwd", "y"}});
    EXPECT_TRUE(signUp && nlohmann::json::parse(signUp->body)["code"] == 200)
        << "another user made an account";
}

// Another user opens thousands of connections and sends part of a request on each, and opens another at
// once in place of each that is closed.
TEST_F(Connections, TheGameIsServedWhileAnotherUserFloods) {
    if (geteuid() != 0) GTEST_SKIP() << kNeedsRoot;
    constexpr int kFlood = 3000;
    const std::string head = "POST /api/login HTTP/1.1\r\n";
    std::vector<pollfd> flood(kFlood);
    const std::size_t before = OpenDescriptors();
    const OtherUser other([&](int report) {
        const auto open = [&](pollfd& each) {
            each = {Connect(port, AF_INET, false), POLLIN, 0};
            send(each.fd, head.data(), head.size(), MSG_NOSIGNAL);
        };
        for (pollfd& each : flood) open(each);
        write(report, &kFlood, sizeof kFlood);
        for (;;) {
            poll(flood.data(), flood.size(), 20);
            for (pollfd& each : flood) {
                if (each.revents == 0) continue;
                close(each.fd);
                open(each);
            }
        }
    });
    ASSERT_EQ(other.Next<int>(), kFlood);
    std::size_t mostHeld = 0;
    for (int round = 0; round < 3; ++round) {
        // A game that had to wait for a worker taken by the flood would be answered only once a connection
        // of it came free at the request's deadline.
        EXPECT_EQ(Play(head), "") << round;
        mostHeld = std::max(mostHeld, OpenDescriptors() - before);
    }
    EXPECT_LT(mostHeld, 10u);
}

// The player's side may open many connections too, in a browser for one; the server holds a few.
TEST_F(Connections, ConnectionsOfThePlayersOwnSideAreBounded) {
    constexpr std::size_t kMostHeld = 64;
    constexpr std::size_t kOpened = 1000;
    const std::size_t before = OpenDescriptors();
    std::vector<int> sockets;
    for (std::size_t i = 0; i < kOpened; ++i) sockets.push_back(Connect(port));
    // Some have begun a request, which their workers read until the deadline.
    for (std::size_t i = 0; i < kOpened; i += 2) send(sockets[i], "POST", 4, MSG_NOSIGNAL);
    // Until the server has taken each: answered or closed it, or holds it.
    std::size_t closed = 0;
    for (std::size_t taken = 0; taken < kOpened; std::this_thread::sleep_for(milliseconds(10))) {
        const std::set<int> held = HeldByServer(port);
        closed = taken = 0;
        for (const int socket : sockets) {
            pollfd watched{socket, POLLIN, 0};
            char byte = 0;
            const bool touched = poll(&watched, 1, 0) > 0;
            closed += touched && recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK) <= 0 ? 1 : 0;
            taken += touched || held.contains(LocalPort(socket)) ? 1 : 0;
        }
    }
    EXPECT_LE(OpenDescriptors() - before - kOpened, kMostHeld + 2);
    EXPECT_GE(closed, kOpened - kMostHeld);
    // A worker reading a request goes on until the deadline, but the stop does not wait for it: the server
    // must still hold one of those when the stop returns.
    const auto begunAndHeld = [&sockets] {
        std::size_t held = 0;
        for (std::size_t i = 0; i < kOpened; i += 2) held += Untouched(sockets[i]) ? 1 : 0;
        return held;
    };
    ASSERT_GT(begunAndHeld(), 0u);
    server.reset();
    EXPECT_GT(begunAndHeld(), 0u) << "the stop waited out the deadline of the requests being read";
    for (const int socket : sockets) close(socket);
}

// Whose the other end of a connection is, told by the kernel's socket table and by its tables in text.
TEST(PeerOwner, IsTheUserWhoseProcessConnected) {
    const int listener = Listen();
    const int port = PortOf(listener);

    for (const bool another : {false, true}) {
        if (another && geteuid() != 0) GTEST_SKIP() << kNeedsRoot;
        for (const int family : {AF_INET, AF_INET6}) {
            std::optional<OtherUser> other;
            int socket = -1;
            if (another) {
                other.emplace([&](int report) {
                    Connect(port, family);
                    write(report, &port, sizeof port);
                    pause();
                });
                ASSERT_EQ(other->Next<int>(), port);
            } else {
                socket = Connect(port, family);
            }
            const int accepted = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            const uid_t expected = another ? kNobody : geteuid();
            EXPECT_EQ(PeerOwner(accepted), expected) << another << " " << family;
            EXPECT_EQ(PeerOwnerFromText(accepted), expected) << another << " " << family;
            other.reset();
            if (socket >= 0) close(socket);
            // Once the other end is closed, no process holds it.
            std::this_thread::sleep_for(milliseconds(20));
            EXPECT_EQ(PeerOwner(accepted), std::nullopt) << another << " " << family;
            close(accepted);
        }
    }
    close(listener);
}

// Where the kernel's socket table cannot look at TCP sockets, as without its module, it says that there is
// no such socket; the tables in text tell then. A thread in a network of its own asks a table that holds
// none of this process's sockets, while the tables in text are still those of the process.
TEST(PeerOwner, IsReadFromTheTextTablesWhereTheSocketTableCannotTell) {
    if (geteuid() != 0) GTEST_SKIP() << "a network of its own takes root";
    const int listener = Listen();
    const int connected = Connect(PortOf(listener));
    const int accepted = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);

    bool isolated = false;
    std::optional<uid_t> whileOpen, onceClosed;
    std::thread([&] {
        isolated = unshare(CLONE_NEWNET) == 0;
        if (!isolated) return;
        whileOpen = PeerOwner(accepted);
        close(connected);
        std::this_thread::sleep_for(milliseconds(20));
        onceClosed = PeerOwner(accepted);
    }).join();
    ASSERT_TRUE(isolated);
    EXPECT_EQ(whileOpen, geteuid());
    EXPECT_EQ(onceClosed, std::nullopt);
    close(accepted);
    close(listener);
}

}  // namespace
}  // namespace local_backend
