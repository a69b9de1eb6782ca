<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>デバイスからクラッシュレポートをダウンロード中</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>クラッシュレポートをサーバーへ送信中</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>送信に失敗しました</translation>
    </message>
</context>
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>チャンネルを読み込めません。デバイスに書き込み、読み戻してから保存してください。</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>the program&apos;s own copy cannot be read</source>
        <translation>プログラム付属のコピーを読み込めません</translation>
    </message>
    <message>
        <source>The channel catalogue could not be used (%1) and was replaced by the program&apos;s own.</source>
        <translation>チャンネルカタログを使用できなかったため (%1)、プログラム付属のものに置き換えました。</translation>
    </message>
    <message>
        <source>The file is not a channel database: %1.</source>
        <translation>このファイルはチャンネルデータベースではありません: %1。</translation>
    </message>
    <message>
        <source>Unable to check the channel database: %1.</source>
        <translation>チャンネルデータベースを確認できません: %1。</translation>
    </message>
    <message>
        <source>The file is not a channel preferences database: %1.</source>
        <translation>このファイルはチャンネル設定のデータベースではありません: %1。</translation>
    </message>
    <message>
        <source>Unable to check the channel preferences: %1.</source>
        <translation>チャンネル設定を確認できません: %1。</translation>
    </message>
    <message>
        <source>Unable to save %1: %2</source>
        <translation>%1 を保存できません: %2</translation>
    </message>
    <message>
        <source>Unable to read the channel preferences from %1.</source>
        <translation>%1 からチャンネル設定を読み込めません。</translation>
    </message>
    <message>
        <source>the preferences cannot be read</source>
        <translation>設定を読み込めません</translation>
    </message>
    <message>
        <source>Unable to write the channel preferences to %1: %2</source>
        <translation>チャンネル設定を %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>ファイルを開けません (%1)</translation>
    </message>
    <message>
        <source>its tables cannot be created</source>
        <translation>テーブルを作成できません</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>フォルダー %1 が存在しません</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>%1 と同じ場所に書き込めません: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>SQLite データベースではありません</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>ファイルが破損しています (%1)</translation>
    </message>
    <message>
        <source>its channels cannot be read (%1)</source>
        <translation>チャンネルを読み込めません (%1)</translation>
    </message>
    <message>
        <source>table %1 has no column %2</source>
        <translation>テーブル %1 に列 %2 がありません</translation>
    </message>
    <message>
        <source>it holds none of the channel preference tables</source>
        <translation>チャンネル設定のテーブルが一つも含まれていません</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>不明 - %1 %2</translation>
    </message>
    <message>
        <source>NO CHANNEL</source>
        <translation>チャンネルなし</translation>
    </message>
    <message>
        <source>The channel preferences could not be used (%1) and start afresh.</source>
        <translation>チャンネル設定を使用できなかったため (%1)、新しく作成し直します。</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>Set application locale, e.g. --locale en, --locale en_AU, --locale ja, etc.</source>
        <translation>アプリケーションのロケールを指定します（例: --locale en、--locale en_AU、--locale ja）。</translation>
    </message>
    <message>
        <source>locale</source>
        <translation>ロケール</translation>
    </message>
    <message>
        <source>Show this help information.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Show application version information.</source>
        <translation>アプリケーションのバージョンを表示します。</translation>
    </message>
    <message>
        <source>Vardix application suite</source>
        <translation>Vardix アプリケーションスイート</translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>the file is missing or cannot be read</source>
        <translation>ファイルが見つからないか、読み込めません</translation>
    </message>
    <message>
        <source>the file is damaged or is not a layout file</source>
        <translation>ファイルが破損しているか、レイアウトファイルではありません</translation>
    </message>
    <message>
        <source>the file holds another kind of layout</source>
        <translation>ファイルには別の種類のレイアウトが含まれています</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <translation>このコンピューター上のファイルではありません</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>there is nothing at %1</source>
        <translation>%1 には何もありません</translation>
    </message>
    <message>
        <source>the layout cannot be written out</source>
        <translation>レイアウトを書き出せません</translation>
    </message>
    <message>
        <source>Could not load %1: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>ConnectionErrors</name>
    <message>
        <source>Connection refused — check credentials or server address</source>
        <translation>接続が拒否されました — 認証情報またはサーバーアドレスを確認してください</translation>
    </message>
    <message>
        <source>Connection rejected — check credentials or server status</source>
        <translation>接続が拒絶されました — 認証情報またはサーバーの状態を確認してください</translation>
    </message>
    <message>
        <source>Host not found: </source>
        <translation>ホストが見つかりません: </translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>ネットワークに到達できません</translation>
    </message>
    <message>
        <source>SSL error — try toggling the SSL setting</source>
        <translation>SSL エラー — SSL 設定を切り替えてみてください</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The recording has reached its memory limit of %1 MiB: further channels are shown live but not recorded</source>
        <translation>記録がメモリ上限の %1 MiB に達しました。以降のチャンネルはライブ表示されますが、記録されません</translation>
    </message>
    <message>
        <source>writing failed: %1</source>
        <translation>書き込みに失敗しました: %1</translation>
    </message>
    <message>
        <source>the recording holds no samples</source>
        <translation>記録にサンプルがありません</translation>
    </message>
    <message>
        <source>the recording has more than %1 channels</source>
        <translation>記録のチャンネル数が %1 を超えています</translation>
    </message>
    <message>
        <source>the recording needs more than the %1 MiB the data logger may hold</source>
        <translation>記録には、ロガーが保持できる %1 MiB を超えるメモリが必要です</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 times</source>
        <translation>チャンネル %1 の値は %2 個ですが、時刻は %3 個です</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>ファイルが途中で切れています</translation>
    </message>
    <message>
        <source>the file is not a recording</source>
        <translation>このファイルは記録ではありません</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>ファイルが破損しています</translation>
    </message>
    <message>
        <source>the visible window holds no samples</source>
        <translation>表示中の範囲にサンプルがありません</translation>
    </message>
    <message>
        <source>recording went on and its oldest samples left the ring before they were saved</source>
        <translation>記録が続き、最も古いサンプルが保存される前にバッファーから消えました</translation>
    </message>
    <message>
        <source>Some times in the loaded recording disagree with the others: those samples are placed by the recording&apos;s usual spacing</source>
        <translation>読み込んだ記録の一部の時刻が他の時刻と矛盾しています: それらのサンプルは記録の通常の間隔で配置されます</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock disagreed with when its data arrived: those samples are placed by their arrival time</source>
        <translation>車両の時計がデータの到着時刻と一致しませんでした: それらのサンプルは到着時刻で配置されます</translation>
    </message>
    <message>
        <source>The loaded recording&apos;s clock stood still longer than its spacing explains: those samples are spread at the recording&apos;s usual spacing</source>
        <translation>読み込んだ記録の時計が、その間隔では説明できないほど長く止まっていました: それらのサンプルは記録の通常の間隔で並べ直されます</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock stood still while its data went on arriving: those samples are placed by their arrival time</source>
        <translation>車両の時計が止まっている間もデータが届き続けました: それらのサンプルは到着時刻で配置されます</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>Recording loaded from %1</source>
        <translation>%1 から記録を読み込みました</translation>
    </message>
    <message>
        <source>Could not load the recording %1: %2</source>
        <translation>記録 %1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>記録を %1 に保存しました</translation>
    </message>
    <message>
        <source>Could not save the recording to %1: %2</source>
        <translation>記録を %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not load the recording %1: another recording is still loading</source>
        <translation>記録 %1 を読み込めませんでした: 別の記録をまだ読み込み中です</translation>
    </message>
    <message>
        <source>Could not clear the recording: %1</source>
        <translation>記録を消去できませんでした: %1</translation>
    </message>
    <message>
        <source>a recording is still being saved</source>
        <translation>記録をまだ保存中です</translation>
    </message>
    <message>
        <source>a recording is still loading</source>
        <translation>記録をまだ読み込み中です</translation>
    </message>
