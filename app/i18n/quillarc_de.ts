<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChatOverlay</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <source>Show whole line</source>
        <translation>Ganze Zeile anzeigen</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.
Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>Mit Plus oder Minus den Wert erhöhen oder verringern.
Mit Umschalt oder Strg+Umschalt feiner einstellen</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
</context>
<context>
    <name>ConfigFileCommand</name>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
</context>
<context>
    <name>CredentialsView</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>Gespeicherte Fahrzeuge</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Fahrzeugname</translation>
    </message>
    <message>
        <source>Enter vehicle name…</source>
        <translation>Fahrzeugname eingeben…</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter password…</source>
        <translation>Passwort eingeben…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message numerus="yes">
        <source>This grid lists %n gauge(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>Dieses Raster enthält %n Anzeige; nur die ersten %1 werden angezeigt.</numerusform>
            <numerusform>Dieses Raster enthält %n Anzeigen; nur die ersten %1 werden angezeigt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <source>New Grid</source>
        <translation>Neues Raster</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Data Grid Setup</source>
        <translation>Datenraster einrichten</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>Unbenannte Gruppe</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Unnamed Grid</source>
        <translation>Unbenanntes Raster</translation>
    </message>
    <message>
        <source>Add Grid</source>
        <translation>Raster hinzufügen</translation>
    </message>
    <message>
        <source>Grid Name</source>
        <translation>Rastername</translation>
    </message>
    <message>
        <source>Delete Grid</source>
        <translation>Raster löschen</translation>
    </message>
    <message>
        <source>Grid Layout</source>
        <translation>Rasteraufteilung</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Gruppe importieren</translation>
    </message>
    <message>
        <source>Grid Group (*.gridgroup)</source>
        <translation>Rastergruppe (*.gridgroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Gruppe speichern</translation>
    </message>
    <message>
        <source>Import Grid</source>
        <translation>Raster importieren</translation>
    </message>
    <message>
        <source>Data Grid (*.datagrid)</source>
        <translation>Datenraster (*.datagrid)</translation>
    </message>
    <message>
        <source>Save Grid</source>
        <translation>Raster speichern</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <source>Edit Grid Settings</source>
        <translation>Rastereinstellungen bearbeiten</translation>
    </message>
</context>
<context>
    <name>DefaultWindowDialog</name>
    <message>
        <source>Set Default Window (ms)</source>
        <translation>Standardfenster festlegen (ms)</translation>
    </message>
    <message>
        <source>Window Duration (ms)</source>
        <translation>Fensterdauer (ms)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DragDropItemList</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Paste Here</source>
        <translation>Hier einfügen</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>Datenkanäle</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <source>New Page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Live Data Setup</source>
        <translation>Live-Daten einrichten</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>Unbenannte Gruppe</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Unnamed Page</source>
        <translation>Unbenannte Seite</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Seitenname</translation>
    </message>
    <message>
        <source>Plot Count</source>
        <translation>Anzahl Diagramme</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Gruppe importieren</translation>
    </message>
    <message>
        <source>Logging Group (*.logginggroup)</source>
        <translation>Aufzeichnungsgruppe (*.logginggroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Gruppe speichern</translation>
    </message>
    <message>
        <source>Import Page</source>
        <translation>Seite importieren</translation>
    </message>
    <message>
        <source>Logging Page (*.loggingpage)</source>
        <translation>Aufzeichnungsseite (*.loggingpage)</translation>
    </message>
    <message>
        <source>Save Page</source>
        <translation>Seite speichern</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>vor über einer Stunde</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Ereignisliste</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>vor %n Sekunde</numerusform>
            <numerusform>vor %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoggingGroupView</name>
    <message numerus="yes">
        <source>This page lists %n plot(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>Diese Seite enthält %n Diagramm; nur die ersten %1 werden angezeigt.</numerusform>
            <numerusform>Diese Seite enthält %n Diagramme; nur die ersten %1 werden angezeigt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Telemetry Disconnected</source>
        <translation>Telemetrie getrennt</translation>
    </message>
    <message>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation>Telemetrie [%1] %2 kbit/s</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Voice Connected [%1]</source>
        <translation>Sprachfunk verbunden [%1]</translation>
    </message>
    <message>
        <source>Voice Disconnected</source>
        <translation>Sprachfunk getrennt</translation>
    </message>
    <message>
        <source>Chat Connected [%1]</source>
        <translation>Chat verbunden [%1]</translation>
    </message>
    <message>
        <source>Chat Disconnected</source>
        <translation>Chat getrennt</translation>
    </message>
    <message>
        <source>Open Chat Console</source>
        <translation>Chat-Konsole öffnen</translation>
    </message>
    <message>
        <source>Live Data</source>
        <translation>Live-Daten</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone or Speaker</source>
        <translation>Sprachfunk [%1]: Kein Mikrofon und kein Lautsprecher</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone</source>
        <translation>Sprachfunk [%1]: Kein Mikrofon</translation>
    </message>
    <message>
        <source>Voice [%1]: No Speaker</source>
        <translation>Sprachfunk [%1]: Kein Lautsprecher</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect Voice</source>
        <translation>Sprachfunk verbinden</translation>
    </message>
    <message>
        <source>Disconnect Voice</source>
        <translation>Sprachfunk trennen</translation>
    </message>
    <message>
        <source>Connect Text Chat</source>
        <translation>Text-Chat verbinden</translation>
    </message>
    <message>
        <source>Disconnect Text Chat</source>
        <translation>Text-Chat trennen</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindungseinstellungen</translation>
    </message>
    <message>
        <source>Voice Settings</source>
        <translation>Sprachfunk-Einstellungen</translation>
    </message>
    <message>
        <source>Text Chat Settings</source>
        <translation>Text-Chat-Einstellungen</translation>
    </message>
    <message>
        <source>Manage Saved Vehicles</source>
        <translation>Gespeicherte Fahrzeuge verwalten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Datenlogger</translation>
    </message>
    <message>
        <source>Resume Logging</source>
        <translation>Aufzeichnung fortsetzen</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>Aufzeichnung anhalten</translation>
    </message>
    <message>
        <source>Set Default Window (ms): </source>
        <translation>Standardfenster festlegen (ms): </translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>Aufgezeichnete Daten löschen</translation>
    </message>
    <message>
        <source>Save Log to File</source>
        <translation>Aufzeichnung in Datei speichern</translation>
    </message>
    <message>
        <source>Save Visible Window to File</source>
        <translation>Sichtbaren Ausschnitt in Datei speichern</translation>
    </message>
    <message>
        <source>Load Log from File</source>
        <translation>Aufzeichnung aus Datei laden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Show Chat Console</source>
        <translation>Chat-Konsole anzeigen</translation>
    </message>
    <message>
        <source>Window Count</source>
        <translation>Anzahl der Fenster</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Track + Grid</source>
        <translation>Strecke + Raster</translation>
    </message>
    <message>
        <source>Plot + Grid</source>
        <translation>Diagramm + Raster</translation>
    </message>
    <message>
        <source>Plot + Plot</source>
        <translation>Diagramm + Diagramm</translation>
    </message>
    <message>
        <source>Set Track File</source>
        <translation>Streckendatei festlegen</translation>
    </message>
    <message>
        <source>Set GPX File</source>
        <translation>GPX-Datei festlegen</translation>
    </message>
    <message>
        <source>Connect Waypoints</source>
        <translation>Wegpunkte verbinden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>Aufzeichnung in Datei speichern</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>Datenaufzeichnung (*.dlf)</translation>
    </message>
    <message>
        <source>Save visible window to file</source>
        <translation>Sichtbaren Ausschnitt in Datei speichern</translation>
    </message>
    <message>
        <source>Load log from file</source>
        <translation>Aufzeichnung aus Datei laden</translation>
    </message>
    <message>
        <source>Choose a track map GeoJSON file</source>
        <translation>GeoJSON-Datei der Streckenkarte wählen</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson)</source>
        <translation>GeoJSON-Dateien (*.geojson)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose a GPX file</source>
        <translation>GPX-Datei wählen</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>GPX-Dateien (*.gpx)</translation>
    </message>
</context>
<context>
    <name>NumericalGaugeSettings</name>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
</context>
<context>
    <name>QuitDuringSaveDialog</name>
    <message>
        <source>%1 is still being saved. The program closes once it is written.
Quit now without it?</source>
        <translation>%1 wird noch gespeichert. Das Programm wird beendet, sobald die Datei geschrieben ist.
Jetzt ohne sie beenden?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Weiter warten</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
</context>
<context>
    <name>RecordingLoadProgress</name>
    <message>
        <source>Loading recording %1</source>
        <translation>Aufzeichnung %1 wird geladen</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Saving recording %1</source>
        <translation>Aufzeichnung %1 wird gespeichert</translation>
    </message>
    <message>
        <source>The program closes once the recording is written</source>
        <translation>Das Programm wird beendet, sobald die Aufzeichnung geschrieben ist</translation>
    </message>
</context>
<context>
    <name>SavedVehicleBox</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>Fahrzeuge</translation>
    </message>
</context>
<context>
    <name>ServerPresetBox</name>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindungseinstellungen</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Fahrzeugname</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>SSL verwenden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <source>Text Chat Settings</source>
        <translation>Text-Chat-Einstellungen</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindungseinstellungen</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Fahrzeugname</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS verwenden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>TimePlotAxisOptions</name>
    <message>
        <source>Y Axis Min</source>
        <translation>Y-Achse Min.</translation>
    </message>
    <message>
        <source>Y Axis Max</source>
        <translation>Y-Achse Max.</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Autoskalierung</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Kanal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Kanal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Kanal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Kanal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Kanal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Kanal 8</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <source>Accel: %1%</source>
        <translation>Gas: %1 %</translation>
    </message>
    <message>
        <source>Brake: %1 kPa</source>
        <translation>Bremse: %1 kPa</translation>
    </message>
    <message>
        <source>Gear: %1</source>
        <translation>Gang: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Speed: %1 kph</source>
        <translation>Tempo: %1 km/h</translation>
    </message>
    <message>
        <source>Power: %1 kW</source>
        <translation>Leistung: %1 kW</translation>
    </message>
    <message>
        <source>Torque: %1 Nm</source>
        <translation>Drehmoment: %1 Nm</translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation>%1 g</translation>
    </message>
</context>
<context>
    <name>VoiceSettingsView</name>
    <message>
        <source>Voice Settings</source>
        <translation>Sprachfunk-Einstellungen</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindungseinstellungen</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Fahrzeugname</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS verwenden</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorität:</translation>
    </message>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0 = höchste, 10 = niedrigste)</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Push-to-Talk (PTT)</source>
        <translation>Push-to-Talk (PTT)</translation>
    </message>
    <message>
        <source>Enable Push-to-Talk</source>
        <translation>Push-to-Talk aktivieren</translation>
    </message>
    <message>
        <source>PTT Key:</source>
        <translation>PTT-Taste:</translation>
    </message>
    <message>
        <source>Press key...</source>
        <translation>Taste drücken...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rebind</source>
        <translation>Neu belegen</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audio-Einstellungen</translation>
    </message>
    <message>
        <source>Enable Audio Playback</source>
        <translation>Audiowiedergabe aktivieren</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>Sprachaktivitätserkennung</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>PTT Active</source>
        <translation>PTT aktiv</translation>
    </message>
    <message>
        <source>PTT Inactive</source>
        <translation>PTT inaktiv</translation>
    </message>
    <message>
        <source>Voice Detected</source>
        <translation>Sprache erkannt</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Stille</translation>
    </message>
    <message>
        <source>Key(%1)</source>
        <translation>Taste (%1)</translation>
    </message>
</context>
<context>
    <name>VxColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
</context>
<context>
    <name>VxConfirmButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>VxConfirmPopup</name>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlot</name>
    <message>
        <source>ms/div</source>
        <translation>ms/Div</translation>
    </message>
    <message>
        <source>Edit Plot Settings</source>
        <translation>Diagrammeinstellungen bearbeiten</translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetup</name>
    <message>
        <source>Channel </source>
        <translation>Kanal </translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <source>Available Channels:</source>
        <translation>Verfügbare Kanäle:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Selected Channels:</source>
        <translation>Ausgewählte Kanäle:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>VxFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1“ existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name typed could not be read whole. Please type it again without “#” and “?”.</source>
        <translation>Der eingegebene Name konnte nicht vollständig gelesen werden. Bitte geben Sie ihn ohne „#“ und „?“ erneut ein.</translation>
    </message>
    <message>
        <source>Please type a name: a name of only blanks or dots cannot be saved.</source>
        <translation>Bitte geben Sie einen Namen ein: Ein Name nur aus Leerzeichen oder Punkten kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The name is too long for the file system. Please shorten it.</source>
        <translation>Der Name ist zu lang für das Dateisystem. Bitte kürzen Sie ihn.</translation>
    </message>
</context>
<context>
    <name>VxFilterComboBox</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>VxFontIconButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>VxReleaseNotesView</name>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Next Beta</source>
        <translation>Nächste Beta</translation>
    </message>
    <message>
        <source>Known Issues</source>
        <translation>Bekannte Probleme</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
</context>
<context>
    <name>VxToastOverlay</name>
    <message>
        <source>Notification log</source>
        <translation>Meldungsprotokoll</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>Keine Warnungen oder Fehler aufgezeichnet</translation>
    </message>
</context>
<context>
    <name>wiring</name>
    <message>
        <source>Telemetry connected</source>
        <translation>Telemetrie verbunden</translation>
    </message>
    <message>
        <source>Telemetry disconnected</source>
        <translation>Telemetrie getrennt</translation>
    </message>
    <message>
        <source>Telemetry error: </source>
        <translation>Telemetriefehler: </translation>
    </message>
    <message>
        <source>Voice connected</source>
        <translation>Sprachfunk verbunden</translation>
    </message>
    <message>
        <source>Voice disconnected</source>
        <translation>Sprachfunk getrennt</translation>
    </message>
    <message>
        <source>Voice error: </source>
        <translation>Sprachfunkfehler: </translation>
    </message>
    <message>
        <source>Chat connected</source>
        <translation>Chat verbunden</translation>
    </message>
    <message>
        <source>Chat disconnected</source>
        <translation>Chat getrennt</translation>
    </message>
    <message>
        <source>Chat login failed: </source>
        <translation>Chat-Anmeldung fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Older chat lines were removed: the chat keeps the newest %1</source>
        <translation>Ältere Chatzeilen wurden entfernt: der Chat behält die neuesten %1</translation>
    </message>
    <message>
        <source>Voice connected without a microphone or sound output</source>
        <translation>Sprachfunk ohne Mikrofon und ohne Tonausgabe verbunden</translation>
    </message>
    <message>
        <source>Voice connected without a microphone</source>
        <translation>Sprachfunk ohne Mikrofon verbunden</translation>
    </message>
    <message>
        <source>Voice connected without sound output</source>
        <translation>Sprachfunk ohne Tonausgabe verbunden</translation>
    </message>
    <message>
        <source>A chat line from %1 was too long and was not shown</source>
        <translation>Eine Chatzeile von %1 war zu lang und wurde nicht angezeigt</translation>
    </message>
</context>
</TS>
