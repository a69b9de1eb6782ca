#pragma once

#include <QtGui/QWindow>

#include <array>

// The last two visibility states of a window, oldest first, and the one rule drawn
// from them: a window that was maximised, then minimised, and is now restored by the
// system as a normal window goes back to maximised.
class VisibilityHistory
{
public:
    explicit VisibilityHistory(QWindow::Visibility initial);

    // Records `current`, the window's visibility after it changed to `changedTo`.
    // Returns whether the window is to be maximised again.
    bool record(QWindow::Visibility changedTo, QWindow::Visibility current);

    // Oldest first; one or two entries.
    QList<QWindow::Visibility> entries() const;

private:
    void append(QWindow::Visibility visibility);

    std::array<QWindow::Visibility, 2> m_entries{};
    int m_count = 0;
};
