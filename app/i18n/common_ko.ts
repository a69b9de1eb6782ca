<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>장치에서 충돌 보고서를 내려받는 중</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>내려받기 실패</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>충돌 보고서를 서버로 올리는 중</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>올리기 실패</translation>
    </message>
</context>
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>채널을 불러올 수 없습니다. 장치에 쓰고 다시 읽은 다음 저장해 보십시오.</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>없습니다</translation>
    </message>
    <message>
        <source>the program&apos;s own copy cannot be read</source>
        <translation>프로그램 자체 사본을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The channel catalogue could not be used (%1) and was replaced by the program&apos;s own.</source>
        <translation>채널 카탈로그를 사용할 수 없어(%1) 프로그램 자체 카탈로그로 교체했습니다.</translation>
    </message>
    <message>
        <source>The file is not a channel database: %1.</source>
        <translation>이 파일은 채널 데이터베이스가 아닙니다: %1.</translation>
    </message>
    <message>
        <source>Unable to check the channel database: %1.</source>
        <translation>채널 데이터베이스를 확인할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>The file is not a channel preferences database: %1.</source>
        <translation>이 파일은 채널 환경설정 데이터베이스가 아닙니다: %1.</translation>
    </message>
    <message>
        <source>Unable to check the channel preferences: %1.</source>
        <translation>채널 환경설정을 확인할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>Unable to save %1: %2</source>
        <translation>%1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Unable to read the channel preferences from %1.</source>
        <translation>%1에서 채널 환경설정을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>the preferences cannot be read</source>
        <translation>환경설정을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to write the channel preferences to %1: %2</source>
        <translation>채널 환경설정을 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>파일을 열 수 없습니다(%1)</translation>
    </message>
    <message>
        <source>its tables cannot be created</source>
        <translation>테이블을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>폴더 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>%1 옆에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>SQLite 데이터베이스가 아닙니다</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>파일이 손상되었습니다(%1)</translation>
    </message>
    <message>
        <source>its channels cannot be read (%1)</source>
        <translation>채널을 읽을 수 없습니다(%1)</translation>
    </message>
    <message>
        <source>table %1 has no column %2</source>
        <translation>테이블 %1에 %2 열이 없습니다</translation>
    </message>
    <message>
        <source>it holds none of the channel preference tables</source>
        <translation>채널 환경설정 테이블이 하나도 없습니다</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>알 수 없음 - %1 %2</translation>
    </message>
    <message>
        <source>NO CHANNEL</source>
        <translation>채널 없음</translation>
    </message>
    <message>
        <source>The channel preferences could not be used (%1) and start afresh.</source>
        <translation>채널 환경설정을 사용할 수 없어(%1) 새로 시작합니다.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>Set application locale, e.g. --locale en, --locale en_AU, --locale ja, etc.</source>
        <translation>응용 프로그램 로캘을 지정합니다(예: --locale en, --locale en_AU, --locale ja).</translation>
    </message>
    <message>
        <source>locale</source>
        <translation>로캘</translation>
    </message>
    <message>
        <source>Show this help information.</source>
        <translation>이 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Show application version information.</source>
        <translation>응용 프로그램 버전 정보를 표시합니다.</translation>
    </message>
    <message>
        <source>Vardix application suite</source>
        <translation>Vardix 응용 프로그램 모음</translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>the file is missing or cannot be read</source>
        <translation>파일이 없거나 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the file is damaged or is not a layout file</source>
        <translation>파일이 손상되었거나 레이아웃 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the file holds another kind of layout</source>
        <translation>파일에 다른 종류의 레이아웃이 들어 있습니다</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <translation>이 컴퓨터의 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>there is nothing at %1</source>
        <translation>%1에 아무것도 없습니다</translation>
    </message>
    <message>
        <source>the layout cannot be written out</source>
        <translation>레이아웃을 기록할 수 없습니다</translation>
    </message>
    <message>
        <source>Could not load %1: %2</source>
        <translation>%1을(를) 불러올 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ConnectionErrors</name>
    <message>
        <source>Connection refused — check credentials or server address</source>
        <translation>연결이 거부되었습니다 — 자격 증명 또는 서버 주소를 확인하십시오</translation>
    </message>
    <message>
        <source>Connection rejected — check credentials or server status</source>
        <translation>연결이 거절되었습니다 — 자격 증명 또는 서버 상태를 확인하십시오</translation>
    </message>
    <message>
        <source>Host not found: </source>
        <translation>호스트를 찾을 수 없습니다: </translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>네트워크에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>SSL error — try toggling the SSL setting</source>
        <translation>SSL 오류 — SSL 설정을 전환해 보십시오</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The recording has reached its memory limit of %1 MiB: further channels are shown live but not recorded</source>
        <translation>기록이 메모리 한도 %1 MiB에 도달했습니다. 추가 채널은 실시간으로 표시되지만 기록되지 않습니다</translation>
    </message>
    <message>
        <source>writing failed: %1</source>
        <translation>쓰기에 실패했습니다: %1</translation>
    </message>
    <message>
        <source>the recording holds no samples</source>
        <translation>기록에 샘플이 없습니다</translation>
    </message>
    <message>
        <source>the recording has more than %1 channels</source>
        <translation>기록의 채널이 %1개를 넘습니다</translation>
    </message>
    <message>
        <source>the recording needs more than the %1 MiB the data logger may hold</source>
        <translation>기록에 로거가 보관할 수 있는 %1 MiB보다 많은 메모리가 필요합니다</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 times</source>
        <translation>채널 %1의 값은 %2개이지만 시각은 %3개입니다</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>파일이 중간에 잘려 있습니다</translation>
    </message>
    <message>
        <source>the file is not a recording</source>
        <translation>이 파일은 기록이 아닙니다</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>파일이 손상되었습니다</translation>
    </message>
    <message>
        <source>the visible window holds no samples</source>
        <translation>보이는 구간에 샘플이 없습니다</translation>
    </message>
    <message>
        <source>recording went on and its oldest samples left the ring before they were saved</source>
        <translation>기록이 계속되어 가장 오래된 샘플이 저장되기 전에 버퍼에서 사라졌습니다</translation>
    </message>
    <message>
        <source>Some times in the loaded recording disagree with the others: those samples are placed by the recording&apos;s usual spacing</source>
        <translation>불러온 기록의 일부 시각이 다른 시각과 맞지 않습니다: 해당 샘플은 기록의 평소 간격으로 배치됩니다</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock disagreed with when its data arrived: those samples are placed by their arrival time</source>
        <translation>차량의 시계가 데이터 도착 시각과 맞지 않았습니다: 해당 샘플은 도착 시각으로 배치됩니다</translation>
    </message>
    <message>
        <source>The loaded recording&apos;s clock stood still longer than its spacing explains: those samples are spread at the recording&apos;s usual spacing</source>
        <translation>불러온 기록의 시계가 간격으로 설명되는 것보다 오래 멈춰 있었습니다: 해당 샘플은 기록의 평소 간격으로 펼쳐 배치됩니다</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock stood still while its data went on arriving: those samples are placed by their arrival time</source>
        <translation>차량의 시계가 멈춘 동안에도 데이터가 계속 도착했습니다: 해당 샘플은 도착 시각에 따라 배치됩니다</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>Recording loaded from %1</source>
        <translation>%1에서 기록을 불러왔습니다</translation>
    </message>
    <message>
        <source>Could not load the recording %1: %2</source>
        <translation>기록 %1을(를) 불러올 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>기록을 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Could not save the recording to %1: %2</source>
        <translation>기록을 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Could not load the recording %1: another recording is still loading</source>
        <translation>기록 %1을(를) 불러올 수 없습니다: 다른 기록을 아직 불러오는 중입니다</translation>
    </message>
    <message>
        <source>Could not clear the recording: %1</source>
        <translation>기록을 지울 수 없습니다: %1</translation>
    </message>
    <message>
        <source>a recording is still being saved</source>
        <translation>기록을 아직 저장하는 중입니다</translation>
    </message>
    <message>
        <source>a recording is still loading</source>
        <translation>기록을 아직 불러오는 중입니다</translation>
    </message>
