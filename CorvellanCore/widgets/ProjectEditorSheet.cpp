/*
 * A dialog that creates or edits a project's name, symbol, colour and own image. The choices live
 * in the sheet's fields, copied from the project at the start; the handlers change a field and
 * call refresh(), which updates the Save button, the thumbnail and the cells. SymbolCell and
 * ColorDot hold no selection of their own but ask the sheet while painting. The choices leave the
 * dialog when save() hands them to the callback; Cancel and Escape drop them.
 */
#include "widgets/ProjectEditorSheet.h"

#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "widgets/CoreSymbols.h"
#include "widgets/Darstellung.h"
#include "widgets/LinkLabel.h"
#include "widgets/ProjectIconView.h"
#include "widgets/Seams.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int cellWidth = 38;
constexpr int cellFrame = 34;
constexpr int gridSpacing = 8;
constexpr int columns = 10;
constexpr int dotSize = 22;

// One symbol of the grid: the symbol in the accent colour on a rounded tile, tinted and ringed
// while chosen.
class SymbolCell : public QAbstractButton {
public:
    // The sheet is asked for accent and selection at each paint, so it has to outlive the cell; as
    // the cell's parent it does.
    SymbolCell(const QString& icon, const ProjectEditorSheet* sheet, QWidget* parent)
        : QAbstractButton(parent), m_icon(icon), m_sheet(sheet)
    {
        setFixedSize(cellWidth, cellFrame);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setObjectName(QStringLiteral("project-editor-symbol-") + icon);
        setAccessibleName(icon);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = m_sheet->accentColor();
        const bool selected = m_sheet->isIconCellSelected(m_icon);
        // Centres the 34-pixel tile in the 38-pixel cell, 2 pixels in from each side.
        const QRectF tile(QPointF((width() - cellFrame) / 2.0, 0), QSizeF(cellFrame, cellFrame));
        QColor fill = selected ? accent : Darstellung::sekundaer(palette());
        // The idle tint follows the secondary colour's own alpha: at 0.55 it comes out as 0.06,
        // and a fainter colour gives a fainter tile.
        fill.setAlphaF(selected ? 0.18f : 0.06f * fill.alphaF() / 0.55f);
        QPainterPath shape;
        shape.addRoundedRect(tile, 8, 8);
        painter.fillPath(shape, fill);
        if (selected) {
            // Stroked inside its border.
            QPainterPath ring;
            // A pen of 1.5 reaches 0.75 to each side of its path; the inset and the radius of 8 -
            // 0.75 put its outer edge on the tile's.
            ring.addRoundedRect(tile.adjusted(0.75, 0.75, -0.75, -0.75), 7.25, 7.25);
            painter.strokePath(ring, QPen(accent, 1.5));
        }
        if (hasFocus()) {
            QPen focus(palette().color(QPalette::Highlight), 1, Qt::DotLine);
            painter.strokePath(shape, focus);
        }
        constexpr qreal symbol = 17;
        CoreSymbols::paint(painter, QRectF(tile.center() - QPointF(symbol / 2, symbol / 2), QSizeF(symbol, symbol)), m_icon, accent);
    }

private:
    QString m_icon;
    const ProjectEditorSheet* m_sheet;
};

