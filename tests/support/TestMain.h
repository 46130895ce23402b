#pragma once

#include "platform/Bundle.h"
#include "platform/Color.h"
#include "platform/GivenSessionBus.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QFont>
#include <QTest>

namespace QTest {
template <>
inline char* toString(const platform::Color& c)
{
    return qstrdup(QStringLiteral("RGB(%1, %2, %3) alpha %4").arg(c.red).arg(c.green).arg(c.blue).arg(c.alpha).toUtf8());
}
} // namespace QTest

// Like QTEST_MAIN, with a pinned font so that text metrics are the same on
// every machine, the build tree's bundle as the program's bundle, and a
// French desktop whatever the machine's language. As in the program, no
// session bus is started where none is given (on a display, Qt asks for one).
#define ZR_TEST_MAIN(TestClass)                                              \
    int main(int argc, char** argv)                                          \
    {                                                                        \
        platform::keepToGivenSessionBus();                                   \
        QApplication app(argc, argv);                                        \
        QFont font(QStringLiteral("DejaVu Sans"));                           \
        font.setPixelSize(13);                                               \
        QApplication::setFont(font);                                         \
        platform::Bundle::setContentsFolderForTesting(QStringLiteral(ZR_TEST_BUNDLE)); \
        platform::Translations::setDesktopLanguagesForTesting(QStringList{QStringLiteral("fr")}); \
        TestClass test;                                                      \
        return QTest::qExec(&test, argc, argv);                              \
    }