</context>
<context>
    <name>ExitPresenter</name>
    <message>
        <source>The program did not close because the recording could not be saved</source>
        <translation>記録を保存できなかったため、プログラムは終了しませんでした</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Larger than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message>
        <source> The old file was kept as %1, beside the earlier copies; the oldest of them was removed to make room.</source>
        <translation>古いファイルは以前のコピーと同じ場所に %1 として保存されています。場所を空けるため、最も古いコピーを削除しました。</translation>
    </message>
    <message>
        <source> The old file was kept as %1.</source>
        <translation>古いファイルは %1 として保存されています。</translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The log arrived incomplete: %1 of %2 bytes.</source>
        <translation>ログは不完全な状態で届きました: %2 バイト中 %1 バイト。</translation>
    </message>
    <message>
        <source>The log may have arrived incomplete: the device sent it without its length and listed no size to check it against.</source>
        <translation>ログが不完全な状態で届いた可能性があります: デバイスは長さを付けずに送信し、照合できるサイズも一覧に示していません。</translation>
    </message>
</context>
<context>
    <name>MessageFiles</name>
    <message>
        <source>The grids and pages could not be read (%1) and start afresh.</source>
        <translation>グリッドとページを読み込めなかったため (%1)、新しく作成し直します。</translation>
    </message>
    <message>
        <source> The old file could not be kept: the next change replaces it.</source>
        <translation>古いファイルを保存できませんでした。次の変更で置き換えられます。</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>ファイルが破損しています</translation>
    </message>
