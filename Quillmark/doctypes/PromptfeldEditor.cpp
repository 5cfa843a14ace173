/*
 * Shows the fields of the JSON structure in a prompt as editable rows and writes changes back into
 * the prompt text. lesen parses m_prompt into m_geruest and m_felder and has aufbauen make the
 * rows anew; schreiben edits a copy of the structure, stores and reports the new prompt and reads
 * it again. Typed names and hints wait as drafts, keyed by field id, until Return or a focus
 * change passes them to uebernehmen. Since rows are replaced so often, focus is remembered as a
 * text key and not as a widget.
 */
#include "Quillmark/doctypes/PromptfeldEditor.h"

#include "widgets/Darstellung.h"
#include "Quillmark/doctypes/EingabeZeile.h"
#include "Quillmark/ui/HilfeKnopf.h"
#include "widgets/RoundedBox.h"

#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "fields/Belegfelder.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Promptfelder;

namespace {

// Dynamic property that marks an entry with its focus key: "n:" plus the field id for a name, "h:"
// plus the id for a hint. uebernehmen relies on the prefix being two characters long.
const char* schluesselEigenschaft = "fokusSchluessel";

QString schluesselVon(const QWidget* w)
{
    // Null or a widget without the property gives an empty key, which stands for no entry of this
    // editor.
    return w ? w->property(schluesselEigenschaft).toString() : QString();
}

QStringList elternPfad(const QStringList& pfad)
{
    // The path a, b gives a; a path of one name gives the empty path, which stands for the top
    // level.
    return pfad.mid(0, pfad.size() - 1);
}

void sekundaerFaerben(QWidget* w)
{
    QPalette p = w->palette();
    // Both roles are set because labels draw with WindowText and buttons with ButtonText.
    p.setColor(QPalette::WindowText, Darstellung::sekundaer(w->palette()));
    p.setColor(QPalette::ButtonText, Darstellung::sekundaer(w->palette()));
    w->setPalette(p);
}

QToolButton* symbolKnopf(const QString& zeichen, const QString& hilfe, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setAutoRaise(true);
    b->setText(zeichen);
    b->setToolTip(hilfe);
    sekundaerFaerben(b);
    return b;
}

RoundedBox* rahmen(QWidget* parent)
{
    auto* box = new RoundedBox(parent);
    box->setRadius(6);
    box->setFill(parent->palette().color(QPalette::Base), 1.0);
    box->setBorder(Darstellung::sekundaer(parent->palette()), 0.3, 1);
    return box;
}

} // namespace

// Returns a reference to the stored function so that it can be replaced; warnton()() fetches it
// and then runs it.
std::function<void()>& PromptfeldEditor::warnton()
{
    static std::function<void()> ton = [] { QApplication::beep(); };
    return ton;
}

PromptfeldEditor::PromptfeldEditor(QWidget* parent)
    : QWidget(parent)
{
    m_spalte = new QVBoxLayout(this);
    m_spalte->setContentsMargins(0, 0, 0, 0);
    // The signal covers the whole application, so fokusWechsel also hears of focus going to other
    // windows or to none.
    connect(qApp, &QApplication::focusChanged, this, &PromptfeldEditor::fokusWechsel);
    lesen();
}

void PromptfeldEditor::setPrompt(const QString& prompt)
{
    // Keeps the rows and the focus when an owner answers promptChanged by setting the prompt it
    // has just received, since schreiben stores the text before it emits.
    if (prompt == m_prompt && m_inhalt)
        return;
    m_prompt = prompt;
    lesen();
}

void PromptfeldEditor::lesen()
{
    // Without a readable structure m_geruest is empty and so is the field list. Drafts are left
    // alone here, so they outlast a rebuild.
    m_geruest = Promptfelder::geruest(m_prompt);
    m_felder = m_geruest ? Promptfelder::felder(m_geruest->wurzel) : QList<Feld>();
    aufbauen();
}

