<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>ChatOverlay</name>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Show whole line</source>
        <translation>显示整行</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.
Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>按加号或减号键增大或减小数值。
按 Shift 或 Ctrl+Shift 进行更精细的调整</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>ConfigFileCommand</name>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
</context>
<context>
    <name>CredentialsView</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>已保存的车辆</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>车辆名称</translation>
    </message>
    <message>
        <source>Enter vehicle name…</source>
        <translation>输入车辆名称…</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Enter password…</source>
        <translation>输入密码…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>删除所选项</translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message numerus="yes">
        <source>This grid lists %n gauge(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>此网格包含 %n 个仪表，仅显示前 %1 个。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <source>New Grid</source>
        <translation>新网格</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新组</translation>
    </message>
    <message>
        <source>Data Grid Setup</source>
        <translation>数据网格设置</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>未命名组</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>组名称</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Unnamed Grid</source>
        <translation>未命名网格</translation>
    </message>
    <message>
        <source>Add Grid</source>
        <translation>添加网格</translation>
    </message>
    <message>
        <source>Grid Name</source>
        <translation>网格名称</translation>
    </message>
    <message>
        <source>Delete Grid</source>
        <translation>删除网格</translation>
    </message>
    <message>
        <source>Grid Layout</source>
        <translation>网格布局</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>导入组</translation>
    </message>
    <message>
        <source>Grid Group (*.gridgroup)</source>
        <translation>网格组 (*.gridgroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>保存组</translation>
    </message>
    <message>
        <source>Import Grid</source>
        <translation>导入网格</translation>
    </message>
    <message>
        <source>Data Grid (*.datagrid)</source>
        <translation>数据网格 (*.datagrid)</translation>
    </message>
    <message>
        <source>Save Grid</source>
        <translation>保存网格</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <source>Edit Grid Settings</source>
        <translation>编辑网格设置</translation>
    </message>
</context>
<context>
    <name>DefaultWindowDialog</name>
    <message>
        <source>Set Default Window (ms)</source>
        <translation>设置默认时间窗口 (ms)</translation>
    </message>
    <message>
        <source>Window Duration (ms)</source>
        <translation>窗口时长 (ms)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DragDropItemList</name>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Paste Here</source>
        <translation>粘贴到此处</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>过滤器</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>数据通道</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <source>New Page</source>
        <translation>新页面</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新组</translation>
    </message>
    <message>
        <source>Live Data Setup</source>
        <translation>实时数据设置</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>未命名组</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>组名称</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Unnamed Page</source>
        <translation>未命名页面</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>添加页面</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>页面名称</translation>
    </message>
    <message>
        <source>Plot Count</source>
        <translation>图表数量</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>导入组</translation>
    </message>
    <message>
        <source>Logging Group (*.logginggroup)</source>
        <translation>记录组 (*.logginggroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>保存组</translation>
    </message>
    <message>
        <source>Import Page</source>
        <translation>导入页面</translation>
    </message>
    <message>
        <source>Logging Page (*.loggingpage)</source>
        <translation>记录页面 (*.loggingpage)</translation>
    </message>
    <message>
        <source>Save Page</source>
        <translation>保存页面</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>一小时以前</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>事件列表</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n分钟前</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoggingGroupView</name>
    <message numerus="yes">
        <source>This page lists %n plot(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>此页面包含 %n 个图表，仅显示前 %1 个。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Telemetry Disconnected</source>
        <translation>遥测已断开</translation>
    </message>
    <message>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation>遥测 [%1] %2 kbit/s</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Voice Connected [%1]</source>
        <translation>语音已连接 [%1]</translation>
    </message>
    <message>
        <source>Voice Disconnected</source>
        <translation>语音已断开</translation>
    </message>
    <message>
        <source>Chat Connected [%1]</source>
        <translation>聊天已连接 [%1]</translation>
    </message>
    <message>
        <source>Chat Disconnected</source>
        <translation>聊天已断开</translation>
    </message>
    <message>
        <source>Open Chat Console</source>
        <translation>打开聊天控制台</translation>
    </message>
    <message>
        <source>Live Data</source>
        <translation>实时数据</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone or Speaker</source>
        <translation>语音 [%1]：无麦克风和扬声器</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone</source>
        <translation>语音 [%1]：无麦克风</translation>
    </message>
    <message>
        <source>Voice [%1]: No Speaker</source>
        <translation>语音 [%1]：无扬声器</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>测试版</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connect Voice</source>
        <translation>连接语音</translation>
    </message>
    <message>
        <source>Disconnect Voice</source>
        <translation>断开语音</translation>
    </message>
    <message>
        <source>Connect Text Chat</source>
        <translation>连接文字聊天</translation>
    </message>
    <message>
        <source>Disconnect Text Chat</source>
        <translation>断开文字聊天</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Voice Settings</source>
        <translation>语音设置</translation>
    </message>
    <message>
        <source>Text Chat Settings</source>
        <translation>文字聊天设置</translation>
    </message>
    <message>
        <source>Manage Saved Vehicles</source>
        <translation>管理已保存的车辆</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>记录器</translation>
    </message>
    <message>
        <source>Resume Logging</source>
        <translation>继续记录</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>暂停记录</translation>
    </message>
    <message>
        <source>Set Default Window (ms): </source>
        <translation>设置默认时间窗口 (ms): </translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>清除已记录数据</translation>
    </message>
    <message>
        <source>Save Log to File</source>
        <translation>将记录保存到文件</translation>
    </message>
    <message>
        <source>Save Visible Window to File</source>
        <translation>将可见窗口保存到文件</translation>
    </message>
    <message>
        <source>Load Log from File</source>
        <translation>从文件加载记录</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Show Chat Console</source>
        <translation>显示聊天控制台</translation>
    </message>
    <message>
        <source>Window Count</source>
        <translation>窗口数量</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>赛道</translation>
    </message>
    <message>
        <source>Track + Grid</source>
        <translation>赛道 + 网格</translation>
    </message>
    <message>
        <source>Plot + Grid</source>
        <translation>图表 + 网格</translation>
    </message>
    <message>
        <source>Plot + Plot</source>
        <translation>图表 + 图表</translation>
    </message>
    <message>
        <source>Set Track File</source>
        <translation>设置赛道文件</translation>
    </message>
    <message>
        <source>Set GPX File</source>
        <translation>设置 GPX 文件</translation>
    </message>
    <message>
        <source>Connect Waypoints</source>
        <translation>连接航点</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>将记录保存到文件</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>数据记录文件 (*.dlf)</translation>
    </message>
    <message>
        <source>Save visible window to file</source>
        <translation>将可见窗口保存到文件</translation>
    </message>
    <message>
        <source>Load log from file</source>
        <translation>从文件加载记录</translation>
    </message>
    <message>
        <source>Choose a track map GeoJSON file</source>
        <translation>选择赛道地图 GeoJSON 文件</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson)</source>
        <translation>GeoJSON 文件 (*.geojson)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Choose a GPX file</source>
        <translation>选择 GPX 文件</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>GPX 文件 (*.gpx)</translation>
    </message>
</context>
<context>
    <name>NumericalGaugeSettings</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>QuitDuringSaveDialog</name>
    <message>
        <source>%1 is still being saved. The program closes once it is written.
Quit now without it?</source>
        <translation>%1 仍在保存中。写入完成后程序将关闭。
现在不保存就退出吗？</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>继续等待</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>不保存并退出</translation>
    </message>
</context>
<context>
    <name>RecordingLoadProgress</name>
    <message>
        <source>Loading recording %1</source>
        <translation>正在加载记录 %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Saving recording %1</source>
        <translation>正在保存记录 %1</translation>
    </message>
    <message>
        <source>The program closes once the recording is written</source>
        <translation>记录写入完成后程序将关闭</translation>
    </message>
</context>
<context>
    <name>SavedVehicleBox</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>已保存车辆</translation>
    </message>
</context>
<context>
    <name>ServerPresetBox</name>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>澳大利亚</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connection Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>车辆名称</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>使用 SSL</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <source>Text Chat Settings</source>
        <translation>文字聊天设置</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>车辆名称</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>使用 SSL/TLS</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>TimePlotAxisOptions</name>
    <message>
        <source>Y Axis Min</source>
        <translation>Y 轴最小值</translation>
    </message>
    <message>
        <source>Y Axis Max</source>
        <translation>Y 轴最大值</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>通道 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>通道 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>通道 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>通道 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>通道 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>通道 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>通道 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>通道 8</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <source>Accel: %1%</source>
        <translation>油门: %1%</translation>
    </message>
    <message>
        <source>Brake: %1 kPa</source>
        <translation>刹车: %1 kPa</translation>
    </message>
    <message>
        <source>Gear: %1</source>
        <translation>挡位: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Speed: %1 kph</source>
        <translation>速度: %1 km/h</translation>
    </message>
    <message>
        <source>Power: %1 kW</source>
        <translation>功率: %1 kW</translation>
    </message>
    <message>
        <source>Torque: %1 Nm</source>
        <translation>扭矩: %1 N·m</translation>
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
        <translation>语音设置</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>车辆名称</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>使用 SSL/TLS</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>优先级：</translation>
    </message>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>（0 = 最高，10 = 最低）</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Push-to-Talk (PTT)</source>
        <translation>按键通话 (PTT)</translation>
    </message>
    <message>
        <source>Enable Push-to-Talk</source>
        <translation>启用按键通话</translation>
    </message>
    <message>
        <source>PTT Key:</source>
        <translation>PTT 键：</translation>
    </message>
    <message>
        <source>Press key...</source>
        <translation>请按键...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Rebind</source>
        <translation>重新绑定</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>音频设置</translation>
    </message>
    <message>
        <source>Enable Audio Playback</source>
        <translation>启用音频播放</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>语音活动检测</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>PTT Active</source>
        <translation>PTT 已激活</translation>
    </message>
    <message>
        <source>PTT Inactive</source>
        <translation>PTT 未激活</translation>
    </message>
    <message>
        <source>Voice Detected</source>
        <translation>检测到语音</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Key(%1)</source>
        <translation>按键(%1)</translation>
    </message>
</context>
<context>
    <name>VxColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>颜色选择器</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
</context>
<context>
    <name>VxConfirmButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>VxConfirmPopup</name>
    <message>
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlot</name>
    <message>
        <source>ms/div</source>
        <translation>ms/格</translation>
    </message>
    <message>
        <source>Edit Plot Settings</source>
        <translation>编辑图表设置</translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetup</name>
    <message>
        <source>Channel </source>
        <translation>通道 </translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <source>Available Channels:</source>
        <translation>可用通道：</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Selected Channels:</source>
        <translation>已选通道：</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
</context>
<context>
    <name>VxFileDialog</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1”已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The name typed could not be read whole. Please type it again without “#” and “?”.</source>
        <translation>无法完整读取输入的名称。请重新输入，不要使用“#”和“?”。</translation>
    </message>
    <message>
        <source>Please type a name: a name of only blanks or dots cannot be saved.</source>
        <translation>请输入名称：仅由空格或点组成的名称无法保存。</translation>
    </message>
    <message>
        <source>The name is too long for the file system. Please shorten it.</source>
        <translation>名称对文件系统来说太长。请缩短名称。</translation>
    </message>
</context>
<context>
    <name>VxFilterComboBox</name>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
</context>
<context>
    <name>VxFontIconButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>VxReleaseNotesView</name>
    <message>
        <source>Release Notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>Next Beta</source>
        <translation>下一个测试版</translation>
    </message>
    <message>
        <source>Known Issues</source>
        <translation>已知问题</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>测试版</translation>
    </message>
</context>
<context>
    <name>VxToastOverlay</name>
    <message>
        <source>Notification log</source>
        <translation>通知日志</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>没有警告或错误记录</translation>
    </message>
</context>
<context>
    <name>wiring</name>
    <message>
        <source>Telemetry connected</source>
        <translation>遥测已连接</translation>
    </message>
    <message>
        <source>Telemetry disconnected</source>
        <translation>遥测已断开</translation>
    </message>
    <message>
        <source>Telemetry error: </source>
        <translation>遥测错误：</translation>
    </message>
    <message>
        <source>Voice connected</source>
        <translation>语音已连接</translation>
    </message>
    <message>
        <source>Voice disconnected</source>
        <translation>语音已断开</translation>
    </message>
    <message>
        <source>Voice error: </source>
        <translation>语音错误：</translation>
    </message>
    <message>
        <source>Chat connected</source>
        <translation>聊天已连接</translation>
    </message>
    <message>
        <source>Chat disconnected</source>
        <translation>聊天已断开</translation>
    </message>
    <message>
        <source>Chat login failed: </source>
        <translation>聊天登录失败：</translation>
    </message>
    <message>
        <source>Older chat lines were removed: the chat keeps the newest %1</source>
        <translation>已删除较早的聊天内容：聊天仅保留最新的 %1 行</translation>
    </message>
    <message>
        <source>Voice connected without a microphone or sound output</source>
        <translation>语音已连接，但没有麦克风和声音输出</translation>
    </message>
    <message>
        <source>Voice connected without a microphone</source>
        <translation>语音已连接，但没有麦克风</translation>
    </message>
    <message>
        <source>Voice connected without sound output</source>
        <translation>语音已连接，但没有声音输出</translation>
    </message>
    <message>
        <source>A chat line from %1 was too long and was not shown</source>
        <translation>来自 %1 的聊天内容过长，未显示</translation>
    </message>
</context>
</TS>
