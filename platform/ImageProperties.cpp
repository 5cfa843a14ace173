/*
 * Gathers the metadata of an encoded image into one ImagePropertyGroups. read() first needs a
 * pixel size from ImageSource, then lets Exiv2 parse the bytes and hands its EXIF, IPTC and XMP
 * containers to one reader each. Two small parsers then walk the same bytes for JFIF and PNG
 * fields. The readers share nothing but the groups object they fill. Small converters turn Exiv2
 * values into QVariant, and for the TIFF, EXIF and GPS groups an invalid QVariant means that the
 * tag is left out. initializeExiv2() has to run before the first Exiv2 parse.
 */
#include "platform/ImageProperties.h"

#include "platform/ImageSource.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <mutex>

// Exiv2 0.27 still hands out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace {

// Runs its setup once per process. A thread that arrives while another is still inside call_once
// waits for it to finish, so nobody parses with a half-initialised XMP toolkit. The mutex is
// static because Exiv2 keeps the pointer and uses it in later parses.
void initializeExiv2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        static std::mutex xmpMutex;
        // Namespaces found in files are registered while parsing: serialize that between threads.
        Exiv2::XmpParser::initialize(
            [](void* data, bool lock) {
                // The lambda captures nothing, so that it converts to the plain function pointer
                // Exiv2 takes; the mutex therefore arrives through the data pointer.
                auto* m = static_cast<std::mutex*>(data);
                lock ? m->lock() : m->unlock();
            },
            &xmpMutex);
#ifdef EXV_ENABLE_BMFF
        // Exiv2 0.27 opens ISO base media files such as HEIF and AVIF only after this call, and
        // only when it was built with the support.
        Exiv2::enableBMFF(true);
#endif
    });
}

// Gives element i as a double, or nothing when it has no finite value. Callers must check the
// result: a denominator of 0 is a legal way for a file to say "unknown".
std::optional<double> rationalValue(const Exiv2::Value& value, long i)
{
    const Exiv2::TypeId type = value.typeId();
    if (type == Exiv2::unsignedRational || type == Exiv2::signedRational) {
        const Exiv2::Rational r = value.toRational(i);
        if (r.second == 0)
            return std::nullopt;
        // Both parts become double before the division: 28/10 gives 2.8, where integer division
        // would give 2.
        return double(r.first) / double(r.second);
    }
    const double f = value.toFloat(i);
    if (!std::isfinite(f))
        return std::nullopt;
    return f;
}

// Fractions and floating-point types become double, everything else a qint64. An invalid QVariant
// stands for "no usable number" and is what callers test with isValid().
QVariant numberAt(const Exiv2::Value& value, long i)
{
    switch (value.typeId()) {
    case Exiv2::unsignedRational:
    case Exiv2::signedRational:
    case Exiv2::tiffFloat:
    case Exiv2::tiffDouble: {
        const auto v = rationalValue(value, i);
        return v ? QVariant(*v) : QVariant();
    }
    default:
        return QVariant(qint64(value.toLong(i)));
    }
}

