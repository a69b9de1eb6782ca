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
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>テーブル %1 は %2 × %3 セルあります。描画されるのは最初の %4 × %5 だけです。</translation>
    </message>
</context>
</TS>