// The range in m_geruest belongs to the text last parsed, so each change of m_prompt has to be
// followed by lesen before the next edit. Reading after the signal also picks up a prompt that a
// listener has set meanwhile.
template <typename F>
void PromptfeldEditor::schreiben(F&& edit)
{
    if (!m_geruest)
        return;
    QList<Paar> kopie = m_geruest->wurzel;
    edit(kopie);
    m_prompt = Promptfelder::mitGeruest(m_prompt, m_geruest->bereich, kopie);
    emit promptChanged(m_prompt);
    lesen();
}

void PromptfeldEditor::fokusWechsel(QWidget* alt, QWidget* neu)
{
    // Replacing the rows moves the focus as well; those moves must not count as the user leaving
    // an entry.
    if (m_baut)
        return;
    const QString vorher = m_fokus;
    // Set before uebernehmen, because a rebuild started there puts the focus back by m_fokus.
    // Tabbing from a hint to the next row's name thus ends in that name, although its widget is a
    // new one.
    m_fokus = isAncestorOf(neu) ? schluesselVon(neu) : QString();
    if (!vorher.isEmpty() && (alt == nullptr || schluesselVon(alt) == vorher))
        uebernehmen(vorher);
}

QWidget* PromptfeldEditor::eingabe(const QString& fokusSchluessel) const
{
    if (!m_inhalt)
        return nullptr;
    // Searches the current rows; those of an earlier build have left m_inhalt. The result is null
    // when no row has the key.
    for (QWidget* w : m_inhalt->findChildren<QWidget*>())
        if (schluesselVon(w) == fokusSchluessel)
            return w;
    return nullptr;
}

void PromptfeldEditor::uebernehmen(const QString& k)
{
    const QString id = k.mid(2);
    const auto zeile = std::find_if(m_felder.begin(), m_felder.end(), [&](const Feld& f) { return f.id() == id; });
    // The field may have gone since the key was made; its drafts would otherwise wait under an id
    // that no row has.
    if (zeile == m_felder.end()) {
        m_entwurf.remove(id);
        m_hinweisEntwurf.remove(id);
        return;
    }
    const Feld feld = *zeile;
    if (k.startsWith(u"h:")) {
        // No draft means nothing was typed or it has already been taken. Return followed by
        // leaving the entry therefore writes once.
        if (!m_hinweisEntwurf.contains(id))
            return;
        // Taken out before the rebuild, so the new row shows the stored value and not the draft.
        const QString entwurf = m_hinweisEntwurf.take(id);
        // An unchanged hint or one with a quotation mark is dropped, and the rebuild brings back
        // the stored text.
        if (Unicode::trimmed(entwurf) == feld.hinweis || entwurf.contains(u'"')) {
            aufbauen();
            return;
        }
        schreiben([&](QList<Paar>& w) { hinweisSetzen(w, feld.pfad, entwurf); });
        return;
    }
    if (!m_entwurf.contains(id))
        return;
    const QString name = Unicode::trimmedWhitespace(m_entwurf.take(id));
    // Names have to differ within one group but may repeat in others. The field itself is among
    // those compared, so an unchanged name matches too; that is why the sound below also asks for
    // a different name. With siblings date and total, renaming date to total sounds the warning
    // and shows date again.
    const bool geschwisterHatIhn = std::any_of(m_felder.begin(), m_felder.end(), [&](const Feld& f) {
        return elternPfad(f.pfad) == elternPfad(feld.pfad) && f.name == name;
    });
    if (name == feld.name || name.isEmpty() || name.contains(u'"') || geschwisterHatIhn) {
        if (geschwisterHatIhn && name != feld.name)
            warnton()();
        aufbauen();
        return;
    }
    // Focus that stays in the renamed field follows it to its new id.
    QStringList neuerPfad = elternPfad(feld.pfad);
    neuerPfad.append(name);
    // Has to come before schreiben, whose rebuild looks up the focus by this key. left(2) keeps
    // the prefix, so renaming b to c in group a turns the path behind it from a, b into a, c.
    if (m_fokus == k)
        m_fokus = k.left(2) + neuerPfad.join(idTrenner);
    schreiben([&](QList<Paar>& w) { umbenennen(w, feld.pfad, name); });
}

