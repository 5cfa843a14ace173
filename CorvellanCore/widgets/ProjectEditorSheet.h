#pragma once

#include "foundation/CoreIdentity.h"
#include "knowledge/KBRecords.h"

#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class LinkLabel;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;

// The sheet in which a knowledge store is created (no project given) or edited: its name, a stock
// symbol as its icon, a colour of a fixed palette or none, and optionally an image of the user's
// own in place of the symbol. It writes nothing itself: Save hands the four values to the owner's
// callback and closes; Cancel, Escape or closing drops every change. A window-modal dialog.
class ProjectEditorSheet : public QDialog {
    Q_OBJECT
public:
    // name (trimmed), symbol name, colour hex, own image as PNG.
    using SaveCallback = std::function<void(const QString& name, const QString& icon, const std::optional<QString>& colorHex,
                                            const std::optional<QByteArray>& customIconData)>;

    ProjectEditorSheet(const std::optional<KBProject>& project, SaveCallback onSave, QWidget* parent = nullptr);

    // The 34 symbols offered, in order, and the 10 colours ("#" and six upper-case digits).
    static const QStringList& stockIcons();
    static const QStringList& colorPalette();
    static inline const QString defaultIcon = QStringLiteral("folder.fill");
    // The edge, in device-independent pixels, of an own image as it is stored (times the
    // display's pixel ratio).
    static constexpr int ownImageEdge = 64;
    // The create title and the name field's placeholder for a product.
    static QString titelNeu(CoreApp app);
    static QString namensfeld(CoreApp app);

    bool isCreateMode() const { return !m_project; }
    QString title() const;
    QString name() const;
    QString selectedIcon() const { return m_selectedIcon; }
    std::optional<QString> selectedColorHex() const { return m_selectedColorHex; }
    std::optional<QByteArray> customIconData() const { return m_customIconData; }
    // The colour the symbols and the selection are drawn in.
    QColor accentColor() const;
    // Whether a grid cell, a colour (none for the no-colour button) shows as chosen.
    bool isIconCellSelected(const QString& icon) const;
    bool isColorSelected(const std::optional<QString>& hex) const { return m_selectedColorHex == hex; }
    bool showsOwnImage() const;

    // The "Own Image…" action: a file chooser for the image types the platform reads, then
    // useImageFile() on the chosen file.
    void chooseCustomImage();
    // Reads the image (orientation applied, its size limited), stretches it to the stored square
    // and keeps it as PNG; false, changing nothing, when the file does not read.
    bool useImageFile(const QString& path);

private:
    void selectIcon(const QString& icon);
    void selectColor(const std::optional<QString>& hex);
    void removeOwnImage();
    void save();
    void refresh();

    std::optional<KBProject> m_project;
    SaveCallback m_onSave;
    QString m_selectedIcon;
    std::optional<QString> m_selectedColorHex;
    std::optional<QByteArray> m_customIconData;

    QLabel* m_title = nullptr;
    QLineEdit* m_name = nullptr;
    QList<QAbstractButton*> m_iconCells;
    QList<QAbstractButton*> m_colorButtons;
    QLabel* m_thumbnail = nullptr;
    LinkLabel* m_remove = nullptr;
    QPushButton* m_saveButton = nullptr;
};
