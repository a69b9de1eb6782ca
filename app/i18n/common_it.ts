<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>Download del rapporto di arresto dal dispositivo</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>Invio del rapporto di arresto al server</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Invio non riuscito</translation>
    </message>
</context>
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>Impossibile caricare i canali. Provare a scrivere su un dispositivo, rileggere e poi salvare.</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>manca</translation>
    </message>
    <message>
        <source>the program&apos;s own copy cannot be read</source>
        <translation>non è possibile leggere la copia del programma</translation>
    </message>
    <message>
        <source>The channel catalogue could not be used (%1) and was replaced by the program&apos;s own.</source>
        <translation>Non è stato possibile usare il catalogo dei canali (%1), che è stato sostituito da quello del programma.</translation>
    </message>
    <message>
        <source>The file is not a channel database: %1.</source>
        <translation>Il file non è un database di canali: %1.</translation>
    </message>
    <message>
        <source>Unable to check the channel database: %1.</source>
        <translation>Impossibile verificare il database dei canali: %1.</translation>
    </message>
    <message>
        <source>The file is not a channel preferences database: %1.</source>
        <translation>Il file non è un database di preferenze dei canali: %1.</translation>
    </message>
    <message>
        <source>Unable to check the channel preferences: %1.</source>
        <translation>Impossibile verificare le preferenze dei canali: %1.</translation>
    </message>
    <message>
        <source>Unable to save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>Unable to read the channel preferences from %1.</source>
        <translation>Impossibile leggere le preferenze dei canali da %1.</translation>
    </message>
    <message>
        <source>the preferences cannot be read</source>
        <translation>non è possibile leggere le preferenze</translation>
    </message>
    <message>
        <source>Unable to write the channel preferences to %1: %2</source>
        <translation>Impossibile scrivere le preferenze dei canali in %1: %2</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>non è possibile aprirlo (%1)</translation>
    </message>
    <message>
        <source>its tables cannot be created</source>
        <translation>non è possibile crearne le tabelle</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>impossibile scrivere accanto a %1: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>non è un database SQLite</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>è danneggiato (%1)</translation>
    </message>
    <message>
        <source>its channels cannot be read (%1)</source>
        <translation>non è possibile leggerne i canali (%1)</translation>
    </message>
    <message>
        <source>table %1 has no column %2</source>
        <translation>la tabella %1 non ha la colonna %2</translation>
    </message>
    <message>
        <source>it holds none of the channel preference tables</source>
        <translation>non contiene nessuna delle tabelle delle preferenze dei canali</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>Sconosciuto - %1 %2</translation>
    </message>
    <message>
        <source>NO CHANNEL</source>
        <translation>NESSUN CANALE</translation>
    </message>
    <message>
        <source>The channel preferences could not be used (%1) and start afresh.</source>
        <translation>Non è stato possibile usare le preferenze dei canali (%1), che ripartono da zero.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>Set application locale, e.g. --locale en, --locale en_AU, --locale ja, etc.</source>
        <translation>Lingua dell&apos;applicazione, ad es. --locale en, --locale en_AU, --locale ja, ecc.</translation>
    </message>
    <message>
        <source>locale</source>
        <translation>lingua</translation>
    </message>
    <message>
        <source>Show this help information.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Show application version information.</source>
        <translation>Mostra la versione dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Vardix application suite</source>
        <translation>Suite di applicazioni Vardix</translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>the file is missing or cannot be read</source>
        <translation>il file non esiste o non può essere letto</translation>
    </message>
    <message>
        <source>the file is damaged or is not a layout file</source>
        <translation>il file è danneggiato o non è un file di layout</translation>
    </message>
    <message>
        <source>the file holds another kind of layout</source>
        <translation>il file contiene un altro tipo di layout</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <translation>non è un file di questo computer</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>there is nothing at %1</source>
        <translation>non c&apos;è nulla in %1</translation>
    </message>
    <message>
        <source>the layout cannot be written out</source>
        <translation>il layout non può essere scritto</translation>
    </message>
    <message>
        <source>Could not load %1: %2</source>
        <translation>Impossibile caricare %1: %2</translation>
    </message>
