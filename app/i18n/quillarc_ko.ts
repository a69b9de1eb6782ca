<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ChatOverlay</name>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>Show whole line</source>
        <translation>줄 전체 보기</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.
Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>더하기/빼기 키로 값을 늘리거나 줄입니다.
Shift 또는 Ctrl+Shift로 더 세밀하게 조정합니다</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
</context>
<context>
    <name>ConfigFileCommand</name>
    <message>
        <source>Saved %1</source>
        <translation>%1 저장됨</translation>
    </message>
</context>
<context>
    <name>CredentialsView</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>저장된 차량</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>차량 이름</translation>
    </message>
    <message>
        <source>Enter vehicle name…</source>
        <translation>차량 이름 입력…</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Enter password…</source>
        <translation>비밀번호 입력…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>선택 항목 삭제</translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message numerus="yes">
        <source>This grid lists %n gauge(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>이 그리드에는 게이지가 %n개 있습니다. 처음 %1개만 표시됩니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <source>New Grid</source>
        <translation>새 그리드</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Data Grid Setup</source>
        <translation>데이터 그리드 설정</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>이름 없는 그룹</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>그리드</translation>
    </message>
    <message>
        <source>Unnamed Grid</source>
        <translation>이름 없는 그리드</translation>
    </message>
    <message>
        <source>Add Grid</source>
        <translation>그리드 추가</translation>
    </message>
    <message>
        <source>Grid Name</source>
        <translation>그리드 이름</translation>
    </message>
    <message>
        <source>Delete Grid</source>
        <translation>그리드 삭제</translation>
    </message>
    <message>
        <source>Grid Layout</source>
        <translation>그리드 배치</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>그룹 가져오기</translation>
    </message>
    <message>
        <source>Grid Group (*.gridgroup)</source>
        <translation>그리드 그룹 (*.gridgroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>그룹 저장</translation>
    </message>
    <message>
        <source>Import Grid</source>
        <translation>그리드 가져오기</translation>
    </message>
    <message>
        <source>Data Grid (*.datagrid)</source>
        <translation>데이터 그리드 (*.datagrid)</translation>
    </message>
    <message>
        <source>Save Grid</source>
        <translation>그리드 저장</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <source>Edit Grid Settings</source>
        <translation>그리드 설정 편집</translation>
    </message>
</context>
<context>
    <name>DefaultWindowDialog</name>
    <message>
        <source>Set Default Window (ms)</source>
        <translation>기본 표시 구간 설정 (ms)</translation>
    </message>
    <message>
        <source>Window Duration (ms)</source>
        <translation>표시 구간 길이 (ms)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DragDropItemList</name>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Paste Here</source>
        <translation>여기에 붙여넣기</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>데이터 채널</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <source>New Page</source>
        <translation>새 페이지</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Live Data Setup</source>
        <translation>실시간 데이터 설정</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>이름 없는 그룹</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Unnamed Page</source>
        <translation>이름 없는 페이지</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>페이지 추가</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>페이지 이름</translation>
    </message>
    <message>
        <source>Plot Count</source>
        <translation>그래프 수</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>페이지 삭제</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>그룹 가져오기</translation>
    </message>
    <message>
        <source>Logging Group (*.logginggroup)</source>
        <translation>기록 그룹 (*.logginggroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>그룹 저장</translation>
    </message>
    <message>
        <source>Import Page</source>
        <translation>페이지 가져오기</translation>
    </message>
    <message>
        <source>Logging Page (*.loggingpage)</source>
        <translation>기록 페이지 (*.loggingpage)</translation>
    </message>
    <message>
        <source>Save Page</source>
        <translation>페이지 저장</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>1시간 이상 전</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>이벤트 목록</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n초 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoggingGroupView</name>
    <message numerus="yes">
        <source>This page lists %n plot(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>이 페이지에는 그래프가 %n개 있습니다. 처음 %1개만 표시됩니다.</numerusform>
        </translation>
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
        <translation> - </translation>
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
        <translation>실시간 데이터</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone or Speaker</source>
        <translation>음성 [%1]: 마이크와 스피커 없음</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone</source>
        <translation>음성 [%1]: 마이크 없음</translation>
    </message>
    <message>
        <source>Voice [%1]: No Speaker</source>
        <translation>음성 [%1]: 스피커 없음</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>베타</translation>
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
        <translation>채널</translation>
    </message>
</context>
<context>
    <name>QuitDuringSaveDialog</name>
    <message>
        <source>%1 is still being saved. The program closes once it is written.
Quit now without it?</source>
        <translation>%1을(를) 아직 저장하는 중입니다. 기록이 끝나면 프로그램이 종료됩니다.
저장하지 않고 지금 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>계속 기다리기</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>저장하지 않고 종료</translation>
    </message>
</context>
<context>
    <name>RecordingLoadProgress</name>
    <message>
        <source>Loading recording %1</source>
        <translation>기록 %1 불러오는 중</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Saving recording %1</source>
        <translation>기록 %1 저장 중</translation>
    </message>
    <message>
        <source>The program closes once the recording is written</source>
        <translation>기록 쓰기가 끝나면 프로그램이 종료됩니다</translation>
    </message>
</context>
<context>
    <name>SavedVehicleBox</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>저장된 차량</translation>
    </message>
</context>
<context>
    <name>ServerPresetBox</name>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>오스트레일리아</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>북미</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>유럽</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>차량 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>SSL 사용</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <source>Text Chat Settings</source>
        <translation>텍스트 채팅 설정</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>차량 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS 사용</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>TimePlotAxisOptions</name>
    <message>
        <source>Y Axis Min</source>
        <translation>Y축 최소</translation>
    </message>
    <message>
        <source>Y Axis Max</source>
        <translation>Y축 최대</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>자동 배율</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>채널 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>채널 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>채널 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>채널 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>채널 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>채널 8</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <source>Accel: %1%</source>
        <translation>가속: %1%</translation>
    </message>
    <message>
        <source>Brake: %1 kPa</source>
        <translation>브레이크: %1 kPa</translation>
    </message>
    <message>
        <source>Gear: %1</source>
        <translation>기어: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Speed: %1 kph</source>
        <translation>속도: %1 km/h</translation>
    </message>
    <message>
        <source>Power: %1 kW</source>
        <translation>출력: %1 kW</translation>
    </message>
    <message>
        <source>Torque: %1 Nm</source>
        <translation>토크: %1 N·m</translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation>%1 G</translation>
    </message>
</context>
<context>
    <name>VoiceSettingsView</name>
    <message>
        <source>Voice Settings</source>
        <translation>음성 설정</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>차량 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS 사용</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>우선순위:</translation>
    </message>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0 = 최고, 10 = 최저)</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Push-to-Talk (PTT)</source>
        <translation>눌러서 말하기(PTT)</translation>
    </message>
    <message>
        <source>Enable Push-to-Talk</source>
        <translation>눌러서 말하기 사용</translation>
    </message>
    <message>
        <source>PTT Key:</source>
        <translation>PTT 키:</translation>
    </message>
    <message>
        <source>Press key...</source>
        <translation>키를 누르세요...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Rebind</source>
        <translation>다시 지정</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Enable Audio Playback</source>
        <translation>오디오 재생 사용</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>음성 감지</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>PTT Active</source>
        <translation>PTT 켜짐</translation>
    </message>
    <message>
        <source>PTT Inactive</source>
        <translation>PTT 꺼짐</translation>
    </message>
    <message>
        <source>Voice Detected</source>
        <translation>음성 감지됨</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>무음</translation>
    </message>
    <message>
        <source>Key(%1)</source>
        <translation>키(%1)</translation>
    </message>
</context>
<context>
    <name>VxColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>색 선택기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>기록 지우기</translation>
    </message>
</context>
<context>
    <name>VxConfirmButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>VxConfirmPopup</name>
    <message>
        <source>Are you sure?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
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
        <translation>그래프 설정 편집</translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetup</name>
    <message>
        <source>Channel </source>
        <translation>채널 </translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <source>Available Channels:</source>
        <translation>사용 가능한 채널:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Selected Channels:</source>
        <translation>선택한 채널:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
</context>
<context>
    <name>VxFileDialog</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>“%1” 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1”이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The name typed could not be read whole. Please type it again without “#” and “?”.</source>
        <translation>입력한 이름을 모두 읽을 수 없습니다. “#”와 “?” 없이 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>Please type a name: a name of only blanks or dots cannot be saved.</source>
        <translation>이름을 입력하십시오. 공백이나 점으로만 된 이름으로는 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The name is too long for the file system. Please shorten it.</source>
        <translation>이름이 파일 시스템에 비해 너무 깁니다. 줄여 주십시오.</translation>
    </message>
</context>
<context>
    <name>VxFilterComboBox</name>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
</context>
<context>
    <name>VxFontIconButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>VxReleaseNotesView</name>
    <message>
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>Next Beta</source>
        <translation>다음 베타</translation>
    </message>
    <message>
        <source>Known Issues</source>
        <translation>알려진 문제</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>베타</translation>
    </message>
</context>
<context>
    <name>VxToastOverlay</name>
    <message>
        <source>Notification log</source>
        <translation>알림 기록</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>기록된 경고나 오류가 없습니다</translation>
    </message>
</context>
<context>
    <name>wiring</name>
    <message>
        <source>Telemetry connected</source>
        <translation>텔레메트리 연결됨</translation>
    </message>
    <message>
        <source>Telemetry disconnected</source>
        <translation>텔레메트리 연결 끊김</translation>
    </message>
    <message>
        <source>Telemetry error: </source>
        <translation>텔레메트리 오류: </translation>
    </message>
    <message>
        <source>Voice connected</source>
        <translation>음성 연결됨</translation>
    </message>
    <message>
        <source>Voice disconnected</source>
        <translation>음성 연결 끊김</translation>
    </message>
    <message>
        <source>Voice error: </source>
        <translation>음성 오류: </translation>
    </message>
    <message>
        <source>Chat connected</source>
        <translation>채팅 연결됨</translation>
    </message>
    <message>
        <source>Chat disconnected</source>
        <translation>채팅 연결 끊김</translation>
    </message>
    <message>
        <source>Chat login failed: </source>
        <translation>채팅 로그인 실패: </translation>
    </message>
    <message>
        <source>Older chat lines were removed: the chat keeps the newest %1</source>
        <translation>오래된 채팅 줄을 삭제했습니다: 채팅에는 최신 %1줄이 남습니다</translation>
    </message>
    <message>
        <source>Voice connected without a microphone or sound output</source>
        <translation>마이크와 소리 출력 없이 음성이 연결되었습니다</translation>
    </message>
    <message>
        <source>Voice connected without a microphone</source>
        <translation>마이크 없이 음성이 연결되었습니다</translation>
    </message>
    <message>
        <source>Voice connected without sound output</source>
        <translation>소리 출력 없이 음성이 연결되었습니다</translation>
    </message>
    <message>
        <source>A chat line from %1 was too long and was not shown</source>
        <translation>%1님의 채팅 줄이 너무 길어 표시하지 않았습니다</translation>
    </message>
</context>
</TS>
