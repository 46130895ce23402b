#include "TestMain.h"

#include "platform/SoundDecoder.h"

#include <chrono>
#include <climits>
#include <condition_variable>
#include <functional>
#include <mutex>

using platform::SampleSource;
using platform::SampleStream;
using platform::SoundDecoder;

namespace {

// What the test lets a source's reads do, and what it sees of them: each
// read waits at the gate until the test lets it through, so that a decoding
// stays in flight as long as the test wants.
class Gate {
public:
    // Reads begun until now, counted from 1.
    bool waitForRead(int read) { return waitUntil([&] { return begun_ >= read; }); }
    bool waitForSourceGone() { return waitUntil([&] { return sourceGone_; }); }
    bool sourceGone()
    {
        std::lock_guard lock(mutex_);
        return sourceGone_;
    }
    void letThrough(int reads)
    {
        std::lock_guard lock(mutex_);
        allowed_ = reads;
        changed_.notify_all();
    }
    void open() { letThrough(INT_MAX); }

    // On the decoder's thread.
    void pass()
    {
        std::unique_lock lock(mutex_);
        ++begun_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return begun_ <= allowed_; });
    }
    void sourceDestroyed()
    {
        std::lock_guard lock(mutex_);
        sourceGone_ = true;
        changed_.notify_all();
    }

private:
    // A bound for a broken decoder, never reached by a working one.
    bool waitUntil(const std::function<bool()>& condition)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), condition);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int begun_ = 0;
    int allowed_ = 0;
    bool sourceGone_ = false;
};

// Samples that count up from 0 at each start, read through the gate.
class CountingSource final : public SampleSource {
public:
    explicit CountingSource(Gate& gate) : gate_(gate) {}
    ~CountingSource() override { gate_.sourceDestroyed(); }
    CountingSource(const CountingSource&) = delete;
    CountingSource& operator=(const CountingSource&) = delete;

    size_t read(qint16* out, size_t count) override
    {
        gate_.pass();
        for (size_t i = 0; i < count; ++i)
            out[i] = qint16(next_++ % 32768);
        return count;
    }
    void restart() override { next_ = 0; }

private:
    Gate& gate_;
    int next_ = 0;
};

} // namespace

// The decoder reads its sources without the mutex, on a thread of its own:
// what the clips do meanwhile must neither free what it reads nor mix what
// it read before a rewind into the sound.
// A decoder with one stream of a gated source, started as a clip starts its
// stream: under the mixer's lock.
struct GatedStream {
    GatedStream()
    {
        std::lock_guard lock(mutex);
        stream = decoder.start(std::make_unique<CountingSource>(gate));
    }

    Gate gate;
    std::mutex mutex;
    SoundDecoder decoder{mutex};
    std::shared_ptr<SampleStream> stream;
};

class SoundDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void aStreamGivenUpWhileReadIsFreedOnceTheReadEnds();
    void aStreamRewoundWhileReadStartsAgainFromItsBeginning();
};

void SoundDecoderTest::aStreamGivenUpWhileReadIsFreedOnceTheReadEnds()
{
    GatedStream gated;
    auto& [gate, mutex, decoder, stream] = gated;
    QVERIFY(gate.waitForRead(1));

    stream.reset();

    QVERIFY(!gate.sourceGone());
    gate.open();
    QVERIFY(gate.waitForSourceGone());
}

void SoundDecoderTest::aStreamRewoundWhileReadStartsAgainFromItsBeginning()
{
    GatedStream gated;
    auto& [gate, mutex, decoder, stream] = gated;
    gate.letThrough(1);
    // The first read is in, the second in flight.
    QVERIFY(gate.waitForRead(2));
    qint16 sample = -1;
    {
        std::lock_guard lock(mutex);
        QVERIFY(stream->take(sample));
        QCOMPARE(sample, qint16(0));
        decoder.rewind(*stream);
    }

    gate.open();

    // The read after the restart is in once the one after it begins.
    QVERIFY(gate.waitForRead(4));
    std::lock_guard lock(mutex);
    QVERIFY(stream->take(sample));
    QCOMPARE(sample, qint16(0));
}

ZR_TEST_MAIN(SoundDecoderTest)
#include "SoundDecoderTest.moc"
