#pragma once

#include "widgets/receipts/WahlGrundlage.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// A picker that chooses at most one of its offered elements: a click on a row chooses it and
// closes the pop-over; with keineErlaubt a "None" row chooses nothing. The search looks at the
// names only. The widget knows its elements by position; EinzelWahlVon<T> below puts typed
// elements over it. A choice that is not offered stays chosen: the button shows its name and no
// row is marked.
class EinzelWahl : public WahlGrundlage {
    Q_OBJECT
public:
    struct Element {
        QString id;
        QString name;
        bool haeufig = true;
    };

    EinzelWahl(const QString& titel, bool keineErlaubt, QWidget* parent = nullptr);

    void setAlle(const QList<Element>& alle);
    const QList<Element>& alle() const { return m_alle; }
    // Nothing chosen, or the chosen element's name and the position of its row (-1 when none of
    // the offered elements is the chosen one).
    void setGewaehlt(std::optional<QString> name, qsizetype markiert = -1);
    bool hatWahl() const { return m_name.has_value(); }
    qsizetype markiert() const { return m_markiert; }
    bool keineErlaubt() const { return m_keineErlaubt; }

signals:
    // Once per click on a row: the position of the chosen element, -1 for "None".
    void gewaehltGeaendert(qsizetype index);

protected:
    QString beschriftungsText() const override;
    Zustand zustand(qsizetype index) const override;
    bool keineMarkiert() const override { return !m_name; }
    void geklickt(qsizetype index) override;

private:
    static Art art(bool keineErlaubt);

    bool m_keineErlaubt;
    QList<Element> m_alle;
    std::optional<QString> m_name;
    qsizetype m_markiert = -1;
};

// EinzelWahl over elements of type T, told apart by T's equality: the caller gives the name,
// the frequency and the identity of an element, sets the offered elements and the choice, and
// hears of each click through beiAenderung().
template <typename T>
class EinzelWahlVon {
public:
    using Name = std::function<QString(const T&)>;
    using Haeufig = std::function<bool(const T&)>;
    using Kennung = std::function<QString(const T&)>;

    EinzelWahlVon(const QString& titel, Name name, Haeufig haeufig, Kennung kennung, bool keineErlaubt, QWidget* parent = nullptr)
        : m_name(std::move(name))
        , m_haeufig(std::move(haeufig))
        , m_kennung(std::move(kennung))
        , m_widget(new EinzelWahl(titel, keineErlaubt, parent))
    {
        QObject::connect(m_widget, &EinzelWahl::gewaehltGeaendert, m_widget, [this](qsizetype index) {
            m_gewaehlt = index >= 0 && index < m_alle.size() ? std::optional<T>(m_alle[index]) : std::nullopt;
            zeigen();
            if (m_beiAenderung)
                m_beiAenderung(m_gewaehlt);
        });
    }
    ~EinzelWahlVon()
    {
        if (m_widget)
            QObject::disconnect(m_widget, &EinzelWahl::gewaehltGeaendert, m_widget, nullptr);
    }
    EinzelWahlVon(const EinzelWahlVon&) = delete;
    EinzelWahlVon& operator=(const EinzelWahlVon&) = delete;

    EinzelWahl* widget() const { return m_widget; }

    void setAlle(QList<T> alle)
    {
        m_alle = std::move(alle);
        QList<EinzelWahl::Element> elemente;
        elemente.reserve(m_alle.size());
        for (const T& t : m_alle)
            elemente.append({ m_kennung(t), m_name(t), m_haeufig(t) });
        m_widget->setAlle(elemente);
        zeigen();
    }
    const QList<T>& alle() const { return m_alle; }

    void setGewaehlt(std::optional<T> wahl)
    {
        m_gewaehlt = std::move(wahl);
        zeigen();
    }
    const std::optional<T>& gewaehlt() const { return m_gewaehlt; }

    void beiAenderung(std::function<void(const std::optional<T>&)> f) { m_beiAenderung = std::move(f); }

private:
    void zeigen()
    {
        if (!m_gewaehlt) {
            m_widget->setGewaehlt(std::nullopt);
            return;
        }
        const qsizetype markiert = m_alle.indexOf(*m_gewaehlt);
        m_widget->setGewaehlt(m_name(*m_gewaehlt), markiert);
    }

    Name m_name;
    Haeufig m_haeufig;
    Kennung m_kennung;
    QPointer<EinzelWahl> m_widget;
    QList<T> m_alle;
    std::optional<T> m_gewaehlt;
    std::function<void(const std::optional<T>&)> m_beiAenderung;
};
