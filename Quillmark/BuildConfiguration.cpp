#include "Quillmark/BuildConfiguration.h"

// The values come from the build (Quillmark/CMakeLists.txt passes them to this file only).
#ifndef QM_WEBSITE_URL
#define QM_WEBSITE_URL ""
#endif
#ifndef QM_CRASH_REPORT_URL
#define QM_CRASH_REPORT_URL ""
#endif
#ifndef QM_CRASH_REPORT_KEY
#define QM_CRASH_REPORT_KEY ""
#endif
#ifndef QM_BUILD_NUMBER
#define QM_BUILD_NUMBER ""
#endif

#ifndef QM_MAKER_URL
#define QM_MAKER_URL ""
#endif
#ifndef QM_CONTACT_MAIL
#define QM_CONTACT_MAIL ""
#endif
#ifndef QM_UPDATE_FEED_URL
#define QM_UPDATE_FEED_URL ""
#endif

namespace BuildConfiguration {

QString websiteURL() { return QStringLiteral(QM_WEBSITE_URL); }
QUrl crashReportEndpoint() { return QUrl(QStringLiteral(QM_CRASH_REPORT_URL)); }
QByteArray crashReportKey() { return QByteArrayLiteral(QM_CRASH_REPORT_KEY); }
QString buildNumber() { return QStringLiteral(QM_BUILD_NUMBER); }
QString makerWebsiteURL() { return QStringLiteral(QM_MAKER_URL); }
QUrl contactMailURL()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QStringLiteral(QM_CONTACT_MAIL));
    url.setQuery(QStringLiteral("subject=Quillmark"));
    return url;
}
QString updateFeedURL() { return QStringLiteral(QM_UPDATE_FEED_URL); }

} // namespace BuildConfiguration
