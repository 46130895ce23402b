#pragma once

#include "platform/Bundle.h"

#include <QApplication>
#include <QFont>
#include <QTest>

// Like QTEST_MAIN, with a pinned font so that text metrics are the same on
// every machine, and the build tree's bundle as the program's bundle.
#define ZR_TEST_MAIN(TestClass)                                              \
    int main(int argc, char** argv)                                          \
    {                                                                        \
        QApplication app(argc, argv);                                        \
        QFont font(QStringLiteral("DejaVu Sans"));                           \
        font.setPixelSize(13);                                               \
        QApplication::setFont(font);                                         \
        platform::Bundle::setContentsFolderForTesting(QStringLiteral(ZR_TEST_BUNDLE)); \
        TestClass test;                                                      \
        return QTest::qExec(&test, argc, argv);                              \
    }