</context>
<context>
    <name>ConnectionErrors</name>
    <message>
        <source>Connection refused — check credentials or server address</source>
        <translation>Connessione rifiutata — verificare le credenziali o l&apos;indirizzo del server</translation>
    </message>
    <message>
        <source>Connection rejected — check credentials or server status</source>
        <translation>Connessione respinta — verificare le credenziali o lo stato del server</translation>
    </message>
    <message>
        <source>Host not found: </source>
        <translation>Host non trovato: </translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Timeout della connessione</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>Rete non raggiungibile</translation>
    </message>
    <message>
        <source>SSL error — try toggling the SSL setting</source>
        <translation>Errore SSL — provare ad attivare o disattivare l&apos;impostazione SSL</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The recording has reached its memory limit of %1 MiB: further channels are shown live but not recorded</source>
        <translation>La registrazione ha raggiunto il limite di memoria di %1 MiB: gli altri canali vengono mostrati in tempo reale ma non registrati</translation>
    </message>
    <message>
        <source>writing failed: %1</source>
        <translation>scrittura non riuscita: %1</translation>
    </message>
    <message>
        <source>the recording holds no samples</source>
        <translation>la registrazione non contiene campioni</translation>
    </message>
    <message>
        <source>the recording has more than %1 channels</source>
        <translation>la registrazione ha più di %1 canali</translation>
    </message>
    <message>
        <source>the recording needs more than the %1 MiB the data logger may hold</source>
        <translation>la registrazione richiede più dei %1 MiB che il registratore può contenere</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 times</source>
        <translation>il canale %1 contiene %2 valori per %3 istanti</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>il file è troncato</translation>
    </message>
    <message>
        <source>the file is not a recording</source>
        <translation>il file non è una registrazione</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>il file è danneggiato</translation>
    </message>
    <message>
        <source>the visible window holds no samples</source>
        <translation>la finestra visibile non contiene campioni</translation>
    </message>
    <message>
        <source>recording went on and its oldest samples left the ring before they were saved</source>
        <translation>la registrazione è proseguita e i suoi campioni più vecchi sono usciti dalla memoria prima di essere salvati</translation>
    </message>
    <message>
        <source>Some times in the loaded recording disagree with the others: those samples are placed by the recording&apos;s usual spacing</source>
        <translation>Alcuni tempi della registrazione caricata non concordano con gli altri: quei campioni sono collocati secondo la spaziatura abituale della registrazione</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock disagreed with when its data arrived: those samples are placed by their arrival time</source>
        <translation>L&apos;orologio del veicolo non concordava con l&apos;arrivo dei suoi dati: quei campioni sono collocati secondo l&apos;ora di arrivo</translation>
    </message>
    <message>
        <source>The loaded recording&apos;s clock stood still longer than its spacing explains: those samples are spread at the recording&apos;s usual spacing</source>
        <translation>L&apos;orologio della registrazione caricata è rimasto fermo più a lungo di quanto spieghi la sua spaziatura: quei campioni sono distribuiti secondo la spaziatura abituale della registrazione</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock stood still while its data went on arriving: those samples are placed by their arrival time</source>
        <translation>L&apos;orologio del veicolo si è fermato mentre i suoi dati continuavano ad arrivare: quei campioni sono collocati in base all&apos;ora di arrivo</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>Recording loaded from %1</source>
        <translation>Registrazione caricata da %1</translation>
    </message>
    <message>
        <source>Could not load the recording %1: %2</source>
        <translation>Impossibile caricare la registrazione %1: %2</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>Registrazione salvata in %1</translation>
    </message>
    <message>
        <source>Could not save the recording to %1: %2</source>
        <translation>Impossibile salvare la registrazione in %1: %2</translation>
    </message>
    <message>
        <source>Could not load the recording %1: another recording is still loading</source>
        <translation>Impossibile caricare la registrazione %1: è ancora in caricamento un&apos;altra registrazione</translation>
    </message>
    <message>
        <source>Could not clear the recording: %1</source>
        <translation>Impossibile cancellare la registrazione: %1</translation>
    </message>
    <message>
        <source>a recording is still being saved</source>
        <translation>una registrazione è ancora in fase di salvataggio</translation>
    </message>
    <message>
        <source>a recording is still loading</source>
        <translation>una registrazione è ancora in fase di caricamento</translation>
    </message>
</context>
<context>
    <name>ExitPresenter</name>
    <message>
        <source>The program did not close because the recording could not be saved</source>
        <translation>Il programma non si è chiuso perché non è stato possibile salvare la registrazione</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>Larger than %1 bytes</source>
        <translation>Più grande di %1 byte</translation>
    </message>
    <message>
        <source> The old file was kept as %1, beside the earlier copies; the oldest of them was removed to make room.</source>
        <translation> Il vecchio file è stato conservato come %1, accanto alle copie precedenti; la più vecchia è stata rimossa per fare spazio.</translation>
    </message>
    <message>
        <source> The old file was kept as %1.</source>
        <translation> Il vecchio file è stato conservato come %1.</translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The log arrived incomplete: %1 of %2 bytes.</source>
        <translation>Il log è arrivato incompleto: %1 byte su %2.</translation>
    </message>
    <message>
        <source>The log may have arrived incomplete: the device sent it without its length and listed no size to check it against.</source>
        <translation>Il log potrebbe essere arrivato incompleto: il dispositivo lo ha inviato senza la sua lunghezza e non ha indicato alcuna dimensione con cui verificarlo.</translation>
    </message>
