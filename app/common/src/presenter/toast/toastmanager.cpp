/*
 * Funnels the three show overloads into one signal, filling in the default duration and, where no
 * type is given, Info; requests are not stored, so one made before a receiver connects is lost.
 */
#include "presenter/toast/toastmanager.h"

ToastManager &ToastManager::instance()
{
    static ToastManager toastManager;
    return toastManager;
}

ToastManager::ToastManager()
    : QObject(nullptr)
{
}

void ToastManager::show(const QString &message, ToastManager::Type type, int durationMs)
{
    emit toastRequested(message, type, durationMs);
}

void ToastManager::show(const QString &message, ToastManager::Type type)
{
    show(message, type, defaultDurationMs);
}

void ToastManager::show(const QString &message)
{
    show(message, Info, defaultDurationMs);
}
