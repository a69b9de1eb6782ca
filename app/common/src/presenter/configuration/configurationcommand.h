#pragma once

#include <QtCore/QObject>

// The commands of the configuration presenter, named from QML as ConfigurationCommand.Edit
// and so on.
class ConfigurationCommand
{
    Q_GADGET

public:
    enum Cmd {
        None = 0, // not a command
        Append = 1,
        Remove = 2,
        Edit = 3,
        Resize = 4,
        Copy = 5,
        Paste = 6,
        Duplicate = 7,
        Move = 8,
        TableResize = 9,
        TableSortColumns = 10,
        TableSortRows = 11,
        RecursizeOverwrite = 12,
        FileLoad = 13,
        FileSave = 14,
        DBCExport = 15,
        DBCImport = 16,
    };
    Q_ENUM(Cmd)
};
