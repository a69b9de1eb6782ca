#pragma once

#include <QtGui/QGuiApplication>

#include <google/protobuf/stubs/logging.h>

// The GUI application that fuzz targets using the clipboard need, on the offscreen
// platform, with Qt's and protobuf's messages silenced: refused input is logged every
// time, which would drown the fuzzer's own output.
inline void startOffscreenApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    google::protobuf::SetLogHandler(nullptr);
}
