<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>Загрузка отчёта о сбое с устройства</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>Отправка отчёта о сбое на сервер</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Ошибка отправки</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>Set application locale, e.g. --locale en, --locale en_AU, --locale ja, etc.</source>
        <translation>Язык приложения, например --locale en, --locale en_AU, --locale ja и т. д.</translation>
    </message>
    <message>
        <source>locale</source>
        <translation>язык</translation>
    </message>
    <message>
        <source>Show this help information.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Show application version information.</source>
        <translation>Показать версию приложения.</translation>
    </message>
    <message>
        <source>Vardix application suite</source>
        <translation>Набор приложений Vardix</translation>
    </message>
</context>
<context>
    <name>PlotConfig</name>
    <message>
        <source>The plot configuration was not loaded: it lists %1 z series, more than the %2 a plot can hold.</source>
        <translation>Настройки графика не загружены: в них %1 рядов Z, больше, чем %2, которые вмещает график.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>The release notes are larger than %1 MiB</source>
        <translation>Примечания к выпуску больше %1 МиБ</translation>
    </message>
    <message>
        <source>The release notes service sent no readable release history</source>
        <translation>Служба примечаний к выпуску не прислала читаемую историю версий</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>В таблице %1 — %2 × %3 ячеек; отрисованы только первые %4 × %5.</translation>
    </message>
</context>
</TS>
