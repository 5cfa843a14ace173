#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The embedded metadata of an image file (camera, capture time, exposure, location, size, XMP
// tags) as a dictionary that JSON can hold, and as a few readable lines for the language model.
// Top-level keys, each only when the image has the data: "exif", "gps", "iptc", "tiff", "jfif",
// "png" (dictionaries), "pixelWidth", "pixelHeight" (numbers), "xmp" ("prefix:name" -> string,
// number or list of strings). Values are QString, numbers, bools, QVariantList and QVariantMap
// only. Pure functions, callable from any thread.
namespace ImageMetadataReader {

// Empty when the bytes are not an image.
QVariantMap read(const QByteArray& data);
QVariantMap readFile(const QString& path);

// The lines "Captured: ", "Camera: ", "Lens: ", "Exposure: ", "Flash: ", "GPS: ", "Size: ",
// "Software: " for those the metadata allows, in that order. Numbers use the C locale.
QStringList summary(const QVariantMap& metadata);

// A value as a number: numbers as they are, strings that are wholly a C-locale decimal literal.
std::optional<double> zahl(const QVariant& value);

// Reduces a value to the kinds JSON can hold (strings, numbers, bools, lists, string-keyed
// dictionaries); nothing for anything else (raw bytes, dates).
std::optional<QVariant> sanitize(const QVariant& value);

} // namespace ImageMetadataReader
