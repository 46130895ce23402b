/*
 * Tests the settings file layer. configurationDocument turns a Settings snapshot into an indented
 * property-list document, and readConfiguration turns bytes back into optional Settings, giving
 * std::nullopt for anything that is not well-formed XML. wholeNumber, check and fitsAScreen are
 * checked on their own. saveConfiguration and loadConfiguration are run on temporary folders: a
 * failed write must leave the old file in place, and content that cannot be read is moved aside
 * under kUnreadableSuffix. Every test uses data rows that pair an input with the result it
 * expects.
 */
#include "TestMain.h"

#include "FileContent.h"
#include "settings/ConfigurationFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>

// Lets Settings and lists of screen areas be used as test columns.
Q_DECLARE_METATYPE(Settings)
Q_DECLARE_METATYPE(QList<QRect>)

char* toString(const Settings& s)
{
    const auto number = [](std::optional<qint64> v) { return v ? QString::number(*v) : QStringLiteral("-"); };
    // QString::number of a bool prints 1 or 0.
    const auto boolean = [](std::optional<bool> v) { return v ? QString::number(*v) : QStringLiteral("-"); };
    const QString frame = s.MainFrame ? QStringLiteral("%1 %2").arg(s.MainFrame->left).arg(s.MainFrame->top)
                                      : QStringLiteral("-");
    return qstrdup(QStringLiteral("frame %1, h %2, m %3, s %4, seconds %5, dock %6, sound %7, floating %8")
                       .arg(frame, number(s.LastHours), number(s.LastMinutes), number(s.LastSecondes),
                            boolean(s.ShowSeconds), boolean(s.ShowDockIcon), number(s.SoundSelect),
                            boolean(s.IsFloatingWindow))
                       .toUtf8()
                       .constData());
}

// Used for the optional results of readConfiguration and loadConfiguration; an empty optional
// prints as "nothing read".
char* toString(const std::optional<Settings>& s)
{
    return s ? toString(*s) : qstrdup("nothing read");
}

namespace {

// The extreme qint64 values check that numbers pass through the writer and the reader unchanged.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// Every field is set, including values outside the pickers' range such as -1 minutes and 75
// seconds, because neither the writer nor the reader limits them.
const Settings kFullSnapshot{.MainFrame = WindowPosition{-250, 37},
                             .LastHours = 1,
                             .LastMinutes = -1,
                             .LastSecondes = 75,
                             .ShowSeconds = false,
                             .ShowDockIcon = true,
                             .SoundSelect = -1,
                             .IsFloatingWindow = false};

// A property list around the given entries.
QByteArray plist(const QByteArray& entries)
{
    // Wraps entries in a root element and one dict, the depth at which the reader looks for keys.
    return "<plist version=\"1\"><dict>" + entries + "</dict></plist>";
}

// Elements nested that deep, each closed when closed is set.
QByteArray nested(int depth, bool closed)
{
    // For example, depth 2 with closed set gives "<a><a></a></a>"; with closed unset the elements
    // stay open and the document is not well formed.
    return QByteArray("<a>").repeated(depth) + (closed ? QByteArray("</a>").repeated(depth) : QByteArray());
}

QString pathIn(const QTemporaryDir& folder, const QString& name)
{
    return QDir(folder.path()).filePath(name);
}


// Makes every write past the first bytes of a file fail, as a full disk would.
class TinyFileSizeLimit {
public:
    // Lowers only the soft RLIMIT_FSIZE to 16 bytes and keeps the hard limit. SIGXFSZ is ignored
    // so that a write over the limit fails with an error instead of ending the test process.
    TinyFileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit tiny = saved_;
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Puts back the saved limit and signal handler; any file work after this object is destroyed
    // is unlimited again.
    ~TinyFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    TinyFileSizeLimit(const TinyFileSizeLimit&) = delete;
    TinyFileSizeLimit& operator=(const TinyFileSizeLimit&) = delete;

private:
    // The limits that were in force before, restored by the destructor.
    rlimit saved_{};
    // The SIGXFSZ handler that was in place before, restored by the destructor.
    void (*previousHandler_)(int) = nullptr;
};

} // namespace

class ConfigurationFileTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheDocument_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");

        // Fixes the exact output: the XML declaration and comment, the version escaped with &lt;
        // &gt; &amp; &quot;, the eight keys in a fixed order, and four-space indentation.
        QTest::newRow("every entry, in order, version escaped")
            << kFullSnapshot << QStringLiteral("1.0 <b> & \"q\"")
            << QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<!--ZR Timer configuration file-->
