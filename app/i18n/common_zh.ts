<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>正在从设备下载崩溃报告</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>正在将崩溃报告上传到服务器</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>上传失败</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>Set application locale, e.g. --locale en, --locale en_AU, --locale ja, etc.</source>
        <translation>设置应用程序区域，例如 --locale en、--locale en_AU、--locale ja 等。</translation>
    </message>
    <message>
        <source>locale</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Show this help information.</source>
        <translation>显示此帮助信息。</translation>
    </message>
    <message>
        <source>Show application version information.</source>
        <translation>显示应用程序版本信息。</translation>
    </message>
    <message>
        <source>Vardix application suite</source>
        <translation>Vardix 应用程序套件</translation>
    </message>
</context>
<context>
    <name>PlotConfig</name>
    <message>
        <source>The plot configuration was not loaded: it lists %1 z series, more than the %2 a plot can hold.</source>
        <translation>未加载图表配置：其中有 %1 个 Z 序列，超过图表可容纳的 %2 个。</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>The release notes are larger than %1 MiB</source>
        <translation>发行说明超过 %1 MiB</translation>
    </message>
    <message>
        <source>The release notes service sent no readable release history</source>
        <translation>发行说明服务未发送可读的版本历史</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>表格 %1 有 %2 × %3 个单元格，仅绘制前 %4 × %5 个。</translation>
    </message>
</context>
</TS>
