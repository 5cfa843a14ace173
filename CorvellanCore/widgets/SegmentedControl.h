#pragma once

#include <QWidget>

class QButtonGroup;

// A row of joined, mutually exclusive buttons; exactly one is chosen.
class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList& options, QWidget* parent = nullptr);

    int currentIndex() const;
    // Changes the choice without emitting currentChanged (a value read from a setting).
    void setCurrentIndex(int index);
    int count() const;

signals:
    // A choice of the user.
    void currentChanged(int index);

private:
    QButtonGroup* m_group;
};
