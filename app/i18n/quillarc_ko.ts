<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ChatOverlay</name>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.
Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CredentialsView</name>
    <message>
        <source>Saved Vehicles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter vehicle name…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <source>New Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Grid Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <source>Edit Grid Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultWindowDialog</name>
    <message>
        <source>Set Default Window (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Duration (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <source>New Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Data Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Telemetry Disconnected</source>
        <translation>텔레메트리 연결 끊김</translation>
    </message>
    <message>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation>텔레메트리 [%1] %2 kbit/s</translation>
    </message>
    <message>
        <source> - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Connected [%1]</source>
        <translation>음성 연결됨 [%1]</translation>
    </message>
    <message>
        <source>Voice Disconnected</source>
        <translation>음성 연결 끊김</translation>
    </message>
    <message>
        <source>Chat Connected [%1]</source>
        <translation>채팅 연결됨 [%1]</translation>
    </message>
    <message>
        <source>Chat Disconnected</source>
        <translation>채팅 연결 끊김</translation>
    </message>
    <message>
        <source>Open Chat Console</source>
        <translation>채팅 콘솔 열기</translation>
    </message>
    <message>
        <source>Live Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Connect Voice</source>
        <translation>음성 연결</translation>
    </message>
    <message>
        <source>Disconnect Voice</source>
        <translation>음성 연결 해제</translation>
    </message>
    <message>
        <source>Connect Text Chat</source>
        <translation>텍스트 채팅 연결</translation>
    </message>
    <message>
        <source>Disconnect Text Chat</source>
        <translation>텍스트 채팅 연결 해제</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <source>Voice Settings</source>
        <translation>음성 설정</translation>
    </message>
    <message>
        <source>Text Chat Settings</source>
        <translation>텍스트 채팅 설정</translation>
    </message>
    <message>
        <source>Manage Saved Vehicles</source>
        <translation>저장된 차량 관리</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>로거</translation>
    </message>
    <message>
        <source>Resume Logging</source>
        <translation>기록 재개</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>기록 일시 중지</translation>
    </message>
    <message>
        <source>Set Default Window (ms): </source>
        <translation>기본 표시 구간 설정 (ms): </translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>기록된 데이터 지우기</translation>
    </message>
    <message>
        <source>Save Log to File</source>
        <translation>로그를 파일로 저장</translation>
    </message>
    <message>
        <source>Save Visible Window to File</source>
        <translation>보이는 구간을 파일로 저장</translation>
    </message>
    <message>
        <source>Load Log from File</source>
        <translation>파일에서 로그 불러오기</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Show Chat Console</source>
        <translation>채팅 콘솔 표시</translation>
    </message>
    <message>
        <source>Window Count</source>
        <translation>창 개수</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>그리드</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>그래프</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>트랙</translation>
    </message>
    <message>
        <source>Track + Grid</source>
        <translation>트랙 + 그리드</translation>
    </message>
    <message>
        <source>Plot + Grid</source>
        <translation>그래프 + 그리드</translation>
    </message>
    <message>
        <source>Plot + Plot</source>
        <translation>그래프 + 그래프</translation>
    </message>
    <message>
        <source>Set Track File</source>
        <translation>트랙 파일 설정</translation>
    </message>
    <message>
        <source>Set GPX File</source>
        <translation>GPX 파일 설정</translation>
    </message>
    <message>
        <source>Connect Waypoints</source>
        <translation>경유지 연결</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>로그를 파일로 저장</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>데이터 로그 파일 (*.dlf)</translation>
    </message>
    <message>
        <source>Save visible window to file</source>
        <translation>보이는 구간을 파일로 저장</translation>
    </message>
    <message>
        <source>Load log from file</source>
        <translation>파일에서 로그 불러오기</translation>
    </message>
    <message>
        <source>Choose a track map GeoJSON file</source>
        <translation>트랙 지도 GeoJSON 파일 선택</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson)</source>
        <translation>GeoJSON 파일 (*.geojson)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Choose a GPX file</source>
        <translation>GPX 파일 선택</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>GPX 파일 (*.gpx)</translation>
    </message>
</context>
<context>
    <name>NumericalGaugeSettings</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedVehicleBox</name>
    <message>
        <source>Saved Vehicles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerPresetBox</name>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished">연결 설정</translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished">연결 해제</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished">연결</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <source>Text Chat Settings</source>
        <translation type="unfinished">텍스트 채팅 설정</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished">연결 설정</translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished">연결 해제</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished">연결</translation>
    </message>
</context>
<context>
    <name>TimePlotAxisOptions</name>
    <message>
        <source>Y Axis Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Axis Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoiceSettingsView</name>
    <message>
        <source>Voice Settings</source>
        <translation type="unfinished">음성 설정</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished">연결 설정</translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished">연결 해제</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished">연결</translation>
    </message>
    <message>
        <source>Push-to-Talk (PTT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Push-to-Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTT Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Audio Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTT Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTT Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlot</name>
    <message>
        <source>ms/div</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Plot Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetup</name>
    <message>
        <source>Channel </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <source>Available Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Channels:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