</context>
<context>
    <name>ExitPresenter</name>
    <message>
        <source>The program did not close because the recording could not be saved</source>
        <translation>기록을 저장할 수 없어 프로그램이 종료되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Larger than %1 bytes</source>
        <translation>%1바이트보다 큽니다</translation>
    </message>
    <message>
        <source> The old file was kept as %1, beside the earlier copies; the oldest of them was removed to make room.</source>
        <translation> 이전 파일은 이전 사본들과 같은 위치에 %1(으)로 보관했습니다. 공간을 만들기 위해 가장 오래된 사본을 삭제했습니다.</translation>
    </message>
    <message>
        <source> The old file was kept as %1.</source>
        <translation> 이전 파일은 %1(으)로 보관했습니다.</translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The log arrived incomplete: %1 of %2 bytes.</source>
        <translation>로그가 불완전하게 도착했습니다: %2바이트 중 %1바이트.</translation>
    </message>
    <message>
        <source>The log may have arrived incomplete: the device sent it without its length and listed no size to check it against.</source>
        <translation>로그가 불완전하게 도착했을 수 있습니다: 장치가 길이 없이 보냈고 확인할 수 있는 크기도 목록에 제공하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>MessageFiles</name>
    <message>
        <source>The grids and pages could not be read (%1) and start afresh.</source>
        <translation>그리드와 페이지를 읽을 수 없어(%1) 새로 시작합니다.</translation>
    </message>
    <message>
        <source> The old file could not be kept: the next change replaces it.</source>
        <translation> 이전 파일을 보관할 수 없었습니다. 다음 변경 시 대체됩니다.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>파일이 손상되었습니다</translation>
    </message>
