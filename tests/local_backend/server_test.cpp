#include "local_backend/server.h"

#include "local_backend/accounts.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "local_backend/loopback.h"

namespace local_backend {
namespace {

namespace fs = std::filesystem;
using httplib::Params;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

const Params kCat{{"email", "cat@example.com"}, {"passwd", "tuna & cream=100%"}};
constexpr std::chrono::seconds kReplyPatience(60);

class LocalBackend : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pawlind-backend-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        Restart();
    }
    void TearDown() override {
        server.reset();
        fs::remove_all(folder);
    }

    void Restart(std::optional<std::string> startingSave = {}, bool cheapPasswords = true) {
        server.reset();
        server.emplace(Options{folder / "accounts.db", cheapPasswords, std::move(startingSave)});
    }
    int Port() const {
        const std::string url = server->Url();
        return std::stoi(url.substr(url.rfind(':') + 1));
    }
    // It waits for the reply as long as a busy machine takes to give it, since what the tests hold the
    // server to are its own deadlines, not the library's five seconds for a reply.
    httplib::Client Client() const {
        const std::string url = server->Url();
        httplib::Client client(url.substr(0, url.size() - 1));
        client.set_read_timeout(kReplyPatience);
        return client;
    }
    json Post(const std::string& path, Params fields, const Params& more = {},
              const httplib::Headers& headers = {}) const {
        fields.insert(more.begin(), more.end());
        const auto reply = Client().Post("/" + path, headers, fields);
        return reply ? json::parse(reply->body, nullptr, false) : json{{"code", -1}};
    }
    static Params Keys(const json& reply) {
        return {{"userid", reply["userid"].dump()}, {"token", reply["token"]}};
    }

    fs::path folder;
    std::optional<Server> server;
};

