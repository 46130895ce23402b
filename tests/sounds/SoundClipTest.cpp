#include "TestMain.h"

#include "platform/RegularFile.h"
#include "platform/SoundClip.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <mpg123.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define ZR_ADDRESS_SANITIZER
#endif
#endif

using platform::SoundClip;

namespace {
const QString kRipple = QStringLiteral(ZR_TEST_BUNDLE "/Resources/Sounds/Ripple.mp3");
// The disk driver writes one 1024-frame stereo buffer every 4 ms, six times
// as fast as sound plays: a stop up to 170 ms late, on a busy machine, still
// cuts the first play short.

using Samples = std::vector<qint16>;

// The clip of the file at path, opened as the sound catalogue opens it.
std::unique_ptr<SoundClip> openClip(const QString& path)
{
    auto file = std::make_unique<QFile>();
    if (platform::openRegularFile(path, *file) != platform::FileOpening::Opened)
        return nullptr;
    return SoundClip::open(std::move(file));
}

// The file decoded here with the same library and format, as the reference.
Samples decodeReference(const QString& path)
{
    int error = 0;
    mpg123_handle* mh = mpg123_new(nullptr, &error);
    mpg123_format_none(mh);
    mpg123_format(mh, 44100, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    Samples samples;
    if (mpg123_open(mh, QFile::encodeName(path).constData()) == MPG123_OK) {
        qint16 buffer[8192];
        size_t done = 0;
        int result = MPG123_OK;
        while (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
            result = mpg123_read(mh, buffer, sizeof buffer, &done);
            samples.insert(samples.end(), buffer, buffer + done / sizeof(qint16));
        }
    }
    mpg123_delete(mh);
    return samples;
}

// The loud part of a signal: from the first to the last sample whose size
// reaches the threshold, and its peak.
struct Loudness {
    qint64 first = -1;
    qint64 last = -1;
    int peak = 0;
    qint64 span() const { return first < 0 ? 0 : last - first + 1; }
};

Loudness loudness(const qint16* samples, size_t count, int threshold)
{
    Loudness result;
    for (size_t i = 0; i < count; ++i) {
        const int size = std::abs(int(samples[i]));
        result.peak = std::max(result.peak, size);
        if (size >= threshold) {
            if (result.first < 0)
                result.first = qint64(i);
            result.last = qint64(i);
        }
    }
    return result;
}

// The loud part of what the disk driver wrote to output.
Loudness heardIn(const QString& output, int threshold)
{
    QFile file(output);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return loudness(reinterpret_cast<const qint16*>(bytes.constData()), size_t(bytes.size()) / 2, threshold);
}

// Real audio runs on its own clock: wait for it, but never forever.
bool waitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 20000)
            return false;
        QThread::msleep(2);
    }
    return true;
}
} // namespace

// SDL's audio thread runs exactly while the device is open.
int audioThreads()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("SDLAudioP"))
            ++count;
    }
    return count;
}

// The disk driver writing to file. SDL reads the environment on the
// device's thread: it changes only once the device of the test before has
// closed, and that thread waits.
bool useDiskDriver(const QString& file)
{
    if (!waitUntil([] { return audioThreads() == 0; }))
        return false;
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(file));
    qputenv("SDL_DISKAUDIODELAY", "4");
    return true;
}

// A valid mp3 of the given length that is small on disk: silent MPEG-1
// Layer III frames at 32 kbit/s, 44.1 kHz stereo, each 1152 samples in 104
// bytes. Its size is 4000 bytes a second.
bool writeLongMp3(const QString& path, int seconds)
{
    constexpr int kFrameBytes = 104;
    QByteArray frame(kFrameBytes, '\0');
    frame[0] = char(0xFF); // frame sync
    frame[1] = char(0xFB); // MPEG-1, Layer III, no checksum
    frame[2] = char(0x10); // 32 kbit/s, 44.1 kHz, no padding
    frame[3] = char(0x00); // stereo
    const int frames = seconds * 44100 / 1152;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(frame.repeated(frames)) == qint64(frames) * kFrameBytes;
}

