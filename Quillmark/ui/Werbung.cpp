/*
 * Builds the card that promotes Corvellan and decides when it is visible. Each occasion has one
 * text value in a table, from which the card's object name and its dismissal key in the user
 * defaults are made. Visibility is settled in follow(), which combines the caller's wish from
 * setWanted(), whether the card can be dismissed, and the stored key. Clicking the dismiss link
 * only stores the key; the card then hides because valueChanged leads back to follow().
 */
#include "Quillmark/ui/Werbung.h"

#include "Quillmark/ui/AppIcon.h"
#include "widgets/LinkLabel.h"
#include "widgets/Seams.h"
#include "foundation/MessageFormat.h"
#include "foundation/UserDefaults.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace Werbung {

namespace {
// Serves both directions of the conversion. The texts become part of stored keys, so changing one
// would orphan the dismissals saved under it.
constexpr std::array<std::pair<Anlass, const char*>, 6> table { {
    { Anlass::nachStapel, "nachStapel" },
    { Anlass::sidecar, "sidecar" },
    { Anlass::ueberwachung, "ueberwachung" },
    { Anlass::onboarding, "onboarding" },
    { Anlass::einstellungen, "einstellungen" },
    { Anlass::hilfe, "hilfe" },
} };
}

QString rawValue(Anlass anlass)
{
    for (const auto& [value, raw] : table)
        if (value == anlass)
            return QString::fromLatin1(raw);
    return {};
}

std::optional<Anlass> anlassFromRawValue(QStringView raw)
{
    for (const auto& [value, text] : table)
        if (raw == QLatin1String(text))
            return value;
    return std::nullopt;
}

// Anlass::hilfe gives "werbungAusgeblendet.hilfe".
QString dismissalKey(Anlass anlass) { return QStringLiteral("werbungAusgeblendet.") + rawValue(anlass); }

const QUrl& direktURL()
{
    static const QUrl url(QStringLiteral("https://veltane.com/corvellan#direkt"));
    return url;
}

} // namespace Werbung

WerbungKarte::WerbungKarte(Werbung::Anlass anlass, const std::optional<QString>& zusatz, bool ausblendbar,
                           QWidget* parent, UserDefaults* defaults)
    : RoundedBox(parent)
    , m_anlass(anlass)
    , m_ausblendbar(ausblendbar)
    , m_defaults(defaults ? *defaults : UserDefaults::standard())
    , m_zusatz(new QLabel)
{
    setObjectName(QStringLiteral("werbung-") + Werbung::rawValue(anlass));
    setAccessibleName(objectName());
    const QColor accent = palette().color(QPalette::Highlight);
    setRadius(10);
    setFill(accent, 0.08);
    setBorder(accent, 0.25, 1);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    auto* symbol = new QLabel;
    symbol->setFixedWidth(26);
    symbol->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    symbol->setPixmap(AppIcon::sparkles().pixmap(20, 20));
    row->addWidget(symbol, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* headline = new QLabel(MessageFormat::localized("Quillmark names your files. Corvellan understands them."));
    headline->setTextFormat(Qt::PlainText);
    QFont hf = headline->font();
    hf.setPixelSize(13);
    hf.setWeight(QFont::DemiBold);
    headline->setFont(hf);
    headline->setWordWrap(true);
    column->addWidget(headline);

    m_zusatz->setTextFormat(Qt::PlainText);
    m_zusatz->setWordWrap(true);
    m_zusatz->setObjectName(QStringLiteral("werbung-zusatz"));
    QFont zf = m_zusatz->font();
    zf.setPixelSize(12);
    m_zusatz->setFont(zf);
    m_zusatz->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(m_zusatz);
    setZusatz(zusatz);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 2, 0, 0);
    buttons->setSpacing(12);
    auto* see = new QPushButton(MessageFormat::localized("See Corvellan"));
    see->setObjectName(QStringLiteral("werbung-oeffnen"));
    connect(see, &QPushButton::clicked, this, [] { UrlOpener::shared().open(Werbung::direktURL()); });
    buttons->addWidget(see);
    if (ausblendbar) {
        auto* hide = new LinkLabel(MessageFormat::localized("Don't show again"));
        hide->setObjectName(QStringLiteral("werbung-ausblenden"));
        connect(hide, &LinkLabel::clicked, this, [this] { m_defaults.setBool(Werbung::dismissalKey(m_anlass), true); });
        buttons->addWidget(hide);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);
    row->addLayout(column, 1);

    connect(&m_defaults, &UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == Werbung::dismissalKey(m_anlass))
            follow();
    });
    // The key may already be set from an earlier run, which no signal announces, so the initial
    // state is worked out once here.
    follow();
}

// Tells what is stored, whatever m_ausblendbar says: a card that can't be dismissed may return
// true here and still be shown.
bool WerbungKarte::ausgeblendet() const { return m_defaults.boolValue(Werbung::dismissalKey(m_anlass)); }

void WerbungKarte::setZusatz(const std::optional<QString>& zusatz)
{
    // No value gives the standard line; an empty string counts as a value and leaves the label
    // empty.
    m_zusatz->setText(zusatz ? *zusatz : MessageFormat::localized("Ask your documents. Answers with sources, no cloud."));
}

QString WerbungKarte::zusatzText() const { return m_zusatz->text(); }

void WerbungKarte::setWanted(bool wanted)
{
    m_wanted = wanted;
    follow();
}

// hide() marks a widget as explicitly hidden, and it then stays hidden when its parent appears.
// For a wanted card that has no parent yet, that mark is cleared instead of calling show().
void WerbungKarte::follow()
{
    // With the card wanted and the key stored, a dismissable card gives true && !(true && true),
    // so it hides; any other gives true && !(false && true), so it shows.
    const bool shown = m_wanted && !(m_ausblendbar && ausgeblendet());
    // A card not yet placed in a window is only marked hidden, never opened as a window of its own.
    if (!shown)
        hide();
    else if (!isWindow())
        show();
    else
        setAttribute(Qt::WA_WState_ExplicitShowHide, false); // shown with the layout it joins
}
