// An exception at start-up goes to the application's catch-all, as one from
// an event handler does, and the program goes on.
#include "platform/Application.h"
#include "platform/Window.h"

#include <QtTest>
#include <stdexcept>

namespace {

class CountingApplication final : public platform::Application {
public:
    using Application::Application;
    int caught = 0;
    bool failOpen = false;

protected:
    void opened() override
    {
        if (failOpen)
            throw std::runtime_error("open");
    }
    bool unhandledException() override
    {
        ++caught;
        return true;
    }
};

class FailingOpenWindow final : public platform::Window {
protected:
    void opened() override { throw std::runtime_error("window open"); }
};

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT
public:
    explicit StartUpTest(CountingApplication& app) : app_(app) {}

private slots:
    void aFailingDefaultWindowEndsNothingButTheStartUp()
    {
        app_.caught = 0;
        app_.failOpen = true;
        const int result = app_.run([] { throw std::runtime_error("construction"); });
        QCOMPARE(app_.caught, 2);
        QCOMPARE(result, 1); // no window: nothing to wait for
    }

    void aWindowWhoseOpenEventFailsIsStillShown()
    {
        app_.caught = 0;
        FailingOpenWindow window;
        window.dispatchOpen();
        QCOMPARE(app_.caught, 1);
        QVERIFY(window.isVisible());
    }

private:
    CountingApplication& app_;
};

int main(int argc, char** argv)
{
    CountingApplication app(argc, argv);
    StartUpTest test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "StartUpTest.moc"
