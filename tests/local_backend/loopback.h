#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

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

}  // namespace local_backend