</context>
<context>
    <name>PlotConfig</name>
    <message>
        <source>The plot configuration was not loaded: it lists %1 z series, more than the %2 a plot can hold.</source>
        <translation>グラフの設定を読み込みませんでした。Z 系列が %1 個あり、グラフに収まる %2 個を超えています。</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>The release notes are larger than %1 MiB</source>
        <translation>リリースノートが %1 MiB を超えています</translation>
    </message>
    <message>
        <source>The release notes service sent no readable release history</source>
        <translation>リリースノートサービスから読み取れる履歴が届きませんでした</translation>
    </message>
</context>
<context>
    <name>SettingsPresenter</name>
    <message>
        <source>Could not export the settings to %1: %2</source>
        <translation>設定を %1 にエクスポートできませんでした: %2</translation>
    </message>
    <message>
        <source>Settings exported to %1</source>
        <translation>設定を %1 にエクスポートしました</translation>
    </message>
    <message>
        <source>Could not import the settings from %1: %2</source>
        <translation>%1 から設定をインポートできませんでした: %2</translation>
    </message>
    <message>
        <source>Settings imported from %1</source>
        <translation>%1 から設定をインポートしました</translation>
    </message>
    <message>
        <source>; values of the wrong type left as they were: %1</source>
        <translation>。型が正しくない値は変更されていません: %1</translation>
    </message>
    <message>
        <source>it is not JSON (%1)</source>
        <translation>JSON ではありません (%1)</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>JSON オブジェクトが含まれていません</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>テーブル %1 は %2 × %3 セルあります。描画されるのは最初の %4 × %5 だけです。</translation>
    </message>
</context>
<context>
    <name>TelemetryClient</name>
    <message>
        <source>Failed to parse telemetry data</source>
        <translation>テレメトリデータを解析できませんでした</translation>
    </message>
    <message>
        <source>The server sent a message larger than the program takes (%1), so the connection was closed.</source>
        <translation>サーバーがプログラムの受け付ける上限 (%1) を超えるメッセージを送信したため、接続を閉じました。</translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <source>Connection failed</source>
        <translation>接続に失敗しました</translation>
    </message>
    <message>
        <source>Missing connection parameters</source>
        <translation>接続パラメーターがありません</translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <source>Missing host, username, or password</source>
        <translation>ホスト、ユーザー名、またはパスワードがありません</translation>
    </message>
    <message>
        <source>Failed to create Opus encoder: %1</source>
        <translation>Opus エンコーダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to create Opus decoder: %1</source>
        <translation>Opus デコーダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to start audio capture</source>
        <translation>音声の取り込みを開始できませんでした</translation>
    </message>
    <message>
        <source>Failed to start audio playback</source>
        <translation>音声の再生を開始できませんでした</translation>
    </message>
    <message>
        <source>Connected to voice server</source>
        <translation>音声サーバーに接続しました</translation>
    </message>
    <message>
        <source>Audio capture started</source>
        <translation>音声の取り込みを開始しました</translation>
    </message>
    <message>
        <source>Disconnected from voice server</source>
        <translation>音声サーバーから切断しました</translation>
    </message>
    <message>
        <source>Audio playback started</source>
        <translation>音声の再生を開始しました</translation>
    </message>
    <message>
        <source>Microphone unavailable: nothing you say is sent</source>
        <translation>マイクを使用できません: 話した内容は送信されません</translation>
    </message>
    <message>
        <source>Speaker unavailable: you cannot hear the others</source>
        <translation>スピーカーを使用できません: 他の人の声は聞こえません</translation>
    </message>
    <message>
        <source>Microphone and speaker unavailable: you can neither speak nor listen</source>
        <translation>マイクとスピーカーを使用できません: 話すことも聞くこともできません</translation>
    </message>
</context>
</TS>
