#pragma once

// One channel's value in one slot of the data logger's ring, kept together so
// that recording a sample touches one place per channel.
struct LoggedSample
{
    // After the channel's lowpass filter, in the catalogue's units; NaN means no value.
    float filtered;
    // As received, infinities and NaN included; the last filtered value carried
    // on in samples that lack the channel.
    float raw;
};
