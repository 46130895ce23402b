// An exception at start-up goes to the application's catch-all, as one from
// an event handler does, and the program goes on.
#include "platform/Application.h"
#include "platform/Bundle.h"
#include "platform/Control.h"
#include "platform/Translations.h"
#include "platform/Window.h"

#include <QWidget>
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

class PaintedControl final : public platform::Control {
public:
    using Control::Control;
    bool painted = false;

protected:
    void paint(platform::Graphics&) override { painted = true; }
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

    // The frame goes to the display once the window and each of its controls
    // have painted: a step run inside the window's own paint would come
    // before its controls', and delay the frame by its own length.
    void stepsAfterTheNextFrameWaitForTheWholeFrame()
    {
        platform::Window window;
        PaintedControl control(window, nullptr, QStringLiteral("Control"));
        control.setBounds(10, 10, 20, 20);
        bool ran = false;
        bool duringThePaint = true;
        bool controlPainted = false;
        window.afterNextFrame([&] {
            ran = true;
            duringThePaint = window.widget()->testAttribute(Qt::WA_WState_InPaintEvent);
            controlPainted = control.painted;
        });
        window.show();
        QTRY_VERIFY(ran);
        QVERIFY(!duringThePaint);
        QVERIFY(controlPainted);
    }

    // Qt's own texts follow the desktop's language, as the program's do: a
    // menu names the keys of its shortcuts as the German help does.
    void theKeysAreNamedInTheDesktopsLanguage()
    {
        QCOMPARE(QKeySequence(QStringLiteral("Ctrl+S")).toString(QKeySequence::NativeText), QStringLiteral("Strg+S"));
    }

private:
    CountingApplication& app_;
};

int main(int argc, char** argv)
{
    platform::Bundle::setContentsFolderForTesting(QStringLiteral(ZR_TEST_BUNDLE));
    platform::Translations::setDesktopLanguagesForTesting(QStringList{QStringLiteral("de")});
    CountingApplication app(argc, argv);
    StartUpTest test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "StartUpTest.moc"
