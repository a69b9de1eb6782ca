<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
        <translation>Mostrar a linha inteira</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.
Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>Use + ou − para aumentar ou diminuir o valor.
Shift ou Ctrl+Shift para ajustes mais finos</translation>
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
        <translation>%1 salvo</translation>
    </message>
</context>
<context>
    <name>CredentialsView</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>Veículos salvos</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nome do veículo</translation>
    </message>
    <message>
        <source>Enter vehicle name…</source>
        <translation>Nome do veículo…</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Enter password…</source>
        <translation>Senha…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Excluir seleção</translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message numerus="yes">
        <source>This grid lists %n gauge(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>Esta grade tem %n indicador; apenas os primeiros %1 são exibidos.</numerusform>
            <numerusform>Esta grade tem %n indicadores; apenas os primeiros %1 são exibidos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <source>New Grid</source>
        <translation>Nova grade</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>Data Grid Setup</source>
        <translation>Configurar grade de dados</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>Grupo sem nome</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Grades</translation>
    </message>
    <message>
        <source>Unnamed Grid</source>
        <translation>Grade sem nome</translation>
    </message>
    <message>
        <source>Add Grid</source>
        <translation>Adicionar grade</translation>
    </message>
    <message>
        <source>Grid Name</source>
        <translation>Nome da grade</translation>
    </message>
    <message>
        <source>Delete Grid</source>
        <translation>Excluir grade</translation>
    </message>
    <message>
        <source>Grid Layout</source>
        <translation>Layout da grade</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importar grupo</translation>
    </message>
    <message>
        <source>Grid Group (*.gridgroup)</source>
        <translation>Grupo de grades (*.gridgroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Salvar grupo</translation>
    </message>
    <message>
        <source>Import Grid</source>
        <translation>Importar grade</translation>
    </message>
    <message>
        <source>Data Grid (*.datagrid)</source>
        <translation>Grade de dados (*.datagrid)</translation>
    </message>
    <message>
        <source>Save Grid</source>
        <translation>Salvar grade</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <source>Edit Grid Settings</source>
        <translation>Editar configurações da grade</translation>
    </message>
</context>
<context>
    <name>DefaultWindowDialog</name>
    <message>
        <source>Set Default Window (ms)</source>
        <translation>Definir janela padrão (ms)</translation>
    </message>
    <message>
        <source>Window Duration (ms)</source>
        <translation>Duração da janela (ms)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Paste Here</source>
        <translation>Colar aqui</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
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
        <translation>Canais de dados</translation>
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
        <translation>Nova página</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>Live Data Setup</source>
        <translation>Configurar dados ao vivo</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>Grupo sem nome</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Unnamed Page</source>
        <translation>Página sem nome</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Adicionar página</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Nome da página</translation>
    </message>
    <message>
        <source>Plot Count</source>
        <translation>Número de gráficos</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Excluir página</translation>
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
        <translation>Salvar grupo</translation>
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
        <translation>Salvar página</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>agora mesmo</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>há mais de uma hora</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Lista de eventos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>há %n segundo</numerusform>
            <numerusform>há %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoggingGroupView</name>
    <message numerus="yes">
        <source>This page lists %n plot(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>Esta página tem %n gráfico; apenas os primeiros %1 são exibidos.</numerusform>
            <numerusform>Esta página tem %n gráficos; apenas os primeiros %1 são exibidos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Telemetry Disconnected</source>
        <translation>Telemetria desconectada</translation>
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
        <translation>Abrir console de chat</translation>
    </message>
    <message>
        <source>Live Data</source>
        <translation>Dados ao vivo</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone or Speaker</source>
        <translation>Voz [%1]: sem microfone nem alto-falante</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone</source>
        <translation>Voz [%1]: sem microfone</translation>
    </message>
    <message>
        <source>Voice [%1]: No Speaker</source>
        <translation>Voz [%1]: sem alto-falante</translation>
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
        <translation>Arquivo</translation>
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
        <translation>Configurações de conexão</translation>
    </message>
    <message>
        <source>Voice Settings</source>
        <translation>Configurações de voz</translation>
    </message>
    <message>
        <source>Text Chat Settings</source>
        <translation>Configurações do chat de texto</translation>
    </message>
    <message>
        <source>Manage Saved Vehicles</source>
        <translation>Gerenciar veículos salvos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Resume Logging</source>
        <translation>Retomar registro</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>Pausar registro</translation>
    </message>
    <message>
        <source>Set Default Window (ms): </source>
        <translation>Definir janela padrão (ms): </translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>Limpar dados registrados</translation>
    </message>
    <message>
        <source>Save Log to File</source>
        <translation>Salvar registro em arquivo</translation>
    </message>
    <message>
        <source>Save Visible Window to File</source>
        <translation>Salvar janela visível em arquivo</translation>
    </message>
    <message>
        <source>Load Log from File</source>
        <translation>Carregar registro de arquivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Show Chat Console</source>
        <translation>Mostrar console de chat</translation>
    </message>
    <message>
        <source>Window Count</source>
        <translation>Número de janelas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Track + Grid</source>
        <translation>Pista + Grade</translation>
    </message>
    <message>
        <source>Plot + Grid</source>
        <translation>Gráfico + Grade</translation>
    </message>
    <message>
        <source>Plot + Plot</source>
        <translation>Gráfico + Gráfico</translation>
    </message>
    <message>
        <source>Set Track File</source>
        <translation>Definir arquivo da pista</translation>
    </message>
    <message>
        <source>Set GPX File</source>
        <translation>Definir arquivo GPX</translation>
    </message>
    <message>
        <source>Connect Waypoints</source>
        <translation>Ligar pontos de passagem</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de versão</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>Salvar registro em arquivo</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>Arquivo de registro de dados (*.dlf)</translation>
    </message>
    <message>
        <source>Save visible window to file</source>
        <translation>Salvar janela visível em arquivo</translation>
    </message>
    <message>
        <source>Load log from file</source>
        <translation>Carregar registro de arquivo</translation>
    </message>
    <message>
        <source>Choose a track map GeoJSON file</source>
        <translation>Escolher um arquivo GeoJSON do mapa da pista</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson)</source>
        <translation>Arquivos GeoJSON (*.geojson)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Choose a GPX file</source>
        <translation>Escolher um arquivo GPX</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>Arquivos GPX (*.gpx)</translation>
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
        <translation>%1 ainda está a ser salvo. O programa fecha assim que estiver escrito.
Sair agora sem ele?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Continuar a aguardar</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Sair sem salvar</translation>
    </message>
</context>
<context>
    <name>RecordingLoadProgress</name>
    <message>
        <source>Loading recording %1</source>
        <translation>A carregar a gravação %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Saving recording %1</source>
        <translation>A salvar a gravação %1</translation>
    </message>
    <message>
        <source>The program closes once the recording is written</source>
        <translation>O programa fecha assim que a gravação estiver escrita</translation>
    </message>
</context>
<context>
    <name>SavedVehicleBox</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>Veículos</translation>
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
        <translation>Austrália</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>América do Norte</translation>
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
        <translation>Configurações de conexão</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nome do veículo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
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
        <translation>Configurações do chat de texto</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Configurações de conexão</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome de exibição</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nome do veículo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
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
        <translation>Mín. eixo Y</translation>
    </message>
    <message>
        <source>Y Axis Max</source>
        <translation>Máx. eixo Y</translation>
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
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <source>Accel: %1%</source>
        <translation>Acel.: %1%</translation>
    </message>
    <message>
        <source>Brake: %1 kPa</source>
        <translation>Freio: %1 kPa</translation>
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
        <translation>Velocidade: %1 km/h</translation>
    </message>
    <message>
        <source>Power: %1 kW</source>
        <translation>Potência: %1 kW</translation>
    </message>
    <message>
        <source>Torque: %1 Nm</source>
        <translation>Torque: %1 Nm</translation>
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
        <translation>Configurações de voz</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Configurações de conexão</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nome do veículo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Usar SSL/TLS</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioridade:</translation>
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
        <translation>Pressionar para falar (PTT)</translation>
    </message>
    <message>
        <source>Enable Push-to-Talk</source>
        <translation>Ativar pressionar para falar</translation>
    </message>
    <message>
        <source>PTT Key:</source>
        <translation>Tecla PTT:</translation>
    </message>
    <message>
        <source>Press key...</source>
        <translation>Pressione uma tecla...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rebind</source>
        <translation>Reatribuir</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Configurações de áudio</translation>
    </message>
    <message>
        <source>Enable Audio Playback</source>
        <translation>Ativar reprodução de áudio</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>Detecção de atividade de voz</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>PTT Active</source>
        <translation>PTT ativo</translation>
    </message>
    <message>
        <source>PTT Inactive</source>
        <translation>PTT inativo</translation>
    </message>
    <message>
        <source>Voice Detected</source>
        <translation>Voz detectada</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silêncio</translation>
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
        <translation>Seletor de cores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
</context>
<context>
    <name>VxConfirmButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>VxConfirmPopup</name>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Editar configurações do gráfico</translation>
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
        <translation>Canais disponíveis:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Selected Channels:</source>
        <translation>Canais selecionados:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
</context>
<context>
    <name>VxFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>A pasta “%1” não existe.</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1” já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name typed could not be read whole. Please type it again without “#” and “?”.</source>
        <translation>Não foi possível ler o nome digitado por inteiro. Digite-o novamente sem “#” e “?”.</translation>
    </message>
    <message>
        <source>Please type a name: a name of only blanks or dots cannot be saved.</source>
        <translation>Digite um nome: um nome só de espaços ou pontos não pode ser salvo.</translation>
    </message>
    <message>
        <source>The name is too long for the file system. Please shorten it.</source>
        <translation>O nome é longo demais para o sistema de arquivos. Encurte-o.</translation>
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
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>VxReleaseNotesView</name>
    <message>
        <source>Release Notes</source>
        <translation>Notas de versão</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Next Beta</source>
        <translation>Próxima beta</translation>
    </message>
    <message>
        <source>Known Issues</source>
        <translation>Problemas conhecidos</translation>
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
        <translation>Registro de notificações</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>Nenhum aviso ou erro registrado</translation>
    </message>
</context>
<context>
    <name>wiring</name>
    <message>
        <source>Telemetry connected</source>
        <translation>Telemetria conectada</translation>
    </message>
    <message>
        <source>Telemetry disconnected</source>
        <translation>Telemetria desconectada</translation>
    </message>
    <message>
        <source>Telemetry error: </source>
        <translation>Erro de telemetria: </translation>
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
        <translation>Erro de voz: </translation>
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
        <translation>Falha no login do chat: </translation>
    </message>
    <message>
        <source>Older chat lines were removed: the chat keeps the newest %1</source>
        <translation>As linhas mais antigas do chat foram removidas: o chat mantém as %1 mais recentes</translation>
    </message>
    <message>
        <source>Voice connected without a microphone or sound output</source>
        <translation>Voz conectada sem microfone nem saída de som</translation>
    </message>
    <message>
        <source>Voice connected without a microphone</source>
        <translation>Voz conectada sem microfone</translation>
    </message>
    <message>
        <source>Voice connected without sound output</source>
        <translation>Voz conectada sem saída de som</translation>
    </message>
    <message>
        <source>A chat line from %1 was too long and was not shown</source>
        <translation>Uma linha do chat de %1 era longa demais e não foi exibida</translation>
    </message>
</context>
</TS>
