#include "box_server.h"

#include "sim/box_status_page.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace boxserver {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t kMaxHeaderBytes = 16384;  // request line and headers
constexpr std::size_t kReadPiece = 4096;
constexpr std::size_t kMaxConnections = 32;
constexpr auto kIdleLimit = std::chrono::seconds(30);
constexpr auto kDrainLimit = std::chrono::seconds(2);

struct Connection {
    int fd = -1;
    std::string in;       // bytes received, not yet taken as a request
    std::string out;      // answer being sent
    std::string waiting;  // answer held back until `due`
    bool holding = false;
    bool close_after = false;  // close once `out` is sent
    bool draining = false;     // sent and shut down: reading until the client goes
    bool dead = false;
    bool telnet = false;  // a Telnet session: input is read and dropped
    short revents = 0;    // of the last wait
    Clock::time_point due;
    Clock::time_point last_activity;
};

struct Request {
    bool valid = false;
    std::string method;
    std::string target;
    bool keep_alive = false;
};

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool ContainsNoCase(std::string_view text, std::string_view word) {
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i)
        if (EqualNoCase(text.substr(i, word.size()), word)) return true;
    return false;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The request line and headers (without the blank line that ends them).
Request ParseRequest(std::string_view head) {
    Request r;
    std::size_t eol = head.find('\n');
    std::string_view line = Trim(head.substr(0, eol));
    std::size_t sp1 = line.find(' ');
    std::size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
    if (sp2 == std::string_view::npos) return r;
    r.method = std::string(line.substr(0, sp1));
    r.target = std::string(line.substr(sp1 + 1, sp2 - sp1 - 1));
    std::string_view version = line.substr(sp2 + 1);
    if (version.substr(0, 5) != "HTTP/" || r.target.empty()) return r;
    r.valid = true;
    bool http11 = version == "HTTP/1.1";
    bool says_close = false;
    bool says_keep = false;
    while (eol != std::string_view::npos) {
        std::size_t start = eol + 1;
        eol = head.find('\n', start);
        std::string_view header = head.substr(start, eol == std::string_view::npos ? eol : eol - start);
        std::size_t colon = header.find(':');
        if (colon == std::string_view::npos) continue;
        if (!EqualNoCase(Trim(header.substr(0, colon)), "connection")) continue;
        std::string_view value = header.substr(colon + 1);
        says_close = says_close || ContainsNoCase(value, "close");
        says_keep = says_keep || ContainsNoCase(value, "keep-alive");
    }
    r.keep_alive = !says_close && (http11 || says_keep);
    return r;
}

// The path of a request target, without query; an absolute URL gives its path.
std::string PathOf(const std::string& target) {
    std::string path = target;
    if (std::size_t scheme = path.find("://"); scheme != std::string::npos && path[0] != '/') {
        std::size_t slash = path.find('/', scheme + 3);
        path = slash == std::string::npos ? "/" : path.substr(slash);
    }
    return path.substr(0, path.find('?'));
}

std::string ErrorBody(int status) {
    std::string title = std::to_string(status) + " " + ReasonPhrase(status);
    return "<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1></body></html>\n";
}

std::string Answer(int status, const std::string& body, bool keep_alive, bool head_only) {
    std::string a = "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status) + "\r\n";
    a += "Server: Pellbox-THD\r\nContent-Type: text/html\r\nCache-Control: no-cache\r\n";
    a += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    a += keep_alive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    if (!head_only) a += body;
    return a;
}

class Server {
public:
    explicit Server(const Settings& settings) : settings_(settings) {}
    ~Server() {
        for (Connection& c : connections_) close(c.fd);
        if (listener_ >= 0) close(listener_);
        if (telnet_listener_ >= 0) close(telnet_listener_);
    }

    int Run() {
        if (!settings_.requests_log.empty()) {
            log_.open(settings_.requests_log, std::ios::app);
            if (!log_) return Fail("cannot open the requests log " + settings_.requests_log);
        }
        if (!Listen(settings_.port, "listening", &listener_)) return 1;
        if (settings_.telnet_port >= 0 &&
            !Listen(static_cast<std::uint16_t>(settings_.telnet_port), "telnet", &telnet_listener_))
            return 1;
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(settings_.max_seconds);
        // The time bound ends the loop; the count only guards against a spin.
        const long max_rounds = 1000000L + 200000L * settings_.max_seconds;
        for (long round = 0; round < max_rounds; ++round) {
            Clock::time_point now = Clock::now();
            if (now >= deadline) break;
            Wait(now, deadline);
            now = Clock::now();
            Accept(listener_, false, now);
            if (telnet_listener_ >= 0) Accept(telnet_listener_, true, now);
            for (Connection& c : connections_) Service(c, now);
            std::erase_if(connections_, [](const Connection& c) {
                if (c.dead) close(c.fd);
                return c.dead;
            });
        }
        return 0;
    }

private:
    int Fail(const std::string& what) {
        std::fprintf(stderr, "boxserver: %s\n", what.c_str());
        return 1;
    }