// An accounts file of another program, whose tables have the names of ours.
std::function<void(const fs::path&)> ForeignDatabase(std::string schema) {
    return [schema](const fs::path& file) {
        fs::remove(file);
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        sqlite3_exec(connection, schema.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(connection);
    };
}

TEST_F(LocalBackend, SetsADamagedDatabaseAsideAndStartsAfresh) {
    // With every column the server uses, these still turn every registration down.
    const std::string ourAccounts =
        "CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT NOT NULL UNIQUE COLLATE"
        " NOCASE, password_hash TEXT NOT NULL, saved_game TEXT NOT NULL";
    const std::function<void(const fs::path&)> damages[] = {
        [](const fs::path& file) { fs::resize_file(file, 5000); },
        ForeignDatabase("CREATE TABLE accounts (id INTEGER PRIMARY KEY, mail TEXT)"),
        ForeignDatabase("CREATE TABLE Accounts (id TEXT PRIMARY KEY, email TEXT, password_hash TEXT,"
                        " saved_game TEXT)"),
        ForeignDatabase("CREATE VIEW accounts AS SELECT 1 AS id, '' AS email, '' AS password_hash,"
                        " '' AS saved_game"),
        ForeignDatabase(ourAccounts + ", country TEXT NOT NULL)"),
        ForeignDatabase(ourAccounts + ", CHECK (length(email) < 5))"),
        ForeignDatabase(ourAccounts + "); CREATE TRIGGER audit BEFORE INSERT ON accounts"
                                      " BEGIN SELECT RAISE(IGNORE); END"),
    };
    for (const auto& damage : damages) {
        Post("/api/register", kCat);
        server.reset();
        damage(folder / "accounts.db");
        const auto damaged = fs::file_size(folder / "accounts.db");
        testing::internal::CaptureStderr();
        Restart();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(Post("/api/register", kCat)["code"], 200);
        EXPECT_EQ(Post("/api/login", kCat)["code"], 200);
        EXPECT_EQ(fs::file_size(folder / "accounts.db.damaged"), damaged);
        EXPECT_EQ(server->SetAsideFile(), folder / "accounts.db.damaged");
        fs::remove(folder / "accounts.db.damaged");
    }
}

// A file of an older version lacks the tables added since, and another program's tables are left alone.
TEST_F(LocalBackend, KeepsADatabaseOfItsOwnSchema) {
    const char* changes[] = {"", "DROP TABLE purchase_offers", "CREATE TABLE notes (text TEXT NOT NULL)"};
    for (const char* change : changes) {
        Post("/api/register", kCat);
        server.reset();
        sqlite3* connection = nullptr;
        sqlite3_open((folder / "accounts.db").c_str(), &connection);
        sqlite3_exec(connection, change, nullptr, nullptr, nullptr);
        sqlite3_close(connection);
        testing::internal::CaptureStderr();
        Restart();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << change;
        EXPECT_EQ(Post("/api/login", kCat)["code"], 200) << change;
        EXPECT_FALSE(fs::exists(folder / "accounts.db.damaged")) << change;
        EXPECT_EQ(server->SetAsideFile(), std::nullopt) << change;
    }
}

TEST_F(LocalBackend, KeepsALargeSaveAcrossRestartsAndNoSecretInTheClear) {
    const Params keys = Keys(Post("/api/register", kCat));
    const std::string save = json{{"name", "Mö + '; --&="}, {"board", std::string(300000, 'x')}}.dump();
    ASSERT_EQ(Post("/api/putconfig", keys, {{"config", save}})["code"], 200);

    Restart();
    const json login = Post("/api/login", kCat);
    EXPECT_EQ(login["config"], save);
    EXPECT_EQ(login["listcoin"].size(), 6u);

    server.reset();
    std::ifstream file(folder / "accounts.db");
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
    EXPECT_EQ(bytes.find("tuna"), std::string::npos);
    EXPECT_EQ(bytes.find(login["token"].get<std::string>()), std::string::npos);
    EXPECT_EQ(fs::status(folder / "accounts.db").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

// As long a saved game as the game reads back is stored, however long its form: "&" takes three bytes there.
TEST_F(LocalBackend, TheLongestSavedGameIsStoredAndALongerOneRefused) {
    const Params keys = Keys(Post("/api/register", kCat));
    const auto save = [](std::size_t bytes) { return R"({"a":")" + std::string(bytes - 8, '&') + R"("})"; };
    EXPECT_EQ(Post("/api/putconfig", keys, {{"config", save(kMaxSavedGameBytes + 1)}})["code"], 413);
    EXPECT_EQ(Post("/api/putconfig", keys, {{"config", save(kMaxSavedGameBytes)}})["code"], 200);
    EXPECT_TRUE(Post("/api/login", kCat)["config"] == save(kMaxSavedGameBytes));
}

TEST_F(LocalBackend, BadRequestsAreRefusedAndChangeNothing) {
    const Params keys = Keys(Post("/api/register", kCat));
    const std::string id = keys.find("userid")->second;
    const std::string otherToken = Post("/api/register", {{"email", "b@c.d"}, {"passwd", "x"}})["token"];
    const std::string save = R"({"a":"1"})";
    Post("/api/putconfig", keys, {{"config", save}});

    const struct {
        const char* path;
        Params fields, more;
        int code;
    } cases[] = {
        {"/api/login", {{"email", "cat@example.com"}, {"passwd", "wrong"}}, {}, 401},
        {"/api/login", {{"email", "'OR'1'='1@x.y"}, {"passwd", "x"}}, {}, 401},
        {"/api/register", {{"email", "CAT@example.com"}, {"passwd", "other"}}, {}, 409},
        {"/api/register", {{"email", "new@example.com"}}, {}, 400},
        {"/api/register", {{"email", "nobody"}, {"passwd", "x"}}, {}, 400},
        {"/api/putconfig", {{"userid", id}, {"token", otherToken}, {"config", "{}"}}, {}, 401},
        {"/api/putconfig", {{"userid", id}, {"config", "{}"}}, {}, 401},
        {"/api/putconfig", keys, {}, 400},
        {"/api/putconfig", keys, {{"config", R"({"a":"2")"}}, 400},
        {"/api/putconfig", keys, {{"config", R"({"a":{"b":"2"}})"}}, 400},
        {"/api/putconfig", keys, {{"config", std::string(200000, '[')}}, 400},
        {"/api/putconfig", keys, {{"config", R"({"a":")" + std::string(9 << 20, 'x') + R"("})"}}, 413},
        {"/api/getcoin", {{"userid", "1 OR 1"}, {"token", otherToken}}, {}, 401},
        {"/rate_app", {{"version", "1"}}, {}, 400},
        {"/api/other", {}, {}, 404},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Post(each.path, each.fields, each.more)["code"], each.code) << "case " << &each - cases;
    }
    EXPECT_EQ(Post("/api/login", kCat)["config"], save);
}

TEST_F(LocalBackend, BoughtGemsAreOfferedUntilASaveOfTheirSessionHoldsThem) {
    const Params keys = Keys(Post("/api/register", kCat));
    const auto openOrder = [&](const Params& session) {
        Params order{{"goodsid", "2"}, {"paymentid", "1"}};
        order.insert(session.begin(), session.end());
        const std::string page = Client().Get("//api/payment", order, {})->body;
        EXPECT_NE(page.find("takes no money"), std::string::npos);
        const std::string mark = R"(name="order" value=")";
        order.emplace("order", page.substr(page.find(mark) + mark.size(), 64));
        return order;
    };
    const auto save = [&](const Params& session) { Post("/api/putconfig", session, {{"config", "{}"}}); };

    // What a browser sends with the page's form, which has no referrer to give.
    const httplib::Headers fromThePage{{"Origin", "null"}, {"Sec-Fetch-Site", "same-origin"}};
    Params order = openOrder(keys);
    EXPECT_EQ(Post("/api/getcoin", keys)["gem"], 0);
    Post("/api/payment", order, {}, fromThePage);
    Post("/api/payment", order, {}, fromThePage);
    EXPECT_EQ(Post("/api/getcoin", keys)["gem"], 550);
    EXPECT_EQ(Post("/api/getcoin", keys)["gem"], 0);

    // Logins whose game ended before it saved, and a late save from one that was offered the gems before.
    const Params first = Keys(Post("/api/login", kCat));
    EXPECT_EQ(Post("/api/login", kCat)["gem"], 550);
    save(first);
    save(keys);
    const json last = Post("/api/login", kCat);
    EXPECT_EQ(last["gem"], 550);
    EXPECT_EQ(Post("/api/getcoin", Keys(last))["gem"], 0);

    save(Keys(last));
    Restart();
    const Params next = Keys(Post("/api/login", kCat));
    EXPECT_EQ(Post("/api/getcoin", next)["gem"], 0);

    // Gems bought during a session are offered to it by the balance query, and to a login only until then.
    Post("/api/payment", openOrder(next));
    order = openOrder(next);
    order.find("token")->second = "forged";
    Post("/api/payment", order);
    EXPECT_EQ(Post("/api/getcoin", next)["gem"], 550);
    save(next);
    EXPECT_EQ(Post("/api/login", kCat)["gem"], 0);
}

// A save let in just before a login ended its token would otherwise replace the game that the login
// handed over, which is offered the gems again, with one that holds them already.
TEST_F(LocalBackend, ASaveWhoseTokenALoginEndedIsNotStored) {
    server.reset();
    Accounts accounts(Options{folder / "accounts.db", true});
    const AccountId cat = accounts.Register("cat@example.com", "tuna").value();
    const std::string older = accounts.IssueToken(cat);
    accounts.Purchase(cat, "order", 550);
    EXPECT_EQ(accounts.OfferNewGems(cat, older), 550);
    const Session newer = accounts.LogInSession(cat);
    EXPECT_EQ(newer.gems, 550);
    EXPECT_FALSE(accounts.StoreSavedGame(cat, older, R"({"MoneyGems":"850"})"));
    accounts.Purchase(cat, "later", 10);
    EXPECT_EQ(accounts.OfferNewGems(cat, older), 0);
    const Session next = accounts.LogInSession(cat);
    EXPECT_EQ(next.savedGame, newer.savedGame);
    EXPECT_EQ(next.gems, 560);
}

TEST_F(LocalBackend, ServesItsPagesAndTakesFeedback) {
    for (const char* path : {"//privacy_policy.html", "//terms_of_use.html", "//refund_policy.html",
                             "//api/listcoin", "//api/getconfig"}) {
        EXPECT_EQ(Client().Get(path)->status, 200) << path;
    }
    EXPECT_TRUE(json::parse(Client().Get("//api/getconfig")->body)["payment"].contains("1"));
    EXPECT_EQ(Post("/rate_app", {{"comment", "More fish"}})["code"], 200);
}

TEST_F(LocalBackend, ANewLoginEndsTheOlderTokens) {
    const Params registered = Keys(Post("/api/register", kCat));
    const Params first = Keys(Post("/api/login", kCat));
    const Params latest = Keys(Post("/api/login", kCat));
    const std::string save = R"({"a":"1"})";
    ASSERT_EQ(Post("/api/putconfig", latest, {{"config", save}})["code"], 200);
    for (const Params& taken : {registered, first}) {
        EXPECT_EQ(Post("/api/putconfig", taken, {{"config", "{}"}})["code"], 401);
        EXPECT_EQ(Post("/api/getcoin", taken)["code"], 401);
    }
    EXPECT_EQ(Post("/api/getcoin", latest)["code"], 200);
    EXPECT_EQ(Post("/api/login", kCat)["config"], save);
}

// A program of the player's may post what the game's form never would, and a web page in the player's
// browser may post to the server too.
TEST_F(LocalBackend, FeedbackIsBoundedAndComesOnlyFromTheGame) {
    std::string longest;
    for (int i = 0; i < 500; ++i) longest += "é";
    const httplib::Headers fromAPage{{"Origin", "http://example.com"}};
    const httplib::Headers fromANavigation{{"Sec-Fetch-Site", "cross-site"}};
    const httplib::Headers fromAPageWithoutReferrer{{"Origin", "null"}, {"Sec-Fetch-Site", "cross-site"}};
    const httplib::Headers fromAnOlderBrowser{{"Origin", "null"}};
    const httplib::Headers fromItsOwnPage{{"Origin", server->Url().substr(0, server->Url().size() - 1)},
                                          {"Sec-Fetch-Site", "same-origin"}};
    EXPECT_EQ(Post("/rate_app", {{"comment", longest + "!"}})["code"], 413);
    EXPECT_EQ(Post("/rate_app", {{"comment", "x"}, {"version", std::string(65, '1')}})["code"], 413);
    EXPECT_EQ(Post("/rate_app", {{"comment", "More fish"}}, {}, fromAPage)["code"], 403);
    EXPECT_EQ(Post("/rate_app", {{"comment", "More fish"}}, {}, fromANavigation)["code"], 403);
    EXPECT_EQ(Post("/rate_app", {{"comment", "More fish"}}, {}, fromAPageWithoutReferrer)["code"], 403);
    EXPECT_EQ(Post("/rate_app", {{"comment", "More fish"}}, {}, fromAnOlderBrowser)["code"], 403);
    EXPECT_EQ(Post("/api/register", kCat, {}, fromAPage)["code"], 403);
    EXPECT_EQ(Post("/rate_app", {{"comment", longest}}, {}, fromItsOwnPage)["code"], 200);
    for (int i = 1; i < 50; ++i) ASSERT_EQ(Post("/rate_app", {{"comment", longest}})["code"], 200) << i;
    EXPECT_EQ(Post("/rate_app", {{"comment", "One more"}})["code"], 429);
    EXPECT_EQ(Post("/api/login", kCat)["code"], 401);
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Each hash of a password takes 32 MiB; a flood of registrations once took that for every worker. How soon
// the login is answered meanwhile is a figure of the benchmark.
TEST_F(LocalBackend, AFloodOfRegistrationsTakesLittleMemoryAndTheGameStillLogsIn) {
    Restart({}, false);
    ASSERT_EQ(Post("/api/register", kCat)["code"], 200);
    const std::size_t before = ResidentBytes();
    std::atomic<std::size_t> peak = before;
    std::atomic<bool> flooding = true;
    std::thread watch([&] {
        while (flooding) peak = std::max(peak.load(), ResidentBytes());
    });
    std::atomic<int> refused = 0;
    std::vector<std::thread> flood;
    for (int i = 0; i < 24; ++i) {
        flood.emplace_back([&, i] {
            const auto reply = Client().Post(
                "//api/register", Params{{"email", std::to_string(i) + "@flood.example"}, {"passwd", "x"}});
            if (reply && reply->status == 503) ++refused;
        });
    }
    EXPECT_EQ(Post("/api/login", kCat)["code"], 200);
    for (std::thread& each : flood) each.join();
    flooding = false;
    watch.join();
    EXPECT_GT(refused, 0);
    // The address sanitizer holds freed memory back for a while.
#ifndef PAWLIND_SANITIZE
    EXPECT_LT(peak - before, 80u << 20);
#endif
}

// A program of the player's may log in to an account of its own again and again. The game forgets the
// password of an account whose login is refused, so that the server is busy must not read as a refusal.
TEST_F(LocalBackend, AFloodOfLoginsIsNeverARefusalOfThePlayersAccount) {
    Restart({}, false);
    const Params other{{"email", "other@example.com"}, {"passwd", "x"}};
    ASSERT_EQ(Post("/api/register", kCat)["code"], 200);
    ASSERT_EQ(Post("/api/register", other)["code"], 200);
    std::atomic<int> busy = 0;
    std::atomic<int> refusals = 0;
    const auto tally = [&](const httplib::Result& reply) {
        if (!reply || reply->status == 200) return;
        ++(reply->status == 503 ? busy : refusals);
        if (json::parse(reply->body, nullptr, false).contains("code")) ++refusals;
    };
    std::atomic<bool> flooding = true;
    std::vector<std::thread> flood;
    for (int i = 0; i < 32; ++i) {
        flood.emplace_back([&] {
            while (flooding) tally(Client().Post("//api/login", other));
        });
    }
    for (int i = 0; i < 2; ++i) tally(Client().Post("//api/login", kCat));
    flooding = false;
    for (std::thread& each : flood) each.join();
    EXPECT_GT(busy, 0);
    EXPECT_EQ(refusals, 0);
}

// Connections that send a byte now and then, as a program of the player's could open them.
class SlowClients {
public:
    SlowClients(int port, int count) : _port(port) {
        for (int i = 0; i < count; ++i) _sockets.push_back(Connect(port));
        _dribbler = std::thread([this] { Dribble(); });
    }
    ~SlowClients() {
        _stop = true;
        _dribbler.join();
        for (const int socket : _sockets) close(socket);
    }
    int Dropped() const { return _dropped; }

private:
    void Dribble() {
        const std::string request = fmt::format(
            "POST /api/login HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: 9999\r\n\r\n", _port);
        for (std::size_t sent = 0; !_stop; ++sent) {
            int dropped = 0;
            for (const int socket : _sockets) {
                pollfd watched{socket, POLLIN, 0};
                char byte = 0;
                if (poll(&watched, 1, 0) > 0 && recv(socket, &byte, 1, MSG_DONTWAIT) <= 0) {
                    ++dropped;
                } else {
                    send(socket, &request[sent % request.size()], 1, MSG_NOSIGNAL);
                }
            }
            _dropped = dropped;
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    }

    int _port;
    std::vector<int> _sockets;
    std::atomic<bool> _stop = false;
    std::atomic<int> _dropped = 0;
    std::thread _dribbler;
};

TEST_F(LocalBackend, SlowClientsAreCutOffAndTheGameIsServed) {
    SlowClients slow(Port(), 24);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (const char* path : {"/api/register", "/api/login"}) {
        const auto start = Clock::now();
        EXPECT_EQ(Post(path, kCat)["code"], 200) << path;
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500)) << path;
    }
    EXPECT_EQ(slow.Dropped(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_EQ(slow.Dropped(), 24);
}

// The game's client sends a few tens of kilobytes a frame, so a large save takes longer than the deadline
// of a request; it still keeps a fair pace. It first asks whether to go on, as for any large body.
TEST_F(LocalBackend, ALargeSaveSentAtTheGamesPaceIsStored) {
    const Params keys = Keys(Post("/api/register", kCat));
    const std::string save = json{{"board", std::string(5'000'000, 'x')}}.dump();
    Params fields{{"config", save}};
    fields.insert(keys.begin(), keys.end());
    const std::string body = httplib::detail::params_to_query_str(fields);
    static constexpr std::size_t kFrame = 56 << 10;
    const auto reply = Client().Post(
        "//api/putconfig", {{"Expect", "100-continue"}}, body.size(),
        [&body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
            return sink.write(body.data() + offset, std::min(kFrame, body.size() - offset));
        },
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(json::parse(reply->body)["code"], 200);
    EXPECT_EQ(Post("/api/login", kCat)["config"], save);
}

// Keeping that pace costs a client little, so only a few requests may run over.
TEST_F(LocalBackend, OnlyAFewSteadyRequestsRunOverTheDeadline) {
    std::vector<int> sockets;
    for (int i = 0; i < 6; ++i) {
        sockets.push_back(Connect(Port()));
        const std::string head = fmt::format(
            "POST /api/putconfig HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: 8000000\r\n\r\n", Port());
        send(sockets.back(), head.data(), head.size(), MSG_NOSIGNAL);
    }
    const std::string chunk(64 << 10, 'a');
    std::vector<bool> open(sockets.size(), true);
    for (const auto start = Clock::now(); Clock::now() - start < std::chrono::seconds(3);) {
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            const ssize_t sent = send(sockets[i], chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            open[i] = open[i] && (sent != -1 || errno == EAGAIN);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (const int socket : sockets) close(socket);
    EXPECT_EQ(std::count(open.begin(), open.end(), true), 2);
}

// Waits until the server has taken each connection and then let it go; false if one is still held after a
// reply's patience.
bool TakenAndLetGo(int port, const std::vector<int>& sockets) {
    std::vector<bool> taken(sockets.size()), letGo(sockets.size());
    for (const auto start = Clock::now(); Clock::now() - start < kReplyPatience;
         std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
        const std::set<int> heldByServer = HeldByServer(port);
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            const bool held = heldByServer.contains(LocalPort(sockets[i]));
            letGo[i] = letGo[i] || (taken[i] && !held);
            taken[i] = taken[i] || held;
        }
        if (std::count(letGo.begin(), letGo.end(), true) == std::ssize(sockets)) return true;
    }
    return false;
}

// A client that reads none of a long reply holds its worker until the deadline, or a little longer if it is
// one of the few that may run over it, and then its reply is given up.
TEST_F(LocalBackend, RepliesThatAreNotReadAreGivenUp) {
    const Params keys = Keys(Post("/api/register", kCat));
    // Longer than the connection's buffers hold.
    const std::string save = json{{"board", std::string(4 << 20, 'x')}}.dump();
    ASSERT_EQ(Post("/api/putconfig", keys, {{"config", save}})["code"], 200);
    const std::string login = Form(Port(), "//api/login", httplib::detail::params_to_query_str(kCat));
    std::vector<int> sockets;
    for (int i = 0; i < 3; ++i) {
        sockets.push_back(Connect(Port()));
        send(sockets.back(), login.data(), login.size(), MSG_NOSIGNAL);
    }
    // A reply's time starts with its first byte, which a busy machine may send late.
    ASSERT_TRUE(TakenAndLetGo(Port(), sockets)) << "a reply that is not read holds its worker";
    int whole = 0;
    for (const int socket : sockets) {
        std::string reply;
        for (std::array<char, 64 << 10> buffer{};;) {
            pollfd watched{socket, POLLIN, 0};
            if (poll(&watched, 1, 1000) <= 0) break;
            const ssize_t got = recv(socket, buffer.data(), buffer.size(), 0);
            if (got <= 0) break;
            reply.append(buffer.data(), static_cast<std::size_t>(got));
        }
        close(socket);
        // Whether the reply came whole, as its length says.
        const std::size_t body = reply.find("\r\n\r\n");
        const std::size_t length = reply.find("Content-Length: ");
        whole += body != std::string::npos && length < body &&
                 reply.size() - body - 4 == std::stoul(reply.substr(length + 16, 12));
    }
    EXPECT_EQ(whole, 0);
}

// What came back on a connection, and when the server closed it.
struct Exchanged {
    std::string reply;
    Clock::duration closedAfter{};
};

// Reads the reply while `send` writes the request on a thread of its own, until the server closes the
// connection or a while after its deadline.
Exchanged Exchange(int port, const std::function<void(int socket)>& send) {
    const int socket = Connect(port);
    const auto start = Clock::now();
    std::thread sender([&] { send(socket); });
    Exchanged exchanged;
    for (std::array<char, 4096> buffer{};;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(start + std::chrono::seconds(5) - Clock::now());
        pollfd watched{socket, POLLIN, 0};
        if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t got = recv(socket, buffer.data(), buffer.size(), 0);
        if (got <= 0) break;
        exchanged.reply.append(buffer.data(), static_cast<std::size_t>(got));
    }
    exchanged.closedAfter = Clock::now() - start;
    // Ends a send that the server no longer reads.
    shutdown(socket, SHUT_RDWR);
    sender.join();
    close(socket);
    return exchanged;
}

std::function<void(int)> Sending(std::string request) {
    return [request = std::move(request)](int socket) {
        for (std::size_t sent = 0; sent < request.size();) {
            const ssize_t now = send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (now <= 0) return;
            sent += static_cast<std::size_t>(now);
        }
    };
}

std::string StatusOf(const Exchanged& exchanged) {
    return exchanged.reply.substr(0, exchanged.reply.find("\r\n"));
}

// The library bounds the length of each header field but not their number, and their bytes once earned
// time past the deadline as a body does.
TEST_F(LocalBackend, TooManyOrTooLargeHeaderFieldsAreRefusedInTime) {
    const std::string start = fmt::format("GET //api/getconfig HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n", Port());
    const auto fields = [](int count, std::size_t size) {
        std::string text;
        for (const std::string field = "X-Cat: " + std::string(size, 'm') + "\r\n"; count-- > 0;)
            text += field;
        return text;
    };
    const struct {
        int count;
        std::size_t size;
        const char* status;
    } cases[] = {
        // As a browser that holds many cookies for this computer might send.
        {90, 300, "HTTP/1.1 200 OK"},
        {1'000'000, 1, "HTTP/1.1 431 Request Header Fields Too Large"},
        {20, 7000, "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const auto& each : cases) {
        [[maybe_unused]] const std::size_t before = ResidentBytes();
        const Exchanged exchanged = Exchange(Port(), Sending(start + fields(each.count, each.size) + "\r\n"));
        EXPECT_EQ(StatusOf(exchanged), each.status) << each.count;
        EXPECT_LT(exchanged.closedAfter, std::chrono::seconds(2)) << each.count;
#ifndef PAWLIND_SANITIZE
        EXPECT_LT(ResidentBytes() - before, 16u << 20) << each.count;
#endif
    }

    // Fields that never end, at a pace that would let a body run over the deadline.
    const Exchanged endless = Exchange(Port(), [&](int socket) {
        Sending(start)(socket);
        const std::string chunk = fields(1000, 50);
        for (const auto from = Clock::now(); Clock::now() - from < std::chrono::seconds(5);) {
            if (send(socket, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    EXPECT_EQ(StatusOf(endless), "HTTP/1.1 431 Request Header Fields Too Large");
    EXPECT_LT(endless.closedAfter, std::chrono::milliseconds(2500));
}

// A web page whose name was later turned to this computer's address is of the same origin to the browser,
// but still names itself as the host.
TEST_F(LocalBackend, AnswersOnlyForItsOwnAddress) {
    const std::string port = std::to_string(Port());
    const std::string own = "127.0.0.1:" + port;
    const struct {
        httplib::Headers headers;
        int code;
    } cases[] = {
        {{{"Host", "cats.example:" + port},
          {"Origin", "http://cats.example:" + port},
          {"Sec-Fetch-Site", "same-origin"}},
         421},
        {{{"Host", "localhost:" + port}}, 421},
        {{{"Host", "127.0.0.1"}}, 421},
        {{{"Host", "127.0.0.1:1"}}, 421},
        {{{"Host", own}, {"Host", "cats.example:" + port}}, 400},
        {{{"Host", own}}, 200},
    };
    for (const auto& each : cases) {
        const Params mine{{"email", fmt::format("{}@example.com", &each - cases)}, {"passwd", "x"}};
        EXPECT_EQ(Post("/api/register", mine, {}, each.headers)["code"], each.code) << &each - cases;
        EXPECT_EQ(Post("/api/login", mine, {}, each.headers)["code"], each.code);
        EXPECT_EQ(Post("/rate_app", {{"comment", "More fish"}}, {}, each.headers)["code"], each.code);
        EXPECT_EQ(Client().Get("//api/getconfig", each.headers)->status, each.code);
    }
    EXPECT_EQ(StatusOf(Exchange(Port(), Sending("GET //api/getconfig HTTP/1.0\r\n\r\n"))).substr(9, 3),
              "400");
    EXPECT_EQ(Post("/api/login", {{"email", "0@example.com"}, {"passwd", "x"}})["code"], 401);
}

TEST_F(LocalBackend, AStartingSaveReachesOldAndNewAccounts) {
    Post("/api/register", kCat);
    const std::string save = R"({"MoneyGems":"9"})";
    Restart(save);
    EXPECT_EQ(Post("/api/login", kCat)["config"], save);
    EXPECT_EQ(Post("/api/login", {{"email", "new@example.com"}, {"passwd", "x"}})["config"], save);
}

}  // namespace
}  // namespace local_backend
