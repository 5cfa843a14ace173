#include "Quillmark/doctypes/DocumentTypesPage.h"

#include "Quillmark/DebugLog.h"
#include "widgets/Darstellung.h"
#include "Quillmark/doctypes/DocumentTypeEditorSheet.h"
#include "Quillmark/doctypes/DocumentTypeImportSheet.h"
#include "Quillmark/doctypes/FlowLayout.h"
#include "Quillmark/doctypes/Pill.h"
#include "Quillmark/doctypes/Umbruchtext.h"
#include "Quillmark/settings/SettingsWindow.h"
#include "Quillmark/ui/HilfeKnopf.h"
#include "widgets/LinkLabel.h"

#include "content/DocumentTypeArchive.h"
#include "content/TagRulesStore.h"
#include "foundation/Date.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace {

void faerben(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

QLabel* text(const QString& t, const QFont& f, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(t);
    l->setFont(f);
    return l;
}

// A row of the list (the heading row too): its five cells side by side, each as wide as its
// column. A type's row opens the editor on a double click anywhere on it.
class Zeile : public QWidget {
public:
    std::function<void()> doppelklick;
    bool hervorgehoben = false;
    std::array<QWidget*, 5> zellen {};
    using QWidget::QWidget;

    void breitenSetzen(const std::array<int, 5>& breiten);

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        if (doppelklick)
            doppelklick();
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!hervorgehoben)
            return;
        QPainter p(this);
        QColor c = Darstellung::akzent(palette());
        c.setAlphaF(0.15f);
        p.fillRect(rect(), c);
    }
};

// Read-only pills of one cell, wrapped into rows; a pill wider than the cell is cut with "…".
class Plaettchen : public QWidget {
public:
    QList<Pill*> pills;
    using QWidget::QWidget;

    void setBreite(int breite)
    {
        setFixedWidth(breite);
        for (Pill* p : pills)
            p->limitWidth(breite);
    }
};

void Zeile::breitenSetzen(const std::array<int, 5>& breiten)
{
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        if (auto* p = dynamic_cast<Plaettchen*>(zellen[i]))
            p->setBreite(breiten[i]);
        else if (zellen[i])
            zellen[i]->setFixedWidth(breiten[i]);
    }
}

QWidget* plaettchen(const QStringList& eintraege, const QColor& tint, QWidget* parent)
{
    auto* w = new Plaettchen(parent);
    if (eintraege.isEmpty()) {
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        QLabel* strich = text(QStringLiteral("\u2014"), Darstellung::caption(), w);
        faerben(strich, Darstellung::tertiaer(w->palette()));
        l->addWidget(strich, 0, Qt::AlignLeft | Qt::AlignTop);
        return w;
    }
    auto* flow = new FlowLayout(w, 6);
    for (const QString& e : eintraege) {
        auto* pill = new Pill(e, tint, {}, w);
        w->pills.append(pill);
        flow->addWidget(pill);
    }
    return w;
}

QLabel* extraktionsstatus(bool mitExtraktion, QWidget* parent)
{
    QLabel* status = text((mitExtraktion ? QStringLiteral("\u2714 ") : QStringLiteral("\u25CC "))
                              + (mitExtraktion ? MessageFormat::localized("Configured") : MessageFormat::localized("No Extraction")),
                          Darstellung::caption(), parent);
    faerben(status, Darstellung::sekundaer(parent->palette()));
    return status;
}

// The columns with the spacing between them.
int gesamtbreite(const std::array<int, 5>& breiten)
{
    int gesamt = DocumentTypesPage::spaltenabstand * int(breiten.size() - 1);
    for (int b : breiten)
        gesamt += b;
    return gesamt;
}

QHBoxLayout* reihe(QWidget* parent)
{
    auto* z = new QHBoxLayout(parent);
    z->setContentsMargins(0, 0, 0, 0);
    z->setSpacing(DocumentTypesPage::spaltenabstand);
    return z;
}

} // namespace

DocumentTypesPage::Dateiwahl& DocumentTypesPage::dateiwahl()
{
    static Dateiwahl wahl {
        [](QWidget* parent, const QString& vorschlag) {
            return QFileDialog::getSaveFileName(parent, QString(), vorschlag, QStringLiteral("JSON (*.json)"));
        },
        [](QWidget* parent) { return QFileDialog::getOpenFileName(parent, QString(), QString(), QStringLiteral("JSON (*.json)")); },
    };
    return wahl;
}

