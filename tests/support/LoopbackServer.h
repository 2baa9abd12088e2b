/*
 * Gives prepared HTTP replies to a client on the same machine, without a thread of its own. A test
 * registers replies with `serve`, points the client at `address` and calls `poll` repeatedly while
 * the client works. A poll takes in new connections, reads what they ask and sends as much as the
 * sockets accept, without waiting for them. What was asked collects in `requests`.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// A real HTTP server on this machine, run by calling `poll`. It never answers a path that it has no reply for.
class LoopbackServer {
public:
    LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        // The port is left at 0, so the system picks a free one, and getsockname writes it back
        // into `local`.
        sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&local);
        socklen_t size = sizeof local;
        if (bind(_listener, generic, size) || listen(_listener, SOMAXCONN) || getsockname(_listener, generic, &size))
            throw std::runtime_error("Cannot listen on loopback");
        _port = ntohs(local.sin_port);
    }

    ~LoopbackServer() {
        for (const Connection& connection : _connections)
            close(connection.socket);
        close(_listener);
    }

    // A copy would close the same sockets a second time.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(_port); }

    /// `status` may carry further header lines.
    void serve(const std::string& path, const std::string& body, const std::string& status = "200 OK") {
        _replies[path] = "HTTP/1.1 " + status +
                         "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    void poll() {
        for (int socket = 0; (socket = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
            _connections.push_back({socket});
        for (Connection& connection : _connections) {
            if (!connection.asked) readRequest(connection);
            // A socket may take only part of a long reply; the rest stays for the next poll. With
            // MSG_NOSIGNAL, a client that has hung up causes an error here and not a signal that
            // ends the test.
            const auto sent = send(connection.socket, connection.reply.data(), connection.reply.size(), MSG_NOSIGNAL);
            if (sent > 0) connection.reply.erase(0, sent);
        }
    }

    /// Paths with their queries.
    std::vector<std::string> requests;

private:
    struct Connection {
        int socket = -1;
        bool asked = false;
        std::string reply;
    };

    void readRequest(Connection& connection) {
        std::string request(4096, '\0');
        if (recv(connection.socket, request.data(), request.size(), 0) <= 0) return;
        connection.asked = true;
        // "GET /a?b=1 HTTP/1.1" is recorded as "/a?b=1", but its reply is looked up under "/a".
        const auto start = request.find(' ') + 1;
        const std::string& target = requests.emplace_back(request.substr(start, request.find(' ', start) - start));
        connection.reply = _replies[target.substr(0, target.find('?'))];
    }

    int _listener;
    int _port = 0;
    std::map<std::string, std::string> _replies;
    std::vector<Connection> _connections;
};
