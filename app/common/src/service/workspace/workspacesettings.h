#pragma once

#include <QtCore/QString>

// What a workspace needs of the settings hub: every setting as one text, and such a text
// read back into the settings.
class WorkspaceSettings
{
public:
    virtual ~WorkspaceSettings() = default;

    virtual QString exportSettingsToString() = 0;
    virtual void importSettingsFromString(const QString &settings) = 0;
};
