<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>Baixando relatório de falha do dispositivo</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>Enviando relatório de falha ao servidor</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Falha no envio</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>Set application locale, e.g. --locale en, --locale en_AU, --locale ja, etc.</source>
        <translation>Idioma do aplicativo, p. ex. --locale en, --locale en_AU, --locale ja etc.</translation>
    </message>
    <message>
        <source>locale</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>Show this help information.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Show application version information.</source>
        <translation>Mostra a versão do aplicativo.</translation>
    </message>
    <message>
        <source>Vardix application suite</source>
        <translation>Pacote de aplicativos Vardix</translation>
    </message>
</context>
<context>
    <name>PlotConfig</name>
    <message>
        <source>The plot configuration was not loaded: it lists %1 z series, more than the %2 a plot can hold.</source>
        <translation>A configuração do gráfico não foi carregada: ela tem %1 séries Z, mais do que as %2 que um gráfico comporta.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>The release notes are larger than %1 MiB</source>
        <translation>As notas de versão excedem %1 MiB</translation>
    </message>
    <message>
        <source>The release notes service sent no readable release history</source>
        <translation>O serviço de notas de versão não enviou um histórico legível</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>A tabela %1 tem %2 × %3 células; apenas as primeiras %4 × %5 são desenhadas.</translation>
    </message>
</context>
</TS>
