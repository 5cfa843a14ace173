/*
 * Turns the property groups of an image into one map of plain values, and that map into a few text
 * lines. Both read functions end in metadataFrom, which cleans each group with sanitize and leaves
 * out what is then empty. The summary works only on such a finished map: each line has a helper
 * that gives an empty string when its data are missing or unusable, and empty lines are dropped.
 * All numbers for display go through zahl, so a number stored as text counts like a real one.
 * Nothing is kept between calls.
 */
#include "extraction/ImageMetadataReader.h"

#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "platform/ImageProperties.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ImageMetadataReader {

namespace {

// Decides for sanitize, zahl and the XMP tags what counts as a number. Bool is included, so zahl
// turns true into 1. A value held under another metatype, such as Short or Long, is not a number
// here and sanitize drops it.
bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// No groups give an empty map, which summary turns into an empty list.
QVariantMap metadataFrom(const std::optional<ImagePropertyGroups>& groups)
{
    QVariantMap result;
    if (!groups)
        return result;
    const std::pair<const char*, const QVariantMap*> dictionaries[] = {
        { "exif", &groups->exif }, { "gps", &groups->gps }, { "iptc", &groups->iptc },
        { "tiff", &groups->tiff }, { "jfif", &groups->jfif }, { "png", &groups->png },
    };
    for (const auto& [key, dictionary] : dictionaries) {
        if (dictionary->isEmpty())
            continue;
        const std::optional<QVariant> clean = sanitize(*dictionary);
        // Tested again after cleaning: a dictionary that held nothing but raw bytes is not empty
        // before sanitize but is afterwards, and must not leave an empty key behind.
        if (clean && !clean->toMap().isEmpty())
            result.insert(QString::fromLatin1(key), *clean);
    }
    // Width and height are stored together or not at all, as sizeLine needs both.
    if (groups->pixelWidth && groups->pixelHeight) {
        result.insert(QStringLiteral("pixelWidth"), *groups->pixelWidth);
        result.insert(QStringLiteral("pixelHeight"), *groups->pixelHeight);
    }
    QVariantMap xmp;
    for (const XmpTag& tag : groups->xmp) {
        if (tag.name.isEmpty() || !tag.value.isValid())
            continue;
        // Prefix "dc" and name "title" give "dc:title"; without a prefix the name stands alone. A
        // later tag with the same key replaces the earlier one.
        const QString key = tag.prefix.isEmpty() ? tag.name : tag.prefix + QLatin1Char(':') + tag.name;
        if (tag.value.typeId() == QMetaType::QVariantList) {
            QVariantList strings;
            // Only the strings of a list are kept, unlike in sanitize, which also keeps numbers
            // and nested values. A list without strings gets no key.
            for (const QVariant& element : tag.value.toList())
                if (element.typeId() == QMetaType::QString)
                    strings.append(element);
            if (!strings.isEmpty())
                xmp.insert(key, strings);
        } else if (tag.value.typeId() == QMetaType::QString || isNumber(tag.value)) {
            xmp.insert(key, tag.value);
        }
    }
    if (!xmp.isEmpty())
        result.insert(QStringLiteral("xmp"), xmp);
    return result;
}

// Does not convert: a number under the key gives an empty string, just like a missing key.
QString stringValue(const QVariantMap& map, const char* key)
{
    const QVariant v = map.value(QString::fromLatin1(key));
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

// Other white space, such as a line feed, stays. For text that is all blanks the first loop runs
// up to end, the second does nothing, and the result is empty.
QString trimSpacesAndTabs(const QString& s)
{
    qsizetype start = 0, end = s.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(s[start]))
        ++start;
    while (end > start && blank(s[end - 1]))
        --end;
    return s.mid(start, end - start);
}

// A whole number for display, or nothing when the value cannot be one (not finite, beyond 64 bits).
std::optional<qint64> wholeNumber(double v)
{
    // The limit lies just below 2^63 (about 9.22e18), because casting a double outside the range
    // of qint64 is undefined. The cast cuts towards zero: 2.9 becomes 2.
    if (!std::isfinite(v) || v >= 9.2e18 || v <= -9.2e18)
        return std::nullopt;
    return qint64(v);
}

// Rounds halves away from zero, so 2.5 becomes 3, where wholeNumber alone would give 2.
std::optional<qint64> rounded(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    return wholeNumber(std::round(v));
}

QString captureLine(const QVariantMap& exif, const QVariantMap& tiff)
{
    QVariant date;
    // The first key present decides. If its value is empty or not a string there is no line, and
    // the later keys are not tried.
    if (exif.contains(QStringLiteral("DateTimeOriginal")))
        date = exif.value(QStringLiteral("DateTimeOriginal"));
    else if (exif.contains(QStringLiteral("DateTimeDigitized")))
        date = exif.value(QStringLiteral("DateTimeDigitized"));
    else if (tiff.contains(QStringLiteral("DateTime")))
        date = tiff.value(QStringLiteral("DateTime"));
    if (date.typeId() != QMetaType::QString)
        return QString();
    const QString text = date.toString();
    if (text.isEmpty())
        return QString();
    const QStringList chars = Unicode::graphemes(text);
    // Turns the colons of the date into hyphens: "2023:07:14 10:30:00" becomes "2023-07-14
    // 10:30:00". Only the colon at index 4 is tested; index 7 is replaced whatever it holds. More
    // than nine characters guarantee that the indexes used here exist. Any other text is shown
    // unchanged.
    if (chars.size() > 9 && chars[4] == QLatin1String(":")) {
        return QStringLiteral("Captured: ") + chars.mid(0, 4).join(QString()) + QLatin1Char('-') + chars.mid(5, 2).join(QString())
            + QLatin1Char('-') + chars.mid(8).join(QString());
    }
    return QStringLiteral("Captured: ") + text;
}

QString cameraLine(const QVariantMap& tiff)
{
    const QString make = trimSpacesAndTabs(stringValue(tiff, "Make"));
    const QString model = trimSpacesAndTabs(stringValue(tiff, "Model"));
    if (make.isEmpty() && model.isEmpty())
        return QString();
    QString camera;
    // Avoids naming the maker twice: "Acme" and "ACME X100" give "ACME X100", while "Acme" and
    // "X100" give "Acme X100". An empty make is a prefix of any model, so the model then stands
    // alone.
    if (Unicode::lowercased(model).startsWith(Unicode::lowercased(make)))
        camera = model;
    else if (model.isEmpty())
        camera = make;
    else
        camera = make + QLatin1Char(' ') + model;
    return QStringLiteral("Camera: ") + camera;
}

QString exposureLine(const QVariantMap& exif)
{
    QStringList parts;
    if (const auto f = zahl(exif.value(QStringLiteral("FNumber"))); f && std::isfinite(*f))
        parts.append(MessageFormat::fmt(u"f/%.1f", *f));
    if (const auto t = zahl(exif.value(QStringLiteral("ExposureTime"))); t && std::isfinite(*t)) {
        if (*t >= 1) {
            // Below one second the time is shown as a fraction: 0.008 gives 1 / 0.008 = 125, so
            // "1/125 s". Zero makes the quotient infinite, which rounded refuses, and negative
            // times fail the test for *t > 0.
            parts.append(MessageFormat::fmt(u"%.0f s", *t));
        } else if (const auto denominator = rounded(1.0 / *t); denominator && *t > 0) {
            parts.append(QStringLiteral("1/") + QString::number(*denominator) + QStringLiteral(" s"));
        }
    }
    const QVariant iso = exif.value(QStringLiteral("ISOSpeedRatings"));
    // The sensitivity is read from a list only, and only its first element counts; a plain number
    // gives no ISO part.
    if (iso.typeId() == QMetaType::QVariantList && !iso.toList().isEmpty()) {
        if (const auto n = zahl(iso.toList().first()); n)
            if (const auto whole = wholeNumber(*n))
                parts.append(QStringLiteral("ISO ") + QString::number(*whole));
    }
    // The 35 mm equivalent wins; the other focal length is used only when the first is missing or
    // not a number. The text does not tell which of the two it shows.
    std::optional<double> focal = zahl(exif.value(QStringLiteral("FocalLenIn35mmFilm")));
    if (!focal)
        focal = zahl(exif.value(QStringLiteral("FocalLength")));
    if (focal)
        if (const auto mm = rounded(*focal))
            parts.append(QString::number(*mm) + QStringLiteral(" mm"));
    if (parts.isEmpty())
        return QString();
    return QStringLiteral("Exposure: ") + parts.join(QStringLiteral(", "));
}

QString flashLine(const QVariantMap& exif)
{
    const auto flash = zahl(exif.value(QStringLiteral("Flash")));
    if (!flash)
        return QString();
    const auto whole = wholeNumber(*flash);
    if (!whole)
        return QString();
    // Only the lowest bit is looked at: 9 (binary 1001) gives "fired", 16 (binary 10000) "did not
    // fire".
    return QStringLiteral("Flash: ") + ((*whole & 1) ? QStringLiteral("fired") : QStringLiteral("did not fire"));
}

QString gpsLine(const QVariantMap& gps)
{
    auto latitude = zahl(gps.value(QStringLiteral("Latitude")));
    auto longitude = zahl(gps.value(QStringLiteral("Longitude")));
    if (!latitude || !longitude || !std::isfinite(*latitude) || !std::isfinite(*longitude))
        return QString();
    // The sign comes from the reference letter: 33.5 with "S" becomes -33.5. A missing or
    // different reference leaves the value as it is.
    if (stringValue(gps, "LatitudeRef") == QLatin1String("S"))
        *latitude = -*latitude;
    if (stringValue(gps, "LongitudeRef") == QLatin1String("W"))
        *longitude = -*longitude;
    QString line = MessageFormat::fmt(u"GPS: %.5f, %.5f", *latitude, *longitude);
    if (auto altitude = zahl(gps.value(QStringLiteral("Altitude"))); altitude && std::isfinite(*altitude)) {
        // Reference 1 means below sea level.
        const auto reference = zahl(gps.value(QStringLiteral("AltitudeRef")));
        // The test for a positive altitude keeps a value that already carries its sign from being
        // turned round: with reference 1, 12 becomes -12 and -12 stays -12.
        if (reference && *reference == 1 && *altitude > 0)
            *altitude = -*altitude;
        line += MessageFormat::fmt(u", altitude %.0f m", *altitude);
    }
    return line;
}

// Takes the whole map, not one group, because metadataFrom puts the pixel size at the top level.
QString sizeLine(const QVariantMap& metadata)
{
    const auto width = zahl(metadata.value(QStringLiteral("pixelWidth")));
    const auto height = zahl(metadata.value(QStringLiteral("pixelHeight")));
    if (!width || !height)
        return QString();
    const auto w = wholeNumber(*width), h = wholeNumber(*height);
    if (!w || !h)
        return QString();
    return QStringLiteral("Size: ") + QString::number(*w) + QStringLiteral(" × ") + QString::number(*h) + QStringLiteral(" px");
}

} // namespace