// A colour of the palette (or the no-colour button): a filled circle with a ring while chosen.
class ColorDot : public QAbstractButton {
public:
    ColorDot(const std::optional<QString>& hex, const ProjectEditorSheet* sheet, QWidget* parent)
        : QAbstractButton(parent), m_hex(hex), m_sheet(sheet)
    {
        setFixedSize(dotSize, dotSize);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        // mid(1) drops the leading #, so "#0D9488" yields "project-editor-color-0D9488".
        setObjectName(hex ? QStringLiteral("project-editor-color-") + hex->mid(1) : QStringLiteral("project-editor-no-color"));
        setAccessibleName(hex.value_or(QString()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF circle(0, 0, dotSize, dotSize);
        const QColor secondary = Darstellung::sekundaer(palette());
        if (m_hex) {
            painter.setPen(Qt::NoPen);
            // A hex text that cannot be parsed falls back to the accent colour, as in
            // accentColor().
            painter.setBrush(colorFromHex(*m_hex).value_or(Darstellung::akzent(palette())));
            painter.drawEllipse(circle);
        } else {
            painter.setPen(QPen(secondary, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
            constexpr qreal symbol = 13;
            CoreSymbols::paint(painter, QRectF(circle.center() - QPointF(symbol / 2, symbol / 2), QSizeF(symbol, symbol)),
                               QStringLiteral("slash.circle"), secondary);
        }
        // The no-colour button passes an empty optional here and so goes through the same test as
        // the coloured dots.
        if (m_sheet->isColorSelected(m_hex)) {
            QColor ring = palette().color(QPalette::WindowText);
            ring.setAlphaF(0.8f);
            painter.setPen(QPen(ring, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
        }
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }

private:
    std::optional<QString> m_hex;
    const ProjectEditorSheet* m_sheet;
};

QLabel* sectionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(Darstellung::mitGroesse(12, QFont::DemiBold));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Darstellung::sekundaer(label->palette()));
    label->setPalette(p);
    return label;
}

// The file chooser's filter: every name pattern of the image types the platform reads.
QString imageFilter()
{
    QStringList patterns;
    const QMimeDatabase database;
    // Different types can name the same pattern; each is listed once, in the order found,
    // separated by spaces.
    for (const QByteArray& name : QImageReader::supportedMimeTypes())
        for (const QString& pattern : database.mimeTypeForName(QString::fromLatin1(name)).globPatterns())
            if (!patterns.contains(pattern))
                patterns << pattern;
    return patterns.join(QLatin1Char(' '));
}

} // namespace

const QStringList& ProjectEditorSheet::stockIcons()
{
    // The order here is the order in the grid. The 34 names fill three rows of ten and a fourth of
    // four.
    static const QStringList icons {
        QStringLiteral("folder.fill"), QStringLiteral("car.fill"), QStringLiteral("house.fill"), QStringLiteral("banknote"),
        QStringLiteral("creditcard"), QStringLiteral("briefcase.fill"), QStringLiteral("cross.case.fill"), QStringLiteral("book.fill"),
        QStringLiteral("graduationcap.fill"), QStringLiteral("airplane"), QStringLiteral("cart.fill"), QStringLiteral("pawprint.fill"),
        QStringLiteral("leaf.fill"), QStringLiteral("bolt.fill"), QStringLiteral("wrench.and.screwdriver.fill"), QStringLiteral("shield.fill"),
        QStringLiteral("person.2.fill"), QStringLiteral("building.2.fill"), QStringLiteral("archivebox.fill"), QStringLiteral("doc.text.fill"),
        QStringLiteral("bicycle"), QStringLiteral("heart.fill"), QStringLiteral("fish.fill"), QStringLiteral("soccerball"),
        QStringLiteral("figure.skiing.downhill"), QStringLiteral("drop.fill"), QStringLiteral("sun.max.fill"), QStringLiteral("star.fill"),
        QStringLiteral("checkmark.circle.fill"), QStringLiteral("shippingbox.fill"), QStringLiteral("truck.box.fill"),
        QStringLiteral("truck.pickup.side.fill"), QStringLiteral("checkmark.square.fill"), QStringLiteral("square"),
    };
    return icons;
}

const QStringList& ProjectEditorSheet::colorPalette()
{
    // Each entry is # and six hex digits; ColorDot cuts the first character off for its object
    // name.
    static const QStringList colours { QStringLiteral("#0D9488"), QStringLiteral("#2563EB"), QStringLiteral("#6366F1"),
                                       QStringLiteral("#8B5CF6"), QStringLiteral("#EC4899"), QStringLiteral("#DC2626"),
                                       QStringLiteral("#EA580C"), QStringLiteral("#CA8A04"), QStringLiteral("#16A34A"),
                                       QStringLiteral("#6B7280") };
    return colours;
}

QString ProjectEditorSheet::titelNeu(CoreApp app)
{
    return app == CoreApp::tarnwick ? MessageFormat::localized("New Project") : MessageFormat::localized("New Knowledge Store");
}

QString ProjectEditorSheet::namensfeld(CoreApp app)
{
    return app == CoreApp::tarnwick ? MessageFormat::localized("Project name") : MessageFormat::localized("Knowledge Store name");
}

ProjectEditorSheet::ProjectEditorSheet(const std::optional<KBProject>& project, SaveCallback onSave, QWidget* parent)
    : QDialog(parent), m_project(project), m_onSave(std::move(onSave))
{
    // Without a project, or with one that has no symbol, defaultIcon is chosen. A stored symbol
    // outside stockIcons() rings no cell but is still passed on by save() until another is picked.
    m_selectedIcon = m_project ? m_project->icon.value_or(defaultIcon) : defaultIcon;
    if (m_project) {
        m_selectedColorHex = m_project->colorHex;
        m_customIconData = m_project->customIconData;
    }
    setWindowModality(Qt::WindowModal);
    setWindowTitle(title());
    setObjectName(QStringLiteral("project-editor"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);

    m_title = new QLabel(title(), this);
    QFont headline = Darstellung::mitGroesse(13, QFont::Bold);
    m_title->setFont(headline);
    layout->addWidget(m_title);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("project-editor-name"));
    m_name->setPlaceholderText(namensfeld(CoreIdentity::current()));
    // The text is set before textChanged is connected: refresh() uses the Save button and the
    // thumbnail, which do not exist yet.
    if (m_project)
        m_name->setText(m_project->name);
    connect(m_name, &QLineEdit::textChanged, this, &ProjectEditorSheet::refresh);
    layout->addWidget(m_name);

    layout->addWidget(sectionLabel(MessageFormat::localized("Symbol"), this));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(gridSpacing);
    grid->setVerticalSpacing(gridSpacing);
    for (qsizetype i = 0; i < stockIcons().size(); ++i) {
        const QString icon = stockIcons()[i];
        auto* cell = new SymbolCell(icon, this, this);
        // The lambda takes its own copy of the name, since icon ends with this pass of the loop.
        connect(cell, &QAbstractButton::clicked, this, [this, icon] { selectIcon(icon); });
        // Counted from 0, index 23 goes to row 2, column 3.
        grid->addWidget(cell, int(i / columns), int(i % columns), Qt::AlignCenter);
        m_iconCells << cell;
    }
    layout->addLayout(grid);

    auto* imageRow = new QHBoxLayout;
    imageRow->setSpacing(10);
    auto* choose = new QPushButton(MessageFormat::localized("Own Image…"), this);
    choose->setObjectName(QStringLiteral("project-editor-image"));
    choose->setFont(Darstellung::mitGroesse(12));
    // Push buttons in a dialog are auto-default and would take Return over from Save while
    // focused.
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &ProjectEditorSheet::chooseCustomImage);
    imageRow->addWidget(choose);
    m_thumbnail = new QLabel(this);
    m_thumbnail->setObjectName(QStringLiteral("project-editor-thumbnail"));
    m_thumbnail->setFixedSize(28, 28);
    imageRow->addWidget(m_thumbnail);
    m_remove = new LinkLabel(MessageFormat::localized("Remove"), this);
    m_remove->setObjectName(QStringLiteral("project-editor-remove-image"));
    m_remove->setFont(Darstellung::mitGroesse(12));
    connect(m_remove, &LinkLabel::clicked, this, &ProjectEditorSheet::removeOwnImage);
    imageRow->addWidget(m_remove);
    imageRow->addStretch();
    layout->addLayout(imageRow);

    layout->addWidget(sectionLabel(MessageFormat::localized("Color"), this));
    auto* colorRow = new QHBoxLayout;
    colorRow->setSpacing(8);
    for (const QString& hex : colorPalette()) {
        auto* dot = new ColorDot(hex, this, this);
        connect(dot, &QAbstractButton::clicked, this, [this, hex] { selectColor(hex); });
        colorRow->addWidget(dot);
        m_colorButtons << dot;
    }
    auto* none = new ColorDot(std::nullopt, this, this);
    none->setToolTip(MessageFormat::localized("No color (standard)"));
    connect(none, &QAbstractButton::clicked, this, [this] { selectColor(std::nullopt); });
    colorRow->addWidget(none);
    m_colorButtons << none;
    colorRow->addStretch();
    layout->addLayout(colorRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(MessageFormat::localized("Cancel"), this);
    cancel->setObjectName(QStringLiteral("project-editor-cancel"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject); // Escape rejects as well
    buttons->addWidget(cancel);
    m_saveButton = new QPushButton(isCreateMode() ? MessageFormat::localized("Create") : MessageFormat::localized("Save"), this);
    m_saveButton->setObjectName(QStringLiteral("project-editor-save"));
    m_saveButton->setDefault(true); // Return
    connect(m_saveButton, &QPushButton::clicked, this, &ProjectEditorSheet::save);
    buttons->addWidget(m_saveButton);
    layout->addLayout(buttons);

    setMinimumWidth(480);
    // Only now do all the widgets it touches exist.
    refresh();
}

QString ProjectEditorSheet::title() const
{
    return isCreateMode() ? titelNeu(CoreIdentity::current()) : MessageFormat::localized("Edit Project");
}

QString ProjectEditorSheet::name() const
{
    return m_name->text();
}

QColor ProjectEditorSheet::accentColor() const
{
    // The symbol cells paint with this, so choosing a colour recolours the whole grid; without a
    // colour, or with one that cannot be parsed, the accent from Darstellung applies.
    if (m_selectedColorHex)
        if (const auto colour = colorFromHex(*m_selectedColorHex))
            return *colour;
    return Darstellung::akzent(palette());
}

bool ProjectEditorSheet::isIconCellSelected(const QString& icon) const
{
    // An own image takes precedence over the symbol, so no cell is ringed while there is one.
    // m_selectedIcon keeps its value meanwhile, and removeOwnImage() brings its ring back.
    return icon == m_selectedIcon && !m_customIconData;
}

bool ProjectEditorSheet::showsOwnImage() const
{
    return m_customIconData && !decodeProjectImage(*m_customIconData).isNull();
}

void ProjectEditorSheet::selectIcon(const QString& icon)
{
    m_selectedIcon = icon;
    // Picking a symbol gives up the own image; selectColor() leaves it alone.
    m_customIconData.reset();
    refresh();
}

void ProjectEditorSheet::selectColor(const std::optional<QString>& hex)
{
    m_selectedColorHex = hex;
    refresh();
}

void ProjectEditorSheet::removeOwnImage()
{
    m_customIconData.reset();
    refresh();
}

void ProjectEditorSheet::chooseCustomImage()
{
    const QString path = FileDialogs::shared().openFile(this, MessageFormat::localized("Own Image…"), QString(), imageFilter());
    // An empty path means that no file was chosen, and the current image stays.
    if (!path.isEmpty())
        useImageFile(path);
}

// Reads, checks, squares and re-encodes the file as PNG. Each failure returns false before
// m_customIconData is touched, so an earlier image survives a bad file.
bool ProjectEditorSheet::useImageFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&file);
    // Applies the orientation stored in the file, which QImageReader leaves out by default.
    reader.setAutoTransform(true);
    const QSize declared = reader.size();
    // The size is asked before the pixels are read. The product needs 64 bits: 50000 by 50000 is
    // 2,500,000,000, above the 32-bit int limit of 2,147,483,647.
    if (declared.isValid() && qint64(declared.width()) * declared.height() > projectImagePixelLimit)
        return false;
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    // The whole picture stretched to the square (its aspect is not kept), at the display's
    // pixel density.
    const int edge = qRound(ownImageEdge * devicePixelRatioF());
    // ARGB32 keeps transparency through the scaling, and PNG stores it without loss.
    const QImage square = image.convertToFormat(QImage::Format_ARGB32).scaled(edge, edge, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(square) || png.isEmpty())
        return false;
    m_customIconData = png;
    refresh();
    return true;
}

void ProjectEditorSheet::save()
{
    // "  Car " is saved as "Car"; a name of blanks alone keeps the dialog open, by the same test
    // that disables the button in refresh().
    const QString trimmed = Unicode::trimmed(m_name->text());
    if (trimmed.isEmpty())
        return;
    // Runs before accept(), so the callback has finished by the time the dialog closes and reports
    // its result. It gets the symbol even if there is an own image too.
    if (m_onSave)
        m_onSave(trimmed, m_selectedIcon, m_selectedColorHex, m_customIconData);
    accept();
}

// Brings the widgets that depend on the fields up to date; call it after each change to them. It
// decodes the own image each time, since only the encoded bytes are kept.
void ProjectEditorSheet::refresh()
{
    m_saveButton->setEnabled(!Unicode::trimmed(m_name->text()).isEmpty());
    const QImage own = m_customIconData ? decodeProjectImage(*m_customIconData) : QImage();
    m_thumbnail->setVisible(!own.isNull());
    m_remove->setVisible(!own.isNull());
    if (!own.isNull()) {
        // Scaled to fill the 28-pixel square, corners rounded by 6.
        const qreal ratio = devicePixelRatioF();
        // At a ratio of 1.5 the edge is 42 pixels and the corner radius 9.
        const int edge = qRound(28 * ratio);
        QPixmap picture(edge, edge);
        picture.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is used further.
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            QPainterPath clip;
            clip.addRoundedRect(QRectF(0, 0, edge, edge), 6 * ratio, 6 * ratio);
            painter.setClipPath(clip);
            // The excess is cut off evenly: a 300 by 200 image becomes 63 by 42 for an edge of 42
            // and is drawn from x = -10.5.
            const QImage filled = own.scaled(edge, edge, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            painter.drawImage(QPointF((edge - filled.width()) / 2.0, (edge - filled.height()) / 2.0), filled);
        }
        // Set only after painting; earlier, the painter would work in logical units, while the
        // coordinates above are in pixels.
        picture.setDevicePixelRatio(ratio);
        m_thumbnail->setPixmap(picture);
    }
    // The cells keep no copy of the selection, so a repaint is enough to move the ring and change
    // the accent.
    for (QAbstractButton* cell : std::as_const(m_iconCells))
        cell->update();
    for (QAbstractButton* dot : std::as_const(m_colorButtons))
        dot->update();
}
