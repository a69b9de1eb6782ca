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
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>테이블 %1에는 셀이 %2 × %3개 있습니다. 처음 %4 × %5개만 그려집니다.</translation>
    </message>
</context>
</TS>
