/*
 * Lets the user add, edit and delete quick commands and keeps the store in step with the screen.
 * m_commands is the working copy, and each command has a card in m_karten under its id. Showing
 * the editor loads the list; typing changes the working copy and starts a timer per command, whose
 * end normalizes the name and saves. Hiding or destroying the editor saves edits still waiting.
 * Store calls go through SequentialStoreWorker, and their results come back to callbacks that look
 * commands up by id, because the list may have changed meanwhile.
 */
#include "widgets/chat/CustomCommandsEditor.h"

#include "chat/ChatBefehle.h"
#include "foundation/KBStoreError.h"
#include "foundation/MessageFormat.h"
#include "knowledge/KnowledgeBaseStore.h"
#include "widgets/CoreSymbols.h"
#include "widgets/Darstellung.h"
#include "widgets/RoundedBox.h"
#include "widgets/chat/ChatDarstellung.h"
#include "widgets/chat/SequentialStoreWorker.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using ChatDarstellung::faerben;

namespace {


// Plain text format is set explicitly, because commands and error reasons may contain characters
// that a label would otherwise take for markup.
QLabel* text(const QString& inhalt, const QFont& schrift, const QColor& farbe, bool umbrechen = true)
{
    auto* label = new QLabel(inhalt);
    label->setTextFormat(Qt::PlainText);
    label->setFont(schrift);
    label->setWordWrap(umbrechen);
    faerben(label, farbe);
    return label;
}

QFont befehlsSchrift()
{
    QFont f = Darstellung::monospace(12);
    f.setWeight(QFont::DemiBold);
    return f;
}

// "/name" in a column 140 wide.
QLabel* befehlsName(const QString& name)
{
    // A free function has no widget to ask, so the colour comes from the application's default
    // palette.
    QLabel* label = text(QStringLiteral("/") + name, befehlsSchrift(), QPalette().color(QPalette::WindowText), false);
    label->setFixedWidth(140);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A widget taken off the screen; it goes once control is back in the event loop (the button that
// was just pressed may be among its children).
void verwerfen(QWidget* widget)
{
    widget->hide();
    // The widget stays a child of its box until the deletion. The new name keeps it from being
    // found under the old one and lets zeigeBeispiele skip it when it shows the children.
    widget->setObjectName(QStringLiteral("discarded"));
    widget->deleteLater();
}

RoundedBox* kasten(const QPalette& palette, qreal deckkraft)
{
    auto* box = new RoundedBox;
    box->setRadius(8);
    box->setFill(palette.color(QPalette::WindowText), deckkraft);
    return box;
}

// A store call followed by the change notice, whether the call succeeded or failed; its error
// still reaches the caller.
std::function<void()> angekuendigt(const std::optional<QString>& projekt, std::function<void()> aufruf)
{
    // The error is held back while the notice goes out and is thrown again afterwards, so
    // listeners hear of a failed call too and the completion callback still gets the exception.
    return [projekt, aufruf = std::move(aufruf)] {
        std::exception_ptr fehler;
        try {
            aufruf();
        } catch (...) {
            fehler = std::current_exception();
        }
        CustomCommandsNotifier::shared().post(projekt);
        if (fehler)
            std::rethrow_exception(fehler);
    };
}

// An empty bedingung means the command has no condition, and its row then gets no second line.
struct Eingebaut {
    const char* name;
    QString erklaerung;
    QString bedingung;
};

QList<Eingebaut> eingebaute()
{
    return {
        { "compact",
          MessageFormat::localized("Condenses the conversation so far into one summary, so that long threads keep fitting into the context "
                                   "window. Pinned messages stay as they are."),
          QString() },
        { "translate",
          MessageFormat::localized("Translates without searching the knowledge store. “/translate” alone takes the last answer, “/translate "
                                   "English” sets the target language, “/translate English <text>” translates that text. With a document "
                                   "attached, the document is translated."),
          QString() },
        { "extract",
          MessageFormat::localized("Reads an attached form or photo as a table instead of answering a question. “/extract Invoice” reads it "
                                   "against a document type of that name."),
          MessageFormat::localized("only with an attached image – without one, an attachment sent with no question does the same") },
        { "to-json", MessageFormat::localized("The same as “/extract” – the second name exists because it is what the REST API calls this."),
          MessageFormat::localized("only with an attached image") },
    };
}

} // namespace

CustomCommandsEditor::CustomCommandsEditor(const std::optional<QString>& projectId, bool mitSpeicherbefehlen, QWidget* parent)
    : CustomCommandsEditor(projectId, mitSpeicherbefehlen, KnowledgeBaseStore::shared(), parent)
{
}

CustomCommandsEditor::CustomCommandsEditor(const std::optional<QString>& projectId, bool mitSpeicherbefehlen, KnowledgeBaseStore& store,
                                           QWidget* parent)
    : QWidget(parent), m_projectId(projectId), m_mitSpeicherbefehlen(mitSpeicherbefehlen), m_store(store)
{
    setObjectName(QStringLiteral("commands-editor"));
    bauen();
}

CustomCommandsEditor::~CustomCommandsEditor()
{
    // A timer dies with the editor: the last edit is saved now.
    ausstehendeSpeichern();
}

// Without the store commands there is only one kind to show, so the title is neutral; otherwise it
// says whether the list belongs to one knowledge store or to all of them.
QString CustomCommandsEditor::ueberschrift() const
{
    if (!m_mitSpeicherbefehlen)
        return MessageFormat::localized("Quick Commands");
    return m_projectId ? MessageFormat::localized("Quick commands of this knowledge store")
                       : MessageFormat::localized("Quick commands (all knowledge stores)");
}

// The translated names go through the same normalization as typed ones. zeigeBeispiele compares
// names exactly, so a name left unnormalized would not be recognized as taken once its command had
// been saved.
QList<std::pair<QString, QString>> CustomCommandsEditor::examples()
{
    return {
        { KBCustomCommand::normalizedName(MessageFormat::localized("summary")),
          MessageFormat::localized("Summarize the relevant documents in five bullet points. Name the source for each point.") },
        { KBCustomCommand::normalizedName(MessageFormat::localized("deadlines")),
          MessageFormat::localized("List every deadline, notice period and due date mentioned, each with the document it comes from, sorted by date.") },
        { KBCustomCommand::normalizedName(MessageFormat::localized("reply")),
          MessageFormat::localized("Draft a polite reply email based on the answer, in the language of the question. Short and formal, no subject line.") },
    };
}

// ---- Layout --------------------------------------------------------------------------------------

void CustomCommandsEditor::bauen()
{
    // The rows sit in a scroll area: where the editor is given less height than its rows need,
    // the list scrolls and every row keeps the height its wrapped text needs.
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    m_rollbereich = new QScrollArea(this);
    m_rollbereich->setObjectName(QStringLiteral("commands-scroll"));
    m_rollbereich->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the viewport, so long texts wrap; together with the missing
    // horizontal scroll bar this leaves only vertical scrolling.
    m_rollbereich->setWidgetResizable(true);
    m_rollbereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("commands-content"));
    auto* stapel = new QVBoxLayout(inhalt);
    stapel->setSpacing(10);
    m_rollbereich->setWidget(inhalt);
    aussen->addWidget(m_rollbereich);

    auto* kopf = new QHBoxLayout;
    QLabel* titel = text(ueberschrift(), Darstellung::mitGroesse(13, QFont::DemiBold), palette().color(QPalette::WindowText), false);
    titel->setObjectName(QStringLiteral("commands-title"));
    kopf->addWidget(titel, 0, Qt::AlignVCenter);
    kopf->addStretch(1);
    auto* neu = new QPushButton(CoreSymbols::icon(QStringLiteral("plus"), palette().color(QPalette::ButtonText)),
                                MessageFormat::localized("Add quick command"));
    neu->setObjectName(QStringLiteral("commands-add"));
    // A new command starts with a free placeholder name and no instruction: "befehl", or "befehl2"
    // when that is taken.
    connect(neu, &QPushButton::clicked, this, [this] { hinzufuegen(uniqueName(QStringLiteral("befehl")), QString()); });
    kopf->addWidget(neu, 0, Qt::AlignVCenter);
    stapel->addLayout(kopf);

    const QString erklaerung = MessageFormat::localized(
        "A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the "
        "model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the "
        "question.");
    const QString erklaerungMitVorrang = MessageFormat::localized(
        "A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the "
        "model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the "
        "question. A knowledge store's quick command with the same name wins over a global one. Built-in action, not a quick command: "
        "/compact condenses the conversation.");
    QLabel* hilfe = text(m_mitSpeicherbefehlen ? erklaerungMitVorrang : erklaerung, Darstellung::caption(), Darstellung::sekundaer(palette()));
    hilfe->setObjectName(QStringLiteral("commands-help"));
    stapel->addWidget(hilfe);

    m_leer = text(MessageFormat::localized("No quick commands yet."), Darstellung::caption(), Darstellung::sekundaer(palette()));
    m_leer->setObjectName(QStringLiteral("commands-empty"));
    // Stays hidden until a load has finished, so an editor still waiting for the store does not
    // claim to have no commands.
    m_leer->hide();
    stapel->addWidget(m_leer);

    RoundedBox* beispiele = kasten(palette(), 0.04);
    beispiele->setObjectName(QStringLiteral("commands-examples"));
    m_beispielZeilen = new QVBoxLayout(beispiele);
    m_beispielZeilen->setContentsMargins(10, 10, 10, 10);
    m_beispielZeilen->setSpacing(6);
    beispiele->hide();
    m_beispiele = beispiele;
    stapel->addWidget(beispiele);

    m_kartenStapel = new QVBoxLayout;
    m_kartenStapel->setSpacing(10);
    stapel->addLayout(m_kartenStapel);

    RoundedBox* eingebaut = kasten(palette(), 0.04);
    eingebaut->setObjectName(QStringLiteral("commands-builtin"));
    auto* liste = new QVBoxLayout(eingebaut);
    liste->setContentsMargins(10, 10, 10, 10);
    liste->setSpacing(6);
    liste->addWidget(text(MessageFormat::localized("Built into the app – always available, nothing to add:"), Darstellung::caption(),
                          Darstellung::sekundaer(palette())));
    liste->addWidget(text(MessageFormat::localized("Where they apply, they win over a quick command of the same name."), Darstellung::caption2(),
                          Darstellung::tertiaer(palette())));
    for (const Eingebaut& befehl : eingebaute()) {
        auto* zeile = new QHBoxLayout;
        zeile->setSpacing(8);
        zeile->addWidget(befehlsName(QString::fromLatin1(befehl.name)), 0, Qt::AlignTop);
        auto* texte = new QVBoxLayout;
        texte->setSpacing(2);
        texte->addWidget(text(befehl.erklaerung, Darstellung::caption(), Darstellung::sekundaer(palette())));
        if (!befehl.bedingung.isEmpty())
            texte->addWidget(text(befehl.bedingung, Darstellung::caption2(), Darstellung::tertiaer(palette())));
        zeile->addLayout(texte, 1);
        zeile->addSpacing(8);
        liste->addLayout(zeile);
    }
    stapel->addWidget(eingebaut);
    stapel->addStretch(1);
}

QSize CustomCommandsEditor::sizeHint() const
{
    // What the rows ask for, as without the scroll area: a host gives the whole list where it can.
    const QWidget* inhalt = m_rollbereich->widget();
    // The content's wish alone would leave out the editor's own margins, so they are added on both
    // axes.
    const QMargins rand = contentsMargins();
    return inhalt->sizeHint() + QSize(rand.left() + rand.right(), rand.top() + rand.bottom());
}

// Replaces every card by a new one built from m_commands. Cursor, selection and undo history of
// the fields are lost, so single changes such as adding a command or normalizing a name update
// their own card instead.
void CustomCommandsEditor::zeigeListe()
{
    for (const Karte& k : std::as_const(m_karten))
        verwerfen(k.box);
    m_karten.clear();
    for (const KBCustomCommand& command : std::as_const(m_commands)) {
        const Karte k = karte(command);
        m_kartenStapel->addWidget(k.box);
        k.box->show();
        m_karten.insert(command.id, k);
    }
    // An empty list counts as "no commands" only after a load; before that it merely means that
    // nothing has arrived.
    m_leer->setVisible(m_loaded && m_commands.isEmpty());
    zeigeBeispiele();
}

// Rebuilds the example box from its heading down, leaving out examples whose name a command
// already uses. It has to run after each change to the names or number of commands.
void CustomCommandsEditor::zeigeBeispiele()
{
    // takeAt hands the item over to the caller, who must delete it. The widgets belong to the box
    // and not to the layout, so they are discarded separately, both those placed directly and
    // those inside a row.
    while (QLayoutItem* item = m_beispielZeilen->takeAt(0)) {
        if (QWidget* w = item->widget())
            verwerfen(w);
        else if (QLayout* l = item->layout()) {
            while (QLayoutItem* inner = l->takeAt(0)) {
                if (inner->widget())
                    verwerfen(inner->widget());
                // Spacers have neither widget nor layout and go with their item.
                delete inner;
            }
        }
        // For a row the item is the row layout itself, so it may be deleted only after its
        // contents have been taken out.
        delete item;
    }
    int verfuegbar = 0;
    m_beispielZeilen->addWidget(
        text(MessageFormat::localized("Examples – add with one click:"), Darstellung::caption(), Darstellung::sekundaer(palette())));
    for (const auto& [name, prompt] : examples()) {
        const bool vergeben = std::any_of(m_commands.begin(), m_commands.end(), [&](const KBCustomCommand& c) { return c.name == name; });
        if (vergeben)
            continue;
        ++verfuegbar;
        auto* zeile = new QHBoxLayout;
        zeile->setSpacing(8);
        zeile->addWidget(befehlsName(name), 0, Qt::AlignTop);
        zeile->addWidget(text(prompt, Darstellung::caption(), Darstellung::sekundaer(palette())), 1, Qt::AlignTop);
        zeile->addSpacing(8);
        auto* add = new QPushButton(MessageFormat::localized("Add"));
        add->setObjectName(QStringLiteral("commands-example-") + name);
        add->setFont(Darstellung::caption());
        // Name and prompt are copied into the connection. The press leads back here through
        // hinzufuegen, which discards this very button; its deferred deletion keeps the running
        // handler intact.
        connect(add, &QPushButton::clicked, this, [this, name = name, prompt = prompt] { hinzufuegen(name, prompt); });
        zeile->addWidget(add, 0, Qt::AlignTop);
        m_beispielZeilen->addLayout(zeile);
    }
    // Children added to a box already on the screen do not become visible at once, so they are
    // shown here. Discarded ones are still children at this point and must stay hidden.
    for (QWidget* w : m_beispiele->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->objectName() != u"discarded")
            w->show();
    // With all examples in use only the heading would be left, so the whole box disappears.
    m_beispiele->setVisible(m_loaded && verfuegbar > 0);
}

// Builds the card of one command and connects its fields. The caller puts it into the layout and
// registers it in m_karten; until it is registered, Ctrl+Return and error messages do not find it.
CustomCommandsEditor::Karte CustomCommandsEditor::karte(const KBCustomCommand& command)
{
    Karte k;
    k.box = kasten(palette(), 0.06);
    k.box->setObjectName(QStringLiteral("commands-card"));
    k.box->setProperty("commandId", command.id);
    auto* stapel = new QVBoxLayout(k.box);
    stapel->setContentsMargins(10, 10, 10, 10);
    stapel->setSpacing(6);
    auto* zeile = new QHBoxLayout;
    zeile->setSpacing(8);
    zeile->addWidget(text(QStringLiteral("/"), befehlsSchrift(), Darstellung::sekundaer(palette()), false), 0, Qt::AlignVCenter);
    k.name = new QLineEdit(command.name);
    k.name->setObjectName(QStringLiteral("commands-name"));
    k.name->setPlaceholderText(MessageFormat::localized("name"));
    k.name->setFont(befehlsSchrift());
    k.name->setMaximumWidth(220);
    zeile->addWidget(k.name, 1, Qt::AlignVCenter);
    zeile->addStretch(1);
    auto* loeschen = new QToolButton;
    loeschen->setObjectName(QStringLiteral("commands-delete"));
    loeschen->setAutoRaise(true);
    loeschen->setIcon(CoreSymbols::icon(QStringLiteral("trash"), Darstellung::sekundaer(palette())));
    loeschen->setToolTip(MessageFormat::localized("Delete this quick command"));
    zeile->addWidget(loeschen, 0, Qt::AlignVCenter);
    stapel->addLayout(zeile);

    k.prompt = new QPlainTextEdit;
    k.prompt->setObjectName(QStringLiteral("commands-prompt"));
    k.prompt->setPlaceholderText(
        MessageFormat::localized("Instruction for the model, e.g. “Create a to-do list from the open items. Answer as a numbered list.”"));
    // Tab moves on to the next field, so the keyboard does not get stuck in the instruction.
    k.prompt->setTabChangesFocus(true);
    m_setzend = true;
    k.prompt->setPlainText(command.prompt);
    m_setzend = false;
    // Key presses in the instruction pass through eventFilter first, which picks out Ctrl+Return.
    k.prompt->installEventFilter(this);
    stapel->addWidget(k.prompt);
    // Text set before the connection below exists does not reach its handler, so the first height
    // is set here.
    promptHoeheAnpassen(k.prompt);

    k.fehler = text(QString(), Darstellung::caption(), Darstellung::orange());
    k.fehler->setObjectName(QStringLiteral("commands-error"));
    k.fehler->setVisible(m_fehler.contains(command.id));
    // The reason is kept in m_fehler under the id and not in the card, so a rebuilt card shows it
    // again.
    k.fehler->setText(m_fehler.value(command.id));
    stapel->addWidget(k.fehler);

    // The handlers keep the id rather than a position or a reference, since both become wrong as
    // soon as commands are added, removed or loaded anew.
    const QString id = command.id;
    // textEdited reports only typing by the user. The setText in normalizeAndSave therefore does
    // not come back here as another edit.
    connect(k.name, &QLineEdit::textEdited, this, [this, id](const QString& name) {
        const qsizetype i = index(id);
        if (i < 0)
            return;
        // The name is kept as typed, even if empty; it is normalized only on saving, so the text
        // does not change under the cursor at every key.
        m_commands[i].name = name;
        scheduleSave(id);
    });
    // Return saves at once, without waiting for the delay.
    connect(k.name, &QLineEdit::returnPressed, this, [this, id] {
        if (const qsizetype i = index(id); i >= 0)
            normalizeAndSave(m_commands[i]);
    });
    QPlainTextEdit* prompt = k.prompt;
    connect(k.prompt, &QPlainTextEdit::textChanged, this, [this, id, prompt] {
        promptHoeheAnpassen(prompt);
        if (m_setzend)
            return;
        const qsizetype i = index(id);
        if (i < 0)
            return;
        // The working copy follows every change, so a save started from elsewhere already has the
        // latest text.
        m_commands[i].prompt = prompt->toPlainText();
        scheduleSave(id);
    });
    connect(loeschen, &QToolButton::clicked, this, [this, id] { remove(id); });
    return k;
}

// The instruction field grows with its text from two lines to six.
void CustomCommandsEditor::promptHoeheAnpassen(QPlainTextEdit* prompt)
{
    // The layout of a plain text document gives its height in lines, not pixels, with wrapped
    // lines counted. One line gives 2, four give 4, and nine give 6 with the rest reached by
    // scrolling.
    const int zeilen = std::clamp(int(prompt->document()->documentLayout()->documentSize().height()), 2, 6);
    // Lines become pixels, and the margins of document and frame are added. Three lines at a
    // spacing of 16 with a document margin of 4 give 48 + 8 + 2 = 58, plus the frame.
    const int hoehe = zeilen * prompt->fontMetrics().lineSpacing() + int(2 * prompt->document()->documentMargin())
        + prompt->contentsMargins().top() + prompt->contentsMargins().bottom() + 2;
    prompt->setFixedHeight(hoehe);
}

bool CustomCommandsEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The instruction field takes line breaks; Ctrl+Return submits it.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ControlModifier)) {
            // The filter knows only the watched object, so the card is found by comparing
            // instruction fields; the key of the entry is the command's id.
            for (auto it = m_karten.cbegin(); it != m_karten.cend(); ++it) {
                if (it->prompt == watched) {
                    if (const qsizetype i = index(it.key()); i >= 0)
                        normalizeAndSave(m_commands[i]);
                    // The key press ends here, otherwise the field would handle it as well.
                    return true;
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Lifecycle -----------------------------------------------------------------------------------

void CustomCommandsEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimized window is
    // restored. Loading then would rebuild the cards under the user's hands.
    if (!event->spontaneous())
        load();
}

void CustomCommandsEditor::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // A load still under way is not shown any more; the last edits go to the store now.
    ++m_ladung;
    ausstehendeSpeichern();
}

void CustomCommandsEditor::load()
{
    // Each load takes a new number and only the latest may show its result. If showing gives 1 and
    // hiding raises it to 2, the result of load 1 is dropped, and the next showing loads with 3.
    const quint64 nummer = ++m_ladung;
    // Shared by the store call, which fills the list, and the callback, which reads it; it lives
    // until both are gone.
    auto liste = std::make_shared<QList<KBCustomCommand>>();
    KnowledgeBaseStore* store = &m_store;
    const std::optional<QString> projekt = m_projectId;
    SequentialStoreWorker::shared().run(
        this, [store, projekt, liste] { *liste = store->listCustomCommands(projekt); },
        [this, nummer, liste](std::exception_ptr fehler) {
            if (nummer != m_ladung)
                return;
            // A failed load shows an empty list; a project's editor drops the global commands
            // the store lists with the project's.
            QList<KBCustomCommand> eigene;
            // An editor without a project compares two empty optionals, which are equal, and so
            // keeps exactly the commands that have no project.
            if (!fehler)
                for (const KBCustomCommand& c : std::as_const(*liste))
                    if (c.projectId == m_projectId)
                        eigene.append(c);
            m_commands = eigene;
            // Set before zeigeListe, which shows the empty note and the examples only once this
            // holds. A failed load counts as loaded too.
            m_loaded = true;
            zeigeListe();
            emit geladen();
        });
}

// Saves commands whose delay is still running, without waiting for it. A timer that is not running
// has no edit waiting and is passed over.
void CustomCommandsEditor::ausstehendeSpeichern()
{
    // normalizeAndSave may call scheduleSave, which accesses m_pendingSaves for writing, so the
    // loop runs over a copy.
    const QHash<QString, QTimer*> offen = m_pendingSaves;
    for (auto it = offen.cbegin(); it != offen.cend(); ++it) {
        if (!it.value()->isActive())
            continue;
        // Stopped before saving: if normalizing changes the name, scheduleSave starts this timer
        // again, and a later stop would cancel that.
        it.value()->stop();
        if (const qsizetype i = index(it.key()); i >= 0)
            normalizeAndSave(m_commands[i]);
    }
}

// ---- Editing -------------------------------------------------------------------------------------

qsizetype CustomCommandsEditor::index(const QString& id) const
{
    for (qsizetype i = 0; i < m_commands.size(); ++i)
        if (m_commands[i].id == id)
            return i;
    return -1;
}

// Numbers start at 2: with "befehl" and "befehl2" taken, the result is "befehl3". The list is
// finite, so the loop ends.
QString CustomCommandsEditor::uniqueName(const QString& base) const
{
    const auto vergeben = [&](const QString& name) {
        return std::any_of(m_commands.begin(), m_commands.end(), [&](const KBCustomCommand& c) { return c.name == name; });
    };
    if (!vergeben(base))
        return base;
    for (qint64 n = 2;; ++n) {
        const QString kandidat = base + QString::number(n);
        if (!vergeben(kandidat))
            return kandidat;
    }
}

// Adds the command to list and screen and saves it at once, without the delay. Only the new card
// is built, so fields being edited elsewhere keep their state.
void CustomCommandsEditor::hinzufuegen(const QString& name, const QString& prompt)
{
    const KBCustomCommand command { KnowledgeBaseStore::newId(), m_projectId, name, prompt, Date::now() };
    // Has to come before zeigeBeispiele, which then finds the name taken and removes the example.
    m_commands.append(command);
    const Karte k = karte(command);
    m_kartenStapel->addWidget(k.box);
    k.box->show();
    m_karten.insert(command.id, k);
    m_leer->hide();
    zeigeBeispiele();
    save(command);
}

void CustomCommandsEditor::normalizeAndSave(const KBCustomCommand& command)
{
    // Callers pass an element of m_commands, whose name may change below, so the saved state is
    // worked out on a copy.
    KBCustomCommand copy = command;
    copy.name = KBCustomCommand::normalizedName(command.name);
    // A command must not be left nameless: if nothing remains after normalizing, it gets "befehl"
    // or the next free numbered name.
    if (copy.name.isEmpty())
        copy.name = uniqueName(QStringLiteral("befehl"));
    if (const qsizetype i = index(copy.id); i >= 0 && m_commands[i].name != copy.name) {
        // Only the name changes on the screen; the instruction being typed stays as it is. The
        // change counts as an edit and is saved once more after the delay.
        m_commands[i].name = copy.name;
        // Rows may already have been taken away, so a missing card is simply passed over.
        if (const auto k = m_karten.constFind(copy.id); k != m_karten.cend())
            k->name->setText(copy.name);
        scheduleSave(copy.id);
        // The new name may take an example or free one again.
        zeigeBeispiele();
    }
    save(copy);
}

// Each command has one timer, made at the first edit and used again afterwards. Every further edit
// restarts it, so the save comes only after a pause in typing, and edits to one command do not
// delay another.
void CustomCommandsEditor::scheduleSave(const QString& id)
{
    // A reference into the hash: the new timer is stored through it, so m_pendingSaves must not be
    // changed before that.
    QTimer*& timer = m_pendingSaves[id];
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, id] {
            // A command deleted during the delay is no longer found, and its timer ends without
            // saving, so it does not return to the store.
            if (const qsizetype i = index(id); i >= 0)
                normalizeAndSave(m_commands[i]);
        });
    }
    timer->start(speicherVerzoegerungMs);
}

