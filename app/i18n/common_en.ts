<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program&apos;s own copy cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel catalogue could not be used (%1) and was replaced by the program&apos;s own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a channel database: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check the channel database: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a channel preferences database: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check the channel preferences: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the channel preferences from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preferences cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write the channel preferences to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its tables cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its channels cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table %1 has no column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds none of the channel preference tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO CHANNEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel preferences could not be used (%1) and start afresh.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>Set application locale, e.g. --locale en, --locale en_AU, --locale ja, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show application version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vardix application suite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>the file is missing or cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged or is not a layout file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds another kind of layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is nothing at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the layout cannot be written out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionErrors</name>
    <message>
        <source>Connection refused — check credentials or server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection rejected — check credentials or server status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host not found: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL error — try toggling the SSL setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The recording has reached its memory limit of %1 MiB: further channels are shown live but not recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recording holds no samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recording has more than %1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recording needs more than the %1 MiB the data logger may hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not a recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some times in the loaded recording disagree with the others: those samples are placed by the recording&apos;s usual spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock disagreed with when its data arrived: those samples are placed by their arrival time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the visible window holds no samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recording went on and its oldest samples left the ring before they were saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loaded recording&apos;s clock stood still longer than its spacing explains: those samples are spread at the recording&apos;s usual spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock stood still while its data went on arriving: those samples are placed by their arrival time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>Recording loaded from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load the recording %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the recording to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load the recording %1: another recording is still loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not clear the recording: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a recording is still being saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a recording is still loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExitPresenter</name>
    <message>
        <source>The program did not close because the recording could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The old file was kept as %1, beside the earlier copies; the oldest of them was removed to make room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The old file was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The log arrived incomplete: %1 of %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log may have arrived incomplete: the device sent it without its length and listed no size to check it against.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageFiles</name>
    <message>
        <source>The grids and pages could not be read (%1) and start afresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The old file could not be kept: the next change replaces it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotConfig</name>
    <message>
        <source>The plot configuration was not loaded: it lists %1 z series, more than the %2 a plot can hold.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>The release notes are larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release notes service sent no readable release history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPresenter</name>
    <message>
        <source>Could not export the settings to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not import the settings from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings imported from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; values of the wrong type left as they were: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not JSON (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelemetryClient</name>
    <message>
        <source>Failed to parse telemetry data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent a message larger than the program takes (%1), so the connection was closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <source>Connection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing connection parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <source>Missing host, username, or password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create Opus encoder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create Opus decoder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start audio capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start audio playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to voice server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected from voice server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio capture started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio playback started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone unavailable: nothing you say is sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker unavailable: you cannot hear the others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone and speaker unavailable: you can neither speak nor listen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
