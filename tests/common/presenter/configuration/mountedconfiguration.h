#pragma once

#include "configfixture.h"

class ChannelManager;

// A configuration of any message type on the Device root of a presenter, for what the
// tests' own schema does not hold (CAN buses, lists of tables).
template<typename Root>
struct MountedConfiguration
{
    explicit MountedConfiguration(const QString &text = QString(), ChannelManager *catalogue = nullptr)
        : presenter(catalogue, QStringLiteral("api"), api::reflectionEntry()), message(fromText<Root>(text))
    {
        presenter.setBinaryDeviceConfiguration(message);
    }

    ConfigRoot *root() const { return presenter.deviceRoot(); }

    void modify(ConfigurationCommand::Cmd cmd, const QString &path, const QVariant &value = QVariant())
    {
        presenter.modify(cmd, path, value, ConfigurationPresenter::Device);
    }

    ConfigurationPresenter presenter;
    std::shared_ptr<Root> message;
};

// A model on the Client root of a test configuration, at a path.
template<typename Model>
struct ModelAt
{
    ModelAt(const QString &path, const QString &configuration) : fixture(configuration)
    {
        model.setRoot(fixture.root());
        model.set_path(path);
    }

    PresenterFixture fixture;
    Model model;
};
