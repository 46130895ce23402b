// Settings files that once crashed, hung or exhausted a start, each loaded in
// a child process under a memory cap and a time limit, so that a fault ends
// the child and not the suite.
#include "TestMain.h"

#include "FileContent.h"
#include "settings/ConfigurationFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const Settings kStored{.MainFrame = WindowPosition{-250, 37},
                       .LastHours = 1,
                       .LastMinutes = 30,
                       .LastSecondes = 5,
                       .ShowSeconds = false,
                       .ShowDockIcon = true,
                       .SoundSelect = 4,
                       .IsFloatingWindow = true};

// What a child reports of a load: the settings read, or that nothing was.
QByteArray report(const std::optional<Settings>& read)
{
    return read ? configurationDocument(*read, QString()) : QByteArray("nothing read");
}

// Room for the file's bound and the reader's tree, far below what reading a
// device or a huge file without a bound would take.
constexpr rlim_t kMemoryAllowed = 256 << 20;
// Far above the slowest load of a bounded file on a loaded machine; only a
// load that blocks or runs away comes near it.
constexpr unsigned kSecondsAllowed = 60;
// Who the child runs as when the suite runs as root, so that file modes
// count as they do for a user.
constexpr uid_t kNobody = 65534;

rlim_t addressSpaceInUse()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readLine().split(' ').value(0).toULongLong() * rlim_t(sysconf(_SC_PAGESIZE));
}

// In the child: bounds, then the load, then its report down the pipe. A
// crash or a limit ends the child by a signal.
[[noreturn]] void loadInChild(const QString& path, int reportPipe)
{
    // The test framework's crash handler would start a debugger; a plain
    // death is all the parent needs to see.
    for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        std::signal(signal, SIG_DFL);
    alarm(kSecondsAllowed);
    // The cap counts on top of what the process already maps (with a
    // sanitizer, that is mostly its reserved shadow memory).
    const rlim_t cap = addressSpaceInUse() + kMemoryAllowed;
    const rlimit memory{cap, cap};
    if (setrlimit(RLIMIT_AS, &memory) != 0)
        _exit(2);
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
        _exit(3);
    const QByteArray bytes = report(loadConfiguration(path));
    const bool written = write(reportPipe, bytes.constData(), size_t(bytes.size())) == bytes.size();
    _exit(written ? 0 : 4);
}

struct ChildOutcome {
    QString ending; // "exited 0", "exited 3", "killed by signal 14"...
    QByteArray report;
};

ChildOutcome loadInABoundedChild(const QString& path)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return {QStringLiteral("no pipe"), {}};
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        loadInChild(path, ends[1]);
    }
    close(ends[1]);
    ChildOutcome outcome;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;)
        outcome.report.append(buffer, count);
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        outcome.ending = QStringLiteral("not started");
    else if (WIFEXITED(status))
        outcome.ending = QStringLiteral("exited %1").arg(WEXITSTATUS(status));
    else
        outcome.ending = QStringLiteral("killed by signal %1").arg(WTERMSIG(status));
    return outcome;
}

// What identifies the file on disk, without following a link.
QString fileIdentity(const QString& path)
{
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    return QStringLiteral("mode %1, size %2, modified %3.%4")
        .arg(status.st_mode, 0, 8)
        .arg(status.st_size)
        .arg(status.st_mtim.tv_sec)
        .arg(status.st_mtim.tv_nsec);
}

// Elements nested that deep, each closed.
QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

QByteArray stored()
{
    return configurationDocument(kStored, QStringLiteral("1.0"));
}

// How each row puts its file in place.
enum class Kind { File, UnreadableFile, LinkToZeros, Pipe, Folder };

} // namespace

Q_DECLARE_METATYPE(Kind)

class HostileConfigurationFileTest : public QObject {
    Q_OBJECT
private slots:
    void loadsInBoundedMemoryAndTime_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected");

        const QByteArray nothing = report(std::nullopt);
        const QByteArray entries = "<plist><dict><key>LastHours</key><integer>3</integer>";
        QByteArray invalidUtf8 = stored();
        invalidUtf8[stored().indexOf("LastMinutes")] = char(0xff);

        QTest::newRow("our own file") << Kind::File << stored() << report(kStored);
        QTest::newRow("nested 1,000,000 deep") << Kind::File << entries + nested(1'000'000) + "</dict></plist>"
                                               << nothing;
        QTest::newRow("nested 140,000 deep, within the size bound")
            << Kind::File << entries + nested(140'000) + "</dict></plist>" << report(Settings{.LastHours = 3});
        QTest::newRow("link to /dev/zero") << Kind::LinkToZeros << QByteArray() << nothing;
        QTest::newRow("pipe") << Kind::Pipe << QByteArray() << nothing;
        QTest::newRow("folder") << Kind::Folder << QByteArray() << nothing;
        QTest::newRow("50 MB") << Kind::File << stored() + QByteArray(50 << 20, ' ') << nothing;
        QTest::newRow("truncated") << Kind::File << stored().left(stored().indexOf("</dict>")) << nothing;
        QTest::newRow("invalid UTF-8") << Kind::File << invalidUtf8 << nothing;
        QTest::newRow("unreadable mode") << Kind::UnreadableFile << stored() << nothing;
    }

    void loadsInBoundedMemoryAndTime()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);

        QTemporaryDir folder;
        // Open to the user the child may become.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ReadOther
                                                         | QFile::ExeOther));
        const QString path = QDir(folder.path()).filePath(QLatin1String(kConfigurationFileName));
        const QByteArray nativePath = QFile::encodeName(path);
        switch (kind) {
        case Kind::File:
        case Kind::UnreadableFile:
            writeFile(path, content);
            if (kind == Kind::UnreadableFile)
                QVERIFY(QFile::setPermissions(path, {}));
            break;
        case Kind::LinkToZeros:
            QCOMPARE(symlink("/dev/zero", nativePath.constData()), 0);
            break;
        case Kind::Pipe:
            QCOMPARE(mkfifo(nativePath.constData(), 0644), 0);
            break;
        case Kind::Folder:
            QVERIFY(QDir(folder.path()).mkdir(QLatin1String(kConfigurationFileName)));
            break;
        }
        const QString before = fileIdentity(path);

        const ChildOutcome outcome = loadInABoundedChild(path);

        QCOMPARE(outcome.ending, QStringLiteral("exited 0"));
        QCOMPARE(outcome.report, expected);
        QCOMPARE(fileIdentity(path), before);
    }
};

ZR_TEST_MAIN(HostileConfigurationFileTest)
#include "HostileConfigurationFileTest.moc"
