<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>Descargando informe de fallo del dispositivo</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>Enviando informe de fallo al servidor</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Error en el envío</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>Set application locale, e.g. --locale en, --locale en_AU, --locale ja, etc.</source>
        <translation>Idioma de la aplicación, p. ej. --locale en, --locale en_AU, --locale ja, etc.</translation>
    </message>
    <message>
        <source>locale</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>Show this help information.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Show application version information.</source>
        <translation>Muestra la versión de la aplicación.</translation>
    </message>
    <message>
        <source>Vardix application suite</source>
        <translation>Paquete de aplicaciones Vardix</translation>
    </message>
</context>
<context>
    <name>PlotConfig</name>
    <message>
        <source>The plot configuration was not loaded: it lists %1 z series, more than the %2 a plot can hold.</source>
        <translation>No se cargó la configuración de la gráfica: tiene %1 series Z, más de las %2 que admite una gráfica.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>The release notes are larger than %1 MiB</source>
        <translation>Las notas de la versión superan los %1 MiB</translation>
    </message>
    <message>
        <source>The release notes service sent no readable release history</source>
        <translation>El servicio de notas de la versión no envió un historial legible</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>La tabla %1 tiene %2 × %3 celdas; solo se dibujan las primeras %4 × %5.</translation>
    </message>
</context>
</TS>
