/*
 * Times one login on an idle local server and another while a crowd of registrations is being
 * handled. The account is registered first, so that both logins are for a known player. The flood
 * comes from one thread per registration, and the second login is timed before those threads are
 * joined, while their requests may still be running.
 */
#include <httplib.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/measures.h"
#include "local_backend/server.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFlood = 24;

// The milliseconds that the player's login takes to be answered.
double TimeLogIn(httplib::Client& client) {
    // A steady clock is used because the wait for the server is what counts, and processor time
    // would leave it out.
    const auto start = Clock::now();
    client.Post("//api/login", httplib::Params{{"email", "cat@example.com"}, {"passwd", "whiskers"}});
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

void MeasureBackend(Report& report) {
    report.Heading("Logging in during a flood of registrations",
                   "The local account server, hashing passwords at full cost, logs the player in while 24\n"
                   "registrations arrive at once: the login goes before those waiting their turn to hash.");
    // mkdtemp writes the chosen name over the X's, so it needs a string that it may change.
    std::string pattern = (fs::temp_directory_path() / "pawlind-bench-XXXXXX").string();
    // The block that follows ends the server and its clients before the folder with the database
    // is removed.
    const fs::path folder = mkdtemp(pattern.data());
    {
        local_backend::Server server({.databaseFile = folder / "accounts.db"});
        const std::string url = server.Url();
        // Drops the last character of the URL, its closing slash, because the paths bring their
        // own.
        httplib::Client client(url.substr(0, url.size() - 1));
        client.Post("//api/register", httplib::Params{{"email", "cat@example.com"}, {"passwd", "whiskers"}});
        report.Note("a login alone", TimeLogIn(client), "ms");
        std::vector<std::thread> flood;
        for (int i = 0; i < kFlood; ++i) {
            // The index is copied because the loop goes on changing it, and it makes each address
            // different. The URL can be captured by reference because the threads are joined
            // before it goes out of scope.
            flood.emplace_back([&url, i] {
                httplib::Client other(url.substr(0, url.size() - 1));
                other.Post("//api/register",
                           httplib::Params{{"email", std::to_string(i) + "@flood.example"}, {"passwd", "x"}});
            });
        }
        report.AtMost("a login during the flood", TimeLogIn(client), 1000, "ms");
        for (std::thread& each : flood) each.join();
    }
    fs::remove_all(folder);
}

}  // namespace bench
