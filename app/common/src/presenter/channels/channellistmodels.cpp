/*
 * Wires a small graph of models once, at construction. Two base lists, fixed and user, feed the
 * filters, and the concatenators join either the bases or the filtered lists. Enumerations take
 * another path: they are pulled from the manager for one list at a time, at the start and after
 * each replacement.
 */
#include "presenter/channels/channellistmodels.h"

// Each model gets this object as its parent and is destroyed with it; the manager is only borrowed
// and must not be null, since the body reads from it at once.
ChannelListModels::ChannelListModels(const ChannelManager *manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
    , m_fixedChannelsAndEvents(new ChannelListModel(manager, ChannelManager::ChannelList::Fixed, this))
    , m_fixedChannels(new ChannelOnlyFilter(this))
    , m_fixedEvents(new EventOnlyFilter(this))
    , m_persistentChannels(new PersistentFilter(this))
    , m_userChannelsAndEvents(new ChannelListModel(manager, ChannelManager::ChannelList::User, this))
    , m_userChannels(new ChannelOnlyFilter(this))
    , m_userEvents(new EventOnlyFilter(this))
    , m_allChannelsAndEvents(new ListModelConcatenator(this))
    , m_allChannels(new ListModelConcatenator(this))
    , m_allEvents(new ListModelConcatenator(this))
    , m_fixedEnums(new EnumListModel(this))
    , m_userEnums(new EnumListModel(this))
{
    m_fixedChannels->setSourceModel(m_fixedChannelsAndEvents);
    m_fixedEvents->setSourceModel(m_fixedChannelsAndEvents);
    m_persistentChannels->setSourceModel(m_fixedChannelsAndEvents);
    m_userChannels->setSourceModel(m_userChannelsAndEvents);
    m_userEvents->setSourceModel(m_userChannelsAndEvents);

    // Filtered lists are joined from the filters rather than filtered again after joining, with
    // fixed added before user each time.
    m_allChannelsAndEvents->addSourceModel(m_fixedChannelsAndEvents);
    m_allChannelsAndEvents->addSourceModel(m_userChannelsAndEvents);
    m_allChannels->addSourceModel(m_fixedChannels);
    m_allChannels->addSourceModel(m_userChannels);
    m_allEvents->addSourceModel(m_fixedEvents);
    m_allEvents->addSourceModel(m_userEvents);

    // The signal reports later replacements only, so the two direct calls load what the manager
    // already holds.
    connect(manager, &ChannelManager::enumerationsReplaced, this, &ChannelListModels::showEnumerations);
    showEnumerations(ChannelManager::ChannelList::Fixed);
    showEnumerations(ChannelManager::ChannelList::User);
}

void ChannelListModels::showEnumerations(ChannelManager::ChannelList list)
{
    const EnumerationTable &enumerations = m_manager->enumerations(list);
    // Any list other than Fixed lands in the user model.
    EnumListModel *model = list == ChannelManager::ChannelList::Fixed ? m_fixedEnums : m_userEnums;
    model->setEnumerations(enumerations.values, enumerations.names, enumerations.shortNames);
}
