#pragma once

#include "journeydriver.h"
#include "journeyprogram.h"
#include "journeysteps.h"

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
    // The toasts the first window showed since the program started.
    vardix::journey::ToastsSeen &toastsSeen() { return *m_toasts; }

    // A fresh store and the peer, before the program starts (to leave files in place).
    void prepareJourney() { m_journey.emplace(); }
    // Starts the program, in the prepared store or a fresh one.
    void startJourney()
    {
        if (!m_journey)
            prepareJourney();
        m_ui.emplace(m_journey->start());
        m_toasts.emplace(*m_ui);
    }
    // The program built again on the same store; the driver follows its new first window.
    void restartJourney()
    {
        m_toasts.reset();
        m_ui.emplace(m_journey->restart());
        m_toasts.emplace(*m_ui);
    }
    void stopJourney()
    {
        m_toasts.reset();
        m_ui.reset();
        m_journey.reset();
    }

private:
    std::optional<JourneyProgram> m_journey;
    std::optional<JourneyDriver> m_ui;
    std::optional<vardix::journey::ToastsSeen> m_toasts;
};
