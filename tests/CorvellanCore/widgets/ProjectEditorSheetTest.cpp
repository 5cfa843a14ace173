// The knowledge-store editor sheet and icon, offscreen: the sheet's state in both modes, what Save
// hands over, own images (read back by pngcheck and Python's PIL), hostile image files, the
// colour reader, the titles per product and the icon's drawing.
#include "widgets/CoreSymbols.h"
#include "widgets/ProjectEditorSheet.h"
#include "widgets/ProjectIconView.h"
#include "widgets/Seams.h"

#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Holds what the sheet passed to its save callback. The count is kept apart from the values,
// because a save without colour or image leaves the same empty optionals as no save at all.
struct Saved {
    int calls = 0;
    QString name;
    QString icon;
    std::optional<QString> colorHex;
    std::optional<QByteArray> image;
};

// The returned callback keeps a reference to the caller's record, so the record must outlive the
// sheet. The tests declare it before the sheet, which destroys it after. A second save would
// overwrite the values and raise the count to 2.
ProjectEditorSheet::SaveCallback recorder(Saved& saved)
{
    return [&saved](const QString& name, const QString& icon, const std::optional<QString>& colorHex,
                    const std::optional<QByteArray>& image) {
        ++saved.calls;
        saved.name = name;
        saved.icon = icon;
        saved.colorHex = colorHex;
        saved.image = image;
    };
}

// Encodes in memory, without a file. Several callers pass an image whose pixels were never set:
// for them only the size and the fact that it decodes matter, not the picture.
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// All projects built here share the id P1, so tests tell them apart by name. An empty optional
// stands for a project that never chose an icon, colour or image, which is not the same as an
// empty string.
KBProject project(const QString& name, std::optional<QString> icon, std::optional<QString> color, std::optional<QByteArray> image = {})
{
    KBProject p;
    p.id = QStringLiteral("P1");
    p.name = name;
    p.icon = std::move(icon);
    p.colorHex = std::move(color);
    p.customIconData = std::move(image);
    return p;
}

