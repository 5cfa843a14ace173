/*
 * Builds the parts of a chat answer that need more than running text: a table and a code block,
 * each with a button that copies its content as plain text. Both set their content in labels
 * inside a scroll area that gives way in width but not in height, so wide content scrolls instead
 * of widening the chat. The copied text is fixed when the widget is built and does not depend on
 * what is selected or folded. Table and code block are built completely in their constructors;
 * afterwards only the copy mark and the folding change.
 */
#include "widgets/chat/AntwortViews.h"

#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "widgets/CoreSymbols.h"
#include "widgets/Darstellung.h"
#include "widgets/RoundedBox.h"
#include "widgets/chat/ChatDarstellung.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using ChatDarstellung::faerben;

namespace {

// A scroll area that scrolls sideways only, without scroll bars, as tall as its content.
class Seitwaerts : public QScrollArea {
public:
    explicit Seitwaerts(QWidget* inhalt)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        viewport()->setAutoFillBackground(false);
        inhalt->setAutoFillBackground(false);
        setWidget(inhalt);
    }
    // The vertical size policy is fixed, so this height is the one the layout gives; the content's
    // full height leaves nothing to scroll vertically.
    QSize sizeHint() const override
    {
        const QSize inner = widget()->sizeHint();
        return { inner.width(), inner.height() };
    }
    // Width 0 lets a layout make the area narrower than its content, while the height may not
    // shrink.
    QSize minimumSizeHint() const override { return { 0, widget()->sizeHint().height() }; }
};

// The label has no parent yet; the layout it is added to hands it to a widget. Plain text keeps
// markup in an answer from being interpreted, and an invalid colour leaves the label's own colour
// in place.
QLabel* zellenText(const QString& text, const QFont& font, const QColor& farbe = QColor())
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFont(font);
    if (farbe.isValid())
        faerben(label, farbe);
    return label;
}


} // namespace

// ---- KopierKnopf ---------------------------------------------------------------------------------

KopierKnopf::KopierKnopf(const QString& text, const QString& titel, QWidget* parent)
    : QToolButton(parent), m_text(text), m_titel(titel.isEmpty() ? MessageFormat::localized("Copy") : titel)
{
    setObjectName(QStringLiteral("copy-button"));
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFont(Darstellung::caption());
    setCursor(Qt::PointingHandCursor);
    connect(this, &QToolButton::clicked, this, &KopierKnopf::kopieren);
    zeigen();
}

void KopierKnopf::kopieren()
{
    // One MIME object with plain text only: it takes the place of every format on the clipboard.
    auto* mime = new QMimeData;
    mime->setText(m_text);
    // The clipboard takes ownership of the object, so it must not be deleted or used again here.
    QApplication::clipboard()->setMimeData(mime);
    m_kopiert = true;
    zeigen();
    // Each press has its own wait; the first one to end clears the mark.
    auto* warten = new QTimer(this);
    warten->setSingleShot(true);
    warten->setTimerType(Qt::PreciseTimer);
    connect(warten, &QTimer::timeout, this, [this, warten] {
        m_kopiert = false;
        zeigen();
        // Deleted later, since the timer is still emitting the signal that runs this handler.
        warten->deleteLater();
    });
    warten->start(bestaetigungMs);
}