void DocumentTypesPage::installieren()
{
    SettingsWindow::setDocumentTypesPage([](QWidget* parent) { return new DocumentTypesPage(parent); });
}

DocumentTypesPage::DocumentTypesPage(QWidget* parent)
    : QWidget(parent)
    , m_tagRules(TagRulesStore::load())
{
    setObjectName(QStringLiteral("doctypes-page"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(20, 20, 20, 20);
    spalte->setSpacing(12);
    auto* kopf = new QVBoxLayout;
    kopf->setSpacing(3);
    kopf->addWidget(text(MessageFormat::localized("Document Types: Recognition, Tags & Detail Extraction"), Darstellung::mitGroesse(13, QFont::Bold), this));
    QLabel* erklaerung = text(MessageFormat::localized("Document types turn what the language model recognizes into your rules: the keywords that identify a type, the file manager tags it gets, and the fields extracted from it. Every dropped or watched file passes this list. The list is shared with Corvellan and Tarnwick on this computer."),
                              Darstellung::mitGroesse(12), this);
    erklaerung->setWordWrap(true);
    faerben(erklaerung, Darstellung::sekundaer(palette()));
    kopf->addWidget(erklaerung);
    spalte->addLayout(kopf);
    m_flaeche = new QScrollArea(this);
    m_flaeche->setWidgetResizable(true);
    m_flaeche->setFrameShape(QFrame::NoFrame);
    m_flaeche->installEventFilter(this);
    spalte->addWidget(m_flaeche, 1);
    // The extraction column keeps its status on one line.
    for (bool mit : { true, false }) {
        QLabel* probe = extraktionsstatus(mit, this);
        m_mindest[3] = std::max(m_mindest[3], probe->sizeHint().width());
        delete probe;
    }
    auto* leiste = new QHBoxLayout;
    auto* neu = new QPushButton(MessageFormat::localized("Add Document Type"), this);
    neu->setObjectName(QStringLiteral("doctype-add"));
    connect(neu, &QPushButton::clicked, this, &DocumentTypesPage::addRule);
    auto* aus = new QPushButton(MessageFormat::localized("Export Document Types \u2026"), this);
    connect(aus, &QPushButton::clicked, this, &DocumentTypesPage::exportDocumentTypes);
    auto* ein = new QPushButton(MessageFormat::localized("Import Document Types \u2026"), this);
    connect(ein, &QPushButton::clicked, this, &DocumentTypesPage::importDocumentTypes);
    leiste->addWidget(neu);
    leiste->addStretch(1);
    leiste->addWidget(aus);
    leiste->addWidget(ein);
    spalte->addLayout(leiste);
    connect(&TagRulesStore::events(), &TagRulesStoreEvents::geaendert, this, &DocumentTypesPage::neuLaden);
    aufbauen();
}

void DocumentTypesPage::setTagRules(const QList<TagRule>& rules)
{
    m_tagRules = rules;
    TagRulesStore::save(m_tagRules);
    aufbauen();
}

void DocumentTypesPage::neuLaden()
{
    const QList<TagRule> geladen = TagRulesStore::load();
    if (geladen != m_tagRules)
        setTagRules(geladen);
}

QWidget* DocumentTypesPage::zeile(const QString& id) const
{
    for (const auto& [zid, w] : m_zeilen)
        if (zid == id)
            return w;
    return nullptr;
}

std::array<int, 5> DocumentTypesPage::spaltenbreiten(int verfuegbar, const std::array<int, 5>& mindest)
{
    std::array<int, 5> voll {};
    int summeVoll = 0, summeMindest = 0;
    for (std::size_t i = 0; i < voll.size(); ++i) {
        voll[i] = std::max(volleSpaltenbreiten[i], mindest[i]);
        summeVoll += voll[i];
        summeMindest += mindest[i];
    }
    const int platz = verfuegbar - spaltenabstand * int(voll.size() - 1);
    if (platz >= summeVoll)
        return voll;
    if (platz <= summeMindest)
        return mindest;
    // Each column's share of the shortfall follows its spare width; rounding the running sums
    // keeps the total exact.
    const qint64 fehlt = summeVoll - platz;
    const qint64 spielraum = summeVoll - summeMindest;
    std::array<int, 5> breiten {};
    qint64 bisher = 0, abgezogen = 0;
    for (std::size_t i = 0; i < voll.size(); ++i) {
        bisher += voll[i] - mindest[i];
        const qint64 bisHier = (bisher * fehlt * 2 + spielraum) / (spielraum * 2);
        breiten[i] = voll[i] - int(bisHier - abgezogen);
        abgezogen = bisHier;
    }
    return breiten;
}

bool DocumentTypesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_flaeche && event->type() == QEvent::Resize)
        spaltenAnpassen();
    return QWidget::eventFilter(watched, event);
}