</context>
<context>
    <name>MessageFiles</name>
    <message>
        <source>The grids and pages could not be read (%1) and start afresh.</source>
        <translation>Non è stato possibile leggere le griglie e le pagine (%1), che ripartono da zero.</translation>
    </message>
    <message>
        <source> The old file could not be kept: the next change replaces it.</source>
        <translation> Non è stato possibile conservare il vecchio file: la prossima modifica lo sostituirà.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>il file è danneggiato</translation>
    </message>
</context>
<context>
    <name>PlotConfig</name>
    <message>
        <source>The plot configuration was not loaded: it lists %1 z series, more than the %2 a plot can hold.</source>
        <translation>La configurazione del grafico non è stata caricata: contiene %1 serie Z, più delle %2 che un grafico può contenere.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>The release notes are larger than %1 MiB</source>
        <translation>Le note di rilascio superano %1 MiB</translation>
    </message>
    <message>
        <source>The release notes service sent no readable release history</source>
        <translation>Il servizio delle note di rilascio non ha inviato una cronologia leggibile</translation>
    </message>
</context>
<context>
    <name>SettingsPresenter</name>
    <message>
        <source>Could not export the settings to %1: %2</source>
        <translation>Impossibile esportare le impostazioni in %1: %2</translation>
    </message>
    <message>
        <source>Settings exported to %1</source>
        <translation>Impostazioni esportate in %1</translation>
    </message>
    <message>
        <source>Could not import the settings from %1: %2</source>
        <translation>Impossibile importare le impostazioni da %1: %2</translation>
    </message>
    <message>
        <source>Settings imported from %1</source>
        <translation>Impostazioni importate da %1</translation>
    </message>
    <message>
        <source>; values of the wrong type left as they were: %1</source>
        <translation>; i valori di tipo errato sono rimasti invariati: %1</translation>
    </message>
    <message>
        <source>it is not JSON (%1)</source>
        <translation>non è JSON (%1)</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>non contiene alcun oggetto JSON</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>La tabella %1 ha %2 × %3 celle; vengono disegnate solo le prime %4 × %5.</translation>
    </message>
</context>
<context>
    <name>TelemetryClient</name>
    <message>
        <source>Failed to parse telemetry data</source>
        <translation>Impossibile interpretare i dati di telemetria</translation>
    </message>
    <message>
        <source>The server sent a message larger than the program takes (%1), so the connection was closed.</source>
        <translation>Il server ha inviato un messaggio più grande di quanto il programma accetti (%1), quindi la connessione è stata chiusa.</translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <source>Connection failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Missing connection parameters</source>
        <translation>Parametri di connessione mancanti</translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <source>Missing host, username, or password</source>
        <translation>Host, nome utente o password mancante</translation>
    </message>
    <message>
        <source>Failed to create Opus encoder: %1</source>
        <translation>Impossibile creare il codificatore Opus: %1</translation>
    </message>
    <message>
        <source>Failed to create Opus decoder: %1</source>
        <translation>Impossibile creare il decodificatore Opus: %1</translation>
    </message>
    <message>
        <source>Failed to start audio capture</source>
        <translation>Impossibile avviare l&apos;acquisizione audio</translation>
    </message>
    <message>
        <source>Failed to start audio playback</source>
        <translation>Impossibile avviare la riproduzione audio</translation>
    </message>
    <message>
        <source>Connected to voice server</source>
        <translation>Connesso al server vocale</translation>
    </message>
    <message>
        <source>Disconnected from voice server</source>
        <translation>Disconnesso dal server vocale</translation>
    </message>
    <message>
        <source>Audio capture started</source>
        <translation>Acquisizione audio avviata</translation>
    </message>
    <message>
        <source>Audio playback started</source>
        <translation>Riproduzione audio avviata</translation>
    </message>
    <message>
        <source>Microphone unavailable: nothing you say is sent</source>
        <translation>Microfono non disponibile: nulla di ciò che dici viene inviato</translation>
    </message>
    <message>
        <source>Speaker unavailable: you cannot hear the others</source>
        <translation>Altoparlante non disponibile: non puoi sentire gli altri</translation>
    </message>
    <message>
        <source>Microphone and speaker unavailable: you can neither speak nor listen</source>
        <translation>Microfono e altoparlante non disponibili: non puoi né parlare né ascoltare</translation>
    </message>
</context>
</TS>
