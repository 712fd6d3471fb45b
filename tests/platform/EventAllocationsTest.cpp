// Nothing on the event path allocates: the application's last-resort guard around every event and
// the guard of a handler's slot cost no heap memory.
#include "platform/Guard.h"
#include "support/TestMain.h"

#include <QEvent>
#include <QTest>
#include <cstdlib>
#include <new>

namespace {

bool counting = false;
int allocations = 0;

} // namespace

// Every allocation of the process comes through here, Qt's own included.
void* operator new(std::size_t size)
{
    if (counting)
        ++allocations;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (counting)
        ++allocations;
    return std::malloc(size ? size : 1);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

class EventAllocationsTest : public QObject {
    Q_OBJECT

    int received_ = 0;

    void Receive(int value) { received_ += value; }

signals:
    void Fired(int value);

private slots:
    void anEventThroughTheApplicationAllocatesNothing()
    {
        QObject receiver;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);

        allocations = 0;
        counting = true;
        for (int i = 0; i < 100; ++i)
            QCoreApplication::sendEvent(&receiver, &event);
        counting = false;

        QCOMPARE(allocations, 0);
    }

    void aGuardedSlotAllocatesNothing()
    {
        connect(this, &EventAllocationsTest::Fired, this, Guarded(this, &EventAllocationsTest::Receive));
        emit Fired(1);

        allocations = 0;
        counting = true;
        for (int i = 0; i < 100; ++i)
            emit Fired(1);
        counting = false;

        QCOMPARE(allocations, 0);
        QCOMPARE(received_, 101);
    }
};

VEKSO_TEST_MAIN(EventAllocationsTest)
#include "EventAllocationsTest.moc"
