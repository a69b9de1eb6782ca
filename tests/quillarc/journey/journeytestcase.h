#pragma once

#include "journeydriver.h"
#include "journeyprogram.h"

#include "view/window/vxquickview.h"

#include <QtCore/QObject>

#include <optional>

// A test object whose journeys share one program, started by the test, and a driver on
// its first window.
class JourneyTestCase : public QObject
{
public:
    // QTEST_MAIN runs it before the application object.
    static void initMain() { JourneyProgram::prepareProcess(); }

protected:
    JourneyProgram &journey() { return *m_journey; }
    JourneyDriver &ui() { return *m_ui; }

    // A fresh store and the peer, before the program starts (to leave files in place).
    void prepareJourney() { m_journey.emplace(); }
    // Starts the program, in the prepared store or a fresh one.
    void startJourney()
    {
        if (!m_journey)
            prepareJourney();
        m_ui.emplace(m_journey->start());
    }
    // The program built again on the same store; the driver follows its new first window.
    void restartJourney() { m_ui.emplace(m_journey->restart()); }
    void stopJourney()
    {
        m_ui.reset();
        m_journey.reset();
    }

private:
    std::optional<JourneyProgram> m_journey;
    std::optional<JourneyDriver> m_ui;
};
