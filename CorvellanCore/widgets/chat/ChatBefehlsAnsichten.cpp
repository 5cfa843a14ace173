/*
 * Builds the small chat views around commands and context: the suggestion bar, the marks under a
 * message and a message's context menu. The bar and the menu report a choice through a
 * std::function handed over at construction, which may be empty, so each call checks it first. The
 * bar can be refilled through zeigen, which discards its boxes and builds new ones. The marks and
 * the menu are built once from a ChatMessage and do not follow later changes to it.
 */
#include "widgets/chat/ChatBefehlsAnsichten.h"

#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "widgets/CoreSymbols.h"
#include "widgets/Darstellung.h"
#include "widgets/ElidingLabel.h"
#include "widgets/RoundedBox.h"
#include "widgets/chat/ChatDarstellung.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using ChatDarstellung::faerben;

namespace {


// One suggestion: "/name" in monospaced semibold, its hint on one line, the whole row pressable.
class VorschlagKnopf : public QAbstractButton {
public:
    // The button draws no text of its own: two labels in a layout show name and hint, and the
    // button serves as their background, hover area and click target.
    VorschlagKnopf(const ChatBefehle::Vorschlag& vorschlag, QWidget* parent = nullptr) : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("chat-command-") + vorschlag.name);
        // Not painted, since paintEvent draws only the background, but text() then gives the bare
        // name without the slash.
        setText(vorschlag.name);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        auto* zeile = new QHBoxLayout(this);
        zeile->setContentsMargins(10, 5, 10, 5);
        zeile->setSpacing(8);
        auto* name = new QLabel(QStringLiteral("/") + vorschlag.name);
        name->setTextFormat(Qt::PlainText);
        QFont schrift = Darstellung::monospace(12);
        schrift.setWeight(QFont::DemiBold);
        name->setFont(schrift);
        // The hint has to stay on one line, so each line break becomes a space: "a\nb" is shown as
        // "a b".
        auto* hint = new ElidingLabel(QString(vorschlag.hint).replace(u'\n', u' '));
        hint->setFont(Darstellung::caption());
        faerben(hint, Darstellung::sekundaer(palette()));
        // Mouse events pass through the labels to the button, so hover and press act the same over
        // the text as beside it.
        for (QWidget* w : { static_cast<QWidget*>(name), static_cast<QWidget*>(hint) })
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        zeile->addWidget(name, 0, Qt::AlignVCenter);
        zeile->addWidget(hint, 1, Qt::AlignVCenter);
    }
    // Both sizes come from the labels in the layout, not from the button's text.
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // An idle row paints nothing and lets the box behind it show through.
        if (!underMouse() && !isDown())
            return;
        QPainter painter(this);
        QColor c = palette().color(QPalette::Highlight);
        // A press wins over hover: 22 % of the highlight colour while pressed, 12 % while the
        // mouse is merely over the row.
        c.setAlphaF(isDown() ? 0.22f : 0.12f);
        painter.fillRect(rect(), c);
    }
};

} // namespace

// ---- Command bar ---------------------------------------------------------------------------------

ChatBefehlsleiste::ChatBefehlsleiste(const QList<ChatBefehle::Gruppe>& gruppen, const std::optional<QString>& hinweis,
                                     std::function<void(const QString&)> wahl, QWidget* parent)
    : QWidget(parent), m_wahl(std::move(wahl)), m_stapel(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("chat-command-bar"));
    m_stapel->setContentsMargins(0, 0, 0, 0);
    m_stapel->setSpacing(6);
    // The first fill takes the same path as later ones; both box pointers are still null, so
    // nothing is discarded.
    zeigen(gruppen, hinweis);
}

// Rebuilds both boxes from scratch. Without a warning, or with an empty group list, the box in
// question is not created and its pointer stays null. The warning is added first and so sits above
// the suggestions.
void ChatBefehlsleiste::zeigen(const QList<ChatBefehle::Gruppe>& gruppen, const std::optional<QString>& hinweis)
{
    // Later, not now: the owner may show new suggestions from within the press of an old one.
    for (QWidget* alt : { m_hinweis, m_vorschlaege }) {
        if (!alt)
            continue;
        // The old box lives on until the event loop deletes it, so it is hidden and taken out of
        // the layout at once; otherwise it would take up room next to its successor.
        alt->hide();
        m_stapel->removeWidget(alt);
        alt->deleteLater();
    }
    // Cleared right away, so that a second call before the deletion does not touch the old boxes
    // and vorschlagsKnoepfe does not list their buttons.
    m_hinweis = m_vorschlaege = nullptr;

    if (hinweis) {
        auto* box = new RoundedBox;
        box->setObjectName(QStringLiteral("chat-command-hint"));
        box->setRadius(8);
        box->setFill(ChatDarstellung::regularMaterial(palette()), 1.0);
        auto* zeile = new QHBoxLayout(box);
        zeile->setContentsMargins(10, 6, 10, 6);
        auto* label = new ChatDarstellung::SymbolLabel(QStringLiteral("photo.badge.exclamationmark"), *hinweis, Darstellung::orange(),
                                                       Darstellung::caption());
        label->textLabel()->setWordWrap(true);
        zeile->addWidget(label, 1);
        m_stapel->addWidget(box);
        m_hinweis = box;
    }
    if (!gruppen.isEmpty()) {
        auto* box = new RoundedBox;
        box->setObjectName(QStringLiteral("chat-command-suggestions"));
        box->setRadius(8);
        box->setFill(ChatDarstellung::regularMaterial(palette()), 1.0);
        auto* liste = new QVBoxLayout(box);
        liste->setContentsMargins(0, 0, 0, 4);
        liste->setSpacing(0);
        for (const ChatBefehle::Gruppe& gruppe : gruppen) {
            auto* titel = new QLabel(Unicode::uppercased(gruppe.title));
            titel->setTextFormat(Qt::PlainText);
            titel->setFont(Darstellung::mitGroesse(10, QFont::DemiBold));
            faerben(titel, Darstellung::tertiaer(palette()));
            titel->setContentsMargins(10, 6, 10, 2);
            liste->addWidget(titel);
            for (const ChatBefehle::Vorschlag& vorschlag : gruppe.items) {
                auto* knopf = new VorschlagKnopf(vorschlag);
                // Copied for the connection, because the loop's entry belongs to the caller's
                // list, which need not exist any more when the button is pressed.
                const QString name = vorschlag.name;
                connect(knopf, &QAbstractButton::clicked, this, [this, name] {
                    if (m_wahl)
                        m_wahl(name);
                });
                liste->addWidget(knopf);
            }
        }
        m_stapel->addWidget(box);
        m_vorschlaege = box;
    }
}

