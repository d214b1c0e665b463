#pragma once
// The Telnet test engine: tells whether a Telnet server answers at an address
// of the local network. It pings the address, opens a Telnet connection and
// closes it again, keeping a transcript (AllScript); the user's automatic
// dial-up is off during the test and put back afterwards. Every wait is on
// the loop, which keeps handling events meanwhile.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/event_loop.h"
#include "base/loop_scope.h"
#include "base/trace.h"
#include "box_impl/dico.h"
#include "box_impl/telnet_answer.h"
#include "platform/tcp_client.h"

namespace wiz::box {

// States (statut); the names are the engine's trace texts.
inline constexpr std::int32_t statut_Created = 0;
inline constexpr std::int32_t statut_Interupted = 9;
inline constexpr std::int32_t statut_TestingConnection = 10;
inline constexpr std::int32_t statut_TestingConnection_ConnectOk = 11;
inline constexpr std::int32_t statut_TestingConnection_CannotConnect = 12;

// Results of Telnetpossible.
inline constexpr int kTelnetServer = 1;      // a Telnet server answers
inline constexpr int kNoTelnetServer = 0;    // no Telnet server, or the test was stopped
inline constexpr int kTelnetNoAddress = -1;  // empty or 0.0.0.0, no ping reply, or the engine stopped

// The ping before a connection test: one echo of 56 bytes, 4 s, TTL 64.
inline constexpr std::uint16_t kTelnetPingBytes = 56;
inline constexpr std::uint32_t kTelnetPingTimeoutMs = 4000;
inline constexpr std::uint8_t kTelnetPingTtl = 64;

// The bound of the transcript: answers are cut per connection
// (kMaxTelnetAnswer); the whole transcript keeps at most this many bytes,
// later text being dropped.
inline constexpr std::size_t kMaxAllScript = 64 * 1024;

class TTelnetFTPScenar : private platform::TcpObserver {
public:
    TTelnetFTPScenar();
    // Stops (without waiting on the loop) and frees everything.
    ~TTelnetFTPScenar() override;
    TTelnetFTPScenar(const TTelnetFTPScenar&) = delete;
    TTelnetFTPScenar& operator=(const TTelnetFTPScenar&) = delete;

    static const char* Version() { return "TTelnetFTPScenar - Telnet and FTP scenario engine - release 1.02"; }
    std::int32_t Port = 23;
    // A port given as text: anything but a number reads as 23.
    void SetPortText(std::string_view text);
    TDico Dictionnaire;
    bool CodeSiteSpeak() const { return trace_.Enabled(); }
    void SetCodeSiteSpeak(bool on) { trace_.SetEnabled(on); }
    std::int32_t statut = statut_Created;
    std::string AllScript;
    // Expiry limit of a connection test, in ticks of the 1-second timer.
    std::int32_t MAX_Timer = 10;

    // 1 when a Telnet server answers at `address`, 0 when none does (or the
    // test was stopped), -1 for an empty or "0.0.0.0" address, no ping reply,
    // or a stopped engine. The connection stays open when KeepOpen.
    int Telnetpossible(const std::string& address, bool KeepOpen);
    // From outside: writes the transcript to the trace, detaches the
    // connection's events and the timer, sets statut 9 (a test under way ends
    // with 0), then handles events for 100 ms.
    void Stop();

private:
    void OnConnected() override;
    void OnData(std::string_view bytes) override;
    void OnClosed(platform::WinError error) override;
    // Every 1000 ms: counts the ticks of a connection test and closes the
    // connection at MAX_Timer.
    void TimerExpired();
    void StopWork();
    bool Running() const { return statut >= 0 && statut <= 12 && statut != statut_Interupted; }
    // One ping of the address, waited for on the loop: exactly one reply
    // counts. The wait ends early when the engine stops or goes (`life`).
    bool PingReply(const std::string& address, const Liveness& life);
    void Append(std::string_view text);
    void AppendBanner(const std::string& address, int result);

    TraceChannel trace_{"TelnetFTPScenar"};
    Timer timer_;
    std::int32_t timer_count_ = 0;
    bool skip_ping_ = false;  // nothing in this program sets it
    bool detached_ = false;   // Stop: the connection's events are no longer heard
    std::string host_;
    std::unique_ptr<platform::TcpConnection> connection_;
    TelnetAnswer answer_;
    LoopToken token_;  // last: goes first, so a wait in Telnetpossible sees the engine gone
};

}  // namespace wiz::box
