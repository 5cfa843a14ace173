#include "Quillmark/doctypes/DocumentTypeEditorSheet.h"

#include "widgets/Darstellung.h"
#include "Quillmark/doctypes/PillEditorView.h"
#include "Quillmark/doctypes/PromptfeldEditor.h"
#include "Quillmark/doctypes/Promptfelder.h"
#include "Quillmark/doctypes/SheetVergroesserbar.h"
#include "widgets/RoundedBox.h"
#include "widgets/SegmentedControl.h"

#include "content/AppLanguage.h"
#include "content/LocalizedContent.h"
#include "content/TagRulesStore.h"
#include "foundation/Aufzaehlung.h"
#include "foundation/MessageFormat.h"
#include "content/PromptDefaults.h"
#include "foundation/Text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QStringList mitEntwurf(QStringList liste, const QString& entwurf)
{
    for (const QString& teil : Aufzaehlung::teile(entwurf)) {
        if (teil.isEmpty())
            continue;
        if (std::none_of(liste.begin(), liste.end(), [&](const QString& e) { return Unicode::canonicallyEqual(e, teil); }))
            liste.append(teil);
    }
    return liste;
}

bool gleicheListe(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!Unicode::canonicallyEqual(a[i], b[i]))
            return false;
    return true;
}

QStringList ausNamen(const QString& name)
{
    const QString t = Unicode::trimmed(name);
    return t.isEmpty() ? QStringList() : QStringList { t };
}

QLabel* feldTitel(const char* text, QWidget* parent)
{
    auto* l = new QLabel(Unicode::uppercased(MessageFormat::localized(text)), parent);
    l->setFont(Darstellung::mitGroesse(10, QFont::DemiBold));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Darstellung::sekundaer(parent->palette()));
    l->setPalette(p);
    return l;
}

RoundedBox* feldRahmen(QWidget* inhalt, QWidget* parent, qreal radius = 6)
{
    auto* box = new RoundedBox(parent);
    box->setRadius(radius);
    box->setFill(parent->palette().color(QPalette::Base), 1.0);
    box->setBorder(Darstellung::sekundaer(parent->palette()), 0.3, 1);
    box->setMinimumHeight(30);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(8, 8, 8, 8);
    l->addWidget(inhalt);
    return box;
}

QLabel* beschriftung(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(Darstellung::caption());
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Darstellung::sekundaer(parent->palette()));
    l->setPalette(p);
    return l;
}

void faerben(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

} // namespace

