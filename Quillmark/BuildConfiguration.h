#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Values the build configuration decides (CMake cache variables), never the source: the product's
// web address, the diagnostics endpoint and its upload key, the build number.
namespace BuildConfiguration {

// QUILLMARK_WEBSITE_URL.
QString websiteURL();
// QUILLMARK_CRASH_REPORT_URL; empty when the build has none (reports then stay queued).
QUrl crashReportEndpoint();
// QUILLMARK_CRASH_REPORT_KEY.
QByteArray crashReportKey();
// QUILLMARK_BUILD_NUMBER; empty when the build has none.
QString buildNumber();
// QUILLMARK_MAKER_URL: the maker's web site.
QString makerWebsiteURL();
// QUILLMARK_CONTACT_MAIL: the maker's contact mailbox, as a "mailto:" address with the subject "Quillmark".
QUrl contactMailURL();
// QUILLMARK_UPDATE_FEED_URL: the https address of the update feed; empty when the build has none.
QString updateFeedURL();

} // namespace BuildConfiguration
