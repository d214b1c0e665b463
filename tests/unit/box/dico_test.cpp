// The keyword dictionary and its result codes.
#include "box_impl/dico.h"

#include <gtest/gtest.h>

namespace wiz::test {
namespace {

using namespace wiz::box;

class Dico : public ::testing::Test {
protected:
    void SetUp() override {
        TraceLog::SetEnabled(true);
        TraceLog::AddSink(&trace);
    }
    void TearDown() override {
        TraceLog::RemoveSink(&trace);
        TraceLog::SetEnabled(false);
    }
    MemoryTraceSink trace;
};

TEST_F(Dico, InsertsModifiesAndReadsWithoutRegardToCase) {
    TDico dico;
    EXPECT_EQ(dico.InsertOrModif("Login", "admin"), kDicoInserted);
    EXPECT_EQ(dico.InsertOrModif("Prompt", ">"), kDicoInserted);
    EXPECT_EQ(dico.InsertOrModif("LOGIN", "root"), kDicoModified);
    EXPECT_EQ(dico.Keywords(), (std::vector<std::string>{"Login", "Prompt"}));
    std::string value = "stale";
    EXPECT_EQ(dico.ReadDico2("login", value), kDicoFound);
    EXPECT_EQ(value, "root");
    EXPECT_EQ(dico.ReadDico2("Password", value), kDicoNotFound);
    EXPECT_EQ(value, "");
    value = "stale";
    dico.ReadDico3("prompt", value);
    EXPECT_EQ(value, ">");
    EXPECT_TRUE(trace.Contains("Value have been inserted at the end of list"));
    EXPECT_TRUE(trace.Contains("Key Word Not Found => value =\"\""));
    EXPECT_TRUE(trace.Contains("Modifie value : LOGIN"));
    EXPECT_FALSE(trace.Contains("root"));  // a script's values stay out of the trace
    EXPECT_EQ(trace.lines[0].category, "Dico");
    dico.DeleteAll();
    EXPECT_TRUE(dico.Keywords().empty());
    EXPECT_TRUE(dico.Values().empty());
}

TEST_F(Dico, CopiesIntoAnotherDictionary) {
    TraceChannel owner("TelnetFTPScenar");
    TDico source, target(&owner);
    source.InsertOrModif("A", "1");
    source.InsertOrModif("B", "2");
    target.InsertOrModif("b", "old");
    target.InsertOrModif("C", "3");

    EXPECT_EQ(source.CopytoDico(&target, 0), kDicoCopied);  // merged
    EXPECT_EQ(target.Keywords(), (std::vector<std::string>{"b", "C", "A"}));
    EXPECT_EQ(target.Values(), (std::vector<std::string>{"2", "3", "1"}));
    EXPECT_EQ(trace.lines.back().category, "TelnetFTPScenar");  // the target traces on its owner's channel

    EXPECT_EQ(source.CopytoDico(&target, 1), kDicoCopied);  // emptied first
    EXPECT_EQ(target.Keywords(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(target.Values(), (std::vector<std::string>{"1", "2"}));

    EXPECT_EQ(source.CopytoDico(nullptr, 1), kDicoInvalidTarget);
    EXPECT_TRUE(trace.Contains(") - CopytoDico : inavlid dico Param"));
    // Into itself, emptied first: nothing is lost.
    EXPECT_EQ(source.CopytoDico(&source, 1), kDicoCopied);
    EXPECT_EQ(source.Keywords(), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace wiz::test