// Text, icon and colour are all derived from m_kopiert, so each change of that flag must be
// followed by a call to this.
void KopierKnopf::zeigen()
{
    const QColor farbe = m_kopiert ? ChatDarstellung::gruen() : Darstellung::sekundaer(palette());
    QToolButton::setText(m_kopiert ? MessageFormat::localized("Copied") : m_titel);
    setIcon(CoreSymbols::icon(m_kopiert ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"), farbe, 14));
    faerben(this, farbe);
}

// ---- AntwortTabelle ------------------------------------------------------------------------------

int AntwortTabelle::spaltenzahl(const QStringList& kopf, const QList<QStringList>& zeilen)
{
    // The widest row decides: a header of 2 cells over rows of 3 and 1 gives 3 columns.
    qsizetype n = kopf.size();
    for (const QStringList& zeile : zeilen)
        n = std::max(n, zeile.size());
    return int(n);
}

QString AntwortTabelle::alsTabulatortext(const QStringList& kopf, const QList<QStringList>& zeilen)
{
    // Rows are joined as they came, without padding: header A, B over a row with only 1 gives
    // "A\tB\n1". An empty header still takes up the first line.
    QStringList rows { kopf.join(u'\t') };
    for (const QStringList& zeile : zeilen)
        rows << zeile.join(u'\t');
    return rows.join(u'\n');
}

AntwortTabelle::AntwortTabelle(const QStringList& kopf, const QList<QStringList>& zeilen, QWidget* parent)
    : QWidget(parent), m_kopieren(new KopierKnopf(alsTabulatortext(kopf, zeilen), MessageFormat::localized("Copy table")))
{
    setObjectName(QStringLiteral("answer-table"));
    auto* stapel = new QVBoxLayout(this);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(4);
    auto* oben = new QHBoxLayout;
    oben->addStretch(1);
    oben->addWidget(m_kopieren);
    stapel->addLayout(oben);

    auto* gitterFlaeche = new QWidget;
    auto* gitter = new QGridLayout(gitterFlaeche);
    gitter->setContentsMargins(0, 4, 0, 4);
    gitter->setHorizontalSpacing(14);
    gitter->setVerticalSpacing(6);
    const int spalten = spaltenzahl(kopf, zeilen);
    QFont kopfSchrift = Darstellung::caption();
    kopfSchrift.setWeight(QFont::DemiBold);
    const QFont text = QApplication::font();
    QList<QLabel*> kopfZellen;
    // Columns beyond the header get an empty label, so that every row in m_zellen has the same
    // length.
    for (int s = 0; s < spalten; ++s) {
        QLabel* zelle = zellenText(s < kopf.size() ? kopf[s] : QString(), kopfSchrift, Darstellung::sekundaer(palette()));
        gitter->addWidget(zelle, 0, s, Qt::AlignLeft | Qt::AlignBaseline);
        kopfZellen << zelle;
    }
    m_zellen << kopfZellen;
    auto* linie = new QFrame;
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Plain);
    faerben(linie, Darstellung::tertiaer(palette()));
    // A grid span must be at least 1, even for a table without columns.
    gitter->addWidget(linie, 1, 0, 1, std::max(1, spalten));
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        QList<QLabel*> reihe;
        for (int s = 0; s < spalten; ++s) {
            QLabel* zelle = zellenText(s < zeilen[z].size() ? zeilen[z][s] : QString(), text);
            // Grid rows 0 and 1 hold the header and the line, so data starts at 2. m_zellen has no
            // entry for the line: zeilen[0] is in grid row 2 but is reached as zelle(1, ...).
            gitter->addWidget(zelle, int(z) + 2, s, Qt::AlignLeft | Qt::AlignBaseline);
            reihe << zelle;
        }
        m_zellen << reihe;
    }
    // An empty column after the last one takes the spare width, which keeps the real columns
    // together on the left at their natural width.
    gitter->setColumnStretch(spalten, 1);
    // The grid is filled before it is handed over, because the scroll area sizes its content by
    // the size hint when it takes it in.
    stapel->addWidget(new Seitwaerts(gitterFlaeche));
}

// Row 0 is the header. The label stays owned by the table, and a position outside the table gives
// null.
QLabel* AntwortTabelle::zelle(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= m_zellen.size() || spalte < 0 || spalte >= m_zellen[zeile].size())
        return nullptr;
    return m_zellen[zeile][spalte];
}

// ---- AntwortCode ---------------------------------------------------------------------------------

qsizetype AntwortCode::zeilenzahl(const QString& inhalt)
{
    return Unicode::lines(inhalt).size();
}

