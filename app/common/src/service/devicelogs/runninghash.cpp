/*
 * Failed creation, reset or update leaves the state pointer null, and nothing creates it again.
 */
#include "service/devicelogs/runninghash.h"

#include <xxhash.h>

RunningHash::RunningHash()
    : m_state(XXH64_createState(), XXH64_freeState)
{
    if (m_state && XXH64_reset(m_state.get(), 0) == XXH_ERROR)
        m_state.reset();
}

bool RunningHash::add(QByteArrayView bytes)
{
    if (m_state && !bytes.isEmpty() && XXH64_update(m_state.get(), bytes.data(), std::size_t(bytes.size())) == XXH_ERROR)
        m_state.reset();
    return bool(m_state);
}

QString RunningHash::hex() const
{
    if (!m_state)
        return {};
    // Padded with zeros, so a digest of 0xab gives fourteen zeros, then ab.
    return QStringLiteral("%1").arg(quint64(XXH64_digest(m_state.get())), 16, 16, QLatin1Char('0'));
}
