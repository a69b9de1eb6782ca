#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

// The bus and identifier of a CAN frame; rows are ordered by device name (case-sensitive),
// then by address.
struct CanMessageKey
{
    QString device;
    int address = 0;

    friend bool operator<(const CanMessageKey &left, const CanMessageKey &right)
    {
        if (left.device != right.device)
            return left.device < right.device;
        return left.address < right.address;
    }
};

struct CanByte
{
    uint value = 0;
    bool changed = false; // differs from the byte at its position in the previous frame
};

// A live CAN bus monitor: one row per (device, address) with the latest frame, the bytes
// that changed since the previous frame of that row marked. Columns: device, address, data
// bytes 0-7. Rows only grow, at most 512 per device and 64 devices, until cleared.
class CanMessageListModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QStringList devices READ devices NOTIFY devicesChanged)

public:
    enum Role { ValueRole = 256, ChangedRole, IsNumberRole };

    static constexpr int MaxRowsPerDevice = 512;
    // Device names come from the device; a bus has a handful, so more are damaged input.
    static constexpr int MaxDevices = 64;
    static constexpr int ColumnCount = 10;
    static constexpr int FirstByteColumn = 2;

    explicit CanMessageListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool paused() const { return m_paused; }
    void setPaused(bool paused);
    int count() const { return rowCount(); }
    QStringList devices() const { return m_rowsPerDevice.keys(); }

signals:
    void pausedChanged();
    void countChanged();
    void devicesChanged();

public slots:
    // Takes a received frame (the signature of the data-stream thread's CAN signal).
    void addMessage(const QString &device, int address, const QList<uint> &data);
    void clearMessages();

private:
    struct Row
    {
        CanMessageKey key;
        QList<CanByte> bytes;
    };

    void insertRow(std::vector<Row>::iterator position, CanMessageKey key, QList<CanByte> bytes);
    static void markChanges(QList<CanByte> &bytes, const QList<CanByte> &previous);

    bool m_paused = false;
    std::vector<Row> m_rows; // sorted by key
    QMap<QString, int> m_rowsPerDevice;
    bool m_deviceLimitReported = false;
};
