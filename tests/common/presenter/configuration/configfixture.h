/*
 * Supplies what the configuration tests share: conversion between protobuf text and messages,
 * recorders that turn signals into lines of text, and a presenter with a configuration mounted on
 * one of its four roots. A test typically builds a PresenterFixture from text, attaches a recorder
 * to its root or to a model on it, runs commands through modify(), and then compares the recorded
 * lines or the message. The fixture and the presenter share the message, so the fixture's config
 * shows the result of each command.
 */
#pragma once

#include "presenter/configuration/configroot.h"
#include "presenter/configuration/configurationpresenter.h"

#include "apischema.h"
#include "configtest.pb.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include <memory>

// Shared pieces of the configuration editor's tests: messages written as protobuf text,
// a recorder of a root's announcements, and a presenter with a mounted configuration.

template<typename MessageType = cfgtest::Device>
std::shared_ptr<MessageType> fromText(const QString &text)
{
    // Empty text parses to a message with all defaults. Text that does not parse aborts the whole
    // test program, so callers never receive a null pointer.
    auto message = std::make_shared<MessageType>();
    if (!google::protobuf::TextFormat::ParseFromString(text.toStdString(), message.get()))
        qFatal("test message does not parse: %s", qPrintable(text));
    return message;
}

inline QString toText(const google::protobuf::Message &message)
{
    std::string text;
    google::protobuf::TextFormat::Printer printer;
    // Single-line mode puts a space after each field, also the last one, which is why the result
    // is trimmed. A message with nothing set gives an empty string.
    printer.SetSingleLineMode(true);
    printer.PrintToString(message, &text);
    return QString::fromStdString(text).trimmed();
}

// A root's signals as readable lines: "insert branches 2 2", "inserted branches",
// "remove ...", "removed ...", "data branches[0].name", "message".
class RootSignals : public QObject
{
public:
    // The recorder is the context object of every connection, so destroying it disconnects them
    // and the root may outlive it. No Q_OBJECT is needed, as the class has only lambdas and no
    // signals or slots of its own.
    explicit RootSignals(ConfigRoot *root)
    {
        connect(root, &ConfigRoot::beginInsertRows, this, [this](const QString &path, int first, int last) {
            lines << QStringLiteral("insert %1 %2 %3").arg(path).arg(first).arg(last);
        });
        connect(root, &ConfigRoot::endInsertRows, this, [this](const QString &path) { lines << "inserted " + path; });
        connect(root, &ConfigRoot::beginRemoveRows, this, [this](const QString &path, int first, int last) {
            lines << QStringLiteral("remove %1 %2 %3").arg(path).arg(first).arg(last);
        });
        connect(root, &ConfigRoot::endRemoveRows, this, [this](const QString &path) { lines << "removed " + path; });
        connect(root, &ConfigRoot::dataChanged, this, [this](const QString &path) { lines << "data " + path; });
        connect(root, &ConfigRoot::messageChanged, this, [this] { lines << QStringLiteral("message"); });
    }

    QStringList lines;
};

// A list model's notifications, and optionally its root's, as lines in the order they came:
// "insert 3 3", "inserted", "remove 0 0", "removed", "reset", "data 0 3 [256]", and
// "length 4" and "valid 0" where the model has those properties.
template<typename Model>
class ModelSignals : public QObject
{
public:
    explicit ModelSignals(Model &model, ConfigRoot *root = nullptr)
    {
        // The parent index is dropped, which suits flat lists: rows of a nested model could not be
        // told apart in the lines.
        connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex &, int first, int last) { lines << QStringLiteral("insert %1 %2").arg(first).arg(last); });
        connect(&model, &QAbstractItemModel::rowsInserted, this, [this] { lines << "inserted"; });
        connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &, int first, int last) { lines << QStringLiteral("remove %1 %2").arg(first).arg(last); });
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [this] { lines << "removed"; });
        // Only the start of a reset is recorded, so each reset gives one line.
        connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { lines << "reset"; });
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                    // Role numbers keep the order in which they were sent; an empty role list
                    // prints as "[]", which in Qt means that all roles may have changed.
                    QStringList names;
                    for (int role : roles)
                        names << QString::number(role);
                    lines << QStringLiteral("data %1 %2 [%3]").arg(from.row()).arg(to.row()).arg(names.join(','));
                });
        // Decided at compile time: a model without lengthChanged still compiles and records no
        // length lines.
        if constexpr (requires { &Model::lengthChanged; })
            connect(&model, &Model::lengthChanged, this, [this](int length) { lines << QStringLiteral("length %1").arg(length); });
        // Connected without such a test, so Model has to have a validChanged signal that passes a
        // bool, printed as 0 or 1.
        connect(&model, &Model::validChanged, this, [this](bool valid) { lines << QStringLiteral("valid %1").arg(valid); });
        // The root writes into the same list as the model, so the lines show which of the two
        // announced a change first. Only the root's begin signals are taken.
        if (root) {
            connect(root, &ConfigRoot::beginInsertRows, this, [this](const QString &path) { lines << "root insert " + path; });
            connect(root, &ConfigRoot::beginRemoveRows, this, [this](const QString &path) { lines << "root remove " + path; });
        }
    }

    QStringList lines;
};

// One command of a sequence that a test runs.
struct CommandStep
{
    ConfigurationCommand::Cmd cmd;
    const char *path;
    // Left invalid for commands that take no value.
    QVariant value;
};

// A presenter with a test configuration on one root (the Client root unless told
// otherwise, where no change checks create sub-messages), keeping what it publishes.
class PresenterFixture : public QObject
{
public:
    using ConfigType = ConfigurationPresenter::ConfigType;

    explicit PresenterFixture(const QString &configuration = QString(), ConfigType type = ConfigurationPresenter::Client)
        : presenter(nullptr, QStringLiteral("api"), api::reflectionEntry()), config(fromText(configuration)), type(type)
    {
        // Each type has its own setter; the one chosen here has to match the root that root()
        // returns and the type that modify() passes.
        switch (type) {
        case ConfigurationPresenter::Volatile:
            presenter.setBinaryVolatileConfiguration(config);
            break;
        case ConfigurationPresenter::Function:
            presenter.setBinaryConfiguration(config);
            break;
        case ConfigurationPresenter::Device:
            presenter.setBinaryDeviceConfiguration(config);
            break;
        case ConfigurationPresenter::Client:
            presenter.setBinaryClientConfiguration(config);
            break;
        }
        // Connected after mounting, so the list holds only what is published from then on.
        connect(&presenter, &ConfigurationPresenter::configChanged, this,
                [this](const ConfigurationPresenter::MessagePointer &message) { published.append(message); });
    }

    ConfigRoot *root() const
    {
        // Indexed by the type, so the order must match the values of ConfigType: Volatile,
        // Function, Device, Client.
        ConfigRoot *const roots[] = {presenter.volatileRoot(), presenter.root(), presenter.deviceRoot(),
                                     presenter.clientRoot()};
        return roots[type];
    }

    void modify(ConfigurationCommand::Cmd cmd, const QString &path, const QVariant &value = QVariant(),
                QQuickItem *context = nullptr)
    {
        presenter.modify(context, cmd, path, value, type);
    }

    QString text() const { return toText(*config); }

    ConfigurationPresenter presenter;
    std::shared_ptr<cfgtest::Device> config;
    // Constant because root() and modify() must keep addressing the root chosen at construction.
    const ConfigType type;
    QList<ConfigurationPresenter::MessagePointer> published;
};