// The widget drawn alone on a transparent square (no window background).
QImage drawnAlone(QWidget& widget)
{
    // The size comes from the widget, so a widget that is not shown has to be resized by the test
    // before it is drawn.
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents. Without the fill, pixels the widget leaves alone would
    // not reliably read as alpha 0.
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the palette's background out of the picture.
    // With it, the transparent corner of an icon would come out opaque.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Records a failure and returns null when no descendant has that name and type. EXPECT is used
// because ASSERT contains a plain return, which a function with a result cannot have.
template <typename T = QAbstractButton>
T* child(QWidget& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Sends a mouse press and release to the middle of the named widget, so the test takes the user's
// path through the widget's signals. A missing widget has already been reported by the lookup and
// is then skipped.
void click(QWidget& sheet, const QString& name)
{
    if (auto* target = child<QWidget>(sheet, name))
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

// PNG's chunk checksum (CRC-32 of ISO 3309).
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast matters where char is signed: a byte such as 0x89 would otherwise widen to
        // 0xFFFFFF89 and disturb the upper 24 bits too.
        crc ^= quint8(byte);
        // One round per bit, lowest first. 0u - (crc & 1u) is all ones when the low bit is set and
        // zero otherwise, so the polynomial is mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // The final inversion belongs to the checksum, like the all-ones start. For no input at all
    // the two cancel out and the result is 0.
    return ~crc;
}

// A well-formed PNG head (signature and IHDR with a correct checksum) that claims the size, with
// one empty data chunk and the end: a decoder would have to allocate the whole picture first.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    // PNG stores numbers with the highest byte first: 100000 is 0x000186A0 and becomes 00 01 86
    // A0. The explicit length of 4 is needed because the bytes may contain zeros, which would end
    // a C string early.
    const auto be = [](quint32 v) {
        const char bytes[4] = { char(v >> 24), char(v >> 16), char(v >> 8), char(v) };
        return QByteArray(bytes, 4);
    };
    // The length field counts the data alone, while the checksum covers type and data. Mixing
    // these up would get the file refused for a damaged chunk, and the claimed size would no
    // longer be what is tested.
    const auto chunk = [&](const QByteArray& type, const QByteArray& data) {
        return be(quint32(data.size())) + type + data + be(crc32(type + data));
    };
    // Width and height take four bytes each and the fixed tail five, which gives the 13 bytes an
    // IHDR chunk must have.
    const QByteArray header = be(width) + be(height) + QByteArray::fromHex("0806000000");
    return QByteArray::fromHex("89504e470d0a1a0a") + chunk("IHDR", header) + chunk("IDAT", QByteArray::fromHex("789c030000000001"))
        + chunk("IEND", {});
}

// The chosen file of the next file dialog, and what the dialog was asked.
class ChosenFile : public FileDialogs {
public:
    QString existingDirectory(QWidget*, const QString&, const QString&) override { return {}; }
    // Answers at once instead of opening a dialog. An empty path plays the user who cancels. The
    // filters are collected in the order of the calls.
    QString openFile(QWidget*, const QString&, const QString&, const QString& filter) override
    {
        filters << filter;
        return next;
    }
    QString chooseFolder(QWidget*, const FolderRequest&) override { return {}; }
    // Stays set after a call, so several clicks on the image button choose the same file until a
    // test changes or clears it.
    QString next;
    QStringList filters;
};

// Installs the scripted dialogs for one scope. The member order matters: the second initialiser
// hands over the first member and keeps what was installed before. The destructor puts that back
// even when an ASSERT leaves the test early, so later tests are not affected.
struct ScopedFileDialogs {
    std::shared_ptr<ChosenFile> dialogs = std::make_shared<ChosenFile>();
    std::shared_ptr<FileDialogs> previous = FileDialogs::replace(dialogs);
    ~ScopedFileDialogs() { FileDialogs::replace(previous); }
};

TEST(ColorFromHex, ReadsSixHexDigitsAfterAnOptionalHash)
{
    const QColor teal = QColor::fromRgb(0x0D, 0x94, 0x88);
    // The sign rows pin down number parsing rather than a digit check. "+D9488" is six characters
    // long and reads as 0x0D9488, the same teal; "-00000" is still zero, but "-00001" is negative
    // and refused. A second hash or sign is not a digit, so those rows fail as well.
    const struct {
        QString text;
        std::optional<QColor> colour;
    } cases[] = {
        { QStringLiteral("#0D9488"), teal },
        { QStringLiteral("0d9488"), teal },
        { QStringLiteral("  #0D9488\t"), teal },
        { QStringLiteral("\u00A0#0D9488\u2003"), teal },      // other Unicode spaces
        { QStringLiteral("#0D9488\n"), std::nullopt },         // line breaks are not trimmed
        { QStringLiteral("#FFF"), std::nullopt },
        { QStringLiteral("#0D94880"), std::nullopt },
        { QStringLiteral("#0D948G"), std::nullopt },
        { QStringLiteral("##0D948"), std::nullopt },
        { QStringLiteral(""), std::nullopt },
        { QStringLiteral("#"), std::nullopt },
        { QStringLiteral("+D9488"), QColor::fromRgb(0x0D, 0x94, 0x88) }, // a sign, then five digits
        { QStringLiteral("+00001"), QColor::fromRgb(0, 0, 1) },
        { QStringLiteral("-00000"), QColor::fromRgb(0, 0, 0) },
        { QStringLiteral("-00001"), std::nullopt },
        { QStringLiteral("++0000"), std::nullopt },
        { QStringLiteral("#0D 488"), std::nullopt },
        { QStringLiteral("#ffffff"), QColor::fromRgb(255, 255, 255) },
        { QStringLiteral("#0D948８"), std::nullopt },          // a full-width digit
    };
    // Presence is compared first and the value only when both sides have one, so a wrong result is
    // reported as a failure instead of reading an empty optional.
    for (const auto& c : cases) {
        const auto colour = colorFromHex(c.text);
        EXPECT_EQ(colour.has_value(), c.colour.has_value()) << c.text.toStdString();
        if (colour && c.colour) {
            EXPECT_EQ(colour->rgba(), c.colour->rgba()) << c.text.toStdString();
            EXPECT_EQ(colour->alpha(), 255);
        }
    }
    // The palette is a list of strings, so a mistyped entry would compile; this catches it.
    for (const QString& hex : ProjectEditorSheet::colorPalette())
        EXPECT_TRUE(colorFromHex(hex)) << hex.toStdString();
}

TEST(ProjectEditorSheetState, BothModesStartFromTheirProject)
{
    const QByteArray own = png(QImage(64, 64, QImage::Format_ARGB32));
    // Each row gives a project and the state the sheet must show for it. No project means create
    // mode, where the title depends on the running product. An existing project without an icon
    // starts with folder.fill.
    const struct {
        std::optional<KBProject> project;
        QString name, icon;
        std::optional<QString> color;
        bool image;
        QString saveText;
        QString title;
    } cases[] = {
        { std::nullopt, QString(), QStringLiteral("folder.fill"), std::nullopt, false, QStringLiteral("Create"),
          ProjectEditorSheet::titelNeu(CoreIdentity::current()) },
        { project(QStringLiteral("Household"), std::nullopt, std::nullopt), QStringLiteral("Household"), QStringLiteral("folder.fill"),
          std::nullopt, false, QStringLiteral("Save"), QStringLiteral("Edit Project") },
        { project(QStringLiteral("Car"), QStringLiteral("car.fill"), QStringLiteral("#DC2626")), QStringLiteral("Car"),
          QStringLiteral("car.fill"), QStringLiteral("#DC2626"), false, QStringLiteral("Save"), QStringLiteral("Edit Project") },
        // A symbol that is not offered stays chosen; no cell shows as chosen.
        { project(QStringLiteral("Music"), QStringLiteral("music.note"), QStringLiteral("#123456")), QStringLiteral("Music"),
          QStringLiteral("music.note"), QStringLiteral("#123456"), false, QStringLiteral("Save"), QStringLiteral("Edit Project") },
        { project(QStringLiteral("Pets"), QStringLiteral("pawprint.fill"), std::nullopt, own), QStringLiteral("Pets"),
          QStringLiteral("pawprint.fill"), std::nullopt, true, QStringLiteral("Save"), QStringLiteral("Edit Project") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Saved saved;
        ProjectEditorSheet sheet(c.project, recorder(saved));
        EXPECT_EQ(sheet.isCreateMode(), !c.project);
        EXPECT_EQ(sheet.title(), c.title);
        EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
        EXPECT_EQ(sheet.name(), c.name);
        EXPECT_EQ(sheet.selectedIcon(), c.icon);
        EXPECT_EQ(sheet.selectedColorHex(), c.color);
        EXPECT_EQ(sheet.customIconData().has_value(), c.image);
        EXPECT_EQ(sheet.showsOwnImage(), c.image);
        auto* save = child<QPushButton>(sheet, QStringLiteral("project-editor-save"));
        ASSERT_TRUE(save);
        EXPECT_EQ(save->text(), c.saveText);
        EXPECT_TRUE(save->isDefault());
        // In create mode the name is empty, so Save starts disabled and that row skips the saving
        // steps at the end of the loop.
        EXPECT_EQ(save->isEnabled(), !c.name.isEmpty());
        // Counts over the whole grid instead of asking for one cell, so a second cell wrongly
        // marked as chosen is noticed too.
        int chosen = 0;
        for (const QString& icon : ProjectEditorSheet::stockIcons())
            chosen += sheet.isIconCellSelected(icon) ? 1 : 0;
        // The conditional applies to the whole && expression. One cell is expected only without an
        // own image and with an offered symbol: music.note gives 0 because it is not offered, and
        // the Pets row gives 0 because its image takes the place of the symbol.
        EXPECT_EQ(chosen, !c.image && ProjectEditorSheet::stockIcons().contains(c.icon) ? 1 : 0);
        EXPECT_TRUE(sheet.isColorSelected(c.color));
        // Without a colour the accent is the palette's highlight, whatever the platform makes of
        // it. The dereference relies on each colour in the table being readable.
        EXPECT_EQ(sheet.accentColor(), c.color ? *colorFromHex(*c.color) : sheet.palette().color(QPalette::Highlight));
        // The sheet is not shown in this test, so isVisible() would be false for every child.
        // isVisibleTo() asks whether the child would appear if the sheet did.
        EXPECT_EQ(child<QLabel>(sheet, QStringLiteral("project-editor-thumbnail"))->isVisibleTo(&sheet), c.image);
        EXPECT_EQ(child<QWidget>(sheet, QStringLiteral("project-editor-remove-image"))->isVisibleTo(&sheet), c.image);
        // Saving unchanged hands back what was there, the unknown symbol too.
        if (save->isEnabled()) {
            click(sheet, QStringLiteral("project-editor-save"));
            EXPECT_EQ(saved.calls, 1);
            EXPECT_EQ(saved.icon, c.icon);
            EXPECT_EQ(saved.colorHex, c.color);
            EXPECT_EQ(saved.image.has_value(), c.image);
            EXPECT_EQ(sheet.result(), QDialog::Accepted);
        }
    }
    // Pins the size of the grid: whoever adds or removes a stock symbol has to change this number
    // as well.
    EXPECT_EQ(ProjectEditorSheet::stockIcons().size(), 34);
    for (const QString& icon : ProjectEditorSheet::stockIcons())
        EXPECT_TRUE(CoreSymbols::exists(icon)) << icon.toStdString();
}

TEST(ProjectEditorSheetState, TheNameIsTrimmedAndABlankOneCannotBeSaved)
{
    // For the blank rows the expected saved name is empty because the callback must not run and
    // the record keeps its initial value.
    const struct {
        QString typed;
        bool savable;
        QString saved;
    } cases[] = {
        { QStringLiteral("  Household \n"), true, QStringLiteral("Household") },
        { QStringLiteral(" \n\t\u2003"), false, QString() },
        { QString(), false, QString() },
        { QStringLiteral("Ümlaut Ltd."), true, QStringLiteral("Ümlaut Ltd.") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Saved saved;
        ProjectEditorSheet sheet(std::nullopt, recorder(saved));
        // The sheet has to be on screen here: the last check of the loop reads isVisible(), which
        // is false for a window that was never shown.
        sheet.show();
        auto* field = child<QLineEdit>(sheet, QStringLiteral("project-editor-name"));
        field->setFocus();
        // setText() emits textChanged but not textEdited, so the Save button has to follow the
        // former for the next check to hold.
        field->setText(c.typed);
        EXPECT_EQ(child<QPushButton>(sheet, QStringLiteral("project-editor-save"))->isEnabled(), c.savable);
        // Return presses the default button, which does nothing while disabled.
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(saved.calls, c.savable ? 1 : 0);
        EXPECT_EQ(saved.name, c.saved);
        // A successful save closes the sheet; with a blank name it stays open for the user to go
        // on typing.
        EXPECT_EQ(sheet.isVisible(), !c.savable);
    }
    // Escape closes without a word to the owner.
    Saved saved;
    ProjectEditorSheet sheet(project(QStringLiteral("Car"), QStringLiteral("car.fill"), std::nullopt), recorder(saved));
    sheet.show();
    // Makes an unsaved change first, so that Escape has something to discard.
    click(sheet, QStringLiteral("project-editor-symbol-house.fill"));
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    // Rejected is also the result a dialog starts with, so it is the visibility check before it
    // that proves Escape closed the sheet.
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
    EXPECT_EQ(saved.calls, 0);
}

// One sheet goes through the whole sequence, and each step starts from the state the last one
// left. Moving or removing a step changes what the later checks mean.
TEST(ProjectEditorSheetState, TheGridTheOwnImageAndTheColoursFollowEachOther)
{
    QTemporaryDir dir;
    const QString wide = dir.filePath(QStringLiteral("wide.png"));
    ASSERT_TRUE(QImage(300, 100, QImage::Format_RGB32).save(wide));
    ScopedFileDialogs dialogs;
    Saved saved;
    ProjectEditorSheet sheet(project(QStringLiteral("Car"), QStringLiteral("car.fill"), QStringLiteral("#2563EB")), recorder(saved));

    // An own image: no cell chosen; the symbol stays as it was.
    dialogs.dialogs->next = wide;
    // The click reaches the scripted dialogs, which return the path set just before.
    click(sheet, QStringLiteral("project-editor-image"));
    ASSERT_TRUE(sheet.customIconData());
    // value(0) gives an empty string if no dialog was asked, so the check fails cleanly instead of
    // indexing past the end.
    EXPECT_TRUE(dialogs.dialogs->filters.value(0).contains(u"*.png"));
    EXPECT_TRUE(dialogs.dialogs->filters.value(0).contains(u"*.jpg"));
    EXPECT_EQ(sheet.selectedIcon(), u"car.fill");
    EXPECT_FALSE(sheet.isIconCellSelected(QStringLiteral("car.fill")));
    EXPECT_TRUE(child<QLabel>(sheet, QStringLiteral("project-editor-thumbnail"))->isVisibleTo(&sheet));
    // A colour leaves the own image.
    click(sheet, QStringLiteral("project-editor-color-16A34A"));
    EXPECT_EQ(sheet.selectedColorHex(), QStringLiteral("#16A34A"));
    EXPECT_TRUE(sheet.customIconData());
    EXPECT_EQ(sheet.accentColor(), QColor::fromRgb(0x16, 0xA3, 0x4A));
    // "Remove": the symbol's cell shows as chosen again.
    click(sheet, QStringLiteral("project-editor-remove-image"));
    EXPECT_FALSE(sheet.customIconData());
    EXPECT_TRUE(sheet.isIconCellSelected(QStringLiteral("car.fill")));
    // A grid symbol after an own image drops the image.
    click(sheet, QStringLiteral("project-editor-image"));
    // Must hold before the next click: without an image present, the check that a grid symbol
    // drops it would pass without testing anything.
    ASSERT_TRUE(sheet.customIconData());
    click(sheet, QStringLiteral("project-editor-symbol-leaf.fill"));
    EXPECT_FALSE(sheet.customIconData());
    EXPECT_EQ(sheet.selectedIcon(), u"leaf.fill");
    click(sheet, QStringLiteral("project-editor-no-color"));
    EXPECT_EQ(sheet.selectedColorHex(), std::nullopt);
    EXPECT_EQ(child(sheet, QStringLiteral("project-editor-no-color"))->toolTip(), u"No color (standard)");
    // A cancelled chooser changes nothing.
    dialogs.dialogs->next.clear();
    click(sheet, QStringLiteral("project-editor-image"));
    EXPECT_FALSE(sheet.customIconData());
    // The name was left at "Car", so Save is enabled. The callback must receive the sum of all the
    // steps: the last symbol, no colour and no image.
    click(sheet, QStringLiteral("project-editor-save"));
    EXPECT_EQ(saved.calls, 1);
    EXPECT_EQ(saved.icon, u"leaf.fill");
    EXPECT_EQ(saved.colorHex, std::nullopt);
    EXPECT_EQ(saved.image, std::nullopt);
}

TEST(ProjectEditorSheetImages, AnImageIsStretchedToA64PixelPngThatPeersRead)
{
    QTemporaryDir dir;
    // 300 × 100: left third red, middle green, right blue. Stretched, each stays a third of the
    // square; a crop would lose the red and the blue.
    QImage wide(300, 100, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 100; ++y)
            wide.setPixel(x, y, x < 100 ? qRgb(255, 0, 0) : x < 200 ? qRgb(0, 255, 0) : qRgb(0, 0, 255));
    const QString path = dir.filePath(QStringLiteral("wide.jpg"));
    ASSERT_TRUE(wide.save(path, "JPEG", 95));
    // The empty callback is enough because this sheet is never saved.
    ProjectEditorSheet sheet(std::nullopt, {});
    ASSERT_TRUE(sheet.useImageFile(path));
    const QByteArray bytes = *sheet.customIconData();
    // The stored picture grows with the screen's scale: 64 pixels at a ratio of 1, 96 at 1.5. A
    // fixed 64 would fail on a scaled display.
    const int edge = qRound(64 * sheet.devicePixelRatioF());
    const QString stored = dir.filePath(QStringLiteral("icon.png"));
    ASSERT_TRUE(TestEnvironment::writeFile(stored, bytes));

    // This check runs only where the program is installed; the size is compared again from
    // Python's output below.
    if (TestEnvironment::hasProgram(QStringLiteral("pngcheck"))) {
        const auto check = TestEnvironment::run(QStringLiteral("pngcheck"), { stored });
        EXPECT_TRUE(check.ok()) << check.standardOutput.toStdString();
        EXPECT_TRUE(check.standardOutput.contains(QStringLiteral("%1x%1").arg(edge).toUtf8())) << check.standardOutput.toStdString();
    }
    QM_REQUIRE_PYTHON_MODULE("PIL");
    // Samples the middle row near the centre of each third. For a 64 pixel square the columns are
    // 10, 32 and 53, well away from the borders at about 21 and 43, where scaling mixes the
    // colours.
    const auto pil = TestEnvironment::runPython(QStringLiteral(R"PY(
import sys
from PIL import Image
im = Image.open(sys.argv[1]); im.load()
w, h = im.size
rgb = im.convert('RGB')
print(im.format, w, h, rgb.getpixel((w // 6, h // 2)), rgb.getpixel((w // 2, h // 2)), rgb.getpixel((w - 1 - w // 6, h // 2)))
)PY"), { stored });
    ASSERT_TRUE(pil.ok()) << pil.standardError.toStdString();
    // The output looks like "PNG 64 64 (r, g, b) ...". The tuples contain blanks themselves, so
    // only the first three parts are usable here and the colours are read by pattern from the
    // whole text.
    const QStringList parts = QString::fromUtf8(pil.standardOutput).trimmed().split(u' ');
    ASSERT_GE(parts.size(), 3);
    EXPECT_EQ(parts[0], u"PNG");
    EXPECT_EQ(parts[1].toInt(), edge);
    EXPECT_EQ(parts[2].toInt(), edge);
    const QString pixels = QString::fromUtf8(pil.standardOutput);
    // Left, middle and right thirds keep their colours (JPEG leaves them near pure).
    const QRegularExpression triple(QStringLiteral("\\((\\d+), (\\d+), (\\d+)\\)"));
    QList<QList<int>> seen;
    for (auto it = triple.globalMatch(pixels); it.hasNext();) {
        const auto m = it.next();
        seen << QList<int> { m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt() };
    }
    // Guards the indexing below, should the output hold fewer triples.
    ASSERT_EQ(seen.size(), 3);
    // The wide limits allow for JPEG loss. A crop to the central 100 × 100 would be green at all
    // three points, so the red and blue checks would fail.
    EXPECT_GT(seen[0][0], 200);
    EXPECT_LT(seen[0][1], 60);
    EXPECT_GT(seen[1][1], 200);
    EXPECT_LT(seen[1][0], 60);
    EXPECT_GT(seen[2][2], 200);
    EXPECT_LT(seen[2][0], 60);
}

TEST(ProjectEditorSheetImages, FilesThatDoNotReadLeaveTheSheetAsItWas)
{
    QTemporaryDir dir;
    const QByteArray own = png(QImage(64, 64, QImage::Format_ARGB32));
    // Each row fails in its own way: wrong content behind an image suffix, no bytes, a picture cut
    // off after its head, and two heads with extreme sizes. At four bytes a pixel, 100000 × 100000
    // would need 40 GB; the other claims the greatest height PNG allows in a single column.
    const struct {
        QString name;
        QByteArray bytes;
    } cases[] = {
        { QStringLiteral("text.png"), QByteArrayLiteral("not an image at all") },
        { QStringLiteral("empty.jpg"), QByteArray() },
        { QStringLiteral("cut.png"), png(QImage(200, 200, QImage::Format_RGB32)).left(60) },
        { QStringLiteral("huge.png"), pngClaiming(100000, 100000) },
        { QStringLiteral("tall.png"), pngClaiming(1, 0x7FFFFFFF) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(TestEnvironment::writeFile(path, c.bytes));
        // Starts with an own image, so the checks show that a failed load keeps the old picture
        // and does not merely fail to set a new one.
        ProjectEditorSheet sheet(project(QStringLiteral("Pets"), QStringLiteral("pawprint.fill"), std::nullopt, own), {});
        EXPECT_FALSE(sheet.useImageFile(path));
        EXPECT_EQ(sheet.customIconData(), own);
        EXPECT_EQ(sheet.selectedIcon(), u"pawprint.fill");
    }
    ProjectEditorSheet sheet(std::nullopt, {});
    // The same rule from the empty state: a path that does not exist must not leave an empty but
    // present image behind.
    EXPECT_FALSE(sheet.useImageFile(dir.filePath(QStringLiteral("missing.png"))));
    EXPECT_FALSE(sheet.customIconData());
    // Stored bytes that do not decode: no thumbnail, no "Remove", handed back unchanged; the icon
    // falls back to the symbol.
    Saved saved;
    // Having image bytes and showing an image are separate things in the sheet. These two bytes
    // are kept but cannot be drawn, and saving must not lose them just because the user edited
    // something else.
    ProjectEditorSheet broken(project(QStringLiteral("Pets"), QStringLiteral("pawprint.fill"), std::nullopt, QByteArray("xx")), recorder(saved));
    EXPECT_FALSE(broken.showsOwnImage());
    EXPECT_FALSE(child<QWidget>(broken, QStringLiteral("project-editor-remove-image"))->isVisibleTo(&broken));
    click(broken, QStringLiteral("project-editor-save"));
    EXPECT_EQ(saved.image, QByteArray("xx"));
    ProjectIconView icon(project(QStringLiteral("Pets"), QStringLiteral("pawprint.fill"), std::nullopt, QByteArray("xx")));
    EXPECT_FALSE(icon.showsOwnImage());
    EXPECT_EQ(icon.symbolName(), u"pawprint.fill");
}

TEST(ProjectEditorSheetTexts, TitlesAndPlaceholderFollowTheProduct)
{
    // The static functions take the product as an argument, so one program can check the texts of
    // all three. The sheets built further down use the running product instead.
    EXPECT_EQ(ProjectEditorSheet::titelNeu(CoreApp::tarnwick), u"New Project");
    EXPECT_EQ(ProjectEditorSheet::namensfeld(CoreApp::tarnwick), u"Project name");
    for (const CoreApp app : { CoreApp::corvellan, CoreApp::quillmark }) {
        EXPECT_EQ(ProjectEditorSheet::titelNeu(app), u"New Knowledge Store");
        EXPECT_EQ(ProjectEditorSheet::namensfeld(app), u"Knowledge Store name");
    }
    // This test program runs as Quillmark.
    ASSERT_EQ(CoreIdentity::current(), CoreApp::quillmark);
    ProjectEditorSheet create(std::nullopt, {});
    EXPECT_EQ(create.windowTitle(), u"New Knowledge Store");
    EXPECT_EQ(child<QLineEdit>(create, QStringLiteral("project-editor-name"))->placeholderText(), u"Knowledge Store name");
    ProjectEditorSheet edit(project(QStringLiteral("A"), std::nullopt, std::nullopt), {});
    EXPECT_EQ(edit.windowTitle(), u"Edit Project");
}

TEST(ProjectIconViewDrawing, OwnImageElseSymbolInItsColour)
{
    const QByteArray own = png(QImage(10, 10, QImage::Format_RGB32));
    // Read from a view without a colour instead of being written down, so the rows compare against
    // the same fallback the view uses in this environment.
    const QColor secondary = ProjectIconView(project(QStringLiteral("x"), std::nullopt, std::nullopt)).symbolColour();
    // Symbol and colour fall back independently: row c has an unknown symbol and an unreadable
    // colour and gets both defaults. The view replaces music.note by "folder", whereas the editor
    // sheet keeps it. In row d the image wins, yet the symbol name is still reported.
    const struct {
        KBProject project;
        bool image;
        QString symbol;
        QColor colour;
    } cases[] = {
        { project(QStringLiteral("a"), std::nullopt, std::nullopt), false, QStringLiteral("folder"), secondary },
        { project(QStringLiteral("b"), QStringLiteral("car.fill"), QStringLiteral("#DC2626")), false, QStringLiteral("car.fill"),
          QColor::fromRgb(0xDC, 0x26, 0x26) },
        { project(QStringLiteral("c"), QStringLiteral("music.note"), QStringLiteral("#zzzzzz")), false, QStringLiteral("folder"), secondary },
        { project(QStringLiteral("d"), QStringLiteral("star.fill"), std::nullopt, own), true, QStringLiteral("star.fill"), secondary },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project.name.toStdString());
        ProjectIconView view(c.project);
        EXPECT_EQ(view.showsOwnImage(), c.image);
        EXPECT_EQ(view.symbolName(), c.symbol);
        EXPECT_EQ(view.symbolColour(), c.colour);
    }
    ProjectIconView small(project(QStringLiteral("a"), std::nullopt, std::nullopt));
    // No size was passed, so this is the default of 16; the font size of 13.6 is 0.85 of it and
    // the radius of 4 a quarter.
    EXPECT_DOUBLE_EQ(small.iconSize(), 16);
    EXPECT_DOUBLE_EQ(small.symbolFontSize(), 13.6);
    EXPECT_DOUBLE_EQ(small.cornerRadius(), 4);
    EXPECT_EQ(small.sizeHint(), QSize(16, 16));

    // The symbol is drawn in its colour; an own image fills the square inside rounded corners.
    ProjectIconView red(project(QStringLiteral("b"), QStringLiteral("heart.fill"), QStringLiteral("#DC2626")), 64);
    // The size passed to the constructor is the icon's, while the drawing helper uses the
    // widget's. Nothing lays out an unshown widget, so it is set by hand.
    red.resize(64, 64);
    const QImage drawn = drawnAlone(red);
    int tinted = 0;
    for (int x = 0; x < drawn.width(); ++x)
        for (int y = 0; y < drawn.height(); ++y) {
            const QColor pixel = drawn.pixelColor(x, y);
            // #DC2626 is 220, 38, 38 and lies within these limits. The high alpha limit leaves out
            // the smoothed edges, so only solidly covered pixels count.
            if (pixel.alpha() > 250 && pixel.red() > 200 && pixel.green() < 60)
                ++tinted;
        }
    EXPECT_GT(tinted, 300);
    QImage green(40, 40, QImage::Format_RGB32);
    green.fill(qRgb(0, 200, 0));
    // The 40 pixel picture has to be enlarged to fill the 64 pixel square. Being a single colour,
    // it keeps its exact green of 200 whatever the scaling method.
    ProjectIconView image(project(QStringLiteral("d"), QStringLiteral("star.fill"), std::nullopt, png(green)), 64);
    image.resize(64, 64);
    const QImage filled = drawnAlone(image);
    EXPECT_EQ(QColor(filled.pixel(32, 32)).green(), 200);
    EXPECT_EQ(qAlpha(filled.pixel(0, 0)), 0);        // the rounded corner
    EXPECT_EQ(qAlpha(filled.pixel(32, 1)), 255);     // the edge between the corners
}

TEST(ProjectIconViewDrawing, EveryStockSymbolIsAGlyphOfItsOwn)
{
    // Each symbol drawn alone at 34 pixels: something in the colour, and no two alike (a code
    // point the font lacks would draw a blank or the same fallback).
    QList<QImage> drawn;
    // Adds four names to the grid's symbols, among them "folder", which the icon view falls back
    // to. They go through the same comparison, so "folder" must also differ from "folder.fill" if
    // both are drawn.
    for (const QString& icon : ProjectEditorSheet::stockIcons() + QStringList { QStringLiteral("folder"), QStringLiteral("slash.circle"),
                                                                                  QStringLiteral("play.circle.fill"), QStringLiteral("pause.circle.fill") }) {
        SCOPED_TRACE(icon.toStdString());
        QImage image(34, 34, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        ASSERT_TRUE(CoreSymbols::paint(painter, QRectF(0, 0, 34, 34), icon, QColor(0x25, 0x63, 0xEB)));
        // Painting has to be finished before the image is read and stored in the list.
        painter.end();
        int inked = 0;
        for (int x = 0; x < 34; ++x)
            for (int y = 0; y < 34; ++y)
                inked += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        // Of the 1156 pixels more than 34, one row's worth, must be inked, and not all of them: a
        // blank fails the first limit and a solid block the second.
        EXPECT_GT(inked, 34) << "hardly anything drawn";
        EXPECT_LT(inked, 34 * 34) << "the whole square filled";
        // Compares each new picture with all earlier ones, so each pair is checked once. The
        // number in the message counts from 0 in drawing order.
        for (qsizetype other = 0; other < drawn.size(); ++other)
            EXPECT_NE(image, drawn[other]) << "drawn like number " << other;
        drawn << image;
    }
    // An unknown name draws nothing and says so.
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    // The image is not cleared first because only the returned value is checked. The painter is
    // declared after the image and so is destroyed before it, as QPainter requires.
    QPainter painter(&image);
    EXPECT_FALSE(CoreSymbols::paint(painter, QRectF(0, 0, 16, 16), QStringLiteral("no.such.symbol"), Qt::black));
}

} // namespace
