#pragma once

#include <sys/types.h>

#include <optional>

namespace local_backend {

// The user whose process holds the other end of `socket`, a TCP connection over this computer's IPv4
// loopback, as the kernel's table of sockets tells; nothing when that end is not found or has closed. The
// other end may be an IPv6 socket that reached an IPv4 address.
std::optional<uid_t> PeerOwner(int socket);

// The same, read from the kernel's tables in text, where its table cannot be asked directly. It reads
// every socket of the computer, so it is slow when there are many.
std::optional<uid_t> PeerOwnerFromText(int socket);

}  // namespace local_backend
