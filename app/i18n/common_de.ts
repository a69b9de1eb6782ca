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
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>Die Kanäle konnten nicht geladen werden. Bitte auf ein Gerät schreiben, zurücklesen und dann speichern.</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>the program&apos;s own copy cannot be read</source>
        <translation>die programmeigene Kopie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The channel catalogue could not be used (%1) and was replaced by the program&apos;s own.</source>
        <translation>Der Kanalkatalog konnte nicht verwendet werden (%1) und wurde durch den programmeigenen ersetzt.</translation>
    </message>
    <message>
        <source>The file is not a channel database: %1.</source>
        <translation>Die Datei ist keine Kanaldatenbank: %1.</translation>
    </message>
    <message>
        <source>Unable to check the channel database: %1.</source>
        <translation>Die Kanaldatenbank kann nicht geprüft werden: %1.</translation>
    </message>
    <message>
        <source>The file is not a channel preferences database: %1.</source>
        <translation>Die Datei ist keine Datenbank mit Kanaleinstellungen: %1.</translation>
    </message>
    <message>
        <source>Unable to check the channel preferences: %1.</source>
        <translation>Die Kanaleinstellungen können nicht geprüft werden: %1.</translation>
    </message>
    <message>
        <source>Unable to save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Unable to read the channel preferences from %1.</source>
        <translation>Die Kanaleinstellungen können nicht aus %1 gelesen werden.</translation>
    </message>
    <message>
        <source>the preferences cannot be read</source>
        <translation>die Einstellungen können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unable to write the channel preferences to %1: %2</source>
        <translation>Die Kanaleinstellungen können nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>die Datei kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>its tables cannot be created</source>
        <translation>die Tabellen der Datei können nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>neben %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>die Datei ist keine SQLite-Datenbank</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>die Datei ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>its channels cannot be read (%1)</source>
        <translation>die Kanäle der Datei können nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>table %1 has no column %2</source>
        <translation>der Tabelle %1 fehlt die Spalte %2</translation>
    </message>
    <message>
        <source>it holds none of the channel preference tables</source>
        <translation>die Datei enthält keine der Tabellen der Kanaleinstellungen</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>Unbekannt - %1 %2</translation>
    </message>
    <message>
        <source>NO CHANNEL</source>
        <translation>KEIN KANAL</translation>
    </message>
    <message>
        <source>The channel preferences could not be used (%1) and start afresh.</source>
        <translation>Die Kanaleinstellungen konnten nicht verwendet werden (%1) und beginnen neu.</translation>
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
    <name>ConfigurationPresenter</name>
    <message>
        <source>the file is missing or cannot be read</source>
        <translation>die Datei fehlt oder kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file is damaged or is not a layout file</source>
        <translation>die Datei ist beschädigt oder keine Layoutdatei</translation>
    </message>
    <message>
        <source>the file holds another kind of layout</source>
        <translation>die Datei enthält eine andere Art von Layout</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <translation>keine Datei auf diesem Computer</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>there is nothing at %1</source>
        <translation>unter %1 ist nichts vorhanden</translation>
    </message>
    <message>
        <source>the layout cannot be written out</source>
        <translation>das Layout kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Could not load %1: %2</source>
        <translation>%1 konnte nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>ConnectionErrors</name>
    <message>
        <source>Connection refused — check credentials or server address</source>
        <translation>Verbindung abgelehnt – Zugangsdaten oder Serveradresse prüfen</translation>
    </message>
    <message>
        <source>Connection rejected — check credentials or server status</source>
        <translation>Verbindung zurückgewiesen – Zugangsdaten oder Serverstatus prüfen</translation>
    </message>
    <message>
        <source>Host not found: </source>
        <translation>Host nicht gefunden: </translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>Netzwerk nicht erreichbar</translation>
    </message>
    <message>
        <source>SSL error — try toggling the SSL setting</source>
        <translation>SSL-Fehler – versuchen Sie, die SSL-Einstellung umzuschalten</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The recording has reached its memory limit of %1 MiB: further channels are shown live but not recorded</source>
        <translation>Die Aufzeichnung hat ihre Speichergrenze von %1 MiB erreicht: weitere Kanäle werden live angezeigt, aber nicht aufgezeichnet</translation>
    </message>
    <message>
        <source>writing failed: %1</source>
        <translation>Schreiben fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the recording holds no samples</source>
        <translation>die Aufzeichnung enthält keine Messwerte</translation>
    </message>
    <message>
        <source>the recording has more than %1 channels</source>
        <translation>die Aufzeichnung hat mehr als %1 Kanäle</translation>
    </message>
    <message>
        <source>the recording needs more than the %1 MiB the data logger may hold</source>
        <translation>die Aufzeichnung braucht mehr als die %1 MiB, die der Datenlogger halten darf</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 times</source>
        <translation>Kanal %1 enthält %2 Werte für %3 Zeitpunkte</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>the file is not a recording</source>
        <translation>die Datei ist keine Aufzeichnung</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the visible window holds no samples</source>
        <translation>das sichtbare Fenster enthält keine Messwerte</translation>
    </message>
    <message>
        <source>recording went on and its oldest samples left the ring before they were saved</source>
        <translation>die Aufzeichnung lief weiter, und ihre ältesten Messwerte fielen aus dem Speicher, bevor sie gespeichert waren</translation>
    </message>
    <message>
        <source>Some times in the loaded recording disagree with the others: those samples are placed by the recording&apos;s usual spacing</source>
        <translation>Einige Zeiten in der geladenen Aufzeichnung widersprechen den übrigen: Diese Messwerte werden im üblichen Abstand der Aufzeichnung eingeordnet</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock disagreed with when its data arrived: those samples are placed by their arrival time</source>
        <translation>Die Uhr des Fahrzeugs widersprach dem Eintreffen seiner Daten: Diese Messwerte werden nach ihrer Ankunftszeit eingeordnet</translation>
    </message>
    <message>
        <source>The loaded recording&apos;s clock stood still longer than its spacing explains: those samples are spread at the recording&apos;s usual spacing</source>
        <translation>Die Uhr der geladenen Aufzeichnung stand länger still, als ihr Abstand erklärt: Diese Messwerte werden im üblichen Abstand der Aufzeichnung verteilt</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock stood still while its data went on arriving: those samples are placed by their arrival time</source>
        <translation>Die Uhr des Fahrzeugs stand still, während seine Daten weiter eintrafen: Diese Messwerte werden nach ihrer Ankunftszeit eingeordnet</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>Recording loaded from %1</source>
        <translation>Aufzeichnung aus %1 geladen</translation>
    </message>
    <message>
        <source>Could not load the recording %1: %2</source>
        <translation>Die Aufzeichnung %1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>Aufzeichnung unter %1 gespeichert</translation>
    </message>
    <message>
        <source>Could not save the recording to %1: %2</source>
        <translation>Die Aufzeichnung konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not load the recording %1: another recording is still loading</source>
        <translation>Die Aufzeichnung %1 konnte nicht geladen werden: eine andere Aufzeichnung wird noch geladen</translation>
    </message>
    <message>
        <source>Could not clear the recording: %1</source>
        <translation>Die Aufzeichnung konnte nicht geleert werden: %1</translation>
    </message>
    <message>
        <source>a recording is still being saved</source>
        <translation>eine Aufzeichnung wird noch gespeichert</translation>
    </message>
    <message>
        <source>a recording is still loading</source>
        <translation>eine Aufzeichnung wird noch geladen</translation>
    </message>