// A line of /proc as a number: "VmRSS:" of the process in kB, "rchar:" of
// this thread in bytes.
qint64 procValue(const QString& file, const QByteArray& key)
{
    QFile status(file);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}
// The memory the process holds, in kB: what it has allocated where
// AddressSanitizer keeps freed memory aside for a while, else what is resident.
qint64 heldKiB()
{
#ifdef ZR_ADDRESS_SANITIZER
    return qint64(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return procValue(QStringLiteral("/proc/self/status"), "VmRSS:");
#endif
}
qint64 bytesReadByThisThread()
{
    return procValue(QStringLiteral("/proc/thread-self/io"), "rchar:");
}

// How many of the process's descriptors are open on the file at path.
int descriptorsOn(const QString& path)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    int count = 0;
    for (const QString& descriptor : descriptors.entryList(QDir::Files | QDir::System)) {
        if (QFile::symLinkTarget(descriptors.filePath(descriptor)) == file)
            ++count;
    }
    return count;
}

// Whether SDL, loaded when a sound first plays, is in the process.
bool soundLibraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libSDL2");
}

// The device is opened once per process, so the test without a device runs
// before the one with the disk driver: the slots run in declaration order.
class SoundClipTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensOnlyMp3Streams_data();
    void opensOnlyMp3Streams();
    void opensFromItsFileWhateverItsNameBecomes_data();
    void opensFromItsFileWhateverItsNameBecomes();
    void opensNothingWithoutAnOpenFile();
    void loadsTheSoundLibraryWhenAClipIsPrepared();
    void withoutAnAudioDeviceNothingPlays();
    void playsOnceAtHalfVolumeAndStopRewinds();
    void closesTheDeviceOnceAClipHasPlayedToItsEnd_data();
    void closesTheDeviceOnceAClipHasPlayedToItsEnd();
    void anOutputOpenedAheadClosesOnRelease();
    void playsItsFileFromItsBeginningWhateverItsNameBecomes();
    void aLongClipIsDecodedElsewhereAndBounded();
    void aClipGoneWhileDecodedLeavesNothingOfItsFileOpen();

private:
    QTemporaryDir folder_;
};

// No driver for the tests without a device, set before the device's thread
// starts reading it.
void SoundClipTest::initTestCase()
{
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
}

void SoundClipTest::opensOnlyMp3Streams_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("opens");
    QTest::newRow("a bundle sound") << kRipple << true;
    QTest::newRow("a text file named .mp3") << QStringLiteral("text") << false;
    QTest::newRow("an empty file named .mp3") << QStringLiteral("empty") << false;
}

void SoundClipTest::opensOnlyMp3Streams()
{
    QFETCH(QString, content);
    QFETCH(bool, opens);
    QString path = QDir(folder_.path()).filePath(content + QStringLiteral(".mp3"));
    if (content == QLatin1String("text") || content == QLatin1String("empty")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (content == QLatin1String("text"))
            file.write("not a sound\n");
    } else {
        path = content;
    }
    QCOMPARE(openClip(path) != nullptr, opens);
}

void SoundClipTest::opensFromItsFileWhateverItsNameBecomes_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::newRow("removed") << QString();
    QTest::newRow("a text file") << QStringLiteral("text");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

// The file checked is the file read: its name is not looked up again.
void SoundClipTest::opensFromItsFileWhateverItsNameBecomes()
{
    QFETCH(QString, replacement);
    const QDir folder(folder_.path());
    const QString path = folder.filePath(QStringLiteral("replaced.mp3"));
    QFile::remove(path);
    QVERIFY(QFile::copy(kRipple, path));
    auto file = std::make_unique<QFile>();
    QCOMPARE(platform::openRegularFile(path, *file), platform::FileOpening::Opened);
    QVERIFY(QFile::remove(path));
    if (replacement == QLatin1String("text")) {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a sound\n");
    } else if (replacement == QLatin1String("folder")) {
        QVERIFY(folder.mkdir(QStringLiteral("replaced.mp3")));
    }

    const auto clip = SoundClip::open(std::move(file));

    QVERIFY(clip);
    folder.rmdir(QStringLiteral("replaced.mp3"));
}

