/*
 * Keeps a two-entry window of visibility states, judging each change against the entries before
 * adding the new one.
 */
#include "view/window/visibilityhistory.h"

VisibilityHistory::VisibilityHistory(QWindow::Visibility initial)
{
    append(initial);
}

bool VisibilityHistory::record(QWindow::Visibility changedTo, QWindow::Visibility current)
{
    // Must be evaluated before append shifts the entries. From Maximized, Minimized a change to
    // Windowed gives true; afterwards Minimized is the oldest entry, so the next change cannot
    // match.
    const bool restoredFromMaximisedMinimised = changedTo == QWindow::Windowed && m_count == 2
                                                && m_entries[0] == QWindow::Maximized
                                                && m_entries[1] == QWindow::Minimized;
    append(current);
    return restoredFromMaximisedMinimised;
}

QList<QWindow::Visibility> VisibilityHistory::entries() const
{
    return QList<QWindow::Visibility>(m_entries.cbegin(), m_entries.cbegin() + m_count);
}

void VisibilityHistory::append(QWindow::Visibility visibility)
{
    if (m_count == int(m_entries.size())) {
        m_entries[0] = m_entries[1];
        m_entries[1] = visibility;
    } else {
        m_entries[m_count++] = visibility;
    }
}
