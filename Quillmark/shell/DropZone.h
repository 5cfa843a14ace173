#pragma once

#include "widgets/RoundedBox.h"

#include <QList>
#include <QUrl>

#include <functional>

class QLabel;

// The large dashed area that takes dropped files and folders. Only drags that carry at least one
// local file are taken; the whole area is the target.
class DropZone : public RoundedBox {
    Q_OBJECT
public:
    explicit DropZone(QWidget* parent = nullptr);

    using DropHandler = std::function<bool(const QList<QUrl>&)>;
    void setDropHandler(DropHandler handler) { m_handler = std::move(handler); }
    // The layout the texts go in.
    class QVBoxLayout* texts() const { return m_texts; }
    bool isDropTargeted() const { return m_targeted; }

    static bool carriesLocalFile(const QList<QUrl>& urls);
    QSize minimumSizeHint() const override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setTargeted(bool targeted);

    DropHandler m_handler;
    bool m_targeted = false;
    QLabel* m_symbol;
    class QVBoxLayout* m_texts;
};
