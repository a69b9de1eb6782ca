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