</context>
<context>
    <name>ExitPresenter</name>
    <message>
        <source>The program did not close because the recording could not be saved</source>
        <translation>Das Programm wurde nicht beendet, weil die Aufzeichnung nicht gespeichert werden konnte</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Larger than %1 bytes</source>
        <translation>Größer als %1 Byte</translation>
    </message>
    <message>
        <source> The old file was kept as %1, beside the earlier copies; the oldest of them was removed to make room.</source>
        <translation> Die alte Datei wurde als %1 aufbewahrt, neben den früheren Kopien; die älteste davon wurde entfernt, um Platz zu schaffen.</translation>
    </message>
    <message>
        <source> The old file was kept as %1.</source>
        <translation> Die alte Datei wurde als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The log arrived incomplete: %1 of %2 bytes.</source>
        <translation>Die Logdatei kam unvollständig an: %1 von %2 Bytes.</translation>
    </message>
    <message>
        <source>The log may have arrived incomplete: the device sent it without its length and listed no size to check it against.</source>
        <translation>Die Logdatei ist möglicherweise unvollständig angekommen: Das Gerät hat sie ohne Längenangabe gesendet und keine Größe aufgeführt, mit der sie sich prüfen ließe.</translation>
    </message>
</context>
<context>
    <name>MessageFiles</name>
    <message>
        <source>The grids and pages could not be read (%1) and start afresh.</source>
        <translation>Die Raster und Seiten konnten nicht gelesen werden (%1) und beginnen neu.</translation>
    </message>
    <message>
        <source> The old file could not be kept: the next change replaces it.</source>
        <translation> Die alte Datei konnte nicht aufbewahrt werden: die nächste Änderung ersetzt sie.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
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
    <name>SettingsPresenter</name>
    <message>
        <source>Could not export the settings to %1: %2</source>
        <translation>Die Einstellungen konnten nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>Settings exported to %1</source>
        <translation>Einstellungen nach %1 exportiert</translation>
    </message>
    <message>
        <source>Could not import the settings from %1: %2</source>
        <translation>Die Einstellungen konnten nicht aus %1 importiert werden: %2</translation>
    </message>
    <message>
        <source>Settings imported from %1</source>
        <translation>Einstellungen aus %1 importiert</translation>
    </message>
    <message>
        <source>; values of the wrong type left as they were: %1</source>
        <translation>; Werte mit falschem Typ blieben unverändert: %1</translation>
    </message>
    <message>
        <source>it is not JSON (%1)</source>
        <translation>sie enthält kein JSON (%1)</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>sie enthält kein JSON-Objekt</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>Die Tabelle %1 hat %2 × %3 Zellen; nur die ersten %4 × %5 werden gezeichnet.</translation>
    </message>
