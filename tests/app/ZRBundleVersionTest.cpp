/*
 * Tests how ZRBundleVersion turns CFBundleVersion and CFBundleShortVersionString from a
 * property-list text into ShortVersion, NonRelease and FullVersion. It also covers a contents
 * folder without a list and the built bundle. entry writes one key/string pair, so rows can
 * combine and order keys freely.
 */
#include "TestMain.h"

#include "app/ZRBundleVersion.h"

#include <QTemporaryDir>

namespace {
QString entry(const QString& key, const QString& value)
{
    return QStringLiteral("<key>%1</key>\n<string>%2</string>\n").arg(key, value);
}
} // namespace

class ZRBundleVersionTest : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void missingListLeavesEverythingEmpty();
    void readsTheBuiltBundle();
};

void ZRBundleVersionTest::reads_data()
{
    QTest::addColumn<QString>("plist");
    QTest::addColumn<QString>("shortVersion");
    QTest::addColumn<QString>("nonRelease");
    QTest::addColumn<QString>("fullVersion");
    const QString v = QStringLiteral("CFBundleVersion");
    const QString s = QStringLiteral("CFBundleShortVersionString");
    // With five fields, the first two give the short version, a third field other than 0 is
    // appended to it, and the last field is the non-release number. So "2.5.0.3.41" gives "2.5",
    // "41" and "2.5 (41)".
    QTest::newRow("five fields, patch 0") << entry(v, "2.5.0.3.41") << "2.5" << "41" << "2.5 (41)";
    QTest::newRow("five fields, patch 1") << entry(v, "2.5.1.3.41") << "2.5.1" << "41" << "2.5.1 (41)";
    QTest::newRow("four fields") << entry(v, "2.5.1.41") << "2.5.1" << "41" << "2.5.1 (41)";
    QTest::newRow("short string before five fields")
        << entry(s, "3.0") + entry(v, "2.5.0.3.41") << "2.5" << "41" << "2.5 (41)";
    // A one-field version is only the non-release number. The short string supplies the short
    // version whichever key comes first.
    QTest::newRow("short string, then one field")
        << entry(s, "3.0") + entry(v, "41") << "3.0" << "41" << "3.0 (41)";
    QTest::newRow("one field, then short string")
        << entry(v, "41") + entry(s, "3.0") << "3.0" << "41" << "3.0 (41)";
    // Three fields give a short version of the first two, and the whole string as both non-release
    // and full version, with no parentheses.
    QTest::newRow("three fields alone") << entry(v, "2.5.3") << "2.5" << "2.5.3" << "2.5.3";
    QTest::newRow("values are trimmed") << entry(s, " 3.1 ") << "3.1" << "" << "3.1 ()";
    // An empty short string does not count; the lone field 7 then gives "7." as the short version
    // and "7" for the rest.
    QTest::newRow("empty short string ignored")
        << entry(s, "") + entry(v, "7") << "7." << "7" << "7";
    QTest::newRow("last version key wins")
        << entry(v, "1.0.0.3.1") + entry(v, "2.0.0.3.9") << "2.0" << "9" << "2.0 (9)";
    // A third field with no digits adds nothing, so the short version stays "2.5".
    QTest::newRow("patch without digits not appended")
        << entry(v, "2.5.x.3.41") << "2.5" << "41" << "2.5 (41)";
    // A list with no keys leaves all three fields empty.
    QTest::newRow("no keys") << QStringLiteral("<plist/>") << "" << "" << "";
}

void ZRBundleVersionTest::reads()
{
    QFETCH(QString, plist);
    QFETCH(QString, shortVersion);
    QFETCH(QString, nonRelease);
    QFETCH(QString, fullVersion);
    const ZRBundleVersion version = ZRBundleVersion::fromText(plist);
    QCOMPARE(version.ShortVersion, shortVersion);
    QCOMPARE(version.NonRelease, nonRelease);
    QCOMPARE(version.FullVersion, fullVersion);
}

void ZRBundleVersionTest::missingListLeavesEverythingEmpty()
{
    QTemporaryDir contents;
    // A contents folder with no list leaves every field empty rather than failing.
    const ZRBundleVersion version(contents.path());
    QVERIFY(version.ShortVersion.isEmpty());
    QVERIFY(version.FullVersion.isEmpty());
    QVERIFY(version.NonRelease.isEmpty());
}

void ZRBundleVersionTest::readsTheBuiltBundle()
{
    const ZRBundleVersion version(QStringLiteral(ZR_TEST_BUNDLE));
    QVERIFY(!version.ShortVersion.isEmpty());
    // Only the form "short (number)" is checked, since the values depend on the build.
    QVERIFY(version.FullVersion.startsWith(version.ShortVersion + QStringLiteral(" (")));
}

ZR_TEST_MAIN(ZRBundleVersionTest)
#include "ZRBundleVersionTest.moc"
