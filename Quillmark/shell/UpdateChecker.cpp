#include "Quillmark/shell/UpdateChecker.h"

#include "Quillmark/DebugLog.h"
#include "foundation/MessageFormat.h"
#include "platform/HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QXmlStreamReader>

#include <vector>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

namespace UpdateVersion {
namespace {

struct Part {
    bool number;
    QStringView text; // digits without leading zeros for numbers
};

std::vector<Part> parts(QStringView version)
{
    std::vector<Part> result;
    qsizetype i = 0;
    while (i < version.size()) {
        const QChar c = version[i];
        const bool digit = c >= u'0' && c <= u'9';
        if (!digit && !c.isLetter()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < version.size()) {
            const QChar d = version[end];
            const bool isDigit = d >= u'0' && d <= u'9';
            if (digit ? !isDigit : (isDigit || !d.isLetter()))
                break;
            ++end;
        }
        QStringView run = version.mid(i, end - i);
        if (digit) {
            while (run.size() > 1 && run.front() == u'0')
                run = run.mid(1);
        }
        result.push_back({ digit, run });
        i = end;
    }
    return result;
}

int sign(int value) { return (value > 0) - (value < 0); }

int compareNumbers(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return sign(a.compare(b));
}

bool isZero(const Part& part) { return part.number && part.text == u"0"; }

} // namespace

int compare(QStringView a, QStringView b)
{
    const std::vector<Part> left = parts(a);
    const std::vector<Part> right = parts(b);
    const size_t common = std::min(left.size(), right.size());
    for (size_t i = 0; i < common; ++i) {
        const Part& l = left[i];
        const Part& r = right[i];
        if (l.number != r.number)
            return l.number ? 1 : -1; // 1.0.1 is newer than 1.0b1
        const int order = l.number ? compareNumbers(l.text, r.text) : sign(l.text.compare(r.text, Qt::CaseInsensitive));
        if (order != 0)
            return order;
    }
    // The longer one's rest decides: zeros change nothing, a number makes it newer, a word
    // (a pre-release mark) older.
    const bool leftLonger = left.size() > right.size();
    const std::vector<Part>& longer = leftLonger ? left : right;
    for (size_t i = common; i < longer.size(); ++i) {
        if (isZero(longer[i]))
            continue;
        const int newer = longer[i].number ? 1 : -1;
        return leftLonger ? newer : -newer;
    }
    return 0;
}

} // namespace UpdateVersion

namespace {

// The kind of transport failure in the words of the application's HTTP layer, so that a failed
// check tells the user what every other network failure tells (Qt's own text is English and
// names the host).
HttpError::Kind transportFailure(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
        return HttpError::Kind::cannotConnect;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
    // The transfer time-out aborts the reply; the check's own aborts never get here.
    case QNetworkReply::OperationCanceledError:
        return HttpError::Kind::timedOut;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpError::Kind::secureConnectionFailed;
    case QNetworkReply::TooManyRedirectsError:
        return HttpError::Kind::tooManyRedirects;
    default:
        return HttpError::Kind::networkError;
    }
}

const QString sparkleNamespace = QStringLiteral("http://www.andymatuschak.org/xml-namespaces/sparkle");

QUrl httpsPage(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty() ? url : QUrl();
}

struct Item {
    QString shortVersion;
    QString version;
    QString title;
    QUrl page;
};

