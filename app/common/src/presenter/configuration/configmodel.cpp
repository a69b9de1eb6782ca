/*
 * Publishes the fields of one message in two steps: resolveMessage turns the path into m_message
 * and m_descriptor, and rebuildData reads the values through them into a map. refresh runs both
 * and is needed when the path may lead to another object; a change in place needs rebuildData
 * alone. The slots choose between the two by how the notified path stands to the model's own. Both
 * pointers refer to the root's message or its type and are not owned.
 */
#include "presenter/configuration/configmodel.h"

#include "presenter/configuration/configroot.h"
#include "presenter/configuration/modelsupport.h"
#include "presenter/configuration/rootnotifications.h"
#include "service/channels/propertysetter.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace {

using google::protobuf::Message;
using namespace vardix::reflection;
using namespace vardix::configuration;

} // namespace

ConfigModel::ConfigModel(QObject *parent) : QObject(parent)
{
    connect(this, &ConfigModel::pathChanged, this, &ConfigModel::refresh);
}

ConfigRoot *ConfigModel::root() const
{
    return m_root;
}

void ConfigModel::setRoot(ConfigRoot *root)
{
    followRoot(this, m_root, root, &ConfigModel::refresh);
}

QString ConfigModel::path() const
{
    return m_path;
}

bool ConfigModel::set_path(const QString &path)
{
    return updateProperty(m_path, path, this, &ConfigModel::pathChanged);
}

QQmlPropertyMap *ConfigModel::data() const
{
    return m_data;
}

bool ConfigModel::set_data(QQmlPropertyMap *data)
{
    return updateProperty(m_data, data, this, &ConfigModel::dataChanged);
}

bool ConfigModel::valid() const
{
    return m_valid;
}

bool ConfigModel::isRootPath() const
{
    return m_path.isEmpty() || m_path == u"/";
}

void ConfigModel::refresh()
{
    resolveMessage();
    rebuildData();
}

void ConfigModel::resolveMessage()
{
    if (!m_root || !m_root->isValid()) {
        clearResolution();
        return;
    }
    // mutableMessage needs a valid root, hence the check above. Other paths are tested for their
    // form before messageAtPath walks them.
    if (isRootPath())
        m_message = m_root->mutableMessage();
    else
        m_message = isWellFormedPath(m_path) ? messageAtPath(*m_root->mutableMessage(), m_path) : nullptr;
    if (!m_message) {
        clearResolution();
        return;
    }
    m_descriptor = m_message->GetDescriptor();
}

void ConfigModel::rebuildData()
{
    if (!m_message || !m_descriptor) {
        clearResolution();
        return;
    }
    // The layout depends on the message type alone, so it is built again only when the descriptor
    // differs, as after a move to a message of another type.
    if (m_layout.type() != m_descriptor)
        m_layout = MessageMapLayout(m_descriptor);
    QQmlPropertyMap *map = m_maps.mapWith(m_layout.keys(), m_layout.valuesOf(*m_message));
    // The new map is fetched before the old one is given up. A map whose parent is this model goes
    // back to the recycler for reuse; one with another parent is deleted from the event loop.
    if (m_data && m_data->parent() == this)
        m_maps.release(m_data);
    else if (m_data)
        m_data->deleteLater();
    m_data = map;
    emit dataChanged(map);
    updateProperty(m_valid, true, this, &ConfigModel::validChanged);
}

void ConfigModel::clearResolution()
{
    // m_data is left alone, so bindings keep the last map and valid alone tells that it is no
    // longer backed by a message.
    m_message = nullptr;
    m_descriptor = nullptr;
    updateProperty(m_valid, false, this, &ConfigModel::validChanged);
}

// Negative indexes are resolved in both paths. Every path lies below the root message,
// at the depth of its component count.
PathRelation ConfigModel::relationTo(const QString &notifiedPath) const
{
    // Both callers check isValid first, since mutableMessage asserts that there is a message.
    Message &rootMessage = *m_root->mutableMessage();
    const QString path = resolveNegativeIndices(rootMessage, notifiedPath);
    if (isRootPath()) {
        if (path.isEmpty())
            return PathRelation::Same;
        // Dots separate the components: tables[2].name holds one dot, so its depth is 2 and it
        // counts as ChildLevel2.
        const qsizetype depth = path.count(u'.') + 1;
        return depth == 1 ? PathRelation::ChildLevel1
               : depth == 2 ? PathRelation::ChildLevel2
                            : PathRelation::ChildLevel3OrMore;
    }
    return resolvedRelation(path, resolveNegativeIndices(rootMessage, m_path));
}

// A message that does not resolve follows only the changes that may make it: insertions
// into its list and changes above it (the cell of a grid shown before the grid was filled).
void ConfigModel::rootDataChanged(const QString &path)
{
    if (!m_root->isValid())
        return;
    const PathRelation relation = relationTo(path);
    // Two levels suffice because the map reaches no deeper than the fields of a singular
    // sub-message. ChildLevel3OrMore matches neither branch below and is ignored.
    const bool atOrBelow = relation == PathRelation::Same || relation == PathRelation::ChildLevel1
                           || relation == PathRelation::ChildLevel2;
    if (m_valid && atOrBelow)
        rebuildData();
    else if (isAncestor(relation))
        refresh();
}

void ConfigModel::rootEndInsertRows(const QString &path)
{
    Q_ASSERT(namesTheList(path));
    if (!m_root->isValid())
        return;
    const PathRelation relation = relationTo(path);
    // An insertion may change which element the path names: after a row goes in at 0, tables[1] is
    // the former tables[0]. Reading the old message again would not notice that, so the path is
    // resolved anew.
    if (relation == PathRelation::Same || isAncestor(relation))
        refresh();
}

void ConfigModel::rootEndRemoveRows(const QString &path)
{
    rootEndInsertRows(path);
}
