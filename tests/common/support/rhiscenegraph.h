#pragma once

#include "waitceiling.h"

#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGRendererInterface>
#include <QtTest/QTest>

// Whether Qt Quick renders this process's windows with QRhi. Pixel tests need it
// and fail without it (they run under Xvfb with OpenGL); they never skip.
inline bool sceneGraphUsesRhi()
{
    QQuickWindow probe;
    probe.resize(10, 10);
    probe.show();
    return QTest::qWaitForWindowExposed(&probe, vardix::testwait::ceilingMs)
           && QSGRendererInterface::isApiRhiBased(probe.rendererInterface()->graphicsApi());
}

#define QUILLARC_VERIFY_RHI_SCENE_GRAPH()                                                                           \
    QVERIFY2(sceneGraphUsesRhi(), "the scene graph does not render with QRhi (run under Xvfb with OpenGL)")
