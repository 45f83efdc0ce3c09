#include "local_backend/peer_owner.h"

#include <fmt/core.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace local_backend {
namespace {

// Both ends of an IPv4 connection, as this side sees them.
struct Ends {
    sockaddr_in local{};
    sockaddr_in remote{};
};

std::optional<Ends> EndsOf(int socket) {
    Ends ends;
    socklen_t size = sizeof ends.local;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&ends.local), &size) != 0 ||
        ends.local.sin_family != AF_INET)
        return std::nullopt;
    size = sizeof ends.remote;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&ends.remote), &size) != 0 ||
        ends.remote.sin_family != AF_INET)
        return std::nullopt;
    return ends;
}

// A socket that its process has closed stays in the table for a while, with no file and, once closed on
// both sides, with the owner 0. A request on its connection could change an account all the same.
std::optional<uid_t> OwnerIfHeld(unsigned long file, uid_t owner) {
    if (file == 0) return std::nullopt;
    return owner;
}

// A file descriptor, closed when the object goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() { Reset(-1); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int operator*() const { return _descriptor; }
    void Reset(int descriptor) {
        if (_descriptor >= 0) close(_descriptor);
        _descriptor = descriptor;
    }

private:
    int _descriptor;
};

// The thread that takes connections asks of each: a socket of its own, kept, costs far less than one made
// each time, and under a flood of connections that is what lets the game's through soon.
int SocketTable() {
    thread_local Descriptor table(-1);
    if (*table < 0) {
        table.Reset(socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
        const timeval patience{.tv_sec = 0, .tv_usec = 200'000};
        if (*table >= 0) setsockopt(*table, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    return *table;
}

// What the kernel's socket table says of the TCP socket whose own end is `from` and whose other end is `to`:
// its owner, or nothing when there is no such socket; nothing at all when the table could not be asked.
std::optional<std::optional<uid_t>> AskSocketTable(const sockaddr_in& from, const sockaddr_in& to) {
    const int table = SocketTable();
    if (table < 0) return std::nullopt;
    thread_local std::uint32_t asked = 0;

    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } question{};
    question.header.nlmsg_len = sizeof question;
    question.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    question.header.nlmsg_flags = NLM_F_REQUEST;
    question.header.nlmsg_seq = ++asked;
    question.request.sdiag_family = AF_INET;
    question.request.sdiag_protocol = IPPROTO_TCP;
    question.request.idiag_states = ~0u;
    // An IPv6 socket that reached an IPv4 address is found under the IPv4 addresses too.
    inet_diag_sockid& id = question.request.id;
    id.idiag_sport = from.sin_port;
    id.idiag_src[0] = from.sin_addr.s_addr;
    id.idiag_dport = to.sin_port;
    id.idiag_dst[0] = to.sin_addr.s_addr;
    id.idiag_cookie[0] = id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    if (send(table, &question, sizeof question, 0) != static_cast<ssize_t>(sizeof question))
        return std::nullopt;

    alignas(nlmsghdr) std::array<char, 1024> answer{};
    ssize_t got = 0;
    const nlmsghdr* header = nullptr;
    // An answer that came after its question was given up is passed over.
    do {
        got = recv(table, answer.data(), answer.size(), 0);
        if (got < static_cast<ssize_t>(NLMSG_HDRLEN)) return std::nullopt;
        header = reinterpret_cast<const nlmsghdr*>(answer.data());
    } while (header->nlmsg_seq != asked);
    if (header->nlmsg_type == NLMSG_ERROR && got >= static_cast<ssize_t>(NLMSG_LENGTH(sizeof(nlmsgerr)))) {
        const auto* error = static_cast<const nlmsgerr*>(NLMSG_DATA(header));
        if (error->error == -ENOENT) return std::optional<uid_t>();
        return std::nullopt;
    }
    if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY ||
        got < static_cast<ssize_t>(NLMSG_LENGTH(sizeof(inet_diag_msg))))
        return std::nullopt;
    const auto* found = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
    return OwnerIfHeld(found->idiag_inode, found->idiag_uid);
}

// An address as the tables write it: the bytes of the address read as one number, and the port.
std::string TableAddress(const sockaddr_in& address) {
    return fmt::format("{:08X}:{:04X}", address.sin_addr.s_addr, ntohs(address.sin_port));
}

std::optional<uid_t> FindInTable(const char* path, const std::string& own, const std::string& other) {
    std::ifstream table(path);
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits;
        uid_t owner = 0;
        int timeouts = 0;
        unsigned long held = 0;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> owner >> timeouts >>
            held;
        if (fields && local == own && remote == other) return OwnerIfHeld(held, owner);
    }
    return std::nullopt;
}

bool IsClosed(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || info.tcpi_state == TCP_CLOSE;
}

// The table says there is no such socket also when it cannot look at TCP sockets at all, as where the
// kernel lacks the module for them. This side's own socket is there for as long as the connection is open,
// and once it is not, the other end no longer matters.
bool TableTellsOfAbsence(int socket, const Ends& ends) {
    const auto own = AskSocketTable(ends.local, ends.remote);
    return (own && *own) || IsClosed(socket);
}

std::optional<uid_t> OwnerFromText(const Ends& ends) {
    const std::string own = TableAddress(ends.remote);
    const std::string other = TableAddress(ends.local);
    if (const auto owner = FindInTable("/proc/net/tcp", own, other)) return owner;
    // An IPv6 socket writes the IPv4 address it reached after the prefix that marks one.
    const std::string mapped = "0000000000000000FFFF0000";
    return FindInTable("/proc/net/tcp6", mapped + own, mapped + other);
}

}  // namespace

std::optional<uid_t> PeerOwner(int socket) {
    const std::optional<Ends> ends = EndsOf(socket);
    if (!ends) return std::nullopt;
    // The other end's own address is our remote one, and the other way round.
    if (const auto told = AskSocketTable(ends->remote, ends->local)) {
        if (*told || TableTellsOfAbsence(socket, *ends)) return *told;
    }
    return OwnerFromText(*ends);
}

std::optional<uid_t> PeerOwnerFromText(int socket) {
    const std::optional<Ends> ends = EndsOf(socket);
    if (!ends) return std::nullopt;
    return OwnerFromText(*ends);
}

}  // namespace local_backend
