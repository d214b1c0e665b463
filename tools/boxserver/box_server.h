#pragma once
// A small HTTP/1.1 server standing for the box's own web server on an IPv4
// address: "/quickstatus.htm" answers the status page (or the chosen error
// status), every other path 404. Several connections at once, each with
// requests in sequence (keep-alive or close); every buffer is bounded.
// Optionally a Telnet listener on the same address: each connection gets the
// box's banner, then whatever the client sends is read and dropped until it
// closes (or stays idle 30 s).
#include <cstdint>
#include <string>

namespace boxserver {

struct Settings {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;    // 0: an ephemeral port
    std::string page;          // body of the status page
    int status = 200;          // status of the status page's answer
    int delay_ms = 0;          // every answer waits this long
    int max_seconds = 300;     // the server ends itself after this
    std::string requests_log;  // one line a request ("GET /path"); empty: none
    int telnet_port = -1;      // -1: no Telnet listener; 0: an ephemeral port
};

// What the Telnet listener sends first on every connection.
inline constexpr char kTelnetBanner[] = "\r\nPellbox THD\r\nlogin: ";

// Listens, prints "listening ADDR:PORT" on standard output (and, with the
// Telnet listener, "telnet ADDR:PORT" on the next line), serves until
// max_seconds have passed. Returns the program's exit status. The requests
// log has a line "TELNET" for each Telnet connection.
int Serve(const Settings& settings);

// The reason phrase of a status ("Not Found"); "Status" for one it does not know.
const char* ReasonPhrase(int status);

}  // namespace boxserver
