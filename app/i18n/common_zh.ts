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
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>无法加载通道。请尝试写入设备、读回，然后保存。</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>the program&apos;s own copy cannot be read</source>
        <translation>无法读取程序自带的副本</translation>
    </message>
    <message>
        <source>The channel catalogue could not be used (%1) and was replaced by the program&apos;s own.</source>
        <translation>无法使用通道目录（%1），已替换为程序自带的目录。</translation>
    </message>
    <message>
        <source>The file is not a channel database: %1.</source>
        <translation>该文件不是通道数据库：%1。</translation>
    </message>
    <message>
        <source>Unable to check the channel database: %1.</source>
        <translation>无法检查通道数据库：%1。</translation>
    </message>
    <message>
        <source>The file is not a channel preferences database: %1.</source>
        <translation>该文件不是通道首选项数据库：%1。</translation>
    </message>
    <message>
        <source>Unable to check the channel preferences: %1.</source>
        <translation>无法检查通道首选项：%1。</translation>
    </message>
    <message>
        <source>Unable to save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>Unable to read the channel preferences from %1.</source>
        <translation>无法从 %1 读取通道首选项。</translation>
    </message>
    <message>
        <source>the preferences cannot be read</source>
        <translation>无法读取首选项</translation>
    </message>
    <message>
        <source>Unable to write the channel preferences to %1: %2</source>
        <translation>无法将通道首选项写入 %1：%2</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>无法打开文件（%1）</translation>
    </message>
    <message>
        <source>its tables cannot be created</source>
        <translation>无法创建其中的表</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>无法在 %1 旁边写入：%2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>文件不是 SQLite 数据库</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>文件已损坏（%1）</translation>
    </message>
    <message>
        <source>its channels cannot be read (%1)</source>
        <translation>无法读取其中的通道（%1）</translation>
    </message>
    <message>
        <source>table %1 has no column %2</source>
        <translation>表 %1 中没有列 %2</translation>
    </message>
    <message>
        <source>it holds none of the channel preference tables</source>
        <translation>文件中没有任何通道首选项表</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>未知 - %1 %2</translation>
    </message>
    <message>
        <source>NO CHANNEL</source>
        <translation>无通道</translation>
    </message>
    <message>
        <source>The channel preferences could not be used (%1) and start afresh.</source>
        <translation>无法使用通道首选项（%1），将重新开始。</translation>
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
    <name>ConfigurationPresenter</name>
    <message>
        <source>the file is missing or cannot be read</source>
        <translation>文件不存在或无法读取</translation>
    </message>
    <message>
        <source>the file is damaged or is not a layout file</source>
        <translation>文件已损坏或不是布局文件</translation>
    </message>
    <message>
        <source>the file holds another kind of layout</source>
        <translation>文件包含另一种布局</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <translation>不是此计算机上的文件</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>there is nothing at %1</source>
        <translation>%1 处没有内容</translation>
    </message>
    <message>
        <source>the layout cannot be written out</source>
        <translation>无法写出布局</translation>
    </message>
    <message>
        <source>Could not load %1: %2</source>
        <translation>无法加载 %1：%2</translation>
    </message>
</context>
<context>
    <name>ConnectionErrors</name>
    <message>
        <source>Connection refused — check credentials or server address</source>
        <translation>连接被拒绝 — 请检查凭据或服务器地址</translation>
    </message>
    <message>
        <source>Connection rejected — check credentials or server status</source>
        <translation>连接被拒 — 请检查凭据或服务器状态</translation>
    </message>
    <message>
        <source>Host not found: </source>
        <translation>找不到主机：</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>网络不可达</translation>
    </message>
    <message>
        <source>SSL error — try toggling the SSL setting</source>
        <translation>SSL 错误 — 请尝试切换 SSL 设置</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The recording has reached its memory limit of %1 MiB: further channels are shown live but not recorded</source>
        <translation>记录已达到 %1 MiB 的内存上限：其他通道仅实时显示，不再记录</translation>
    </message>
    <message>
        <source>writing failed: %1</source>
        <translation>写入失败：%1</translation>
    </message>
    <message>
        <source>the recording holds no samples</source>
        <translation>记录中没有采样</translation>
    </message>
    <message>
        <source>the recording has more than %1 channels</source>
        <translation>记录的通道超过 %1 个</translation>
    </message>
    <message>
        <source>the recording needs more than the %1 MiB the data logger may hold</source>
        <translation>记录所需的内存超过记录器可容纳的 %1 MiB</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 times</source>
        <translation>通道 %1 有 %2 个值，但时间点有 %3 个</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>文件不完整</translation>
    </message>
    <message>
        <source>the file is not a recording</source>
        <translation>该文件不是记录</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>the visible window holds no samples</source>
        <translation>可见窗口中没有采样</translation>
    </message>
    <message>
        <source>recording went on and its oldest samples left the ring before they were saved</source>
        <translation>记录仍在继续，最早的采样在保存前已离开缓冲区</translation>
    </message>
    <message>
        <source>Some times in the loaded recording disagree with the others: those samples are placed by the recording&apos;s usual spacing</source>
        <translation>已加载记录中的部分时间与其他时间不符：这些样本按记录的通常间隔排列</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock disagreed with when its data arrived: those samples are placed by their arrival time</source>
        <translation>车辆时钟与其数据到达的时间不符：这些样本按到达时间排列</translation>
    </message>
    <message>
        <source>The loaded recording&apos;s clock stood still longer than its spacing explains: those samples are spread at the recording&apos;s usual spacing</source>
        <translation>已加载记录的时钟停止的时间超出了其间隔所能解释的范围：这些样本按记录的通常间隔分布</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock stood still while its data went on arriving: those samples are placed by their arrival time</source>
        <translation>车辆的时钟停住了，而其数据仍在陆续到达：这些样本按到达时间放置</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>Recording loaded from %1</source>
        <translation>已从 %1 加载记录</translation>
    </message>
    <message>
        <source>Could not load the recording %1: %2</source>
        <translation>无法加载记录 %1：%2</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>记录已保存到 %1</translation>
    </message>
    <message>
        <source>Could not save the recording to %1: %2</source>
        <translation>无法将记录保存到 %1：%2</translation>
    </message>
    <message>
        <source>Could not load the recording %1: another recording is still loading</source>
        <translation>无法加载记录 %1：另一个记录仍在加载中</translation>
    </message>
    <message>
        <source>Could not clear the recording: %1</source>
        <translation>无法清除记录：%1</translation>
    </message>
    <message>
        <source>a recording is still being saved</source>
        <translation>仍在保存记录</translation>
    </message>
    <message>
        <source>a recording is still loading</source>
        <translation>仍在加载记录</translation>
    </message>
