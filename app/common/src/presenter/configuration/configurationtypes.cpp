/*
 * Registers C++ types in two steps: first as meta-types, so that variants and queued signals can
 * carry them, then as QML types under one module name and version. The code keeps no state of its
 * own; its effect lies in Qt's global registries. A registration left out does not stop the build
 * and may show only at run time, when a QML document names the type.
 */
#include "presenter/configuration/configurationtypes.h"

#include "presenter/configuration/configchannellistmodel.h"
#include "presenter/configuration/configenumlistmodel.h"
#include "presenter/configuration/configfieldlistmodel.h"
#include "presenter/configuration/configlistmodel.h"
#include "presenter/configuration/configmapmodel.h"
#include "presenter/configuration/configmodel.h"
#include "presenter/configuration/configtableaxismodel.h"
#include "presenter/configuration/configurationpresenter.h"
#include "presenter/configuration/configvariantlistmodel.h"
#include "presenter/configuration/protobuflistmodel.h"
#include "presenter/configuration/protobufmapmodel.h"
#include "presenter/shell/qmlmodule.h"

namespace vardix::configuration {

using namespace vardix::qmlmodule;

void registerTypes()
{
    qRegisterMetaType<ConfigurationCommand>("ConfigurationCommand");
    qRegisterMetaType<ConfigurationCommand::Cmd>("ConfigurationCommand::Cmd");
    // Registered under the spelled-out pointer type and not the alias MessagePointer, so that a
    // lookup by that text finds it.
    qRegisterMetaType<ConfigurationPresenter::MessagePointer>("std::shared_ptr<google::protobuf::Message>");
    // Each shared_ptr instantiation is a meta-type of its own: the pointer to the base Message
    // above does not cover pointers to derived messages.
    qRegisterMetaType<std::shared_ptr<api::Channels>>("std::shared_ptr<api::Channels>");
    qRegisterMetaType<std::shared_ptr<api::UserEnums>>("std::shared_ptr<api::UserEnums>");
    qRegisterMetaType<std::shared_ptr<api::EnumAssociations>>("std::shared_ptr<api::EnumAssociations>");
    qRegisterMetaType<ProtobufListModel *>();
    qRegisterMetaType<ProtobufMapModel *>();

    qmlRegisterUncreatableMetaObject(ConfigurationCommand::staticMetaObject, Name, MajorVersion, MinorVersion,
                                     "ConfigurationCommand", QString());
    // Gets no QML name: a document can hold a ConfigRoot in a property, such as the root of a list
    // model, but cannot declare one.
    qmlRegisterAnonymousType<ConfigRoot>(Name, MajorVersion);
    // The strings are the names QML documents write, so renaming one here breaks the documents
    // that use it.
    registerCreatable<ConfigListModel>("ConfigListModel");
    registerCreatable<ConfigModel>("ConfigModel");
    registerCreatable<ConfigChannelListModel>("ConfigChannelListModel");
    registerCreatable<ConfigEnumListModel>("ConfigEnumListModel");
    registerCreatable<ConfigFieldListModel>("ConfigFieldListModel");
    registerCreatable<ConfigMapModel>("ConfigMapModel");
    registerCreatable<ConfigVariantListModel>("ConfigVariantListModel");
    registerCreatable<ConfigTableModel>("ConfigTableModel");
    registerCreatable<ConfigTableAxisModel>("ConfigTableAxisModel");
    registerUncreatable<ConfigurationPresenter>("ConfigurationPresenter");
}

} // namespace vardix::configuration