DocumentTypeEditorSheet::DocumentTypeEditorSheet(const TagRule& rule, bool istNeu, QList<TagRule> andere,
                                                 std::function<void(const TagRule&)> onSave, QWidget* parent)
    : QDialog(parent)
    , m_id(rule.id)
    , m_istNeu(istNeu)
    , m_andere(std::move(andere))
    , m_onSave(std::move(onSave))
    , m_prompt(rule.extractionPrompt.value_or(QString()))
    , m_stichwortFolgtName(rule.keywords.isEmpty())
{
    setObjectName(QStringLiteral("doctype-editor-sheet"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(580, 620);
    resize(680, 760);

    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->setSpacing(0);
    auto* rollen = new QScrollArea(this);
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    auto* inhalt = new QWidget(rollen);
    auto* abschnitte = new QVBoxLayout(inhalt);
    abschnitte->setContentsMargins(20, 20, 20, 20);
    abschnitte->setSpacing(18);

    // Name.
    auto* name = new QVBoxLayout;
    name->setSpacing(6);
    auto* kopf = new QLabel((istNeu ? MessageFormat::localized("New Document Type") : MessageFormat::localized("Edit Document Type")), inhalt);
    kopf->setFont(Darstellung::mitGroesse(13, QFont::Bold));
    name->addWidget(kopf);
    name->addWidget(feldTitel(MessageFormat::catalogueKey("Document Type"), inhalt));
    m_name = new QLineEdit(rule.displayName, inhalt);
    m_name->setObjectName(QStringLiteral("doctype-name"));
    m_name->setPlaceholderText(MessageFormat::localized("e.g. Invoice"));
    m_name->setAccessibleName(MessageFormat::localized("Name"));
    m_name->setFont(Darstellung::mitGroesse(13));
    connect(m_name, &QLineEdit::textChanged, this, &DocumentTypeEditorSheet::nameGeaendert);
    name->addWidget(m_name);
    abschnitte->addLayout(name);

    // Keywords.
    auto* stichwoerter = new QVBoxLayout;
    stichwoerter->setSpacing(6);
    stichwoerter->addWidget(feldTitel(MessageFormat::catalogueKey("Recognition Keywords"), inhalt));
    m_keywords = new PillEditorView(MessageFormat::localized("+ Keyword"), Darstellung::sekundaer(palette()), inhalt);
    m_keywords->setItems(rule.keywords);
    RoundedBox* kwRahmen = feldRahmen(m_keywords, inhalt);
    kwRahmen->setObjectName(QStringLiteral("doctype-keywords"));
    stichwoerter->addWidget(kwRahmen);
    m_stichwortHinweis = beschriftung(MessageFormat::localized("A document type is recognized only by its keywords: the app compares them with the document type the language model reports. At least one is required — without a keyword the type is never recognized."), inhalt);
    stichwoerter->addWidget(m_stichwortHinweis);
    connect(m_keywords, &PillEditorView::itemsChanged, this, &DocumentTypeEditorSheet::keywordsGeaendert);
    connect(m_keywords, &PillEditorView::draftChanged, this, &DocumentTypeEditorSheet::zustandZeigen);
    abschnitte->addLayout(stichwoerter);

    // Extraction.
    auto* extraktion = new QVBoxLayout;
    extraktion->setSpacing(6);
    auto* reiterZeile = new QHBoxLayout;
    m_reiterWahl = new SegmentedControl({ MessageFormat::localized("Prompt"), MessageFormat::localizedFormat("Fields (%d)", 0),
                                          MessageFormat::localized("Tags") }, inhalt);
    m_reiterWahl->setObjectName(QStringLiteral("doctype-extraction-tabs"));
    connect(m_reiterWahl, &SegmentedControl::currentChanged, this, [this](int i) { setReiter(Reiter(i)); });
    reiterZeile->addWidget(m_reiterWahl);
    reiterZeile->addStretch(1);
    m_vorlagenMenue = new QToolButton(inhalt);
    m_vorlagenMenue->setObjectName(QStringLiteral("doctype-template-menu"));
    m_vorlagenMenue->setText(MessageFormat::localized("Insert Template"));
    m_vorlagenMenue->setPopupMode(QToolButton::InstantPopup);
    m_vorlagenMenue->setAutoRaise(true);
    auto* menue = new QMenu(m_vorlagenMenue);
    // The entries follow the current language: rebuilt each time the menu opens.
    connect(menue, &QMenu::aboutToShow, this, [this, menue] {
        menue->clear();
        for (const auto& [titel, text] : vorlagen()) {
            QAction* a = menue->addAction(QString(titel).replace(u'&', QStringLiteral("&&")));
            a->setObjectName(titel);
            const QString t = text;
            connect(a, &QAction::triggered, this, [this, t] { vorlageAnwenden(t); });
        }
    });
    m_vorlagenMenue->setMenu(menue);
    reiterZeile->addWidget(m_vorlagenMenue);
    extraktion->addLayout(reiterZeile);

    m_seiten = new QStackedWidget(inhalt);
    m_promptText = new QPlainTextEdit(m_prompt, inhalt);
    m_promptText->setObjectName(QStringLiteral("doctype-prompt"));
    m_promptText->setFont(Darstellung::monospace(12));
    m_promptText->setFrameShape(QFrame::NoFrame);
    m_promptText->setMinimumHeight(220);
    connect(m_promptText, &QPlainTextEdit::textChanged, this, [this] {
        if (m_promptText->toPlainText() != m_prompt)
            setPrompt(m_promptText->toPlainText());
    });
    m_seiten->addWidget(feldRahmen(m_promptText, inhalt, 8));
    m_feldEditor = new PromptfeldEditor(inhalt);
    connect(m_feldEditor, &PromptfeldEditor::promptChanged, this, &DocumentTypeEditorSheet::setPrompt);
    m_seiten->addWidget(m_feldEditor);
    auto* tagsSeite = new QWidget(inhalt);
    auto* tags = new QVBoxLayout(tagsSeite);
    tags->setContentsMargins(0, 0, 0, 0);
    tags->setSpacing(6);
    m_tags = new PillEditorView(MessageFormat::localized("+ Tag"), Darstellung::akzent(palette()), tagsSeite);
    m_tags->setItems(rule.tags);
    RoundedBox* tagRahmen = feldRahmen(m_tags, tagsSeite);
    tagRahmen->setObjectName(QStringLiteral("doctype-tags"));
    tags->addWidget(tagRahmen);
    tags->addWidget(beschriftung(MessageFormat::localized("Optional. These tags are applied to the file, where the file manager shows them, as soon as this type is recognized."), tagsSeite));
    tags->addStretch(1);
    m_seiten->addWidget(tagsSeite);
    extraktion->addWidget(m_seiten);
    m_erklaerung = beschriftung(MessageFormat::localizedFormat("This prompt runs as a second step as soon as a document of this type is recognized; the result is written into the sidecar file (JSON or CSV) next to the document – only if a sidecar file is switched on in the Filing settings. Define the desired fields directly as a JSON structure in the prompt. The placeholder %@ is replaced with the document text; recognized QR codes/barcodes are appended automatically. Leave empty to disable extraction for this document type.",
                                                             PromptDefaults::documentTextPlaceholder()), inhalt);
    extraktion->addWidget(m_erklaerung);
    abschnitte->addLayout(extraktion);
    abschnitte->addStretch(1);
    rollen->setWidget(inhalt);
    aussen->addWidget(rollen, 1);

    auto* linie = new QFrame(this);
    linie->setFrameShape(QFrame::HLine);
    aussen->addWidget(linie);
    auto* fuss = new QVBoxLayout;
    fuss->setContentsMargins(20, 20, 20, 20);
    fuss->setSpacing(6);
    auto* knoepfe = new QHBoxLayout;
    m_fallback = new QCheckBox(MessageFormat::localized("Use as fallback for unrecognized documents"), this);
    m_fallback->setObjectName(QStringLiteral("doctype-fallback"));
    m_fallback->setToolTip(MessageFormat::localized("Applies when no other document type's keyword matches. Off everywhere by default."));
    m_fallback->setChecked(rule.isFallback);
    connect(m_fallback, &QCheckBox::toggled, this, &DocumentTypeEditorSheet::zustandZeigen);
    auto* abbrechen = new QPushButton(MessageFormat::localized("Cancel"), this);
    abbrechen->setAutoDefault(false);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    m_save = new QPushButton(MessageFormat::localized("Save"), this);
    m_save->setObjectName(QStringLiteral("doctype-save"));
    m_save->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, &DocumentTypeEditorSheet::speichern);
    knoepfe->addWidget(m_fallback);
    knoepfe->addStretch(1);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(m_save);
    fuss->addLayout(knoepfe);
    m_warnung = new QLabel(this);
    m_warnung->setTextFormat(Qt::PlainText);
    m_warnung->setWordWrap(true);
    m_warnung->setFont(Darstellung::caption());
    faerben(m_warnung, Darstellung::orange());
    fuss->addWidget(m_warnung);
    aussen->addLayout(fuss);

    SheetVergroesserbar::einrichten(inhalt, QSize(580, 620));
    m_feldEditor->setPrompt(m_prompt);
    setReiter(Reiter::prompt);
    zustandZeigen();
}

QStringList DocumentTypeEditorSheet::stichwoerterEffektiv() const
{
    return mitEntwurf(m_keywords->items(), m_keywords->draft());
}

QStringList DocumentTypeEditorSheet::tagsEffektiv() const
{
    return mitEntwurf(m_tags->items(), m_tags->draft());
}

bool DocumentTypeEditorSheet::istGueltig() const
{
    if (Unicode::trimmed(m_name->text()).isEmpty())
        return false;
    return m_fallback->isChecked() || !stichwoerterEffektiv().isEmpty();
}

std::optional<TagRule> DocumentTypeEditorSheet::bisherigerAuffangtyp() const
{
    for (const TagRule& r : m_andere)
        if (r.isFallback)
            return r;
    return std::nullopt;
}

int DocumentTypeEditorSheet::feldAnzahl() const
{
    const auto g = Promptfelder::geruest(m_prompt);
    return g ? int(Promptfelder::felder(g->wurzel).size()) : 0;
}

QList<std::pair<QString, QString>> DocumentTypeEditorSheet::vorlagen()
{
    QList<std::pair<QString, QString>> out;
    QStringList vergeben;
    for (const TagRule& r : TagRulesStore::defaultRules()) {
        if (!r.extractionPrompt)
            continue;
        const QString t = Unicode::trimmed(*r.extractionPrompt);
        if (t.isEmpty() || vergeben.contains(t))
            continue;
        vergeben.append(t);
        out.append({ r.displayName, t });
    }
    out.append({ MessageFormat::localized("Generic Template"), LocalizedContent::table(AppLanguage::current()).extractionGeneric });
    return out;
}

void DocumentTypeEditorSheet::setPrompt(const QString& prompt)
{
    m_prompt = prompt;
    if (m_promptText->toPlainText() != prompt)
        m_promptText->setPlainText(prompt);
    m_feldEditor->setPrompt(prompt);
    zustandZeigen();
}

void DocumentTypeEditorSheet::setReiter(Reiter reiter)
{
    m_reiter = reiter;
    m_reiterWahl->setCurrentIndex(int(reiter));
    m_seiten->setCurrentIndex(int(reiter));
    m_vorlagenMenue->setVisible(reiter != Reiter::tags);
    m_erklaerung->setVisible(reiter != Reiter::tags);
}

void DocumentTypeEditorSheet::nameGeaendert(const QString& name)
{
    if (m_stichwortFolgtName)
        m_keywords->setItems(ausNamen(name));
    zustandZeigen();
}

void DocumentTypeEditorSheet::keywordsGeaendert(const QStringList& keywords)
{
    if (!gleicheListe(keywords, ausNamen(m_name->text())))
        m_stichwortFolgtName = false;
    zustandZeigen();
}

void DocumentTypeEditorSheet::zustandZeigen()
{
    m_save->setEnabled(istGueltig());
    faerben(m_stichwortHinweis, m_fallback->isChecked() || !stichwoerterEffektiv().isEmpty() ? Darstellung::sekundaer(palette()) : Darstellung::orange());
    const auto bisher = bisherigerAuffangtyp();
    const bool warnen = m_fallback->isChecked() && bisher;
    m_warnung->setVisible(warnen);
    if (warnen)
        m_warnung->setText(MessageFormat::localizedFormat("\"%@\" is currently the fallback and will lose that role.", bisher->displayName));
    const auto knoepfe = m_reiterWahl->findChildren<QAbstractButton*>();
    if (knoepfe.size() == 3)
        knoepfe[1]->setText(MessageFormat::localizedFormat("Fields (%d)", feldAnzahl()));
}

void DocumentTypeEditorSheet::vorlageAnwenden(const QString& text)
{
    if (Unicode::trimmed(m_prompt).isEmpty()) {
        setPrompt(text);
        return;
    }
    m_vorlageZumErsetzen = text;
    m_frage = new QMessageBox(QMessageBox::NoIcon, MessageFormat::localized("Replace the current extraction prompt with this template?"), QString(), QMessageBox::NoButton, this);
    m_frage->setObjectName(QStringLiteral("doctype-replace-question"));
    QPushButton* ersetzen = m_frage->addButton(MessageFormat::localized("Replace"), QMessageBox::DestructiveRole);
    ersetzen->setObjectName(QStringLiteral("doctype-replace"));
    m_frage->addButton(MessageFormat::localized("Cancel"), QMessageBox::RejectRole);
    // Reported before the box finishes, so the waiting template is still there.
    connect(m_frage, &QMessageBox::buttonClicked, this, [this, ersetzen](QAbstractButton* b) {
        if (b == ersetzen && m_vorlageZumErsetzen)
            setPrompt(*m_vorlageZumErsetzen);
    });
    connect(m_frage, &QMessageBox::finished, this, [this] {
        m_vorlageZumErsetzen.reset();
        m_frage->deleteLater();
        m_frage = nullptr;
    });
    m_frage->open();
}

void DocumentTypeEditorSheet::speichern()
{
    if (!istGueltig())
        return;
    const QString prompt = Unicode::trimmed(m_prompt);
    TagRule r(m_id, Unicode::trimmed(m_name->text()), stichwoerterEffektiv(), tagsEffektiv(),
              prompt.isEmpty() ? std::nullopt : std::optional<QString>(prompt), m_fallback->isChecked());
    if (m_onSave)
        m_onSave(r);
    accept();
}
