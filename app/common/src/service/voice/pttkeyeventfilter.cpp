#include "service/voice/pttkeyeventfilter.h"

#include "service/voice/voiceclient.h"

#include <QtGui/QKeyEvent>

PttKeyEventFilter::PttKeyEventFilter(VoiceClient *voiceClient, QObject *settings)
    : m_voiceClient(voiceClient)
    , m_settings(settings)
{
}

bool PttKeyEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ApplicationStateChange) {
        releaseWhenKeyboardLost(static_cast<const QApplicationStateChangeEvent *>(event)->applicationState());
        return QObject::eventFilter(watched, event);
    }
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto *keyEvent = static_cast<const QKeyEvent *>(event);
    if (keyEvent->isAutoRepeat() || !m_voiceClient->pushToTalkMode())
        return false;
    int pushToTalkKey = m_settings->property("voicePttKeyCode").toInt();
    if (pushToTalkKey == 0)
        pushToTalkKey = Qt::Key_F1;
    if (keyEvent->key() != pushToTalkKey)
        return false;
    m_voiceClient->setPushToTalkActive(press);
    return true;
}

// The release of a key held while another program takes the keyboard goes to that
// program, and the microphone would stay open until the key was pressed here again.
void PttKeyEventFilter::releaseWhenKeyboardLost(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive && m_voiceClient->pushToTalkMode() && m_voiceClient->voiceActivityDetected())
        m_voiceClient->setPushToTalkActive(false);
}
