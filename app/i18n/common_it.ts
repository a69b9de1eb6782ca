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
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>La tabella %1 ha %2 × %3 celle; vengono disegnate solo le prime %4 × %5.</translation>
    </message>
</context>
</TS>
