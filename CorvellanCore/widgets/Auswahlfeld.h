#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

// A compact choice of texts that keeps the chosen title as its value. An empty option stands for
// a separator line. A placeholder entry (when given) stands for nothing chosen and writes an
// empty value; a value that is not among the options stays visible and selectable above them.
// The menu is rebuilt only when its titles change; otherwise only the selection moves.
class Auswahlfeld : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString wert READ wert WRITE setWert NOTIFY wertChanged)
public:
    explicit Auswahlfeld(QWidget* parent = nullptr);
    Auswahlfeld(const QStringList& auswahl, const QString& wert, const QString& platzhalter = QString(), QWidget* parent = nullptr);

    QStringList auswahl() const { return m_auswahl; }
    void setAuswahl(const QStringList& auswahl);
    QString wert() const { return m_wert; }
    void setWert(const QString& wert);
    QString platzhalter() const { return m_platzhalter; }
    void setPlatzhalter(const QString& platzhalter);

    // The menu's titles from the top (an empty one is a separator): the placeholder and a
    // separator, the value and a separator (each only when it is not an option), the options.
    QStringList eintraege() const;
    // The menu's titles as they stand, a separator as an empty one.
    QStringList menuTitles() const;

signals:
    // The value changed, by the user's choice or by setWert().
    void wertChanged(const QString& wert);

private:
    void fuelle();
    void gewaehlt(int index);
    bool isSeparator(int index) const;

    QStringList m_auswahl;
    QString m_wert;
    QString m_platzhalter;
};
