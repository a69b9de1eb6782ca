#pragma once

#include "view/window/visibilityhistory.h"

#include <QtQuick/QQuickView>

// The top-level window of the program: a Qt Quick view that puts a window back to
// maximised when the system restores it from the taskbar as a normal window, answers
// two native messages on Windows itself, and reports Escape presses the scene did not
// take.
class VxQuickView : public QQuickView
{
    Q_OBJECT

public:
    explicit VxQuickView(QWindow *parent = nullptr);
    ~VxQuickView() override;

    const VisibilityHistory &visibilityHistory() const { return m_visibilityHistory; }

signals:
    void unhandledEscape();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void onVisibilityChanged(QWindow::Visibility visibility);

    VisibilityHistory m_visibilityHistory;
};