void SoundClipTest::opensNothingWithoutAnOpenFile()
{
    QVERIFY(!SoundClip::open(nullptr));
    QVERIFY(!SoundClip::open(std::make_unique<QFile>(kRipple)));
}

// Opening, which the sound menu needs at start, must not load it: SDL and
// the libraries it brings would cost every start. Preparing a clip does, on
// the device's thread.
void SoundClipTest::loadsTheSoundLibraryWhenAClipIsPrepared()
{
    const auto clip = openClip(kRipple);
    QVERIFY(clip);
    QVERIFY(!soundLibraryLoaded());
    clip->prepare();
    QVERIFY(waitUntil(soundLibraryLoaded));
    clip->release();
}

// The play is asked for at once; it ends when the device fails to open.
void SoundClipTest::withoutAnAudioDeviceNothingPlays()
{
    const auto clip = openClip(kRipple);
    QVERIFY(clip);
    clip->play();
    QVERIFY(waitUntil([&clip] { return !clip->isPlaying(); }));
}

void SoundClipTest::playsOnceAtHalfVolumeAndStopRewinds()
{
    const QString output = QDir(folder_.path()).filePath(QStringLiteral("output.raw"));
    QVERIFY(useDiskDriver(output));
    const auto fileSize = [&output] { return QFileInfo(output).size(); };
    const Samples reference = decodeReference(kRipple);
    const Loudness expected = loudness(reference.data(), reference.size(), 2000);
    QVERIFY(expected.span() > 44100);

    const auto clip = openClip(kRipple);
    QVERIFY(clip);
    clip->setVolume(50);
    clip->play();
    QVERIFY(clip->isPlaying());
    QVERIFY(waitUntil([&] { return fileSize() > 44100 * 4; }));
    clip->stop();
    QVERIFY(!clip->isPlaying());
    // Nothing plays, so the device closes and its output is complete; the
    // next play opens it afresh, and the disk driver starts a new file.
    QVERIFY(waitUntil([] { return audioThreads() == 0; }));
    const Loudness cut = heardIn(output, 1000);
    clip->play();
    QVERIFY(waitUntil([&] { return !clip->isPlaying(); }));
    const Loudness replay = heardIn(output, 1000);

    QVERIFY2(cut.span() > 0 && cut.span() < expected.span() - 44100, "the stop cut the first play");
    QVERIFY(qAbs(replay.span() - expected.span()) <= 4);
    QVERIFY(qAbs(replay.peak - expected.peak / 2) <= 1);
}

void SoundClipTest::closesTheDeviceOnceAClipHasPlayedToItsEnd_data()
{
    QTest::addColumn<bool>("madeReady");
    QTest::newRow("played at once") << false;
    QTest::newRow("prepared, opened ahead and released as it plays") << true;
}

// An alarm nobody stops or asks about must not keep the device, and its
// thread waking, once it has played.
void SoundClipTest::closesTheDeviceOnceAClipHasPlayedToItsEnd()
{
    QFETCH(bool, madeReady);
    QVERIFY(useDiskDriver(QDir(folder_.path()).filePath(QStringLiteral("end.raw"))));
    const auto clip = openClip(kRipple);
    QVERIFY(clip);
    if (madeReady) {
        clip->prepare();
        clip->openOutput();
        QVERIFY(waitUntil([] { return audioThreads() == 1; }));
    }
    clip->play();
    if (madeReady)
        clip->release();
    // The thread names itself as it starts; closing needs this thread's events.
    QVERIFY(waitUntil([] { return audioThreads() == 1; }));
    QVERIFY(QTest::qWaitFor([] { return audioThreads() == 0; }, 20000));
    QVERIFY(!clip->isPlaying());
}