// Works down through maps and lists and leaves out elements it cannot keep, so a cleaned list may
// be shorter and its later elements move up. A container that loses everything is returned empty,
// not as nothing; metadataFrom checks for that at the top level only.
std::optional<QVariant> sanitize(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        QVariantMap clean;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (const auto v = sanitize(it.value()))
                clean.insert(it.key(), *v);
        return QVariant(clean);
    }
    case QMetaType::QVariantList: {
        QVariantList clean;
        for (const QVariant& element : value.toList())
            if (const auto v = sanitize(element))
                clean.append(*v);
        return QVariant(clean);
    }
    case QMetaType::QString:
        return value;
    default:
        if (isNumber(value))
            return value;
        return std::nullopt;
    }
}

// The result need not be finite: from_chars also reads "inf" and "nan". Callers therefore test
// with std::isfinite or go through wholeNumber or rounded before they print.
std::optional<double> zahl(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (isNumber(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString) {
        // The whole text must be a decimal literal: no white space, no group separators.
        QByteArray text = value.toString().toUtf8();
        // std::from_chars does not accept a leading plus, so one is removed: "+2.8" is read as
        // 2.8, "++2.8" gives nothing.
        if (text.startsWith('+'))
            text.remove(0, 1);
        if (text.isEmpty() || text.startsWith('+'))
            return std::nullopt;
        double v = 0;
        const auto result = std::from_chars(text.constData(), text.constData() + text.size(), v);
        // The pointer must have reached the end: "2.8 mm" parses as 2.8 but stops at the blank and
        // gives nothing. A number too large for a double fails through ec.
        if (result.ec == std::errc() && result.ptr == text.constData() + text.size())
            return v;
    }
    return std::nullopt;
}

QVariantMap read(const QByteArray& data)
{
    return metadataFrom(ImageProperties::read(data));
}

QVariantMap readFile(const QString& path)
{
    return metadataFrom(ImageProperties::readFile(path));
}

QStringList summary(const QVariantMap& metadata)
{
    // A missing group becomes an empty map, so the helpers need no check of their own.
    const QVariantMap exif = metadata.value(QStringLiteral("exif")).toMap();
    const QVariantMap tiff = metadata.value(QStringLiteral("tiff")).toMap();
    const QVariantMap gps = metadata.value(QStringLiteral("gps")).toMap();
    QStringList lines;
    // The order of this list is the order of the output.
    for (const QString& line : { captureLine(exif, tiff), cameraLine(tiff),
                                 stringValue(exif, "LensModel").isEmpty() ? QString() : QStringLiteral("Lens: ") + stringValue(exif, "LensModel"),
                                 exposureLine(exif), flashLine(exif), gpsLine(gps), sizeLine(metadata),
                                 stringValue(tiff, "Software").isEmpty() ? QString() : QStringLiteral("Software: ") + stringValue(tiff, "Software") })
        if (!line.isEmpty())
            lines.append(line);
    return lines;
}

} // namespace ImageMetadataReader
