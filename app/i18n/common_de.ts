<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>Absturzbericht wird vom Gerät geladen</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>Absturzbericht wird an den Server gesendet</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Senden fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>Set application locale, e.g. --locale en, --locale en_AU, --locale ja, etc.</source>
        <translation>Sprache der Anwendung festlegen, z. B. --locale en, --locale en_AU, --locale ja usw.</translation>
    </message>
    <message>
        <source>locale</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Show this help information.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show application version information.</source>
        <translation>Versionsinformationen anzeigen.</translation>
    </message>
    <message>
        <source>Vardix application suite</source>
        <translation>Vardix-Anwendungspaket</translation>
    </message>
</context>
<context>
    <name>PlotConfig</name>
    <message>
        <source>The plot configuration was not loaded: it lists %1 z series, more than the %2 a plot can hold.</source>
        <translation>Die Diagrammkonfiguration wurde nicht geladen: Sie enthält %1 Z-Reihen, mehr als die %2, die ein Diagramm fassen kann.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>The release notes are larger than %1 MiB</source>
        <translation>Die Versionshinweise sind größer als %1 MiB</translation>
    </message>
    <message>
        <source>The release notes service sent no readable release history</source>
        <translation>Der Dienst für Versionshinweise hat keinen lesbaren Versionsverlauf gesendet</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>Die Tabelle %1 hat %2 × %3 Zellen; nur die ersten %4 × %5 werden gezeichnet.</translation>
    </message>
</context>
</TS>
