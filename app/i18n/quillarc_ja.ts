<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ChatOverlay</name>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Show whole line</source>
        <translation>行全体を表示</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.
Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>プラス／マイナスキーで値を増減します。
Shift または Ctrl+Shift で細かく調整します</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
</context>
<context>
    <name>ConfigFileCommand</name>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
</context>
<context>
    <name>CredentialsView</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>保存済み車両</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>車両名</translation>
    </message>
    <message>
        <source>Enter vehicle name…</source>
        <translation>車両名を入力…</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Enter password…</source>
        <translation>パスワードを入力…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>選択項目を削除</translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message numerus="yes">
        <source>This grid lists %n gauge(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>このグリッドには %n 個のゲージがあります。表示されるのは最初の %1 個だけです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <source>New Grid</source>
        <translation>新しいグリッド</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新しいグループ</translation>
    </message>
    <message>
        <source>Data Grid Setup</source>
        <translation>データグリッドの設定</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>名前のないグループ</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>グループを追加</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>グループを削除</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Unnamed Grid</source>
        <translation>名前のないグリッド</translation>
    </message>
    <message>
        <source>Add Grid</source>
        <translation>グリッドを追加</translation>
    </message>
    <message>
        <source>Grid Name</source>
        <translation>グリッド名</translation>
    </message>
    <message>
        <source>Delete Grid</source>
        <translation>グリッドを削除</translation>
    </message>
    <message>
        <source>Grid Layout</source>
        <translation>グリッドのレイアウト</translation>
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
        <translation>グループをインポート</translation>
    </message>
    <message>
        <source>Grid Group (*.gridgroup)</source>
        <translation>グリッドグループ (*.gridgroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>グループを保存</translation>
    </message>
    <message>
        <source>Import Grid</source>
        <translation>グリッドをインポート</translation>
    </message>
    <message>
        <source>Data Grid (*.datagrid)</source>
        <translation>データグリッド (*.datagrid)</translation>
    </message>
    <message>
        <source>Save Grid</source>
        <translation>グリッドを保存</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <source>Edit Grid Settings</source>
        <translation>グリッド設定を編集</translation>
    </message>
</context>
<context>
    <name>DefaultWindowDialog</name>
    <message>
        <source>Set Default Window (ms)</source>
        <translation>既定の表示幅を設定 (ms)</translation>
    </message>
    <message>
        <source>Window Duration (ms)</source>
        <translation>表示幅 (ms)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DragDropItemList</name>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Paste Here</source>
        <translation>ここに貼り付け</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>データチャンネル</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <source>New Page</source>
        <translation>新しいページ</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新しいグループ</translation>
    </message>
    <message>
        <source>Live Data Setup</source>
        <translation>ライブデータの設定</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>名前のないグループ</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>グループを追加</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>グループを削除</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Unnamed Page</source>
        <translation>名前のないページ</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>ページを追加</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>ページ名</translation>
    </message>
    <message>
        <source>Plot Count</source>
        <translation>グラフ数</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>グループをインポート</translation>
    </message>
    <message>
        <source>Logging Group (*.logginggroup)</source>
        <translation>記録グループ (*.logginggroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>グループを保存</translation>
    </message>
    <message>
        <source>Import Page</source>
        <translation>ページをインポート</translation>
    </message>
    <message>
        <source>Logging Page (*.loggingpage)</source>
        <translation>記録ページ (*.loggingpage)</translation>
    </message>
    <message>
        <source>Save Page</source>
        <translation>ページを保存</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>1 時間以上前</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>イベント一覧</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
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
            <numerusform>%n分前</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoggingGroupView</name>
    <message numerus="yes">
        <source>This page lists %n plot(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>このページには %n 個のグラフがあります。表示されるのは最初の %1 個だけです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Telemetry Disconnected</source>
        <translation>テレメトリ切断</translation>
    </message>
    <message>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation>テレメトリ [%1] %2 kbit/s</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Voice Connected [%1]</source>
        <translation>音声接続中 [%1]</translation>
    </message>
    <message>
        <source>Voice Disconnected</source>
        <translation>音声切断</translation>
    </message>
    <message>
        <source>Chat Connected [%1]</source>
        <translation>チャット接続中 [%1]</translation>
    </message>
    <message>
        <source>Chat Disconnected</source>
        <translation>チャット切断</translation>
    </message>
    <message>
        <source>Open Chat Console</source>
        <translation>チャットコンソールを開く</translation>
    </message>
    <message>
        <source>Live Data</source>
        <translation>ライブデータ</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone or Speaker</source>
        <translation>音声 [%1]: マイクもスピーカーもなし</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone</source>
        <translation>音声 [%1]: マイクなし</translation>
    </message>
    <message>
        <source>Voice [%1]: No Speaker</source>
        <translation>音声 [%1]: スピーカーなし</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>ベータ</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect Voice</source>
        <translation>音声を接続</translation>
    </message>
    <message>
        <source>Disconnect Voice</source>
        <translation>音声を切断</translation>
    </message>
    <message>
        <source>Connect Text Chat</source>
        <translation>テキストチャットを接続</translation>
    </message>
    <message>
        <source>Disconnect Text Chat</source>
        <translation>テキストチャットを切断</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>接続設定</translation>
    </message>
    <message>
        <source>Voice Settings</source>
        <translation>音声設定</translation>
    </message>
    <message>
        <source>Text Chat Settings</source>
        <translation>テキストチャット設定</translation>
    </message>
    <message>
        <source>Manage Saved Vehicles</source>
        <translation>保存済み車両の管理</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Resume Logging</source>
        <translation>記録を再開</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>記録を一時停止</translation>
    </message>
    <message>
        <source>Set Default Window (ms): </source>
        <translation>既定の表示幅を設定 (ms): </translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>記録データを消去</translation>
    </message>
    <message>
        <source>Save Log to File</source>
        <translation>ログをファイルに保存</translation>
    </message>
    <message>
        <source>Save Visible Window to File</source>
        <translation>表示範囲をファイルに保存</translation>
    </message>
    <message>
        <source>Load Log from File</source>
        <translation>ファイルからログを読み込む</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Show Chat Console</source>
        <translation>チャットコンソールを表示</translation>
    </message>
    <message>
        <source>Window Count</source>
        <translation>ウィンドウ数</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>コース</translation>
    </message>
    <message>
        <source>Track + Grid</source>
        <translation>コース + グリッド</translation>
    </message>
    <message>
        <source>Plot + Grid</source>
        <translation>グラフ + グリッド</translation>
    </message>
    <message>
        <source>Plot + Plot</source>
        <translation>グラフ + グラフ</translation>
    </message>
    <message>
        <source>Set Track File</source>
        <translation>コースファイルを設定</translation>
    </message>
    <message>
        <source>Set GPX File</source>
        <translation>GPXファイルを設定</translation>
    </message>
    <message>
        <source>Connect Waypoints</source>
        <translation>ウェイポイントを結ぶ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>ログをファイルに保存</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>データログファイル (*.dlf)</translation>
    </message>
    <message>
        <source>Save visible window to file</source>
        <translation>表示範囲をファイルに保存</translation>
    </message>
    <message>
        <source>Load log from file</source>
        <translation>ファイルからログを読み込む</translation>
    </message>
    <message>
        <source>Choose a track map GeoJSON file</source>
        <translation>コースマップのGeoJSONファイルを選択</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson)</source>
        <translation>GeoJSONファイル (*.geojson)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Choose a GPX file</source>
        <translation>GPXファイルを選択</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>GPXファイル (*.gpx)</translation>
    </message>
</context>
<context>
    <name>NumericalGaugeSettings</name>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
</context>
<context>
    <name>QuitDuringSaveDialog</name>
    <message>
        <source>%1 is still being saved. The program closes once it is written.
Quit now without it?</source>
        <translation>%1 はまだ保存中です。書き込みが終わるとプログラムは終了します。
保存せずに今すぐ終了しますか?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>待ち続ける</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>保存せずに終了</translation>
    </message>
</context>
<context>
    <name>RecordingLoadProgress</name>
    <message>
        <source>Loading recording %1</source>
        <translation>記録 %1 を読み込み中</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Saving recording %1</source>
        <translation>記録 %1 を保存中</translation>
    </message>
    <message>
        <source>The program closes once the recording is written</source>
        <translation>記録の書き込みが終わるとプログラムは終了します</translation>
    </message>
</context>
<context>
    <name>SavedVehicleBox</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>保存済み車両</translation>
    </message>
</context>
<context>
    <name>ServerPresetBox</name>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>オーストラリア</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北米</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>ヨーロッパ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connection Settings</source>
        <translation>接続設定</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>車両名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>SSL を使用</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <source>Text Chat Settings</source>
        <translation>テキストチャット設定</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>接続設定</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>車両名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS を使用</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>TimePlotAxisOptions</name>
    <message>
        <source>Y Axis Min</source>
        <translation>Y 軸最小</translation>
    </message>
    <message>
        <source>Y Axis Max</source>
        <translation>Y 軸最大</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>自動スケール</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>チャンネル 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>チャンネル 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>チャンネル 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>チャンネル 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>チャンネル 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>チャンネル 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>チャンネル 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>チャンネル 8</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <source>Accel: %1%</source>
        <translation>アクセル: %1%</translation>
    </message>
    <message>
        <source>Brake: %1 kPa</source>
        <translation>ブレーキ: %1 kPa</translation>
    </message>
    <message>
        <source>Gear: %1</source>
        <translation>ギア: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Speed: %1 kph</source>
        <translation>速度: %1 km/h</translation>
    </message>
    <message>
        <source>Power: %1 kW</source>
        <translation>出力: %1 kW</translation>
    </message>
    <message>
        <source>Torque: %1 Nm</source>
        <translation>トルク: %1 N·m</translation>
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
        <translation>音声設定</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>接続設定</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>車両名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS を使用</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>優先度:</translation>
    </message>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0 = 最高、10 = 最低)</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Push-to-Talk (PTT)</source>
        <translation>プッシュトゥトーク (PTT)</translation>
    </message>
    <message>
        <source>Enable Push-to-Talk</source>
        <translation>プッシュトゥトークを有効化</translation>
    </message>
    <message>
        <source>PTT Key:</source>
        <translation>PTT キー:</translation>
    </message>
    <message>
        <source>Press key...</source>
        <translation>キーを押してください...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rebind</source>
        <translation>再割り当て</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>オーディオ設定</translation>
    </message>
    <message>
        <source>Enable Audio Playback</source>
        <translation>音声再生を有効化</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>音声検出</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>PTT Active</source>
        <translation>PTT オン</translation>
    </message>
    <message>
        <source>PTT Inactive</source>
        <translation>PTT オフ</translation>
    </message>
    <message>
        <source>Voice Detected</source>
        <translation>音声あり</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>無音</translation>
    </message>
    <message>
        <source>Key(%1)</source>
        <translation>キー(%1)</translation>
    </message>
</context>
<context>
    <name>VxColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>カラーピッカー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
</context>
<context>
    <name>VxConfirmButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>よろしいですか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>VxConfirmPopup</name>
    <message>
        <source>Are you sure?</source>
        <translation>よろしいですか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>グラフ設定を編集</translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetup</name>
    <message>
        <source>Channel </source>
        <translation>チャンネル </translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <source>Available Channels:</source>
        <translation>利用可能なチャンネル:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Selected Channels:</source>
        <translation>選択したチャンネル:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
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
        <translation>開く</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>フォルダー「%1」は存在しません。</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>「%1」は既に存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name typed could not be read whole. Please type it again without “#” and “?”.</source>
        <translation>入力された名前をすべて読み取れませんでした。「#」と「?」を使わずにもう一度入力してください。</translation>
    </message>
    <message>
        <source>Please type a name: a name of only blanks or dots cannot be saved.</source>
        <translation>名前を入力してください。空白やピリオドだけの名前では保存できません。</translation>
    </message>
    <message>
        <source>The name is too long for the file system. Please shorten it.</source>
        <translation>名前がファイルシステムには長すぎます。短くしてください。</translation>
    </message>
</context>
<context>
    <name>VxFilterComboBox</name>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
</context>
<context>
    <name>VxFontIconButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>よろしいですか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>VxReleaseNotesView</name>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Next Beta</source>
        <translation>次のベータ</translation>
    </message>
    <message>
        <source>Known Issues</source>
        <translation>既知の問題</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>ベータ</translation>
    </message>
</context>
<context>
    <name>VxToastOverlay</name>
    <message>
        <source>Notification log</source>
        <translation>通知ログ</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>警告やエラーはありません</translation>
    </message>
</context>
<context>
    <name>wiring</name>
    <message>
        <source>Telemetry connected</source>
        <translation>テレメトリ接続</translation>
    </message>
    <message>
        <source>Telemetry disconnected</source>
        <translation>テレメトリ切断</translation>
    </message>
    <message>
        <source>Telemetry error: </source>
        <translation>テレメトリエラー: </translation>
    </message>
    <message>
        <source>Voice connected</source>
        <translation>音声接続</translation>
    </message>
    <message>
        <source>Voice disconnected</source>
        <translation>音声切断</translation>
    </message>
    <message>
        <source>Voice error: </source>
        <translation>音声エラー: </translation>
    </message>
    <message>
        <source>Chat connected</source>
        <translation>チャット接続</translation>
    </message>
    <message>
        <source>Chat disconnected</source>
        <translation>チャット切断</translation>
    </message>
    <message>
        <source>Chat login failed: </source>
        <translation>チャットのログインに失敗しました: </translation>
    </message>
    <message>
        <source>Older chat lines were removed: the chat keeps the newest %1</source>
        <translation>古いチャット行を削除しました: チャットには最新の %1 行が残ります</translation>
    </message>
    <message>
        <source>Voice connected without a microphone or sound output</source>
        <translation>マイクも音声出力もないまま音声に接続しました</translation>
    </message>
    <message>
        <source>Voice connected without a microphone</source>
        <translation>マイクがないまま音声に接続しました</translation>
    </message>
    <message>
        <source>Voice connected without sound output</source>
        <translation>音声出力がないまま音声に接続しました</translation>
    </message>
    <message>
        <source>A chat line from %1 was too long and was not shown</source>
        <translation>%1 からのチャット行が長すぎるため表示しませんでした</translation>
    </message>
</context>
</TS>
