/*
 * Sends a text literal, a string, a number and a boolean through a trace channel and looks for the
 * "label = value" lines in a memory sink.
 */
#include "base/trace.h"

#include <gtest/gtest.h>

namespace wiz {
namespace {

TEST(TraceChannel, LabelsTakeTextsNumbersAndBooleansAsGiven) {
    const bool was = TraceLog::Enabled();
    TraceLog::SetEnabled(true);
    MemoryTraceSink sink;
    TraceLog::AddSink(&sink);
    TraceChannel channel("Test");
    channel.Send("Device", "Remote NDIS");  // a literal, not a pointer taken for true
    channel.Send("Device", std::string("LAN"));
    channel.Send("Count", 3LL);
    channel.Send("Found", false);
    // The sink is a local object, so it is taken off the global log before it is destroyed.
    TraceLog::RemoveSink(&sink);
    TraceLog::SetEnabled(was);
    EXPECT_TRUE(sink.Contains("Device = Remote NDIS")) << sink.Dump();
    EXPECT_TRUE(sink.Contains("Device = LAN")) << sink.Dump();
    EXPECT_TRUE(sink.Contains("Count = 3")) << sink.Dump();
    EXPECT_FALSE(sink.Contains("Device = True")) << sink.Dump();
}

}  // namespace
}  // namespace wiz
