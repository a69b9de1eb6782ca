#pragma once

#include "messages_quillarc.pb.h"

#include <cstdint>
#include <string>

// Client configurations of a chosen size, filled as a crew fills them: named groups and
// views, numeric gauges and time plots on varied channels.
namespace vardix::benchconfig {

struct Shape
{
    int gridGroups = 0;
    int gridViews = 0;      // per grid group
    int gridComponents = 0; // per grid view
    int loggingGroups = 0;
    int pages = 0;             // per logging group
    int loggingComponents = 0; // per page
};

// Every third component a time plot of four channels, the others numeric gauges.
inline void fillComponent(api::DynoComponent &component, int serial)
{
    const auto channel = [serial](int offset) { return std::uint32_t(0x00010000 + (serial * 7 + offset) % 900); };
    component.set_splitratio(0.5);
    if (serial % 3 == 2) {
        component.set_type(api::TimePlot);
        api::DynoComponentTimePlot &plot = *component.mutable_timeplot();
        plot.set_channelid1(channel(0));
        plot.set_channelid2(channel(1));
        plot.set_channelid3(channel(2));
        plot.set_channelid4(channel(3));
        plot.set_yaxisminimum(-10.0 * (serial % 5));
        plot.set_yaxismaximum(100.0 + serial % 50);
        return;
    }
    component.set_type(api::Numerical);
    api::DynoComponentNumerical &numerical = *component.mutable_numericalconfig();
    numerical.set_channelid(channel(0));
    if (serial % 4 == 0)
        numerical.set_customlabel("Gauge " + std::to_string(serial % 97));
}

inline api::QuillarcClientConfig clientConfig(const Shape &shape)
{
    api::QuillarcClientConfig config;
    int serial = 0;
    for (int g = 0; g < shape.gridGroups; ++g) {
        api::GridViewGroup &group = *config.add_gridgroups();
        group.set_name("Grid group " + std::to_string(g));
        for (int v = 0; v < shape.gridViews; ++v) {
            api::GridView &view = *group.add_gridviews();
            view.set_name("View " + std::to_string(v));
            view.set_columns(9);
            view.set_rows(6);
            for (int c = 0; c < shape.gridComponents; ++c)
                fillComponent(*view.add_components(), serial++);
        }
    }
    for (int g = 0; g < shape.loggingGroups; ++g) {
        api::LoggingViewGroup &group = *config.add_logginggroups();
        group.set_name("Logging group " + std::to_string(g));
        for (int p = 0; p < shape.pages; ++p) {
            api::LoggingViewPage &page = *group.add_pages();
            page.set_name("Page " + std::to_string(p));
            for (int c = 0; c < shape.loggingComponents; ++c)
                fillComponent(*page.add_components(), serial++);
        }
    }
    return config;
}

} // namespace vardix::benchconfig
