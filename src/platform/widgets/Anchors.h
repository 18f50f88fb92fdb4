// Keeps controls at their distances to the window's edges when it is resized.
#pragma once

#include <QFlags>
#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace sd {

enum class Anchor
{
    Left = 1,
    Top = 2,
    Right = 4,
    Bottom = 8
};
Q_DECLARE_FLAGS(Anchors, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(Anchors)

class AnchorLayout
{
public:
    // Distances are taken from the client size the layout was designed for.
    explicit AnchorLayout(QSize designSize) : m_designSize(designSize) {}

    // Places the control at its design geometry and remembers its anchors;
    // a control added again keeps only its latest.
    void add(QWidget* control, QRect designGeometry, Anchors anchors);
    // Moves and stretches the controls for a new client size.
    void apply(QSize clientSize) const;

private:
    struct Entry
    {
        QWidget* control;
        QRect design;
        Anchors anchors;
    };
    QSize m_designSize;
    QList<Entry> m_entries;
};

} // namespace sd