</context>
<context>
    <name>PlotConfig</name>
    <message>
        <source>The plot configuration was not loaded: it lists %1 z series, more than the %2 a plot can hold.</source>
        <translation>그래프 구성을 불러오지 않았습니다. Z 계열이 %1개로, 그래프에 담을 수 있는 %2개보다 많습니다.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>The release notes are larger than %1 MiB</source>
        <translation>릴리스 노트가 %1MiB보다 큽니다</translation>
    </message>
    <message>
        <source>The release notes service sent no readable release history</source>
        <translation>릴리스 노트 서비스가 읽을 수 있는 릴리스 기록을 보내지 않았습니다</translation>
    </message>
</context>
<context>
    <name>SettingsPresenter</name>
    <message>
        <source>Could not export the settings to %1: %2</source>
        <translation>설정을 %1(으)로 내보낼 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Settings exported to %1</source>
        <translation>설정을 %1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <source>Could not import the settings from %1: %2</source>
        <translation>%1에서 설정을 가져올 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Settings imported from %1</source>
        <translation>%1에서 설정을 가져왔습니다</translation>
    </message>
    <message>
        <source>; values of the wrong type left as they were: %1</source>
        <translation>; 형식이 잘못된 값은 그대로 두었습니다: %1</translation>
    </message>
    <message>
        <source>it is not JSON (%1)</source>
        <translation>JSON이 아닙니다 (%1)</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>JSON 개체가 없습니다</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>테이블 %1에는 셀이 %2 × %3개 있습니다. 처음 %4 × %5개만 그려집니다.</translation>
    </message>
</context>
<context>
    <name>TelemetryClient</name>
    <message>
        <source>Failed to parse telemetry data</source>
        <translation>텔레메트리 데이터를 해석할 수 없습니다</translation>
    </message>
    <message>
        <source>The server sent a message larger than the program takes (%1), so the connection was closed.</source>
        <translation>서버가 프로그램이 받을 수 있는 크기(%1)보다 큰 메시지를 보내 연결을 닫았습니다.</translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <source>Connection failed</source>
        <translation>연결하지 못했습니다</translation>
    </message>
    <message>
        <source>Missing connection parameters</source>
        <translation>연결 매개 변수가 없습니다</translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <source>Missing host, username, or password</source>
        <translation>호스트, 사용자 이름 또는 암호가 없습니다</translation>
    </message>
    <message>
        <source>Failed to create Opus encoder: %1</source>
        <translation>Opus 인코더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Failed to create Opus decoder: %1</source>
        <translation>Opus 디코더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Failed to start audio capture</source>
        <translation>오디오 캡처를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to start audio playback</source>
        <translation>오디오 재생을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Connected to voice server</source>
        <translation>음성 서버에 연결됨</translation>
    </message>
    <message>
        <source>Audio capture started</source>
        <translation>오디오 캡처 시작됨</translation>
    </message>
    <message>
        <source>Disconnected from voice server</source>
        <translation>음성 서버 연결 끊김</translation>
    </message>
    <message>
        <source>Audio playback started</source>
        <translation>오디오 재생 시작됨</translation>
    </message>
    <message>
        <source>Microphone unavailable: nothing you say is sent</source>
        <translation>마이크를 사용할 수 없음: 말하는 내용이 전송되지 않습니다</translation>
    </message>
    <message>
        <source>Speaker unavailable: you cannot hear the others</source>
        <translation>스피커를 사용할 수 없음: 다른 사람의 말을 들을 수 없습니다</translation>
    </message>
    <message>
        <source>Microphone and speaker unavailable: you can neither speak nor listen</source>
        <translation>마이크와 스피커를 사용할 수 없음: 말할 수도 들을 수도 없습니다</translation>
    </message>
</context>
</TS>
