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
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>No se pudieron cargar los canales. Pruebe a escribir en un dispositivo, volver a leer y después guardar.</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>the program&apos;s own copy cannot be read</source>
        <translation>no se puede leer la copia del propio programa</translation>
    </message>
    <message>
        <source>The channel catalogue could not be used (%1) and was replaced by the program&apos;s own.</source>
        <translation>No se pudo usar el catálogo de canales (%1) y se sustituyó por el del propio programa.</translation>
    </message>
    <message>
        <source>The file is not a channel database: %1.</source>
        <translation>El archivo no es una base de datos de canales: %1.</translation>
    </message>
    <message>
        <source>Unable to check the channel database: %1.</source>
        <translation>No se puede comprobar la base de datos de canales: %1.</translation>
    </message>
    <message>
        <source>The file is not a channel preferences database: %1.</source>
        <translation>El archivo no es una base de datos de preferencias de canales: %1.</translation>
    </message>
    <message>
        <source>Unable to check the channel preferences: %1.</source>
        <translation>No se pueden comprobar las preferencias de canales: %1.</translation>
    </message>
    <message>
        <source>Unable to save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>Unable to read the channel preferences from %1.</source>
        <translation>No se pueden leer las preferencias de canales desde %1.</translation>
    </message>
    <message>
        <source>the preferences cannot be read</source>
        <translation>no se pueden leer las preferencias</translation>
    </message>
    <message>
        <source>Unable to write the channel preferences to %1: %2</source>
        <translation>No se pueden escribir las preferencias de canales en %1: %2</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>its tables cannot be created</source>
        <translation>no se pueden crear sus tablas</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>no se puede escribir junto a %1: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>no es una base de datos SQLite</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>está dañado (%1)</translation>
    </message>
    <message>
        <source>its channels cannot be read (%1)</source>
        <translation>no se pueden leer sus canales (%1)</translation>
    </message>
    <message>
        <source>table %1 has no column %2</source>
        <translation>la tabla %1 no tiene la columna %2</translation>
    </message>
    <message>
        <source>it holds none of the channel preference tables</source>
        <translation>no contiene ninguna de las tablas de preferencias de canales</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>Desconocido - %1 %2</translation>
    </message>
    <message>
        <source>NO CHANNEL</source>
        <translation>SIN CANAL</translation>
    </message>
    <message>
        <source>The channel preferences could not be used (%1) and start afresh.</source>
        <translation>No se pudieron usar las preferencias de canales (%1) y se empieza de cero.</translation>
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
    <name>ConfigurationPresenter</name>
    <message>
        <source>the file is missing or cannot be read</source>
        <translation>el archivo no existe o no se puede leer</translation>
    </message>
    <message>
        <source>the file is damaged or is not a layout file</source>
        <translation>el archivo está dañado o no es un archivo de diseño</translation>
    </message>
    <message>
        <source>the file holds another kind of layout</source>
        <translation>el archivo contiene otro tipo de diseño</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <translation>no es un archivo de este equipo</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>there is nothing at %1</source>
        <translation>no hay nada en %1</translation>
    </message>
    <message>
        <source>the layout cannot be written out</source>
        <translation>no se puede escribir el diseño</translation>
    </message>
    <message>
        <source>Could not load %1: %2</source>
        <translation>No se pudo cargar %1: %2</translation>
    </message>