Item readItem(QXmlStreamReader& xml)
{
    Item item;
    while (xml.readNextStartElement()) {
        const bool sparkle = xml.namespaceUri() == sparkleNamespace;
        const QStringView name = xml.name();
        if (sparkle && name == u"shortVersionString") {
            item.shortVersion = xml.readElementText().trimmed();
        } else if (sparkle && name == u"version") {
            item.version = xml.readElementText().trimmed();
        } else if (xml.namespaceUri().isEmpty() && name == u"title") {
            item.title = xml.readElementText().trimmed();
        } else if (xml.namespaceUri().isEmpty() && name == u"link") {
            item.page = httpsPage(xml.readElementText());
        } else if (xml.namespaceUri().isEmpty() && name == u"enclosure") {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (item.shortVersion.isEmpty())
                item.shortVersion = attributes.value(sparkleNamespace, QStringLiteral("shortVersionString")).toString().trimmed();
            if (item.version.isEmpty())
                item.version = attributes.value(sparkleNamespace, QStringLiteral("version")).toString().trimmed();
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    return item;
}

} // namespace

UpdateFeedReading readUpdateFeed(const QByteArray& bytes)
{
    UpdateFeedReading reading;
    QXmlStreamReader xml(bytes);
    std::optional<UpdateFeedEntry> newest;
    QUrl channelPage;
    bool sawChannel = false;
    if (xml.readNextStartElement() && xml.name() == u"rss" && xml.namespaceUri().isEmpty()) {
        while (xml.readNextStartElement()) {
            if (xml.name() != u"channel") {
                xml.skipCurrentElement();
                continue;
            }
            sawChannel = true;
            while (xml.readNextStartElement()) {
                if (xml.namespaceUri().isEmpty() && xml.name() == u"link") {
                    channelPage = httpsPage(xml.readElementText());
                    continue;
                }
                if (!(xml.namespaceUri().isEmpty() && xml.name() == u"item")) {
                    xml.skipCurrentElement();
                    continue;
                }
                const Item item = readItem(xml);
                const QString shown = item.shortVersion.isEmpty() ? item.version : item.shortVersion;
                // An item without a version names no release (a news entry); it is passed over.
                if (shown.isEmpty())
                    continue;
                if (!newest || UpdateVersion::compare(shown, newest->version) > 0)
                    newest = UpdateFeedEntry { shown, item.version, item.title, item.page };
            }
        }
    } else if (!xml.hasError()) {
        reading.error = MessageFormat::localized("The update feed is not an appcast (an RSS feed of releases).");
        return reading;
    }
    if (xml.hasError()) {
        // The XML reader's reason is Qt's English text: the debug log gets it, the user the line.
        DebugLog::write(QStringLiteral("UPDATE CHECK"),
                        QStringLiteral("feed not valid XML at line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
        reading.error = MessageFormat::localizedFormat("The update feed is not valid XML (line %d).", int(xml.lineNumber()));
        return reading;
    }
    if (!sawChannel) {
        reading.error = MessageFormat::localized("The update feed is not an appcast (an RSS feed of releases).");
        return reading;
    }
    if (!newest) {
        reading.error = MessageFormat::localized("The update feed lists no release with a version.");
        return reading;
    }
    if (newest->page.isEmpty())
        newest->page = channelPage;
    reading.newest = newest;
    return reading;
}

UpdateChecker::UpdateChecker(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    // Never from https down to http; the final address is checked again when the reply ends.
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

UpdateChecker::~UpdateChecker()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

UpdateCheckResult UpdateChecker::evaluate(const QByteArray& feed, const QString& installedVersion)
{
    UpdateCheckResult result;
    result.installedVersion = installedVersion;
    UpdateFeedReading reading = readUpdateFeed(feed);
    if (!reading.newest) {
        result.error = reading.error;
        return result;
    }
    result.newest = reading.newest;
    result.outcome = UpdateVersion::compare(reading.newest->version, installedVersion) > 0 ? UpdateCheckResult::Outcome::updateAvailable
                                                                                          : UpdateCheckResult::Outcome::upToDate;
    return result;
}

bool UpdateChecker::start(const QUrl& feed, const QString& installedVersion)
{
    if (m_checking)
        return false;
    m_checking = true;
    m_tooLarge = false;
    m_installed = installedVersion;
    m_body.clear();
    const quint64 generation = ++m_generation;
    emit checkingChanged(true);

    if (!feed.isValid() || feed.scheme() != u"https" || feed.host().isEmpty()) {
        UpdateCheckResult refused;
        refused.installedVersion = installedVersion;
        refused.error = localizedFormat("The update feed must be an https address, not \"%@\".",
                                        feed.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
        // Reported from the event loop, as every other outcome, so callers see one order.
        QMetaObject::invokeMethod(
            this,
            [this, generation, refused] {
                if (m_checking && generation == m_generation)
                    finish(refused);
            },
            Qt::QueuedConnection);
        return true;
    }

    QNetworkRequest request(feed);
    request.setSslConfiguration(m_ssl);
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Accept", "application/rss+xml, application/xml, text/xml");
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quillmark/%1").arg(installedVersion));
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        if (!m_reply)
            return;
        m_body += m_reply->readAll();
        if (m_body.size() > maxFeedBytes) {
            m_tooLarge = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &UpdateChecker::replyFinished);
    return true;
}

void UpdateChecker::cancel()
{
    if (!m_checking)
        return;
    ++m_generation;
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_body.clear();
    m_checking = false;
    emit checkingChanged(false);
}

void UpdateChecker::replyFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->isOpen())
        m_body += reply->readAll();

    UpdateCheckResult failed;
    failed.installedVersion = m_installed;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_tooLarge || m_body.size() > maxFeedBytes) {
        failed.error = localizedFormat("The update feed is larger than %d MiB.", int(maxFeedBytes / (1024 * 1024)));
    } else if (reply->error() == QNetworkReply::InsecureRedirectError || reply->url().scheme() != u"https") {
        failed.error = localized("The update feed was redirected away from https.");
    } else if (reply->error() != QNetworkReply::NoError && status == 0) {
        const HttpError error(transportFailure(reply->error()), reply->errorString());
        DebugLog::write(QStringLiteral("UPDATE CHECK"), DebugLog::errorDescription(error));
        failed.error = localizedFormat("The update feed could not be loaded: %@", error.errorDescription());
    } else if (status < 200 || status > 299) {
        failed.error = localizedFormat("The update feed answered with HTTP status %d.", status);
    } else {
        finish(evaluate(m_body, m_installed));
        return;
    }
    finish(failed);
}

void UpdateChecker::finish(const UpdateCheckResult& result)
{
    m_body.clear();
    m_checking = false;
    emit checkingChanged(false);
    emit finished(result);
}
