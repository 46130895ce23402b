// Prints the text of a key (argument 1, French default argument 2) in the
// user's language, as the program looks it up from the desktop's settings:
// TranslationsTest runs it with the language variables of each case.
#include "platform/Bundle.h"
#include "platform/System.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    platform::Bundle::setContentsFolderForTesting(QStringLiteral(ZR_TEST_BUNDLE));
    const QString text = platform::localizedText(QString::fromUtf8(argv[1]), QString::fromUtf8(argv[2]), QString());
    std::fputs(text.toUtf8().constData(), stdout);
    return 0;
}
