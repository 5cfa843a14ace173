#pragma once

#include "foundation/CoreLog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <mutex>

// The core's log lines ("CATEGORY: message") while an instance lives.
class LogLines {
public:
    LogLines()
    {
        CoreLog::setSink([this](const QString& category, const QString& message) {
            std::lock_guard lock(m_mutex);
            m_lines.append(category + QStringLiteral(": ") + message);
        });
    }
    ~LogLines() { CoreLog::setSink({}); }
    QStringList lines() const
    {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

// Texts no drafting rule may fail on: blank ones, lone surrogates, line breaks only, and large
// runs of the characters the rules look for. Each holds nothing a rule would take.
inline QList<QString> nastyTexts()
{
    QList<QString> texts {
        QString(),
        QStringLiteral(" \t\u00A0\u3000"),
        QString(100000, QLatin1Char('\r')),
        QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00) + QChar(0xDBFF),
        QString(200000, QLatin1Char('{')),
        QString(200000, QLatin1Char('[')),
        QStringLiteral("\"\\").repeated(50000),
        QStringLiteral("{{").repeated(50000),
        QStringLiteral("**").repeated(50000),
        QStringLiteral("\u0301").repeated(20000),
    };
    // A lone surrogate between every code unit of a long text.
    QString mixed;
    for (int i = 0; i < 20000; ++i)
        mixed += QChar(i % 2 ? 0xDC01 : 0xD801) + QStringLiteral("\u00A0");
    texts.append(mixed);
    return texts;
}
