#include "Quillmark/settings/PageLayout.h"

#include "Quillmark/settings/LocalModelPickerSymbols.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace PageLayout {

QLabel* note(const QString& content, QWidget* parent, bool caption)
{
    auto* label = new QLabel(content, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    if (caption) {
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        label->setFont(font);
    }
    return label;
}

QWidget* symbolNote(const QString& symbol, const QString& content, QWidget* parent, bool caption, QLabel** label)
{
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    QLabel* words = note(content, line, caption);
    auto* picture = new QLabel(line);
    const int size = std::max(10, words->fontMetrics().height() - 2);
    picture->setPixmap(LocalModelPickerSymbols::themedIcon(symbol, words->palette().color(QPalette::PlaceholderText), size)
                           .pixmap(QSize(size, size), line->devicePixelRatioF()));
    picture->setAccessibleName(symbol);
    picture->setContentsMargins(0, 1, 0, 0);
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addWidget(words, 1);
    if (label)
        *label = words;
    return line;
}

QWidget* scrolling(QWidget* content, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    return area;
}

QVBoxLayout* column(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);
    return layout;
}

QWidget* finished(QWidget* content, QVBoxLayout* layout, QWidget* parent)
{
    layout->addStretch();
    return scrolling(content, parent);
}

} // namespace PageLayout
