#pragma once

#include <QString>

// Every web page the program opens. Nothing else is ever handed to the
// browser: each caller names one of these.
namespace WebAddresses {

// The maker's site, shown without its scheme as the About window's link.
inline const QString SiteHost = QStringLiteral("www.vemorasoftware.com");
inline const QString Site = QStringLiteral("https://") + SiteHost;
inline const QString ProductPage = Site + QStringLiteral("/apps/products-timer/index.html");
// What the made-with badge stands for.
inline const QString BadgePage = QStringLiteral("https://www.qt.io/");
// The paid edition's page.
inline const QString PaidEditionStorePage = Site + QStringLiteral("/apps/products-kairex/index.html");

} // namespace WebAddresses
