#pragma once

#include "fields/ExtractedField.h"
#include "fields/FieldFormat.h"
#include "support/QtPrinters.h"
#include "foundation/Date.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

#include <ctime>
#include <ostream>

inline void PrintTo(const ExtractedField& field, std::ostream* os)
{
    *os << field.kind.rawValue().toStdString() << "=\"" << field.value.toStdString() << '"';
    if (field.date)
        *os << " @" << field.date->timeIntervalSinceReferenceDate();
}

// The calendar and locale of a test: a fixed time zone (TZ) and default locale for the test's
// duration, restored afterwards.
class FieldTestEnvironment : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedTz = qgetenv("TZ");
        m_hadTz = qEnvironmentVariableIsSet("TZ");
        m_savedLocale = QLocale();
        useTimeZone("Europe/Berlin");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        if (m_hadTz)
            qputenv("TZ", m_savedTz);
        else
            qunsetenv("TZ");
        tzset();
        QLocale::setDefault(m_savedLocale);
    }

    static void useTimeZone(const char* zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

    // The start of a calendar day in the test's zone.
    static Date day(int year, int month, int dayOfMonth)
    {
        return *FieldFormat::startOfDay(QDate(year, month, dayOfMonth));
    }

private:
    QByteArray m_savedTz;
    bool m_hadTz = false;
    QLocale m_savedLocale;
};