</context>
<context>
    <name>ConnectionErrors</name>
    <message>
        <source>Connection refused — check credentials or server address</source>
        <translation>Conexión rechazada: compruebe las credenciales o la dirección del servidor</translation>
    </message>
    <message>
        <source>Connection rejected — check credentials or server status</source>
        <translation>Conexión rechazada: compruebe las credenciales o el estado del servidor</translation>
    </message>
    <message>
        <source>Host not found: </source>
        <translation>No se encontró el host: </translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de espera de la conexión</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>Red inaccesible</translation>
    </message>
    <message>
        <source>SSL error — try toggling the SSL setting</source>
        <translation>Error de SSL: pruebe a cambiar el ajuste de SSL</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The recording has reached its memory limit of %1 MiB: further channels are shown live but not recorded</source>
        <translation>La grabación ha alcanzado su límite de memoria de %1 MiB: los demás canales se muestran en directo, pero no se graban</translation>
    </message>
    <message>
        <source>writing failed: %1</source>
        <translation>la escritura falló: %1</translation>
    </message>
    <message>
        <source>the recording holds no samples</source>
        <translation>la grabación no contiene muestras</translation>
    </message>
    <message>
        <source>the recording has more than %1 channels</source>
        <translation>la grabación tiene más de %1 canales</translation>
    </message>
    <message>
        <source>the recording needs more than the %1 MiB the data logger may hold</source>
        <translation>la grabación necesita más de los %1 MiB que puede guardar el registrador</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 times</source>
        <translation>el canal %1 contiene %2 valores para %3 instantes</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está incompleto</translation>
    </message>
    <message>
        <source>the file is not a recording</source>
        <translation>el archivo no es una grabación</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>the visible window holds no samples</source>
        <translation>la ventana visible no contiene muestras</translation>
    </message>
    <message>
        <source>recording went on and its oldest samples left the ring before they were saved</source>
        <translation>la grabación continuó y sus muestras más antiguas salieron del búfer antes de guardarse</translation>
    </message>
    <message>
        <source>Some times in the loaded recording disagree with the others: those samples are placed by the recording&apos;s usual spacing</source>
        <translation>Algunos tiempos de la grabación cargada no concuerdan con los demás: esas muestras se colocan según el espaciado habitual de la grabación</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock disagreed with when its data arrived: those samples are placed by their arrival time</source>
        <translation>El reloj del vehículo no concordaba con la llegada de sus datos: esas muestras se colocan según su hora de llegada</translation>
    </message>
    <message>
        <source>The loaded recording&apos;s clock stood still longer than its spacing explains: those samples are spread at the recording&apos;s usual spacing</source>
        <translation>El reloj de la grabación cargada estuvo parado más tiempo del que explica su espaciado: esas muestras se reparten según el espaciado habitual de la grabación</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock stood still while its data went on arriving: those samples are placed by their arrival time</source>
        <translation>El reloj del vehículo se detuvo mientras sus datos seguían llegando: esas muestras se colocan según su hora de llegada</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>Recording loaded from %1</source>
        <translation>Grabación cargada desde %1</translation>
    </message>
    <message>
        <source>Could not load the recording %1: %2</source>
        <translation>No se pudo cargar la grabación %1: %2</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>Grabación guardada en %1</translation>
    </message>
    <message>
        <source>Could not save the recording to %1: %2</source>
        <translation>No se pudo guardar la grabación en %1: %2</translation>
    </message>
    <message>
        <source>Could not load the recording %1: another recording is still loading</source>
        <translation>No se pudo cargar la grabación %1: todavía se está cargando otra grabación</translation>
    </message>
    <message>
        <source>Could not clear the recording: %1</source>
        <translation>No se pudo borrar la grabación: %1</translation>
    </message>
    <message>
        <source>a recording is still being saved</source>
        <translation>todavía se está guardando una grabación</translation>
    </message>
    <message>
        <source>a recording is still loading</source>
        <translation>todavía se está cargando una grabación</translation>
    </message>
</context>
<context>
    <name>ExitPresenter</name>
    <message>
        <source>The program did not close because the recording could not be saved</source>
        <translation>El programa no se cerró porque no se pudo guardar la grabación</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Larger than %1 bytes</source>
        <translation>Mayor que %1 bytes</translation>
    </message>
    <message>
        <source> The old file was kept as %1, beside the earlier copies; the oldest of them was removed to make room.</source>
        <translation> El archivo anterior se conservó como %1, junto a las copias anteriores; la más antigua se eliminó para dejar sitio.</translation>
    </message>
    <message>
        <source> The old file was kept as %1.</source>
        <translation> El archivo anterior se conservó como %1.</translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The log arrived incomplete: %1 of %2 bytes.</source>
        <translation>El registro llegó incompleto: %1 de %2 bytes.</translation>
    </message>
    <message>
        <source>The log may have arrived incomplete: the device sent it without its length and listed no size to check it against.</source>
        <translation>Es posible que el registro haya llegado incompleto: el dispositivo lo envió sin su longitud y no indicó ningún tamaño con el que comprobarlo.</translation>
    </message>