void DocumentTypesPage::spaltenAnpassen()
{
    // The room beside the vertical scroll bar, whether it shows or not: a bar that comes and goes
    // with the rows' heights never changes the columns.
    const int verfuegbar = m_flaeche->maximumViewportSize().width() - m_flaeche->verticalScrollBar()->sizeHint().width();
    const std::array<int, 5> breiten = spaltenbreiten(verfuegbar, m_mindest);
    if (breiten == m_breiten)
        return;
    m_breiten = breiten;
    if (auto* kopf = static_cast<Zeile*>(m_kopf.data()))
        kopf->breitenSetzen(m_breiten);
    for (QFrame* linie : m_linien)
        linie->setFixedWidth(gesamtbreite(m_breiten));
    for (const auto& [id, w] : m_zeilen)
        static_cast<Zeile*>(w)->breitenSetzen(m_breiten);
}

void DocumentTypesPage::aufbauen()
{
    // Rows of types that did not change are moved over into the new list; the rest go with the
    // old one.
    QHash<QString, QPair<TagRule, QWidget*>> alte;
    for (const auto& [id, w] : m_zeilen)
        if (!alte.contains(id))
            alte.insert(id, { m_regelnDerZeilen.value(id), w });
    if (m_liste)
        m_liste->deleteLater();
    m_zeilen.clear();
    m_regelnDerZeilen.clear();
    m_linien.clear();
    m_liste = new QWidget;
    auto* spalte = new QVBoxLayout(m_liste);
    spalte->setContentsMargins(0, 2, 0, 2);
    spalte->setSpacing(0);
    const QFont titelSchrift = Darstellung::mitGroesse(10, QFont::DemiBold);
    const auto kopfzelle = [&](const char* t, QWidget* parent) {
        QLabel* l = text(Unicode::uppercased(MessageFormat::localized(t)), titelSchrift, parent);
        faerben(l, Darstellung::sekundaer(palette()));
        return l;
    };
    auto* kopf = new Zeile(m_liste);
    m_kopf = kopf;
    QHBoxLayout* kz = reihe(kopf);
    kz->setContentsMargins(0, 0, 0, 8);
    static constexpr const char* titel[] { MessageFormat::catalogueKey("Document Type"), MessageFormat::catalogueKey("Recognition Keywords"), MessageFormat::catalogueKey("Tags") };
    for (int i : { 0, 1, 2 }) {
        QLabel* l = kopfzelle(titel[i], kopf);
        l->setWordWrap(true);
        kopf->zellen[i] = l;
    }
    auto* ex = new QWidget(kopf);
    auto* exl = new QHBoxLayout(ex);
    exl->setContentsMargins(0, 0, 0, 0);
    exl->setSpacing(4);
    exl->addWidget(kopfzelle(MessageFormat::catalogueKey("Extraction"), ex));
    exl->addWidget(new HilfeKnopf(MessageFormat::localized("Extraction reads the fields set for this document type from every matching document. Quillmark writes the result into the sidecar file (JSON or CSV) next to the document – choose the format on the Filing page. Without a sidecar file, extraction does not run."),
                                  QStringLiteral("doctype-extraction-help"), ex));
    exl->addStretch(1);
    kopf->zellen[3] = ex;
    kopf->zellen[4] = new QWidget(kopf);
    kopf->zellen[4]->setFixedHeight(1);
    for (QWidget* zelle : kopf->zellen)
        kz->addWidget(zelle, 0, Qt::AlignTop);
    kz->addStretch(1);
    m_mindest[3] = std::max(m_mindest[3], ex->minimumSizeHint().width());
    kopf->breitenSetzen(m_breiten);
    spalte->addWidget(kopf);
    const auto linie = [&] {
        auto* l = new QFrame(m_liste);
        l->setFrameShape(QFrame::HLine);
        l->setFixedWidth(gesamtbreite(m_breiten));
        m_linien.append(l);
        spalte->addWidget(l);
    };
    linie();
    for (const TagRule& r : m_tagRules) {
        if (const auto alt = alte.find(r.id); alt != alte.end() && alt->first == r && alt->first.id == r.id) {
            auto* z = static_cast<Zeile*>(alt->second);
            alte.erase(alt);
            z->setParent(m_liste);
            z->hervorgehoben = m_highlight == r.id;
            z->breitenSetzen(m_breiten);
            spalte->addWidget(z);
            z->show();
            m_zeilen.append({ r.id, z });
            m_regelnDerZeilen.insert(r.id, r);
            linie();
            continue;
        }
        auto* z = new Zeile(m_liste);
        z->hervorgehoben = m_highlight == r.id;
        QHBoxLayout* zl = reihe(z);
        zl->setContentsMargins(0, 8, 0, 8);
        auto* erste = new QWidget(z);
        auto* el = new QVBoxLayout(erste);
        el->setContentsMargins(0, 0, 0, 0);
        el->setSpacing(3);
        el->addWidget(new Umbruchtext(r.displayName, Darstellung::mitGroesse(13, QFont::DemiBold), erste));
        const bool ohneStichwort = std::none_of(r.keywords.begin(), r.keywords.end(), [](const QString& k) { return !Unicode::trimmed(k).isEmpty(); });
        if (r.isFallback) {
            QLabel* h = text(QStringLiteral("\u21B3 ") + MessageFormat::localized("Fallback"), Darstellung::caption(), erste);
            faerben(h, Darstellung::sekundaer(palette()));
            el->addWidget(h);
        } else if (ohneStichwort) {
            QLabel* w = text(QStringLiteral("\u26A0 ") + MessageFormat::localized("Never recognized: no keywords"), Darstellung::caption(), erste);
            w->setWordWrap(true);
            faerben(w, Darstellung::orange());
            el->addWidget(w);
            auto* fix = new LinkLabel(MessageFormat::localized("Use name as keyword"), erste);
            fix->setObjectName(QStringLiteral("doctype-fix-") + r.id);
            fix->setFont(Darstellung::caption2());
            fix->setWordWrap(true);
            connect(fix, &LinkLabel::clicked, this, [this, r] { QTimer::singleShot(0, this, [this, r] { stichwortAusNamen(r); }); });
            el->addWidget(fix);
        }
        el->addStretch(1);
        z->zellen[0] = erste;
        z->zellen[1] = plaettchen(r.keywords, Darstellung::sekundaer(palette()), z);
        z->zellen[2] = plaettchen(r.tags, Darstellung::akzent(palette()), z);
        z->zellen[3] = extraktionsstatus(r.extractionPrompt && !Unicode::trimmed(*r.extractionPrompt).isEmpty(), z);
        auto* knoepfe = new QWidget(z);
        auto* kl = new QHBoxLayout(knoepfe);
        kl->setContentsMargins(0, 0, 0, 0);
        kl->setSpacing(6);
        auto* bearbeiten = new QToolButton(knoepfe);
        bearbeiten->setAutoRaise(true);
        bearbeiten->setText(QStringLiteral("\u270E"));
        bearbeiten->setToolTip(MessageFormat::localized("Edit document type"));
        bearbeiten->setObjectName(QStringLiteral("doctype-edit-") + r.id);
        const QString id = r.id;
        connect(bearbeiten, &QToolButton::clicked, this, [this, id] { editRule(id); });
        auto* loeschen = new QToolButton(knoepfe);
        loeschen->setAutoRaise(true);
        loeschen->setText(QStringLiteral("\U0001F5D1"));
        loeschen->setToolTip(MessageFormat::localized("Delete document type"));
        connect(loeschen, &QToolButton::clicked, this, [this, id] { QTimer::singleShot(0, this, [this, id] { deleteRule(id); }); });
        kl->addStretch(1);
        kl->addWidget(bearbeiten);
        kl->addWidget(loeschen);
        kl->addStretch(1);
        z->zellen[4] = knoepfe;
        for (QWidget* zelle : z->zellen)
            zl->addWidget(zelle, 0, Qt::AlignTop);
        zl->addStretch(1);
        z->breitenSetzen(m_breiten);
        z->doppelklick = [this, id] { editRule(id); };
        spalte->addWidget(z);
        m_zeilen.append({ r.id, z });
        m_regelnDerZeilen.insert(r.id, r);
        linie();
    }
    spalte->addStretch(1);
    m_flaeche->setWidget(m_liste);
    spaltenAnpassen();
}

