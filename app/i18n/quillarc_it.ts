<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ChatOverlay</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostra meno</translation>
    </message>
    <message>
        <source>Show whole line</source>
        <translation>Mostra la riga intera</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.
Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>Tasti Più o Meno per aumentare o diminuire il valore.
Maiusc o Ctrl+Maiusc per regolazioni più fini</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
</context>
<context>
    <name>ConfigFileCommand</name>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvato</translation>
    </message>
</context>
<context>
    <name>CredentialsView</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>Veicoli salvati</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nome veicolo</translation>
    </message>
    <message>
        <source>Enter vehicle name…</source>
        <translation>Nome del veicolo…</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enter password…</source>
        <translation>Password…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Elimina selezione</translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message numerus="yes">
        <source>This grid lists %n gauge(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>Questa griglia contiene %n indicatore; vengono mostrati solo i primi %1.</numerusform>
            <numerusform>Questa griglia contiene %n indicatori; vengono mostrati solo i primi %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <source>New Grid</source>
        <translation>Nuova griglia</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Data Grid Setup</source>
        <translation>Configura griglia dati</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>Gruppo senza nome</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nome gruppo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Griglie</translation>
    </message>
    <message>
        <source>Unnamed Grid</source>
        <translation>Griglia senza nome</translation>
    </message>
    <message>
        <source>Add Grid</source>
        <translation>Aggiungi griglia</translation>
    </message>
    <message>
        <source>Grid Name</source>
        <translation>Nome griglia</translation>
    </message>
    <message>
        <source>Delete Grid</source>
        <translation>Elimina griglia</translation>
    </message>
    <message>
        <source>Grid Layout</source>
        <translation>Layout griglia</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importa gruppo</translation>
    </message>
    <message>
        <source>Grid Group (*.gridgroup)</source>
        <translation>Gruppo di griglie (*.gridgroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Salva gruppo</translation>
    </message>
    <message>
        <source>Import Grid</source>
        <translation>Importa griglia</translation>
    </message>
    <message>
        <source>Data Grid (*.datagrid)</source>
        <translation>Griglia dati (*.datagrid)</translation>
    </message>
    <message>
        <source>Save Grid</source>
        <translation>Salva griglia</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <source>Edit Grid Settings</source>
        <translation>Modifica impostazioni griglia</translation>
    </message>
</context>
<context>
    <name>DefaultWindowDialog</name>
    <message>
        <source>Set Default Window (ms)</source>
        <translation>Imposta finestra predefinita (ms)</translation>
    </message>
    <message>
        <source>Window Duration (ms)</source>
        <translation>Durata finestra (ms)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DragDropItemList</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Paste Here</source>
        <translation>Incolla qui</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>Canali dati</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <source>New Page</source>
        <translation>Nuova pagina</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Live Data Setup</source>
        <translation>Configura dati in tempo reale</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>Gruppo senza nome</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nome gruppo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Unnamed Page</source>
        <translation>Pagina senza nome</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Aggiungi pagina</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Nome pagina</translation>
    </message>
    <message>
        <source>Plot Count</source>
        <translation>Numero di grafici</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Elimina pagina</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importa gruppo</translation>
    </message>
    <message>
        <source>Logging Group (*.logginggroup)</source>
        <translation>Gruppo di registrazione (*.logginggroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Salva gruppo</translation>
    </message>
    <message>
        <source>Import Page</source>
        <translation>Importa pagina</translation>
    </message>
    <message>
        <source>Logging Page (*.loggingpage)</source>
        <translation>Pagina di registrazione (*.loggingpage)</translation>
    </message>
    <message>
        <source>Save Page</source>
        <translation>Salva pagina</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>proprio ora</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>oltre un&apos;ora fa</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Elenco eventi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n secondo fa</numerusform>
            <numerusform>%n secondi fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoggingGroupView</name>
    <message numerus="yes">
        <source>This page lists %n plot(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>Questa pagina contiene %n grafico; vengono mostrati solo i primi %1.</numerusform>
            <numerusform>Questa pagina contiene %n grafici; vengono mostrati solo i primi %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Telemetry Disconnected</source>
        <translation>Telemetria disconnessa</translation>
    </message>
    <message>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation>Telemetria [%1] %2 kbit/s</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Voice Connected [%1]</source>
        <translation>Voce connessa [%1]</translation>
    </message>
    <message>
        <source>Voice Disconnected</source>
        <translation>Voce disconnessa</translation>
    </message>
    <message>
        <source>Chat Connected [%1]</source>
        <translation>Chat connessa [%1]</translation>
    </message>
    <message>
        <source>Chat Disconnected</source>
        <translation>Chat disconnessa</translation>
    </message>
    <message>
        <source>Open Chat Console</source>
        <translation>Apri console chat</translation>
    </message>
    <message>
        <source>Live Data</source>
        <translation>Dati in tempo reale</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone or Speaker</source>
        <translation>Voce [%1]: né microfono né altoparlante</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone</source>
        <translation>Voce [%1]: nessun microfono</translation>
    </message>
    <message>
        <source>Voice [%1]: No Speaker</source>
        <translation>Voce [%1]: nessun altoparlante</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect Voice</source>
        <translation>Connetti voce</translation>
    </message>
    <message>
        <source>Disconnect Voice</source>
        <translation>Disconnetti voce</translation>
    </message>
    <message>
        <source>Connect Text Chat</source>
        <translation>Connetti chat testuale</translation>
    </message>
    <message>
        <source>Disconnect Text Chat</source>
        <translation>Disconnetti chat testuale</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Voice Settings</source>
        <translation>Impostazioni voce</translation>
    </message>
    <message>
        <source>Text Chat Settings</source>
        <translation>Impostazioni chat testuale</translation>
    </message>
    <message>
        <source>Manage Saved Vehicles</source>
        <translation>Gestisci veicoli salvati</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registratore</translation>
    </message>
    <message>
        <source>Resume Logging</source>
        <translation>Riprendi registrazione</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>Sospendi registrazione</translation>
    </message>
    <message>
        <source>Set Default Window (ms): </source>
        <translation>Imposta finestra predefinita (ms): </translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>Cancella dati registrati</translation>
    </message>
    <message>
        <source>Save Log to File</source>
        <translation>Salva registrazione su file</translation>
    </message>
    <message>
        <source>Save Visible Window to File</source>
        <translation>Salva finestra visibile su file</translation>
    </message>
    <message>
        <source>Load Log from File</source>
        <translation>Carica registrazione da file</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Show Chat Console</source>
        <translation>Mostra console chat</translation>
    </message>
    <message>
        <source>Window Count</source>
        <translation>Numero di finestre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Circuito</translation>
    </message>
    <message>
        <source>Track + Grid</source>
        <translation>Circuito + Griglia</translation>
    </message>
    <message>
        <source>Plot + Grid</source>
        <translation>Grafico + Griglia</translation>
    </message>
    <message>
        <source>Plot + Plot</source>
        <translation>Grafico + Grafico</translation>
    </message>
    <message>
        <source>Set Track File</source>
        <translation>Imposta file del circuito</translation>
    </message>
    <message>
        <source>Set GPX File</source>
        <translation>Imposta file GPX</translation>
    </message>
    <message>
        <source>Connect Waypoints</source>
        <translation>Collega i waypoint</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>Salva registrazione su file</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>File di registrazione dati (*.dlf)</translation>
    </message>
    <message>
        <source>Save visible window to file</source>
        <translation>Salva finestra visibile su file</translation>
    </message>
    <message>
        <source>Load log from file</source>
        <translation>Carica registrazione da file</translation>
    </message>
    <message>
        <source>Choose a track map GeoJSON file</source>
        <translation>Scegli un file GeoJSON della mappa del circuito</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson)</source>
        <translation>File GeoJSON (*.geojson)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose a GPX file</source>
        <translation>Scegli un file GPX</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>File GPX (*.gpx)</translation>
    </message>
</context>
<context>
    <name>NumericalGaugeSettings</name>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
</context>
<context>
    <name>QuitDuringSaveDialog</name>
    <message>
        <source>%1 is still being saved. The program closes once it is written.
Quit now without it?</source>
        <translation>%1 è ancora in fase di salvataggio. Il programma si chiuderà non appena sarà scritto.
Uscire ora senza di esso?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Continua ad attendere</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Esci senza salvare</translation>
    </message>
</context>
<context>
    <name>RecordingLoadProgress</name>
    <message>
        <source>Loading recording %1</source>
        <translation>Caricamento della registrazione %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Saving recording %1</source>
        <translation>Salvataggio della registrazione %1</translation>
    </message>
    <message>
        <source>The program closes once the recording is written</source>
        <translation>Il programma si chiuderà non appena la registrazione sarà scritta</translation>
    </message>
</context>
<context>
    <name>SavedVehicleBox</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>Veicoli</translation>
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
        <translation>Australia</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nord America</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nome veicolo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>Usa SSL</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <source>Text Chat Settings</source>
        <translation>Impostazioni chat testuale</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nome veicolo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Usa SSL/TLS</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
</context>
<context>
    <name>TimePlotAxisOptions</name>
    <message>
        <source>Y Axis Min</source>
        <translation>Min asse Y</translation>
    </message>
    <message>
        <source>Y Axis Max</source>
        <translation>Max asse Y</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Scala automatica</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canale 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canale 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canale 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canale 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canale 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canale 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canale 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canale 8</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <source>Accel: %1%</source>
        <translation>Acc.: %1%</translation>
    </message>
    <message>
        <source>Brake: %1 kPa</source>
        <translation>Freno: %1 kPa</translation>
    </message>
    <message>
        <source>Gear: %1</source>
        <translation>Marcia: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Speed: %1 kph</source>
        <translation>Velocità: %1 km/h</translation>
    </message>
    <message>
        <source>Power: %1 kW</source>
        <translation>Potenza: %1 kW</translation>
    </message>
    <message>
        <source>Torque: %1 Nm</source>
        <translation>Coppia: %1 Nm</translation>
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
        <translation>Impostazioni voce</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nome veicolo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Usa SSL/TLS</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorità:</translation>
    </message>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0 = massima, 10 = minima)</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Push-to-Talk (PTT)</source>
        <translation>Premi per parlare (PTT)</translation>
    </message>
    <message>
        <source>Enable Push-to-Talk</source>
        <translation>Attiva premi per parlare</translation>
    </message>
    <message>
        <source>PTT Key:</source>
        <translation>Tasto PTT:</translation>
    </message>
    <message>
        <source>Press key...</source>
        <translation>Premi un tasto...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rebind</source>
        <translation>Riassegna</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Enable Audio Playback</source>
        <translation>Attiva riproduzione audio</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>Rilevamento attività vocale</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>PTT Active</source>
        <translation>PTT attivo</translation>
    </message>
    <message>
        <source>PTT Inactive</source>
        <translation>PTT inattivo</translation>
    </message>
    <message>
        <source>Voice Detected</source>
        <translation>Voce rilevata</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silenzio</translation>
    </message>
    <message>
        <source>Key(%1)</source>
        <translation>Tasto (%1)</translation>
    </message>
</context>
<context>
    <name>VxColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>Selettore colore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
</context>
<context>
    <name>VxConfirmButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>VxConfirmPopup</name>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlot</name>
    <message>
        <source>ms/div</source>
        <translation>ms/div</translation>
    </message>
    <message>
        <source>Edit Plot Settings</source>
        <translation>Modifica impostazioni grafico</translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetup</name>
    <message>
        <source>Channel </source>
        <translation>Canale </translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <source>Available Channels:</source>
        <translation>Canali disponibili:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Selected Channels:</source>
        <translation>Canali selezionati:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
</context>
<context>
    <name>VxFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name typed could not be read whole. Please type it again without “#” and “?”.</source>
        <translation>Non è stato possibile leggere per intero il nome digitato. Digitarlo di nuovo senza «#» e «?».</translation>
    </message>
    <message>
        <source>Please type a name: a name of only blanks or dots cannot be saved.</source>
        <translation>Digitare un nome: un nome composto solo da spazi o punti non può essere salvato.</translation>
    </message>
    <message>
        <source>The name is too long for the file system. Please shorten it.</source>
        <translation>Il nome è troppo lungo per il file system. Accorciarlo.</translation>
    </message>
</context>
<context>
    <name>VxFilterComboBox</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>VxFontIconButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>VxReleaseNotesView</name>
    <message>
        <source>Release Notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Next Beta</source>
        <translation>Prossima beta</translation>
    </message>
    <message>
        <source>Known Issues</source>
        <translation>Problemi noti</translation>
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
        <translation>Registro notifiche</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>Nessun avviso o errore registrato</translation>
    </message>
</context>
<context>
    <name>wiring</name>
    <message>
        <source>Telemetry connected</source>
        <translation>Telemetria connessa</translation>
    </message>
    <message>
        <source>Telemetry disconnected</source>
        <translation>Telemetria disconnessa</translation>
    </message>
    <message>
        <source>Telemetry error: </source>
        <translation>Errore di telemetria: </translation>
    </message>
    <message>
        <source>Voice connected</source>
        <translation>Voce connessa</translation>
    </message>
    <message>
        <source>Voice disconnected</source>
        <translation>Voce disconnessa</translation>
    </message>
    <message>
        <source>Voice error: </source>
        <translation>Errore voce: </translation>
    </message>
    <message>
        <source>Chat connected</source>
        <translation>Chat connessa</translation>
    </message>
    <message>
        <source>Chat disconnected</source>
        <translation>Chat disconnessa</translation>
    </message>
    <message>
        <source>Chat login failed: </source>
        <translation>Accesso alla chat non riuscito: </translation>
    </message>
    <message>
        <source>Older chat lines were removed: the chat keeps the newest %1</source>
        <translation>Le righe più vecchie della chat sono state rimosse: la chat conserva le %1 più recenti</translation>
    </message>
    <message>
        <source>Voice connected without a microphone or sound output</source>
        <translation>Voce connessa senza microfono né uscita audio</translation>
    </message>
    <message>
        <source>Voice connected without a microphone</source>
        <translation>Voce connessa senza microfono</translation>
    </message>
    <message>
        <source>Voice connected without sound output</source>
        <translation>Voce connessa senza uscita audio</translation>
    </message>
    <message>
        <source>A chat line from %1 was too long and was not shown</source>
        <translation>Una riga della chat di %1 era troppo lunga e non è stata mostrata</translation>
    </message>
</context>
</TS>
