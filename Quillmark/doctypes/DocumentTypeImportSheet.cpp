#include "Quillmark/doctypes/DocumentTypeImportSheet.h"

#include "widgets/Darstellung.h"
#include "widgets/LinkLabel.h"

#include "foundation/MessageFormat.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QFrame* trenner(QWidget* parent)
{
    auto* linie = new QFrame(parent);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    return linie;
}

} // namespace

DocumentTypeImportSheet::DocumentTypeImportSheet(QList<DocumentTypeMerge::Eintrag> entries, QSet<QString>* overwrite,
                                                 std::function<void()> onDone, QWidget* parent)
    : QDialog(parent)
    , m_entries(std::move(entries))
    , m_overwrite(overwrite)
    , m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("doctype-import-sheet"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(520);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);

    auto* kopf = new QVBoxLayout;
    kopf->setContentsMargins(20, 20, 20, 20);
    kopf->setSpacing(6);
    auto* titel = new QLabel(MessageFormat::localized("Import Document Types"), this);
    titel->setFont(Darstellung::mitGroesse(13, QFont::Bold));
    auto* erklaerung = new QLabel(MessageFormat::localized("These document types already exist with different settings. Skipping keeps yours; everything else was adopted silently."), this);
    erklaerung->setWordWrap(true);
    erklaerung->setFont(Darstellung::mitGroesse(12));
    QPalette p = erklaerung->palette();
    p.setColor(QPalette::WindowText, Darstellung::sekundaer(palette()));
    erklaerung->setPalette(p);
    kopf->addWidget(titel);
    kopf->addWidget(erklaerung);
    spalte->addLayout(kopf);
    spalte->addWidget(trenner(this));

    auto* flaeche = new QScrollArea(this);
    flaeche->setWidgetResizable(true);
    flaeche->setFrameShape(QFrame::NoFrame);
    flaeche->setMinimumHeight(120);
    flaeche->setMaximumHeight(320);
    flaeche->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* liste = new QWidget(flaeche);
    auto* zeilen = new QVBoxLayout(liste);
    zeilen->setContentsMargins(0, 0, 0, 0);
    zeilen->setSpacing(0);
    for (const DocumentTypeMerge::Eintrag& e : m_entries) {
        auto* zeile = new QHBoxLayout;
        zeile->setContentsMargins(20, 10, 20, 10);
        zeile->setSpacing(12);
        auto* box = new QCheckBox(MessageFormat::localized("Overwrite"), liste);
        box->setObjectName(QStringLiteral("doctype-overwrite-") + e.id());
        box->setAccessibleName(box->objectName());
        const QString id = e.id();
        connect(box, &QCheckBox::toggled, this, [this, id](bool an) {
            if (an)
                m_overwrite->insert(id);
            else
                m_overwrite->remove(id);
        });
        m_boxes.append(box);
        auto* texte = new QVBoxLayout;
        texte->setSpacing(2);
        auto* name = new QLabel(liste);
        name->setTextFormat(Qt::PlainText);
        name->setText(e.eingehend.displayName);
        name->setFont(Darstellung::mitGroesse(13, QFont::DemiBold));
        auto* unterschiede = new QLabel(liste);
        unterschiede->setTextFormat(Qt::PlainText);
        unterschiede->setText(unterschiedText(e));
        unterschiede->setWordWrap(true);
        unterschiede->setFont(Darstellung::caption());
        QPalette up = unterschiede->palette();
        up.setColor(QPalette::WindowText, Darstellung::sekundaer(palette()));
        unterschiede->setPalette(up);
        texte->addWidget(name);
        texte->addWidget(unterschiede);
        zeile->addWidget(box, 0, Qt::AlignTop);
        zeile->addLayout(texte, 1);
        zeilen->addLayout(zeile);
        auto* einzug = new QHBoxLayout;
        einzug->setContentsMargins(20, 0, 0, 0);
        einzug->addWidget(trenner(liste));
        zeilen->addLayout(einzug);
    }
    zeilen->addStretch(1);
    flaeche->setWidget(liste);
    spalte->addWidget(flaeche, 1);
    spalte->addWidget(trenner(this));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setContentsMargins(20, 20, 20, 20);
    auto* alle = new LinkLabel(MessageFormat::localized("Select All"), this);
    auto* keine = new LinkLabel(MessageFormat::localized("Deselect All"), this);
    connect(alle, &LinkLabel::clicked, this, &DocumentTypeImportSheet::selectAll);
    connect(keine, &LinkLabel::clicked, this, &DocumentTypeImportSheet::deselectAll);
    auto* abbrechen = new QPushButton(MessageFormat::localized("Cancel"), this);
    abbrechen->setAutoDefault(false);
    auto* ok = new QPushButton(MessageFormat::localized("OK"), this);
    ok->setObjectName(QStringLiteral("doctype-import-ok"));
    ok->setDefault(true);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (m_onDone)
            m_onDone();
        accept();
    });
    knoepfe->addWidget(alle);
    knoepfe->addWidget(keine);
    knoepfe->addStretch(1);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(ok);
    spalte->addLayout(knoepfe);
    anzeigen();
}

QString DocumentTypeImportSheet::feldname(const QString& name)
{
    if (name == u"displayName")
        return MessageFormat::localized("Document Type");
    if (name == u"keywords")
        return MessageFormat::localized("Recognition Keywords");
    if (name == u"tags")
        return MessageFormat::localized("Tags");
    if (name == u"extractionPrompt")
        return MessageFormat::localized("Extraction");
    if (name == u"isFallback")
        return MessageFormat::localized("Fallback");
    return name;
}

QString DocumentTypeImportSheet::unterschiedText(const DocumentTypeMerge::Eintrag& entry)
{
    QStringList labels;
    for (const QString& u : entry.unterschiede)
        labels.append(feldname(u));
    return MessageFormat::localizedFormat("Differs in: %@", labels.join(QStringLiteral(", ")));
}

QCheckBox* DocumentTypeImportSheet::checkBox(const QString& id) const
{
    return findChild<QCheckBox*>(QStringLiteral("doctype-overwrite-") + id);
}

void DocumentTypeImportSheet::anzeigen()
{
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QSignalBlocker still(m_boxes[i]);
        m_boxes[i]->setChecked(m_overwrite->contains(m_entries[i].id()));
    }
}

void DocumentTypeImportSheet::selectAll()
{
    m_overwrite->clear();
    for (const auto& e : m_entries)
        m_overwrite->insert(e.id());
    anzeigen();
}

void DocumentTypeImportSheet::deselectAll()
{
    m_overwrite->clear();
    anzeigen();
}