void DocumentTypesPage::addRule()
{
    const TagRule neu(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), QString(), {}, {}, std::nullopt, false);
    auto* sheet = new DocumentTypeEditorSheet(neu, true, m_tagRules, [this, neu](const TagRule& r) { typGespeichert(r, true, neu); }, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

void DocumentTypesPage::editRule(const QString& id)
{
    const auto it = std::find_if(m_tagRules.begin(), m_tagRules.end(), [&](const TagRule& r) { return r.id == id; });
    if (it == m_tagRules.end())
        return;
    const TagRule stand = *it;
    QList<TagRule> andere;
    for (const TagRule& r : m_tagRules)
        if (r.id != id)
            andere.append(r);
    auto* sheet = new DocumentTypeEditorSheet(stand, false, andere, [this, stand](const TagRule& r) { typGespeichert(r, false, stand); }, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

void DocumentTypesPage::deleteRule(const QString& id)
{
    QList<TagRule> rest;
    for (const TagRule& r : m_tagRules)
        if (r.id != id)
            rest.append(r);
    setTagRules(rest);
}

void DocumentTypesPage::stichwortAusNamen(const TagRule& rule)
{
    const QString name = Unicode::trimmed(rule.displayName);
    if (name.isEmpty())
        return;
    // The rule may belong to a row or to the list that setTagRules replaces: keep its id.
    const QString id = rule.id;
    QList<TagRule> liste = m_tagRules;
    for (TagRule& r : liste) {
        if (r.id == id) {
            r.keywords = { name };
            setTagRules(liste);
            hervorheben(id);
            return;
        }
    }
}

void DocumentTypesPage::typGespeichert(const TagRule& rule, bool istNeu, const TagRule& stand)
{
    if (istNeu) {
        uebernehmen(rule);
        return;
    }
    const auto it = std::find_if(m_tagRules.begin(), m_tagRules.end(), [&](const TagRule& r) { return r.id == rule.id; });
    if (it == m_tagRules.end() || *it == stand) {
        uebernehmen(rule);
        return;
    }
    auto* frage = new QMessageBox(QMessageBox::Warning, MessageFormat::localized("This document type was changed in another app meanwhile."),
                                  MessageFormat::localized("Overwrite it with your version, or discard your changes? The other version is already in the list."),
                                  QMessageBox::NoButton, this);
    frage->setObjectName(QStringLiteral("doctype-conflict"));
    frage->setTextFormat(Qt::PlainText);
    QPushButton* ueber = frage->addButton(MessageFormat::localized("Overwrite"), QMessageBox::DestructiveRole);
    ueber->setObjectName(QStringLiteral("doctype-conflict-overwrite"));
    frage->addButton(MessageFormat::localized("Discard my changes"), QMessageBox::RejectRole);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    connect(frage, &QMessageBox::buttonClicked, this, [this, ueber, rule](QAbstractButton* b) {
        if (b == ueber)
            uebernehmen(rule);
    });
    frage->open();
}

void DocumentTypesPage::uebernehmen(const TagRule& rule)
{
    QList<TagRule> liste = m_tagRules;
    if (rule.isFallback)
        for (TagRule& r : liste)
            if (r.id != rule.id)
                r.isFallback = false;
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const TagRule& r) { return r.id == rule.id; });
    if (it != liste.end())
        *it = rule;
    else
        liste.append(rule);
    const QString id = rule.id;
    setTagRules(liste);
    hervorheben(id);
}

void DocumentTypesPage::hervorheben(const QString& id)
{
    m_highlight = id;
    if (auto* z = static_cast<Zeile*>(zeile(id))) {
        z->hervorgehoben = true;
        z->update();
        QTimer::singleShot(0, this, [this, id] {
            if (QWidget* w = zeile(id))
                m_flaeche->verticalScrollBar()->setValue(w->y() + w->height() / 2 - m_flaeche->viewport()->height() / 2);
        });
    }
    QTimer::singleShot(3000, this, [this, id] {
        if (m_highlight == id) {
            m_highlight.reset();
            if (auto* z = static_cast<Zeile*>(zeile(id))) {
                z->hervorgehoben = false;
                z->update();
            }
        }
    });
}

void DocumentTypesPage::exportDocumentTypes()
{
    const QString pfad = dateiwahl().sichern(this, MessageFormat::localized("Document Types") + QStringLiteral(".json"));
    if (pfad.isEmpty())
        return;
    const QString version = QCoreApplication::applicationVersion();
    const DocumentTypeArchive archiv(m_tagRules, version.isEmpty() ? std::nullopt : std::optional<QString>(version), QStringLiteral("linux"), Date::now());
    QString fehler;
    if (archiv.write(pfad, &fehler))
        LogManager::shared().log(MessageFormat::localizedFormat("Document types exported: %d", int(m_tagRules.size())), LogLevel::success);
    else
        LogManager::shared().log(fehler, LogLevel::error);
}

void DocumentTypesPage::importDocumentTypes()
{
    const QString pfad = dateiwahl().oeffnen(this);
    if (pfad.isEmpty())
        return;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        LogManager::shared().log(datei.errorString(), LogLevel::error);
        return;
    }
    const auto gelesen = DocumentTypeArchive::read(datei.readAll());
    if (const auto* f = std::get_if<DocumentTypeArchive::ReadFailure>(&gelesen)) {
        if (f->exchangeError) {
            LogManager::shared().log(f->message, LogLevel::error);
        } else {
            // The decoder's words are English (a JSON parser's, a missing key's): the debug log
            // gets them, the user the sentence.
            DebugLog::write(QStringLiteral("DOCTYPES"), QStringLiteral("import of %1 failed: %2").arg(pfad, f->message));
            LogManager::shared().log(MessageFormat::localized("The file could not be read as a document-type export."), LogLevel::error);
        }
        return;
    }
    const auto eintraege = DocumentTypeMerge::vergleiche(std::get<DocumentTypeArchive>(gelesen).types, m_tagRules);
    QList<DocumentTypeMerge::Eintrag> abweichend;
    for (const auto& e : eintraege)
        if (e.status == DocumentTypeMerge::Status::abweichend)
            abweichend.append(e);
    if (abweichend.isEmpty()) {
        finishDocumentTypeImport(eintraege, {});
        return;
    }
    m_typeImportEntries = abweichend;
    m_typeImportOverwrite.clear();
    m_pendingEntries = eintraege;
    auto* sheet = new DocumentTypeImportSheet(m_typeImportEntries, &m_typeImportOverwrite, [this] { applyDocumentTypeImport(); }, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::rejected, this, [this] {
        finishDocumentTypeImport(m_pendingEntries, {});
        m_pendingEntries.clear();
        m_typeImportEntries.clear();
        m_typeImportOverwrite.clear();
    });
    sheet->open();
}