void PromptfeldEditor::hinzufuegen(const QStringList& gruppe)
{
    if (!m_geruest)
        return;
    // The name is chosen before the edit, so the same one can be used for the insertion and for
    // the focus key below.
    const QString name = freierName(m_geruest->wurzel, gruppe);
    schreiben([&](QList<Paar>& w) {
        // An empty path means the top level, where the new field goes in front of the others.
        if (gruppe.isEmpty())
            w.insert(0, Paar { name, Wert::text(QStringLiteral("\u2026")) });
        else
            Promptfelder::hinzufuegen(w, gruppe, name, Art::text);
    });
    QStringList pfad = gruppe;
    pfad.append(name);
    const QString schluessel = QStringLiteral("n:") + pfad.join(idTrenner);
    // Waits until the click has been handled and then looks the entry up by key, so it is found
    // even if the rows were built again in between.
    QTimer::singleShot(0, this, [this, schluessel] {
        if (QWidget* w = eingabe(schluessel))
            w->setFocus(Qt::OtherFocusReason);
    });
}

void PromptfeldEditor::vorlageEinfuegen(const Vorlage& vorlage)
{
    if (!m_geruest)
        return;
    // Tried on a copy first: if the template can't be inserted, the warning sounds, the prompt
    // stays as it is and no promptChanged is sent.
    QList<Paar> kopie = m_geruest->wurzel;
    if (!Promptfelder::vorlageEinfuegen(vorlage, kopie)) {
        warnton()();
        return;
    }
    schreiben([&](QList<Paar>& w) { w = kopie; });
}

void PromptfeldEditor::geruestAnlegen()
{
    // Doesn't go through schreiben, which returns at once while there is no structure.
    m_prompt = Promptfelder::geruestAnlegen(m_prompt);
    emit promptChanged(m_prompt);
    lesen();
}

QList<Feld> PromptfeldEditor::gruppenZiele(const Feld& feld) const
{
    QList<Feld> out;
    const QStringList eltern = elternPfad(feld.pfad);
    for (const Feld& f : m_felder) {
        if (!hatKinder(f.art))
            continue;
        // The group the field is already in is no target. A top-level field has no such group,
        // hence the length check.
        if (feld.pfad.size() >= 2 && f.pfad == eltern)
            continue;
        // Leaves out the field itself and everything below it, as a group can't move into itself:
        // for the path a, both a and a, b are dropped while c stays.
        if (f.pfad.size() >= feld.pfad.size() && f.pfad.mid(0, feld.pfad.size()) == feld.pfad)
            continue;
        out.append(f);
    }
    return out;
}