</context>
<context>
    <name>MessageFiles</name>
    <message>
        <source>The grids and pages could not be read (%1) and start afresh.</source>
        <translation>No se pudieron leer las cuadrículas y páginas (%1) y se empieza de cero.</translation>
    </message>
    <message>
        <source> The old file could not be kept: the next change replaces it.</source>
        <translation> No se pudo conservar el archivo anterior: el próximo cambio lo reemplazará.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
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
    <name>SettingsPresenter</name>
    <message>
        <source>Could not export the settings to %1: %2</source>
        <translation>No se pudo exportar la configuración a %1: %2</translation>
    </message>
    <message>
        <source>Settings exported to %1</source>
        <translation>Configuración exportada a %1</translation>
    </message>
    <message>
        <source>Could not import the settings from %1: %2</source>
        <translation>No se pudo importar la configuración desde %1: %2</translation>
    </message>
    <message>
        <source>Settings imported from %1</source>
        <translation>Configuración importada desde %1</translation>
    </message>
    <message>
        <source>; values of the wrong type left as they were: %1</source>
        <translation>; los valores de tipo incorrecto se dejaron como estaban: %1</translation>
    </message>
    <message>
        <source>it is not JSON (%1)</source>
        <translation>no es JSON (%1)</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>no contiene ningún objeto JSON</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>La tabla %1 tiene %2 × %3 celdas; solo se dibujan las primeras %4 × %5.</translation>
    </message>
</context>
<context>
    <name>TelemetryClient</name>
    <message>
        <source>Failed to parse telemetry data</source>
        <translation>No se pudieron interpretar los datos de telemetría</translation>
    </message>
    <message>
        <source>The server sent a message larger than the program takes (%1), so the connection was closed.</source>
        <translation>El servidor envió un mensaje mayor de lo que el programa admite (%1), por lo que se cerró la conexión.</translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <source>Connection failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Missing connection parameters</source>
        <translation>Faltan parámetros de conexión</translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <source>Missing host, username, or password</source>
        <translation>Falta el host, el nombre de usuario o la contraseña</translation>
    </message>
    <message>
        <source>Failed to create Opus encoder: %1</source>
        <translation>No se pudo crear el codificador Opus: %1</translation>
    </message>
    <message>
        <source>Failed to create Opus decoder: %1</source>
        <translation>No se pudo crear el decodificador Opus: %1</translation>
    </message>
    <message>
        <source>Failed to start audio capture</source>
        <translation>No se pudo iniciar la captura de audio</translation>
    </message>
    <message>
        <source>Failed to start audio playback</source>
        <translation>No se pudo iniciar la reproducción de audio</translation>
    </message>
    <message>
        <source>Connected to voice server</source>
        <translation>Conectado al servidor de voz</translation>
    </message>
    <message>
        <source>Disconnected from voice server</source>
        <translation>Desconectado del servidor de voz</translation>
    </message>
    <message>
        <source>Audio capture started</source>
        <translation>Captura de audio iniciada</translation>
    </message>
    <message>
        <source>Audio playback started</source>
        <translation>Reproducción de audio iniciada</translation>
    </message>
    <message>
        <source>Microphone unavailable: nothing you say is sent</source>
        <translation>Micrófono no disponible: no se envía nada de lo que dice</translation>
    </message>
    <message>
        <source>Speaker unavailable: you cannot hear the others</source>
        <translation>Altavoz no disponible: no puede oír a los demás</translation>
    </message>
    <message>
        <source>Microphone and speaker unavailable: you can neither speak nor listen</source>
        <translation>Micrófono y altavoz no disponibles: no puede hablar ni escuchar</translation>
    </message>
</context>
</TS>