QString asciiText(const Exiv2::Value& value)
{
    // ASCII tags usually count their terminating NUL, and some are padded with several. A value of
    // nothing but NULs ends as an empty string, which is still a valid QVariant and so is stored.
    std::string s = value.toString();
    while (!s.empty() && s.back() == '\0')
        s.pop_back();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The buffer starts uninitialised and is sized by value.size(), so copy() must fill exactly that
// many bytes. Byte order has no meaning for single-byte data; multi-byte numbers go through
// numberAt() instead.
QByteArray rawBytes(const Exiv2::Value& value)
{
    QByteArray bytes(value.size(), Qt::Uninitialized);
    if (!bytes.isEmpty())
        value.copy(reinterpret_cast<Exiv2::byte*>(bytes.data()), Exiv2::invalidByteOrder);
    return bytes;
}

// The usual value of a tag: text, a number, or a list of numbers when it holds several.
QVariant plainValue(const Exiv2::Value& value, bool forceList = false)
{
    switch (value.typeId()) {
    case Exiv2::asciiString:
    case Exiv2::string:
    case Exiv2::xmpText:
        return asciiText(value);
    case Exiv2::comment:
        return QString::fromStdString(static_cast<const Exiv2::CommentValue&>(value).comment());
    case Exiv2::undefined:
        return rawBytes(value);
    default:
        break;
    }
    const long count = value.count();
    if (count <= 0)
        return QVariant();
    // forceList keeps the type of a tag stable for readers: a single ISO value of 100 becomes
    // [100] instead of 100.
    if (count == 1 && !forceList)
        return numberAt(value, 0);
    QVariantList list;
    for (long i = 0; i < count; ++i) {
        const QVariant v = numberAt(value, i);
        // Unusable elements are dropped, so the list can be shorter than count: 24/1, 70/1, 0/0,
        // 0/0 gives [24, 70].
        if (v.isValid())
            list.append(v);
    }
    return list;
}

// "0232" -> [2, 3, 2], as version tags are usually shown.
QVariant versionList(const Exiv2::Value& value)
{
    const QByteArray bytes = rawBytes(value);
    // Anything but four bytes does not follow the version layout and is passed on as raw bytes, so
    // the result is not always a list.
    if (bytes.size() != 4)
        return bytes;
    QVariantList list;
    // The first two digits form one number, the last two stand alone: '0','2','3','2' gives 0 * 10
    // + 2 = 2, then 3 and 2.
    list.append((bytes[0] - '0') * 10 + (bytes[1] - '0'));
    list.append(bytes[2] - '0');
    list.append(bytes[3] - '0');
    return list;
}

// Goes through uchar so that byte 0xFF becomes 255; a plain char may be signed and would give -1.
QVariant byteList(const Exiv2::Value& value)
{
    QVariantList list;
    for (char c : rawBytes(value))
        list.append(int(uchar(c)));
    return list;
}

// Maps Exiv2's tag names to the keys stored in groups.exif, listing only those that differ. The
// renaming happens on insertion, after exifValue() has seen the Exiv2 name, so comparisons there
// must use Exiv2's spelling.
const QHash<QString, QString>& exifRenames()
{
    static const QHash<QString, QString> names {
        { "SubSecTime", "SubsecTime" },
        { "SubSecTimeOriginal", "SubsecTimeOriginal" },
        { "SubSecTimeDigitized", "SubsecTimeDigitized" },
        { "FlashpixVersion", "FlashPixVersion" },
        { "FocalLengthIn35mmFilm", "FocalLenIn35mmFilm" },
        { "SubjectDistanceRange", "SubjectDistRange" },
    };
    return names;
}

// The tags of the "Image" group that are let through to groups.tiff. A tag not named here is
// skipped by readExif(), so a new one has to be added in Exiv2's spelling.
const QSet<QString>& tiffNames()
{
    static const QSet<QString> names { "Compression", "PhotometricInterpretation", "DocumentName", "ImageDescription",
                                       "Make", "Model", "Orientation", "XResolution", "YResolution", "ResolutionUnit",
                                       "Software", "TransferFunction", "DateTime", "Artist", "HostComputer", "Copyright",
                                       "WhitePoint", "PrimaryChromaticities", "TileWidth", "TileLength" };
    return names;
}

// A comment tag: an 8-byte character-code prefix ("ASCII", "UNICODE", "JIS" or zeros), then text.
QString commentText(const Exiv2::Value& value)
{
    // Exiv2 has already split off the character code in a CommentValue. The dynamic type is asked,
    // so this holds whatever typeId() reports; other value types are decoded by hand below.
    if (const auto* comment = dynamic_cast<const Exiv2::CommentValue*>(&value))
        return QString::fromStdString(comment->comment());
    const QByteArray bytes = rawBytes(value);
    const QByteArray code = bytes.left(8);
    // With fewer than 8 bytes mid() returns an empty array, so the result is an empty string.
    QByteArray body = bytes.mid(8);
    QString text;
    if (code.startsWith("UNICODE")) {
        // UTF-16 in either byte order: the order with more zero high bytes is the right one.
        int zerosFirst = 0, zerosSecond = 0;
        // "Hi" stored as 00 48 00 69 counts 2 zeros in first place and 0 in second, so the first
        // byte is the high one; 48 00 69 00 gives the reverse. A tie, as with text that has no
        // zero bytes, is read as big-endian. The loop bound ignores an odd last byte.
        for (qsizetype i = 0; i + 1 < body.size(); i += 2) {
            zerosFirst += body[i] == 0;
            zerosSecond += body[i + 1] == 0;
        }
        QList<char16_t> units;
        for (qsizetype i = 0; i + 1 < body.size(); i += 2) {
            const uchar a = uchar(body[i]), b = uchar(body[i + 1]);
            units.append(zerosFirst >= zerosSecond ? char16_t((a << 8) | b) : char16_t((b << 8) | a));
        }
        text = QString::fromUtf16(units.constData(), units.size());
    } else {
        text = QString::fromUtf8(body);
    }
    // Strips the NULs and spaces that fill up a fixed-size comment field, in any mixture. A field
    // of padding alone becomes empty.
    while (!text.isEmpty() && (text.back() == QChar(0) || text.back() == QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Picks the conversion for a "Photo" tag by its Exiv2 name; whatever needs no special shape falls
// through to plainValue().
QVariant exifValue(const QString& name, const Exiv2::Value& value)
{
    if (name == QLatin1String("UserComment"))
        return commentText(value);
    if (name == QLatin1String("ExifVersion") || name == QLatin1String("FlashpixVersion"))
        return versionList(value);
    if (value.typeId() == Exiv2::undefined
        && (name == QLatin1String("ComponentsConfiguration") || name == QLatin1String("SceneType")
            || name == QLatin1String("FileSource"))) {
        const QVariant list = byteList(value);
        // SceneType and FileSource hold one byte and are given as a plain number, so [1] becomes
        // 1. ComponentsConfiguration stays a list even with one element.
        if (name != QLatin1String("ComponentsConfiguration") && list.toList().size() == 1)
            return list.toList().first();
        return list;
    }
    // These three are lists by nature, so they stay lists when a file stores a single element.
    return plainValue(value, name == QLatin1String("ISOSpeedRatings") || name == QLatin1String("SubjectArea")
                                 || name == QLatin1String("LensSpecification"));
}

// Adds up degrees, minutes and seconds, each worth a sixtieth of the one before: 48, 51, 30 gives
// 48 + 51/60 + 30/3600 = 48.8583. One or two components work as well. One unusable component voids
// the whole value, since a partial sum would be a wrong position. The result carries no
// hemisphere; that stays in the separate reference tag.
std::optional<double> degrees(const Exiv2::Value& value)
{
    if (value.count() < 1)
        return std::nullopt;
    double result = 0;
    double unit = 1;
    for (long i = 0; i < std::min(3L, value.count()); ++i) {
        const auto v = rationalValue(value, i);
        if (!v)
            return std::nullopt;
        result += *v / unit;
        unit *= 60;
    }
    return result;
}

// Expects the name as gpsName() returns it, so "Latitude" and not "GPSLatitude".
QVariant gpsValue(const QString& name, const Exiv2::Value& value)
{
    if (name == QLatin1String("Latitude") || name == QLatin1String("Longitude") || name == QLatin1String("DestLatitude")
        || name == QLatin1String("DestLongitude")) {
        const auto d = degrees(value);
        return d ? QVariant(*d) : QVariant();
    }
    if (name == QLatin1String("TimeStamp")) {
        if (value.count() < 3)
            return QVariant();
        const auto h = rationalValue(value, 0), m = rationalValue(value, 1), s = rationalValue(value, 2);
        if (!h || !m || !s)
            return QVariant();
        // Hours 7, minutes 5 and seconds 9.5 give "07:05:09.50". The seconds are padded to five
        // characters: two digits, the point and two decimals. The C locale keeps the decimal
        // separator a point whatever the user's language.
        const double seconds = std::floor(*s * 100 + 0.5) / 100;
        QString text = QStringLiteral("%1:%2:%3")
                           .arg(int(*h), 2, 10, QLatin1Char('0'))
                           .arg(int(*m), 2, 10, QLatin1Char('0'))
                           .arg(QLocale::c().toString(seconds, 'f', 2).rightJustified(5, QLatin1Char('0')));
        return text;
    }
    if (name == QLatin1String("GPSVersion"))
        return plainValue(value, true);
    if (value.typeId() == Exiv2::undefined || value.typeId() == Exiv2::comment) {
        // Processing method and area information carry a character-code prefix like comments.
        return commentText(value);
    }
    return plainValue(value);
}

// Turns an Exiv2 GPS tag name into the stored key. The two full names are tested first because
// their keys are not what removing the "GPS" prefix would give.
QString gpsName(const std::string& tag)
{
    QString name = QString::fromStdString(tag);
    if (name == QLatin1String("GPSVersionID"))
        return QStringLiteral("GPSVersion");
    if (name == QLatin1String("GPSDifferential"))
        return QStringLiteral("Differental");
    if (name.startsWith(QLatin1String("GPS")))
        name.remove(0, 3);
    return name;
}

// Sorts the tags by Exiv2 group: "Image" goes to tiff, "Photo" to exif, "GPSInfo" to gps. Other
// groups, such as thumbnail and maker-note data, are ignored. A tag that occurs twice keeps its
// last usable value, because insert() replaces.
void readExif(const Exiv2::ExifData& exif, ImagePropertyGroups& groups)
{
    for (const Exiv2::Exifdatum& datum : exif) {
        const std::string group = datum.groupName();
        const QString tag = QString::fromStdString(datum.tagName());
        const Exiv2::Value& value = datum.value();
        if (tag.startsWith(QLatin1String("0x")))
            continue; // a tag Exiv2 does not know by name
        if (group == "Image") {
            if (!tiffNames().contains(tag))
                continue;
            const QVariant v = plainValue(value);
            if (v.isValid())
                groups.tiff.insert(tag, v);
        } else if (group == "Photo") {
            // This is the file offset of another tag directory and means nothing outside the file.
            if (tag == QLatin1String("InteroperabilityTag"))
                continue;
            const QVariant v = exifValue(tag, value);
            if (v.isValid())
                groups.exif.insert(exifRenames().value(tag, tag), v);
        } else if (group == "GPSInfo") {
            const QString name = gpsName(datum.tagName());
            const QVariant v = gpsValue(name, value);
            if (v.isValid())
                groups.gps.insert(name, v);
        }
    }
}

// Serves as both translation and filter: Exiv2's dataset name on the left, the stored key on the
// right. A dataset without an entry looks up as an empty string, which makes readIptc() skip it.
const QHash<QString, QString>& iptcNames()
{
    static const QHash<QString, QString> names {
        { "ObjectName", "ObjectName" }, { "EditStatus", "EditStatus" }, { "Urgency", "Urgency" },
        { "Category", "Category" }, { "SuppCategory", "SupplementalCategory" }, { "Keywords", "Keywords" },
        { "LocationCode", "ContentLocationCode" }, { "LocationName", "ContentLocationName" },
        { "ReleaseDate", "ReleaseDate" }, { "ReleaseTime", "ReleaseTime" }, { "ExpirationDate", "ExpirationDate" },
        { "ExpirationTime", "ExpirationTime" }, { "SpecialInstructions", "SpecialInstructions" },
        { "ReferenceDate", "ReferenceDate" }, { "DateCreated", "DateCreated" }, { "TimeCreated", "TimeCreated" },
        { "DigitizationDate", "DigitalCreationDate" }, { "DigitizationTime", "DigitalCreationTime" },
        { "Program", "OriginatingProgram" }, { "ProgramVersion", "ProgramVersion" },
        { "ObjectCycle", "ObjectCycle" }, { "Byline", "Byline" }, { "BylineTitle", "BylineTitle" },
        { "City", "City" }, { "SubLocation", "SubLocation" }, { "ProvinceState", "Province/State" },
        { "CountryCode", "Country/PrimaryLocationCode" }, { "CountryName", "Country/PrimaryLocationName" },
        { "TransmissionReference", "OriginalTransmissionReference" }, { "Headline", "Headline" },
        { "Credit", "Credit" }, { "Source", "Source" }, { "Copyright", "CopyrightNotice" },
        { "Contact", "Contact" }, { "Caption", "Caption/Abstract" }, { "Writer", "Writer/Editor" },
        { "ImageType", "ImageType" }, { "ImageOrientation", "ImageOrientation" },
        { "Language", "LanguageIdentifier" },
    };
    return names;
}

void readIptc(const Exiv2::IptcData& iptc, ImagePropertyGroups& groups)
{
    // Datasets that may be repeated. These are the stored keys, after iptcNames(), so
    // "SupplementalCategory" and not "SuppCategory".
    static const QSet<QString> lists { "Keywords", "SupplementalCategory", "Byline", "Contact", "ContentLocationCode",
                                       "ContentLocationName" };
    for (const Exiv2::Iptcdatum& datum : iptc) {
        if (datum.groupName() != "Application2")
            continue;
        const QString name = iptcNames().value(QString::fromStdString(datum.tagName()));
        if (name.isEmpty())
            continue;
        const QString text = asciiText(datum.value());
        if (lists.contains(name)) {
            // A missing key yields an empty list, so the first entry needs no special case and a
            // single keyword is stored as a list too. Entries keep their order in the file.
            QVariantList list = groups.iptc.value(name).toList();
            list.append(text);
            groups.iptc.insert(name, list);
        } else if (!groups.iptc.contains(name)) {
            // For a dataset stored as single text the first occurrence wins, unlike in readExif().
            groups.iptc.insert(name, text);
        }
    }
}

// Appends one XmpTag per top-level property, in Exiv2's order. Arrays and language alternatives
// become lists of strings, simple values a string.
void readXmp(const Exiv2::XmpData& xmp, ImagePropertyGroups& groups)
{
    for (const Exiv2::Xmpdatum& datum : xmp) {
        const QString name = QString::fromStdString(datum.tagName());
        // Exiv2 flattens nested properties into paths ("History[1]/stEvt:action"); only the
        // top-level ones are tags of their own.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('[')))
            continue;
        XmpTag tag;
        tag.prefix = QString::fromStdString(datum.groupName());
        tag.name = name;
        const Exiv2::Value& value = datum.value();
        switch (value.typeId()) {
        case Exiv2::langAlt: {
            // Only the texts are kept; the language codes, which are the keys of value_, are
            // dropped.
            QVariantList list;
            for (const auto& entry : static_cast<const Exiv2::LangAltValue&>(value).value_)
                list.append(QString::fromStdString(entry.second));
            tag.value = list;
            break;
        }
        case Exiv2::xmpBag:
        case Exiv2::xmpSeq:
        case Exiv2::xmpAlt: {
            QVariantList list;
            for (long i = 0; i < value.count(); ++i)
                list.append(QString::fromStdString(value.toString(i)));
            tag.value = list;
            break;
        }
        default: {
            // A structure has no text of its own, and its members arrive as separate "/" paths
            // that were skipped above. The empty map tells it apart from a property with an empty
            // string.
            const auto* xmpValue = dynamic_cast<const Exiv2::XmpValue*>(&value);
            if (xmpValue && xmpValue->xmpStruct() == Exiv2::XmpValue::xsStruct)
                tag.value = QVariantMap();
            else
                tag.value = QString::fromStdString(value.toString());
            break;
        }
        }
        groups.xmp.append(tag);
    }
}

// JFIF header and the kind of frame of a JPEG.
void readJfif(const QByteArray& data, ImagePropertyGroups& groups)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    // Anything that does not start with the JPEG marker FF D8 leaves groups.jfif untouched, so
    // this may be called for every format.
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return;
    QVariantMap jfif;
    bool progressive = false;
    bool frameSeen = false;
    qsizetype pos = 2;
    // Walks the segments until the first frame header, which settles the progressive flag. The
    // four bytes checked are the marker and the length field.
    while (pos + 4 <= n && !frameSeen) {
        if (p[pos] != 0xFF)
            break;
        const uchar marker = p[pos + 1];
        // Any number of FF fill bytes may precede a marker; stepping one byte at a time finds the
        // last of them.
        if (marker == 0xFF) {
            ++pos;
            continue;
        }
        // The length is big-endian and counts its own two bytes but not the marker. 00 10 means
        // 16: 14 bytes of payload, and the next segment 18 bytes further on. A value below 2 would
        // make the payload size negative.
        const qsizetype length = (qsizetype(p[pos + 2]) << 8) | p[pos + 3];
        if (length < 2 || pos + 2 + length > n)
            break;
        const uchar* segment = p + pos + 4;
        const qsizetype size = length - 2;
        if (marker == 0xE0 && size >= 14 && std::memcmp(segment, "JFIF\0", 5) == 0) {
            // The minor version is split into its decimal digits: bytes 01 02, version 1.02, give
            // [1, 0, 2].
            jfif.insert(QStringLiteral("JFIFVersion"), QVariantList { int(segment[5]), segment[6] / 10, segment[6] % 10 });
            jfif.insert(QStringLiteral("DensityUnit"), int(segment[7]));
            jfif.insert(QStringLiteral("XDensity"), (int(segment[8]) << 8) | segment[9]);
            jfif.insert(QStringLiteral("YDensity"), (int(segment[10]) << 8) | segment[11]);
        } else if ((marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // C0 to CF are frame headers except C4, C8 and CC, which lie in the same range but
            // carry other data. Of the frames, C2, C6, CA and CE are the progressive ones.
            progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            frameSeen = true;
        } else if (marker == 0xDA) {
            // Compressed scan data follows, which cannot be stepped over by a length field.
            break;
        }
        pos += 2 + length;
    }
    if (!jfif.isEmpty()) {
        // Added only after the walk, because the frame header comes after the JFIF segment.
        // Without a JFIF segment no group is written, even if a frame was seen.
        jfif.insert(QStringLiteral("IsProgressive"), progressive);
        groups.jfif = jfif;
    }
}

void readPng(const QByteArray& data, ImagePropertyGroups& groups)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // 33 bytes are the 8-byte signature plus a whole IHDR chunk: 4 length, 4 type, 13 data and 4
    // checksum.
    if (data.size() < 33 || std::memcmp(data.constData(), signature, 8) != 0)
        return;
    // Only these keywords are kept. tEXt and iTXt chunks share the keys, so a later chunk replaces
    // an earlier one with the same keyword.
    static const QHash<QString, QString> textKeys {
        { "Title", "Title" }, { "Author", "Author" }, { "Description", "Description" }, { "Copyright", "Copyright" },
        { "Creation Time", "CreationTime" }, { "Software", "Software" }, { "Disclaimer", "Disclaimer" },
        { "Warning", "Warning" }, { "Source", "Source" }, { "Comment", "Comment" },
    };
    QVariantMap png;
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    qsizetype pos = 8;
    while (pos + 12 <= data.size()) {
        const quint32 length = qFromBigEndian<quint32>(p + pos);
        const QByteArray type = data.mid(pos + 4, 4);
        // The stored length counts the body only, so 12 bytes for length, type and checksum come
        // on top. The unsigned comparison comes first so that a huge length cannot turn negative
        // in a 32-bit qsizetype. A truncated chunk ends the walk and keeps what was found.
        if (length > quint32(data.size()) || pos + 12 + qsizetype(length) > data.size())
            break;
        const QByteArray body = data.mid(pos + 8, length);
        const auto* b = reinterpret_cast<const uchar*>(body.constData());
        if (type == "IHDR" && length >= 13) {
            // Width and height take 8 bytes, then come bit depth, colour type, compression and
            // filter; interlacing is the byte at index 12.
            png.insert(QStringLiteral("InterlaceType"), int(b[12]));
        } else if (type == "gAMA" && length >= 4) {
            // PNG stores gamma and chromaticities as integers scaled by 100000: 45455 is 0.45455.
            png.insert(QStringLiteral("Gamma"), qFromBigEndian<quint32>(b) / 100000.0);
        } else if (type == "sRGB" && length >= 1) {
            png.insert(QStringLiteral("sRGBIntent"), int(b[0]));
        } else if (type == "pHYs" && length >= 9 && b[8] == 1) {
            // Reached only when the unit byte is 1, metres. With any other unit the numbers
            // express just an aspect ratio and are left out. qint64 holds the full unsigned 32-bit
            // range.
            png.insert(QStringLiteral("XPixelsPerMeter"), qint64(qFromBigEndian<quint32>(b)));
            png.insert(QStringLiteral("YPixelsPerMeter"), qint64(qFromBigEndian<quint32>(b + 4)));
        } else if (type == "cHRM" && length >= 32) {
            QVariantList values;
            for (int i = 0; i < 8; ++i)
                values.append(qFromBigEndian<quint32>(b + 4 * i) / 100000.0);
            png.insert(QStringLiteral("Chromaticities"), values);
        } else if (type == "tEXt") {
            const qsizetype zero = body.indexOf('\0');
            if (zero > 0) {
                const QString key = textKeys.value(QString::fromLatin1(body.left(zero)));
                if (!key.isEmpty())
                    png.insert(key, QString::fromLatin1(body.mid(zero + 1)));
            }
        } else if (type == "iTXt") {
            // keyword \0 compression-flag method language \0 translated keyword \0 text
            const qsizetype zero = body.indexOf('\0');
            // Only uncompressed text is taken, flag byte 0. For "Title" the separator is at 5, the
            // flag at 6, the method at 7 and the language starts at 8. With language and
            // translated keyword both empty, their terminators are at 8 and 9 and the text starts
            // at 10.
            if (zero > 0 && zero + 2 < body.size() && body[zero + 1] == 0) {
                const QString key = textKeys.value(QString::fromLatin1(body.left(zero)));
                const qsizetype languageEnd = body.indexOf('\0', zero + 3);
                // -1 is carried through when a terminator is missing, so a malformed chunk is
                // skipped.
                const qsizetype translatedEnd = languageEnd < 0 ? -1 : body.indexOf('\0', languageEnd + 1);
                if (!key.isEmpty() && translatedEnd >= 0)
                    png.insert(key, QString::fromUtf8(body.mid(translatedEnd + 1)));
            }
        } else if (type == "IEND") {
            break;
        }
        pos += 12 + qsizetype(length);
    }
    groups.png = png;
}

} // namespace

// Returns nothing when ImageSource finds no pixel size. Past that point a result is certain,
// however little metadata can be read.
std::optional<ImagePropertyGroups> ImageProperties::read(const QByteArray& data)
{
    const std::optional<QSize> size = ImageSource::pixelSize(data);
    if (!size)
        return std::nullopt;
    ImagePropertyGroups groups;
    groups.pixelWidth = size->width();
    groups.pixelHeight = size->height();
    initializeExiv2();
    try {
        // Exiv2 reads from the caller's buffer in place, so data must outlive image; the reference
        // parameter sees to that.
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(data.constData()), long(data.size()));
        if (image.get()) {
            image->readMetadata();
            // The three readers share one try block: an exception in one skips those after it, but
            // what was already inserted stays in groups.
            readExif(image->exifData(), groups);
            readIptc(image->iptcData(), groups);
            readXmp(image->xmpData(), groups);
        }
    } catch (const std::exception&) {
        // A file whose metadata Exiv2 cannot read keeps what the headers gave.
    }
    // Both parsers check the file signature themselves, so at most one of them adds anything. They
    // run outside the try block and thus also after Exiv2 has failed.
    readJfif(data, groups);
    readPng(data, groups);
    return groups;
}

// Loads the whole file into memory. A file that cannot be opened and one that is no recognised
// image both give an empty result, so callers cannot tell them apart.
std::optional<ImagePropertyGroups> ImageProperties::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return read(file.readAll());
}

#pragma GCC diagnostic pop