void PromptfeldEditor::aufbauen()
{
    m_baut = true;
    const QString fokus = m_fokus;
    if (m_inhalt) {
        // The old rows may be handling the very event that led here: they leave the editor at
        // once and are deleted later.
        m_inhalt->hide();
        m_inhalt->setParent(nullptr);
        m_inhalt->deleteLater();
    }
    m_inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(m_inhalt);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(6);

    auto* kopf = new QHBoxLayout;
    // m_felder holds one entry for each row, so groups and the fields inside them are counted too.
    auto* titel = new QLabel(Unicode::uppercased(MessageFormat::localizedFormat("Fields (%d)", int(m_felder.size()))), m_inhalt);
    titel->setObjectName(QStringLiteral("doctype-fields-title"));
    titel->setFont(Darstellung::mitGroesse(10, QFont::DemiBold));
    sekundaerFaerben(titel);
    kopf->addWidget(titel);
    kopf->addWidget(new HilfeKnopf(MessageFormat::localized("This list reads the JSON structure in the prompt. Renaming, changing a type, adding, moving or removing a field rewrites only that structure – the notes around it stay as they are. Each name becomes a key in the result and a column in the file list; a hint is written as the placeholder of a text field and the model follows it."),
                                   QStringLiteral("doctype-fields-help"), m_inhalt));
    kopf->addStretch(1);
    // Adding needs a structure to add to; without one, the button that creates it is offered
    // instead.
    if (m_geruest) {
        auto* gemeinsam = new QToolButton(m_inhalt);
        gemeinsam->setObjectName(QStringLiteral("doctype-common-fields"));
        gemeinsam->setText(MessageFormat::localized("Common Fields"));
        gemeinsam->setPopupMode(QToolButton::InstantPopup);
        auto* menue = new QMenu(gemeinsam);
        for (const Vorlage& v : vorlagen()) {
            QAction* a = menue->addAction(Belegfelder::standardTitel(v.name) + QStringLiteral("  (") + v.name + u')');
            a->setObjectName(v.name);
            // The template is captured by value because the action outlives the loop.
            connect(a, &QAction::triggered, this, [this, v] { vorlageEinfuegen(v); });
        }
        gemeinsam->setMenu(menue);
        auto* neu = new QPushButton(MessageFormat::localized("Add Field"), m_inhalt);
        neu->setObjectName(QStringLiteral("doctype-field-add"));
        // In a dialog, Return would otherwise be able to press this button.
        neu->setAutoDefault(false);
        connect(neu, &QPushButton::clicked, this, [this] { hinzufuegen({}); });
        kopf->addWidget(gemeinsam);
        kopf->addWidget(neu);
    } else {
        auto* anlegen = new QPushButton(MessageFormat::localized("Create a structure"), m_inhalt);
        anlegen->setObjectName(QStringLiteral("doctype-fields-create"));
        anlegen->setAutoDefault(false);
        connect(anlegen, &QPushButton::clicked, this, &PromptfeldEditor::geruestAnlegen);
        kopf->addWidget(anlegen);
    }
    spalte->addLayout(kopf);

    // A blank prompt gets advice on how to start; a prompt with text but no structure is told why
    // no fields appear.
    if (!m_geruest) {
        auto* leer = new QLabel(Unicode::trimmed(m_prompt).isEmpty()
                                    ? MessageFormat::localized("Insert a template, write a prompt with a JSON structure or create one – the fields then appear here.")
                                    : MessageFormat::localized("The prompt contains no readable JSON structure, so the fields can only be edited in the text."),
                                m_inhalt);
        leer->setObjectName(QStringLiteral("doctype-fields-empty"));
        leer->setWordWrap(true);
        leer->setFont(Darstellung::caption());
        sekundaerFaerben(leer);
        spalte->addWidget(leer);
    } else {
        RoundedBox* tabelle = rahmen(m_inhalt);
        auto* zeilen = new QVBoxLayout(tabelle);
        zeilen->setContentsMargins(6, 6, 6, 6);
        zeilen->setSpacing(2);
        auto* spalten = new QHBoxLayout;
        spalten->setSpacing(6);
        spalten->setContentsMargins(0, 0, 0, 2);
        // Equals the row's 14 wide symbol plus the spacing of 6, so the first heading starts above
        // the names of top-level fields.
        spalten->addSpacing(20);
        // A width of 0 marks the column that takes the remaining space.
        for (const auto& [text, breite] : { std::pair { MessageFormat::catalogueKey("Name"), 150 }, std::pair { MessageFormat::catalogueKey("Type"), 150 }, std::pair { MessageFormat::catalogueKey("Hint for the model"), 0 } }) {
            auto* l = new QLabel(MessageFormat::localized(text), tabelle);
            l->setFont(Darstellung::mitGroesse(10, QFont::DemiBold));
            sekundaerFaerben(l);
            if (breite)
                l->setMinimumWidth(breite);
            spalten->addWidget(l, breite ? 0 : 1);
        }
        spalten->addSpacing(62);
        zeilen->addLayout(spalten);
        for (const Feld& f : m_felder)
            zeilen->addWidget(zeile(f));
        spalte->addWidget(tabelle);

        auto* aufklapper = new QToolButton(m_inhalt);
        aufklapper->setObjectName(QStringLiteral("doctype-fields-json-toggle"));
        aufklapper->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The open state is a member because this button and the area below it are made anew with
        // each rebuild.
        aufklapper->setArrowType(m_zeigtJSON ? Qt::DownArrow : Qt::RightArrow);
        aufklapper->setText(MessageFormat::localized("JSON in the prompt"));
        aufklapper->setAutoRaise(true);
        aufklapper->setFont(Darstellung::mitGroesse(11));
        sekundaerFaerben(aufklapper);
        spalte->addWidget(aufklapper);
        auto* flaeche = new QScrollArea(m_inhalt);
        flaeche->setWidgetResizable(true);
        flaeche->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* json = new QLabel(m_inhalt);
        json->setObjectName(QStringLiteral("doctype-fields-json"));
        json->setTextFormat(Qt::PlainText);
        // Written from the parsed structure, not cut out of the prompt, so its layout may differ
        // from the prompt's.
        json->setText(text(Wert::objekt(m_geruest->wurzel), 0, true));
        json->setFont(Darstellung::monospace(11));
        json->setTextInteractionFlags(Qt::TextSelectableByMouse);
        json->setContentsMargins(8, 8, 8, 8);
        flaeche->setWidget(json);
        // The area is at least as tall as the whole text, which is why it needs no vertical scroll
        // bar; long lines scroll sideways.
        flaeche->setMinimumHeight(json->sizeHint().height() + 4);
        flaeche->setVisible(m_zeigtJSON);
        connect(aufklapper, &QToolButton::clicked, this, [this, aufklapper, flaeche] {
            m_zeigtJSON = !m_zeigtJSON;
            aufklapper->setArrowType(m_zeigtJSON ? Qt::DownArrow : Qt::RightArrow);
            flaeche->setVisible(m_zeigtJSON);
        });
        spalte->addWidget(flaeche);
    }
    m_spalte->addWidget(m_inhalt);
    m_inhalt->show();
    // Comes after the new content is in place and shown. An empty key is not looked up, as it
    // would match a widget without the property.
    if (QWidget* w = fokus.isEmpty() ? nullptr : eingabe(fokus))
        w->setFocus(Qt::OtherFocusReason);
    m_fokus = fokus;
    // Reset last, so the focus moves of this rebuild, setFocus included, are ignored by
    // fokusWechsel.
    m_baut = false;
}