QList<QAbstractButton*> ChatBefehlsleiste::vorschlagsKnoepfe() const
{
    // The buttons come in the order they were added, group after group; the group titles are
    // labels and are left out by the type.
    return m_vorschlaege ? m_vorschlaege->findChildren<QAbstractButton*>() : QList<QAbstractButton*>();
}

// ---- Context marks -------------------------------------------------------------------------------

bool ChatKontextMarken::hatMarken(const ChatMessage& message)
{
    return message.pinned || message.excludedFromContext || message.kind == ChatMessage::compactKind;
}

// The marks stand in a fixed order: summary, pinned, excluded. A message for which several hold
// gets them all in one row.
ChatKontextMarken::ChatKontextMarken(const ChatMessage& message, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("chat-context-mark"));
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(8);
    if (!hatMarken(message)) {
        // An explicit hide, so showing the parent does not bring the empty row up. m_texte stays
        // empty and m_farbe an invalid colour.
        hide();
        return;
    }
    // One colour serves the whole row and exclusion decides it: a message both pinned and excluded
    // shows its pin in orange too.
    m_farbe = message.excludedFromContext ? Darstellung::orange() : Darstellung::akzent(palette());
    const auto marke = [&](const char* symbol, const QString& text) {
        m_texte << text;
        zeile->addWidget(new ChatDarstellung::SymbolLabel(QString::fromLatin1(symbol), text, m_farbe, Darstellung::caption2()));
    };
    if (message.kind == ChatMessage::compactKind)
        marke("arrow.down.right.and.arrow.up.left",
              MessageFormat::localized("Summary of the earlier conversation – stands in for the older turns in the prompt"));
    if (message.pinned)
        marke("pin.fill", MessageFormat::localized("Pinned – always in the context"));
    if (message.excludedFromContext)
        marke("eye.slash", MessageFormat::localized("Not in the context"));
    zeile->addStretch(1);
}

// ---- Context menu --------------------------------------------------------------------------------

ChatKontextMenue::ChatKontextMenue(const ChatMessage& message, bool beschaeftigt, std::function<void(bool)> anheften,
                                   std::function<void(bool)> ausschliessen, std::function<void()> verdichten, QWidget* parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("chat-context-menu"));
    const QColor farbe = palette().color(QPalette::WindowText);
    QAction* pin = addAction(CoreSymbols::icon(message.pinned ? QStringLiteral("pin.slash") : QStringLiteral("pin"), farbe),
                             message.pinned ? MessageFormat::localized("Unpin from the context") : MessageFormat::localized("Pin to the context"));
    pin->setObjectName(QStringLiteral("chat-context-pin"));
    // The value handed over is the state wanted, not the present one, and is fixed while the menu
    // is built: false for a pinned message, true for one that is not.
    connect(pin, &QAction::triggered, this, [anheften, wert = !message.pinned] {
        if (anheften)
            anheften(wert);
    });
    QAction* exclude = addAction(
        CoreSymbols::icon(message.excludedFromContext ? QStringLiteral("eye") : QStringLiteral("eye.slash"), farbe),
        message.excludedFromContext ? MessageFormat::localized("Include in the context again") : MessageFormat::localized("Take out of the context"));
    exclude->setObjectName(QStringLiteral("chat-context-exclude"));
    connect(exclude, &QAction::triggered, this, [ausschliessen, wert = !message.excludedFromContext] {
        if (ausschliessen)
            ausschliessen(wert);
    });
    addSeparator();
    QAction* condense = addAction(CoreSymbols::icon(QStringLiteral("arrow.down.right.and.arrow.up.left"), farbe),
                                  MessageFormat::localized("Condense the conversation so far (/compact)"));
    condense->setObjectName(QStringLiteral("chat-context-condense"));
    // Only condensing depends on the running state; pinning and excluding stay available
    // meanwhile.
    condense->setEnabled(!beschaeftigt);
    connect(condense, &QAction::triggered, this, [verdichten] {
        if (verdichten)
            verdichten();
    });
}
