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
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>Não foi possível carregar os canais. Tente gravar em um dispositivo, ler de volta e depois salvar.</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>the program&apos;s own copy cannot be read</source>
        <translation>a cópia do próprio programa não pode ser lida</translation>
    </message>
    <message>
        <source>The channel catalogue could not be used (%1) and was replaced by the program&apos;s own.</source>
        <translation>Não foi possível usar o catálogo de canais (%1) e ele foi substituído pelo do próprio programa.</translation>
    </message>
    <message>
        <source>The file is not a channel database: %1.</source>
        <translation>O arquivo não é um banco de dados de canais: %1.</translation>
    </message>
    <message>
        <source>Unable to check the channel database: %1.</source>
        <translation>Não foi possível verificar o banco de dados de canais: %1.</translation>
    </message>
    <message>
        <source>The file is not a channel preferences database: %1.</source>
        <translation>O arquivo não é um banco de dados de preferências de canais: %1.</translation>
    </message>
    <message>
        <source>Unable to check the channel preferences: %1.</source>
        <translation>Não foi possível verificar as preferências de canais: %1.</translation>
    </message>
    <message>
        <source>Unable to save %1: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>Unable to read the channel preferences from %1.</source>
        <translation>Não foi possível ler as preferências de canais de %1.</translation>
    </message>
    <message>
        <source>the preferences cannot be read</source>
        <translation>as preferências não podem ser lidas</translation>
    </message>
    <message>
        <source>Unable to write the channel preferences to %1: %2</source>
        <translation>Não foi possível gravar as preferências de canais em %1: %2</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>o arquivo não pode ser aberto (%1)</translation>
    </message>
    <message>
        <source>its tables cannot be created</source>
        <translation>as tabelas do arquivo não podem ser criadas</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>não é possível gravar ao lado de %1: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>o arquivo não é um banco de dados SQLite</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>o arquivo está danificado (%1)</translation>
    </message>
    <message>
        <source>its channels cannot be read (%1)</source>
        <translation>os canais do arquivo não podem ser lidos (%1)</translation>
    </message>
    <message>
        <source>table %1 has no column %2</source>
        <translation>a tabela %1 não tem a coluna %2</translation>
    </message>
    <message>
        <source>it holds none of the channel preference tables</source>
        <translation>o arquivo não contém nenhuma das tabelas de preferências de canais</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>Desconhecido - %1 %2</translation>
    </message>
    <message>
        <source>NO CHANNEL</source>
        <translation>SEM CANAL</translation>
    </message>
    <message>
        <source>The channel preferences could not be used (%1) and start afresh.</source>
        <translation>Não foi possível usar as preferências de canais (%1) e elas recomeçam do zero.</translation>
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
    <name>ConfigurationPresenter</name>
    <message>
        <source>the file is missing or cannot be read</source>
        <translation>o arquivo não existe ou não pode ser lido</translation>
    </message>
    <message>
        <source>the file is damaged or is not a layout file</source>
        <translation>o arquivo está danificado ou não é um arquivo de layout</translation>
    </message>
    <message>
        <source>the file holds another kind of layout</source>
        <translation>o arquivo contém outro tipo de layout</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <translation>não é um arquivo deste computador</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>there is nothing at %1</source>
        <translation>não há nada em %1</translation>
    </message>
    <message>
        <source>the layout cannot be written out</source>
        <translation>o layout não pode ser gravado</translation>
    </message>
    <message>
        <source>Could not load %1: %2</source>
        <translation>Não foi possível carregar %1: %2</translation>
    </message>