// A countdown paused or stopped in its last second gives the device back.
void SoundClipTest::anOutputOpenedAheadClosesOnRelease()
{
    QVERIFY(useDiskDriver(QDir(folder_.path()).filePath(QStringLiteral("ahead.raw"))));
    const auto clip = openClip(kRipple);
    QVERIFY(clip);
    clip->prepare();
    clip->openOutput();
    QVERIFY(waitUntil([] { return audioThreads() == 1; }));
    clip->release();
    QVERIFY(waitUntil([] { return audioThreads() == 0; }));
}

// Each play decodes the file checked, afresh from its first byte, however
// its name was taken meanwhile.
void SoundClipTest::playsItsFileFromItsBeginningWhateverItsNameBecomes()
{
    const QDir folder(folder_.path());
    const QString path = folder.filePath(QStringLiteral("renamed.mp3"));
    const QString output = folder.filePath(QStringLiteral("renamed.raw"));
    QVERIFY(useDiskDriver(output));
    const Samples reference = decodeReference(kRipple);
    const Loudness expected = loudness(reference.data(), reference.size(), 2000);
    QVERIFY(expected.span() > 44100);
    QVERIFY(QFile::copy(kRipple, path));
    const auto clip = openClip(path);
    QVERIFY(clip);
    QVERIFY(QFile::remove(path));
    QFile text(path);
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a sound\n") > 0);
    text.close();

    for (int play = 1; play <= 2; ++play) {
        clip->play();
        QVERIFY(waitUntil([&clip] { return !clip->isPlaying(); }));
        // The device closes, its output complete; the next play starts a new file.
        QVERIFY(waitUntil([] { return audioThreads() == 0; }));
        const Loudness heard = heardIn(output, 2000);
        QVERIFY2(qAbs(heard.span() - expected.span()) <= 4 && heard.peak == expected.peak,
                 qPrintable(QStringLiteral("play %1 was not the whole sound").arg(play)));
    }
}

// A user's sound may last half an hour: preparing it reads nothing of it on
// the caller's thread (the window's), and playing it holds a bounded part of
// it decoded, where the whole would take 53 MB.
void SoundClipTest::aLongClipIsDecodedElsewhereAndBounded()
{
    const QString path = QDir(folder_.path()).filePath(QStringLiteral("long.mp3"));
    QVERIFY(writeLongMp3(path, 5 * 60));
    const QString output = QDir(folder_.path()).filePath(QStringLiteral("long.raw"));
    QVERIFY(useDiskDriver(output));
    const auto clip = openClip(path);
    QVERIFY(clip);
    const qint64 heldBefore = heldKiB();
    const qint64 readBefore = bytesReadByThisThread();
    QVERIFY(heldBefore > 0 && readBefore >= 0);

    clip->prepare();
    clip->play();
    QVERIFY2(bytesReadByThisThread() - readBefore < 4000, "a second of the file was read on this thread");
    qint64 heldPeak = heldBefore;
    // Twenty seconds of sound, played at six times their pace.
    QVERIFY(waitUntil([&] {
        heldPeak = std::max(heldPeak, heldKiB());
        return QFileInfo(output).size() > 20 * 44100 * 4;
    }));
    QVERIFY(clip->isPlaying());
    clip->stop();
    QVERIFY2(heldPeak - heldBefore < 16 * 1024,
             qPrintable(QStringLiteral("%1 kB more while playing").arg(heldPeak - heldBefore)));
}

// The decoder reads a stream through a descriptor of its own, which it may
// still be using when the clip goes: the last of them closes once it is done.
void SoundClipTest::aClipGoneWhileDecodedLeavesNothingOfItsFileOpen()
{
    const QString path = QDir(folder_.path()).filePath(QStringLiteral("gone.mp3"));
    QVERIFY(writeLongMp3(path, 60));
    auto clip = openClip(path);
    QVERIFY(clip);
    clip->prepare();
    QVERIFY(descriptorsOn(path) > 0);

    clip.reset();

    QVERIFY(waitUntil([&path] { return descriptorsOn(path) == 0; }));
}

ZR_TEST_MAIN(SoundClipTest)
#include "SoundClipTest.moc"