AntwortCode::AntwortCode(const std::optional<QString>& sprache, const QString& inhalt, QWidget* parent)
    : QWidget(parent), m_sprache(sprache)
{
    setObjectName(QStringLiteral("answer-code"));
    auto* stapel = new QVBoxLayout(this);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(4);
    auto* kopf = new QHBoxLayout;
    kopf->setSpacing(8);
    const qsizetype zeilen = zeilenzahl(inhalt);
    const QString marke = sprache ? Unicode::uppercased(*sprache) : QString();
    // From faltenAb lines on, the head has a toggle, named after the language or "Code", and the
    // line count. A shorter block has just the language, if one is given, and no toggle.
    if (zeilen >= faltenAb) {
        m_umschalter = new QToolButton;
        m_umschalter->setObjectName(QStringLiteral("code-toggle"));
        m_umschalter->setAutoRaise(true);
        m_umschalter->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_umschalter->setFont(Darstellung::caption());
        m_umschalter->setText(sprache ? marke : MessageFormat::localized("Code"));
        faerben(m_umschalter, Darstellung::sekundaer(palette()));
        connect(m_umschalter, &QToolButton::clicked, this, &AntwortCode::umschalten);
        kopf->addWidget(m_umschalter, 0, Qt::AlignVCenter);
        m_kopfzeile = zellenText(MessageFormat::localizedFormat("%lld lines", qint64(zeilen)), Darstellung::caption2(), Darstellung::tertiaer(palette()));
        // Takes back the mouse selection that zellenText() turned on, as this is a caption and not
        // part of the answer.
        m_kopfzeile->setTextInteractionFlags(Qt::NoTextInteraction);
        kopf->addWidget(m_kopfzeile, 0, Qt::AlignVCenter);
    } else if (sprache) {
        m_kopfzeile = zellenText(marke, Darstellung::caption2(), Darstellung::tertiaer(palette()));
        m_kopfzeile->setTextInteractionFlags(Qt::NoTextInteraction);
        kopf->addWidget(m_kopfzeile, 0, Qt::AlignVCenter);
    }
    kopf->addStretch(1);
    m_kopieren = new KopierKnopf(inhalt, MessageFormat::localized("Copy"));
    kopf->addWidget(m_kopieren, 0, Qt::AlignVCenter);
    // The head's widgets had no parent until now; adding their layout to the stack makes them
    // children of this widget.
    stapel->addLayout(kopf);

    auto* grund = new RoundedBox;
    grund->setRadius(6);
    grund->setFill(ChatDarstellung::quaternaerFuellung(palette()), 0.5);
    auto* innen = new QVBoxLayout(grund);
    innen->setContentsMargins(8, 8, 8, 8);
    m_code = zellenText(inhalt, Darstellung::monospace(10));
    m_code->setObjectName(QStringLiteral("code-text"));
    innen->addWidget(m_code);
    m_bereich = new Seitwaerts(grund);
    stapel->addWidget(m_bereich);
    // Has to come after addWidget(): shown while still without a parent, the area would open as a
    // window of its own. Long blocks start folded, short ones are open and stay so.
    m_bereich->setVisible(zeilen < faltenAb);
    if (m_umschalter)
        m_umschalter->setIcon(CoreSymbols::icon(QStringLiteral("chevron.right"), Darstellung::sekundaer(palette()), 10));
}

QWidget* AntwortCode::codeBereich() const
{
    return m_bereich;
}

// Needs a block long enough to have a toggle, since m_umschalter is used unchecked; the toggle's
// click is what calls it. Arrow and visibility are both set from the flipped flag, so they cannot
// drift apart.
void AntwortCode::umschalten()
{
    m_ausgeklappt = !m_ausgeklappt;
    m_umschalter->setIcon(CoreSymbols::icon(m_ausgeklappt ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"),
                                            Darstellung::sekundaer(palette()), 10));
    m_bereich->setVisible(m_ausgeklappt);
}
