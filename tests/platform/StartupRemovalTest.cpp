// The message that ends a launcher's startup sequence, byte for byte as it
// goes out in 20-byte pieces. A listener reassembles the pieces up to the
// first zero byte and reads the message only then: without it, the
// launcher's busy cursor would spin on. A space in the id would end its
// value unless quoted.
#include "TestMain.h"

#include "platform/X11.h"

class StartupRemovalTest : public QObject {
    Q_OBJECT
private slots:
    void sentInWholePieces_data();
    void sentInWholePieces();
};

void StartupRemovalTest::sentInWholePieces_data()
{
    QTest::addColumn<QString>("startupId");
    QTest::addColumn<QByteArray>("text"); // what the listener reads
    QTest::newRow("a launcher's id") << QStringLiteral("launcher-4211-host-zrtimer-3_TIME1734567890")
                                     << QByteArray("remove: ID=launcher-4211-host-zrtimer-3_TIME1734567890");
    QTest::newRow("one piece with its zero") << QStringLiteral("x_TIME42") << QByteArray("remove: ID=x_TIME42");
    QTest::newRow("a whole piece, the zero in a second")
        << QStringLiteral("xx_TIME42") << QByteArray("remove: ID=xx_TIME42");
    QTest::newRow("three whole pieces") << QString(49, QLatin1Char('x')) << "remove: ID=" + QByteArray(49, 'x');
    QTest::newRow("a whole piece in UTF-8") << QStringLiteral("zrtimer\u00e9") << QByteArray("remove: ID=zrtimer\xc3\xa9");
    QTest::newRow("a space") << QStringLiteral("launcher 1_TIME42") << QByteArray("remove: ID=\"launcher 1_TIME42\"");
    QTest::newRow("a space, quoted to two whole pieces")
        << QStringLiteral("launcher 1-host_TIME4242424") << QByteArray("remove: ID=\"launcher 1-host_TIME4242424\"");
    QTest::newRow("a quote and a backslash") << QStringLiteral("a\"b\\c") << QByteArray("remove: ID=\"a\\\"b\\\\c\"");
}

void StartupRemovalTest::sentInWholePieces()
{
    QFETCH(QString, startupId);
    QFETCH(QByteArray, text);
    const qsizetype piece = platform::x11::kStartupPiece;
    const QByteArray zeros(piece - text.size() % piece, '\0');
    QCOMPARE(platform::x11::startupRemoval(startupId), text + zeros);
}

ZR_TEST_MAIN(StartupRemovalTest)
#include "StartupRemovalTest.moc"
