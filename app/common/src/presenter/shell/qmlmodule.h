#pragma once

#include <QtCore/QString>
#include <QtQml/QQmlEngine>

// The QML module "Vardix" 1.0 that holds the program's own types: those QML creates, and
// those it only names (for their enumerations and as property types), whose creation
// fails with one reason.
namespace vardix::qmlmodule {

inline constexpr const char *Name = "Vardix";
inline constexpr int MajorVersion = 1;
inline constexpr int MinorVersion = 0;
inline constexpr const char *UncreatableReason = "Can not create this class";

template <typename T>
void registerCreatable(const char *name)
{
    qmlRegisterType<T>(Name, MajorVersion, MinorVersion, name);
}

template <typename T>
void registerUncreatable(const char *name)
{
    qmlRegisterUncreatableType<T>(Name, MajorVersion, MinorVersion, name, QString::fromLatin1(UncreatableReason));
}

} // namespace vardix::qmlmodule
