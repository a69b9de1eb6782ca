/*
 * Keeps one channel's history in two rings: m_values holds the values sent, and m_blocks holds a
 * bit map per 256 samples telling which samples have one. A lookup goes through locate(), which
 * turns a sample number into an index into m_values by adding the bits set before the sample to
 * the block's own start. record() appends at the back, so sample numbers must rise between
 * restarts, and forgetBefore() drops whole blocks from the front. What the dropped values carried
 * on stays in m_carriedBeforeFront.
 */
#include "service/datalogger/channelhistory.h"

#include "service/datalogger/partitionpoint.h"

#include <algorithm>

namespace {

// The number of bits set. Without an instruction set that has one, the
// library's count is a call; this one is inline.
int bitsSet(quint64 bits)
{
    // The counts are summed side by side: in pairs of bits, then fours, then bytes, and the
    // multiplication adds the eight bytes up in the top one. 1011 becomes 01 10 (one and two),
    // then three.
    bits -= (bits >> 1) & 0x5555555555555555ull;
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((bits * 0x0101010101010101ull) >> 56);
}

} // namespace

void ChannelHistory::record(qint64 sample, LoggedValue value, qsizetype sampleBound)
{
    // After a restart m_lastSample is −1, which no sample number from 0 on equals, so back() is
    // not asked of an empty ring.
    if (sample == m_lastSample) {
        // A batch that names the channel twice: the later value counts.
        m_values.back() = value;
        return;
    }
    const quint32 number = blockOf(sample);
    const auto bit = std::size_t(sample % blockSamples);
    // The test for emptiness must come first: −1 / 256 is 0, so an unset m_lastSample would pass
    // for a sample of block 0.
    if (m_blocks.isEmpty() || blockOf(m_lastSample) != number) {
        if (m_blocks.isEmpty())
            m_frontBlock = number;
        // A run of samples can start and end inside a block, hence two more than the quotient:
        // 1000 samples from number 255 on touch blocks 0 to 4, and 1000 / 256 + 2 is 5.
        m_blocks.push(Block{number, quint32(m_frontValue + quint32(m_values.size())), {}},
                      sampleBound / blockSamples + 2);
        m_newestBits = 0;
    } else if (bit / 64 != std::size_t(m_lastSample % blockSamples) / 64) {
        // Samples rise, so a word entered for the first time has no bits yet and can start from
        // zero without being read.
        m_newestBits = 0;
    }
    m_newestBits |= quint64(1) << (bit % 64);
    m_blocks.back().present[bit / 64] = m_newestBits;
    // Values leave by whole blocks, so up to a block of them may outstay the ring's own samples.
    m_values.push(value, sampleBound + blockSamples);
    m_lastSample = sample;
}

// With firstKept 600 the kept block is 2: blocks 0 and 1 go, and samples 512 to 599 stay although
// they are older.
void ChannelHistory::forgetBefore(qint64 firstKept)
{
    const quint32 keptBlock = blockOf(firstKept);
    qsizetype blocks = 0;
    while (blocks < m_blocks.size() && m_blocks[blocks].number < keptBlock)
        ++blocks;
    if (blocks == 0)
        return;
    // The first kept block's value index is also the number of values before it, so that many go.
    const qsizetype values = blocks == m_blocks.size() ? m_values.size() : valueIndexOf(m_blocks[blocks]);
    if (values > 0) {
        // Read before the values are popped: samples ahead of the next held value still need it.
        m_carriedBeforeFront = m_values[values - 1].carried;
        m_values.popFront(values);
        m_frontValue += quint32(values);
    }
    m_blocks.popFront(blocks);
    if (m_blocks.isEmpty()) {
        // A channel that stopped sending gives its memory back.
        m_blocks.release();
        m_values.release();
        m_lastSample = -1;
    } else {
        m_frontBlock = m_blocks.front().number;
    }
}