<plist version="1.0 &lt;b&gt; &amp; &quot;q&quot;">
    <dict>
        <key>MainFrame</key>
        <string>-250 37</string>
        <key>LastHours</key>
        <integer>1</integer>
        <key>LastMinutes</key>
        <integer>-1</integer>
        <key>LastSecondes</key>
        <integer>75</integer>
        <key>ShowSeconds</key>
        <false/>
        <key>ShowDockIcon</key>
        <true/>
        <key>SoundSelect</key>
        <integer>-1</integer>
        <key>IsFloatingWindow</key>
        <false/>
    </dict>
</plist>
)");
        // Fields the snapshot leaves empty are not written at all.
        QTest::newRow("only what the snapshot holds")
            << Settings{.ShowSeconds = true, .SoundSelect = 3} << QStringLiteral("2.1")
            << QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<!--ZR Timer configuration file-->
<plist version="2.1">
    <dict>
        <key>ShowSeconds</key>
        <true/>
        <key>SoundSelect</key>
        <integer>3</integer>
    </dict>
</plist>
)");
    }

    void writesTheDocument()
    {
        QFETCH(Settings, settings);
        QFETCH(QString, version);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromUtf8(configurationDocument(settings, version)), expected);
    }

    void readsWhatItWrote_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::newRow("full") << kFullSnapshot;
        // The extremes must survive a write and a read unchanged; an empty Settings must also come
        // back empty.
        QTest::newRow("extremes") << Settings{.MainFrame = WindowPosition{kMin, kMax},
                                              .LastHours = kMax,
                                              .LastMinutes = kMin,
                                              .LastSecondes = 0,
                                              .ShowSeconds = true,
                                              .ShowDockIcon = false,
                                              .SoundSelect = 12,
                                              .IsFloatingWindow = true};
        QTest::newRow("empty") << Settings{};
    }

    void readsWhatItWrote()
    {
        QFETCH(Settings, settings);
        QCOMPARE(readConfiguration(configurationDocument(settings, QStringLiteral("1.0"))), std::optional(settings));
    }

    void readsValueShapes_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<Settings>("expected");

        // For Boolean keys, an empty <true/> reads as true. A string is compared without regard to
        // case, so TRUE is true but yes is false. The integer 1 is true and 0 is false.
        QTest::newRow("empty true element") << plist("<key>ShowSeconds</key><true/>") << Settings{.ShowSeconds = true};
        QTest::newRow("string TRUE") << plist("<key>ShowSeconds</key><string>TRUE</string>")
                                     << Settings{.ShowSeconds = true};
        QTest::newRow("integer 1") << plist("<key>ShowDockIcon</key><integer>1</integer>")
                                   << Settings{.ShowDockIcon = true};
        QTest::newRow("empty false element") << plist("<key>ShowSeconds</key><false/>")
                                             << Settings{.ShowSeconds = false};
        QTest::newRow("string yes") << plist("<key>IsFloatingWindow</key><string>yes</string>")
                                    << Settings{.IsFloatingWindow = false};
        QTest::newRow("integer 0") << plist("<key>ShowSeconds</key><integer>0</integer>")
                                   << Settings{.ShowSeconds = false};
        // An empty <string/> reads as empty text and gives false. An empty <integer/> reads as the
        // text "integer", which wholeNumber turns into 0.
        QTest::newRow("empty string element is not its name")
            << plist("<key>ShowSeconds</key><string/>") << Settings{.ShowSeconds = false};
        QTest::newRow("empty integer element gives its name")
            << plist("<key>LastHours</key><integer/>") << Settings{.LastHours = 0};
        // The reader does not limit numbers; MainSettingsTest checks that the window limits them
        // when it applies them.
        QTest::newRow("numbers unclamped")
            << plist("<key>LastHours</key><integer>30</integer><key>LastMinutes</key><integer>-5</integer>")
            << Settings{.LastHours = 30, .LastMinutes = -5};
        QTest::newRow("fraction cut") << plist("<key>LastMinutes</key><integer>12.9</integer>")
                                      << Settings{.LastMinutes = 12};
        // MainFrame is split at single blanks. "100" has no second field, so top is 0. "100  200"
        // splits into "100", "" and "200", and the empty second field also gives top 0.
        QTest::newRow("position without top") << plist("<key>MainFrame</key><string>100</string>")
                                              << Settings{.MainFrame = WindowPosition{100, 0}};
        QTest::newRow("position with two blanks") << plist("<key>MainFrame</key><string>100  200</string>")
                                                  << Settings{.MainFrame = WindowPosition{100, 0}};
        // A value wrapped in another element is read from the text of its children.
        QTest::newRow("value wrapped once") << plist("<key>LastHours</key><dict><integer>4</integer></dict>")
                                            << Settings{.LastHours = 4};
        // The children's texts are joined with commas, giving "1 2,3". Splitting that at the blank
        // gives top "2,3", which wholeNumber reads as 2.
        QTest::newRow("several children joined by commas")
            << plist("<key>MainFrame</key><array><a>1 2</a><b>3</b></array>")
            << Settings{.MainFrame = WindowPosition{1, 2}};
        // An empty first child adds no text, so no comma comes before "5".
        QTest::newRow("no comma before the first text")
            << plist("<key>LastHours</key><array><a/><b>5</b></array>") << Settings{.LastHours = 5};
        QTest::newRow("blanks between elements")
            << plist("\n  <key>LastHours</key>\n  <integer>3</integer>\n") << Settings{.LastHours = 3};
        // Element names and key text are both matched without regard to case.
        QTest::newRow("key letter case")
            << plist("<KEY>mainframe</KEY><string>10 20</string><key>LASTHOURS</key><integer>3</integer>")
            << Settings{.MainFrame = WindowPosition{10, 20}, .LastHours = 3};
        // Only the key spelt LastSecondes is recognised; LastSeconds is ignored.
        QTest::newRow("seconds key spelt without the e")
            << plist("<key>LastSeconds</key><integer>3</integer>") << Settings{};
        // When a key appears twice, the later value replaces the earlier one.
        QTest::newRow("later key wins")
            << plist("<key>LastHours</key><integer>1</integer><key>LastHours</key><integer>2</integer>")
            << Settings{.LastHours = 2};
        QTest::newRow("empty key element") << plist("<key/><integer>5</integer>") << Settings{};
        // A key at the end with no value element after it is dropped, and the entries before it
        // are kept.
        QTest::newRow("key without a value, entries before it kept")
            << plist("<key>SoundSelect</key><integer>4</integer><key>LastHours</key>")
            << Settings{.SoundSelect = 4};
        // Keys are read only at exactly two levels below the document root, whatever the elements
        // are named. The next two rows show that keys one level or three levels down are ignored.
        QTest::newRow("root and dict names not looked at")
            << QByteArray("<a><b><key>SoundSelect</key><integer>3</integer></b></a>") << Settings{.SoundSelect = 3};
        QTest::newRow("entries directly under the root")
            << QByteArray("<plist><key>SoundSelect</key><integer>3</integer></plist>") << Settings{};
        QTest::newRow("entries nested deeper")
            << plist("<dict><key>SoundSelect</key><integer>3</integer></dict>") << Settings{};
        // A million levels of nesting between entries must be walked without running out of stack,
        // and the entries after them must still be read.
        QTest::newRow("nested a million deep among the entries")
            << plist("<key>LastHours</key><integer>3</integer>" + nested(1'000'000, true)
                     + "<key>SoundSelect</key><integer>4</integer>")
            << Settings{.LastHours = 3, .SoundSelect = 4};
        QTest::newRow("value nested deep")
            << plist("<key>LastHours</key><a><b>5</b>" + nested(100'000, true) + "</a>")
            << Settings{.LastHours = 5};
    }

    void readsValueShapes()
    {
        QFETCH(QByteArray, document);
        QFETCH(Settings, expected);
        QCOMPARE(readConfiguration(document), std::optional(expected));
    }

    void notWellFormedDocumentsReadAsNothing_data()
    {
        QTest::addColumn<QByteArray>("document");
        // The writer's own output is used as a base, then cut short or damaged in one byte.
        const QByteArray written = configurationDocument(kFullSnapshot, QStringLiteral("1.0"));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not XML") << QByteArray("LastHours=3");
        QTest::newRow("truncated") << written.left(written.indexOf("ShowSeconds"));
        QTest::newRow("mismatched tags") << plist("<key>LastHours</key><integer>3</string>");
        QTest::newRow("comment only") << QByteArray("<!--ZR Timer configuration file-->");
        QByteArray invalidUtf8 = written;
        // The byte 0xff can never appear in valid UTF-8, so the whole document must be rejected.
        invalidUtf8[written.indexOf("LastHours")] = char(0xff);
        QTest::newRow("one invalid UTF-8 byte") << invalidUtf8;
        // 100,000 open levels must give std::nullopt, not a crash.
        QTest::newRow("deep levels left open") << plist(nested(100'000, false));
    }

    void notWellFormedDocumentsReadAsNothing()
    {
        QFETCH(QByteArray, document);
        QCOMPARE(readConfiguration(document), std::nullopt);
    }

    void wholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected");
        // wholeNumber reads a leading number after blanks, with an optional sign, and cuts any
        // fraction toward zero: -3.7 gives -3, not -4. Anything after the number is ignored, and
        // text with no leading number gives 0.
        QTest::newRow("fraction") << "7.9" << qint64(7);
        QTest::newRow("negative fraction toward zero") << "-3.7" << qint64(-3);
        QTest::newRow("small negative fraction") << "-0.5" << qint64(0);
        QTest::newRow("trailing letters") << "12abc" << qint64(12);
        QTest::newRow("plus sign") << "+5" << qint64(5);
        QTest::newRow("blanks before") << "  42" << qint64(42);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("letters first") << "abc12" << qint64(0);
        QTest::newRow("largest") << "9223372036854775807" << kMax;
        QTest::newRow("smallest") << "-9223372036854775808" << kMin;
        // Numbers out of range are held at the nearest limit: twenty nines give kMax, and the
        // negative row gives kMin.
        QTest::newRow("beyond the largest") << "99999999999999999999" << kMax;
        QTest::newRow("beyond the smallest") << "-99999999999999999999.5" << kMin;
    }

    void wholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        QCOMPARE(::wholeNumber(text), expected);
    }

    // check turns a bool into the text "true" or "false". It turns text into a bool that is true
    // for "1" or any case of "true", and false for other text, including text with a leading
    // blank. Any other type, such as a number or an empty variant, gives an empty variant.
    void check_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("Boolean true") << QVariant(true) << QVariant(QStringLiteral("true"));
        QTest::newRow("Boolean false") << QVariant(false) << QVariant(QStringLiteral("false"));
        QTest::newRow("text 1") << QVariant(QStringLiteral("1")) << QVariant(true);
        QTest::newRow("text true") << QVariant(QStringLiteral("true")) << QVariant(true);
        QTest::newRow("text True") << QVariant(QStringLiteral("True")) << QVariant(true);
        QTest::newRow("text TRUE") << QVariant(QStringLiteral("TRUE")) << QVariant(true);
        QTest::newRow("text false") << QVariant(QStringLiteral("false")) << QVariant(false);
        QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << QVariant(false);
        QTest::newRow("empty text") << QVariant(QString()) << QVariant(false);
        QTest::newRow("text with a blank") << QVariant(QStringLiteral(" true")) << QVariant(false);
        QTest::newRow("empty variant") << QVariant() << QVariant();
        QTest::newRow("number") << QVariant(1) << QVariant();
    }

    void check()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        const QVariant result = ::check(value);
        // The type id is compared first, so a correct value carried as the wrong type still fails
        // the test.
        QCOMPARE(result.typeId(), expected.typeId());
        QCOMPARE(result, expected);
    }

    // The 340×120 window must lie wholly inside a single area, and the edges count as inside. On
    // the first screen left 1580 fits, since 1580 + 340 = 1920, but 1581 does not. Top 24 is above
    // the area's top of 25.
    void fitsAScreen_data()
    {
        QTest::addColumn<QList<QRect>>("areas");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<bool>("fits");
        // A main screen with a top bar, and a second one to its right, lower down.
        const QList<QRect> two{QRect(0, 25, 1920, 1055), QRect(1920, 100, 1280, 924)};
        QTest::newRow("inside the first") << two << qint64(100) << qint64(100) << true;
        QTest::newRow("top-left corner") << two << qint64(0) << qint64(25) << true;
        QTest::newRow("right edge exactly") << two << qint64(1920 - 340) << qint64(100) << true;
        QTest::newRow("right edge one more") << two << qint64(1920 - 340 + 1) << qint64(100) << false;
        QTest::newRow("bottom edge exactly") << two << qint64(100) << qint64(1080 - 120) << true;
        QTest::newRow("bottom edge one more") << two << qint64(100) << qint64(1080 - 120 + 1) << false;
        QTest::newRow("under the top bar") << two << qint64(100) << qint64(24) << false;
        QTest::newRow("left of every screen") << two << qint64(-1) << qint64(100) << false;
        QTest::newRow("second screen only") << two << qint64(2500) << qint64(500) << true;
        // At left 1800 the window spans 1800 to 2140, which crosses the border at 1920, so it fits
        // neither screen on its own.
        QTest::newRow("straddling both") << two << qint64(1800) << qint64(500) << false;
        // Positions too large for int must be rejected, not wrapped into range.
        QTest::newRow("far beyond int") << two << kMax << kMax << false;
        QTest::newRow("no screen") << QList<QRect>() << qint64(0) << qint64(0) << false;
    }

    void fitsAScreen()
    {
        QFETCH(QList<QRect>, areas);
        QFETCH(qint64, left);
        QFETCH(qint64, top);
        QFETCH(bool, fits);
        QCOMPARE(::fitsAScreen(WindowPosition{left, top}, 340, 120, areas), fits);
    }

    // With writes limited, the save must fail, leave the earlier file as it was, and leave no
    // temporary file behind in the folder.
    void failedSaveKeepsTheOldFile()
    {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QLatin1String(kConfigurationFileName));
        QVERIFY(saveConfiguration(path, kFullSnapshot, QStringLiteral("1.0")));
        {
            TinyFileSizeLimit diskFull;
            QVERIFY(!saveConfiguration(path, Settings{.LastHours = 5}, QStringLiteral("1.0")));
        }
        QCOMPARE(loadConfiguration(path), std::optional(kFullSnapshot));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kConfigurationFileName});
    }

    // When a part of the folder path is a plain file, the save must report failure.
    void saveIntoAFolderThatIsAFile()
    {
        QTemporaryDir folder;
        const QString notAFolder = QDir(folder.path()).filePath(QStringLiteral("file"));
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!saveConfiguration(notAFolder + QStringLiteral("/Configurations.plist"), kFullSnapshot,
                                   QStringLiteral("1.0")));
    }

    void missingFileHoldsNothing()
    {
        QTemporaryDir folder;
        // A missing file gives an empty Settings, not std::nullopt, so the window keeps its own
        // defaults.
        QCOMPARE(loadConfiguration(QDir(folder.path()).filePath(QStringLiteral("none.plist"))), std::optional(Settings{}));
    }

    // Content that cannot be read is moved to the path plus kUnreadableSuffix before the new file
    // is written. Appending kLargestConfigurationFile blanks puts the file over the size bound
    // that makes it unreadable.
    void saveKeepsAFileThatCannotBeReadBesideIt_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray written = configurationDocument(kFullSnapshot, QStringLiteral("1.0"));
        QByteArray invalidUtf8 = written;
        invalidUtf8[written.indexOf("LastHours")] = char(0xff);
        QTest::newRow("cut before its end") << written.left(written.indexOf("</dict>"));
        QTest::newRow("one invalid UTF-8 byte") << invalidUtf8;
        QTest::newRow("too large") << written + QByteArray(kLargestConfigurationFile, ' ');
    }

    void saveKeepsAFileThatCannotBeReadBesideIt()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        const QString path = pathIn(folder, QLatin1String(kConfigurationFileName));
        const QString kept = path + QLatin1String(kUnreadableSuffix);
        // Any copy already kept under the suffix is replaced by the newly unreadable file.
        writeFile(kept, "an older copy");
        writeFile(path, content);

        QVERIFY(saveConfiguration(path, Settings{.LastHours = 7}, QStringLiteral("1.0")));

        QCOMPARE(contentOf(kept), content);
        QCOMPARE(loadConfiguration(path), std::optional(Settings{.LastHours = 7}));
        // Once kept, the file is replaced like any other at the next save.
        QVERIFY(saveConfiguration(path, Settings{.LastHours = 8}, QStringLiteral("1.0")));
        QCOMPARE(contentOf(kept), content);
    }

    // A missing file, a file this program wrote, or any well-formed document all read, so the save
    // leaves only the settings file in the folder.
    void saveKeepsNothingOfAFileThatReads_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("our own file") << configurationDocument(kFullSnapshot, QStringLiteral("1.0"));
        QTest::newRow("well-formed but not ours") << QByteArray("<html><body/></html>");
    }

    void saveKeepsNothingOfAFileThatReads()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        const QString path = pathIn(folder, QLatin1String(kConfigurationFileName));
        if (!content.isNull())
            writeFile(path, content);
        QVERIFY(saveConfiguration(path, Settings{.LastHours = 7}, QStringLiteral("1.0")));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kConfigurationFileName});
    }

    // A pipe in the file's place is moved aside, not opened for writing. lstat checks that what
    // was kept is still a FIFO, without following a link.
    void saveOverAPipeMovesThePipeAside()
    {
        QTemporaryDir folder;
        const QString path = pathIn(folder, QLatin1String(kConfigurationFileName));
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QVERIFY(saveConfiguration(path, Settings{.LastHours = 7}, QStringLiteral("1.0")));
        QCOMPARE(loadConfiguration(path), std::optional(Settings{.LastHours = 7}));
        struct stat kept {};
        QCOMPARE(lstat(QFile::encodeName(path + QLatin1String(kUnreadableSuffix)).constData(), &kept), 0);
        QVERIFY(S_ISFIFO(kept.st_mode));
    }
};

ZR_TEST_MAIN(ConfigurationFileTest)
#include "ConfigurationFileTest.moc"