</context>
<context>
    <name>ConnectionErrors</name>
    <message>
        <source>Connection refused — check credentials or server address</source>
        <translation>Conexão recusada — verifique as credenciais ou o endereço do servidor</translation>
    </message>
    <message>
        <source>Connection rejected — check credentials or server status</source>
        <translation>Conexão rejeitada — verifique as credenciais ou o status do servidor</translation>
    </message>
    <message>
        <source>Host not found: </source>
        <translation>Host não encontrado: </translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>A conexão expirou</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>Rede inacessível</translation>
    </message>
    <message>
        <source>SSL error — try toggling the SSL setting</source>
        <translation>Erro de SSL — tente alternar a configuração de SSL</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The recording has reached its memory limit of %1 MiB: further channels are shown live but not recorded</source>
        <translation>A gravação atingiu seu limite de memória de %1 MiB: os demais canais são exibidos ao vivo, mas não são gravados</translation>
    </message>
    <message>
        <source>writing failed: %1</source>
        <translation>falha ao escrever: %1</translation>
    </message>
    <message>
        <source>the recording holds no samples</source>
        <translation>a gravação não contém amostras</translation>
    </message>
    <message>
        <source>the recording has more than %1 channels</source>
        <translation>a gravação tem mais de %1 canais</translation>
    </message>
    <message>
        <source>the recording needs more than the %1 MiB the data logger may hold</source>
        <translation>a gravação precisa de mais do que os %1 MiB que o registrador pode manter</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 times</source>
        <translation>o canal %1 contém %2 valores para %3 instantes</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>o arquivo está incompleto</translation>
    </message>
    <message>
        <source>the file is not a recording</source>
        <translation>o arquivo não é uma gravação</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>o arquivo está danificado</translation>
    </message>
    <message>
        <source>the visible window holds no samples</source>
        <translation>a janela visível não contém amostras</translation>
    </message>
    <message>
        <source>recording went on and its oldest samples left the ring before they were saved</source>
        <translation>a gravação continuou e as amostras mais antigas saíram da memória antes de serem salvas</translation>
    </message>
    <message>
        <source>Some times in the loaded recording disagree with the others: those samples are placed by the recording&apos;s usual spacing</source>
        <translation>Alguns tempos da gravação carregada não concordam com os demais: essas amostras são posicionadas pelo espaçamento habitual da gravação</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock disagreed with when its data arrived: those samples are placed by their arrival time</source>
        <translation>O relógio do veículo não concordava com a chegada dos seus dados: essas amostras são posicionadas pela hora de chegada</translation>
    </message>
    <message>
        <source>The loaded recording&apos;s clock stood still longer than its spacing explains: those samples are spread at the recording&apos;s usual spacing</source>
        <translation>O relógio da gravação carregada ficou parado mais tempo do que o seu espaçamento explica: essas amostras são distribuídas pelo espaçamento habitual da gravação</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock stood still while its data went on arriving: those samples are placed by their arrival time</source>
        <translation>O relógio do veículo parou enquanto os seus dados continuavam a chegar: essas amostras são colocadas pela hora de chegada</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>Recording loaded from %1</source>
        <translation>Gravação carregada de %1</translation>
    </message>
    <message>
        <source>Could not load the recording %1: %2</source>
        <translation>Não foi possível carregar a gravação %1: %2</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>Gravação salva em %1</translation>
    </message>
    <message>
        <source>Could not save the recording to %1: %2</source>
        <translation>Não foi possível salvar a gravação em %1: %2</translation>
    </message>
    <message>
        <source>Could not load the recording %1: another recording is still loading</source>
        <translation>Não foi possível carregar a gravação %1: outra gravação ainda está a ser carregada</translation>
    </message>
    <message>
        <source>Could not clear the recording: %1</source>
        <translation>Não foi possível limpar a gravação: %1</translation>
    </message>
    <message>
        <source>a recording is still being saved</source>
        <translation>uma gravação ainda está a ser salva</translation>
    </message>
    <message>
        <source>a recording is still loading</source>
        <translation>uma gravação ainda está a carregar</translation>
    </message>
</context>
<context>
    <name>ExitPresenter</name>
    <message>
        <source>The program did not close because the recording could not be saved</source>
        <translation>O programa não foi fechado porque não foi possível salvar a gravação</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>Larger than %1 bytes</source>
        <translation>Maior que %1 bytes</translation>
    </message>
    <message>
        <source> The old file was kept as %1, beside the earlier copies; the oldest of them was removed to make room.</source>
        <translation> O arquivo antigo foi mantido como %1, junto às cópias anteriores; a mais antiga foi removida para liberar espaço.</translation>
    </message>
    <message>
        <source> The old file was kept as %1.</source>
        <translation> O arquivo antigo foi mantido como %1.</translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The log arrived incomplete: %1 of %2 bytes.</source>
        <translation>O log chegou incompleto: %1 de %2 bytes.</translation>
    </message>
    <message>
        <source>The log may have arrived incomplete: the device sent it without its length and listed no size to check it against.</source>
        <translation>O log pode ter chegado incompleto: o dispositivo enviou-o sem o seu comprimento e não listou nenhum tamanho para o verificar.</translation>
    </message>