// m_frontBlock and m_newestBits may stay stale here: they matter only once there is a block, and
// adding the first one sets both.
void ChannelHistory::restart(float carried)
{
    m_blocks.release();
    m_values.release();
    m_lastSample = -1;
    m_frontValue = 0;
    m_carriedBeforeFront = carried;
}

// The caller must write the returned slots before any lookup, as the blocks already mark every
// sample as present. For a count of 600 there are three blocks, the last with 88 bits set.
LoggedValue *ChannelHistory::fillEverySample(qsizetype count)
{
    restart(std::numeric_limits<float>::quiet_NaN());
    const qsizetype blocks = (count + blockSamples - 1) / blockSamples;
    Block *block = m_blocks.resetTo(blocks);
    for (qsizetype index = 0; index < blocks; ++index) {
        block[index] = Block{quint32(index), quint32(index * blockSamples), {}};
        const qsizetype samples = std::min(blockSamples, count - index * blockSamples);
        for (qsizetype bit = 0; bit < samples; ++bit)
            block[index].present[std::size_t(bit / 64)] |= quint64(1) << (bit % 64);
    }
    m_frontBlock = 0;
    m_lastSample = count - 1;
    // Lets record() go on after the filled samples: after 600 of them, sample 600 adds its bit to
    // the 24 already in its word.
    m_newestBits = count > 0 ? block[blocks - 1].present[std::size_t((count - 1) % blockSamples) / 64] : 0;
    return m_values.resetTo(count);
}

ChannelHistory::Place ChannelHistory::locate(qint64 sample) const
{
    if (m_blocks.isEmpty())
        return {0, false, 0};
    const quint32 number = blockOf(sample);
    // Zero values before the sample makes carriedBefore() answer with m_carriedBeforeFront.
    if (number < m_frontBlock)
        return {0, false, 0};
    const qsizetype index = blockIndexOf(number);
    if (index == m_blocks.size())
        return {m_values.size(), false, index};
    const Block &block = m_blocks[index];
    const qsizetype first = valueIndexOf(block);
    // The channel sent nothing in this block, so the values before the sample end where the next
    // held block starts.
    if (block.number != number)
        return {first, false, index};
    // Sample 1000 lies in block 3 at bit 232: words 0 to 2 are counted whole, then the 40 lowest
    // bits of word 3.
    const auto bit = std::size_t(sample % blockSamples);
    qsizetype before = 0;
    for (std::size_t word = 0; word < bit / 64; ++word)
        before += bitsSet(block.present[word]);
    const quint64 below = (quint64(1) << (bit % 64)) - 1;
    before += bitsSet(block.present[bit / 64] & below);
    return {first + before, ((block.present[bit / 64] >> (bit % 64)) & 1) != 0, index};
}

// With blocks 4, 5 and 9 held, 5 is found at distance 1. For 7 the distance 3 is out of range, and
// the search gives index 2, block 9.
qsizetype ChannelHistory::blockIndexOf(quint32 number) const
{
    // Blocks of a channel that sends every block follow one another: the
    // block's place is its distance from the front; otherwise a search.
    const qsizetype index = qsizetype(number - m_frontBlock);
    if (number >= m_frontBlock && index < m_blocks.size() && m_blocks[index].number == number)
        return index;
    return vardix::datalogger::partitionPoint(m_blocks.size(),
                                              [&](qsizetype at) { return m_blocks[at].number < number; });
}

std::optional<NumberedValue> ChannelHistory::firstValueFrom(qint64 sample, qint64 end) const
{
    struct FirstValue
    {
        std::optional<NumberedValue> found;

        bool gap(qint64 first, qint64, float carried)
        {
            // A gap holding a number answers with its first sample; a NaN gap lies before the
            // channel's first finite value, and the visit goes on.
            if (!std::isnan(carried))
                found = NumberedValue{first, carried};
            return !found;
        }
        bool values(qint64 first, const LoggedValue *values, qsizetype count)
        {
            for (qsizetype index = 0; index < count; ++index) {
                if (const float filtered = values[index].filtered(); !std::isnan(filtered)) {
                    found = NumberedValue{first + index, filtered};
                    return false;
                }
            }
            return true;
        }
    } first;
    visit(sample, end, first);
    return first.found;
}