// Hands the store a copy of the command as it is now; edits made before the call runs belong to a
// later save.
void CustomCommandsEditor::save(const KBCustomCommand& command)
{
    KnowledgeBaseStore* store = &m_store;
    const std::optional<QString> projekt = m_projectId;
    const QString id = command.id;
    SequentialStoreWorker::shared().run(
        this,
        angekuendigt(projekt, [store, command] { store->saveCustomCommand(command); }),
        [this, id](std::exception_ptr fehler) {
            // A success also clears the reason left by an earlier failure. If the card is gone,
            // only m_fehler changes.
            zeigeFehler(id, fehler);
            emit gespeichert(id, !fehler);
        });
}

// Takes the command off the screen first and asks the store afterwards. Position and contents are
// kept for the case that the store refuses, and the row is then put back.
void CustomCommandsEditor::remove(const QString& id)
{
    const qsizetype stelle = index(id);
    if (stelle < 0)
        return;
    // A copy taken before the removal, because a failed deletion needs the full command again.
    const KBCustomCommand command = m_commands[stelle];
    m_commands.removeIf([&](const KBCustomCommand& c) { return c.id == id; });
    if (const auto k = m_karten.constFind(id); k != m_karten.cend()) {
        verwerfen(k->box);
        m_karten.erase(k);
    }
    m_leer->setVisible(m_loaded && m_commands.isEmpty());
    zeigeBeispiele();
    KnowledgeBaseStore* store = &m_store;
    const std::optional<QString> projekt = m_projectId;
    SequentialStoreWorker::shared().run(
        this,
        angekuendigt(projekt, [store, id] { store->deleteCustomCommand(id); }),
        [this, id, command, stelle](std::exception_ptr fehler) {
            // A command whose row stayed comes back, with the reason under it.
            if (fehler && index(id) < 0) {
                // The list may have become shorter meanwhile: a command once at position 4 goes to
                // the end, position 2, when only two are left. A command already back through a
                // load is not inserted twice.
                m_commands.insert(std::min(stelle, m_commands.size()), command);
                // Comes before zeigeListe, because the new card reads its error text from m_fehler
                // when it is built.
                zeigeFehler(id, fehler);
                zeigeListe();
            }
            // The same signal reports saving and deleting, so a receiver cannot tell the two apart
            // by it.
            emit gespeichert(id, !fehler);
        });
}

// Records the outcome of a store call under the command's id, then updates the card if there is
// one. Success removes the entry, failure replaces an older one.
void CustomCommandsEditor::zeigeFehler(const QString& id, std::exception_ptr fehler)
{
    if (!fehler) {
        m_fehler.remove(id);
    } else {
        QString grund;
        // An exception_ptr reveals its contents only when thrown again. The store's own error
        // comes first for its description, then what() of a standard exception; for anything else
        // the reason stays empty.
        try {
            std::rethrow_exception(fehler);
        } catch (const KBStoreError& e) {
            grund = e.errorDescription();
        } catch (const std::exception& e) {
            grund = QString::fromUtf8(e.what());
        } catch (...) {
        }
        m_fehler.insert(id, MessageFormat::localizedFormat("Not saved: %@", grund));
    }
    if (const auto k = m_karten.constFind(id); k != m_karten.cend()) {
        k->fehler->setText(m_fehler.value(id));
        // After a success value() gives an empty text and contains() false, so the line disappears
        // from the card.
        k->fehler->setVisible(m_fehler.contains(id));
    }
}
