/*
 * Offers QML a fixed set of list models through constant pointer properties. The pointers are set
 * in the constructor and stay the same, so a binding can keep the object and follow its rows
 * through the model's own signals. Two ChannelListModel objects are the roots from which the
 * filters and concatenators draw, while the two enumeration models are filled separately by
 * showEnumerations.
 */
#pragma once

#include "service/catalogue/channelflagfilter.h"
#include "service/catalogue/channellistmodel.h"
#include "service/catalogue/enumlistmodel.h"
#include "service/catalogue/listmodelconcatenator.h"

#include <QObject>

// The catalogue's channel, event and enumeration lists as QML sees them: the
// fixed and user record lists, their channel and event subsets and the
// concatenations of both, each a view on the catalogue without copies.
class ChannelListModels : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ChannelListModel *fixedChannelsAndEvents READ fixedChannelsAndEvents CONSTANT)
    Q_PROPERTY(ChannelOnlyFilter *fixedChannels READ fixedChannels CONSTANT)
    Q_PROPERTY(EventOnlyFilter *fixedEvents READ fixedEvents CONSTANT)
    Q_PROPERTY(PersistentFilter *persistentChannels READ persistentChannels CONSTANT)
    Q_PROPERTY(ChannelListModel *userChannelsAndEvents READ userChannelsAndEvents CONSTANT)
    Q_PROPERTY(ChannelOnlyFilter *userChannels READ userChannels CONSTANT)
    Q_PROPERTY(EventOnlyFilter *userEvents READ userEvents CONSTANT)
    Q_PROPERTY(ListModelConcatenator *allChannelsAndEvents READ allChannelsAndEvents CONSTANT)
    Q_PROPERTY(ListModelConcatenator *allChannels READ allChannels CONSTANT)
    Q_PROPERTY(ListModelConcatenator *allEvents READ allEvents CONSTANT)
    Q_PROPERTY(EnumListModel *fixedEnums READ fixedEnums CONSTANT)
    Q_PROPERTY(EnumListModel *userEnums READ userEnums CONSTANT)

public:
    explicit ChannelListModels(const ChannelManager *manager, QObject *parent = nullptr);

    // The getters hand out pointers without giving up ownership; the models live exactly as long
    // as this object unless someone deletes them.
    ChannelListModel *fixedChannelsAndEvents() const { return m_fixedChannelsAndEvents; }
    ChannelOnlyFilter *fixedChannels() const { return m_fixedChannels; }
    EventOnlyFilter *fixedEvents() const { return m_fixedEvents; }
    PersistentFilter *persistentChannels() const { return m_persistentChannels; }
    ChannelListModel *userChannelsAndEvents() const { return m_userChannelsAndEvents; }
    ChannelOnlyFilter *userChannels() const { return m_userChannels; }
    EventOnlyFilter *userEvents() const { return m_userEvents; }
    // Joins the two unfiltered lists, whereas the next two join filtered ones. A row that the
    // user-side EventOnlyFilter accepts is therefore reachable through four lists:
    // userChannelsAndEvents, userEvents, allChannelsAndEvents and allEvents.
    ListModelConcatenator *allChannelsAndEvents() const { return m_allChannelsAndEvents; }
    ListModelConcatenator *allChannels() const { return m_allChannels; }
    ListModelConcatenator *allEvents() const { return m_allEvents; }
    EnumListModel *fixedEnums() const { return m_fixedEnums; }
    EnumListModel *userEnums() const { return m_userEnums; }

private:
    // Refreshes the enumeration model of one list and leaves the other untouched. It runs for both
    // lists during construction, so m_manager and both enumeration models must be set by then.
    void showEnumerations(ChannelManager::ChannelList list);

    // Not owned, and const because this class only reads from the manager.
    const ChannelManager *m_manager;
    // Members are initialised in declaration order, and the constructor's initialiser list follows
    // the same order; keep the two aligned when adding a model.
    ChannelListModel *m_fixedChannelsAndEvents;
    ChannelOnlyFilter *m_fixedChannels;
    EventOnlyFilter *m_fixedEvents;
    PersistentFilter *m_persistentChannels;
    ChannelListModel *m_userChannelsAndEvents;
    ChannelOnlyFilter *m_userChannels;
    EventOnlyFilter *m_userEvents;
    ListModelConcatenator *m_allChannelsAndEvents;
    ListModelConcatenator *m_allChannels;
    ListModelConcatenator *m_allEvents;
    EnumListModel *m_fixedEnums;
    EnumListModel *m_userEnums;
};