void DocumentTypesPage::applyDocumentTypeImport()
{
    finishDocumentTypeImport(m_pendingEntries, m_typeImportOverwrite);
    m_pendingEntries.clear();
    m_typeImportEntries.clear();
    m_typeImportOverwrite.clear();
}

void DocumentTypesPage::finishDocumentTypeImport(const QList<DocumentTypeMerge::Eintrag>& entries, const QSet<QString>& ueberschreiben)
{
    int neu = 0, gleich = 0, abweichend = 0, ueber = 0;
    for (const auto& e : entries) {
        switch (e.status) {
        case DocumentTypeMerge::Status::neu: ++neu; break;
        case DocumentTypeMerge::Status::gleich: ++gleich; break;
        case DocumentTypeMerge::Status::abweichend:
            ++abweichend;
            if (ueberschreiben.contains(e.id()))
                ++ueber;
            break;
        }
    }
    const char* muster = MessageFormat::catalogueKey("Document types imported: %1$d new, %2$d overwritten, %3$d unchanged, %4$d skipped.");
    if (neu > 0 || ueber > 0) {
        setTagRules(DocumentTypeMerge::anwenden(entries, m_tagRules, ueberschreiben));
        LogManager::shared().log(MessageFormat::localizedFormat(muster, neu, ueber, gleich, abweichend - ueber), LogLevel::success);
    } else if (abweichend > 0) {
        LogManager::shared().log(MessageFormat::localizedFormat(muster, 0, 0, gleich, abweichend), LogLevel::info);
    } else {
        LogManager::shared().log(MessageFormat::localized("All document types in the file match yours \u2013 nothing to import."), LogLevel::info);
    }
}
