#pragma once

#include <QtCore/QObject>

class VoiceClient;

// Turns one keyboard key into the voice client's push-to-talk button wherever the keyboard
// focus is: installed on the application object, it takes that key's presses and releases
// while push-to-talk mode is on, before any window sees them. The key is read from the
// settings hub's "voicePttKeyCode" property at every key event, so a new key counts at once.
// A held key counts as released when the program loses the keyboard.
class PttKeyEventFilter : public QObject
{
    Q_OBJECT

public:
    // Neither object is owned; both must outlive the filter.
    PttKeyEventFilter(VoiceClient *voiceClient, QObject *settings);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void releaseWhenKeyboardLost(Qt::ApplicationState state);

    VoiceClient *m_voiceClient;
    QObject *m_settings;
};
