<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>Téléchargement du rapport de plantage depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>Envoi du rapport de plantage au serveur</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>Set application locale, e.g. --locale en, --locale en_AU, --locale ja, etc.</source>
        <translation>Langue de l&apos;application, par ex. --locale en, --locale en_AU, --locale ja, etc.</translation>
    </message>
    <message>
        <source>locale</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>Show this help information.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Show application version information.</source>
        <translation>Affiche la version de l&apos;application.</translation>
    </message>
    <message>
        <source>Vardix application suite</source>
        <translation>Suite d&apos;applications Vardix</translation>
    </message>
</context>
<context>
    <name>PlotConfig</name>
    <message>
        <source>The plot configuration was not loaded: it lists %1 z series, more than the %2 a plot can hold.</source>
        <translation>La configuration du graphique n&apos;a pas été chargée : elle compte %1 séries Z, plus que les %2 qu&apos;un graphique peut contenir.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>The release notes are larger than %1 MiB</source>
        <translation>Les notes de version dépassent %1 Mio</translation>
    </message>
    <message>
        <source>The release notes service sent no readable release history</source>
        <translation>Le service des notes de version n&apos;a envoyé aucun historique lisible</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>Le tableau %1 compte %2 × %3 cellules ; seules les %4 × %5 premières sont tracées.</translation>
    </message>
</context>
</TS>
