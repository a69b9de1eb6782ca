<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ChatOverlay</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Show whole line</source>
        <translation>Mostrar la línea completa</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.
Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>Use + o − para aumentar o disminuir el valor.
Mayús o Ctrl+Mayús para ajustes más finos</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
</context>
<context>
    <name>ConfigFileCommand</name>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
</context>
<context>
    <name>CredentialsView</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>Vehículos guardados</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Enter vehicle name…</source>
        <translation>Nombre del vehículo…</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enter password…</source>
        <translation>Contraseña…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Eliminar selección</translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message numerus="yes">
        <source>This grid lists %n gauge(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>Esta cuadrícula tiene %n indicador; solo se muestran los primeros %1.</numerusform>
            <numerusform>Esta cuadrícula tiene %n indicadores; solo se muestran los primeros %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <source>New Grid</source>
        <translation>Nueva cuadrícula</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Data Grid Setup</source>
        <translation>Configurar cuadrícula</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>Grupo sin nombre</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Cuadrículas</translation>
    </message>
    <message>
        <source>Unnamed Grid</source>
        <translation>Cuadrícula sin nombre</translation>
    </message>
    <message>
        <source>Add Grid</source>
        <translation>Añadir cuadrícula</translation>
    </message>
    <message>
        <source>Grid Name</source>
        <translation>Nombre de la cuadrícula</translation>
    </message>
    <message>
        <source>Delete Grid</source>
        <translation>Eliminar cuadrícula</translation>
    </message>
    <message>
        <source>Grid Layout</source>
        <translation>Diseño de cuadrícula</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importar grupo</translation>
    </message>
    <message>
        <source>Grid Group (*.gridgroup)</source>
        <translation>Grupo de cuadrículas (*.gridgroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Guardar grupo</translation>
    </message>
    <message>
        <source>Import Grid</source>
        <translation>Importar cuadrícula</translation>
    </message>
    <message>
        <source>Data Grid (*.datagrid)</source>
        <translation>Cuadrícula de datos (*.datagrid)</translation>
    </message>
    <message>
        <source>Save Grid</source>
        <translation>Guardar cuadrícula</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <source>Edit Grid Settings</source>
        <translation>Editar ajustes de la cuadrícula</translation>
    </message>
</context>
<context>
    <name>DefaultWindowDialog</name>
    <message>
        <source>Set Default Window (ms)</source>
        <translation>Definir ventana predeterminada (ms)</translation>
    </message>
    <message>
        <source>Window Duration (ms)</source>
        <translation>Duración de la ventana (ms)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DragDropItemList</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Paste Here</source>
        <translation>Pegar aquí</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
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
        <translation>Canales de datos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <source>New Page</source>
        <translation>Nueva página</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Live Data Setup</source>
        <translation>Configurar datos en vivo</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>Grupo sin nombre</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Unnamed Page</source>
        <translation>Página sin nombre</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Añadir página</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Nombre de la página</translation>
    </message>
    <message>
        <source>Plot Count</source>
        <translation>Número de gráficas</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importar grupo</translation>
    </message>
    <message>
        <source>Logging Group (*.logginggroup)</source>
        <translation>Grupo de registro (*.logginggroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Guardar grupo</translation>
    </message>
    <message>
        <source>Import Page</source>
        <translation>Importar página</translation>
    </message>
    <message>
        <source>Logging Page (*.loggingpage)</source>
        <translation>Página de registro (*.loggingpage)</translation>
    </message>
    <message>
        <source>Save Page</source>
        <translation>Guardar página</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>hace más de una hora</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Lista de eventos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>hace %n segundo</numerusform>
            <numerusform>hace %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoggingGroupView</name>
    <message numerus="yes">
        <source>This page lists %n plot(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>Esta página tiene %n gráfica; solo se muestran las primeras %1.</numerusform>
            <numerusform>Esta página tiene %n gráficas; solo se muestran las primeras %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Telemetry Disconnected</source>
        <translation>Telemetría desconectada</translation>
    </message>
    <message>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation>Telemetría [%1] %2 kbit/s</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Voice Connected [%1]</source>
        <translation>Voz conectada [%1]</translation>
    </message>
    <message>
        <source>Voice Disconnected</source>
        <translation>Voz desconectada</translation>
    </message>
    <message>
        <source>Chat Connected [%1]</source>
        <translation>Chat conectado [%1]</translation>
    </message>
    <message>
        <source>Chat Disconnected</source>
        <translation>Chat desconectado</translation>
    </message>
    <message>
        <source>Open Chat Console</source>
        <translation>Abrir consola de chat</translation>
    </message>
    <message>
        <source>Live Data</source>
        <translation>Datos en vivo</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone or Speaker</source>
        <translation>Voz [%1]: sin micrófono ni altavoz</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone</source>
        <translation>Voz [%1]: sin micrófono</translation>
    </message>
    <message>
        <source>Voice [%1]: No Speaker</source>
        <translation>Voz [%1]: sin altavoz</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect Voice</source>
        <translation>Conectar voz</translation>
    </message>
    <message>
        <source>Disconnect Voice</source>
        <translation>Desconectar voz</translation>
    </message>
    <message>
        <source>Connect Text Chat</source>
        <translation>Conectar chat de texto</translation>
    </message>
    <message>
        <source>Disconnect Text Chat</source>
        <translation>Desconectar chat de texto</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Configuración de conexión</translation>
    </message>
    <message>
        <source>Voice Settings</source>
        <translation>Configuración de voz</translation>
    </message>
    <message>
        <source>Text Chat Settings</source>
        <translation>Configuración del chat de texto</translation>
    </message>
    <message>
        <source>Manage Saved Vehicles</source>
        <translation>Gestionar vehículos guardados</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Resume Logging</source>
        <translation>Reanudar registro</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>Pausar registro</translation>
    </message>
    <message>
        <source>Set Default Window (ms): </source>
        <translation>Definir ventana predeterminada (ms): </translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>Borrar datos registrados</translation>
    </message>
    <message>
        <source>Save Log to File</source>
        <translation>Guardar registro en archivo</translation>
    </message>
    <message>
        <source>Save Visible Window to File</source>
        <translation>Guardar ventana visible en archivo</translation>
    </message>
    <message>
        <source>Load Log from File</source>
        <translation>Cargar registro desde archivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Show Chat Console</source>
        <translation>Mostrar consola de chat</translation>
    </message>
    <message>
        <source>Window Count</source>
        <translation>Número de ventanas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Gráficas</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Circuito</translation>
    </message>
    <message>
        <source>Track + Grid</source>
        <translation>Circuito + Cuadrícula</translation>
    </message>
    <message>
        <source>Plot + Grid</source>
        <translation>Gráfica + Cuadrícula</translation>
    </message>
    <message>
        <source>Plot + Plot</source>
        <translation>Gráfica + Gráfica</translation>
    </message>
    <message>
        <source>Set Track File</source>
        <translation>Definir archivo de circuito</translation>
    </message>
    <message>
        <source>Set GPX File</source>
        <translation>Definir archivo GPX</translation>
    </message>
    <message>
        <source>Connect Waypoints</source>
        <translation>Unir puntos de ruta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>Guardar registro en archivo</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>Archivo de registro de datos (*.dlf)</translation>
    </message>
    <message>
        <source>Save visible window to file</source>
        <translation>Guardar ventana visible en archivo</translation>
    </message>
    <message>
        <source>Load log from file</source>
        <translation>Cargar registro desde archivo</translation>
    </message>
    <message>
        <source>Choose a track map GeoJSON file</source>
        <translation>Elegir un archivo GeoJSON del mapa del circuito</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson)</source>
        <translation>Archivos GeoJSON (*.geojson)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose a GPX file</source>
        <translation>Elegir un archivo GPX</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>Archivos GPX (*.gpx)</translation>
    </message>
</context>
<context>
    <name>NumericalGaugeSettings</name>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
</context>
<context>
    <name>QuitDuringSaveDialog</name>
    <message>
        <source>%1 is still being saved. The program closes once it is written.
Quit now without it?</source>
        <translation>%1 todavía se está guardando. El programa se cerrará en cuanto esté escrito.
¿Salir ahora sin él?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Seguir esperando</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Salir sin guardar</translation>
    </message>
</context>
<context>
    <name>RecordingLoadProgress</name>
    <message>
        <source>Loading recording %1</source>
        <translation>Cargando la grabación %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Saving recording %1</source>
        <translation>Guardando la grabación %1</translation>
    </message>
    <message>
        <source>The program closes once the recording is written</source>
        <translation>El programa se cerrará en cuanto se haya escrito la grabación</translation>
    </message>
</context>
<context>
    <name>SavedVehicleBox</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>Vehículos</translation>
    </message>
</context>
<context>
    <name>ServerPresetBox</name>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connection Settings</source>
        <translation>Configuración de conexión</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>Usar SSL</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <source>Text Chat Settings</source>
        <translation>Configuración del chat de texto</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Configuración de conexión</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Usar SSL/TLS</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>TimePlotAxisOptions</name>
    <message>
        <source>Y Axis Min</source>
        <translation>Mín. eje Y</translation>
    </message>
    <message>
        <source>Y Axis Max</source>
        <translation>Máx. eje Y</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <source>Accel: %1%</source>
        <translation>Acel.: %1 %</translation>
    </message>
    <message>
        <source>Brake: %1 kPa</source>
        <translation>Freno: %1 kPa</translation>
    </message>
    <message>
        <source>Gear: %1</source>
        <translation>Marcha: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Speed: %1 kph</source>
        <translation>Velocidad: %1 km/h</translation>
    </message>
    <message>
        <source>Power: %1 kW</source>
        <translation>Potencia: %1 kW</translation>
    </message>
    <message>
        <source>Torque: %1 Nm</source>
        <translation>Par: %1 Nm</translation>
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
        <translation>Configuración de voz</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Configuración de conexión</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Usar SSL/TLS</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioridad:</translation>
    </message>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0 = máxima, 10 = mínima)</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Push-to-Talk (PTT)</source>
        <translation>Pulsar para hablar (PTT)</translation>
    </message>
    <message>
        <source>Enable Push-to-Talk</source>
        <translation>Activar pulsar para hablar</translation>
    </message>
    <message>
        <source>PTT Key:</source>
        <translation>Tecla PTT:</translation>
    </message>
    <message>
        <source>Press key...</source>
        <translation>Pulse una tecla...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rebind</source>
        <translation>Reasignar</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Configuración de audio</translation>
    </message>
    <message>
        <source>Enable Audio Playback</source>
        <translation>Activar reproducción de audio</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>Detección de actividad de voz</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>PTT Active</source>
        <translation>PTT activo</translation>
    </message>
    <message>
        <source>PTT Inactive</source>
        <translation>PTT inactivo</translation>
    </message>
    <message>
        <source>Voice Detected</source>
        <translation>Voz detectada</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Key(%1)</source>
        <translation>Tecla (%1)</translation>
    </message>
</context>
<context>
    <name>VxColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
</context>
<context>
    <name>VxConfirmButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Editar ajustes de la gráfica</translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetup</name>
    <message>
        <source>Channel </source>
        <translation>Canal </translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <source>Available Channels:</source>
        <translation>Canales disponibles:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Selected Channels:</source>
        <translation>Canales seleccionados:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>VxFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The name typed could not be read whole. Please type it again without “#” and “?”.</source>
        <translation>No se pudo leer completo el nombre escrito. Escríbalo de nuevo sin «#» ni «?».</translation>
    </message>
    <message>
        <source>Please type a name: a name of only blanks or dots cannot be saved.</source>
        <translation>Escriba un nombre: no se puede guardar un nombre formado solo por espacios o puntos.</translation>
    </message>
    <message>
        <source>The name is too long for the file system. Please shorten it.</source>
        <translation>El nombre es demasiado largo para el sistema de archivos. Acórtelo.</translation>
    </message>
</context>
<context>
    <name>VxFilterComboBox</name>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
</context>
<context>
    <name>VxFontIconButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Next Beta</source>
        <translation>Próxima beta</translation>
    </message>
    <message>
        <source>Known Issues</source>
        <translation>Problemas conocidos</translation>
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
        <translation>Registro de avisos</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>No hay advertencias ni errores</translation>
    </message>
</context>
<context>
    <name>wiring</name>
    <message>
        <source>Telemetry connected</source>
        <translation>Telemetría conectada</translation>
    </message>
    <message>
        <source>Telemetry disconnected</source>
        <translation>Telemetría desconectada</translation>
    </message>
    <message>
        <source>Telemetry error: </source>
        <translation>Error de telemetría: </translation>
    </message>
    <message>
        <source>Voice connected</source>
        <translation>Voz conectada</translation>
    </message>
    <message>
        <source>Voice disconnected</source>
        <translation>Voz desconectada</translation>
    </message>
    <message>
        <source>Voice error: </source>
        <translation>Error de voz: </translation>
    </message>
    <message>
        <source>Chat connected</source>
        <translation>Chat conectado</translation>
    </message>
    <message>
        <source>Chat disconnected</source>
        <translation>Chat desconectado</translation>
    </message>
    <message>
        <source>Chat login failed: </source>
        <translation>Error al iniciar sesión en el chat: </translation>
    </message>
    <message>
        <source>Older chat lines were removed: the chat keeps the newest %1</source>
        <translation>Se eliminaron líneas antiguas del chat: el chat conserva las %1 más recientes</translation>
    </message>
    <message>
        <source>Voice connected without a microphone or sound output</source>
        <translation>Voz conectada sin micrófono ni salida de sonido</translation>
    </message>
    <message>
        <source>Voice connected without a microphone</source>
        <translation>Voz conectada sin micrófono</translation>
    </message>
    <message>
        <source>Voice connected without sound output</source>
        <translation>Voz conectada sin salida de sonido</translation>
    </message>
    <message>
        <source>A chat line from %1 was too long and was not shown</source>
        <translation>Una línea del chat de %1 era demasiado larga y no se mostró</translation>
    </message>
</context>
</TS>
