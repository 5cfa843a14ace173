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

namespace BuildConfiguration {

QString websiteURL() { return QStringLiteral(QM_WEBSITE_URL); }
QUrl crashReportEndpoint() { return QUrl(QStringLiteral(QM_CRASH_REPORT_URL)); }
QByteArray crashReportKey() { return QByteArrayLiteral(QM_CRASH_REPORT_KEY); }
QString buildNumber() { return QStringLiteral(QM_BUILD_NUMBER); }

} // namespace BuildConfiguration
