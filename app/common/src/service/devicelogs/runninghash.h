#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <memory>

struct XXH64_state_s;

// The XXH64 (seed 0) of bytes that come a piece at a time, written as the device writes
// its log hashes. Copies share one running state.
class RunningHash
{
public:
    RunningHash();

    // False once the hash could not be kept, which then stays so.
    bool add(QByteArrayView bytes);
    // 16 lower-case hexadecimal digits, or an empty string when the hash was not kept.
    QString hex() const;

private:
    std::shared_ptr<XXH64_state_s> m_state;
};
