#include "box_impl/telnet_ftp_scenar.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "box_impl/auto_dial.h"
#include "platform/pc.h"

namespace wiz::box {

namespace {

constexpr const char* kLineEnd = "\n\r";

const char* ResultLine(int result) {
    switch (result) {
        case kTelnetServer: return "= test Ok ! Connection Telnet Can be Iniate with this ip =";
        case kNoTelnetServer: return "= test = false ! No Telnet Server in this ip             =";
        default: return "= test error ! CANNOT PING                               =";
    }
}

}  // namespace

TTelnetFTPScenar::TTelnetFTPScenar() : Dictionnaire(&trace_), timer_(Loop(), 1000) {
    timer_.OnTimer = [this] { TimerExpired(); };
    timer_.SetEnabled(true);
}

TTelnetFTPScenar::~TTelnetFTPScenar() { StopWork(); }

void TTelnetFTPScenar::SetPortText(std::string_view text) { Port = StrToIntDef(text, 23); }

void TTelnetFTPScenar::StopWork() {
    trace_.Send("TTelnetFTPScenar - Stop Evenement...");
    trace_.Send(AllScript);
    detached_ = true;
    connection_.reset();  // closes without any further event
    timer_.OnTimer = nullptr;
    timer_.SetEnabled(false);
    statut = statut_Interupted;
}

void TTelnetFTPScenar::Stop() {
    StopWork();
    Loop().PumpedWait(100);
}

void TTelnetFTPScenar::Append(std::string_view text) {
    if (AllScript.size() >= kMaxAllScript) return;
    AllScript.append(text.substr(0, kMaxAllScript - AllScript.size()));
}

void TTelnetFTPScenar::AppendBanner(const std::string& address, int result) {
    const std::string rule(58, '=');
    Append(rule + kLineEnd);
    Append("= Telnet : Test connection with : " + address + "    =" + kLineEnd);
    Append(std::string(ResultLine(result)) + kLineEnd);
    Append(rule + kLineEnd);
}

bool TTelnetFTPScenar::PingReply(const std::string& address, const Liveness& life) {
    platform::Icmp* icmp = ThePc().icmp;
    if (!icmp) {
        trace_.Warning("No ICMP echo on this PC");
        return false;
    }
    platform::EchoRequest request{address, kTelnetPingBytes, kTelnetPingTimeoutMs, kTelnetPingTtl};
    auto answer = std::make_shared<std::optional<platform::EchoAnswer>>();
    platform::CallHandle call = icmp->Echo(request, [answer](platform::EchoAnswer a) { *answer = a; });
    // The echo ends by its own time-out; the bound only guards against one
    // that never completes. A stop or the engine's end ends the wait too.
    if (call) {
        Loop().WaitUntil([&] { return answer->has_value() || life.Gone() || !Running(); }, kTelnetPingTimeoutMs + 1000);
    }
    call.reset();
    return answer->has_value() && (*answer)->error == platform::kErrorSuccess && (*answer)->replies == 1;
}

int TTelnetFTPScenar::Telnetpossible(const std::string& address, bool KeepOpen) {
    // The routine's trace on a copy of the channel: a handler run during a
    // wait may free the engine.
    TraceChannel trace = trace_;
    TraceScope scope(trace, "TTelnetFTPScenar - Telnetpossible");
    if (!Running()) {
        trace.Send("statut Interupted or NOT CREATED but function appel TelnetIsEnabled !!!");
        statut = statut_Interupted;
        return kTelnetNoAddress;
    }
    AutoDial dial(trace);
    dial.GetAutoDialParams();
    dial.SetAutoDialParams(kAutoDialNever);
    const std::int32_t remembered = statut;
    const Liveness life = token_.Watch();
    // After a wait: the engine freed or stopped meanwhile ends the test.
    auto interrupted = [&] {
        if (life.Gone()) return true;
        if (Running()) return false;
        trace.Send("statut Interupted during Application.ProcessMessages !!!");
        statut = statut_Interupted;
        return true;
    };

    int result = kNoTelnetServer;
    if (connection_ && connection_->Connected()) {
        trace.Send("Telnet is already connected");
        result = kTelnetServer;
    } else if (address.empty() || address == "0.0.0.0") {
        trace.Send("Tentative de conection sur une adresse ip vide !");
        result = kTelnetNoAddress;
    } else {
        statut = statut_TestingConnection;
        host_ = address;
        const bool pinged = skip_ping_ || PingReply(address, life);
        if (interrupted()) {
            dial.Restore();
            return kNoTelnetServer;
        }
        if (!pinged) {
            trace.Send("result false : Cannot Ping !");
            result = kTelnetNoAddress;
        } else {
            // Each test has its own MAX_Timer ticks, counted from now.
            timer_count_ = 0;
            timer_.SetEnabled(false);
            timer_.SetInterval(1000);
            timer_.SetEnabled(true);
            TimerExpired();
            Loop().ProcessMessages();
            if (interrupted()) {
                dial.Restore();
                return kNoTelnetServer;
            }
            connection_.reset();
            answer_.Reset();
            detached_ = false;
            platform::TcpClient* tcp = ThePc().tcp;
            platform::WinError error = platform::kErrorSuccess;
            if (!tcp) error = platform::kWsaAddressNotAvailable;
            else if (Port < 1 || Port > 65535) error = platform::kWsaAddressNotAvailable;
            else error = tcp->Connect(address, static_cast<std::uint16_t>(Port), this, &connection_);
            if (error != platform::kErrorSuccess) {
                trace.Send("Exception :" + (ThePc().os ? ThePc().os->SystemMessage(error) : std::to_string(error)));
                connection_.reset();
                statut = statut_TestingConnection_CannotConnect;
            }
            // The timer closes the connection after MAX_Timer ticks; two
            // more seconds for its close to come back.
            const std::uint64_t ticks = static_cast<std::uint64_t>(std::max<std::int32_t>(MAX_Timer, 1)) + 2;
            const auto bound = static_cast<std::uint32_t>(std::min<std::uint64_t>(ticks * 1000, kNoBound - 1));
            const WaitEnd end =
                Loop().WaitUntil([&] { return life.Gone() || statut != statut_TestingConnection; }, bound);
            if (interrupted()) {
                dial.Restore();
                return kNoTelnetServer;
            }
            if (end == WaitEnd::Bound && statut == statut_TestingConnection) {
                trace.Warning("No answer of the connection in time");
                connection_.reset();
                statut = statut_TestingConnection_CannotConnect;
            }
            if (connection_ && connection_->Connected()) {
                result = kTelnetServer;
                if (!KeepOpen) {
                    trace.Send("result ok => Fermeture de la connection");
                    connection_.reset();
                }
            } else {
                result = kNoTelnetServer;
            }
        }
    }
    AppendBanner(address, result);
    dial.Restore();
    statut = remembered;
    return result;
}

void TTelnetFTPScenar::TimerExpired() {
    if (statut != statut_TestingConnection) return;
    if (++timer_count_ < MAX_Timer) return;
    if (connection_) connection_->Close();
    trace_.Send("Timer Expired ! => _TelnetCnx.Close and _TimerCount:=0");
    timer_count_ = 0;
}

void TTelnetFTPScenar::OnConnected() {
    if (detached_) return;
    if (statut == statut_TestingConnection) statut = statut_TestingConnection_ConnectOk;
    trace_.Send("= Telnet : Open connection with : " + host_);
}

void TTelnetFTPScenar::OnData(std::string_view bytes) {
    if (detached_) return;
    if (AllScript.size() >= kMaxAllScript) return;
    std::string text;
    answer_.Feed(bytes, text);
    Append(text);
}

void TTelnetFTPScenar::OnClosed(platform::WinError error) {
    if (detached_) return;
    if (statut == statut_TestingConnection || statut == statut_TestingConnection_ConnectOk)
        statut = statut_TestingConnection_CannotConnect;
    trace_.Send("Telnet session closed", static_cast<long long>(error));
}

}  // namespace wiz::box
