#pragma once
// A small HTTP/1.1 server standing for the box's own web server on an IPv4
// address: "/quickstatus.htm" answers the status page (or the chosen error
// status), every other path 404. Several connections at once, each with
// requests in sequence (keep-alive or close); every buffer is bounded.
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
};

// Listens, prints "listening ADDR:PORT" on standard output, serves until
// max_seconds have passed. Returns the program's exit status.
int Serve(const Settings& settings);

// The reason phrase of a status ("Not Found"); "Status" for one it does not know.
const char* ReasonPhrase(int status);

}  // namespace boxserver