</context>
<context>
    <name>TelemetryClient</name>
    <message>
        <source>Failed to parse telemetry data</source>
        <translation>Telemetriedaten konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>The server sent a message larger than the program takes (%1), so the connection was closed.</source>
        <translation>Der Server hat eine Nachricht gesendet, die größer ist, als das Programm annimmt (%1); die Verbindung wurde daher getrennt.</translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <source>Connection failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Missing connection parameters</source>
        <translation>Verbindungsangaben fehlen</translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <source>Missing host, username, or password</source>
        <translation>Host, Benutzername oder Passwort fehlt</translation>
    </message>
    <message>
        <source>Failed to create Opus encoder: %1</source>
        <translation>Opus-Encoder konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Failed to create Opus decoder: %1</source>
        <translation>Opus-Decoder konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Failed to start audio capture</source>
        <translation>Audioaufnahme konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed to start audio playback</source>
        <translation>Audiowiedergabe konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Connected to voice server</source>
        <translation>Mit dem Sprachfunkserver verbunden</translation>
    </message>
    <message>
        <source>Disconnected from voice server</source>
        <translation>Vom Sprachfunkserver getrennt</translation>
    </message>
    <message>
        <source>Audio capture started</source>
        <translation>Audioaufnahme gestartet</translation>
    </message>
    <message>
        <source>Audio playback started</source>
        <translation>Audiowiedergabe gestartet</translation>
    </message>
    <message>
        <source>Microphone unavailable: nothing you say is sent</source>
        <translation>Mikrofon nicht verfügbar: Was Sie sagen, wird nicht gesendet</translation>
    </message>
    <message>
        <source>Speaker unavailable: you cannot hear the others</source>
        <translation>Lautsprecher nicht verfügbar: Sie können die anderen nicht hören</translation>
    </message>
    <message>
        <source>Microphone and speaker unavailable: you can neither speak nor listen</source>
        <translation>Mikrofon und Lautsprecher nicht verfügbar: Sie können weder sprechen noch zuhören</translation>
    </message>
</context>
</TS>