// If sample 10 has an infinite raw value and sample 9 none of its own but carries 3, asking before
// 11 passes over 10 and gives sample 9 with 3.
std::optional<NumberedValue> ChannelHistory::lastValueBefore(qint64 sample, qint64 oldest) const
{
    // Only samples whose own value is not a number are passed over: a sample
    // carrying no value has nothing to carry before it either.
    for (qint64 at = sample - 1; at >= oldest; --at) {
        const Place place = locate(at);
        if (!place.present) {
            const float carried = carriedBefore(place.valuesBefore);
            if (std::isnan(carried))
                return std::nullopt;
            return NumberedValue{at, carried};
        }
        const float filtered = m_values[place.valuesBefore].filtered();
        if (!std::isnan(filtered))
            return NumberedValue{at, filtered};
    }
    return std::nullopt;
}

// Uses the bounds record() hands to its rings, so the two must change together.
qint64 ChannelHistory::bytesAtMost(qsizetype samples)
{
    return (samples / blockSamples + 2) * qint64(sizeof(Block)) + (samples + blockSamples) * qint64(sizeof(LoggedValue));
}

ChannelHistory::Neighbours ChannelHistory::neighbours(qint64 sample, qint64 oldest, qint64 end) const
{
    const Place place = locate(sample);
    const float carried = carriedBefore(place.valuesBefore);
    Neighbours found;
    if (sample < end) {
        if (place.present) {
            const LoggedValue &value = m_values[place.valuesBefore];
            // With a finite raw value, carried is the filtered value itself.
            found.after = std::isfinite(value.raw) ? NumberedValue{sample, value.carried}
                                                   : firstValueFrom(sample + 1, end);
        } else {
            found.after = std::isnan(carried) ? firstValueFrom(sample, end) : NumberedValue{sample, carried};
        }
    }
    const qint64 at = sample - 1;
    if (at < oldest)
        return found;
    // Whether the sample before has a value of its own, when its block is the one found.
    const auto bit = std::size_t(at % blockSamples);
    // The block found is that of `sample`, or the first after it. When `sample` opens a block, the
    // sample before lies in an earlier one and needs a lookup of its own.
    if (place.block >= m_blocks.size() || m_blocks[place.block].number != blockOf(at)) {
        found.before = lastValueBefore(sample, oldest);
    } else if ((m_blocks[place.block].present[bit / 64] >> (bit % 64)) & 1) {
        // The sample before has a value, so it is the last of the valuesBefore.
        const LoggedValue &value = m_values[place.valuesBefore - 1];
        found.before = std::isfinite(value.raw) ? NumberedValue{at, value.carried} : lastValueBefore(at, oldest);
    } else if (!std::isnan(carried)) {
        // Neither sample at − 1's side adds a value in between, so both carry the same; when that
        // is NaN, nothing earlier has a value either.
        found.before = NumberedValue{at, carried};
    }
    return found;
}

// Looks only at the place the block has when none is left out; a wrong guess costs just the
// prefetch, not a wrong result.
void ChannelHistory::prefetchBlockOf(qint64 sample) const
{
    const qsizetype index = qsizetype(blockOf(sample) - m_frontBlock);
    if (!m_blocks.isEmpty() && blockOf(sample) >= m_frontBlock && index < m_blocks.size())
        __builtin_prefetch(&m_blocks[index]);
}

void ChannelHistory::prefetchRecord() const
{
    if (!m_blocks.isEmpty())
        __builtin_prefetch(&m_blocks.back(), 1);
    if (const LoggedValue *next = m_values.nextSlot())
        __builtin_prefetch(next, 1);
}

// locate() reads the block, so this pays only after prefetchBlockOf() has had time to bring it in.
void ChannelHistory::prefetchValueOf(qint64 sample) const
{
    const qsizetype index = locate(sample).valuesBefore;
    if (index > 0)
        __builtin_prefetch(&m_values[index - 1]);
}
