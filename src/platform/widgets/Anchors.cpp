/*
 * Lays out controls by adding the window's growth since its design size to each control's recorded
 * design rectangle, never to its current one, so repeated resizes do not add up.
 */
#include "Anchors.h"

#include <QWidget>

namespace sd {

void AnchorLayout::add(QWidget* control, QRect designGeometry, Anchors anchors)
{
    control->setGeometry(designGeometry);
    for (Entry& entry : m_entries) {
        if (entry.control == control) {
            entry = {control, designGeometry, anchors};
            return;
        }
    }
    m_entries.append({control, designGeometry, anchors});
}

void AnchorLayout::apply(QSize clientSize) const
{
    const int dx = clientSize.width() - m_designSize.width();
    const int dy = clientSize.height() - m_designSize.height();
    for (const Entry& e : m_entries) {
        QRect r = e.design;
        const bool left = e.anchors.testFlag(Anchor::Left);
        const bool right = e.anchors.testFlag(Anchor::Right);
        const bool top = e.anchors.testFlag(Anchor::Top);
        const bool bottom = e.anchors.testFlag(Anchor::Bottom);
        // Designed 400 wide and now 500, dx is 100: a control 80 wide held on both sides becomes
        // 180, one held only on the right moves by 100, and others stay put.
        if (left && right)
            r.setWidth(r.width() + dx);
        else if (right)
            r.moveLeft(r.left() + dx);
        if (top && bottom)
            r.setHeight(r.height() + dy);
        else if (bottom)
            r.moveTop(r.top() + dy);
        e.control->setGeometry(r);
    }
}

} // namespace sd
