/*
 * Checks how CommandLineBlock::parse reads the first bracketed block of a command line into
 * optional hours, minutes and seconds and a start flag. parse_data lists each row's command line
 * and expected result, and parse fetches every row and compares it with what parse returns. An
 * empty Block means no block was found at all, while kNothingRecognised means a block was found
 * but none of its entries was recognised.
 */
#include "TestMain.h"

#include "settings/CommandLineBlock.h"

#include <limits>

using Block = std::optional<CommandLineBlock>;
// Registering the optional type lets it be a QTest column and be read back by QFETCH.
Q_DECLARE_METATYPE(Block)

namespace {

// Builds an expected block with its fields in declaration order: hours, minutes, seconds, then the
// start flag.
CommandLineBlock block(std::optional<qint64> hours, std::optional<qint64> minutes,
                       std::optional<qint64> seconds, bool start)
{
    return CommandLineBlock{hours, minutes, seconds, start};
}

// A block that was found but had no recognised entry: every number is empty and start is false,
// which is different from std::nullopt.
const CommandLineBlock kNothingRecognised{};

} // namespace

class CommandLineBlockTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<Block>("expected");
        const auto none = std::nullopt;

        QTest::newRow("setters and start") << "[SetHours=1,SetMinutes=30,Start]" << Block(block(1, 30, none, true));
        QTest::newRow("blanks around entries") << "[ SetHours=2 ,  Start ]" << Block(block(2, none, none, true));
        // Blanks are trimmed only around a whole entry, so "SetHours =2" does not match the name
        // and is ignored.
        QTest::newRow("blank before the equals sign") << "[SetHours =2]" << Block(kNothingRecognised);
        QTest::newRow("any letter case") << "[sethours=2,SETSECONDS=9,start]" << Block(block(2, none, 9, true));
        // parse keeps values outside 0–23 or 0–59 as written, even negative ones; limiting them is
        // left to the caller.
        QTest::newRow("out of the pickers' range") << "[SetHours=30,SetMinutes=-5]" << Block(block(30, -5, none, false));
        QTest::newRow("fraction cut") << "[SetMinutes=7.9]" << Block(block(none, 7, none, false));
        // A named setter always sets its field: text that is not a number, an empty value or a
        // missing '=' all give 0, never an empty optional.
        QTest::newRow("not a number") << "[SetMinutes=abc]" << Block(block(none, 0, none, false));
        QTest::newRow("empty value") << "[SetMinutes=]" << Block(block(none, 0, none, false));
        QTest::newRow("no value") << "[SetMinutes]" << Block(block(none, 0, none, false));
        // The value stops at a second '=', so "3=4" reads as 3.
        QTest::newRow("second equals sign ends the value") << "[SetHours=3=4]" << Block(block(3, none, none, false));
        // A number too large for qint64 is held at the largest qint64 rather than wrapping.
        QTest::newRow("beyond 64 bits") << "[SetSeconds=99999999999999999999]"
                                        << Block(block(none, none, std::numeric_limits<qint64>::max(), false));
        QTest::newRow("start with a value") << "[Start=no]" << Block(block(none, none, none, true));
        QTest::newRow("later setter wins") << "[SetHours=1,SetHours=5]" << Block(block(5, none, none, false));
        QTest::newRow("only the first block") << "[SetHours=1] [SetHours=2,Start]" << Block(block(1, none, none, false));
        // The block stops at the next '[', so its entries here are "SetHours=1 " only and the
        // later SetMinutes is never seen.
        QTest::newRow("block ends at the next [") << "[SetHours=1 [SetMinutes=2]" << Block(block(1, none, none, false));
        QTest::newRow("] before the [") << "] x [SetHours=3" << Block(block(3, none, none, false));
        // The block starts at the first '[', inside "my[prog", and stops at the next '[', so it
        // holds only "prog " and nothing is recognised.
        QTest::newRow("[ in the text before the block") << "my[prog [SetHours=4]" << Block(kNothingRecognised);
        QTest::newRow("empty block") << "[]" << Block(kNothingRecognised);
        // A block needs both brackets in the text; if either is missing the result is
        // std::nullopt.
        QTest::newRow("no ]") << "[SetHours=1,Start" << Block();
        QTest::newRow("no [") << "SetHours=1]" << Block();
        QTest::newRow("no block") << "--verbose" << Block();
    }

    void parse()
    {
        QFETCH(QString, commandLine);
        QFETCH(Block, expected);
        QCOMPARE(CommandLineBlock::parse(commandLine), expected);
    }
};

ZR_TEST_MAIN(CommandLineBlockTest)
#include "CommandLineBlockTest.moc"
