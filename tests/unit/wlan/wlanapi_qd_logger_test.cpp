// The native WLAN layer's logger on the simulated PC: silent while off, the
// file created and appended to while on, the prefix and the indentation of
// every line, and file errors kept from the caller.
#include <gtest/gtest.h>

#include <string>

#include "unit/wlan/wlan_pc.h"
#include "wlan/wlanapi_qd_logger.h"

namespace wiz::test {
namespace {

using wlan::TLogger;

constexpr platform::WinError kErrorDiskFull = 112;
// This must agree with FixedTime and with the category that LoggerPc sets.
constexpr char kPrefix[] = "[07/03/2009 08:05:09 - WLAN]";

// The tm structure counts years from 1900 and months from 0, so month 2 is March. The single-digit
// values show the zero padding in the prefix.
std::tm FixedTime() {
    std::tm t{};
    t.tm_year = 2009 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 8;
    t.tm_min = 5;
    t.tm_sec = 9;
    return t;
}

class LoggerPc : public WlanPc {
public:
    // The logger is left off here, so each test decides when the file comes into being.
    LoggerPc() : WlanPc("{}") {
        logger.SetCategory("WLAN");
        logger.SetClock(FixedTime);
    }
    bool FileExists() { return pc.files.FileExists(TLogger::FilePath()); }
    // A file that does not exist fails the read and so the test. FileExists is the one to ask
    // while the logger may not have made it.
    std::string File() {
        std::string bytes;
        EXPECT_EQ(pc.files.ReadFile(TLogger::FilePath(), &bytes), platform::kErrorSuccess);
        return bytes;
    }
    TLogger logger;
};

TEST(TLogger, OffDoesNothingAndTheFileIsBesideTheProgram) {
    LoggerPc w;
    EXPECT_EQ(TLogger::FilePath(), "C:\\Program Files\\Pellbox\\QdLogger.txt");
    EXPECT_FALSE(w.logger.Enabled());
    w.logger.SetEnabled(false);
    // This call must not count as a level of indentation, or the first line written after
    // switching on would be moved in by eight spaces.
    w.logger.EnterMethod("Entrée");
    w.logger.Send("texte");
    w.logger.SendError("erreur");
    EXPECT_FALSE(w.logger.WriteText("texte\r\n"));
    EXPECT_FALSE(w.FileExists());
    // Nothing moved while off: the first line on is not indented.
    w.logger.SetEnabled(true);
    w.logger.Send("premier");
    EXPECT_EQ(w.File(), std::string(kPrefix) + "premier\r\n");
}

TEST(TLogger, OnCreatesTheFileAndAppendsToWhatItHolds) {
    LoggerPc w;
    w.logger.SetEnabled(true);
    // Switching on creates the file at once, empty, before any line is sent.
    EXPECT_TRUE(w.FileExists());
    EXPECT_EQ(w.File(), "");
    w.logger.Send("un");
    w.logger.SetEnabled(false);
    w.logger.Send("perdu");
    w.logger.SetEnabled(true);
    // Switching on a logger that is already on changes nothing: the next line is simply appended.
    w.logger.SetEnabled(true);
    w.logger.Send("deux");
    EXPECT_EQ(w.File(), std::string(kPrefix) + "un\r\n" + kPrefix + "deux\r\n");

    // A file kept from an earlier run is appended to, not replaced.
    w.logger.SetEnabled(false);
    // A second logger stands for a later run. It has the same fixed path but its own category, so
    // the lines of both can be told apart in one file.
    TLogger second;
    second.SetCategory("Autre");
    second.SetClock(FixedTime);
    second.SetEnabled(true);
    second.Send("trois");
    EXPECT_EQ(w.File(), std::string(kPrefix) + "un\r\n" + kPrefix + "deux\r\n[07/03/2009 08:05:09 - Autre]trois\r\n");
}

TEST(TLogger, EveryKindOfLineHasThePrefixAndItsWords) {
    struct Case {
        const char* what;
        // The lambdas capture nothing and so convert to plain function pointers. They take the
        // logger as an argument because each case runs on a new PC.
        void (*send)(TLogger&);
        std::string written;
    };
    // The accented letter is expected as the single byte E9. Its literal is split in two because
    // the e that follows would otherwise be read as another digit of the hexadecimal escape.
    const Case cases[] = {
        {"Send", [](TLogger& l) { l.Send("texte"); }, "texte"},
        {"SendNote", [](TLogger& l) { l.SendNote("note"); }, "Note : note"},
        {"SendMsg", [](TLogger& l) { l.SendMsg("message"); }, "Msg : message"},
        {"SendError", [](TLogger& l) { l.SendError("panne"); }, "! Error : panne"},
        {"SendWarning", [](TLogger& l) { l.SendWarning("attention"); }, "! Warning : attention"},
        {"SendBoolean true", [](TLogger& l) { l.SendBoolean("Actif", true); }, "Actif = True"},
        {"SendBoolean false", [](TLogger& l) { l.SendBoolean("Actif", false); }, "Actif = False"},
        {"SendString", [](TLogger& l) { l.SendString("Nom", "WZCSVC"); }, "Nom = WZCSVC"},
        {"SendInteger", [](TLogger& l) { l.SendInteger("Code", -1062); }, "Code = -1062"},
        // An ANSI text file.
        {"accents", [](TLogger& l) { l.Send("Entrée"); },
         "Entr\xE9"
         "e"},
        // Only CR LF breaks a line.
        {"lone LF", [](TLogger& l) { l.Send("a\nb"); }, "a\nb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoggerPc w;
        w.logger.SetEnabled(true);
        c.send(w.logger);
        EXPECT_EQ(w.File(), kPrefix + c.written + "\r\n");
    }
    // The date and the time are zero-padded, day first.
    std::tm t = FixedTime();
    // Month 11 is written as 12, as the count starts at 0.
    t.tm_mday = 31;
    t.tm_mon = 11;
    t.tm_hour = 23;
    EXPECT_EQ(TLogger::FormatTime(t), "31/12/2009 23:05:09");
}

// Entering writes its arrow first and then indents, and leaving takes the indentation back first
// and then writes. So both arrows of a method stand in the same column, with its lines eight
// spaces further in.
TEST(TLogger, MethodsIndentByEightAndEveryLineOfATextGetsThePrefix) {
    LoggerPc w;
    w.logger.SetEnabled(true);
    w.logger.EnterMethod("A");
    w.logger.Send("dans A");
    w.logger.EnterMethod("B");
    // The text is split at each CR LF, and the break at its end leaves an empty third line that
    // still gets prefix and indentation. The word Msg stands on the first line only.
    w.logger.SendMsg("un\r\ndeux\r\n");
    w.logger.ExitMethod("B");
    w.logger.ExitMethod("A");
    w.logger.ExitMethod("de trop");  // never below the margin
    w.logger.Send("fin");
    const std::string p = kPrefix;
    const std::string in1(8, ' ');
    const std::string in2(16, ' ');
    EXPECT_EQ(w.File(), p + "=====>A\r\n" +                              //
                            p + in1 + "dans A\r\n" +                     //
                            p + in1 + "=====>B\r\n" +                    //
                            p + in2 + "Msg : un\r\n" +                   //
                            p + in2 + "deux\r\n" +                       //
                            p + in2 + "\r\n" +                           //
                            p + in1 + "<=====B\r\n" +                    //
                            p + "<=====A\r\n" + p + "<=====de trop\r\n"  //
                            + p + "fin\r\n");
}

TEST(TLogger, WriteTextWritesAsItIsAndFileErrorsGiveFalse) {
    LoggerPc w;
    w.logger.SetEnabled(true);
    EXPECT_TRUE(w.logger.WriteText("brut"));
    // The fault lasts for two appends. WriteText uses up the first and Send the second, so the
    // third write works again.
    w.pc.faults.Add("Files.Append", kErrorDiskFull, "", 2);
    EXPECT_FALSE(w.logger.WriteText("perdu"));
    w.logger.Send("perdu aussi");  // the caller never sees it
    EXPECT_TRUE(w.logger.WriteText("\r\nsuite"));
    // WriteText adds neither prefix nor line break, and the lost texts leave no gap.
    EXPECT_EQ(w.File(), "brut\r\nsuite");

    // A file that cannot be opened when switched on is opened at the next write.
    LoggerPc v;
    // This fault lasts for one opening, which SetEnabled uses up. The logger stays on without a
    // file, and the next write opens it.
    v.pc.faults.Add("Files.OpenForAppend", platform::kErrorAccessDenied, "QdLogger", 1);
    v.logger.SetEnabled(true);
    EXPECT_FALSE(v.FileExists());
    EXPECT_TRUE(v.logger.WriteText("ouvert"));
    EXPECT_EQ(v.File(), "ouvert");
    // Without a count the fault goes on. Switching off and on makes the logger open the file
    // again, which now fails both there and at the write, and what the file held stays as it was.
    v.pc.faults.Add("Files.OpenForAppend", platform::kErrorAccessDenied);
    v.logger.SetEnabled(false);
    v.logger.SetEnabled(true);
    EXPECT_FALSE(v.logger.WriteText("jamais"));
    EXPECT_EQ(v.File(), "ouvert");
}

}  // namespace
}  // namespace wiz::test
