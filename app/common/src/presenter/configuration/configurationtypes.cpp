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

#include <QtQml/QQmlEngine>

namespace {

constexpr const char *Module = "Vardix";
constexpr int MajorVersion = 1;
constexpr int MinorVersion = 0;

} // namespace

namespace vardix::configuration {

void registerTypes()
{
    qRegisterMetaType<ConfigurationCommand>("ConfigurationCommand");
    qRegisterMetaType<ConfigurationCommand::Cmd>("ConfigurationCommand::Cmd");
    qRegisterMetaType<ConfigurationPresenter::MessagePointer>("std::shared_ptr<google::protobuf::Message>");
    qRegisterMetaType<std::shared_ptr<api::Channels>>("std::shared_ptr<api::Channels>");
    qRegisterMetaType<std::shared_ptr<api::UserEnums>>("std::shared_ptr<api::UserEnums>");
    qRegisterMetaType<std::shared_ptr<api::EnumAssociations>>("std::shared_ptr<api::EnumAssociations>");
    qRegisterMetaType<ProtobufListModel *>();
    qRegisterMetaType<ProtobufMapModel *>();

    qmlRegisterUncreatableMetaObject(ConfigurationCommand::staticMetaObject, Module, MajorVersion, MinorVersion,
                                     "ConfigurationCommand", QString());
    qmlRegisterAnonymousType<ConfigRoot>(Module, MajorVersion);
    qmlRegisterType<ConfigListModel>(Module, MajorVersion, MinorVersion, "ConfigListModel");
    qmlRegisterType<ConfigModel>(Module, MajorVersion, MinorVersion, "ConfigModel");
    qmlRegisterType<ConfigChannelListModel>(Module, MajorVersion, MinorVersion, "ConfigChannelListModel");
    qmlRegisterType<ConfigEnumListModel>(Module, MajorVersion, MinorVersion, "ConfigEnumListModel");
    qmlRegisterType<ConfigFieldListModel>(Module, MajorVersion, MinorVersion, "ConfigFieldListModel");
    qmlRegisterType<ConfigMapModel>(Module, MajorVersion, MinorVersion, "ConfigMapModel");
    qmlRegisterType<ConfigVariantListModel>(Module, MajorVersion, MinorVersion, "ConfigVariantListModel");
    qmlRegisterType<ConfigTableModel>(Module, MajorVersion, MinorVersion, "ConfigTableModel");
    qmlRegisterType<ConfigTableAxisModel>(Module, MajorVersion, MinorVersion, "ConfigTableAxisModel");
    qmlRegisterUncreatableType<ConfigurationPresenter>(Module, MajorVersion, MinorVersion, "ConfigurationPresenter",
                                                       QStringLiteral("Can not create this class"));
}

} // namespace vardix::configuration
