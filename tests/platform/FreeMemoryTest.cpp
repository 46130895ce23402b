#include "TestMain.h"

#include "platform/Window.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZR_ADDRESS_SANITIZER
#endif
#endif

namespace {
// Under the smallest size from which glibc gives a block a mapping of its
// own: blocks of this size always come from its heap.
constexpr size_t kBlock = 64 * 1024;
constexpr qint64 kHeldKiB = 8 * 1024;

// What the process has resident, in KiB.
qint64 residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readLine().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE) / 1024;
}

// Megabytes of the heap in blocks under one that lives on: once they are
// freed, the allocator can give back only what lies above the last live
// block, so it keeps them resident, free, as it kept the time-up band's
// images and buffers.
class HeapUnderALiveBlock {
public:
    explicit HeapUnderALiveBlock(qint64 kiB)
    {
        for (qint64 made = 0; made <= kiB; made += kBlock / 1024) {
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
            std::memset(blocks_.back().get(), 1, kBlock);
        }
        const auto highest = std::max_element(blocks_.begin(), blocks_.end());
        live_ = std::move(*highest);
        blocks_.erase(highest);
    }

    void freeUnder() { blocks_.clear(); }

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::unique_ptr<char[]> live_;
};

// A window that holds megabytes of the heap until it goes, as the band
// holds its images and buffers.
class HeavyWindow : public platform::Window {
public:
    explicit HeavyWindow(HeapUnderALiveBlock& heap) : heap_(heap) {}
    ~HeavyWindow() override { heap_.freeUnder(); }

private:
    HeapUnderALiveBlock& heap_;
};
} // namespace

class FreeMemoryTest : public QObject {
    Q_OBJECT
private slots:
    void closedWindowGivesTheFreedHeapBack();
};

// Once a window has gone, with all it held, the pages that the heap then
// holds free go back to the system.
void FreeMemoryTest::closedWindowGivesTheFreedHeapBack()
{
#ifdef ZR_ADDRESS_SANITIZER
    QSKIP("AddressSanitizer's allocator keeps freed memory by rules of its own");
#endif
    HeapUnderALiveBlock heap(kHeldKiB);
    auto* window = new HeavyWindow(heap);
    window->show();
    QCoreApplication::processEvents();
    const qint64 before = residentKiB();

    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const qint64 givenBack = before - residentKiB();
    QVERIFY2(givenBack > kHeldKiB * 3 / 4,
             qPrintable(QStringLiteral("%1 of the %2 KiB freed given back").arg(givenBack).arg(kHeldKiB)));
}

ZR_TEST_MAIN(FreeMemoryTest)
#include "FreeMemoryTest.moc"