</context>
<context>
    <name>MessageFiles</name>
    <message>
        <source>The grids and pages could not be read (%1) and start afresh.</source>
        <translation>Não foi possível ler as grades e páginas (%1) e elas recomeçam do zero.</translation>
    </message>
    <message>
        <source> The old file could not be kept: the next change replaces it.</source>
        <translation> Não foi possível manter o arquivo antigo: a próxima alteração o substituirá.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>o arquivo está danificado</translation>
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
    <name>SettingsPresenter</name>
    <message>
        <source>Could not export the settings to %1: %2</source>
        <translation>Não foi possível exportar as configurações para %1: %2</translation>
    </message>
    <message>
        <source>Settings exported to %1</source>
        <translation>Configurações exportadas para %1</translation>
    </message>
    <message>
        <source>Could not import the settings from %1: %2</source>
        <translation>Não foi possível importar as configurações de %1: %2</translation>
    </message>
    <message>
        <source>Settings imported from %1</source>
        <translation>Configurações importadas de %1</translation>
    </message>
    <message>
        <source>; values of the wrong type left as they were: %1</source>
        <translation>; os valores de tipo incorreto foram mantidos como estavam: %1</translation>
    </message>
    <message>
        <source>it is not JSON (%1)</source>
        <translation>não é JSON (%1)</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>não contém nenhum objeto JSON</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>A tabela %1 tem %2 × %3 células; apenas as primeiras %4 × %5 são desenhadas.</translation>
    </message>
</context>
<context>
    <name>TelemetryClient</name>
    <message>
        <source>Failed to parse telemetry data</source>
        <translation>Não foi possível interpretar os dados de telemetria</translation>
    </message>
    <message>
        <source>The server sent a message larger than the program takes (%1), so the connection was closed.</source>
        <translation>O servidor enviou uma mensagem maior do que o programa aceita (%1), por isso a conexão foi encerrada.</translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <source>Connection failed</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Missing connection parameters</source>
        <translation>Parâmetros de conexão ausentes</translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <source>Missing host, username, or password</source>
        <translation>Host, nome de usuário ou senha ausente</translation>
    </message>
    <message>
        <source>Failed to create Opus encoder: %1</source>
        <translation>Não foi possível criar o codificador Opus: %1</translation>
    </message>
    <message>
        <source>Failed to create Opus decoder: %1</source>
        <translation>Não foi possível criar o decodificador Opus: %1</translation>
    </message>
    <message>
        <source>Failed to start audio capture</source>
        <translation>Não foi possível iniciar a captura de áudio</translation>
    </message>
    <message>
        <source>Failed to start audio playback</source>
        <translation>Não foi possível iniciar a reprodução de áudio</translation>
    </message>
    <message>
        <source>Connected to voice server</source>
        <translation>Conectado ao servidor de voz</translation>
    </message>
    <message>
        <source>Disconnected from voice server</source>
        <translation>Desconectado do servidor de voz</translation>
    </message>
    <message>
        <source>Audio capture started</source>
        <translation>Captura de áudio iniciada</translation>
    </message>
    <message>
        <source>Audio playback started</source>
        <translation>Reprodução de áudio iniciada</translation>
    </message>
    <message>
        <source>Microphone unavailable: nothing you say is sent</source>
        <translation>Microfone indisponível: nada do que você diz é enviado</translation>
    </message>
    <message>
        <source>Speaker unavailable: you cannot hear the others</source>
        <translation>Alto-falante indisponível: você não pode ouvir os outros</translation>
    </message>
    <message>
        <source>Microphone and speaker unavailable: you can neither speak nor listen</source>
        <translation>Microfone e alto-falante indisponíveis: você não pode falar nem ouvir</translation>
    </message>
</context>
</TS>