</context>
<context>
    <name>ExitPresenter</name>
    <message>
        <source>The program did not close because the recording could not be saved</source>
        <translation>由于无法保存记录，程序没有关闭</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>Larger than %1 bytes</source>
        <translation>大于 %1 字节</translation>
    </message>
    <message>
        <source> The old file was kept as %1, beside the earlier copies; the oldest of them was removed to make room.</source>
        <translation>旧文件已保留为 %1，与之前的副本放在一起；为腾出空间，已删除其中最旧的副本。</translation>
    </message>
    <message>
        <source> The old file was kept as %1.</source>
        <translation>旧文件已保留为 %1。</translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The log arrived incomplete: %1 of %2 bytes.</source>
        <translation>日志未完整到达：已收到 %1 字节，共 %2 字节。</translation>
    </message>
    <message>
        <source>The log may have arrived incomplete: the device sent it without its length and listed no size to check it against.</source>
        <translation>日志可能未完整到达：设备发送时未附带长度，列表中也没有可供核对的大小。</translation>
    </message>
</context>
<context>
    <name>MessageFiles</name>
    <message>
        <source>The grids and pages could not be read (%1) and start afresh.</source>
        <translation>无法读取网格和页面（%1），将重新开始。</translation>
    </message>
    <message>
        <source> The old file could not be kept: the next change replaces it.</source>
        <translation>无法保留旧文件：下一次更改将替换它。</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>文件已损坏</translation>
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
    <name>SettingsPresenter</name>
    <message>
        <source>Could not export the settings to %1: %2</source>
        <translation>无法将设置导出到 %1：%2</translation>
    </message>
    <message>
        <source>Settings exported to %1</source>
        <translation>设置已导出到 %1</translation>
    </message>
    <message>
        <source>Could not import the settings from %1: %2</source>
        <translation>无法从 %1 导入设置：%2</translation>
    </message>
    <message>
        <source>Settings imported from %1</source>
        <translation>已从 %1 导入设置</translation>
    </message>
    <message>
        <source>; values of the wrong type left as they were: %1</source>
        <translation>；类型错误的值保持不变：%1</translation>
    </message>
    <message>
        <source>it is not JSON (%1)</source>
        <translation>不是 JSON（%1）</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>不包含 JSON 对象</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>表格 %1 有 %2 × %3 个单元格，仅绘制前 %4 × %5 个。</translation>
    </message>
</context>
<context>
    <name>TelemetryClient</name>
    <message>
        <source>Failed to parse telemetry data</source>
        <translation>无法解析遥测数据</translation>
    </message>
    <message>
        <source>The server sent a message larger than the program takes (%1), so the connection was closed.</source>
        <translation>服务器发送的消息超过了程序可接受的大小（%1），因此连接已关闭。</translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Missing connection parameters</source>
        <translation>缺少连接参数</translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <source>Missing host, username, or password</source>
        <translation>缺少主机、用户名或密码</translation>
    </message>
    <message>
        <source>Failed to create Opus encoder: %1</source>
        <translation>无法创建 Opus 编码器：%1</translation>
    </message>
    <message>
        <source>Failed to create Opus decoder: %1</source>
        <translation>无法创建 Opus 解码器：%1</translation>
    </message>
    <message>
        <source>Failed to start audio capture</source>
        <translation>无法启动音频采集</translation>
    </message>
    <message>
        <source>Failed to start audio playback</source>
        <translation>无法启动音频播放</translation>
    </message>
    <message>
        <source>Connected to voice server</source>
        <translation>已连接到语音服务器</translation>
    </message>
    <message>
        <source>Audio capture started</source>
        <translation>音频采集已启动</translation>
    </message>
    <message>
        <source>Audio playback started</source>
        <translation>音频播放已启动</translation>
    </message>
    <message>
        <source>Disconnected from voice server</source>
        <translation>已与语音服务器断开连接</translation>
    </message>
    <message>
        <source>Microphone unavailable: nothing you say is sent</source>
        <translation>麦克风不可用：您说的话不会被发送</translation>
    </message>
    <message>
        <source>Speaker unavailable: you cannot hear the others</source>
        <translation>扬声器不可用：您听不到其他人</translation>
    </message>
    <message>
        <source>Microphone and speaker unavailable: you can neither speak nor listen</source>
        <translation>麦克风和扬声器均不可用：您既不能说话也不能收听</translation>
    </message>
</context>
</TS>
