#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace local_backend {

// A socket connected, or connecting, to `port` on the loopback; an IPv6 socket reaches it at its IPv4
// address. It makes no allocation, so a forked child may call it.
inline int Connect(int port, int family = AF_INET, bool wait = true) {
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | (wait ? 0 : SOCK_NONBLOCK), 0);
    if (family == AF_INET) {
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } else {
        sockaddr_in6 address{.sin6_family = AF_INET6, .sin6_port = htons(port)};
        inet_pton(AF_INET6, "::ffff:127.0.0.1", &address.sin6_addr);
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    return socket;
}

// A whole request that posts `fields` as a form to `path` of the server at `port`.
inline std::string Form(int port, const char* path, const std::string& fields) {
    return std::string("POST ") + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
           "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(fields.size()) + "\r\n\r\n" + fields;
}

// The port of this end of a socket, or -1.
inline int LocalPort(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return -1;
    return ntohs(address.sin_port);
}

// The ports of this process's connections to `port` whose other end the server, which runs in this
// process too, holds.
inline std::set<int> HeldByServer(int port) {
    std::set<int> held;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::atoi(entry.path().filename().c_str());
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (LocalPort(descriptor) == port &&
            getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0)
            held.insert(ntohs(peer.sin_port));
    }
    return held;
}

}  // namespace local_backend
