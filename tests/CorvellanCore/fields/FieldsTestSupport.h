#pragma once

#include "foundation/LogManager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Small helpers of the field tests.
namespace FieldsTest {

inline QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

inline QString compact(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// The messages of the shared log from `from` on (the panel's list, filled on this thread).
inline QStringList logSince(qsizetype from)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QStringList lines;
    const auto& entries = LogManager::shared().entries();
    for (qsizetype i = from; i < entries.size(); ++i)
        lines.append(entries[i].message);
    return lines;
}

inline qsizetype logMark()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return LogManager::shared().entries().size();
}

// A white image of the size, as PNG bytes.
inline QByteArray blankPng(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace FieldsTest