// Builds the row for one field. The handlers hold copies of the id and path, because feld refers
// to an element of m_felder, which the next lesen replaces.
QWidget* PromptfeldEditor::zeile(const Feld& feld)
{
    auto* w = new QWidget;
    auto* z = new QHBoxLayout(w);
    z->setContentsMargins(0, 1, 0, 1);
    z->setSpacing(6);
    const int einzug = 16 * int(feld.pfad.size() - 1);
    z->addSpacing(einzug);
    auto* symbol = new QLabel(w);
    symbol->setFixedWidth(14);
    symbol->setPixmap(style()->standardIcon(hatKinder(feld.art) ? QStyle::SP_DirIcon : QStyle::SP_FileIcon).pixmap(12, 12));
    z->addWidget(symbol);

    const QString id = feld.id();
    auto* name = new EingabeZeile(w);
    name->setFrame(false);
    name->setFont(Darstellung::monospace(12));
    name->setMinimumWidth(110);
    // The indent is taken from the name's width to keep the type column in line: a path of three
    // names is indented by 32 and leaves 118. From four names on (48, leaving 102) the minimum of
    // 110 wins and the column shifts right.
    name->setMaximumWidth(std::max(110, 150 - einzug));
    // A draft goes before the stored name, so a rebuild with another cause keeps what is half
    // typed.
    name->setText(m_entwurf.contains(id) ? m_entwurf.value(id) : feld.name);
    name->setProperty(schluesselEigenschaft, QStringLiteral("n:") + id);
    // textEdited reports typing but not setText, so filling the entry leaves no draft.
    connect(name, &QLineEdit::textEdited, this, [this, id](const QString& t) { m_entwurf.insert(id, t); });
    // Covers Return, where the focus stays; leaving the entry is noticed by fokusWechsel.
    connect(name, &EingabeZeile::zeilenEnde, this, [this, id] { uebernehmen(QStringLiteral("n:") + id); });
    z->addWidget(name);

    auto* art = new QComboBox(w);
    art->setFixedWidth(150);
    for (Art a : alleArten())
        art->addItem(titel(a), rawValue(a));
    // The entries follow the order of alleArten, so the index chosen later leads back to the type.
    art->setCurrentIndex(int(alleArten().indexOf(feld.art)));
    const QStringList pfad = feld.pfad;
    connect(art, &QComboBox::activated, this, [this, pfad](int i) {
        const Art gewaehlt = alleArten().value(i);
        // Writing replaces this row and the box that is still sending the signal, so it waits for
        // the event loop.
        QTimer::singleShot(0, this, [this, pfad, gewaehlt] { schreiben([&](QList<Paar>& w) { artSetzen(w, pfad, gewaehlt); }); });
    });
    z->addWidget(art);

    // A field that can have children gets a button for adding one in place of the hint.
    if (!hatKinder(feld.art)) {
        auto* hinweis = new EingabeZeile(w);
        hinweis->setPlaceholderText(MessageFormat::localized("Hint (optional)"));
        hinweis->setText(m_hinweisEntwurf.contains(id) ? m_hinweisEntwurf.value(id) : feld.hinweis);
        hinweis->setProperty(schluesselEigenschaft, QStringLiteral("h:") + id);
        connect(hinweis, &QLineEdit::textEdited, this, [this, id](const QString& t) { m_hinweisEntwurf.insert(id, t); });
        connect(hinweis, &EingabeZeile::zeilenEnde, this, [this, id] { uebernehmen(QStringLiteral("h:") + id); });
        z->addWidget(hinweis, 1);
    } else {
        z->addStretch(1);
        auto* kind = symbolKnopf(QStringLiteral("\u2295"), MessageFormat::localized("Add a field to this group"), w);
        kind->setObjectName(QStringLiteral("doctype-field-add-child"));
        connect(kind, &QToolButton::clicked, this, [this, pfad] { hinzufuegen(pfad); });
        z->addWidget(kind);
    }

    auto* mehr = symbolKnopf(QStringLiteral("\u22EF"), MessageFormat::localized("Move or remove"), w);
    mehr->setPopupMode(QToolButton::InstantPopup);
    mehr->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    auto* menue = new QMenu(mehr);
    // Runs an edit after the current event, since schreiben replaces the row whose menu or button
    // started it. The edits copy their paths, as feld is no longer theirs to use by then.
    const auto spaeter = [this](auto edit) { QTimer::singleShot(0, this, [this, edit] { schreiben(edit); }); };
    connect(menue->addAction(MessageFormat::localized("Move Up")), &QAction::triggered, this,
            [=] { spaeter([pfad](QList<Paar>& w) { verschieben(w, pfad, true); }); });
    connect(menue->addAction(MessageFormat::localized("Move Down")), &QAction::triggered, this,
            [=] { spaeter([pfad](QList<Paar>& w) { verschieben(w, pfad, false); }); });
    const QList<Feld> ziele = gruppenZiele(feld);
    // The submenu is left out when there is nowhere to go: a top-level field with no other group
    // to enter.
    if (!ziele.isEmpty() || feld.pfad.size() >= 2) {
        QMenu* nach = menue->addMenu(MessageFormat::localized("Move to Group"));
        if (feld.pfad.size() >= 2)
            connect(nach->addAction(MessageFormat::localized("Top level")), &QAction::triggered, this,
                    [=] { spaeter([pfad](QList<Paar>& w) { inGruppe(w, pfad, {}); }); });
        for (const Feld& ziel : ziele) {
            const QStringList zielPfad = ziel.pfad;
            connect(nach->addAction(zielPfad.join(QStringLiteral(" \u203A "))), &QAction::triggered, this,
                    [=] { spaeter([pfad, zielPfad](QList<Paar>& w) { inGruppe(w, pfad, zielPfad); }); });
        }
    }
    menue->addSeparator();
    connect(menue->addAction(MessageFormat::localized("Remove field")), &QAction::triggered, this,
            [=] { spaeter([pfad](QList<Paar>& w) { entfernen(w, pfad); }); });
    mehr->setMenu(menue);
    z->addWidget(mehr);

    auto* weg = symbolKnopf(QStringLiteral("\u2296"), MessageFormat::localized("Remove field"), w);
    weg->setObjectName(QStringLiteral("doctype-field-remove"));
    connect(weg, &QToolButton::clicked, this, [=] { spaeter([pfad](QList<Paar>& w) { entfernen(w, pfad); }); });
    z->addWidget(weg);
    return w;
}