    // Listens on the settings' address and `port`; prints "`what` ADDR:PORT".
    bool Listen(std::uint16_t port, const char* what, int* listener) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        if (inet_pton(AF_INET, settings_.address.c_str(), &addr.sin_addr) != 1)
            return Fail("not an IPv4 address: " + settings_.address), false;
        *listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        int yes = 1;
        setsockopt(*listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        socklen_t len = sizeof addr;
        if (*listener < 0 || bind(*listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            listen(*listener, 16) != 0 || getsockname(*listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return Fail("cannot listen on " + settings_.address + ":" + std::to_string(port) + ": " +
                        std::strerror(errno)),
                   false;
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &addr.sin_addr, text, sizeof text);
        std::printf("%s %s:%u\n", what, text, static_cast<unsigned>(ntohs(addr.sin_port)));
        std::fflush(stdout);
        return true;
    }

    // Until a socket is ready, the next held answer is due, or a second.
    void Wait(Clock::time_point now, Clock::time_point deadline) {
        std::vector<pollfd> fds;
        fds.push_back({listener_, POLLIN, 0});
        fds.push_back({telnet_listener_, POLLIN, 0});  // a negative descriptor is passed over
        Clock::time_point until = std::min(deadline, now + std::chrono::seconds(1));
        for (const Connection& c : connections_) {
            short events = 0;
            if (!c.out.empty()) events = POLLOUT;
            else if (!c.holding) events = POLLIN;
            if (c.holding) until = std::min(until, c.due);
            fds.push_back({c.fd, events, 0});
        }
        auto timeout = std::chrono::duration_cast<milliseconds>(until - now).count();
        poll(fds.data(), fds.size(), static_cast<int>(std::clamp<long long>(timeout, 0, 1000)));
        for (std::size_t i = 0; i < connections_.size(); ++i) connections_[i].revents = fds[i + 2].revents;
    }

    void Accept(int listener, bool telnet, Clock::time_point now) {
        for (int i = 0; i < 16; ++i) {
            int fd = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) return;
            if (connections_.size() >= kMaxConnections) {
                close(fd);
                continue;
            }
            Connection c;
            c.fd = fd;
            c.last_activity = now;
            if (telnet) {
                c.telnet = true;
                c.out = kTelnetBanner;
                Log("TELNET");
            }
            connections_.push_back(std::move(c));
        }
    }

    void Service(Connection& c, Clock::time_point now) {
        if (c.revents & (POLLERR | POLLNVAL)) c.dead = true;
        if (!c.dead && (c.revents & (POLLIN | POLLHUP))) Receive(c, now);
        if (!c.dead && !c.draining && !c.telnet) TakeRequest(c, now);
        if (!c.dead && c.holding && now >= c.due) {
            c.out = std::move(c.waiting);
            c.holding = false;
        }
        if (!c.dead && !c.out.empty()) Send(c, now);
        if (c.draining && now - c.last_activity > kDrainLimit) c.dead = true;
        if (!c.holding && c.out.empty() && now - c.last_activity > kIdleLimit) c.dead = true;
        c.revents = 0;
    }

    void Receive(Connection& c, Clock::time_point now) {
        char piece[kReadPiece];
        std::size_t room =
            c.draining || c.telnet ? sizeof piece : std::min(sizeof piece, kMaxHeaderBytes + 1 - c.in.size());
        if (room == 0) return;
        ssize_t n = recv(c.fd, piece, room, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            c.dead = true;
            return;
        }
        if (n < 0) return;
        c.last_activity = now;
        if (!c.draining && !c.telnet) c.in.append(piece, static_cast<std::size_t>(n));
    }

    // Takes one complete request from the input and prepares its answer.
    void TakeRequest(Connection& c, Clock::time_point now) {
        if (c.holding || !c.out.empty()) return;
        std::size_t end = c.in.find("\r\n\r\n");
        std::size_t skip = 4;
        if (end == std::string::npos && (end = c.in.find("\n\n")) != std::string::npos) skip = 2;
        if (end == std::string::npos) {
            if (c.in.size() > kMaxHeaderBytes) Hold(c, now, Answer(431, ErrorBody(431), false, false), false);
            return;
        }
        Request r = ParseRequest(std::string_view(c.in).substr(0, end));
        c.in.erase(0, end + skip);
        if (!r.valid) {
            Log("(bad request)");
            return Hold(c, now, Answer(400, ErrorBody(400), false, false), false);
        }
        Log(r.method + " " + r.target);
        bool head = r.method == "HEAD";
        if (r.method != "GET" && !head) return Hold(c, now, Answer(501, ErrorBody(501), false, false), false);
        std::string answer;
        if (PathOf(r.target) != wiz::sim::kBoxStatusPath) answer = Answer(404, ErrorBody(404), r.keep_alive, head);
        else if (settings_.status != 200)
            answer = Answer(settings_.status, ErrorBody(settings_.status), r.keep_alive, head);
        else answer = Answer(200, settings_.page, r.keep_alive, head);
        Hold(c, now, std::move(answer), r.keep_alive);
    }

    void Hold(Connection& c, Clock::time_point now, std::string answer, bool keep_alive) {
        c.waiting = std::move(answer);
        c.holding = true;
        c.close_after = !keep_alive;
        c.due = now + milliseconds(settings_.delay_ms);
        c.last_activity = now;
    }

    void Send(Connection& c, Clock::time_point now) {
        ssize_t n = send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) c.dead = true;
            return;
        }
        c.out.erase(0, static_cast<std::size_t>(n));
        c.last_activity = now;
        if (!c.out.empty() || !c.close_after) return;
        // Closing at once could reset the connection before the client has
        // read the answer: shut the sending side and wait for the client to go.
        shutdown(c.fd, SHUT_WR);
        c.draining = true;
        c.in.clear();
    }

    void Log(const std::string& line) {
        if (!log_.is_open()) return;
        log_ << line << '\n';
        log_.flush();
    }

    const Settings& settings_;
    int listener_ = -1;
    int telnet_listener_ = -1;
    std::vector<Connection> connections_;
    std::ofstream log_;
};

}  // namespace

const char* ReasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 408: return "Request Timeout";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "Status";
    }
}

int Serve(const Settings& settings) {
    std::signal(SIGPIPE, SIG_IGN);
    return Server(settings).Run();
}

}  // namespace boxserver
